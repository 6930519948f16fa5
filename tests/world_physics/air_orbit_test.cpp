/*
 * Checks the step that sets air pressure, greenhouse factor, atmosphere class, equivalent altitude
 * and the orbit whose temperature suits the world, together with the orbital period. AirTest loads
 * the physics tables before each test. generateUpToOrbit runs describePrimaryStar, generateBody
 * and generateAirPressure in that order on a world built by setWorld, with the shared random
 * source seeded first. Other tests reset physicalData, set star luminosity and mass by hand and
 * call generateAirPressure alone, which pins the orbit search to known star values. Draw counts
 * from draws() are compared with the number of random draws each branch is expected to take.
 */
#include <cmath>
#include <limits>

#include "physics_fixture.h"

namespace wg::test {
namespace {

class AirTest : public PhysicsTest {
 protected:
  // Every test reads lookup tables, such as orbitDistanceTable, so they must be loaded before any
  // step runs.
  void SetUp() override { loadTables(); }

  // Star and body as the generation leaves them, then the air and orbit step.
  void generateUpToOrbit(const std::string& star, Real atmosphere, Real hydrographics, std::uint32_t seed = 1) {
    // The second setWorld argument is fixed at 8 here. The seed defaults to 1, so tests that omit
    // it repeat the same star, body and pressure draws.
    setWorld(star, 8, atmosphere, hydrographics);
    h.io.random.setSeed(seed);
    describePrimaryStar(s);
    generateBody(s);
    generateAirPressure(s);
  }
};

// On the cases above 1, altitude follows -(pressure - 1) × 2500, floored: 3 gives -5000 and 200
// gives -497500. At 1 and below, altitude is chosen from fixed bands.
TEST_F(AirTest, PressureToAltitudeBands) {
  const struct {
    float pressure;
    float altitude;
  } cases[] = {
      {0, 22000},        // no air
      {3, -5000},
      {1.5102f, -1276},  // -1275.5 floors to -1276
      {1, 0},
      {0.95f, 0},        // 0.95 compared as a stored value
      {0.76f, 2900},
      {0.5f, 5500},
      {0.25f, 11000},
      {0.125f, 15750},
      {200, -497500},
  };
  for (const auto& c : cases) {
    s.physicalData.airPressure = c.pressure;
    pressureToAltitude(s);
    EXPECT_EQ(s.physicalData.equivalentAltitude, c.altitude) << c.pressure;
  }
  // Just below a bound falls into the next band.
  s.physicalData.airPressure = std::nextafter(0.95f, 0.0f);
  pressureToAltitude(s);
  EXPECT_EQ(s.physicalData.equivalentAltitude, 1000);
  // Unlike 0.95, a value just under 0.5 keeps the 5500 of 0.5 itself.
  s.physicalData.airPressure = std::nextafter(0.5f, 0.0f);
  pressureToAltitude(s);
  EXPECT_EQ(s.physicalData.equivalentAltitude, 5500);
}

// Each atmosphere code runs the whole chain. Class 1 covers codes 1 to 3, class 2 covers 4 to 9,
// and class 3 covers 10 to 14 and also 16 and 17. Code 15 alone gives class 4.
TEST_F(AirTest, AtmosphereClassAndGreenhouse) {
  const struct {
    float atmosphere;
    float atmosphereClass;
  } cases[] = {{0, 0},  {1, 1},  {3, 1},  {4, 2},  {9, 2},  {10, 3}, {11, 3},
               {12, 3}, {14, 3}, {15, 4}, {16, 3}, {17, 3}};
  for (const auto& c : cases) {
    generateUpToOrbit("G25", c.atmosphere, 5);
    EXPECT_EQ(s.physicalData.atmosphereClass, c.atmosphereClass) << c.atmosphere;
  }
}

// For 200 seeds per code, pressure must stay within [low, high] and the greenhouse factor must not
// vary. Codes 0, 15 and 20 take no draw and give pressure 0.
TEST_F(AirTest, PressureRangesAndDraws) {
  const struct {
    float atmosphere;
    float low, high, greenhouse;
    unsigned draws;
  } cases[] = {
      {0, 0, 0, 1, 0},          {1, 0.01f, 0.09f, 1, 1},     {2, 0.21f, 0.40f, 1, 1},
      {5, 0.43f, 0.75f, 1.05f, 1}, {6, 0.76f, 1.40f, 1.1f, 1}, {9, 1.51f, 2.40f, 1.15f, 1},
      {12, 200, 900, 2.2f, 1},  {13, 2, 752, 1.15f, 1},      {15, 0, 0, 1, 0},
      {20, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      setWorld("G25", 8, c.atmosphere, 5);
      // Resetting physicalData for each seed keeps a pressure or factor from the previous seed out
      // of the next check.
      s.physicalData = PhysicalData{};
      h.io.random.setSeed(seed);
      generateAirPressure(s);
      const auto& p = s.physicalData;
      ASSERT_EQ(draws(), c.draws) << c.atmosphere;
      ASSERT_GE(p.airPressure, c.low) << c.atmosphere;
      ASSERT_LE(p.airPressure, c.high) << c.atmosphere;
      ASSERT_EQ(p.greenhouseFactor, c.greenhouse) << c.atmosphere;
    }
  }
}

// For codes 10 and 11, subRoll picks the greenhouse factor and pressure range. A 12 means no air
// and stops after two draws; every other roll takes a third draw.
TEST_F(AirTest, ExoticAtmosphereSubRoll) {
  for (Real atmosphere : {10.0f, 11.0f}) {
    bool sawNoAir = false;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
      setWorld("G25", 8, atmosphere, 5);
      s.physicalData = PhysicalData{};
      h.io.random.setSeed(seed);
      generateAirPressure(s);
      const auto& p = s.physicalData;
      const Real roll = p.subRoll;
      ASSERT_EQ(draws(), roll == 12 ? 2u : 3u);
      if (roll <= 3) {
        EXPECT_EQ(p.greenhouseFactor, 1);
        EXPECT_GE(p.airPressure, 0.1f);
        EXPECT_LT(p.airPressure, 0.4f);
      } else if (roll <= 5) {
        EXPECT_EQ(p.greenhouseFactor, 1.05f);
      } else if (roll <= 7) {
        EXPECT_EQ(p.greenhouseFactor, 1.1f);
      } else if (roll <= 9) {
        EXPECT_EQ(p.greenhouseFactor, 1.15f);
      } else if (roll <= 11) {
        EXPECT_EQ(p.greenhouseFactor, 1.4f);
        EXPECT_GE(p.airPressure, 2.5f);
        EXPECT_LT(p.airPressure, 702.5f + 0.01f);
        if (atmosphere == 10) {
          EXPECT_EQ(p.airPressure - 2.5f, std::floor(p.airPressure - 2.5f));  // whole d(700)
        }
      } else {
        sawNoAir = true;
        EXPECT_EQ(p.airPressure, 0);
        EXPECT_EQ(p.greenhouseFactor, 1);
      }
    }
    // At least one roll of 12 must appear in the 400 seeds of each code, so the no-air branch is
    // really exercised.
    EXPECT_TRUE(sawNoAir);
  }
}

// weatherFactor is 1 for hydrographics 5 and 0 for hydrographics 4.
TEST_F(AirTest, WeatherFactorGainsOneAboveHydrographicsFour) {
  for (Real hydrographics : {4.0f, 5.0f}) {
    setWorld("G25", 8, 6, hydrographics);
    s.physicalData = PhysicalData{};
    generateAirPressure(s);
    EXPECT_EQ(s.physicalData.weatherFactor, hydrographics > 4 ? 1 : 0);
  }
}

// A period of 1 at orbit 3 agrees with sqrt(d³ / mass) for a distance of 1 AU and mass 1.
TEST_F(AirTest, SunlikeStarOrbitExample) {
  // G2 V over hydrographics 7 with atmosphere 6: orbit 3 at 12.1 degrees.
  generateUpToOrbit("G25", 6, 7);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.atmosphereClass, 2);
  EXPECT_EQ(p.greenhouseFactor, 1.1f);
  EXPECT_EQ(p.orbitNumber, 3);
  EXPECT_EQ(p.temperature, 12);
  EXPECT_NEAR(p.foundTemperature, 12.1, 0.05);
  EXPECT_FLOAT_EQ(p.orbitalPeriod, 1.0f);
}

