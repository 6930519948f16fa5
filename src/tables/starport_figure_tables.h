// Constant figures and class texts of the starport.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

// One row per starport class, keyed by its letter. The extern table holds six rows and is shared
// by every file that includes this header.
struct StarportClassRow {
  char letter;
  // Held as long double, wider than any other field in these rows.
  long double portFactor;
  int trafficChange;
  int trafficControlGrade;  // 0 for X: left unchanged
};
extern const std::array<StarportClassRow, 6> kStarportClassTable;

// Pairs an integer tech bound with a float cap; six such rows are declared.
struct ShipyardCap {
  int techBelow;
  float cap;
};
extern const std::array<ShipyardCap, 6> kShipyardTechCaps;
// A separate constant of 500,000, kept outside the six-row table.
inline constexpr float kShipyardAbsoluteCap = 500000;

// Pairs a weekly threshold with a phrase; four steps are declared, and kCrowdStart is kept apart
// from them.
struct CrowdStep {
  float weeklyAbove;
  std::string_view phrase;
};
// Placed between kCrowdOpening and kCrowdClosing, this reads as " This port is one of the
// crossroads of the spaceways. Dozens of Rezadovers find a temporary home here...".
inline constexpr std::string_view kCrowdStart = "crossroads of the spaceways. Dozens";
extern const std::array<CrowdStep, 4> kCrowdSizeWords;

// Twelve rows, each pairing a navy threshold and a shipyard figure with the words for a flagship.
struct FlagshipRow {
  float navyAbove;
  float shipyard;
  bool shipyardStrict;  // "above" rather than "at least"
  std::string_view words;
};
extern const std::array<FlagshipRow, 12> kFlagshipTable;

// Class texts, in their pieces.
inline constexpr std::string_view kRefinedFuel = "Refined Fuel is available";
// Opens with a comma so it continues kRefinedFuel as one sentence. kNoOceanScooping, by contrast,
// opens with a full stop and begins a new sentence.
inline constexpr std::string_view kOnlyFuelSource =
    ", be advised, this is the only source of fuel in this system";
inline constexpr std::string_view kNoOceanScooping =
    ". Scooping fuel from the planetary oceans is seen as a direct infringment of planetary law";
// kStarshipsUpTo has no trailing space, and both closings start with the unit letter. A figure
// placed between them therefore needs a leading space and none after it, giving "Starships up to
// 5000t can be constructed.".
inline constexpr std::string_view kStarshipsUpTo = "Starships up to";
inline constexpr std::string_view kTonsConstructed = "t can be constructed.";
inline constexpr std::string_view kKilotonsConstructed = "Kt can be constructed.";
inline constexpr std::string_view kCrowdOpening = " This port is one of the ";
inline constexpr std::string_view kCrowdClosing =
    " of Rezadovers find a temporary home here, either waiting for an interstellar connection, "
    "a shipboard job, or just a working passage to Somewhere Else.";
// Both class A pieces start with a space, so they can be appended after a finished sentence.
inline constexpr std::string_view kClassAAccommodation =
    " Transient accommodations are more varied than at smaller ports, from luxury hotel rooms "
    "to cheap hostel space.";
inline constexpr std::string_view kClassAShopping =
    " Shopping is more varied as well, with more high-end retailers and a wider choice of "
    "budget goods.";

// Starts with a full stop, which closes the sentence it is appended to before its own text begins.
inline constexpr std::string_view kClassBServices =
    ". The port offers a full suite of services to the average small starship or passenger.";
inline constexpr std::string_view kClassBShopping =
    " A variety of shopping, overnight accommodations, entertainment, and food are available "
    "onsite.";
// The opening and closing surround a tonnage figure; the closing starts with the unit letter t, so
// it joins the figure directly.
inline constexpr std::string_view kClassBShipyardOpening =
    " Full ship maintenance and cargohandling is offered, the shipyard can build non-starships "
    "of up to";
inline constexpr std::string_view kClassBShipyardClosing =
    "t size and handle all but the largest structural repairs or rebuilds.";

// Shared opening for the class C and class D pad counts. kClassCPads and kClassDPads each start
// with a space, so "The port has", a figure and either piece form one sentence.
inline constexpr std::string_view kPortHas = "The port has";
inline constexpr std::string_view kClassCPads =
    " landing pads, most of them equipped with a proper berth";
inline constexpr std::string_view kClassCRunway = " and one runway";
// Ends the pad-and-runway sentence that kClassCPads and kClassCRunway leave open.
inline constexpr std::string_view kClassCTrafficControl =
    ". Its traffic control can handle multiple takeoffs and landings at once.";
inline constexpr std::string_view kClassCFuel =
    " Unrefined fuel and all conventional ship\x92s stores are available, refined fuel is also "
    "offerd, but tankage is limited.";
// Ends in a space, while kClassCRepairsClosing begins with the unit letter t, so a tonnage placed
// between them sits flush against the closing.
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

// Eleven class E texts.
extern const std::array<std::string_view, 11> kClassETexts;

// kNoNavy is a complete sentence. kNavyOpening ends without a space, so a tonnage follows it, and
// kNavyFlagship opens with a comma to continue the same sentence.
inline constexpr std::string_view kNoNavy = " There is no planetary Navy.";
inline constexpr std::string_view kNavyOpening = " The planetary Navy has a total tonnage of";
inline constexpr std::string_view kNavyFlagship = ", the flagship is a ";

}  // namespace wg::tables
