/*
 * Checks generateClimate and computeDayNightSwing. generateClimate scores and rolls native life,
 * draws a seismic factor and, when none is typed, an axial tilt, then sets season and weather
 * factors. computeDayNightSwing turns air pressure, temperature, day length and year into heating
 * and cooling rates, caps, day rise and night drop. ClimateTest loads the physics tables, and
 * DayNightTest adds swing, which resets physicalData, fills only the inputs the swing step reads
 * and runs that step alone. Reference random streams seeded like the program's replay the expected
 * dice, so draw order and draw counts are checked exactly.
 */
#include <cmath>

#include "physics_fixture.h"

namespace wg::test {
namespace {

class ClimateTest : public PhysicsTest {
 protected:
  void SetUp() override { loadTables(); }
};

// Each expected score is written as its separate terms so the sum can be traced. For example, no
// air, no water, -273 and a G star give -3 - 2 - 1 + 1 = -5.
TEST_F(ClimateTest, NativeLifeScores) {
  const struct {
    float atmosphere, hydrographics, temperature;
    const char* letter;
    float agricultural, score;
  } cases[] = {
      {0, 0, -273, "G", 0, -3 - 2 - 1 + 1},  // no air, no water, frozen, G star
      {6, 5, 15, "G", 1, 4 + 1 + 1 + 3},     // always native life
      {3, 1, 31, "F", 0, 0 - 1 - 1},
      {10, 9, -21, "M", 0, -1},
      {9, 8, 30, "K", 0, 4 + 1 + 1},         // 30 is not above 30
      {4, 2, -20, "B", 0, 4 + 1 - 1},        // -20 is not below -20
      {1, 0, 20, "A", 0, -2 - 1},
  };
  for (const auto& c : cases) {
    setWorld("G25", 8, c.atmosphere, c.hydrographics, c.agricultural);
    s.physicalData = PhysicalData{};
    s.physicalData.temperature = c.temperature;
    s.physicalData.spectralLetter = c.letter;
    // A typed tilt above 0 stops generateClimate from drawing one, so tilt draws cannot shift
    // these cases.
    s.physicalData.axialTilt = 10;
    generateClimate(s);
    EXPECT_EQ(s.physicalData.nativeLifeScore, c.score) << c.atmosphere << " " << c.letter;
  }
}

// With the agricultural flag (the fifth setWorld argument) set to 1, native life is 1 for all 100
// seeds, whatever the dice.
TEST_F(ClimateTest, NativeLifeRoll) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    setWorld("G25", 8, 6, 5, 1);
    s.physicalData = PhysicalData{};
    s.physicalData.temperature = 15;
    s.physicalData.spectralLetter = "G";
    h.io.random.setSeed(seed);
    generateClimate(s);
    ASSERT_EQ(s.physicalData.nativeLife, 1);
  }
  // Score 0 needs 11 or 12 on the dice.
  console::Random ref;
  // ref is seeded like the program, so its first two draws equal the native-life dice. Each rnd()
  // × 6 floored gives 0 to 5, and adding 2 gives a total from 2 to 12.
  ref.setSeed(99);
  const int dice = static_cast<int>(std::floor(ref.rnd() * 6.0L)) + static_cast<int>(std::floor(ref.rnd() * 6.0L)) + 2;
  setWorld("G25", 8, 2, 1);
  s.physicalData = PhysicalData{};
  s.physicalData.spectralLetter = "M";
  h.io.random.setSeed(99);
  generateClimate(s);
  EXPECT_EQ(s.physicalData.nativeLifeScore, 0);
  EXPECT_EQ(s.physicalData.nativeLife, dice > 10 ? 1 : 0);
}

// The reference walks the same draws in order: two native-life dice, one seismic draw scaled by 3,
// and a second seismic draw when moltenCore is 1. Then come two dice for the tilt sub-roll, and
// one tilt draw on a 12 or two otherwise.
TEST_F(ClimateTest, DrawOrderAndCounts) {
  for (Real molten : {0.0f, 1.0f}) {
    const std::uint32_t seed = 777;
    console::Random ref;
    ref.setSeed(seed);
    auto die = [&] { return static_cast<int>(std::floor(ref.rnd() * 6.0L)) + 1; };
    die();
    die();  // native life
    long double seismic = ref.rnd() * 3.0L;
    // The first seismic part is cast to float before the second is added, so the expected sum
    // carries the same single-precision rounding.
    if (molten == 1) seismic = static_cast<float>(seismic) + ref.rnd() * 3.0L;
    const int sub = die() + die();

    setWorld("G25", 8, 6, 5);
    s.physicalData = PhysicalData{};
    s.physicalData.moltenCore = molten;
    s.physicalData.starMass = 1;
    s.physicalData.orbitNumber = 3;  // 1 AU
    h.io.random.setSeed(seed);
    generateClimate(s);
    EXPECT_FLOAT_EQ(s.physicalData.seismicFactor, static_cast<float>(seismic + 1));
    EXPECT_EQ(s.physicalData.subRoll, sub);
    EXPECT_EQ(draws(), 2u + (molten == 1 ? 2 : 1) + 2 + (sub == 12 ? 1 : 2));
  }
}

