/*
 * Tests the government paragraph and the settlement paragraph of the report section that
 * describeGovernment opens with its heading. Government cases set a government code, seed the
 * random source where draws decide the structure, and check the sentences and the society fields
 * structureCode, structureText and cargoFactor. Settlement cases run writeSettlements through
 * settle and compare the paragraph, the per-class counts, the leftover population and the random
 * state with referencePlacement, a plain restatement of the placement loop, so counts, final seed
 * and draw count must agree draw for draw. Several figures sit where 4-byte floats stop changing
 * under subtraction or increment.
 */
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "society_fixture.h"

namespace wg::test {
namespace {

class GovernmentTest : public SocietyTest {
 protected:
  void SetUp() override {
    SocietyTest::SetUp();
    auto& w = s().currentWorld;
    w.populationDigit = 7;
    w.populationFigure = 25000000;
    w.governmentCode = 7;
    w.techLevel = 9;
  }

  // The government paragraph: the fourth line, after the heading lines.
  std::string governmentParagraph() {
    const auto lines = reportLines();
    // Indices 0 to 2 hold the blank line, the heading and another blank line, so the paragraph is
    // at index 3.
    return lines.size() > 3 ? lines[3] : std::string();
  }
};

struct PopulationCase {
  float digit;
  float figure;
  const char* sentence;
};

TEST_F(GovernmentTest, PopulationSentenceCutsMillionsAndBillions) {
  // The figure is cut, not rounded: 1999999 reads 1.999 Million and 123456789 reads 123.456
  // Million; below a million it is printed whole, and from a billion the Billion word is used.
  const std::array<PopulationCase, 6> cases{{
      {7, 1999999, "Vantor has a population of 1.999 Million sentients. The world"},
      {6, 1000000, "Vantor has a population of 1 Million sentients. The world"},
      {8, 123456789.0f, "Vantor has a population of 123.456 Million sentients. The world"},
      {9, 1500000000, "Vantor has a population of 1.5 Billion sentients. The world"},
      {5, 345678, "Vantor has a population of 345678 sentients. The world"},
      {1, 7, "Vantor has a population of 7 sentients. The world"},
  }};
  for (const PopulationCase& c : cases) {
    s().currentWorld.populationDigit = c.digit;
    s().currentWorld.populationFigure = c.figure;
    describeGovernment(s());
    EXPECT_EQ(s().society.populationSentence, c.sentence) << c.figure;
  }
}

TEST_F(GovernmentTest, HeadingAndBalkanizedWorldWithoutStructure) {
  describeGovernment(s());
  const auto lines = reportLines();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "GOVERNMENT, ECONOMIC AND CULTURAL INFORMATION:");
  EXPECT_EQ(lines[2], "");
  // Government code 7 yields the balkanized sentences with an empty structureText; the trailing
  // blank after "control." belongs to the expected line.
  EXPECT_EQ(lines[3],
            " Vantor has a population of 25 Million sentients. The world is balkanized. Rival "
            "governments compete for control. ");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines.size(), 6u);  // the settlement paragraph closes the section
  EXPECT_FLOAT_EQ(s().society.cargoFactor, 1.5f);
  EXPECT_EQ(s().society.structureText, "");
}

TEST_F(GovernmentTest, UnpopulatedWorldWritesNothing) {
  // A zero population digit and a zero figure each count as unpopulated; the leftover
  // paragraphText shows both functions clear it, and the report stays empty.
  for (const auto& [digit, figure] : std::array<std::array<float, 2>, 2>{{{0, 5000}, {5, 0}}}) {
    s().currentWorld.populationDigit = digit;
    s().currentWorld.populationFigure = figure;
    s().reportState.paragraphText = "left over";
    describeGovernment(s());
    describeEconomyAndCulture(s());
    EXPECT_EQ(s().reportState.paragraphText, "");
    EXPECT_EQ(s().society.cargoFactor, 0);
  }
  EXPECT_EQ(report(), "");
}

