/*
 * Tests the opening paragraph that writeFirstImpressions appends to reportState.reportText. It is
 * checked sentence by sentence: sun size and cloud cover, wind, temperatures, pressure with exotic
 * gases, taint, humidity, and gravity with an 80 kg human's weight. Each test sets fields of the
 * fixture's world record w or physical data p. It then looks for a phrase together with its
 * neighbours, so the spacing and sentence order are pinned too. The random draw count is checked
 * where a gas roll is involved, and temperatureWord is tested on its own for its band edges.
 */
#include <cmath>

#include "report_fixture.h"
#include "support/case_text.h"
#include "tables/physical_report_tables.h"

namespace wg::test {
namespace {

using FirstImpressions = ReportTest;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(FirstImpressions, EarthLikeWorldParagraph) {
  EXPECT_EQ(firstImpressions(),
            "A yellow Sun shines from a sky dotted with a few clouds. There is a gentle breeze. The mornings are "
            "cool, the nights are cold, during the day it is warm. The atmospheric pressure is comparable to earth "
            "norm. The humidity is normal. Gravity is close to earth values. A standard sized human (80kg) will "
            "weigh about 80 kg.");
  EXPECT_EQ(h.io.random.draws(), 1u);
}

// Each band includes its lower edge: 80 is already unbearably hot and 79.9 extremely hot, 10 is
// cool and 9.9 chilly. At the cold end, -50 is still extremely cold and -50.5 unbearably cold.
TEST(TemperatureWord, Bounds) {
  struct Case {
    float t;
    const char* word;
  } cases[] = {
      {80, "unbearably hot (Vacc Suit mandatory)"},
      {79.9f, "extremely hot"},
      {60, "extremely hot"},
      {45, "very hot"},
      {31, "hot"},
      {22, "warm"},
      {20, "warm"},
      {17, "cool"},
      {10, "cool"},
      {9.9f, "chilly"},
      {5, "chilly"},
      {0, "cold"},
      {-5, "cold"},
      {-10, "very cold"},
      {-15, "very cold"},
      {-20, "very, very cold"},
      {-30, "very, very cold"},
      {-50, "extremely cold"},
      {-50.5f, "unbearably cold (Vacc Suit mandatory)"},
      {-273, "unbearably cold (Vacc Suit mandatory)"},
  };
  for (const auto& c : cases) EXPECT_EQ(temperatureWord(c.t), c.word) << c.t;
}

struct SunCase {
  float mass;
  float orbit;
  const char* opening;
};

// Lets gtest print a failing parameter as readable text.
void PrintTo(const SunCase& c, std::ostream* out) {
  *out << "mass " << caseText(c.mass) << ", orbit " << caseText(c.orbit) << ", opening \"" << c.opening << '"';
}

class SunSize : public ReportTest, public ::testing::WithParamInterface<SunCase> {};

TEST_P(SunSize, WordFromMassOverOrbitDistance) {
  p.starMass = GetParam().mass;
  p.orbitNumber = GetParam().orbit;
  // rfind at position 0 can only match at the start, so the paragraph must open with the expected
  // words.
  EXPECT_EQ(firstImpressions().rfind(GetParam().opening, 0), 0u) << GetParam().mass << " " << GetParam().orbit;
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SunSize,
    ::testing::Values(SunCase{0.2499f, 3, "A tiny yellow Sun "}, SunCase{0.25f, 3, "A very small yellow Sun "},
                      SunCase{0.5f, 3, "A small yellow Sun "}, SunCase{1.0999f, 3, "A yellow Sun "},
                      SunCase{1.1f, 3, "A big yellow Sun "}, SunCase{1.3f, 3, "A huge yellow Sun "},
                      SunCase{1.6999f, 3, "A huge yellow Sun "}, SunCase{1.7f, 3, "A gigantic yellow Sun "},
                      SunCase{10, 3, "A gigantic yellow Sun "},
                      // Orbit 2.5 reads the distance of orbit 2 (0.7), orbit 3.5 that of orbit 4 (1.6).
                      SunCase{0.7f, 2.5f, "A yellow Sun "}, SunCase{1.6f, 3.5f, "A yellow Sun "}),
    [](const ::testing::TestParamInfo<SunCase>& info) {
      // Names each instance by its own mass and orbit, so a failing threshold is visible from the
      // test name.
      return "Mass" + caseNamePart(info.param.mass) + "_Orbit" + caseNamePart(info.param.orbit);
    });

TEST_F(FirstImpressions, WholeSkySunHasNoCloudsNorWind) {
  p.starMass = 3;  // 3 / 0.2 = 15
  p.orbitNumber = 0;
  p.weatherFactor = 10;
  const std::string text = firstImpressions();
  // A sun this large replaces the sky sentence and drops the wind sentence, leaving two spaces
  // before the temperatures.
  EXPECT_EQ(text.rfind("The whole sky is filled by a Yellow Sun.  The mornings are cool,", 0), 0u) << text;
  EXPECT_FALSE(contains(text, "shines"));
  EXPECT_FALSE(contains(text, "wind"));
  EXPECT_FALSE(contains(text, "gale"));
}

TEST_F(FirstImpressions, CloudCover) {
  struct Case {
    float cover;
    const char* phrase;
  } cases[] = {{0, "Sun shines from a cloudless Sky. There"},
               {9, "Sun shines from a cloudless Sky. There"},
               {10, "Sun shines from a nearly cloudless sky. There"},
               {89, "Sun is nearly completely concealed by overcast. There"},
               {90, "Sun is completely concealed by overcast. There"}};
  // Cover 9 and 10 fall on either side of the cloudless band, and 89 and 90 on either side of
  // complete overcast.
  for (const auto& c : cases) {
    w.cloudCover = c.cover;
    writeFirstImpressions(s);
    EXPECT_TRUE(contains(s.reportState.reportText, c.phrase)) << c.cover << ": " << s.reportState.reportText;
  }
}

// A weather factor whose stored wind index (wf + 5) / 14 x 15 is exactly `index`.
float weatherFactorForWind(float index) {
  // Inverts the index formula in long double for a first guess. It then steps upward one float at
  // a time, trying each value and its two neighbours until the stored index matches exactly; 64
  // steps without a match fail the test. Index 9 starts from 9 x 14 / 15 - 5 = 3.4.
  float wf = static_cast<float>(index * 14.0L / 15 - 5);
  for (int step = 0; step < 64; ++step) {
    for (float candidate : {wf, std::nextafter(wf, 100.0f), std::nextafter(wf, -100.0f)}) {
      // The comparison is made after console::store, so it matches the stored value rather than
      // the wider intermediate.
      if (console::store((console::Expr(candidate) + 5) / 14 * 15) == index) return candidate;
    }
    wf = std::nextafter(wf, 100.0f);
  }
  ADD_FAILURE() << "no weather factor for wind index " << index;
  return 0;
}

// Exact weather factors let each edge be hit precisely. 4 is still calm and 4.5 a gentle breeze, 6
// and 6.5 split gentle from stiff, and 14 and 14.5 split a strong gale from the storm.
TEST_F(FirstImpressions, WindSentenceByIndex) {
  struct Case {
    float index;
    const char* sentence;
  } cases[] = {{4, "There is no wind."},
               {4.5f, "There is a gentle breeze."},
               {6, "There is a gentle breeze."},
               {6.5f, "There is a stiff breeze."},
               {8, "There is a stiff breeze."},
               {9, "The wind is really strong."},
               {11, "A gale is blowing."},
               {13, "A strong gale is blowing."},
               {14, "A strong gale is blowing."},
               {14.5f, "As usual, there is a monstrous storm raging."}};
  for (const auto& c : cases) {
    p.weatherFactor = weatherFactorForWind(c.index);
    writeFirstImpressions(s);
    EXPECT_TRUE(contains(s.reportState.reportText, std::string("clouds. ") + c.sentence + " The mornings"))
        << c.index << ": " << s.reportState.reportText;
  }
}

// A weather factor of 10 gives index (10 + 5) / 14 x 15, about 16, which is the storm at code 2.
// Codes 0 and 1 still read no wind.
TEST_F(FirstImpressions, NoWindBelowAtmosphereTwo) {
  p.weatherFactor = 10;
  for (float code : {0.0f, 1.0f}) {
    w.atmosphereCode = code;
    writeFirstImpressions(s);
    EXPECT_TRUE(contains(s.reportState.reportText, "clouds. There is no wind.")) << code;
  }
  w.atmosphereCode = 2;
  writeFirstImpressions(s);
  EXPECT_TRUE(contains(s.reportState.reportText, "As usual, there is a monstrous storm raging."));
}

// Morning is the temperature itself, night is temperature minus nightDrop, and day is temperature
// plus dayRise: 22 is warm, 17 cool, 31 hot. The day word is dropped when it matches the
// morning's. The night word is dropped only when both night and day match the morning.
TEST_F(FirstImpressions, TemperatureSentence) {
  p.temperature = 22;
  p.nightDrop = 5;
  p.dayRise = 9;
  writeFirstImpressions(s);
  EXPECT_TRUE(contains(s.reportState.reportText,
                       "breeze. The mornings are warm, the nights are cool, during the day it is hot. The "));

  p.nightDrop = 1;
  p.dayRise = 1;
  writeFirstImpressions(s);
  EXPECT_TRUE(contains(s.reportState.reportText, "breeze. The mornings are warm. The atmospheric"));

  // Day like the morning, night colder.
  p.nightDrop = 5;
  writeFirstImpressions(s);
  EXPECT_TRUE(contains(s.reportState.reportText, "breeze. The mornings are warm, the nights are cool. The atmos"));

  // Night like the morning, day hotter: all three words.
  p.nightDrop = 1;
  p.dayRise = 9;
  writeFirstImpressions(s);
  EXPECT_TRUE(contains(s.reportState.reportText,
                       "The mornings are warm, the nights are warm, during the day it is hot. "));
}

// Size 0 drops both the temperature and humidity sentences. Atmosphere 1 drops only the
// temperatures, and atmosphere 0 drops the humidity as well.
TEST_F(FirstImpressions, NoTemperatureOrHumidityWithoutSizeOrAir) {
  w.worldSize = 0;
  writeFirstImpressions(s);
  EXPECT_FALSE(contains(s.reportState.reportText, "mornings"));
  EXPECT_FALSE(contains(s.reportState.reportText, "humidity"));

  w.worldSize = 7;
  w.atmosphereCode = 1;
  writeFirstImpressions(s);
  EXPECT_FALSE(contains(s.reportState.reportText, "mornings"));
  EXPECT_TRUE(contains(s.reportState.reportText, "The humidity is normal. Gravity"));

  w.atmosphereCode = 0;
  writeFirstImpressions(s);
  EXPECT_FALSE(contains(s.reportState.reportText, "humidity"));
  EXPECT_TRUE(contains(s.reportState.reportText, "earth norm. Gravity is close"));
}

// Above 12000 m there is no atmosphere, and above 6500 m a respirator is added. Above 1000 m the
// altitude is given in km with one decimal, so 2345 gives 2.3 and 1001 gives 1. From 1000 down to
// -249 it is earth norm, and from -250 a depth in whole metres, with -1234.5 giving 1234. Deeper
// still it is very high, and at -5000 murderous.
TEST_F(FirstImpressions, PressureSentenceByAltitude) {
  const std::string altitude = "The atmospheric pressure is comparable to earth conditions in an altitude of";
  const std::string respirator = " A respirator is needed to survive in this atmosphere.";
  struct Case {
    float a;
    std::string sentence;
  } cases[] = {
      {22000, " There is no atmosphere to be mentioned."},
      {12001, " There is no atmosphere to be mentioned."},
      {12000, altitude + " 12 km." + respirator},
      {6501, altitude + " 6.5 km." + respirator},
      {6500, altitude + " 6.5 km."},
      {2345, altitude + " 2.3 km."},
      {1001, altitude + " 1 km."},
      {1000, "The atmospheric pressure is comparable to earth norm."},
      {-249, "The atmospheric pressure is comparable to earth norm."},
      {-250, "The atmospheric pressure is comparable to earth conditions in a depth of 250 m."},
      {-1234.5f, "The atmospheric pressure is comparable to earth conditions in a depth of 1234 m."},
      {-3000, "The atmospheric pressure is very high."},
      {-4999, "The atmospheric pressure is very high."},
      {-5000, "The atmospheric pressure is murderous."},
  };
  for (const auto& c : cases) {
    p.equivalentAltitude = c.a;
    writeFirstImpressions(s);
    EXPECT_TRUE(contains(s.reportState.reportText, "it is warm. " + c.sentence + " The humidity"))
        << c.a << ": " << s.reportState.reportText;
  }
}

// Codes 10 to 12 put a gas sentence before the pressure sentence. gasRollOfSeed replays the one
// draw for the seed, so the expected gas can be looked up in the table.
TEST_F(FirstImpressions, ExoticPrefixCarriesTheGasOfOneDraw) {
  p.equivalentAltitude = 22000;
  struct Case {
    float code;
    std::string before;
    std::string after;
  } cases[] = {
      {10, "The atmosphere contains exotic components (dangerous amounts of ", "), protective equipment is mandatory. "},
      {11, "The atmosphere contains corrosive components (", "), the use of sealed protective suits is mandatory. "},
      {12, "The atmosphere is extremly corrosive (it contains a high percentage of ",
       "), that can defeat any protection over time. "},
  };
  std::uint32_t seed = 5;
  for (const auto& c : cases) {
    w.atmosphereCode = c.code;
    h.io.random.setSeed(++seed);
    writeFirstImpressions(s);
    const std::string gas(tables::atmosphereGasTable[static_cast<std::size_t>(gasRollOfSeed(seed))]);
    EXPECT_TRUE(contains(s.reportState.reportText,
                         c.before + gas + c.after + " There is no atmosphere to be mentioned. The humidity"))
        << s.reportState.reportText;
    EXPECT_EQ(h.io.random.draws(), 1u);
  }
}

TEST_F(FirstImpressions, EveryGasRollNamesItsGas) {
  w.atmosphereCode = 10;
  // Roll 0 never occurs. Over 200 seeds each roll from 1 to 9 must appear and be named.
  std::vector<bool> seen(10, false);
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    h.io.random.setSeed(seed);
    writeFirstImpressions(s);
    const int roll = gasRollOfSeed(seed);
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 9);
    seen[static_cast<std::size_t>(roll)] = true;
    ASSERT_TRUE(contains(s.reportState.reportText,
                         "(dangerous amounts of " +
                             std::string(tables::atmosphereGasTable[static_cast<std::size_t>(roll)]) + ")"));
  }
  for (int roll = 1; roll <= 9; ++roll) EXPECT_TRUE(seen[static_cast<std::size_t>(roll)]) << roll;
}

