// The trade goods paragraph.
#include <cstddef>
#include <string>

#include "society/society.h"
#include "tables/society_tables.h"
#include "world/report_frame.h"

namespace wg {

using console::Expr;
using console::store;

namespace {

// Categories are indexed 1 to 15 in categoryWeight and kTradeGoodsTexts, while row weights use 0
// to 14, hence c - 1 below.
constexpr int kCategories = 15;

// Maps each table condition to a test on the current world. Core, body and life flags count only
// when exactly 1.
bool conditionHolds(const ProgramState& s, tables::GoodsCondition condition) {
  const CurrentWorld& w = s.currentWorld;
  const PhysicalData& p = s.physicalData;
  const Real atmosphere = w.atmosphereCode;
  const Real population = w.populationDigit;
  const Real government = w.governmentCode;
  const Real law = w.lawLevel;
  const Real tech = w.techLevel;
  using enum tables::GoodsCondition;
  switch (condition) {
    case HeavyCore: return p.heavyCore == 1;
    case MoltenCore: return p.moltenCore == 1;
    case RockyBody: return p.rockyBody == 1;
    case AtmosphereFourToNine: return atmosphere >= 4 && atmosphere <= 9;
    case AtmosphereOutside: return atmosphere < 4 || atmosphere > 9;
    case PopulationBelowFive: return population < 5;
    case PopulationFiveToEight: return population >= 5 && population <= 8;
    case PopulationNineUp: return population >= 9;
    case GovernmentBelowTwo: return government < 2;
    case GovernmentTwoToSix: return government >= 2 && government <= 6;
    case GovernmentSeven: return government == 7;
    case GovernmentAboveSeven: return government > 7;
    case LawThreeToSix: return law >= 3 && law <= 6;
    case LawSevenToNine: return law >= 7 && law <= 9;
    case LawAboveNine: return law > 9;
    case TechBelowFour: return tech < 4;
    case TechFourToSix: return tech >= 4 && tech <= 6;
    case TechSevenToEleven: return tech >= 7 && tech <= 11;
    case TechAboveEleven: return tech > 11;
    case NativeLife: return p.nativeLife == 1;
    case TemperatureBelowMinusFive: return p.temperature < -5;
  }
  // Reached only for a condition value outside the listed cases.
  return false;
}

}  // namespace

// Weights must exist before writeTradeGoods compares them against each level.
void writeTradeGoodsSection(ProgramState& s) {
  tradeGoodsWeights(s);
  writeTradeGoods(s);
  s.io->files.writeLine();
}

void tradeGoodsWeights(ProgramState& s) {
  auto& weight = s.society.categoryWeight;
  // Each row whose condition holds adds its fifteen weights, so two matching rows giving 3 and 5
  // to a category leave 8.
  for (int c = 1; c <= kCategories; ++c) weight[c] = 0;
  for (const tables::TradeGoodsWeightRow& row : tables::kTradeGoodsWeightTable) {
    if (!conditionHolds(s, row.condition)) continue;
    for (int c = 1; c <= kCategories; ++c) {
      weight[c] = store(static_cast<Expr>(weight[c]) + row.weights[static_cast<std::size_t>(c - 1)]);
    }
  }
}

void writeTradeGoods(ProgramState& s) {
  SocietyState& g = s.society;
  std::string& paragraph = s.reportState.paragraphText;
  paragraph.clear();
  // Levels run from 16 down, so heavier categories are listed first. A category appears only when
  // its weight equals a whole level from 1 to 16; fractional weights or weights above 16 are never
  // listed.
  for (int level = 16; level >= 1; --level) {
    g.weightLevel = static_cast<Real>(level);
    g.groupHasGoods = 0;
    g.goodsGroupText.clear();
    // The amount word index is level x traffic level / 8, capped at 13, and below 2 the level is
    // skipped. Level 10 at traffic 4 gives 5.
    g.amountIndex = store(static_cast<Expr>(g.weightLevel) * s.currentWorld.trafficLevel / 8);
    if (g.amountIndex < 2) continue;
    if (g.amountIndex > 13) g.amountIndex = 13;
    g.goodsGroupText = g.resourceAmountWords[g.amountIndex] + " of ";
    for (int c = 1; c <= kCategories; ++c) {
      if (g.categoryWeight[c] != g.weightLevel) continue;
      g.goodsGroupText += tables::kTradeGoodsTexts[static_cast<std::size_t>(c)];
      // Category 6 adds a second text after its first.
      if (c == 6) g.goodsGroupText += tables::kTradeGoodsSecondText6;
      g.groupHasGoods = 1;
    }
    if (g.groupHasGoods == 1) {
      // Drops the last two characters of the assembled group before closing it with a full stop.
      g.goodsGroupText.resize(g.goodsGroupText.size() - 2);
      g.goodsGroupText += ". ";
      paragraph += g.goodsGroupText;
    }
  }
  // When no level produced goods nothing is written here, not even the blank line;
  // writeTradeGoodsSection still adds its own.
  if (!paragraph.empty()) {
    paragraph = std::string(tables::kTradeGoodsOpening) + paragraph;
    writeParagraph(s);
    s.io->files.writeLine();
  }
}

}  // namespace wg
