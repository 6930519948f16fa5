// Constant texts of the technology section: one sentence table per field,
// the hydrographics thresholds of the water rows and the weapon rules of the
// law levels.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace wg::tables {

enum class TechField {
  science,
  material,
  energy,
  computer,
  communications,
  medicine,
  biology,
  environmental,
  transportation,
  water,
  air,
  space,
  personalWeapons,
  heavyWeapons,
};

// A row matches its level exactly, or every level above it when `above` is set.
struct TechSentenceRow {
  int key;
  bool above;
  std::string_view text;
};

std::span<const TechSentenceRow> techSentenceTable(TechField field);

// A WATER row of level k is used only when hydrographics is above entry k.
extern const std::array<int, 9> waterHydroThresholds;

// Weapon rules for law levels 0 to 9, then the rule for every level above 9.
extern const std::array<std::string_view, 11> lawWeaponRules;

}  // namespace wg::tables
