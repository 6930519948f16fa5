// Constant tables of the trade links: distance, volume and cargo price.
#pragma once

#include <array>
#include <string_view>

#include "console/numbers.h"
#include "records/world_records.h"

namespace wg::tables {

using console::Real;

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

}  // namespace wg::tables
