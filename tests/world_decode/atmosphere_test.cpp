/*
 * Checks how the decode turns the atmosphere digit, the taint character at column 50 and the
 * hydrographics digit into the atmosphere name, taint sentence, cloud cover and humidity index,
 * and how it turns the law digit into the law text and security grade. Each case builds a record
 * through the shared fixture, runs decodeOnly and reads the CurrentWorld fields. The generator's
 * draw count separates the two kinds of atmosphere: an untainted one takes three draws (the
 * population fraction and the two traffic dice), and a tainted one takes two taint draws after
 * those.
 */
#include <string>
#include <vector>

#include "decode_fixture.h"

namespace wg::test {
namespace {

// Builds a base-layout record with the given profile and the taint character placed at column 50;
// every other field keeps its RecordFields default.
std::string tainted(const std::string& uwp, const std::string& taint) {
  RecordFields f;
  f.uwp = uwp;
  f.taint = taint;
  return makeRecord(f);
}

// Covers atmosphere digits 0, 1, 3, 5, 6, 8 and A through F, with the default blank taint
// character; every one yields an empty taint sentence, while digits 2, 4, 7 and 9 are left to the
// taint test below.
TEST_F(DecodeTest, AtmosphereNames) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"A508725-8", "No atmosphere"}, {"A518725-8", "Trace"},     {"A538725-8", "Very thin"},
      {"A558725-8", "Thin"},          {"A568725-8", "Standard"},  {"A588725-8", "Dense"},
      {"A5A8725-8", "Exotic"},        {"A5B8725-8", "Corrosive"}, {"A5C8725-8", "Insidious"},
      {"A5D8725-8", "Dense, high"},   {"A5E8725-8", "Elipsoid"},  {"A5F8725-8", "Thin, low"},
  };
  for (const auto& [uwp, name] : cases) {
    SCOPED_TRACE(uwp);
    decodeOnly(recordWithUwp(uwp));
    EXPECT_EQ(s.currentWorld.atmosphereName, name);
    EXPECT_EQ(s.currentWorld.taintSentence, "");
  }
}

TEST_F(DecodeTest, UntaintedAtmosphereMakesNoDrawAndIgnoresTheTaintCharacter) {
  // Counted as a difference because the fixture's seed and this decode's own set-up leave the
  // generator at an arbitrary point.
  const auto before = h.io.random.draws();
  decodeOnly(tainted("A568725-8", "E"));
  // Atmosphere 6 is untainted, so the E at column 50 is never consulted and only the three
  // population and traffic draws happen.
  EXPECT_EQ(h.io.random.draws() - before, 3u);
  EXPECT_EQ(s.currentWorld.atmosphereName, "Standard");
  EXPECT_EQ(s.currentWorld.taintSentence, "");
}

// One tainted profile, the character placed at column 50, and the name and sentence that pair must
// produce.
struct TaintCase {
  const char* uwp;
  const char* taint;
  const char* name;
  const char* sentence;
};

// The same taint character means different things on different atmospheres: 0 on atmosphere 4
// gives Disease, while 3 or A on atmosphere 2 gives Gas Mix. Lowercase e on atmosphere 7 yields
// Disease rather than the Dust that E yields on atmosphere 4. H, J and N on atmosphere 9 set a
// name but leave the sentence empty.
TEST_F(DecodeTest, TaintFromTheRecord) {
  const std::vector<TaintCase> cases = {
      {"A548725-8", "E", "Dust", "The atmosphere is polluted by dust particles. "},
      {"A548725-8", "0", "Disease", "The atmosphere contains highly contagious components. "},
      {"A578725-8", "e", "Disease", "The atmosphere contains highly contagious components. "},
      {"A528725-8", "3", "Gas Mix", "The gas mixture is unhealthy. "},
      {"A528725-8", "A", "Gas Mix", "The gas mixture is unhealthy. "},
      {"A528725-8", "4", "High Oxygen", "The oxygen percentage is too high. "},
      {"A598725-8", "5", "Pollutants", "The atmosphere is highly polluted. "},
      {"A598725-8", "9", "Pollutants", "The atmosphere is highly polluted. "},
      {"A598725-8", "6", "Sulfur Compounds", "The atmosphere is polluted by sulfur compounds. "},
      {"A598725-8", "8", "Sulfur Compounds", "The atmosphere is polluted by sulfur compounds. "},
      {"A598725-8", "7", "Pollutants", "The atmosphere is polluted by industrial waste. "},
      {"A578725-8", "B", "Low Oxygen", "The oxygen percentage is too low. "},
      {"A578725-8", "C", "Disease", "The atmosphere contains highly contagious components. "},
      {"A578725-8", "D", "Radioactive", "The atmosphere is irradiated. "},
      {"A578725-8", "F", "Toxic", "The atmosphere contains higly poisonous compounds. "},
      {"A578725-8", "G", "Allergens", "The atmosphere contains hihgly allergic compounds. "},
      {"A598725-8", "H", "Dense, tainted", ""},
      {"A598725-8", "J", "Dense, tainted", ""},
      {"A598725-8", "N", "Dense, tainted", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.uwp) + " taint " + c.taint);
    // Taken per case because each earlier decode in the loop has already advanced the generator.
    const auto before = h.io.random.draws();
    decodeOnly(tainted(c.uwp, c.taint));
    EXPECT_EQ(h.io.random.draws() - before, 5u);  // the taint is rolled all the same
    EXPECT_EQ(s.currentWorld.atmosphereName, c.name);
    EXPECT_EQ(s.currentWorld.taintSentence, c.sentence);
  }
}

