/*
 * Checks the record decode beyond the atmosphere: extended-hex profile digits, trade
 * classifications and their word list, the traffic roll and what classifications, population, zone
 * and allegiance add to it, capital codes, base sentences, chosen-world names, the population
 * figure, and which state a decode-only run clears or keeps. Traffic cases call nextTrafficRoll
 * before each decode to predict the dice from the current seed, since every decode advances the
 * generator. decodeChosenOnly goes through the sector lines and decodeChosenWorld, while
 * decodeOnly hands the text straight to decodeCurrentRecord.
 */
#include <string>
#include <vector>

#include "decode_fixture.h"
#include "sector/sector.h"
#include "tables/builtin_data.h"
#include "world/physics.h"

namespace wg::test {
namespace {

TEST_F(DecodeTest, ProfileValuesComeFromTheUwpCharacters) {
  // Each UWP character is an extended-hex digit: A is 10, C is 12, E is 14 and F is 15. Belts and
  // gas giants come from the second and third digits of the default PBG 703.
  decodeOnly(recordWithUwp("B9A5C7E-F"));
  const CurrentWorld& w = s.currentWorld;
  EXPECT_EQ(w.worldSize, 9);
  EXPECT_EQ(w.atmosphereCode, 10);
  EXPECT_EQ(w.hydrographics, 5);
  EXPECT_EQ(w.populationDigit, 12);
  EXPECT_EQ(w.governmentCode, 7);
  EXPECT_EQ(w.lawLevel, 14);
  EXPECT_EQ(w.techLevel, 15);
  EXPECT_EQ(w.beltCount, 0);
  EXPECT_EQ(w.gasGiantCount, 3);
}

TEST_F(DecodeTest, SizeSIsSmallButNoAsteroid) {
  // Size S decodes to 0.4, checked both within float tolerance and exactly. It is not size 0, so
  // the asteroid flag stays off, yet the world still counts as hostile.
  decodeOnly(recordWithUwp("ES00000-0"));
  EXPECT_FLOAT_EQ(s.currentWorld.worldSize, 0.4f);
  EXPECT_EQ(s.currentWorld.worldSize, 0.4f);
  EXPECT_EQ(s.tradeCodeFlags.asteroid, 0);
  EXPECT_EQ(s.tradeCodeFlags.hostileEnvironment, 1);
}

TEST_F(DecodeTest, AsteroidFlags) {
  // Size 0 with atmosphere 0 sets asteroid and vacuum, and hydrographics 0 sets neither ice nor
  // desert here. In every case in these tests the word list is alphabetical and joined with ", ".
  decodeOnly(recordWithUwp("C000000-0"));
  const TradeCodeFlags& f = s.tradeCodeFlags;
  EXPECT_EQ(f.asteroid, 1);
  EXPECT_EQ(f.vacuum, 1);
  EXPECT_EQ(f.hostileEnvironment, 1);
  EXPECT_EQ(f.ice, 0);
  EXPECT_EQ(f.desert, 0);
  EXPECT_EQ(f.poor, 0);
  EXPECT_EQ(s.currentWorld.tradeWordList, "asteroid, barren, low population, non-industrial, vacuum");
}

struct TradeCase {
  const char* uwp;
  const char* words;
  // The sum of what every classification and the population digit add to the 2D6 - 2 roll.
  int trafficChange;  // classifications and population together
};

// For example, A76A625-9 is non-industrial (-2) and water (+1) with population 6 (-1), so its
// traffic is the roll minus 2.
TEST_F(DecodeTest, TradeWordsAndTheirTraffic) {
  const std::vector<TradeCase> cases = {
      {"A669725-8", "", 0},                                   // no classification, population 7
      {"A665725-8", "agricultural", 3},                       // one word, no ", " behind it
      {"A886889-A", "rich", 1},                               // population 8 adds 1
      {"A76A625-9", "non-industrial, water", -2 + 1 - 1},     // population 6
      {"A530654-7", "desert, non-agricultural, non-industrial, poor", 1 + 0 - 2 - 2 - 1},
      {"A214332-9", "ice, low population, non-industrial", -1 - 1 - 2 - 4},
      {"A749A9C-F", "high population, industrial", 2 + 4 + 4},
      {"A7A9A9C-F", "fluid, high population", -1 + 2 + 4},
      {"A000000-0", "asteroid, barren, low population, non-industrial, vacuum", 3 - 1 - 1 - 2 + 0 - 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uwp);
    // Must be read before the decode, because it predicts from the seed that decode starts at;
    // reading it afterwards would predict the next decode instead.
    const int roll = nextTrafficRoll();
    decodeOnly(recordWithUwp(c.uwp));
    EXPECT_EQ(s.currentWorld.tradeWordList, c.words);
    EXPECT_EQ(s.currentWorld.trafficLevel, roll + c.trafficChange);
  }
}

TEST_F(DecodeTest, PopulationRowsOfTheTrafficRoll) {
  // Atmosphere 6, hydrographics 9, government 2: only the population
  // classifications hold.
  const std::vector<std::pair<const char*, int>> cases = {
      {"A669325-8", -4 - 1 - 2}, {"A669525-8", -2 - 2}, {"A669625-8", -1 - 2},
      {"A669725-8", 0},          {"A669825-8", 1},      {"A669925-8", 3 + 2},
      {"A669A25-8", 4 + 2},
  };
  for (const auto& [uwp, change] : cases) {
    SCOPED_TRACE(uwp);
    const int roll = nextTrafficRoll();
    decodeOnly(recordWithUwp(uwp));
    EXPECT_EQ(s.currentWorld.trafficLevel, roll + change);
  }
}

TEST_F(DecodeTest, RedZonePopulationTwoWorld) {
  RecordFields f;
  f.uwp = "A665200-8";
  f.zone = "R";
  const int roll = nextTrafficRoll();
  decodeOnly(makeRecord(f));
  // zone -4, population -4, low population -1, non-industrial -2
  EXPECT_EQ(s.currentWorld.trafficLevel, roll - 4 - 4 - 1 - 2);

  // The same record in zone A changes only the zone term, from -4 to -2; the roll is predicted
  // again because the first decode moved the generator.
  f.zone = "A";
  const int roll2 = nextTrafficRoll();
  decodeOnly(makeRecord(f));
  EXPECT_EQ(s.currentWorld.trafficLevel, roll2 - 2 - 4 - 1 - 2);
}

TEST_F(DecodeTest, AllegianceIsComparedExactly) {
  // Judged by the first two allegiance characters: C followed by s or S takes 1 off traffic, and N
  // followed by a or A takes 2. A lowercase first letter matches neither, and Im adds nothing.
  const std::vector<std::pair<const char*, int>> cases = {
      {"CsIm", -1}, {"CSxx", -1}, {"csxx", 0}, {"cS  ", 0}, {"Na  ", -2}, {"NA  ", -2}, {"na  ", 0}, {"Im  ", 0},
  };
  for (const auto& [allegiance, change] : cases) {
    SCOPED_TRACE(allegiance);
    RecordFields f;
    f.uwp = "A669725-8";
    f.allegiance = allegiance;
    const int roll = nextTrafficRoll();
    decodeOnly(makeRecord(f));
    EXPECT_EQ(s.currentWorld.trafficLevel, roll + change);
  }
}

TEST_F(DecodeTest, CapitalCodesLastOneDecidesInEitherCase) {
  // Cp (0.5) and Cx (1) are found in either case, and the last one in the remarks sets the bonus,
  // so Cp Cx gives 1 and CX cp gives 0.5. A lone C, other codes or empty remarks leave 0.
  const std::vector<std::pair<const char*, Real>> cases = {
      {"Ri Cp", 0.5f}, {"Cx", 1}, {"Cp Cx", 1}, {"CX cp", 0.5f}, {"cx", 1}, {"Ri Ag", 0}, {"C", 0}, {"", 0},
  };
  for (const auto& [remarks, bonus] : cases) {
    SCOPED_TRACE(remarks);
    RecordFields f;
    f.remarks = remarks;
    decodeOnly(makeRecord(f));
    EXPECT_EQ(s.currentWorld.capitalBonus, bonus);
  }
}

TEST_F(DecodeTest, BaseSentenceFollowsTheWorldName) {
  // Each sentence begins with the world name. Column 106 must hold an uppercase code: a blank
  // there, as in " S", or a lowercase ns gives no sentence.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"NS", "Vantor hosts an Imperial Naval as well as a Scout Base."},
      {"S ", "Vantor hosts a Scout Base."},
      {"NW", "Vantor hosts an Imperial Naval Base and a Scout Way Station."},
      {"D ", "Vantor has an Imperial Depot spanning the whole system."},
      {"W ", "Vantor hosts a X-Boat Way Station."},
      {"T ", "Vantor is a Terminus World."},
      {"  ", ""},
      {" S", ""},
      {"ns", ""},
  };
  for (const auto& [bases, sentence] : cases) {
    SCOPED_TRACE(bases);
    RecordFields f;
    f.bases = bases;
    decodeChosenOnly(makeRecord(f));
    EXPECT_EQ(s.currentWorld.baseSentence, sentence);
  }
}

TEST_F(DecodeTest, ChosenWorldNameLosesTrailingBlanksOnly) {
  RecordFields f;
  // The name occupies columns 6 to 25; only trailing blanks are dropped, so both leading blanks
  // survive, and the record text is copied unchanged.
  f.name = "  Old Earth Twenty C";  // 20 characters, leading blanks kept
  decodeChosenOnly(makeRecord(f));
  EXPECT_EQ(s.currentWorld.worldName, "  Old Earth Twenty C");
  EXPECT_EQ(s.sectorRecord.text, makeRecord(f));

  decodeChosenOnly("0101 Ab  ");
  EXPECT_EQ(s.currentWorld.worldName, "Ab");
  // A 4-character record has no name columns and yields an empty name without raising an error.
  decodeChosenOnly("0101");
  EXPECT_EQ(s.currentWorld.worldName, "");
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(DecodeTest, DecodeCurrentRecordKeepsTheNameItWasGiven) {
  // decodeCurrentRecord reads no name from the record, so the name set beforehand stays and starts
  // the base sentence.
  s.currentWorld.worldName = "Partner";
  RecordFields f;
  f.bases = "S ";
  decodeOnly(makeRecord(f));
  EXPECT_EQ(s.currentWorld.worldName, "Partner");
  EXPECT_EQ(s.currentWorld.baseSentence, "Partner hosts a Scout Base.");
}

TEST_F(DecodeTest, ChosenLineOutOfRangeRaisesError9) {
  s.sectorData.chosenLine = 1001;
  s.controlState.decodeOnlyFlag = 1;
  decodeChosenWorld(s);
  ASSERT_FALSE(h.errors.empty());
  EXPECT_EQ(h.errors.front(), 9);
  EXPECT_EQ(s.currentWorld.worldName, "");
}

TEST_F(DecodeTest, PopulationFigure) {
  // PBG 000 with population 0 gives a multiplier below 1 and a figure of 0.
  RecordFields f;
  f.uwp = "X000000-0";
  f.pbg = "000";
  decodeOnly(makeRecord(f));
  EXPECT_LT(s.currentWorld.populationMultiplier, 1);
  EXPECT_EQ(s.currentWorld.populationFigure, 0);

  // PBG 312 with population 9 keeps the multiplier within 3 to below 4 and the figure within 3e9
  // to below 4e9; twenty runs vary the drawn fraction.
  f.uwp = "A666900-8";
  f.pbg = "312";
  for (int i = 0; i < 20; ++i) {
    decodeOnly(makeRecord(f));
    EXPECT_GE(s.currentWorld.populationMultiplier, 3);
    EXPECT_LT(s.currentWorld.populationMultiplier, 4);
    EXPECT_GE(s.currentWorld.populationFigure, 3e9f);
    EXPECT_LT(s.currentWorld.populationFigure, 4e9f);
  }
  EXPECT_EQ(s.currentWorld.beltCount, 1);
  EXPECT_EQ(s.currentWorld.gasGiantCount, 2);
}

TEST_F(DecodeTest, RotationFactorOfAgriculturalWorlds) {
  // Agricultural worlds get a rotation factor of 0.6 on atmosphere 6 and 1 on atmosphere 8; the
  // non-agricultural A669725-8 keeps 1.
  decodeOnly(recordWithUwp("A665725-8"));  // agricultural, atmosphere 6
  EXPECT_EQ(s.tradeCodeFlags.agricultural, 1);
  EXPECT_EQ(s.currentWorld.rotationFactor, 0.6f);
  decodeOnly(recordWithUwp("A885725-8"));  // agricultural, atmosphere 8
  EXPECT_EQ(s.tradeCodeFlags.agricultural, 1);
  EXPECT_EQ(s.currentWorld.rotationFactor, 1);
  decodeOnly(recordWithUwp("A669725-8"));
  EXPECT_EQ(s.currentWorld.rotationFactor, 1);
}

TEST_F(DecodeTest, HostileEnvironment) {
  // Atmospheres 2 and A count as hostile, while 3 and 9 do not; size 0 and desert (atmosphere 6,
  // hydrographics 0) are hostile as well.
  const std::vector<std::pair<const char*, Real>> cases = {
      {"A669725-8", 0}, {"A069725-8", 1}, {"A629725-8", 1}, {"A639725-8", 0},
      {"A699725-8", 0}, {"A6A9725-8", 1}, {"A660725-8", 1},  // desert
  };
  for (const auto& [uwp, hostile] : cases) {
    SCOPED_TRACE(uwp);
    decodeOnly(recordWithUwp(uwp));
    EXPECT_EQ(s.tradeCodeFlags.hostileEnvironment, hostile);
  }
}

TEST_F(DecodeTest, FlagsAreClearedByTheNextDecode) {
  // A decode clears every trade flag before setting new ones, so the previous asteroid flag does
  // not survive, and A669725-8 sets none.
  decodeOnly(recordWithUwp("C000000-0"));
  ASSERT_EQ(s.tradeCodeFlags.asteroid, 1);
  decodeOnly(recordWithUwp("A669725-8"));
  const TradeCodeFlags& f = s.tradeCodeFlags;
  for (Real flag : {f.agricultural, f.asteroid, f.barren, f.desert, f.fluid, f.highPopulation, f.ice,
                    f.industrial, f.lowPopulation, f.nonAgricultural, f.nonIndustrial, f.poor, f.rich,
                    f.vacuum, f.water, f.hostileEnvironment}) {
    EXPECT_EQ(flag, 0);
  }
}

TEST_F(DecodeTest, DecodeOnlyRunLeavesSnapshotAndClearsFlag) {
  // The snapshot fields are preset so the test can show that a decode-only run leaves them, resets
  // decodeOnlyFlag and skips the physical generation.
  s.homeWorldSnapshot.techLevel = 7;
  s.homeWorldSnapshot.allegiance = "Zh";
  decodeOnly(recordWithUwp("C000000-0"));
  EXPECT_EQ(s.controlState.decodeOnlyFlag, 0);
  EXPECT_EQ(s.homeWorldSnapshot.techLevel, 7);
  EXPECT_EQ(s.homeWorldSnapshot.asteroid, 0);
  EXPECT_EQ(s.homeWorldSnapshot.allegiance, "Zh");
  EXPECT_EQ(s.physicalData.starMass, 0);  // no physical generation
}

TEST_F(DecodeTest, TwoDecodesDifferOnlyInTheRolls) {
  RecordFields f;
  f.uwp = "A867A69-F";
  f.bases = "NS";
  f.remarks = "Hi Cp";
  decodeChosenOnly(makeRecord(f));
  // Copied by value, because the second decode overwrites s.currentWorld; only the drawn
  // population multiplier may differ between the two runs.
  const CurrentWorld first = s.currentWorld;
  decodeChosenOnly(makeRecord(f));
  const CurrentWorld& second = s.currentWorld;
  EXPECT_EQ(first.tradeWordList, second.tradeWordList);
  EXPECT_EQ(first.baseSentence, second.baseSentence);
  EXPECT_EQ(first.lawText, second.lawText);
  EXPECT_EQ(first.atmosphereName, second.atmosphereName);
  EXPECT_EQ(first.capitalBonus, second.capitalBonus);
  EXPECT_NE(first.populationMultiplier, second.populationMultiplier);
}

// The full run of the chosen world: snapshot, then the physical generation.
TEST_F(DecodeTest, FullRunTakesTheHomeWorldSnapshot) {
  // The data items and tables are loaded first because, with decodeOnlyFlag 0, decodeChosenWorld
  // goes on into the physical generation.
  h.io.data.setItems(tables::builtInDataItems());
  loadSectorFileList(s);  // the physical tables follow the file list
  loadBandOffsetTable(s);
  interpolateStellarTables(s);
  loadAbsorptionTables(s);
  RecordFields f;
  f.uwp = "A749A9C-F";
  f.allegiance = "CsIm";
  f.stellar = "G2 V";
  s.sectorData.lines[1] = makeRecord(f);
  s.sectorData.lineCount = 1;
  s.sectorData.chosenLine = 1;
  s.controlState.decodeOnlyFlag = 0;
  decodeChosenWorld(s);
  const HomeWorldSnapshot& home = s.homeWorldSnapshot;
  EXPECT_EQ(home.highPopulation, 1);
  EXPECT_EQ(home.industrial, 1);
  EXPECT_EQ(home.agricultural, 0);
  EXPECT_EQ(home.techLevel, 15);
  EXPECT_EQ(home.hostileEnvironment, 0);
  // The snapshot keeps only the first two characters of CsIm.
  EXPECT_EQ(home.allegiance, "Cs");
  EXPECT_EQ(s.controlState.decodeOnlyFlag, 0);
  EXPECT_GT(s.physicalData.starMass, 0);  // the generation ran

  // A later decode-only run of another world keeps the snapshot.
  decodeOnly(recordWithUwp("C000000-0"));
  // home is a reference to the snapshot, so these reads see it after the decode-only run.
  EXPECT_EQ(home.highPopulation, 1);
  EXPECT_EQ(home.asteroid, 0);
  EXPECT_EQ(home.techLevel, 15);
}

}  // namespace
}  // namespace wg::test