TEST_F(FirstImpressions, OneGasDrawForAWorldWithoutAir) {
  w.atmosphereCode = 0;
  p.equivalentAltitude = 22000;
  writeFirstImpressions(s);
  // No gas is named without air, but the one gas draw is still taken.
  EXPECT_EQ(h.io.random.draws(), 1u);
}

TEST_F(FirstImpressions, TaintSentenceFollowsThePressure) {
  w.taintSentence = "The air is tainted by pollen.";
  writeFirstImpressions(s);
  // The taint text is inserted as given with no space after it, so it runs straight into the
  // humidity sentence.
  EXPECT_TRUE(contains(s.reportState.reportText, "earth norm. The air is tainted by pollen.The humidity is normal. "));
}

TEST_F(FirstImpressions, HumiditySentence) {
  struct Case {
    float index;
    const char* sentence;
  } cases[] = {{11, "The humidity is extremely high."}, {10, "The humidity is very high."},
               {8, "The humidity is normal."},         {6, "The air is quite dry."},
               {3.5f, "The air is very dry."},         {2, "The air is as dry as in a desert."},
               {0.5f, "There is no humidity at all."}};
  for (const auto& c : cases) {
    w.humidityIndex = c.index;
    writeFirstImpressions(s);
    EXPECT_TRUE(contains(s.reportState.reportText, std::string("norm. ") + c.sentence + " Gravity")) << c.index;
  }
}