// Cutting the record to 40 characters removes column 50, so the taint character is read as empty,
// and an empty character on atmosphere 4 yields Disease.
TEST_F(DecodeTest, RecordTooShortForTheTaintCharacterMeansDisease) {
  const std::string record = recordWithUwp("A548725-8").substr(0, 40);
  decodeOnly(record);
  EXPECT_EQ(s.sectorRecord.taintChar, "");
  EXPECT_EQ(s.currentWorld.atmosphereName, "Disease");
}

struct CloudCase {
  const char* uwp;
  Real cloud;
  Real humidity;
};

// Each atmosphere and hydrographics pair maps to a fixed cloud cover and humidity index. For
// example, atmosphere C with hydrographics A gives 120 and 15, and atmosphere 6 with hydrographics
// 0 gives 0 and 0.
TEST_F(DecodeTest, CloudAndHumidityBands) {
  const std::vector<CloudCase> cases = {
      {"A5C0725-8", 40, 4},    {"A5CA725-8", 120, 15}, {"A5C9725-8", 110, 14}, {"A560725-8", 0, 0},
      {"A563725-8", 10, 4},    {"A569725-8", 70, 10},  {"A56A725-8", 70, 11},  {"A521725-8", 0, 1},
      {"A53A725-8", 20, 5},    {"A5E5725-8", 15, 3},   {"A5EA725-8", 35, 5},   {"A5F8725-8", 100, 13},
      {"A5D4725-8", 60, 9},    {"A5B2725-8", 50, 6},   {"A5A6725-8", 80, 11},  {"A547725-8", 50, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uwp);
    decodeOnly(recordWithUwp(c.uwp));
    EXPECT_EQ(s.currentWorld.cloudCover, c.cloud);
    EXPECT_EQ(s.currentWorld.humidityIndex, c.humidity);
  }
}

// Hydrographics B (11) lies beyond every band, so both values stay 0 even on atmosphere C, which
// gave 120 at hydrographics A.
TEST_F(DecodeTest, HydrographicsAboveTenGivesNoCloud) {
  decodeOnly(recordWithUwp("A5CB725-8"));
  EXPECT_EQ(s.currentWorld.cloudCover, 0);
  EXPECT_EQ(s.currentWorld.humidityIndex, 0);
}

// The cut-off lies strictly below -50: at exactly -50 the atmosphere C, hydrographics 7 world
// keeps 90 and 12, while -50.5 zeroes both. The temperature set here is the one read, since a
// decode-only run skips the physical generation.
TEST_F(DecodeTest, ColdChosenWorldClearsCloudAndHumidity) {
  s.physicalData.temperature = -50;
  decodeOnly(recordWithUwp("A5C7725-8"));
  EXPECT_EQ(s.currentWorld.cloudCover, 90);
  EXPECT_EQ(s.currentWorld.humidityIndex, 12);
  s.physicalData.temperature = -50.5f;
  decodeOnly(recordWithUwp("A5C7725-8"));
  EXPECT_EQ(s.currentWorld.cloudCover, 0);
  EXPECT_EQ(s.currentWorld.humidityIndex, 0);
}

TEST_F(DecodeTest, AtmosphereAboveFifteenKeepsNothingOfTheWorldBefore) {
  // The first decode leaves cloud cover at 120, so the loop can show that atmospheres G, H and N
  // reset it rather than inherit it.
  decodeOnly(recordWithUwp("A5CA725-8"));
  ASSERT_EQ(s.currentWorld.cloudCover, 120);
  for (const char* uwp : {"A5G5725-8", "A5H5725-8", "A5N5725-8"}) {
    SCOPED_TRACE(uwp);
    RecordFields f;
    f.uwp = uwp;
    f.taint = "E";
    const auto before = h.io.random.draws();
    decodeOnly(makeRecord(f));
    // Despite the E at column 50, these digits make no taint draws.
    EXPECT_EQ(h.io.random.draws() - before, 3u);  // untainted
    EXPECT_EQ(s.currentWorld.atmosphereName, "");
    EXPECT_EQ(s.currentWorld.taintSentence, "");
    EXPECT_EQ(s.currentWorld.cloudCover, 0);
    EXPECT_EQ(s.currentWorld.humidityIndex, 0);
  }
}

