// Constant phrase and number tables of the government, settlement, economy,
// trade goods and starport sections.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

// ------------------------------------------------------------ government

enum class StructureRule {
  TwoDice,            // 2D6
  FixedTwo,           // always 2
  FixedEight,         // always 8
  ThreeOrEight,       // 1D6: 1-4 gives 3, 5-6 gives 8
  SixOrThree,         // 1D6: 1-5 gives 6, 6 gives 3
  TwoDiceNoExtremes,  // 2D6 again while 2 or 12
  None,               // no structure and no authority division
};

struct GovernmentRow {
  std::string_view text;
  long double cargoFactor;
  StructureRule rule;
};

// Keyed by the government code 0 to 22.
extern const std::array<GovernmentRow, 23> kGovernmentTable;

// Codes 16 to 22 are bare names; this joins them to "The world".
inline constexpr std::string_view kGovernmentNameOpening = " has the government type ";
inline constexpr std::string_view kGovernmentNameClosing = ".";

inline constexpr std::string_view kStructureEveryone =
    "The entire population decides the acts of Government. In many cases, various "
    "qualifications will be established to lessen the participation of some classes of "
    "citizen.";
inline constexpr std::string_view kStructureGroupOpening = "One group, with";
inline constexpr std::string_view kStructureGroupClosing =
    " members, confers and decides upon the acts of government.";
inline constexpr std::string_view kStructureFew =
    "One to three powerful individuals control the functions of the government.";
inline constexpr std::string_view kStructureCouncils =
    "Several councils, wether equal in power or ranked according to system, each exercise "
    "influence over the government.";

inline constexpr std::string_view kDivisionThreeWays = " The authority is divided in 3-ways. ";
inline constexpr std::string_view kDivisionTwoWays = " The authority is divided in 2-ways. ";
inline constexpr std::string_view kDivisionNone = " The authority is undivided. ";
// By branch roll 1-2, 3-4, 5-6.
extern const std::array<std::string_view, 3> kThreeWayBranches;
extern const std::array<std::string_view, 3> kTwoWayBranches;

// ------------------------------------------------------------ settlements

struct SettlementClassRow {
  std::string_view classText;
  float settlementSize;
};
extern const std::array<SettlementClassRow, 8> kSettlementClasses;

inline constexpr std::string_view kGovernmentHeading =
    "GOVERNMENT, ECONOMIC AND CULTURAL INFORMATION:";
inline constexpr std::string_view kOnlyOneSettlement = " only one settlement.";
// A populated world whose tech level places no settlement class at all.
inline constexpr std::string_view kOnlyScatteredVillages = " only scattered villages.";

// ------------------------------------------------------------ economy

// ImportanceWords: index 0 for -4 and below, 1 to 7 for -3 to 3, 8 above 3.
extern const std::array<std::string_view, 9> kImportanceWords;

// A value picks the first row whose limit it is below; the last row has no
// limit.
struct WordStep {
  float below;  // 0 marks the last row
  std::string_view phrase;
};
extern const std::array<WordStep, 10> kResourceWords;
extern const std::array<WordStep, 10> kLabourWords;
extern const std::array<WordStep, 9> kInfrastructureWords;

// EfficiencyWords for -5 to 5 (index efficiency + 5).
extern const std::array<std::string_view, 11> kEfficiencyWords;

// ------------------------------------------------------------ trade goods

extern const std::array<std::string_view, 14> kResourceAmountWords;

// Goods texts of categories 1 to 15 (index 0 unused); category 6 has a second.
extern const std::array<std::string_view, 16> kTradeGoodsTexts;
inline constexpr std::string_view kTradeGoodsSecondText6 = "Steel, Special Alloys, ";
inline constexpr std::string_view kTradeGoodsOpening = "Available trade goods : ";

enum class GoodsCondition {
  HeavyCore,
  MoltenCore,
  RockyBody,
  AtmosphereFourToNine,
  AtmosphereOutside,
  PopulationBelowFive,
  PopulationFiveToEight,
  PopulationNineUp,
  GovernmentBelowTwo,
  GovernmentTwoToSix,
  GovernmentSeven,
  GovernmentAboveSeven,
  LawThreeToSix,
  LawSevenToNine,
  LawAboveNine,
  TechBelowFour,
  TechFourToSix,
  TechSevenToEleven,
  TechAboveEleven,
  NativeLife,
  TemperatureBelowMinusFive,
};

struct TradeGoodsWeightRow {
  GoodsCondition condition;
  std::array<int, 15> weights;  // categories 1 to 15
};
extern const std::array<TradeGoodsWeightRow, 21> kTradeGoodsWeightTable;

// ------------------------------------------------------------ starport figures

struct StarportClassRow {
  char letter;
  long double portFactor;
  int trafficChange;
  int trafficControlGrade;  // 0 for X: left unchanged
};
extern const std::array<StarportClassRow, 6> kStarportClassTable;

struct ShipyardCap {
  int techBelow;
  float cap;
};
extern const std::array<ShipyardCap, 6> kShipyardTechCaps;
inline constexpr float kShipyardAbsoluteCap = 500000;

struct CrowdStep {
  float weeklyAbove;
  std::string_view phrase;
};
inline constexpr std::string_view kCrowdStart = "crossroads of the spaceways. Dozens";
extern const std::array<CrowdStep, 4> kCrowdSizeWords;

struct FlagshipRow {
  float navyAbove;
  float shipyard;
  bool shipyardStrict;  // "above" rather than "at least"
  std::string_view words;
};
extern const std::array<FlagshipRow, 12> kFlagshipTable;

