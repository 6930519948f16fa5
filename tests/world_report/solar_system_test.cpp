/*
 * Checks writeSolarSystemData, writePlanetaryDataTable and describeSurface against fixed text,
 * using the fixture's Earth-like world and seeds found by seedForDice, so the surface dice are
 * known in advance. The paragraph is read either from the written report lines or from
 * reportState.reportText, which holds it without its leading blank. The surface sentence is read
 * from reportState.surfaceSentence. Draw counts pin how many dice each path takes: the row die,
 * then one die per count.
 */
#include <limits>

#include "report_fixture.h"

namespace wg::test {
namespace {

using SolarSystem = ReportTest;

// Plain substring test, used where only one clause of the long paragraph matters.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SolarSystem, WholeSectionOfAnEarthLikeWorld) {
  p.weatherFactor = -2;
  // The five dice are the row die followed by one die for each of the four land counts.
  h.io.random.setSeed(seedForDice({3, 2, 2, 3, 4}));  // row 24: 2, 3, 6 and 8 masses
  writeSolarSystemData(s);
  const std::vector<std::string> expected = {
      "",
      "",
      "THE SOLAR SYSTEM, PLANETARY DATA:",
      "",
      " Vantor's sun is a Yellow Star (G2 V). It has a Mass of 1 and a Luminosity of .99. It's perceived size is "
      "100% SOL. The system has 8 worlds, 2 of which are gas giants and 1 asteroid belt. Vantor circles its sun in "
      "Orbit 3, at a distance of 149.6 Million kilometers, one year has a duration of 365.25 planetary days of 24 "
      "hours, each. The planetary axis is tilted 23.5" +
          kDeg +
          ". The majority of Vantor's surface is covered by water, with the exception of 2 major Continents, 3 "
          "minor Continents, 6 major Isles, 8 Archipelagos. The system is flagged as an Amber Zone.",
      "",
      "Density            :    1.05 Molten Core",
      "Gravity            :    1.00",
      "Seismic Factor     :    2.50",
      "Air pressure       :    1.00 Atm, 0 m, Standard",
      "Weather factor     :   21%-2.0",
      "Energy absorption  :   70%",
      "Native life        :    5",
      "",
  };
  // This is the whole section: the paragraph, then the planetary table. The energy line reads 70%
  // from absorption row 7 (hydrographics), column 2 (atmosphere class), value 700, shown as a
  // whole percentage.
  EXPECT_EQ(reportLines(), expected);
  // Five draws means the whole section draws nothing beyond the surface dice.
  EXPECT_EQ(h.io.random.draws(), 5u);
  EXPECT_TRUE(h.errors.empty());
}

// rfind at position 0 is a starts-with test. The second stellar string names two stars, which
// turns "sun" into "primary sun".
TEST_F(SolarSystem, PrimaryOnlyForMoreThanOneStar) {
  s.sectorRecord.stellarData = "G2 III";
  writeSolarSystemData(s);
  EXPECT_EQ(s.reportState.reportText.rfind("Vantor's sun is a Yellow Star (G2 III). It has", 0), 0u);
  s.sectorRecord.stellarData = "G2 V M4";
  writeSolarSystemData(s);
  EXPECT_EQ(s.reportState.reportText.rfind("Vantor's primary sun is a Yellow Star (G2 V M4). It has", 0), 0u);
}

// The orbit 2 distance is shown as 104.71, not 104.72: the 4-byte value lies below 0.7 and the
// figure is cut to two decimals. The year is 0.5 x 365.25 x 1.5 = 273.9375 days, shown 273.93, and
// 16.6666 hours is shown 16.66, so both are truncated, not rounded.
TEST_F(SolarSystem, PerceivedSizeAndOrbitDistanceUseTheRoundedOrbit) {
  p.starMass = 0.9f;
  p.orbitNumber = 2.5f;  // distance of orbit 2: 0.7 as a 4-byte real, a little below 0.7
  p.orbitalPeriod = 0.5f;
  p.localDaysPerStandardDay = 1.5f;
  p.rotationPeriod = 16.6666f;
  writeSolarSystemData(s);
  const std::string& text = s.reportState.reportText;
  EXPECT_TRUE(contains(text, "It's perceived size is 128% SOL. ")) << text;
  EXPECT_TRUE(contains(text,
                       "Vantor circles its sun in Orbit 2.5, at a distance of 104.71 Million kilometers, one year "
                       "has a duration of 273.93 planetary days of 16.66 hours, each."))
      << text;
}

// Giants decide the wording: none gives "but no gas giant", one gives "one of them is", more give
// a count. The belt clause appears only for a nonzero belt count and becomes plural from 2.
TEST_F(SolarSystem, GasGiantAndBeltClauses) {
  struct Case {
    float giants;
    float belts;
    const char* clause;
  } cases[] = {{0, 0, "The system has 8 worlds, but no gas giant. "},
               {1, 0, "The system has 8 worlds, one of them is a gas giant. "},
               {3, 1, "The system has 8 worlds, 3 of which are gas giants and 1 asteroid belt. "},
               {0, 2, "The system has 8 worlds, but no gas giant and 2 asteroid belts. "}};
  for (const auto& c : cases) {
    w.gasGiantCount = c.giants;
    w.beltCount = c.belts;
    writeSolarSystemData(s);
    EXPECT_TRUE(contains(s.reportState.reportText, c.clause)) << s.reportState.reportText;
  }
}

// Size 0 and size 0.4 both drop the orbit, year and tilt sentences. The belt sentence's trailing
// blank then meets the surface sentence's leading blank, which gives the double space.
TEST_F(SolarSystem, SmallBodiesHaveNoOrbitYearOrTilt) {
  for (float size : {0.0f, 0.4f}) {
    w.worldSize = size;
    writeSolarSystemData(s);
    const std::string& text = s.reportState.reportText;
    EXPECT_TRUE(contains(text, "asteroid belt.  The majority of Vantor's surface")) << size << ": " << text;
    EXPECT_FALSE(contains(text, "circles")) << size;
    EXPECT_FALSE(contains(text, "tilted")) << size;
  }
}

// A tilt of 0 drops the sentence, so the year clause runs straight into the surface sentence.
TEST_F(SolarSystem, NoTiltSentenceWithoutTilt) {
  p.axialTilt = 0;
  writeSolarSystemData(s);
  EXPECT_TRUE(contains(s.reportState.reportText, " hours, each. The majority of"));
  EXPECT_FALSE(contains(s.reportState.reportText, "tilted"));
}

TEST_F(SolarSystem, EndlessYearEndsTheOrbitSentenceAtTheDistance) {
  // A star without mass: the year has no length, so its clause is left out.
  struct Case {
    float tilt;
    const char* sentences;
  } cases[] = {
      {23.5f, "Vantor circles its sun in Orbit 3, at a distance of 149.6 Million kilometers. The planetary axis is "
              "tilted 23.5\xB0. The majority of Vantor's surface"},
      {0, "Vantor circles its sun in Orbit 3, at a distance of 149.6 Million kilometers. The majority of Vantor's "
          "surface"},
  };
  // The seed is reset on each pass so both passes roll the same surface dice. An infinite period
  // must leave no error.
  for (const auto& c : cases) {
    p.starMass = 0;
    p.orbitalPeriod = std::numeric_limits<float>::infinity();
    p.axialTilt = c.tilt;
    h.io.random.setSeed(99);
    writeSolarSystemData(s);
    const std::string& text = s.reportState.reportText;
    EXPECT_TRUE(contains(text, c.sentences)) << c.tilt << ": " << text;
    EXPECT_FALSE(contains(text, "year")) << c.tilt;
    EXPECT_FALSE(contains(text, "hours")) << c.tilt;
  }
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(SolarSystem, NativeLifeAndTravelZone) {
  // Hydrographics 10 with a row die of 6 takes the no-surface-area case, so only one die is drawn.
  w.hydrographics = 10;
  h.io.random.setSeed(seedForDice({6}));
  p.nativeLife = 0;
  s.sectorRecord.travelZone = "R";
  writeSolarSystemData(s);
  const auto lines = reportLines();
  const std::string& text = s.reportState.reportText;
  const std::string ending = "surface is covered by water, there is no significant surface area. There is no native life. "
                             "The system is flagged as a Red Zone.";
  ASSERT_GE(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  // A native life value of 0 also removes the table's Native life line.
  for (const auto& line : lines) EXPECT_EQ(line.rfind("Native life", 0), std::string::npos) << line;

  // A blank zone writes no zone sentence. A nonzero native life writes no lowercase "native life"
  // sentence; the table line is capitalized and does not match.
  s.sectorRecord.travelZone = " ";
  p.nativeLife = 1;
  writeSolarSystemData(s);
  EXPECT_FALSE(contains(s.reportState.reportText, "native life"));
  EXPECT_FALSE(contains(s.reportState.reportText, "Zone"));
}

class PlanetaryData : public ReportTest {
 protected:
  // Writes only the table, without the paragraph, and returns its lines.
  std::vector<std::string> table() {
    writePlanetaryDataTable(s);
    return reportLines();
  }
};

// Atmosphere code 0 removes both the pressure and the weather lines. Class 0 gives 0% absorption.
TEST_F(PlanetaryData, AirlessWorldHasNoPressureNorWeatherLine) {
  w.atmosphereCode = 0;
  p.atmosphereClass = 0;
  w.hydrographics = 0;
  p.nativeLife = 0;
  const std::vector<std::string> expected = {
      "Density            :    1.05 Molten Core",
      "Gravity            :    1.00",
      "Seismic Factor     :    2.50",
      "Energy absorption  :    0%",
  };
  EXPECT_EQ(table(), expected);
}

// Size 0 removes the pressure line even though there is air. 82% is absorption row 10, column 1
// (value 818). A gravity of 0.0001 prints as 0.00.
TEST_F(PlanetaryData, SizeZeroWithAirHasAWeatherLineButNoPressureLine) {
  w.worldSize = 0;
  w.atmosphereCode = 1;
  p.atmosphereClass = 1;
  w.hydrographics = 10;
  p.weatherFactor = 2.5f;
  p.density = 0.82f;
  p.coreText = "Rocky Body";
  p.surfaceGravity = 0.0001f;
  const std::vector<std::string> expected = {
      "Density            :    0.82 Rocky Body",
      "Gravity            :    0.00",
      "Seismic Factor     :    2.50",
      "Weather factor     :   54% 2.5",
      "Energy absorption  :   82%",
      "Native life        :    5",
  };
  EXPECT_EQ(table(), expected);
}

// A value too wide for its field is printed in full with a leading %, as the pressure shows. 54%
// is row 7, column 3 (value 539).
TEST_F(PlanetaryData, DenseAirWidensTheField) {
  w.atmosphereCode = 12;
  w.atmosphereName = "Insidious";
  p.airPressure = 123456.5f;
  p.equivalentAltitude = -306138;
  p.atmosphereClass = 3;
  p.nativeLifeScore = -3;
  const auto lines = table();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "Air pressure       :%123456.50 Atm,-306138 m, Insidious");
  EXPECT_EQ(lines[5], "Energy absorption  :   54%");
  EXPECT_EQ(lines[6], "Native life        :   -3");
}

// Drives describeSurface alone: one row die, then a die per count.
class Surface : public ReportTest {
 protected:
  // The seed is chosen so the next draws are exactly these dice. The sentence comes back through
  // surfaceSentence, not the file.
  std::string surface(float hydrographics, const std::vector<int>& dice) {
    w.hydrographics = hydrographics;
    h.io.random.setSeed(seedForDice(dice));
    describeSurface(s);
    return s.reportState.surfaceSentence;
  }
};

TEST_F(Surface, WaterWorldWithoutSurfaceArea) {
  for (int die : {5, 6}) {
    EXPECT_EQ(surface(10, {die}),
              " The majority of Vantor's surface is covered by water, there is no significant surface area.");
    EXPECT_EQ(h.io.random.draws(), 1u);
  }
  // The file holds only two empty lines, so none of the surface text is written to the report.
  EXPECT_EQ(reportLines(), (std::vector<std::string>{"", ""}));
}

TEST_F(Surface, DryLandWorlds) {
  const std::string land = " The majority of Vantor's surface is covered by land,";
  // Dice 1 and 2 give bare land; dice 3 to 5 give the lakes wording. Each takes a single draw.
  for (int die : {1, 2}) EXPECT_EQ(surface(0, {die}), land + " there is no significant body of water.");
  for (int die : {3, 4, 5}) {
    EXPECT_EQ(surface(0, {die}),
              land + " there are a few scatterd lakes, but there is no significant body of surface water.");
    EXPECT_EQ(h.io.random.draws(), 1u);
  }
  // Row 6: only small seas and lakes.
  EXPECT_EQ(surface(0, {6, 6, 6, 4, 3}), land + " with the exception of one small Sea, 6 scattered Lakes.");
  // In these rows the lakes come out as twice the last die: 3 gives 6 lakes, and 1 gives 2.
  EXPECT_EQ(h.io.random.draws(), 5u);
  EXPECT_EQ(surface(0, {6, 6, 6, 6, 1}), land + " with the exception of 3 small Seas, 2 scattered Lakes.");
}

// Row dice 4 to 6 force the major ocean count to one even though the count die shows 6.
TEST_F(Surface, LandWorldAboveRow18HasOneMajorOcean) {
  const std::string land = " The majority of Vantor's surface is covered by land, with the exception of";
  for (int die : {4, 5, 6}) {
    EXPECT_EQ(surface(5, {die, 6, 1, 1, 1}), land + " one major Ocean, 2 scattered Lakes.") << die;
  }
  // Row 18 keeps its rolled count.
  EXPECT_EQ(surface(5, {3, 6, 1, 1, 2}), land + " 6 major Oceans, 4 scattered Lakes.");
}

// Row 13 traced: {4,1,2,2,1} gives major 0 (omitted, leaving the double blank), minor 1, seas 3,
// lakes 2. {4,2,4,1,6} gives major 1, minor 3, seas 0 (omitted), lakes 12.
TEST_F(Surface, LandCountsAndTheDoubleBlankOfOneMinorOcean) {
  const std::string land = " The majority of Vantor's surface is covered by land, with the exception of";
  // Row 13: major 1D6 - 1, minor 1D6 - 1, seas 3 x 1D6 - 3, lakes 2 x 1D6.
  EXPECT_EQ(surface(3, {4, 1, 2, 2, 1}), land + "  one minor Ocean, 3 small Seas, 2 scattered Lakes.");
  EXPECT_EQ(surface(3, {4, 2, 4, 1, 6}), land + " one major Ocean, 3 minor Oceans, 12 scattered Lakes.");
}

// Row 25 traced: {4,1,1,2,3} gives major 0, minor 1, isles 3, archipelagos 6. {4,2,5,1,1} gives
// isles 0, which is dropped.
TEST_F(Surface, WaterCounts) {
  const std::string water = " The majority of Vantor's surface is covered by water, with the exception of";
  // Row 25: major 1D6 - 1, minor 1D6, isles 3 x 1D6 - 3, archipelagos 2 x 1D6.
  EXPECT_EQ(surface(7, {4, 1, 1, 2, 3}), water + " one minor Continent,  3 major Isles, 6 Archipelagos.");
  EXPECT_EQ(surface(7, {4, 2, 5, 1, 1}), water + " one major Continent, 5 minor Continents, 2 Archipelagos.");
  EXPECT_EQ(surface(6, {1, 1, 1, 2, 2}),  // row 19
            water + " 2 major Continents, 3 major Isles, 4 Archipelagos.");
  // Rows 32 to 34: archipelagos alone.
  EXPECT_EQ(surface(10, {2, 6, 6, 6, 4}), water + " 4 Archipelagos.");
  // All five dice are still drawn even when only the archipelago count is printed.
  EXPECT_EQ(h.io.random.draws(), 5u);
}

}  // namespace
}  // namespace wg::test
