// Shared fixture of the physical report tests: a headless console, a state
// with the physical tables filled and an Earth-like world, and the report
// written to a temp folder and read back as lines.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/program_state.h"
#include "support/headless.h"
#include "world/physical_report.h"

namespace wg::test {

inline const std::string kDeg = "\xB0";

// The 24-bit generator of the console, stepped on its own.
inline std::vector<int> diceOfSeed(std::uint32_t seed, int count, int skipDraws = 0) {
  console::Random r;
  r.setSeed(seed);
  for (int i = 0; i < skipDraws; ++i) r.rnd();
  std::vector<int> dice;
  for (int i = 0; i < count; ++i) dice.push_back(static_cast<int>(std::floor(double(r.rnd()) * 6)) + 1);
  return dice;
}

// The first seed whose draws, after `skipDraws` draws, give these dice.
inline std::uint32_t seedForDice(const std::vector<int>& dice, int skipDraws = 0) {
  for (std::uint32_t seed = 0; seed < (1u << 24); ++seed) {
    if (diceOfSeed(seed, static_cast<int>(dice.size()), skipDraws) == dice) return seed;
  }
  ADD_FAILURE() << "no seed gives these dice";
  return 0;
}

// The gas of the first draw of a seed: INT(draw x 9) + 1.
inline int gasRollOfSeed(std::uint32_t seed) {
  console::Random r;
  r.setSeed(seed);
  return static_cast<int>(std::floor(double(r.rnd()) * 9)) + 1;
}

class ReportTest : public ::testing::Test {
 protected:
  Headless h;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>(h.io);
  ProgramState& s = *state;
  PhysicalData& p = s.physicalData;
  CurrentWorld& w = s.currentWorld;

  void SetUp() override {
    fillTables();
    makeEarthLikeWorld();
    ASSERT_TRUE(h.io.files.openOutput("report.txt"));
    h.io.random.setSeed(1);
  }

  void fillTables() {
    static const float distance[20] = {0.2f,  0.4f,  0.7f,  1,      1.6f,   2.8f,   5.2f,    10,      19.6f,   38.8f,
                                       77.2f, 154,   307.6f, 614.8f, 1229.2f, 2548,  4915,    9830.8f, 19661.2f, 39322};
    for (int o = 0; o < 20; ++o) s.physicalTables.orbitDistanceTable[o] = distance[o];
    // Hex row 1 to 11, size 10 (column 1) to size 1 (column 10).
    static const int band[11][10] = {
        {24, 21, 21, 18, 18, 15, 15, 12, 12, 9},           {16, 14, 14, 12, 12, 10, 10, 8, 8, 6},
        {8, 7, 7, 6, 6, 5, 5, 4, 4, 3},                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-8, -7, -7, -6, -6, -5, -5, -4, -4, -3},          {-16, -14, -14, -12, -12, -10, -10, -8, -8, -6},
        {-24, -21, -21, -18, -18, -15, -15, -12, -12, -9}, {-32, -28, -28, -24, -24, -20, -20, -16, -16, -12},
        {-40, -35, -35, -30, -30, -25, -25, -20, -20, -15}, {-48, -42, -42, -36, -36, -30, -30, -24, -24, -18},
        {-56, -49, -49, -42, -42, -35, -35, -28, -28, -21}};
    for (int r = 1; r <= 11; ++r) {
      for (int c = 1; c <= 10; ++c) s.physicalTables.bandOffsetTable[r][c] = static_cast<float>(band[r - 1][c - 1]);
    }
    static const int absorption[11][4] = {{900, 900, 740, 900}, {829, 900, 697, 900}, {803, 860, 672, 882},
                                          {811, 860, 676, 883}, {782, 820, 648, 866}, {789, 780, 613, 850},
                                          {795, 740, 577, 836}, {802, 700, 539, 821}, {808, 660, 500, 807},
                                          {814, 620, 500, 793}, {818, 619, 500, 773}};
    for (int hy = 0; hy <= 10; ++hy) {
      for (int c = 1; c <= 4; ++c) {
        s.physicalTables.energyAbsorptionTable[hy][c] = console::store(absorption[hy][c - 1] / 1000.0L);
      }
    }
  }

  // A world of size 7, standard air, hydrographics 7 around a G2 V star in
  // orbit 3: year 1, day 24 hours, tilt 23.5, 15 degrees.
  void makeEarthLikeWorld() {
    w.worldName = "Vantor";
    w.worldSize = 7;
    w.atmosphereCode = 6;
    w.hydrographics = 7;
    w.gasGiantCount = 2;
    w.beltCount = 1;
    w.atmosphereName = "Standard";
    w.cloudCover = 35;
    w.humidityIndex = 8;
    s.sectorRecord.stellarData = "G2 V";
    s.sectorRecord.worldCount = 8;
    s.sectorRecord.travelZone = "A";
    p.starColour = "Yellow";
    p.sunColour = "yellow";
    p.luminosityClassWords = " Star";
    p.starMass = 1;
    p.starLuminosity = 0.99f;
    p.orbitNumber = 3;
    p.orbitalPeriod = 1;
    p.rotationPeriod = 24;
    p.localDaysPerStandardDay = 1;
    p.daysPerSeason = 91.3125f;
    p.axialTilt = 23.5f;
    p.seasonFactors[1] = 6;
    p.seasonFactors[2] = 5;
    p.seasonFactors[3] = 4;
    p.seasonFactors[4] = 3;
    p.density = 1.05f;
    p.coreText = "Molten Core";
    p.surfaceGravity = 1;
    p.seismicFactor = 2.5f;
    p.airPressure = 1;
    p.equivalentAltitude = 0;
    p.weatherFactor = 0;
    p.atmosphereClass = 2;
    p.nativeLife = 1;
    p.nativeLifeScore = 5;
    p.temperature = 15;
    p.dayRise = 6;
    p.nightDrop = 10.8f;
  }

  std::vector<std::string> reportLines() {
    h.io.files.close();
    return crlfLines(h.readFile("report.txt"));
  }

  std::string reportBytes() {
    h.io.files.close();
    return h.readFile("report.txt");
  }

  // The one paragraph line a section wrote, without its leading blank.
  std::string paragraphOf(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
      if (!line.empty() && line[0] == ' ' && line.size() > 1 && line[1] != ' ') return line.substr(1);
    }
    return "<no paragraph>";
  }

  std::string firstImpressions() {
    writeFirstImpressions(s);
    auto lines = reportLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines[0].substr(1);
  }
};

}  // namespace wg::test
