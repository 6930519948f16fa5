/*
 * Tests describePrimaryStar and generateBody. describePrimaryStar decodes the primary star code
 * into a table row and a luminosity column, colour and class words, a weather factor, and the mass
 * and luminosity read at that row and column. generateBody rolls or keeps the day, refines
 * hydrographics, rolls a core, and derives density, mass and gravity from size and density.
 * BodyTest describes the star in SetUp before every body test. Several tests count the random
 * draws or replay them with a reference generator, so the order of the draws is itself under test.
 */
#include <cmath>

#include "physics_fixture.h"

namespace wg::test {
namespace {

class StarTest : public PhysicsTest {
 protected:
  void SetUp() override { loadTables(); }
};

// One expected decode, with the table row and luminosity column it must land on; mass and
// luminosity are then checked against the tables at that pair.
struct StarCase {
  const char* code;
  float row;
  float column;
  const char* classWords;
  const char* starColour;
  const char* sunColour;
  float weather;
};

TEST_F(StarTest, PrimaryStarCodes) {
  const StarCase cases[] = {
      {"G25", 22, 4, " Star", "Yellow", "yellow", 0},
      {"M95", 40, 4, " Star", "red", "red", -2},          // every M star uses row 40
      {"B05", 0, 4, " Star", "", "", 0},                  // no colour row: A0's values
      {"G21", 22, 5, " Dwarf", "Yellow", "yellow", 0},    // class 1: dwarf column
      {"G20", 22, 5, " Dwarf", "Yellow", "yellow", 0},
      {"G28", 22, 4, " Star", "Yellow", "yellow", 0},     // classes 7 to 9: main sequence
      {"G2", 22, 1, " bright Giant", "Yellow", "yellow", 0},  // no class digit yet
      {"K54", 35, 3, " Subgiant", "orange", "orange", -1},
      {"M03", 40, 2, " Giant", "red", "red", -2},
      {"A02", 0, 1, " bright Giant", "bluewhite", "blue", 4},
      {"F7V", 17, 4, " Star", "white", "white", 2},       // class letters V and D
      {"F7D", 17, 5, " Dwarf", "white", "white", 2},
      {"g25", 2, 4, " Star", "", "", 0},                  // exact, upper-case letters only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    s.physicalData = PhysicalData{};
    s.sectorRecord.primaryStarCode = c.code;
    describePrimaryStar(s);
    const auto& p = s.physicalData;
    // The row is stored in the field named spectralColumn, and the luminosity column in
    // luminosityClassIndex.
    EXPECT_EQ(p.spectralColumn, c.row);
    EXPECT_EQ(p.luminosityClassIndex, c.column);
    EXPECT_EQ(p.luminosityClassWords, c.classWords);
    EXPECT_EQ(p.starColour, c.starColour);
    EXPECT_EQ(p.sunColour, c.sunColour);
    EXPECT_EQ(p.weatherFactor, c.weather);
    EXPECT_EQ(p.starMass, s.physicalTables.starMassTable[c.row][c.column]);
    EXPECT_EQ(p.starLuminosity, s.physicalTables.starLuminosityTable[c.row][c.column]);
    // The spectral letter is the code's first character and the luminosity digit its last. A
    // two-character code such as G2 therefore yields the digit "2".
    EXPECT_EQ(p.spectralLetter, std::string(c.code, 1));
    EXPECT_EQ(s.sectorRecord.luminosityDigit, std::string(1, c.code[std::string(c.code).size() - 1]));
  }
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(StarTest, SunlikeStarValues) {
  s.sectorRecord.primaryStarCode = "G25";
  describePrimaryStar(s);
  EXPECT_FLOAT_EQ(s.physicalData.starMass, 1.0f);
  EXPECT_FLOAT_EQ(s.physicalData.starLuminosity, 0.99f);
  EXPECT_EQ(s.physicalData.spectralDecimal, 2);
}

TEST_F(StarTest, EmptyAndShortCodes) {
  s.sectorRecord.primaryStarCode = "";
  describePrimaryStar(s);
  // An empty code falls back to row 0 and column 5 with an empty digit, and records no error.
  EXPECT_EQ(s.physicalData.luminosityClassIndex, 5);
  EXPECT_EQ(s.physicalData.spectralColumn, 0);
  EXPECT_EQ(s.sectorRecord.luminosityDigit, "");
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(StarTest, GivenTemperatureIsTheTypedOne) {
  s.sectorRecord.primaryStarCode = "G25";
  s.physicalData.userTemperature = -10;
  describePrimaryStar(s);
  EXPECT_EQ(s.physicalData.givenTemperature, -10);
}

class BodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    loadTables();
    setWorld("G25", 8, 6, 7);
    describePrimaryStar(s);
  }
};

TEST_F(BodyTest, DrawsPerCoreType) {
  // 8 dice for a rolled day, 1 for hydrographics, 2 for the core, then 1, 3
  // or 6 for the density by core type.
  int seen[3] = {0, 0, 0};
  // Two contrasting worlds over 400 seeds, so that each of the three core types turns up, as the
  // checks after the loop require.
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    for (Real size : {1.0f, 10.0f}) {
      s.physicalData = PhysicalData{};
      // Zero gravity marks the value as not typed, so the body is generated. Without this reset
      // the previous pass's gravity would be kept.
      s.physicalData.surfaceGravity = 0;
      setWorld("G25", size, size == 1 ? 0 : 9, 7);
      describePrimaryStar(s);
      h.io.random.setSeed(seed);
      generateBody(s);
      const auto& p = s.physicalData;
      const std::uint64_t total = draws();
      if (p.heavyCore == 1) {
        EXPECT_EQ(total, 8u + 1 + 2 + 1);
        EXPECT_EQ(p.coreText, "Heavy Core");
        EXPECT_EQ(p.moltenCore, 0);
        EXPECT_GE(p.density, 1.11f);
        EXPECT_LE(p.density, 1.65f);
        ++seen[0];
      } else if (p.rockyBody == 1) {
        EXPECT_EQ(total, 8u + 1 + 2 + 6);
        EXPECT_EQ(p.coreText, "Rocky Body");
        EXPECT_EQ(p.moltenCore, 1);
        EXPECT_GE(p.density, 0.52f);
        EXPECT_LE(p.density, 0.82f);
        ++seen[2];
      } else {
        EXPECT_EQ(total, 8u + 1 + 2 + 3);
        EXPECT_EQ(p.coreText, "Molten Core");
        EXPECT_EQ(p.moltenCore, 1);
        EXPECT_GE(p.density, 0.82f);
        EXPECT_LE(p.density, 1.12f);
        ++seen[1];
      }
    }
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(BodyTest, DrawOrder) {
  const std::uint32_t seed = 4242;
  console::Random ref;
  ref.setSeed(seed);
  // Replays one six-sided die from the same generator: the draw times 6, floored, plus 1, giving 1
  // to 6.
  auto die = [&] { return static_cast<int>(std::floor(static_cast<long double>(ref.rnd()) * 6)) + 1; };
  int rolls = 0;
  // Four pairs of dice, each minus 2, so the total runs from 0 to 40.
  for (int i = 0; i < 4; ++i) rolls += die() + die() - 2;
  // The hydrographics die has ten sides, giving 1 to 10.
  const int hydroDie = static_cast<int>(std::floor(static_cast<long double>(ref.rnd()) * 10)) + 1;
  const int core = die() + die() - 2 - 1;  // size 8: -2; atmosphere 6: -1

  h.io.random.setSeed(seed);
  generateBody(s);
  const auto& p = s.physicalData;
  // With rotationFactor 1, the base 1 / 0.2 is 5 and 5 more is added, so the day spans 10 to 50
  // hours. A roll total of 17 gives 27.
  EXPECT_FLOAT_EQ(p.rotationPeriod, (1.0f / 0.2f + rolls + 5));
  // Hydrographics 7 shifts by (die - 5) / 10, so a die of 1 gives 6.6 and a die of 10 gives 7.5.
  EXPECT_FLOAT_EQ(p.hydrographicsPrecise, 7 + (hydroDie - 5) / 10.0f);
  EXPECT_EQ(p.coreRoll, core);
}

TEST_F(BodyTest, RolledDayRanges) {
  for (Real agricultural : {0.0f, 1.0f}) {
    Real low = 1000, high = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
      s.physicalData.rotationPeriod = 0;
      setWorld("G25", 8, 6, 7, agricultural);
      h.io.random.setSeed(seed);
      generateBody(s);
      low = std::min(low, s.physicalData.rotationPeriod);
      high = std::max(high, s.physicalData.rotationPeriod);
    }
    // setWorld gives agricultural worlds with atmosphere below 8 a rotationFactor of 0.6. This
    // narrows the 10 to 50 hour span to 6 to 30.
    if (agricultural == 1) {
      EXPECT_GE(low, 6.0f);
      EXPECT_LE(high, 30.0f);
    } else {
      EXPECT_GE(low, 10.0f);
      EXPECT_LE(high, 50.0f);
    }
  }
}

TEST_F(BodyTest, TypedValuesStayAndDrawNothing) {
  s.physicalData.rotationPeriod = -12;
  s.physicalData.surfaceGravity = 0.5f;
  h.io.random.setSeed(7);
  generateBody(s);
  EXPECT_EQ(s.physicalData.rotationPeriod, -12);
  EXPECT_EQ(s.physicalData.surfaceGravity, 0.5f);
  // The bound allows only the hydrographics die, the core dice and the largest density draw; the
  // day takes no dice.
  EXPECT_LE(draws(), 1u + 2 + 6);
}

TEST_F(BodyTest, HydrographicsPreciseLimits) {
  for (Real hydrographics : {0.0f, 10.0f}) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      s.currentWorld.hydrographics = hydrographics;
      h.io.random.setSeed(seed);
      generateBody(s);
      const Real v = s.physicalData.hydrographicsPrecise;
      // At both ends the refined value stays inside 0 to 10, even though the die shift can point
      // outside that range.
      if (hydrographics == 0) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 0.5f);
      } else {
        EXPECT_GE(v, 9.6f);
        EXPECT_LE(v, 10.0f);
      }
    }
  }
}

