/*
 * Runs generateWorldPhysics on a fixture state whose tables are loaded in SetUp. Each test checks
 * the derived values, the number of random draws or that the numbers stay finite, and that no
 * error was recorded. The cases are an earthlike world with a typed tilt and day, a subgiant M
 * star whose table mass is zero, and a sweep over star codes, atmosphere codes and sizes.
 */
#include <cmath>
#include <limits>

#include "physics_fixture.h"

namespace wg::test {
namespace {

class GenerationTest : public PhysicsTest {
 protected:
  void SetUp() override { loadTables(); }

  // Gathers the generated numeric fields into one list, so that a single loop can check every one
  // of them for finiteness.
  std::vector<Real> numbers() const {
    const auto& p = s.physicalData;
    return {p.axialTilt,      p.rotationPeriod,   p.surfaceGravity,   p.weatherFactor,
            p.starMass,       p.starLuminosity,   p.hydrographicsPrecise, p.density,
            p.worldMass,      p.airPressure,      p.equivalentAltitude, p.orbitNumber,
            p.temperature,    p.orbitalPeriod,    p.nativeLifeScore,  p.seismicFactor,
            p.heatRate,       p.heatCap,          p.coolRate,         p.coolCap,
            p.localDaysPerStandardDay, p.daysPerSeason, p.dayRise,    p.nightDrop};
  }
};

TEST_F(GenerationTest, EarthlikeWorld) {
  setWorld("G25", 8, 6, 7);
  s.physicalData.axialTilt = 23.5f;
  s.physicalData.rotationPeriod = 24;
  h.io.random.setSeed(12345);
  generateWorldPhysics(s);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.orbitNumber, 3);
  EXPECT_EQ(p.temperature, 12);
  EXPECT_FLOAT_EQ(p.orbitalPeriod, 1);
  EXPECT_EQ(p.starColour, "Yellow");
  EXPECT_EQ(p.luminosityClassWords, " Star");
  EXPECT_EQ(p.seasonFactors[1], 6);
  EXPECT_EQ(p.seasonFactors[4], 3);
  EXPECT_EQ(p.localDaysPerStandardDay, 1);
  EXPECT_FLOAT_EQ(p.daysPerSeason, 91.3125f);
  // Star 0, hydrographics 7 +1, tilt 23.5 +1, 12 degrees 0.
  EXPECT_EQ(p.weatherFactor, 2);
  // Typed day and tilt: hydrographics 1, core 2, density 1/3/6, pressure 1,
  // life 2, seismic 1 or 2.
  const unsigned density = p.heavyCore == 1 ? 1 : p.rockyBody == 1 ? 6 : 3;
  // The density draws follow the core type: a heavy core reads 1 die, a molten one 3 and a rocky
  // body 6. A molten core also takes a second seismic draw.
  EXPECT_EQ(draws(), 1u + 2 + density + 1 + 2 + (p.moltenCore == 1 ? 2 : 1));
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(GenerationTest, MassLessSubgiantHasAnEndlessYearAndNoError) {
  setWorld("M24", 8, 6, 7);
  generateWorldPhysics(s);
  const auto& p = s.physicalData;
  EXPECT_EQ(p.starMass, 0);
  EXPECT_EQ(p.temperature, -273);
  // M24 reads the subgiant column at the M row, which holds mass 0. The year and the season length
  // therefore come out infinite, and no error is raised.
  EXPECT_EQ(p.orbitalPeriod, std::numeric_limits<Real>::infinity());
  EXPECT_EQ(p.daysPerSeason, std::numeric_limits<Real>::infinity());
  // Every other value stays a plain number.
  int endless = 0;
  // Counts the non-finite entries; only the two period values checked above may be among them.
  for (Real v : numbers()) endless += std::isfinite(v) ? 0 : 1;
  EXPECT_EQ(endless, 2);
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(GenerationTest, EveryStarAndAtmosphereGivesFiniteValues) {
  for (const char* star : {"A02", "F53", "G24", "K75", "M05", "M96", "B1", "O5D"}) {
    for (Real atmosphere = 0; atmosphere <= 17; ++atmosphere) {
      for (Real size : {0.0f, 0.4f, 5.0f, 10.0f}) {
        // Clears the physical data on each pass, because nonzero values count as typed and would
        // otherwise carry over into the next world unchanged.
        s.physicalData = PhysicalData{};
        setWorld(star, size, atmosphere, 10);
        generateWorldPhysics(s);
        for (Real v : numbers()) ASSERT_TRUE(std::isfinite(v)) << star << " " << atmosphere << " " << size;
        ASSERT_GT(s.physicalData.rotationPeriod, 0);
      }
    }
  }
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::test