// With moltenCore 0 and the tilt typed, only the two native-life dice and one seismic draw are
// taken.
TEST_F(ClimateTest, TypedTiltDrawsNothing) {
  s.physicalData.axialTilt = 23.5f;
  s.physicalData.orbitNumber = 3;
  generateClimate(s);
  EXPECT_EQ(draws(), 3u);  // life and seismic only
  EXPECT_EQ(s.physicalData.axialTilt, 23.5f);
}

// seasonFactors is read from index 1 to 4. Bands are probed near their edges: 84.9 still gives
// {2,1,0,0} and weather 4, while 85 drops to {1,0,0,0} and weather 0.
TEST_F(ClimateTest, TiltBands) {
  const struct {
    float tilt;
    float factors[4];
    float weather;
  } cases[] = {
      {0.5f, {0, 11, 10, 9}, -1}, {1, {0, 0, 11, 10}, -1},    {3.9f, {0, 11, 10, 9}, -1},
      {4, {11, 10, 9, 8}, -1},    {8, {10, 9, 8, 7}, -1},     {9, {9, 8, 7, 6}, 0},
      {13, {8, 7, 6, 5}, 0},      {22, {7, 6, 5, 4}, 0},      {23.5f, {6, 5, 4, 3}, 1},
      {29, {5, 4, 3, 2}, 1},      {35, {4, 3, 2, 1}, 2},      {45, {3, 2, 1, 0}, 3},
      {60, {2, 1, 0, 0}, 4},      {84.9f, {2, 1, 0, 0}, 4},   {85, {1, 0, 0, 0}, 0},
      {90, {1, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    s.physicalData = PhysicalData{};
    s.physicalData.axialTilt = c.tilt;
    generateClimate(s);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.physicalData.seasonFactors[i + 1], c.factors[i]) << c.tilt;
    EXPECT_EQ(s.physicalData.weatherFactor, c.weather) << c.tilt;
  }
}

// Tilts of 0 and -5 alternate across the 3000 seeds, so both kinds of entry value are replaced by
// a rolled tilt. Each sub-roll maps to a 10-degree band, and 12 maps to 40 up to 90. Rolled tilts
// are whole degrees except on a 12.
TEST_F(ClimateTest, TiltOfZeroOrBelowIsRolled) {
  bool sawZero = false;
  bool sawSteep = false;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    s.physicalData = PhysicalData{};
    s.physicalData.axialTilt = seed % 2 == 0 ? 0.0f : -5.0f;
    h.io.random.setSeed(seed);
    generateClimate(s);
    const auto& p = s.physicalData;
    const Real roll = p.subRoll;
    ASSERT_GE(roll, 2);
    ASSERT_GE(p.axialTilt, 0);
    if (roll <= 3) {
      ASSERT_LE(p.axialTilt, 10);
    } else if (roll <= 5) {
      ASSERT_GE(p.axialTilt, 10);
      ASSERT_LE(p.axialTilt, 20);
    } else if (roll <= 7) {
      ASSERT_GE(p.axialTilt, 20);
      ASSERT_LE(p.axialTilt, 30);
    } else if (roll <= 10) {
      ASSERT_GE(p.axialTilt, 30);
      ASSERT_LE(p.axialTilt, 40);
    } else if (roll == 11) {
      ASSERT_GE(p.axialTilt, 40);
      ASSERT_LE(p.axialTilt, 50);
    } else {
      ASSERT_GE(p.axialTilt, 40);
      ASSERT_LT(p.axialTilt, 90);
      sawSteep = true;
    }
    if (roll != 12) {
      ASSERT_EQ(p.axialTilt, std::floor(p.axialTilt));
    }
    if (p.axialTilt == 0) {
      sawZero = true;
      EXPECT_EQ(p.seasonFactors[1], 0);
      EXPECT_EQ(p.seasonFactors[3], 0);
      EXPECT_EQ(p.seasonFactors[4], 11);
      EXPECT_EQ(p.weatherFactor, -1);
    }
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawSteep);
}

class DayNightTest : public ClimateTest {
 protected:
  // Year and atmosphere default to 1 and 6; only NoAtmosphere and the negative-day case change
  // them.
  void swing(float pressure, float temperature, float day, float year = 1, float atmosphere = 6) {
    s.currentWorld.atmosphereCode = atmosphere;
    s.physicalData = PhysicalData{};
    s.physicalData.airPressure = pressure;
    s.physicalData.temperature = temperature;
    s.physicalData.rotationPeriod = day;
    s.physicalData.orbitalPeriod = year;
    computeDayNightSwing(s);
  }
};