// The found temperature for orbit 2.5 uses the mean of two table values, scaled by luminosity 0.9,
// then 0.7 and greenhouse 1.1, less 273. The period instead uses the distance of orbit 2 from the
// table.
TEST_F(AirTest, HalfOrbitYearUsesTheRoundedOrbit) {
  // G5 V (luminosity 0.9): orbit 2.5 lies in (0, 20), orbit 2 is hotter.
  generateUpToOrbit("G55", 6, 7);
  const auto& p = s.physicalData;
  ASSERT_EQ(p.orbitNumber, 2.5f);
  const long double mean = (447.045L + 374.025L) / 2;
  EXPECT_NEAR(p.foundTemperature, 0.9 * mean * 0.7 * 1.1 - 273, 0.01);
  EXPECT_EQ(p.temperature, 12);
  const double d = s.physicalTables.orbitDistanceTable[2];  // 0.7 AU, not orbit 3's 1 AU
  EXPECT_FLOAT_EQ(p.orbitalPeriod, static_cast<float>(std::sqrt(d * d * d / p.starMass)));

  // Orbit 3.5 rounds to 4 (1.6 AU).
  setWorld("G25", 8, 6, 7);
  // Setting the star values directly skips describePrimaryStar and generateBody, so only
  // generateAirPressure runs on luminosity 1.1 and mass 1.
  s.physicalData = PhysicalData{};
  s.physicalData.starLuminosity = 1.1f;
  s.physicalData.starMass = 1;
  generateAirPressure(s);
  ASSERT_EQ(s.physicalData.orbitNumber, 3.5f);
  EXPECT_FLOAT_EQ(s.physicalData.orbitalPeriod, static_cast<float>(std::sqrt(1.6 * 1.6 * 1.6)));
}

