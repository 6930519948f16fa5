/*
 * Renders the first impressions, the solar system and planetary data, and the temperature table
 * for one fixed world. It compares every resulting line with the expected report. The three
 * writers run in report order on the same state, and the seed is chosen so that the gas draw comes
 * first and the five surface dice after it. The test then requires exactly six draws and no
 * errors. Values not set here, such as the mass of 1, orbit 3 and the 23.5 degree tilt in the
 * text, come from the fixture state.
 */
#include "report_fixture.h"

namespace wg::test {
namespace {

// The three physical sections of one report in the order of the report
// frame, from one seed: the gas draw comes first, then the surface dice.
TEST_F(ReportTest, PhysicalSectionsOfAFixedWorld) {
  w.worldName = "Ashkelon";
  w.worldSize = 8;
  w.atmosphereCode = 7;
  w.atmosphereName = "Standard, tainted";
  w.taintSentence = "The air carries a mild sulphur taint.";
  w.cloudCover = 62;
  w.humidityIndex = 5;
  w.hydrographics = 4;
  w.gasGiantCount = 1;
  w.beltCount = 0;
  s.sectorRecord.stellarData = "G2 V M1 V";
  s.sectorRecord.worldCount = 11;
  s.sectorRecord.travelZone = "R";
  // The wind index is (-2 + 5) / 14 x 15, about 3.2, which falls in the no-wind band. The same 3 /
  // 14 prints as the 21% in the weather line.
  p.weatherFactor = -2;
  // The paragraph shows 2345 m as 2.3 km, while the air pressure line gives it in full metres.
  p.equivalentAltitude = 2345;
  p.airPressure = 0.8f;
  p.nativeLife = 0;
  // Gas draw, then row die 2 (row 14) and the dice 2, 3, 2, 4 of the counts.
  h.io.random.setSeed(seedForDice({2, 2, 3, 2, 4}, 1));

  // The order matters: the first impressions take the leading gas draw and the solar system
  // section then reads the dice. Swapping the calls would shift every die.
  writeFirstImpressions(s);
  writeSolarSystemData(s);
  writeTemperatureTable(s);

  // Cloud cover 62 reads as partially concealed by heavy clouds, and humidity 5 as quite dry. The
  // taint sentence again runs into the next sentence with no space.
  const std::vector<std::string> expected = {
      " A yellow Sun is partially concealed by heavy clouds. There is no wind. The mornings are cool, the nights "
      "are cold, during the day it is warm. The atmospheric pressure is comparable to earth conditions in an "
      "altitude of 2.3 km. The air carries a mild sulphur taint.The air is quite dry. Gravity is close to earth "
      "values. A standard sized human (80kg) will weigh about 80 kg.",
      "",
      "",
      "THE SOLAR SYSTEM, PLANETARY DATA:",
      "",
      " Ashkelon's primary sun is a Yellow Star (G2 V M1 V). It has a Mass of 1 and a Luminosity of .99. It's "
      "perceived size is 100% SOL. The system has 11 worlds, one of them is a gas giant. Ashkelon circles its sun "
      "in Orbit 3, at a distance of 149.6 Million kilometers, one year has a duration of 365.25 planetary days of "
      "24 hours, each. The planetary axis is tilted 23.5" +
          kDeg +
          ". The majority of Ashkelon's surface is covered by land, with the exception of one major Ocean, 4 minor "
          "Oceans, 3 small Seas, 8 scattered Lakes. There is no native life. The system is flagged as a Red Zone.",
      "",
      "Density            :    1.05 Molten Core",
      "Gravity            :    1.00",
      "Seismic Factor     :    2.50",
      "Air pressure       :    0.80 Atm, 2345 m, Standard, tainted",
      "Weather factor     :   21%-2.0",
      "Energy absorption  :   82%",
      "",
      "",
      "TEMPERATURES PER HEXROW (HR) in " + kDeg + "C:",
      "",
      " Year length        :    1.00 Terra =  365 planetary days",
      "",
      " HR  Spring     91   Summer    91   Autumn    91   Winter    91  ",
      "",
      "  1   42" + kDeg + "  36" + kDeg + "  25" + kDeg + "  42" + kDeg + "  36" + kDeg + "  25" + kDeg + "  42" +
          kDeg + "  36" + kDeg + "  25" + kDeg + "  42" + kDeg + "  36" + kDeg + "  25" + kDeg,
      "",
      "  2   35" + kDeg + "  29" + kDeg + "  18" + kDeg + "  35" + kDeg + "  29" + kDeg + "  18" + kDeg + "  35" +
          kDeg + "  29" + kDeg + "  18" + kDeg + "  35" + kDeg + "  29" + kDeg + "  18" + kDeg,
      "",
      "  3   28" + kDeg + "  22" + kDeg + "  11" + kDeg + "  32" + kDeg + "  26" + kDeg + "  15" + kDeg + "  28" +
          kDeg + "  22" + kDeg + "  11" + kDeg + "  22" + kDeg + "  16" + kDeg + "   5" + kDeg,
      "",
      "  4   21" + kDeg + "  15" + kDeg + "   4" + kDeg + "  28" + kDeg + "  22" + kDeg + "  11" + kDeg + "  21" +
          kDeg + "  15" + kDeg + "   4" + kDeg + "   9" + kDeg + "   3" + kDeg + "  -8" + kDeg,
      "",
      "  5   14" + kDeg + "   8" + kDeg + "  -3" + kDeg + "  25" + kDeg + "  19" + kDeg + "   8" + kDeg + "  14" +
          kDeg + "   8" + kDeg + "  -3" + kDeg + "  -4" + kDeg + " -10" + kDeg + " -20" + kDeg,
      "",
      "  6    7" + kDeg + "   1" + kDeg + " -10" + kDeg + "  21" + kDeg + "  15" + kDeg + "   4" + kDeg + "   7" +
          kDeg + "   1" + kDeg + " -10" + kDeg + " -17" + kDeg + " -23" + kDeg + " -33" + kDeg,
      "",
      "  7    0" + kDeg + "  -6" + kDeg + " -17" + kDeg + "  14" + kDeg + "   8" + kDeg + "  -3" + kDeg + "   0" +
          kDeg + "  -6" + kDeg + " -17" + kDeg + " -24" + kDeg + " -30" + kDeg + " -40" + kDeg,
      "",
      "  8   -7" + kDeg + " -13" + kDeg + " -24" + kDeg + "   7" + kDeg + "   1" + kDeg + " -10" + kDeg + "  -7" +
          kDeg + " -13" + kDeg + " -24" + kDeg + " -31" + kDeg + " -37" + kDeg + " -47" + kDeg,
      "",
      "  9  -14" + kDeg + " -20" + kDeg + " -31" + kDeg + "   0" + kDeg + "  -6" + kDeg + " -17" + kDeg + " -14" +
          kDeg + " -20" + kDeg + " -31" + kDeg + " -38" + kDeg + " -44" + kDeg + " -54" + kDeg,
      "",
      " 10  -21" + kDeg + " -27" + kDeg + " -38" + kDeg + "  -7" + kDeg + " -13" + kDeg + " -24" + kDeg + " -21" +
          kDeg + " -27" + kDeg + " -38" + kDeg + " -45" + kDeg + " -51" + kDeg + " -61" + kDeg,
      "",
      " 11  -28" + kDeg + " -34" + kDeg + " -45" + kDeg + " -14" + kDeg + " -20" + kDeg + " -31" + kDeg + " -28" +
          kDeg + " -34" + kDeg + " -45" + kDeg + " -52" + kDeg + " -58" + kDeg + " -68" + kDeg,
      "       :    :    :",
      "       :    :    :      Length of day          24: 0",
      "       :    :    :",
      "       :    :    L......Deepest Night temp at   5:00",
      "       :    L............Medium values at       10:00 and 20:00",
      "       L..................Highest Noon temp at   15:00",
  };
  // The line count is checked first, so a missing or extra line fails once rather than misaligning
  // every later comparison.
  const auto lines = reportLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // Six draws: the gas roll, the row die and the four count dice.
  EXPECT_EQ(h.io.random.draws(), 6u);
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::test
