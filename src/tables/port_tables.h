// Constant tables and phrases of the port services.
#pragma once

#include <array>
#include <string_view>

#include "console/numbers.h"

namespace wg::tables {

using console::Real;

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
