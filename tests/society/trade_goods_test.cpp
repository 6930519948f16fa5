/*
 * Checks the trade goods paragraph and the weights behind it. tradeGoodsWeights adds up, for each
 * of categories 1 to 15, the rows whose world or physical condition holds. writeTradeGoods turns
 * those weights and the traffic level into groups of categories, each with an amount band, and
 * stores the sentence in paragraphText. writeTradeGoodsSection produces the section's report
 * lines. setWeights lets the listing tests skip the world data entirely.
 */
#include <array>
#include <string>

#include "society_fixture.h"

namespace wg::test {
namespace {

class TradeGoodsTest : public SocietyTest {
 protected:
  // Weights of categories 1 to 15, everything else 0.
  void setWeights(const std::array<float, 15>& weights) {
    // Index 0 is left untouched. Categories are addressed 1 to 15, so weights[c - 1] holds
    // category c.
    for (int c = 1; c <= 15; ++c) s().society.categoryWeight[c] = weights[static_cast<std::size_t>(c - 1)];
  }

  // Sets only trafficLevel, so weights set earlier in the test stay in force across calls.
  std::string goods(float trafficLevel) {
    s().currentWorld.trafficLevel = trafficLevel;
    writeTradeGoods(s());
    return s().reportState.paragraphText;
  }
};

TEST_F(TradeGoodsTest, NoTrafficListsNothing) {
  setWeights({16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16});
  // Zero and negative traffic both list nothing, even with every category at the top listed weight
  // of 16.
  for (float traffic : {0.0f, -3.0f}) EXPECT_EQ(goods(traffic), "");
  writeTradeGoodsSection(s());  // zero weights now, and no traffic
  // With nothing to list, the section writes only a line end.
  EXPECT_EQ(report(), "\r\n");
}

// At traffic 4, weight 16 lands in the +1 band, while 5 and 3 share the -7 band. The higher band
// is listed first.
TEST_F(TradeGoodsTest, TrafficFourScalesAndRoundsTheAmounts) {
  setWeights({16, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(goods(4),
            "Available trade goods : Above average amounts (+1) of Wood, Meat, Spices, Fruit. "
            "Negligible amounts (-7) of Liquor, Grain, Canned food. ");
}

// At traffic 5, weight 12 lands in +1 and weight 4 in -7.
TEST_F(TradeGoodsTest, TrafficFiveRoundsHalvesToEven) {
  setWeights({0, 0, 0, 12, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(goods(5),
            "Available trade goods : Above average amounts (+1) of Radioactives. Negligible amounts "
            "(-7) of Crystals, Gems. ");
}

// Equal weights form one group, listed by ascending category number.
TEST_F(TradeGoodsTest, SharedWeightsShareOneGroupInCategoryOrder) {
  setWeights({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 10, 0});
  EXPECT_EQ(goods(8), "Available trade goods : Big amounts (+4) of Weapons, Software. ");
}

// One category can name several goods. A second category with the same weight is appended to the
// same list.
TEST_F(TradeGoodsTest, CategorySixListsBothTexts) {
  setWeights({0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(goods(8), "Available trade goods : Supple amounts (+3) of Processed Metals, Steel, Special Alloys. ");
  setWeights({0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 9});
  EXPECT_EQ(goods(8),
            "Available trade goods : Supple amounts (+3) of Processed Metals, Steel, Special Alloys, "
            "Documents. ");
}

// Weights -2 and 17 drop out. At traffic 16, weight 7 reaches +9 and weight 1 falls to -7.
TEST_F(TradeGoodsTest, WeightsOutsideOneToSixteenAreNeverListed) {
  setWeights({0, -2, 17, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(goods(16), "Available trade goods : Unlimited amounts (+9) of Radioactives. Negligible amounts (-7) of Crystals, Gems. ");
}

// Three lines: the paragraph with a leading blank, then two blank lines.
TEST_F(TradeGoodsTest, ParagraphAndEmptyLinesOfTheSection) {
  auto& w = s().currentWorld;
  w.atmosphereCode = 6;
  w.populationDigit = 9;
  w.governmentCode = 7;
  w.lawLevel = 0;
  w.techLevel = 5;
  w.trafficLevel = 8;
  auto& p = s().physicalData;
  p.temperature = 15;
  writeTradeGoodsSection(s());
  const auto lines = reportLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 25), " Available trade goods : ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
}

TEST_F(TradeGoodsTest, WeightsAddEveryRowThatHolds) {
  // A rocky, molten world with native life, thin air, population 9,
  // government 7, law 8, tech 12 and a cold climate.
  auto& w = s().currentWorld;
  w.atmosphereCode = 3;
  w.populationDigit = 9;
  w.governmentCode = 7;
  w.lawLevel = 8;
  w.techLevel = 12;
  auto& p = s().physicalData;
  p.heavyCore = 0;
  p.moltenCore = 1;
  p.rockyBody = 1;
  p.nativeLife = 1;
  p.temperature = -6;
  tradeGoodsWeights(s());
  // Each entry is the sum of the rows that hold for this world. heavyCore is 0, so no entry has a
  // heavy-core term.
  const std::array<float, 15> expected{
      4 + 4 - 3 - 2 + 5 - 5,  // 1: molten, rocky, thin air, tech 12, life, cold
      1 + 1 + 2 + 1 + 5 - 5,  // 2: molten, rocky, population, tech, life, cold
      7 + 3 + 1 + 1,          // 3
      5 + 3 + 1 + 1,          // 4
      5 + 2 + 1,              // 5
      1 + 1 + 5,              // 6: air, population, tech
      1 + 1 + 6 + 3,          // 7: air, population, tech, life
      1 + 2 + 2 + 4 + 1,      // 8: air, population, government, tech, life
      1 + 3 + 2 + 3 + 1,      // 9
      1 + 4 + 2 + 4 + 1,      // 10
      1 + 1 + 3 + 2 + 1,      // 11
      2 + 1 + 2 + 3,          // 12: population, government, law, tech
      3 + 2 + 1,              // 13
      4 + 1 + 2 + 4,          // 14
      -1 + 1 + 4 + 1,         // 15: air, population, law, tech
  };
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(s().society.categoryWeight[c], expected[static_cast<std::size_t>(c - 1)]) << "category " << c;
  }
}

// Each value sits exactly on a band edge: -5 does not count as cold, and atmosphere 9, population
// 4, government 1 and tech 3 are the limits of their bands.
TEST_F(TradeGoodsTest, BandsAtTheirEdges) {
  auto& w = s().currentWorld;
  auto& p = s().physicalData;
  p.temperature = -5;  // not below -5
  w.atmosphereCode = 9;
  w.populationDigit = 4;
  w.governmentCode = 1;
  w.lawLevel = 2;
  w.techLevel = 3;
  tradeGoodsWeights(s());
  // Category 1: atmosphere 4 to 9 (+1), tech below 4 (+1); nothing else.
  EXPECT_EQ(s().society.categoryWeight[1], 2);
  // Category 14: tech below 4 (-9).
  EXPECT_EQ(s().society.categoryWeight[14], -9);
  // Category 8: population below 5 (-1), government below 2 (-1).
  EXPECT_EQ(s().society.categoryWeight[8], -2);
}

}  // namespace
}  // namespace wg::test