TEST_F(GovernmentTest, ParticipatingDemocracyAlwaysHasStructureTwo) {
  s().currentWorld.governmentCode = 2;
  // The seed fixes whatever draws follow, so only the text up to the authority sentence is
  // compared.
  h.io.random.setSeed(4242);
  describeGovernment(s());
  const std::string paragraph = governmentParagraph();
  const std::string opening =
      " Vantor has a population of 25 Million sentients. The world's government is a "
      "participating Democracy. The people rule by popular vote. The entire population decides "
      "the acts of Government. In many cases, various qualifications will be established to "
      "lessen the participation of some classes of citizen. The authority is ";
  EXPECT_EQ(paragraph.substr(0, opening.size()), opening);
  EXPECT_EQ(s().society.structureCode, 2);
  EXPECT_FLOAT_EQ(s().society.cargoFactor, 1.5f);
}

TEST_F(GovernmentTest, NoGovernmentFollowsTheWorldWithOneBlank) {
  s().currentWorld.governmentCode = 0;
  describeGovernment(s());
  EXPECT_NE(governmentParagraph().find(
                "sentients. The world has no Government Structure. Family bonds predominate. "),
            std::string::npos);
}

TEST_F(GovernmentTest, ReligiousRuleNeverLetsTheWholePopulationDecide) {
  for (float code : {13.0f, 14.0f}) {
    // 300 seeds per code sample the structure draw; codes 13 and 14 must stay within 3 to 11, so
    // the structure-12 wording, "The entire population decides", never reaches the report.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      s().currentWorld.governmentCode = code;
      h.io.random.setSeed(seed);
      describeGovernment(s());
      EXPECT_GE(s().society.structureCode, 3);
      EXPECT_LE(s().society.structureCode, 11);
    }
  }
  EXPECT_EQ(report().find("The entire population decides"), std::string::npos);
}

TEST_F(GovernmentTest, TwelveOnTwoDiceLetsTheWholePopulationDecide) {
  s().currentWorld.governmentCode = 1;
  // seedForFirstRoll finds a seed whose first 2D6 is 12, which for code 1 sets structure 12 and
  // adds the whole-population sentence after the corporation text.
  h.io.random.setSeed(seedForFirstRoll(12));
  describeGovernment(s());
  EXPECT_EQ(s().society.structureCode, 12);
  EXPECT_NE(governmentParagraph().find("Corporation. It is ruled by a managerial elite. The entire "
                                       "population decides"),
            std::string::npos);
}

TEST_F(GovernmentTest, StructureRulesAndDivisionsFollowTheirDraws) {
  // Oligarchy: a 1D6 for the structure, a draw for the group size, then the
  // division die and the branch die.
  s().currentWorld.governmentCode = 15;
  // The draws are taken once by hand in the order describeGovernment consumes them, then the seed
  // is reset so the function sees the same sequence; a change in its draw order breaks this test.
  const std::uint32_t seed = 777;
  h.io.random.setSeed(seed);
  const int structureDie = h.io.d6();
  // The member count is the draw times 997, truncated, plus 3.
  const int members = static_cast<int>(h.io.random.rnd() * 997) + 3;
  const int divisionDie = h.io.d6();
  const int branchDie = h.io.d6();
  h.io.random.setSeed(seed);
  describeGovernment(s());
  const std::string text = s().society.structureText;
  // A structure die under 5 gives code 3 with its group size; 5 or 6 gives code 8.
  if (structureDie < 5) {
    EXPECT_EQ(s().society.structureCode, 3);
    const std::string opening = "One group, with " + std::to_string(members) + " members";
    EXPECT_EQ(text.substr(0, opening.size()), opening);
  } else {
    EXPECT_EQ(s().society.structureCode, 8);
  }
  // The division die picks three-way authority (1 or 2, naming a branch by the branch die),
  // two-way (3 or 4) or undivided (5 or 6); the undivided sentence is 29 characters and ends the
  // text.
  if (divisionDie <= 2) {
    EXPECT_NE(text.find(" The authority is divided in 3-ways. "), std::string::npos);
    const char* branch = branchDie <= 2   ? "The Exexutive branch"
                         : branchDie <= 4 ? "The Legislative branch"
                                          : "The Judicial branch";
    EXPECT_NE(text.find(branch), std::string::npos);
  } else if (divisionDie <= 4) {
    EXPECT_NE(text.find(" The authority is divided in 2-ways. "), std::string::npos);
  } else {
    EXPECT_EQ(text.substr(text.size() - 29), " The authority is undivided. ");
  }
  EXPECT_FLOAT_EQ(s().society.cargoFactor, 1.2f);
}

