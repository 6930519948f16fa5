/*
 * Tests the search by profile. An empty name opens a dialogue of fifteen answers: the starport,
 * then a minimum and a maximum for size, atmosphere, hydrographics, population, government, law
 * and tech. The dialogue fills searchCriteria, and matchWorldCriteria tests each parsed record
 * against it. Each match raises worldLookup.matchNumber and is stored in the searchResults lists.
 * The tests run the dialogue alone, match single records by hand, and drive a whole selection to
 * check the listed lines, the chosen record and the limit on stored matches.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "sector_fixture.h"

namespace wg::test {
namespace {

// Builds a listed match line: the number right-aligned in six columns, one comma before the last
// three digits, then name and profile, then the sector. For example, n = 2005 gives "2,005", one
// blank of padding, then " " and record.substr(5, 31).
std::string criteriaLine(int n, const std::string& record, const std::string& sector) {
  std::string number = std::to_string(n);
  // Only one comma is ever inserted, which is enough for numbers below 1,000,000.
  if (number.size() > 3) number.insert(number.size() - 3, ",");
  std::string pad(number.size() < 6 ? 6 - number.size() : 0, ' ');
  return pad + number + " " + record.substr(5, 31) + sector;
}

// Index of the first screen row equal to text, or -1.
int rowOf(const std::vector<std::string>& rows, const std::string& text) {
  auto it = std::find(rows.begin(), rows.end(), text);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

using SearchByProfile = SectorTest;

TEST_F(SearchByProfile, DialogueTextsAndRangeRules) {
  // The answers in dialogue order are starport b, size 7 and 5, two empty atmosphere answers,
  // hydrographics 0 and 3, population 9 and empty, government -1 and 0, two empty law answers, an
  // empty tech minimum, and a tech maximum of 18.
  h.io.keyboard.pushScriptText("b\r7\r5\r\r\r0\r3\r9\r\r-1\r0\r\r\r\r18\r");
  searchCriteriaDialog(s);
  const auto& c = s.searchCriteria;
  EXPECT_EQ(c.wantedStarport, "B");
  EXPECT_EQ(c.minSize, 7.0f);  // 7..5 becomes 7..7
  EXPECT_EQ(c.maxSize, 7.0f);
  EXPECT_EQ(c.minAtmosphere, 0.0f);  // 0..0 becomes the full range
  EXPECT_EQ(c.maxAtmosphere, 14.0f);
  EXPECT_EQ(c.minHydrographics, 0.0f);  // 0..3 stays
  EXPECT_EQ(c.maxHydrographics, 3.0f);
  EXPECT_EQ(c.minPopulation, 9.0f);  // 9..0 becomes 9..9
  EXPECT_EQ(c.maxPopulation, 9.0f);
  EXPECT_EQ(c.minGovernment, -1.0f);  // a negative minimum with 0 stays
  EXPECT_EQ(c.maxGovernment, 0.0f);
  EXPECT_EQ(c.minLawLevel, 0.0f);
  EXPECT_EQ(c.maxLawLevel, 12.0f);
  EXPECT_EQ(c.minTechLevel, 0.0f);  // 0..18 stays
  EXPECT_EQ(c.maxTechLevel, 18.0f);

  // 25 rows of dialogue; the line end after the last answer scrolls one.
  const std::vector<std::string> expected = {
      " available range, e.g. 0-10 for planetary size, or A to X for starports.",
      "",
      " Starport Type b",
      "",
      " Minimal Size 7",
      " Maximal Size 5",
      "",
      " Minimal Atmosphere",
      " Maximal Atmoshere",
      "",
      " Minimal Hydrographics 0",
      " Maximal Hydrographics 3",
      "",
      " Minimal Population 9",
      " Maximal Population",
      "",
      " Minimal Government -1",
      " Maximal Government 0",
      "",
      " Minimal Law Level",
      " Maximal Law Level",
      "",
      " Minimal Tech Level",
      " Maximal Tech Level 18",
      "",
  };
  // The screen echoes the typed text as it was entered, such as the lower-case "b", while the
  // stored starport is upper-cased. Empty answers leave their prompt bare. The program's own
  // spelling "Atmoshere" is expected as printed.
  EXPECT_EQ(screenRows(), expected);
}

// The starport match is an exact string comparison with the stored answer, and an empty answer
// accepts any port. A stray blank or extra text makes the answer match no world.
TEST_F(SearchByProfile, StarportAnswerIsTheTypedTextUpperCased) {
  struct Case {
    const char* answer;
    const char* stored;
    bool matchesPortB;
  };
  const Case cases[] = {
      {"b", "B", true}, {"B", "B", true}, {" b", " B", false}, {"b ", "B ", false},
      {" ", " ", false}, {"", "", true},  {"b-1", "B-1", false},
  };
  for (const auto& c : cases) {
    // Each case starts from empty criteria and an empty key queue, so nothing from the previous
    // case carries over.
    s.searchCriteria = {};
    h.io.keyboard.clear();
    // One Enter after the answer and fourteen more give the fifteen answers the dialogue reads.
    h.io.keyboard.pushScriptText(std::string(c.answer) + "\r" + std::string(14, '\r'));
    searchCriteriaDialog(s);
    EXPECT_EQ(s.searchCriteria.wantedStarport, c.stored) << "answer \"" << c.answer << "\"";
    // matchWorldCriteria counts up from the current matchNumber, so it is zeroed to make 1 mean
    // exactly this record matched.
    s.worldLookup.matchNumber = 0;
    parse(record("0101", "Vessaly", "B788987-B", "Ag"));
    matchWorldCriteria(s);
    EXPECT_EQ(s.worldLookup.matchNumber, c.matchesPortB ? 1.0f : 0.0f) << "answer \"" << c.answer << "\"";
  }
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(SearchByProfile, FirstDialogueLineFillsARowAndRunsOn) {
  h.io.keyboard.pushScriptText("\r");
  // After the single Enter the dialogue asks the next question and finds no key, which ends the
  // program.
  EXPECT_THROW(searchCriteriaDialog(s), console::EndProgram);  // no more keys
  // The first line exactly fills row 1. The next text therefore starts on row 2 with no blank row
  // between.
  EXPECT_EQ(h.screenRow(1),
            " If you hit ENTER without a number on both values, the system will set the full");
  EXPECT_EQ(h.screenRow(2), " available range, e.g. 0-10 for planetary size, or A to X for starports.");
  EXPECT_EQ(h.screenRow(3), "");
  EXPECT_EQ(h.screenRow(4), " Starport Type");
  EXPECT_EQ(h.screenRow(5), "");
  EXPECT_EQ(h.screenRow(6), " Minimal Size");
}

// The criteria are port B, size 7..7 (7 and 5 raised), hydrographics 0..3 and population 9..9,
// with the rest at full range. Against these, records 0102, 0106 and 0107 fail on government,
// atmosphere and law. 0103 and 0105 fail on the port, because lower-case b is not B. 0104 fails on
// hydrographics and 0110 on tech. That leaves 0101, 0108 (a ? in the profile counts as 0) and
// 0109.
TEST_F(SearchByProfile, WholeSearchListsRecordsAndChoosesOne) {
  const std::vector<std::string> deneb = {
      record("0101", "Match One", "B7A3900-C", "Fl"),
      record("0102", "Gov F", "B7A39F0-C", "Fl"),
      record("0103", "Port C", "C7A3900-C", "Fl"),
      record("0104", "Hydro Four", "B7A4900-C", "Fl"),
      record("0105", "Lower Port", "b7A3900-C", "Fl"),
      record("0106", "Atmo F", "B7F3900-C", "Fl"),
      record("0107", "Law D", "B7A390D-C", "Fl"),
      record("0108", "Question", "B7?3900-C", "Fl"),
      record("0109", "Tech L", "B7A3900-L", "Fl"),
      record("0110", "Tech M", "B7A3900-M", "Fl"),
  };
  writeSectors({{"Deneb.DAT", deneb}});
  // Empty name; starport b; size 7..5; hydrographics 0..3; population 9..0;
  // the rest full.
  h.io.keyboard.pushScriptText("\rb\r7\r5\r\r\r0\r3\r9\r\r\r\r\r\r\r\r2\r");
  // The final "2" picks the second listed match, the record of 0108.
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_TRUE(h.errors.empty());
  const auto rows = screenRows();
  // The three matches are listed one under another, and rowOf finds the first so the rest can be
  // checked relative to it.
  const int first = rowOf(rows, criteriaLine(1, deneb[0], "Deneb"));
  ASSERT_GE(first, 0);
  EXPECT_EQ(rows[first + 1], criteriaLine(2, deneb[7], "Deneb"));
  EXPECT_EQ(rows[first + 2], criteriaLine(3, deneb[8], "Deneb"));
  EXPECT_EQ(rows[first + 3], "");
  EXPECT_EQ(rows[first + 4], " Enter the number in front of the world 2");
  EXPECT_EQ(rows[first + 6], " DATA files for the Deneb have been loaded.");

  // A criteriaMode of 1 marks a search by profile, which is what the empty name selects.
  EXPECT_EQ(s.worldLookup.criteriaMode, 1.0f);
  EXPECT_EQ(s.searchResults.typedName, "");
  EXPECT_EQ(s.searchResults.matchCount, 3.0f);
  // Each stored match text is the sector name, a blank and the whole record line.
  EXPECT_EQ(s.searchResults.matchTexts[1], "Deneb " + deneb[0]);
  EXPECT_EQ(s.searchResults.matchTexts[2], "Deneb " + deneb[7]);
  EXPECT_EQ(s.searchResults.matchTexts[3], "Deneb " + deneb[8]);
  EXPECT_EQ(s.searchResults.lastTechDigit, 0.0f);
  EXPECT_EQ(s.worldLookup.matchLines[2], 8.0f);
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 8), "Question");
  // The chosen hex 0108 gives world row 8.
  EXPECT_EQ(s.neighbourhood.worldRow, 8.0f);
}

TEST_F(SearchByProfile, RecordTests) {
  struct Case {
    const char* uwp;
    const char* starport;
    float minSize, maxSize;
    bool match;
  };
  // Each case sets full ranges for every field except size and starport, so only those two decide
  // the match.
  const Case cases[] = {
      {"AS00000-0", "", 0, 1, true},      // size S counts 0.4
      {"AS00000-0", "", 1, 10, false},
      {"A000000-0", "", 0, 0.3f, true},   // exactly size 0
      {"AS00000-0", "", 0, 0.3f, false},
      {"A700000-0", "A", 0, 10, true},
      {"B700000-0", "A", 0, 10, false},
      {"A700000-0", "AB", 0, 10, false},  // two letters match no world
      {"aX?x0y0-z", "", 0, 10, true},     // X, ?, lower case: all 0
      {"A70000F-0", "", 0, 10, true},     // law F is 15, inside 0..20
  };
  for (const auto& c : cases) {
    s.searchCriteria = {};
    auto& k = s.searchCriteria;
    k.wantedStarport = c.starport;
    k.minSize = c.minSize;
    k.maxSize = c.maxSize;
    k.maxAtmosphere = 14;
    k.maxHydrographics = 10;
    k.maxPopulation = 10;
    k.maxGovernment = 14;
    k.maxLawLevel = 20;
    k.maxTechLevel = 20;
    s.worldLookup.matchNumber = 0;
    parse(record("0101", "World", c.uwp, "Ag"));
    matchWorldCriteria(s);
    EXPECT_EQ(s.worldLookup.matchNumber, c.match ? 1.0f : 0.0f) << c.uwp << " " << c.starport;
  }

  // The full government and law ranges leave out F and D.
  s.searchCriteria = {};
  auto& k = s.searchCriteria;
  k.maxSize = 10;
  k.maxAtmosphere = 14;
  k.maxHydrographics = 10;
  k.maxPopulation = 10;
  k.maxGovernment = 14;
  k.maxLawLevel = 12;
  k.maxTechLevel = 20;
  s.worldLookup.matchNumber = 0;
  for (const char* uwp :
       {"A7777F7-7", "A77777D-7", "A777777-M", "A7777E7-7", "A77777C-7", "A777777-K", "A777777-L"}) {
    parse(record("0101", "World", uwp, "Ag"));
    matchWorldCriteria(s);
  }
  EXPECT_EQ(s.worldLookup.matchNumber, 4.0f);
  // parse without a file name leaves the sector as 0-TEST. The stored text is that name, a blank
  // and the record.
  EXPECT_EQ(s.searchResults.matchTexts[1].substr(0, 14), "0-TEST 0101 Wo");
}

// This test writes 1000 + 1000 + 5 = 2005 worlds, and the full ranges match them all. The hex
// formula gives i = 40 → "0201" and i = 39 → "0140".
TEST_F(SearchByProfile, MoreThanTwoThousandMatches) {
  const auto names = listedFiles();
  auto worlds = [](int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02d%02d", 1 + (i / 40) % 32, 1 + i % 40);
      lines.push_back(record(hex, "World " + std::to_string(i), "B788987-B", "Ag"));
    }
    return lines;
  };
  writeSectors({{names[3], worlds(1000)}, {names[4], worlds(1000)}, {names[5], worlds(5)}});
  // Sixteen Enters give an empty name and fifteen empty criteria. The "x" keys answer the list
  // pauses. Then 2003 is typed, which is match 3 of the five-world file.
  std::vector<std::string> keys(16, "\r");
  keys.insert(keys.end(), 100, "x");
  for (const char* k : {"2", "0", "0", "3", "\r"}) keys.push_back(k);
  h.io.keyboard.pushScript(keys);
  programStartup(s);
  lookupWorld(s);
  // Reported once, at match 2001; the world list keeps the first 2000.
  EXPECT_EQ(h.errors, (std::vector<int>{9}));
  EXPECT_EQ(s.worldLookup.matchNumber, 2005.0f);
  EXPECT_EQ(s.searchResults.matchCount, 2000.0f);
  // The 2000th match is the last record of the second file. Its stored text starts with that
  // file's name without ".DAT".
  EXPECT_EQ(s.searchResults.matchTexts[2000].substr(0, names[4].size() - 4), names[4].substr(0, names[4].size() - 4));
  EXPECT_EQ(s.sectorData.fileName, names[5]);
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "World 3");
  // The last listed line carries the comma form " 2,005 ", showing that listing goes on past the
  // 2000 stored texts.
  EXPECT_GE(rowOf(screenRows(), criteriaLine(2005, worlds(5)[4], names[5].substr(0, names[5].size() - 4))), 0);
}

}  // namespace
}  // namespace wg::test