TEST_F(AirTest, WindowsWidenUntilAnOrbitIsFound) {
  // A dim star: even orbit 0 is at -15 degrees, so the third window takes it.
  setWorld("G25", 8, 6, 7);
  s.physicalData = PhysicalData{};
  s.physicalData.starLuminosity = 0.4f;
  s.physicalData.starMass = 1;
  generateAirPressure(s);
  const auto& p = s.physicalData;
  // The found temperature is 0.4 × 836.345 × 0.7 × 1.1 - 273, about -15.4, and temperature holds
  // it rounded to the nearest whole number.
  EXPECT_EQ(p.temperatureWindow.lower, -20);
  EXPECT_EQ(p.temperatureWindow.upper, 60);
  EXPECT_EQ(p.orbitNumber, 0);
  EXPECT_NEAR(p.foundTemperature, 0.4 * 836.345 * 0.7 * 1.1 - 273, 0.01);
  EXPECT_EQ(p.temperature, std::nearbyint(p.foundTemperature));
}

// The same product with luminosity 0.3 is about -79.8, which is outside every window. The search
// then keeps orbit 0, leaves foundTemperature at -273 and copies orbitTemperature unrounded.
TEST_F(AirTest, ColdStarFallsBackToOrbitZero) {
  // Nothing inside even (-35, 80): orbit 0 with its unrounded temperature.
  setWorld("G25", 8, 6, 7);
  s.physicalData = PhysicalData{};
  s.physicalData.starLuminosity = 0.3f;
  s.physicalData.starMass = 1;
  generateAirPressure(s);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.orbitNumber, 0);
  EXPECT_EQ(p.foundTemperature, -273);
  EXPECT_EQ(p.temperature, p.orbitTemperature);
  EXPECT_NE(p.temperature, std::nearbyint(p.temperature));
  EXPECT_FLOAT_EQ(p.orbitalPeriod, static_cast<float>(std::sqrt(0.2 * 0.2 * 0.2)));
}

