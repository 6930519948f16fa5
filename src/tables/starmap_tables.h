// Constant tables of the star map, the trade links and the port services.
#pragma once

#include <array>
#include <string_view>

#include "console/numbers.h"
#include "records/world_records.h"

namespace wg::tables {

using console::Real;

// ---------------------------------------------------------------- trade

// Reduction of the bilateral trade number by whole-hex distance: the row of
// the largest distance not above the given one.
struct DistanceModifierRow {
  Real fromDistance;
  Real reduction;
};
extern const std::array<DistanceModifierRow, 7> kDistanceModifierTable;

// Annual cargo tons and passengers by trade number: the amount of the last
// row whose limit the number exceeds.
struct VolumeLadderRow {
  Real above;
  Real cargoTons;
  Real passengers;
};
extern const std::array<VolumeLadderRow, 17> kVolumeLadder;

// Pairs of home-world flag and partner flag that change the cargo price.
struct CargoPricePair {
  Real HomeWorldSnapshot::*home;
  Real TradeCodeFlags::*partner;
  int change;  // +1, or -1 for the two minus pairs
};
extern const std::array<CargoPricePair, 54> kCargoPricePairTable;

// ---------------------------------------------------------------- panel

struct ScaledNumberFormat {
  Real below;            // 0 for the last row (any larger value)
  console::Expr divisor;  // exact power of ten; 1 for the rows printed as they are
  std::string_view format;
};
extern const std::array<ScaledNumberFormat, 9> kScaledNumberFormatTable;

// ---------------------------------------------------------------- port

extern const std::array<std::string_view, 7> kPortSecurityTexts;  // by grade 0-6

std::string_view securityMeasureText(Real techLevel);
Real defaultTrafficTons(Real trafficLevel);

struct TrafficLevelThreshold {
  Real below;
  Real level;
};
extern const std::array<TrafficLevelThreshold, 15> kTrafficLevelThresholds;
inline constexpr Real kTopTrafficLevel = 14;

std::string_view trafficVolumeText(Real trafficLevel);
Real portFacilityClass(Real facilityLevel);
std::string_view portQualityText(Real facilityLevel);  // without the upgrade note
inline constexpr std::string_view kUpgradeImminent = " An Upgrade is imminent.";

inline constexpr std::string_view kLandingBaseClause =
    "To be cleared for landing, you need a bill of health for crew and passengers and you need to "
    "contact traffic control with your intentions";
inline constexpr std::string_view kLandingCustomsClause = " as well as a customs declaration";
std::string_view landingGradeClause(Real securityGrade);  // grades 3 to 6, else empty

struct TypicalShip {
  Real above;  // the new traffic level must exceed this; the last row always applies
  std::string_view text;
  Real cargoTons;
};
extern const std::array<TypicalShip, 8> kTypicalShipTable;

std::string_view orbitalPortText(Real points);  // points 2 and up

}  // namespace wg::tables
