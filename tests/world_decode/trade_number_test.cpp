#include <vector>

#include "decode_fixture.h"

namespace wg::test {
namespace {

struct WtnCase {
  Real techLevel;
  Real population;
  Real multiplier;
  const char* starport;
  Real expected;
};

class TradeNumberTest : public DecodeTest {
 protected:
  Real tradeNumber(const WtnCase& c) {
    s.currentWorld.techLevel = c.techLevel;
    s.currentWorld.populationDigit = c.population;
    s.currentWorld.populationMultiplier = c.multiplier;
    s.sectorRecord.starportClass = c.starport;
    worldTradeNumber(s);
    return s.currentWorld.tradeNumber;
  }
};

TEST_F(TradeNumberTest, Examples) {
  const std::vector<WtnCase> cases = {
      {9, 6, 2.5f, "C", 4.125f},  // base 4.125, row above 3.5, no correction
      {9, 6, 2.5f, "X", 1.625f},  // -2.5
      {6, 5, 0, "X", 0},          // base 3: the -3 of column X
      {6, 5, 0, "A", 3.5f},
      {16, 9, 0, "B", 6},         // base exactly 6.5 takes the row above 5.5
      {16, 9, 0.2f, "B", 5.51f},  // base 6.51 is above 6.5
      {16, 9, 0, "A", 6.5f},
      {16, 9, 0.2f, "X", 1.51f},
      {2, 9, 0, "X", 2},          // base 4.5 is not above 4.5: -2.5
      {0, 0, 0.3f, "X", -0.485f}, // the last row, no correction
      {0, 0, 0, "A", 1},
      {0, 0, 0, "E", 0},
      {3, 1, 0, "D", 1},          // base 0.5 is not above 0.5
      {3, 2, 0, "E", 1},          // base 1: row above 0.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "TL " << c.techLevel << " pop " << c.population << " mult "
                                    << c.multiplier << " " << c.starport);
    EXPECT_FLOAT_EQ(tradeNumber(c), c.expected);
  }
}

TEST_F(TradeNumberTest, TechLevelModifiers) {
  // Population 0, multiplier 0 and a starport "E" below base 0.5 add 0.5.
  const std::vector<std::pair<Real, Real>> cases = {
      {0, -0.5f}, {1, -0.5f}, {2, 0}, {5, 0}, {6, 0.5f}, {8, 0.5f}, {9, 1},
      {11, 1},    {12, 1.5f}, {15, 1.5f}, {16, 2}, {22, 2},
  };
  for (const auto& [tech, modifier] : cases) {
    SCOPED_TRACE(tech);
    const Real base = modifier;
    const Real correction = base > 0.5f ? 0 : 0.5f;
    EXPECT_FLOAT_EQ(tradeNumber({tech, 0, 0, "E", 0}), base + correction);
  }
}

TEST_F(TradeNumberTest, UnknownStarportLetterGetsNoCorrection) {
  ASSERT_FLOAT_EQ(tradeNumber({6, 5, 0, "X", 0}), 0);  // correction -3 just before
  EXPECT_FLOAT_EQ(tradeNumber({6, 5, 0, "F", 0}), 3);
  EXPECT_FLOAT_EQ(tradeNumber({6, 5, 0, "x", 0}), 3);
  EXPECT_FLOAT_EQ(tradeNumber({6, 5, 0, "", 0}), 3);
}

TEST_F(DecodeTest, EveryDecodeComputesTheTradeNumber) {
  RecordFields f;
  f.uwp = "C566699-9";
  f.pbg = "200";
  decodeOnly(makeRecord(f));
  const Real base = console::store(1 + (6 + static_cast<console::Expr>(s.currentWorld.populationMultiplier) / 10) / 2);
  EXPECT_FLOAT_EQ(s.currentWorld.tradeNumber, base);  // base 4.1 to 4.15, row above 3.5, "C" 0
}

}  // namespace
}  // namespace wg::test