// Law digits 0 to 9 each have their own text, and A and above share the extreme-law text. The
// security grade climbs from 0 to 6 with some digits sharing a step; for example, 1 and 2 both
// give 1, and 9, A, C and N all give 6.
TEST_F(DecodeTest, LawLevels) {
  const std::vector<std::tuple<const char*, const char*, Real>> cases = {
      {"A566700-8", "No prohibitions", 0},
      {"A566701-8", "Body pistols, explosives and poison gas probibited", 1},
      {"A566702-8", "Portable energy weapons prohibited", 1},
      {"A566703-8", "Machineguns, automatic rifles prohibited", 2},
      {"A566704-8", "Light assault weapons prohibited", 2},
      {"A566705-8", "Personal concealable weapons prohibited", 3},
      {"A566706-8", "All firearms exept shotguns prohibited", 4},
      {"A566707-8", "Shotguns prohibited", 4},
      {"A566708-8", "Long blade weapons controlled", 5},
      {"A566709-8", "Possesion of weapons outside home prohibited", 6},
      {"A56670A-8", "Extreme Law. All weapons prohibited.", 6},
      {"A56670C-8", "Extreme Law. All weapons prohibited.", 6},
      {"A56670N-8", "Extreme Law. All weapons prohibited.", 6},
  };
  for (const auto& [uwp, text, grade] : cases) {
    SCOPED_TRACE(uwp);
    decodeOnly(recordWithUwp(uwp));
    EXPECT_EQ(s.currentWorld.lawText, text);
    EXPECT_EQ(s.currentWorld.securityGrade, grade);
  }
  // Holds the character of the last record decoded, N, as text.
  EXPECT_EQ(s.sectorRecord.lawChar, "N");
}

// The order of the draws: the population fraction, the two traffic dice,
// then the two taint draws, whose sum is taken before the integer part.
TEST_F(DecodeTest, DrawOrderAgainstTheSeededGenerator) {
  const std::string contagious = "The atmosphere contains highly contagious components. ";
  const std::string gasMix = "The gas mixture is unhealthy. ";
  const std::string polluted = "The atmosphere is highly polluted. ";
  const std::string sulfur = "The atmosphere is polluted by sulfur compounds. ";
  // Indexed by the taint roll, which runs from 2 to 13, so entries 0 and 1 are never reached.
  const std::vector<std::string> sentences = {
      contagious, contagious, contagious, gasMix, "The oxygen percentage is too high. ", polluted, sulfur,
      "The atmosphere is polluted by industrial waste. ", sulfur, polluted, gasMix,
      "The oxygen percentage is too low. ", contagious, "The atmosphere is irradiated. "};
  RecordFields f;
  f.uwp = "A577725-8";  // tainted, agricultural (+3), population 7
  f.pbg = "402";
  const std::string record = makeRecord(f);
  // Becomes true once some seed gives a different sentence for the summed fractions than for two
  // separate dice, so the run can tell the two rollings apart.
  bool sawNonDiceSum = false;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    // The seed is multiplied to spread the 400 runs across the seed space; the reference generator
    // gets the same seed, so it replays the decode's draws without disturbing the generator under
    // test.
    h.io.random.setSeed(seed * 40961u);
    console::Random ref;
    ref.setSeed(seed * 40961u);
    const Real fraction = ref.rnd();
    const int die1 = static_cast<int>(console::intFloor(static_cast<console::Expr>(ref.rnd()) * 6)) + 1;
    const int die2 = static_cast<int>(console::intFloor(static_cast<console::Expr>(ref.rnd()) * 6)) + 1;
    const console::Expr t1 = ref.rnd();
    const console::Expr t2 = ref.rnd();
    // The fractions are summed before flooring. With t1 = t2 = 0.45, 2.7 + 2.7 = 5.4 floors to 5,
    // giving a roll of 7, where two separate dice give 2 + 2 + 2 = 6.
    const int taint = static_cast<int>(console::intFloor(t1 * 6 + t2 * 6)) + 2;
    const int asDice = static_cast<int>(console::intFloor(t1 * 6)) + static_cast<int>(console::intFloor(t2 * 6)) + 2;
    if (sentences[taint] != sentences[asDice]) sawNonDiceSum = true;

    decodeOnly(record);
    // Checked as an absolute count right after setSeed, not as a difference.
    EXPECT_EQ(h.io.random.draws(), 5u);
    // The PBG's first digit, 4, plus the first draw, compared through console::store as the stored
    // field is.
    EXPECT_EQ(s.currentWorld.populationMultiplier, console::store(4 + static_cast<console::Expr>(fraction)));
    // 2D6 - 2 plus 3 for agricultural; population 7 adds nothing.
    EXPECT_EQ(s.currentWorld.trafficLevel, die1 + die2 - 2 + 3);
    EXPECT_EQ(s.currentWorld.taintSentence, sentences[taint]);
  }
  EXPECT_TRUE(sawNonDiceSum);
}

}  // namespace
}  // namespace wg::test