// Class texts, in their pieces.
inline constexpr std::string_view kRefinedFuel = "Refined Fuel is available";
inline constexpr std::string_view kOnlyFuelSource =
    ", be advised, this is the only source of fuel in this system";
inline constexpr std::string_view kNoOceanScooping =
    ". Scooping fuel from the planetary oceans is seen as a direct infringment of planetary law";
inline constexpr std::string_view kStarshipsUpTo = "Starships up to";
inline constexpr std::string_view kTonsConstructed = "t can be constructed.";
inline constexpr std::string_view kKilotonsConstructed = "Kt can be constructed.";
inline constexpr std::string_view kCrowdOpening = " This port is one of the ";
inline constexpr std::string_view kCrowdClosing =
    " of Rezadovers find a temporary home here, either waiting for an interstellar connection, "
    "a shipboard job, or just a working passage to Somewhere Else.";
inline constexpr std::string_view kClassAAccommodation =
    " Transient accommodations are more varied than at smaller ports, from luxury hotel rooms "
    "to cheap hostel space.";
inline constexpr std::string_view kClassAShopping =
    " Shopping is more varied as well, with more high-end retailers and a wider choice of "
    "budget goods.";

inline constexpr std::string_view kClassBServices =
    ". The port offers a full suite of services to the average small starship or passenger.";
inline constexpr std::string_view kClassBShopping =
    " A variety of shopping, overnight accommodations, entertainment, and food are available "
    "onsite.";
inline constexpr std::string_view kClassBShipyardOpening =
    " Full ship maintenance and cargohandling is offered, the shipyard can build non-starships "
    "of up to";
inline constexpr std::string_view kClassBShipyardClosing =
    "t size and handle all but the largest structural repairs or rebuilds.";

inline constexpr std::string_view kPortHas = "The port has";
inline constexpr std::string_view kClassCPads =
    " landing pads, most of them equipped with a proper berth";
inline constexpr std::string_view kClassCRunway = " and one runway";
inline constexpr std::string_view kClassCTrafficControl =
    ". Its traffic control can handle multiple takeoffs and landings at once.";
inline constexpr std::string_view kClassCFuel =
    " Unrefined fuel and all conventional ship\x92s stores are available, refined fuel is also "
    "offerd, but tankage is limited.";
inline constexpr std::string_view kClassCRepairsOpening =
    " All minor repairs and maintenance of ships up to ";
inline constexpr std::string_view kClassCRepairsClosing = "t can be performed without undue delays.";
inline constexpr std::string_view kClassCCargo =
    " Cargo handling is efficient for standard containers, but slows down for goods that need "
    "very special handling.";
inline constexpr std::string_view kClassCShopping =
    " Shopping, restaurants and entertainment for passengers and crews are modest but adequate.";

inline constexpr std::string_view kClassDPads =
    " surfaced landing pads, and a landing strip for small craft incapable of vertical takeoff "
    "and landing.";
inline constexpr std::string_view kClassDHangars =
    " A few covered hangars are available, and landing guidance relies on a minimal satellite "
    "network.";
inline constexpr std::string_view kClassDService =
    " Mechanical service is available, but limited to minor repairs, standard spare parts, and "
    "essential ship\x92s stores. Unrefined fuel is for sale.";
inline constexpr std::string_view kClassDCrew =
    " Usually no more than one service crewman is on duty, so crews in a hurry may buy the "
    "parts and do their own labour.";
// The fewest pads a class D port is said to have.
inline constexpr float kClassDMinimumPads = 4;

extern const std::array<std::string_view, 11> kClassETexts;

inline constexpr std::string_view kNoNavy = " There is no planetary Navy.";
inline constexpr std::string_view kNavyOpening = " The planetary Navy has a total tonnage of";
inline constexpr std::string_view kNavyFlagship = ", the flagship is a ";

// ------------------------------------------------------------ starport section

struct ShipTypeRow {
  std::string_view shipName;
  float cargoTons;
};
extern const std::array<ShipTypeRow, 11> kShipTypes;

inline constexpr std::string_view kStarportHeading = "STARPORT TYPE ";
inline constexpr std::string_view kTrafficControlHeading =
    "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS";
inline constexpr std::string_view kRoutesHeading = "DAILY freight and passenger amounts:";

inline constexpr std::string_view kStarportZone =
    "STARPORT CONTROL Zone. It covers the physical extent of the starport (on the surface or in "
    "orbit), a 15 km radius around it and up to 15 km above it.";
inline constexpr std::string_view kAerospaceZoneOpening =
    "AEROPSPACE Zone. It extends from the planets surface to";
inline constexpr std::string_view kAerospaceZoneClosing = " km above the surface.";
inline constexpr std::string_view kOrbitalZoneOpening =
    "ORBITAL Zone. It extends from the upper limit of the Aerospace Zone to a distance of";
inline constexpr std::string_view kOrbitalZoneClosing = "K kilometers from the the planet.";
inline constexpr std::string_view kTransitionZoneOpening =
    "TRANSITION Zone. It extends from the upper limit of the ORBITAL Zone to a distance of";
inline constexpr std::string_view kTransitionZoneClosing =
    " Million kilometers. It controls ships up to the event of jump.";

// ControlChannelTexts for grades 1 to 5 (index grade - 1).
extern const std::array<std::string_view, 5> kControlChannelTexts;

}  // namespace wg::tables
