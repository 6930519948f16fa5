/*
 * Checks the economy-and-culture paragraph that describeEconomyAndCulture writes after one blank
 * line, for a populated world whose sector record holds an importance field and economic and
 * cultural extension strings. Each test changes one of those inputs, calls the function and
 * compares the whole paragraph, a slice of paragraphText or a society field. The cases pin down
 * how the importance, the three digit columns, the signed efficiency and the four cultural digits
 * turn into words and percentages.
 */
#include <array>
#include <string>

#include "society_fixture.h"

namespace wg::test {
namespace {

class EconomyTest : public SocietyTest {
 protected:
  void SetUp() override {
    SocietyTest::SetUp();
    auto& w = s().currentWorld;
    w.populationDigit = 7;
    w.populationFigure = 25000000;
    w.tradeWordList = "agricultural, rich";
    auto& r = s().sectorRecord;
    r.importanceField = "+2";
    r.economicExtension = "787+2";
    r.culturalExtension = "7A53";
  }

  // The empty line and the paragraph.
  std::string paragraph() {
    // Expects exactly a blank line and the paragraph; falling back to an empty string keeps a
    // short report from being indexed past its end.
    describeEconomyAndCulture(s());
    const auto lines = reportLines();
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.empty() ? "?" : lines[0], "");
    return lines.size() > 1 ? lines[1] : std::string();
  }
};

TEST_F(EconomyTest, FullParagraph) {
  EXPECT_EQ(paragraph(),
            " Vantor is a agricultural, rich, highly important world, with average resources and an "
            "average labour force as well as an average infrastructure. The overall efficiency is "
            "high. The world generates 784 Resource units, which puts it in the 6% Range. The "
            "Homogeneity Rating is 60%, Acceptance reaches 71%, Strangeness is 50%, Symbols = 3.");
  // 784 is 7 × 8 × 7 from the extension's digit columns times the efficiency 2; the same rule
  // gives 10 × 5 × 5 × -2 = -500 for "A55-2" below.
  EXPECT_EQ(s().society.resourceUnits, 784);
}

TEST_F(EconomyTest, WithoutExtensionDataTheParagraphIsShort) {
  s().sectorRecord.importanceField = "  ";
  // A blank importance field removes every extension sentence, leaving only the empty importance
  // phrase between two blanks.
  EXPECT_EQ(paragraph(), " Vantor is a agricultural, rich,  world.");
}

TEST_F(EconomyTest, WithoutTradeWordsOrExtensionDataTwoBlanksMeet) {
  s().sectorRecord.importanceField = "  ";
  s().currentWorld.tradeWordList.clear();
  EXPECT_EQ(paragraph(), " Vantor is a  world.");
}

struct ImportanceCase {
  const char* field;
  const char* phrase;
};

TEST_F(EconomyTest, ImportanceWords) {
  const std::array<ImportanceCase, 7> cases{{
      {"-4", "completely unimportant world,"},
      {"-5", "completely unimportant world,"},
      {"-1", "unimportant world,"},
      {" 0", "world of average importance,"},
      {"x ", "world of average importance,"},
      {"+3", "very important world,"},
      {"+5", "extremely important world,"},
  }};
  for (const ImportanceCase& c : cases) {
    s().sectorRecord.importanceField = c.field;
    describeEconomyAndCulture(s());
    // A field that is not a signed number, "x ", reads like " 0", and -4 and -5 share the lowest
    // phrase.
    EXPECT_EQ(s().society.importanceText, c.phrase) << c.field;
  }
}

TEST_F(EconomyTest, NegativeEfficiencyMakesNegativeUnits) {
  s().sectorRecord.economicExtension = "A55-2";
  const std::string text = paragraph();
  // No blank precedes -500 or -4%, whereas the positive 784 and 6% in FullParagraph each follow
  // one.
  EXPECT_NE(text.find("with high resources and a small labour force as well as a weak "
                      "infrastructure. The overall efficiency is low. The world generates-500 "
                      "Resource units, which puts it in the-4% Range."),
            std::string::npos);
}

TEST_F(EconomyTest, ZeroOrBlankEfficiencyIsMediocreWithFactorOne) {
  // Zero and blank efficiency both act as factor one: 2 × 3 × 4 × 1 = 24 units.
  for (const char* extension : {"234+0", "234  "}) {
    s().sectorRecord.economicExtension = extension;
    describeEconomyAndCulture(s());
    EXPECT_NE(s().reportState.paragraphText.find(
                  "negligible resources and a very small labour force as well as a very weak "
                  "infrastructure. The overall efficiency is mediocre. The world generates 24 "
                  "Resource units, which puts it in the 0% Range."),
              std::string::npos)
        << extension;
  }
}

struct StepCase {
  const char* extension;
  const char* resources;
  const char* labour;
  const char* infrastructure;
};

TEST_F(EconomyTest, WordStepsOfTheThreeColumns) {
  const std::array<StepCase, 5> cases{{
      {"067+1", " with negligible resources", " and a below average labour force",
       " as well as an average infrastructure."},
      {"6B7+1", " with below average resources", " and a huge labour force",
       " as well as an average infrastructure."},
      {"CCC+1", " with very huge resources", " and a very huge labour force",
       " as well as an extremely strong infrastructure."},
      {"DDD+1", " with abundant resources", " and an abundant labour force",
       " as well as a fantastic infrastructure."},
      {"998+1", " with above average resources", " and an above average labour force",
       " as well as a robust infrastructure."},
  }};
  for (const StepCase& c : cases) {
    s().sectorRecord.economicExtension = c.extension;
    describeEconomyAndCulture(s());
    const std::string expected = std::string(c.resources) + c.labour + c.infrastructure;
    EXPECT_NE(s().reportState.paragraphText.find(expected), std::string::npos) << c.extension;
  }
}

struct CultureCase {
  const char* extension;
  const char* ratings;
};

// Symbols is the fourth digit and Strangeness ten times the third; the expected homogeneity fits
// (first + 5) × 5 and acceptance fits second × 100 / 14 truncated, so "7A53" gives 60% and 71%.
// Blanks count as zero.
TEST_F(EconomyTest, CulturalRatings) {
  const std::array<CultureCase, 3> cases{{
      {"0715", " The Homogeneity Rating is 25%, Acceptance reaches 50%, Strangeness is 10%, Symbols = 5."},
      {"F1A0", " The Homogeneity Rating is 100%, Acceptance reaches 7%, Strangeness is 100%, Symbols = 0."},
      {"    ", " The Homogeneity Rating is 25%, Acceptance reaches 0%, Strangeness is 0%, Symbols = 0."},
  }};
  for (const CultureCase& c : cases) {
    s().sectorRecord.culturalExtension = c.extension;
    describeEconomyAndCulture(s());
    const std::string& text = s().reportState.paragraphText;
    const std::string ratings = c.ratings;
    ASSERT_GE(text.size(), ratings.size());
    // The ratings close the paragraph, so only its tail is compared; the size assertion keeps
    // substr in range.
    EXPECT_EQ(text.substr(text.size() - ratings.size()), ratings) << c.extension;
  }
}

}  // namespace
}  // namespace wg::test