TEST_F(AirTest, NoAtmosphere) {
  // With no air and no water, the period still uses orbit 0's 0.2 AU.
  generateUpToOrbit("G25", 0, 0);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.airPressure, 0);
  EXPECT_EQ(p.greenhouseFactor, 1);
  EXPECT_EQ(p.atmosphereClass, 0);
  EXPECT_EQ(p.equivalentAltitude, 22000);
  EXPECT_EQ(p.orbitNumber, 0);
  EXPECT_EQ(p.temperature, -273);
  EXPECT_FLOAT_EQ(p.orbitalPeriod, static_cast<float>(std::sqrt(0.2 * 0.2 * 0.2 / p.starMass)));
}

// A userTemperature above 0 replaces the computed temperature but leaves the orbit and year as
// found. A typed -10 is ignored, and the computed 12 is kept.
TEST_F(AirTest, TypedTemperatureOnlyAboveZero) {
  generateUpToOrbit("G25", 6, 7);
  const Real orbit = s.physicalData.orbitNumber;
  const Real year = s.physicalData.orbitalPeriod;

  s.physicalData = PhysicalData{};
  s.physicalData.userTemperature = 25;
  generateUpToOrbit("G25", 6, 7);
  EXPECT_EQ(s.physicalData.temperature, 25);
  EXPECT_EQ(s.physicalData.orbitNumber, orbit);
  EXPECT_EQ(s.physicalData.orbitalPeriod, year);

  s.physicalData = PhysicalData{};
  s.physicalData.userTemperature = -10;
  generateUpToOrbit("G25", 6, 7);
  EXPECT_EQ(s.physicalData.temperature, 12);
}

TEST_F(AirTest, MassLessSubgiantGetsAnEndlessYear) {
  // An M subgiant reads mass 0 and luminosity 0: every orbit at -273, and
  // a year without end.
  generateUpToOrbit("M04", 6, 7);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.luminosityClassWords, " Subgiant");
  EXPECT_EQ(p.starMass, 0);
  EXPECT_EQ(p.orbitNumber, 0);
  EXPECT_EQ(p.temperature, -273);
  // A positive distance cubed divided by mass 0 gives float infinity, not an error.
  EXPECT_EQ(p.orbitalPeriod, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(h.errors.empty());
}

// Hydrographics 11 lies past the table, so each lookup raises error code 9. The run goes on after
// every Yes answer.
TEST_F(AirTest, HydrographicsBeyondTheTableRaisesError9) {
  h.dialogAnswers.clear();  // every dialog answered Yes
  generateUpToOrbit("G25", 6, 11);
  // One dialog per orbit of every window, and one for the fallback.
  ASSERT_EQ(h.errors.size(), 5u * 39 + 1);
  for (int code : h.errors) EXPECT_EQ(code, 9);
  // Each lookup reads 0 after the dialog: no orbit warms, so orbit 0 at -273.
  EXPECT_EQ(s.physicalData.orbitNumber, 0);
  EXPECT_EQ(s.physicalData.temperature, -273);
}

// A single No to the first error 9 dialog throws console::EndProgram, so only one error is
// recorded.
TEST_F(AirTest, HydrographicsBeyondTheTableEndsOnNo) {
  h.dialogAnswers.push_back(false);
  EXPECT_THROW(generateUpToOrbit("G25", 6, 11), console::EndProgram);
  EXPECT_EQ(h.errors, std::vector<int>{9});
}

}  // namespace
}  // namespace wg::test
