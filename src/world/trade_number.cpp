/*
 * Computes the current world's trade number from three parts. The first is the tech modifier of
 * the first table row whose bound exceeds the tech level. The second is half of the population
 * digit plus a tenth of its multiplier, so digit 7 with multiplier 5 adds 3.75. The third is the
 * correction for the starport letter, taken from the first starport row that applies.
 */
#include "tables/decode_tables.h"
#include "world/decode.h"

namespace wg {

using console::Expr;
using console::store;

void worldTradeNumber(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;

  Real techModifier = tables::kWtnTechModifierAbove15;
  for (const auto& row : tables::WtnTechLevelTable) {
    if (w.techLevel < row.below) {
      techModifier = row.modifier;
      break;
    }
  }

  const Real baseTradeNumber =
      store(techModifier + (w.populationDigit + static_cast<Expr>(w.populationMultiplier) / 10) / 2);

  // A starport letter outside the table gets no correction.
  Real starportTradeModifier = 0;
  bool found = false;
  for (const auto& row : tables::WtnStarportTable) {
    if (!row.anyValue && !(baseTradeNumber > row.above)) continue;
    for (std::size_t k = 0; k < tables::WtnStarportLetters.size(); ++k) {
      if (s.sectorRecord.starportClass == tables::WtnStarportLetters[k]) {
        starportTradeModifier = row.correction[k];
        found = true;
        break;
      }
    }
    if (found) break;
  }

  s.currentWorld.tradeNumber = store(static_cast<Expr>(baseTradeNumber) + starportTradeModifier);
}

}  // namespace wg
