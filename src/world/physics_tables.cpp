// Loading of the physical reference tables from the built-in table text.
#include "world/physics.h"

namespace wg {

namespace {

// Item numbers of the tables in the built-in table text, counted from 1.
constexpr std::size_t kBandOffsetItem = 87;
constexpr std::size_t kStarTablesItem = 197;
constexpr std::size_t kAbsorptionItem = 357;

// The data list counts its items from 0.
void restoreToItem(ProgramState& s, std::size_t item) { s.io->data.restore(item - 1); }

}  // namespace

// Reads 110 numbers row by row into rows 1 to 11 and columns 1 to 10, so the data must list them
// in that order. Row 0 and column 0 stay untouched.
void loadBandOffsetTable(ProgramState& s) {
  auto& table = s.physicalTables.bandOffsetTable;
  restoreToItem(s, kBandOffsetItem);
  for (int hexRow = 1; hexRow <= 11; ++hexRow) {
    for (int column = 1; column <= 10; ++column) {
      table[hexRow][column] = s.io->data.readNumber();
    }
  }
}

// Fills only rows 0, 5, ..., 45 of the mass and luminosity tables. Each of those rows takes five
// numbers and a skipped text tag. Twenty orbit distances and then twenty irradiation values follow
// in the same run of data.
void loadStarTables(ProgramState& s) {
  auto& t = s.physicalTables;
  restoreToItem(s, kStarTablesItem);
  for (int row = 0; row <= 45; row += 5) {
    for (int column = 1; column <= 5; ++column) t.starMassTable[row][column] = s.io->data.readNumber();
    s.io->data.readText();  // tag
    for (int column = 1; column <= 5; ++column) t.starLuminosityTable[row][column] = s.io->data.readNumber();
    s.io->data.readText();  // tag
  }
  for (int orbit = 0; orbit <= 19; ++orbit) t.orbitDistanceTable[orbit] = s.io->data.readNumber();
  for (int orbit = 0; orbit <= 19; ++orbit) t.orbitIrradiationTable[orbit] = s.io->data.readNumber();
}

// Reloads the star tables, then fills each cell that is still zero by straight-line interpolation
// between the loaded rows around it. For j 7, lo is 5 and hi is 10, giving tab[5] + (tab[10] -
// tab[5]) / 5 * 2. Row 45 uses rows 40 and 45, so hi never passes 45.
void interpolateStellarTables(ProgramState& s) {
  loadStarTables(s);
  auto& t = s.physicalTables;
  for (int column = 1; column <= 6; ++column) {
    for (int j = 0; j <= 45; ++j) {
      const int lo = j < 45 ? 5 * (j / 5) : 40;
      const int hi = lo + 5;
      for (auto* table : {&t.starMassTable, &t.starLuminosityTable}) {
        auto& tab = *table;
        const Real increment =
            console::store((console::Expr(tab[hi][column]) - tab[lo][column]) / 5 * (j - lo));
        if (tab[j][column] == 0) tab[j][column] = console::store(console::Expr(tab[lo][column]) + increment);
      }
    }
  }
}

void loadAbsorptionTables(ProgramState& s) {
  auto& table = s.physicalTables.energyAbsorptionTable;
  restoreToItem(s, kAbsorptionItem);
  for (int hydrographics = 0; hydrographics <= 10; ++hydrographics) {
    for (int atmosphereClass = 1; atmosphereClass <= 4; ++atmosphereClass) {
      s.io->data.readNumber();  // not used
      // Each entry is a pair whose first number is skipped; the second is scaled, so 250 is stored
      // as 0.25.
      table[hydrographics][atmosphereClass] = console::store(console::Expr(s.io->data.readNumber()) / 1000);
    }
  }
}

}  // namespace wg