// The weight is 80 times gravity, rounded to a whole number: 0.66 gives 52.8 and prints 53. A
// negative weight is printed with no space before its sign.
TEST_F(FirstImpressions, GravitySentenceAndWeight) {
  struct Case {
    float g;
    std::string sentence;
  } cases[] = {
      {2, "The gravity is overpowering. A standard sized human (80kg) will weigh about 160 kg."},
      {1.5f, "Gravity is uncomfortably high. A standard sized human (80kg) will weigh about 120 kg."},
      {1, "Gravity is close to earth values. A standard sized human (80kg) will weigh about 80 kg."},
      {0.8f, "Gravity is close to earth values. A standard sized human (80kg) will weigh about 64 kg."},
      {0.66f, "Gravity is slightly lower than earth standard. A standard sized human (80kg) will weigh about 53 kg."},
      {0.6f, "Gravity is about half of earth standard. A standard sized human (80kg) will weigh about 48 kg."},
      {0.3f, "Gravity is comparable to that of Mars. A standard sized human (80kg) will weigh about 24 kg."},
      {0.0001f, "Gravity is comparable to that of the Moon. A standard sized human (80kg) will weigh about 0 kg."},
      // 0.03125 x 80 = 2.5 rounds to the even 2.
      {0.03125f, "Gravity is comparable to that of the Moon. A standard sized human (80kg) will weigh about 2 kg."},
      {-0.5f, "Gravity is comparable to that of the Moon. A standard sized human (80kg) will weigh about-40 kg."},
  };
  for (const auto& c : cases) {
    p.surfaceGravity = c.g;
    writeFirstImpressions(s);
    const std::string& text = s.reportState.reportText;
    ASSERT_GE(text.size(), c.sentence.size());
    // The sentence must end the report text, so nothing may follow the gravity and weight
    // sentence.
    EXPECT_EQ(text.substr(text.size() - c.sentence.size()), c.sentence) << c.g;
  }
}

}  // namespace
}  // namespace wg::test