TEST_F(GovernmentTest, ClanGovernmentsReadAsASentence) {
  s().currentWorld.governmentCode = 18;
  describeGovernment(s());
  EXPECT_NE(governmentParagraph().find(
                "sentients. The world has the government type On world Clan Control. "),
            std::string::npos);
  // For code 18 the government name goes into a "has the government type" sentence rather than a
  // "government is a" one.
  EXPECT_EQ(s().society.governmentText, "On world Clan Control");
}

// ------------------------------------------------------------ settlements

class SettlementTest : public SocietyTest {
 protected:
  std::string settle(float digit, float figure, float tech, float lastTechDigit = 0) {
    auto& w = s().currentWorld;
    w.populationDigit = digit;
    w.populationFigure = figure;
    w.techLevel = tech;
    s().searchResults.lastTechDigit = lastTechDigit;
    writeSettlements(s());
    // paragraphText lacks the leading blank, so it is added here to compare whole paragraphs.
    return " " + s().reportState.paragraphText;  // as writeParagraph writes it
  }
};

TEST_F(SettlementTest, PopulationDigitOneHasOneSettlement) {
  EXPECT_EQ(settle(1, 40, 12), " Vantor has only one settlement.");
  // One settlement is decided from the population digit alone, without a single draw.
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(SettlementTest, OutpostsOnly) {
  h.io.random.setSeed(99);
  // Tech 2 allows only outposts, since tech > 8 - i holds just for i = 7; with 500 people a roll
  // above 4 places one, leaving 400, which ends the loop.
  EXPECT_EQ(settle(2, 500, 2), " Vantor has 1 Outposts with hundreds of Inhabitants. ");
}

TEST_F(SettlementTest, TwoClassesJoinedByACommaAndNoneAfterTheLast) {
  // With a first roll of 12 every allowed class passes: tech 6 allows classes 3 to 7, 1e6 leaves
  // 1050, the 1e5 and 1e4 classes exceed 1050, 1000 leaves 50, 100 exceeds 50, so one pass of two
  // draws ends it.
  h.io.random.setSeed(seedForFirstRoll(12));
  EXPECT_EQ(settle(6, 1001050, 6),
            " Vantor has 1 huge Cities with Millions of Inhabitants, 1 small Cities with thousands "
            "of Inhabitants. ");
  EXPECT_EQ(h.io.random.draws(), 2u);
}

TEST_F(SettlementTest, TechLevelEightNeverBuildsAGiantMetroplex) {
  h.io.random.setSeed(5);
  settle(9, 5000000000.0f, 8);
  // Class 0 needs tech above 8, so at exactly 8 the population goes to class 1 and below.
  EXPECT_EQ(s().society.settlementClasses.settlementCount[0], 0);
  EXPECT_GT(s().society.settlementClasses.settlementCount[1], 0);
}

TEST_F(SettlementTest, LastTechDigitOfFiveLowersEveryTarget) {
  // A first roll of 4 places an outpost only when the target is 3.
  const std::uint32_t seed = seedForFirstRoll(4);
  h.io.random.setSeed(seed);
  settle(2, 500, 2, 5);
  EXPECT_EQ(h.io.random.draws(), 2u);
  EXPECT_EQ(s().society.settlementRollTarget, 3);

  h.io.random.setSeed(seed);
  settle(2, 500, 2, 4);
  EXPECT_GT(h.io.random.draws(), 2u);
  EXPECT_EQ(s().society.settlementClasses.settlementCount[7], 1);
}

TEST_F(SettlementTest, WorldsWhereNoClassFitsGetAPlainParagraph) {
  // At most 100 inhabitants: nothing fits an outpost.
  EXPECT_EQ(settle(2, 100, 9), " Vantor has only one settlement.");
  // Tech level 1 builds no settlement class at all.
  EXPECT_EQ(settle(6, 3000000, 1), " Vantor has only scattered villages.");
  EXPECT_EQ(settle(3, 50, 0), " Vantor has only one settlement.");
  // All three cases are settled without any draw.
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(SettlementTest, WorstCaseOutpostWorldFinishes) {
  // Population digit A with tech level 2: taking 100 off ten thousand
  // million no longer changes a 4-byte real.
  h.io.random.setSeed(1234);
  // 1e10 / 100 = 1e8 outposts with nothing left over: the remainder the loop cannot reduce is
  // spread over the outposts in one step.
  EXPECT_EQ(settle(10, 10000000000.0f, 2), " Vantor has 1E+08 Outposts with hundreds of Inhabitants. ");
  EXPECT_EQ(s().society.unplacedPopulation, 0);
}

TEST_F(SettlementTest, StuckPlacementSpreadsTheRestOverTheLargestClass) {
  // Tech level 3: taking 1000 off forty thousand million no longer changes a
  // 4-byte real either; the whole figure goes to small cities.
  h.io.random.setSeed(77);
  settle(10, 40000000000.0f, 3);
  const auto& count = s().society.settlementClasses.settlementCount;
  // 4e10 / 1000 = 4e7 small cities.
  EXPECT_FLOAT_EQ(count[6], 40000000.0f);
  EXPECT_LT(s().society.unplacedPopulation, 1000);
}

TEST_F(SettlementTest, HugePopulationAtHighTechIsPlacedInBoundedPasses) {
  // Population digit G at tech level 13: above 2^54 not even a billion can
  // be taken off a 4-byte real, so the loop could never end; the whole
  // figure goes to the largest classes at once.
  h.io.random.setSeed(7);
  settle(16, 9.0e16f, 13);
  const auto& count = s().society.settlementClasses.settlementCount;
  EXPECT_GT(count[0], 0);
  EXPECT_LT(s().society.unplacedPopulation, 1e9f);
  EXPECT_NE(s().reportState.paragraphText.find("Inhabitants"), std::string::npos);
  // Zero draws show no pass rolls dice for this figure.
  EXPECT_EQ(h.io.random.draws(), 0u);
}

// Placements of tens of millions of passes, which end by the loop's own rule
// long after the counts have stopped growing at 2^24. The expected texts and
// seeds come from the plain loop without any bound
// (tools/settlement_reference.cpp).
struct LongPlacementCase {
  const char* name;
  float digit;
  float figure;
  float tech;
  const char* paragraph;
  // The random seed the plain loop leaves after its last pass; equal seeds mean the same draws
  // were consumed.
  std::uint32_t seedAfter;
};

// GoogleTest calls this overload to print a case in failure messages instead of raw bytes.
void PrintTo(const LongPlacementCase& c, std::ostream* out) {
  *out << c.name << ": figure " << c.figure << ", tech level " << c.tech;
}

class LongPlacement : public SettlementTest, public ::testing::WithParamInterface<LongPlacementCase> {};

// 1.677722E+07 is 2^24, the last count a float reaches by adding 1, so these classes stop growing
// there while passes continue.
constexpr const char* kThreeFullClasses =
    " Vantor has 1.677722E+07 Cities with 10K+ Inhabitants, 1.677722E+07 small Cities with thousands of "
    "Inhabitants, 1.677722E+07 Outposts with hundreds of Inhabitants. ";

const LongPlacementCase kLongPlacements[] = {
    {"TwoE11TechFour", 11, 2.0e11f, 4, kThreeFullClasses, 9505523},  // 33,561,817 passes
    {"TwoPointSixE11TechFour", 11, 2.6e11f, 4, kThreeFullClasses, 16638295},  // 39,839,827
    {"TwoPointSevenE11TechFour", 11, 2.7e11f, 4, kThreeFullClasses, 8240891},  // 40,886,349
    {"TwoE12TechFive", 12, 2.0e12f, 5,
     " Vantor has 1.623082E+07 large Cities with 100K+ Inhabitants, 1.677722E+07 Cities with 10K+ Inhabitants, "
     "1.677722E+07 small Cities with thousands of Inhabitants, 1.677722E+07 Outposts with hundreds of "
     "Inhabitants. ",
     9853133},  // 38,956,302
};

TEST_P(LongPlacement, EndsWhereThePlainLoopEnds) {
  const LongPlacementCase& c = GetParam();
  h.io.random.setSeed(1);
  EXPECT_EQ(settle(c.digit, c.figure, c.tech, 0), c.paragraph);
  EXPECT_EQ(h.io.random.seed(), c.seedAfter);
  // 1000 is the loop's own stopping limit for the leftover.
  EXPECT_LE(s().society.unplacedPopulation, 1000);
}

INSTANTIATE_TEST_SUITE_P(Figures, LongPlacement, ::testing::ValuesIn(kLongPlacements),
                         [](const ::testing::TestParamInfo<LongPlacementCase>& info) {
                           // The case name becomes the test name suffix.
                           return std::string(info.param.name);
                         });

// The placement as the loop states it, drawing through the platform.
struct ReferencePlacement {
  std::array<float, 8> count{};
  float unplaced = 0;
  std::uint32_t seed = 0;
  int roll = 0;  // of the last pass
};

// Restates the placement without bounds: each pass rolls 2D6 and, largest class first, places one
// settlement of class i when its size is below the unplaced figure, the roll exceeds 11 - i -
// shift and tech exceeds 8 - i.
ReferencePlacement referencePlacement(console::Platform& io, float figure, float tech, float lastTechDigit) {
  const std::array<float, 8> size{1e9f, 1e8f, 1e7f, 1e6f, 1e5f, 1e4f, 1e3f, 1e2f};
  ReferencePlacement r;
  r.unplaced = figure;
  float placed = 0;
  // 0 to 4 give shift 0, 5 to 9 give 1.
  const int shift = static_cast<int>(lastTechDigit / 5);
  do {
    const int roll = io.roll2d6();
    r.roll = roll;
    for (int i = 0; i < 8; ++i) {
      if (size[i] < r.unplaced && roll > 11 - i - shift && tech > 8 - i) {
        // The difference is computed in long double and rounded once to float.
        r.unplaced = static_cast<float>(static_cast<long double>(r.unplaced) - size[i]);
        r.count[i] += 1;
        // placed is never cleared, so after the first placement only unplaced > 1000 keeps the
        // loop going.
        placed = 1;
      }
    }
  } while (r.unplaced > 1000 || placed == 0);
  r.seed = io.random.seed();
  return r;
}

struct PlacementCase {
  float figure;
  float tech;
  float lastTechDigit;
  std::uint32_t seed;
};

TEST_F(SettlementTest, LongPlacementsMatchTheLoopDrawForDraw) {
  const std::array<PlacementCase, 8> cases{{
      {25000000, 2, 0, 11},        // about 300,000 passes, past the platform's share
      {25000000, 2, 7, 12},
      {987654321.0f, 3, 0, 13},
      {4500000, 5, 3, 14},
      {7000000000.0f, 9, 0, 15},
      {60000000000.0f, 12, 9, 16},
      {1200, 2, 0, 17},
      {100000000, 2, 0, 18},  // 4-byte steps of 8: taking 100 off rounds
  }};
  for (const PlacementCase& c : cases) {
    // Reseeding before both runs makes the reference and settle start from the same random state.
    h.io.random.setSeed(c.seed);
    const ReferencePlacement expected = referencePlacement(h.io, c.figure, c.tech, c.lastTechDigit);

    h.io.random.setSeed(c.seed);
    settle(9, c.figure, c.tech, c.lastTechDigit);
    const auto& count = s().society.settlementClasses.settlementCount;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(count[i], expected.count[static_cast<std::size_t>(i)]) << c.figure << " row " << i;
    EXPECT_EQ(s().society.unplacedPopulation, expected.unplaced) << c.figure;
    EXPECT_EQ(h.io.random.seed(), expected.seed) << c.figure;
  }
}

// Figures whose placement crosses many powers of two: between two of them
// the placement runs on whole steps of the 4-byte grid, except where a class
// size lies halfway between two steps or inside the binade, at 2^24 and below,
// and at a figure that is itself a power of two.
struct GridCase {
  const char* name;
  float figure;
  float tech;
  float lastTechDigit;
  std::uint32_t seed;
};

// Adds the last tech digit and seed so a failing grid case can be rerun by hand.
void PrintTo(const GridCase& c, std::ostream* out) {
  *out << c.name << ": figure " << c.figure << ", tech level " << c.tech << ", last tech digit "
       << c.lastTechDigit << ", seed " << c.seed;
}

class GridPlacement : public SettlementTest, public ::testing::WithParamInterface<GridCase> {};

const GridCase kGridPlacements[] = {
    {"OutpostsFromTwoToThe27", 134217728.0f, 2, 0, 14},          // 8 per step at 2^26: 100 is halfway
    {"OutpostsEndingAt915", 1000015.0f, 2, 0, 22},                // 1015 lies between 1000 and 2^10
    {"SmallCitiesHalfwayAt2E8", 2.0e8f, 3, 0, 3},                // 16 per step: 1000 is halfway
    {"CitiesHalfwayAt5E8", 5.0e8f, 4, 0, 4},                     // 32 per step: 10000 is halfway
    {"LargeCitiesHalfwayAt1E9", 1.0e9f, 5, 0, 5},                // 64 per step: 100000 is halfway
    {"BillionInsideItsBinade", 1.05e9f, 9, 0, 25},               // 1e9 between 2^29 and 2^30, then a 12
    {"FromThreeBillionAtTechNine", 3.0e9f, 9, 0, 21},
    {"TwoToThe33AtTechNine", 8589934592.0f, 9, 0, 9},             // starts on a power of two
    {"TechSixAt3E9", 3.0e9f, 6, 0, 13},
    {"TechFourShiftedAt2E9", 2.0e9f, 4, 7, 12},
    {"TechFiveAt9E9", 9.0e9f, 5, 0, 20},
    {"TechSevenAt2E11", 2.0e11f, 7, 0, 10},
    {"TechNineAt4E11", 4.0e11f, 9, 0, 19},
    {"TechNineAt1Point1E12", 1.1e12f, 9, 0, 7},
    {"TechNineShiftedAt1E13", 1.0e13f, 9, 5, 8},                 // a billion is 10 steps less 0.46
};

TEST_P(GridPlacement, MatchesThePlainLoopDrawForDraw) {
  const GridCase& c = GetParam();
  h.io.random.setSeed(c.seed);
  const ReferencePlacement expected = referencePlacement(h.io, c.figure, c.tech, c.lastTechDigit);
  // The reference's draw count, read before reseeding, is what settle must reproduce.
  const std::uint64_t draws = h.io.random.draws();

  h.io.random.setSeed(c.seed);
  settle(9, c.figure, c.tech, c.lastTechDigit);
  const auto& count = s().society.settlementClasses.settlementCount;
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(count[i], expected.count[i]) << "row " << i;
  EXPECT_EQ(s().society.unplacedPopulation, expected.unplaced);
  // settlementPassRoll must equal the roll of the reference's last pass.
  EXPECT_EQ(s().society.settlementPassRoll, expected.roll);
  EXPECT_EQ(h.io.random.seed(), expected.seed);
  EXPECT_EQ(h.io.random.draws(), draws);
}

INSTANTIATE_TEST_SUITE_P(Figures, GridPlacement, ::testing::ValuesIn(kGridPlacements),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(SettlementTest, ReferenceTablesHoldTheClasses) {
  const auto& classes = s().society.settlementClasses;
  // Index 0 is the largest class and 7 the smallest; resourceAmountWords holds an empty entry at
  // 0.
  EXPECT_EQ(classes.classText[0], "giant Metroplexes with over a Billion Inhabitants");
  EXPECT_EQ(classes.settlementSize[0], 1000000000.0f);
  EXPECT_EQ(classes.classText[7], "Outposts with hundreds of Inhabitants");
  EXPECT_EQ(classes.settlementSize[7], 100.0f);
  EXPECT_EQ(s().society.resourceAmountWords[13], "Unlimited amounts (+9)");
  EXPECT_EQ(s().society.resourceAmountWords[0], "");
  EXPECT_EQ(s().society.shipTypes.shipName[10], "Free Trader (200t)");
  EXPECT_EQ(s().society.shipTypes.cargoTons[4], 1312.5f);
}

}  // namespace
}  // namespace wg::test
