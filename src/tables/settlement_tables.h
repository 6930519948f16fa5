// Constant settlement classes, the government section's heading and the settlement phrases.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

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

}  // namespace wg::tables