// 15 °C is 288 K. The caps are 2.5 × 288 = 720 and 0.15 × 288 × 0.25 = 10.8. Over half of a
// 24-hour day the rise is 0.5 × 12 = 6, and the drop of 1 × 12 = 12 is held to 10.8. A one-year
// season is 91.3125 days.
TEST_F(DayNightTest, EarthlikeAir) {
  swing(1.0f, 15, 24);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.heatRate, 0.5f);
  EXPECT_FLOAT_EQ(p.heatCap, 720);
  EXPECT_EQ(p.coolRate, 1);
  EXPECT_FLOAT_EQ(p.coolCap, 10.8f);
  EXPECT_FLOAT_EQ(p.dayRise, 6);
  EXPECT_FLOAT_EQ(p.nightDrop, 10.8f);  // 12 capped
  EXPECT_EQ(p.localDaysPerStandardDay, 1);
  EXPECT_EQ(p.daysPerSeason, 91.3125f);
  EXPECT_EQ(p.weatherFactor, 0);
}

TEST_F(DayNightTest, PressureBands) {
  const struct {
    float pressure, heatRate, heatCap, coolRate, coolCap;
  } cases[] = {
      {0.005f, 1, 0.1f, 20, 0.8f},    {0.01f, 0.9f, 0.3f, 15, 0.7f}, {0.2f, 0.8f, 0.8f, 8, 0.5f},
      {0.41f, 0.6f, 1.5f, 3, 0.3f},   {0.75f, 0.6f, 1.5f, 3, 0.3f},  {0.76f, 0.5f, 2.5f, 1, 0.15f},
      {1.39f, 0.5f, 2.5f, 1, 0.15f},  {1.4f, 0.4f, 4, 0.5f, 0.1f},   {2.4f, 0.2f, 5, 0.2f, 0.05f},
      {500, 0.2f, 5, 0.2f, 0.05f},
  };
  for (const auto& c : cases) {
    // At 27 °C, that is 300 K, with a 10-hour day, rise and drop are 5 hours at each rate, held
    // under the scaled caps. Pressures 0.41 and 0.75 share a band, and 0.76 starts the next.
    swing(c.pressure, 27, 10);  // K = 300
    const auto& p = s.physicalData;
    EXPECT_EQ(p.heatRate, c.heatRate) << c.pressure;
    EXPECT_FLOAT_EQ(p.heatCap, c.heatCap * 300) << c.pressure;
    EXPECT_EQ(p.coolRate, c.coolRate) << c.pressure;
    EXPECT_FLOAT_EQ(p.coolCap, c.coolCap * 300 * 0.25f) << c.pressure;
    EXPECT_FLOAT_EQ(p.dayRise, std::min(5 * c.heatRate, c.heatCap * 300)) << c.pressure;
    EXPECT_FLOAT_EQ(p.nightDrop, std::min(5 * c.coolRate, c.coolCap * 300 * 0.25f)) << c.pressure;
  }
}

// Above 30 gives 3, above 25 gives 2 and above 20 gives 1. From 10 to 20 gives 0, and below 10
// gives -1.
TEST_F(DayNightTest, WeatherByTemperature) {
  const struct {
    float temperature, change;
  } cases[] = {{31, 3}, {30, 2}, {26, 2}, {25, 1}, {20.5f, 1}, {20, 0},
               {15, 0}, {10, 0}, {9.9f, -1}, {-40, -1}};
  for (const auto& c : cases) {
    swing(1, c.temperature, 24);
    EXPECT_EQ(s.physicalData.weatherFactor, c.change) << c.temperature;
  }
}

TEST_F(DayNightTest, NoAtmosphere) {
  // With atmosphere 0 every cap is 0, so rise and drop are 0, and weatherFactor keeps its reset
  // value of 0.
  swing(0, -273, 30, 0.09f, 0);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.heatCap, 0);
  EXPECT_EQ(p.coolCap, 0);
  EXPECT_EQ(p.dayRise, 0);
  EXPECT_EQ(p.nightDrop, 0);
  EXPECT_EQ(p.weatherFactor, 0);
}

TEST_F(DayNightTest, TypedNegativeDayIsUsedAsItIs) {
  // A typed -24 flows through as given: local days, season length and rise turn negative, and
  // min() keeps -12 as the drop because it is below coolCap.
  swing(1, 15, -24);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.localDaysPerStandardDay, -1);
  EXPECT_EQ(p.daysPerSeason, -91.3125f);
  EXPECT_FLOAT_EQ(p.dayRise, -6);
  EXPECT_FLOAT_EQ(p.nightDrop, -12);
}

}  // namespace
}  // namespace wg::test