TEST_F(BodyTest, SizeZeroWorld) {
  setWorld("G25", 0, 0, 0);
  generateBody(s);
  const auto& p = s.physicalData;
  // Size 0 is replaced by 0.0001 in the world record itself. Gravity (size times density over 8)
  // and mass (the cube of size over 8, times density) therefore stay finite.
  EXPECT_EQ(s.currentWorld.worldSize, 0.0001f);
  EXPECT_NEAR(p.surfaceGravity, 0.0001 * p.density / 8, 1e-9);
  EXPECT_FLOAT_EQ(p.worldMass, std::pow(0.0001f / 8, 3.0f) * p.density);
  EXPECT_TRUE(std::isfinite(p.surfaceGravity));
}

TEST_F(BodyTest, GravityFromSizeAndDensity) {
  setWorld("G25", 8, 6, 7);
  generateBody(s);
  // At size 8 both the size ratio and its cube are 1, so mass and gravity equal the density.
  EXPECT_FLOAT_EQ(s.physicalData.worldMass, s.physicalData.density);
  EXPECT_FLOAT_EQ(s.physicalData.surfaceGravity, s.physicalData.density);
  setWorld("G25", 4, 6, 7);
  // Gravity is reset to zero so that it is derived again for size 4 rather than kept as if typed.
  s.physicalData.surfaceGravity = 0;
  generateBody(s);
  EXPECT_FLOAT_EQ(s.physicalData.surfaceGravity, 4 * s.physicalData.density / 8);
}

}  // namespace
}  // namespace wg::test
