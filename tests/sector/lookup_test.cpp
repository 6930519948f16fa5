/*
 * Tests the lookup by name. The typed text is compared, ignoring case, with the start of the name
 * field and what follows it, in each listed sector file in list order. Matches are numbered on
 * across files and listed twenty per pause, then a number picks one; a single match is taken at
 * once. The chosen file is read again and the hex located. The tests also check missing, short and
 * oversized files, the 20,000-match limit and the parse state the scan leaves behind.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "sector_fixture.h"

namespace wg::test {
namespace {

// Builds a listed name match: the number right-aligned in nine columns, the name padded or cut to
// 20, the profile and the sector. For example, n = 5 and "Kel0005" give eight blanks, "5 ", the
// name padded to 20, " B788987-B Deneb".
std::string matchLine(int n, const std::string& name, const std::string& uwp, const std::string& sector) {
  std::string number = std::to_string(n);
  std::string field = name;
  field.resize(20, ' ');
  return std::string(9 - number.size(), ' ') + number + " " + field + " " + uwp + " " + sector;
}

// n records named prefix + 2-digit number, at successive hexes.
std::vector<std::string> numberedWorlds(const std::string& prefix, int n, int first = 1) {
  std::vector<std::string> lines;
  for (int k = 0; k < n; ++k) {
    int i = first + k;
    char hex[8];
    // Hexes run row by row down 40 rows, then on to the next column: i = 1 → "0102" and i = 40 →
    // "0201".
    std::snprintf(hex, sizeof hex, "%02d%02d", 1 + (i / 40) % 32, 1 + i % 40);
    std::string number = std::to_string(i);
    // The number is zero-padded to four digits, so prefix "Kel" and i = 5 give "Kel0005".
    lines.push_back(record(hex, prefix + std::string(4 - number.size(), '0') + number, "B788987-B", "Ag"));
  }
  return lines;
}

using WorldLookupFlow = SectorTest;

TEST_F(WorldLookupFlow, StartUpSelectsBlackOnWhiteAndSeedsFromTheClock) {
  // A fixed clock makes the random seed predictable.
  h.io.clock.setFixed(43210.5);
  programStartup(s);
  console::Screen::Cells cells;
  std::array<std::uint32_t, 16> palette{};
  std::uint64_t version = 0;
  int row = 0;
  int col = 0;
  h.io.screen.print("x");
  h.io.screen.snapshot(cells, palette, version, row, col);
  // Palette entry 1 is white, and the printed cell takes attribute 0x10.
  EXPECT_EQ(palette[1], 0xFFFFFFu);
  EXPECT_EQ(cells[0].attr, 0x10);  // colour 0 on 1

  console::Random expected;
  // The expected seed is randomized from the same timer value. A draw count of zero shows start-up
  // only seeds and draws nothing.
  expected.randomize(h.io.clock.timer());
  EXPECT_EQ(h.io.random.seed(), expected.seed());
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(WorldLookupFlow, SingleMatchIsTakenWithoutTheNumberQuestion) {
  // "KEL" matches Kellor but not Vasthe, so the single match is taken with no number question.
  writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-B", "Ag Ni"),
                               record("1811", "Vasthe", "C566776-8", "Ag")}}});
  h.io.keyboard.pushScriptText("KEL\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  const auto rows = screenRows();
  EXPECT_EQ(rows[0], " Enter the Worlds name (partial names are OK, capitalization is not needed)");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], " By hitting just ENTER you will access the Search Modus.");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], " KEL");
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], matchLine(1, "Kellor", "B788987-B", "Deneb"));
  EXPECT_EQ(rows[7], "");
  EXPECT_EQ(rows[8], "");
  EXPECT_EQ(rows[9], " DATA files for the Deneb have been loaded.");
  EXPECT_EQ(rows[10], "");
  EXPECT_TRUE(h.errors.empty());

  EXPECT_EQ(s.worldLookup.criteriaMode, 0.0f);
  EXPECT_EQ(s.worldLookup.chosenNumber, 1.0f);
  EXPECT_EQ(s.sectorData.fileName, "Deneb.DAT");
  // Deneb.DAT is entry 12 of the sector file list.
  EXPECT_EQ(s.sectorData.fileIndex, 12.0f);
  EXPECT_EQ(s.controlState.freshlyLoaded, 1.0f);
  // matchCount stays 0 in a name search. Only the profile search stores match texts.
  EXPECT_EQ(s.searchResults.matchCount, 0.0f);
  EXPECT_EQ(s.searchResults.typedName, "KEL");
  EXPECT_EQ(s.sectorData.lines[s.sectorData.chosenLine].substr(5, 6), "Kellor");
  // Hex 1810 gives column 18 and row 10.
  EXPECT_EQ(s.neighbourhood.worldColumn, 18.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 10.0f);
}

TEST_F(WorldLookupFlow, NumbersRunOnAcrossFilesInListOrder) {
  // The list order is 0-TEST (entry 0), then Deneb (12), then Zarushagar (41). That order, not the
  // order written here, sets the numbering. "Ke" matches everything except Mirrow.
  writeSectors({
      {"Zarushagar.DAT", {record("0101", "Kelstar", "A000000-0", "As"), record("0102", "Mirrow", "X000000-0", "Ba")}},
      {"Deneb.DAT", {record("1810", "kellor", "B788987-B", "Ag Ni")}},
      {"0-TEST.DAT",
       {record("0203", "Kelmund", "C566776-8", "Ag"), record("0204", "Kethra", "C566776-8", "Ag"),
        record("0205", "Kel Prime", "E200000-0", "Va")}},
  });
  h.io.keyboard.pushScriptText("Ke\r3\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  const auto rows = screenRows();
  EXPECT_EQ(rows[6], matchLine(1, "Kelmund", "C566776-8", "0-TEST"));
  EXPECT_EQ(rows[7], matchLine(2, "Kethra", "C566776-8", "0-TEST"));
  EXPECT_EQ(rows[8], matchLine(3, "Kel Prime", "E200000-0", "0-TEST"));
  EXPECT_EQ(rows[9], matchLine(4, "kellor", "B788987-B", "Deneb"));
  EXPECT_EQ(rows[10], matchLine(5, "Kelstar", "A000000-0", "Zarushagar"));
  EXPECT_EQ(rows[11], "");
  EXPECT_EQ(rows[12], " Enter the number in front of the world 3");
  EXPECT_EQ(rows[13], "");
  EXPECT_EQ(rows[14], " DATA files for the 0-TEST have been loaded.");

  const auto& look = s.worldLookup;
  EXPECT_EQ(look.matchNumber, 5.0f);
  const float files[] = {0, 0, 0, 12, 41};
  const float lines[] = {1, 2, 3, 1, 1};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(look.matchFiles[k], files[k - 1]) << k;
    EXPECT_EQ(look.matchLines[k], lines[k - 1]) << k;
  }
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 9), "Kel Prime");
  // Column 35 of the last record of the last file: "0" is not 1 to 9.
  EXPECT_EQ(s.searchResults.lastTechDigit, 0.0f);
}

TEST_F(WorldLookupFlow, NameTestIsAPrefixOfTheNameField) {
  writeSectors({{"Deneb.DAT",
                 {record("0101", "Ost", "B788987-B", "Ag"), record("0102", "Ostara", "C566776-8", "Ag"),
                  record("0103", "ost", "X000000-0", "Ba")}}});
  // The typed text runs on into the profile; blanks count.
  h.io.keyboard.pushScriptText("ost                  b7\r");
  // Only the first record matches. "ostara" differs inside the padded field, and the lower-case
  // "ost" record has profile X, not b7.
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(s.worldLookup.matchNumber, 1.0f);
  EXPECT_EQ(s.worldLookup.matchLines[1], 1.0f);
}

TEST_F(WorldLookupFlow, TypedBlanksArePartOfTheName) {
  writeSectors({{"Deneb.DAT",
                 {record("0101", "Kelash", "B788987-B", "Ag"), record("0102", "Kelashsim", "C566776-8", "Ag"),
                  record("0103", " Orrin", "X000000-0", "Ba")}}});
  struct Case {
    const char* keys;
    Outcome outcome;
    float matches;
    const char* chosen;  // start of the chosen name field
  };
  // A run that asks for the number without being given one ends for want of
  // keys, so Chosen without a number typed means the match was taken at once.
  const Case cases[] = {
      {"kelash \r", Outcome::Chosen, 1, "Kelash    "},
      {"kelash\r", Outcome::Ended, 2, ""},
      {"kelash\r2\r", Outcome::Chosen, 2, "Kelashsim "},
      {" \r", Outcome::Chosen, 1, " Orrin"},
      {"  \r\r", Outcome::Restarted, 0, ""},
      {" kelash\r\r", Outcome::Restarted, 0, ""},
      {"kelash  \r", Outcome::Chosen, 1, "Kelash    "},  // the field is padded with blanks
  };
  for (const auto& c : cases) {
    const std::string keys = c.keys;
    // Records and I/O are reset so each case starts a fresh selection with only its own keys.
    s.resetRecords();
    h.io.resetForRestart();
    h.io.keyboard.pushScriptText(keys);
    EXPECT_EQ(runSelection(), c.outcome) << ::testing::PrintToString(keys);
    EXPECT_EQ(s.worldLookup.criteriaMode, 0.0f) << ::testing::PrintToString(keys);
    // The stored name is everything typed before Enter, with blanks kept.
    EXPECT_EQ(s.searchResults.typedName, keys.substr(0, keys.find('\r'))) << ::testing::PrintToString(keys);
    EXPECT_EQ(s.worldLookup.matchNumber, c.matches) << ::testing::PrintToString(keys);
    EXPECT_EQ(s.sectorRecord.nameField.substr(0, std::string(c.chosen).size()), c.chosen)
        << ::testing::PrintToString(keys);
  }
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(WorldLookupFlow, TypedNameLongerThanTheNameFieldMatchesNothing) {
  writeSectors({{"Deneb.DAT", {record("0101", "Ost", "B788987-B", "Ag")}}});
  // The forty "x" keys run past the 20-character name field and match no record. The second Enter
  // at the number question restarts.
  h.io.keyboard.pushScriptText(std::string("ost") + std::string(40, 'x') + "\r\r");
  EXPECT_EQ(runSelection(), Outcome::Restarted);
  EXPECT_EQ(s.worldLookup.matchNumber, 0.0f);
}

TEST_F(WorldLookupFlow, TwentyMatchesPauseBeforeTheQuestion) {
  // Twelve and eight worlds make exactly twenty matches. The list pauses after the twentieth, even
  // though nothing follows it.
  auto worlds = numberedWorlds("Kel", 12);
  auto more = numberedWorlds("Kel", 8, 13);
  writeSectors({{"Deneb.DAT", worlds}, {"Spica.DAT", more}});
  // "x" answers the pause, and 5 picks Kel0005 from Deneb.
  h.io.keyboard.pushScriptText("kel\rx5\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  const auto rows = screenRows();
  // After the pause come two empty lines, then the blank line before the question.
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], " Enter the number in front of the world 5");
  EXPECT_EQ(rows[5], " DATA files for the Deneb have been loaded.");
  // The key that answered the pause is kept as the overlay mode.
  EXPECT_EQ(s.controlState.overlayMode, "x");
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "Kel0005");
}

TEST_F(WorldLookupFlow, PagesOfTwentyWithTwoEmptyLinesAfterEachPause) {
  writeSectors({{"Deneb.DAT", numberedWorlds("Kel", 23)}});
  // A blank answers the pause after match 20. Matches 21 to 23 follow the two empty lines, and 22
  // is chosen.
  h.io.keyboard.pushScriptText("kel\r 22\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  const auto rows = screenRows();
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], matchLine(21, "Kel0021", "B788987-B", "Deneb"));
  EXPECT_EQ(rows[4], matchLine(23, "Kel0023", "B788987-B", "Deneb"));
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], " Enter the number in front of the world 22");
  EXPECT_EQ(s.controlState.overlayMode, " ");
}

TEST_F(WorldLookupFlow, KeysAtAListPause) {
  writeSectors({{"Deneb.DAT", numberedWorlds("Kel", 21)}});
  // With 21 matches the list pauses once. "q" there ends the run.
  h.io.keyboard.pushScriptText("kel\rq");
  EXPECT_EQ(runSelection(), Outcome::Ended);
  EXPECT_EQ(h.screenRow(25), "Press any key to continue");

  s.resetRecords();
  h.io.resetForRestart();
  // "r" at the pause restarts the selection.
  h.io.keyboard.pushScriptText("kel\rr");
  EXPECT_EQ(runSelection(), Outcome::Restarted);

  s.resetRecords();
  h.io.resetForRestart();
  // Upper-case "Q" does not end the run. It is only kept as the overlay mode, and the list goes on
  // to the question.
  h.io.keyboard.pushScriptText("kel\rQ21\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(s.controlState.overlayMode, "Q");
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "Kel0021");

  s.resetRecords();
  h.io.resetForRestart();
  h.io.keyboard.pushScriptText("kel\r");
  // A two-character key, a zero byte then "H", also passes the pause and is stored whole.
  h.io.keyboard.pushScript({std::string("\0H", 2), "2", "\r"});
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(s.controlState.overlayMode, std::string("\0H", 2));
}

TEST_F(WorldLookupFlow, ChoiceOfNumbers) {
  writeSectors({{"Deneb.DAT", numberedWorlds("Kel", 4)}});
  struct Case {
    const char* answer;
    Outcome outcome;
    int chosen;  // record chosen when the outcome is Chosen
  };
  // An answer below 1 restarts, decided on the typed value, so .6 restarts while 1.4 gives 1.
  // Halves round to even: 2.5 gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {"0\r", Outcome::Restarted, 0},   {"\r", Outcome::Restarted, 0},   {"-3\r", Outcome::Restarted, 0},
      {".6\r", Outcome::Restarted, 0},  {"2.5\r", Outcome::Chosen, 2},   {"3.5\r", Outcome::Chosen, 4},
      {"1.4\r", Outcome::Chosen, 1},    {"4\r", Outcome::Chosen, 4},
  };
  for (const auto& c : cases) {
    s.resetRecords();
    h.io.resetForRestart();
    h.io.keyboard.pushScriptText(std::string("kel\r") + c.answer);
    ASSERT_EQ(runSelection(), c.outcome) << c.answer;
    if (c.outcome == Outcome::Chosen) {
      EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "Kel000" + std::to_string(c.chosen)) << c.answer;
    }
  }
}

TEST_F(WorldLookupFlow, NumberAboveTheMatchesIsAskedAgain) {
  writeSectors({{"Deneb.DAT", numberedWorlds("Kel", 3)}});
  // 7 is above the three matches and is asked again. 3.6 rounds to 4, also above 3, and is asked
  // again. 2 is taken.
  h.io.keyboard.pushScriptText("kel\r7\r3.6\r2\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  const auto rows = screenRows();
  EXPECT_EQ(rows[10], " Enter the number in front of the world 7");
  EXPECT_EQ(rows[11], " Enter the number in front of the world 3.6");
  EXPECT_EQ(rows[12], " Enter the number in front of the world 2");
  EXPECT_EQ(s.worldLookup.chosenNumber, 2.0f);
  EXPECT_EQ(s.sectorData.fileName, "Deneb.DAT");
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(WorldLookupFlow, NoMatchStillAsksAndOnlyBelowOneRestarts) {
  writeSectors({{"Deneb.DAT", numberedWorlds("Kel", 3)}});
  // "zz" matches nothing, yet the number is still asked. 1 is above the zero matches and is asked
  // again, and an empty answer, being below 1, restarts.
  h.io.keyboard.pushScriptText("zz\r1\r\r");
  EXPECT_EQ(runSelection(), Outcome::Restarted);
  EXPECT_EQ(h.screenRow(8), " Enter the number in front of the world 1");
  EXPECT_EQ(h.screenRow(9), " Enter the number in front of the world");
}

TEST_F(WorldLookupFlow, MissingFileIsReportedAndTheSearchGoesOn) {
  writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-B", "Ag")}},
                {"Zarushagar.DAT", {record("0101", "Kelstar", "A000000-0", "As")}}});
  std::filesystem::remove(h.folder / "Core.DAT");
  std::filesystem::remove(h.folder / "Zarushagar.DAT");
  h.io.keyboard.pushScriptText("kel\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  // Each of the two removed files is reported once, and the scan goes on to find Kellor.
  EXPECT_EQ(h.errors, (std::vector<int>{53, 53}));
  EXPECT_EQ(s.worldLookup.matchNumber, 1.0f);
  EXPECT_EQ(s.sectorData.fileName, "Deneb.DAT");

  // "No" ends the program.
  s.resetRecords();
  h.io.resetForRestart();
  h.errors.clear();
  // The first report is answered no, so the run ends there with one report.
  h.dialogAnswers = {false};
  h.io.keyboard.pushScriptText("kel\r");
  EXPECT_EQ(runSelection(), Outcome::Ended);
  EXPECT_EQ(h.errors, (std::vector<int>{53}));
}

TEST_F(WorldLookupFlow, ShortFileIsReportedOnceAndReadNoFurther) {
  writeSectors({{"Zarushagar.DAT", {record("0101", "Kelstar", "A000000-0", "As")}}});
  // The count says 5 but only two records follow, so reading stops at the end of the file.
  h.writeFile("Deneb.DAT", "5\r\n" + record("1810", "Kellor", "B788987-B", "Ag") + "\r\n" +
                               record("1811", "Kelvane", "C566776-8", "Ag") + "\r\n");
  h.io.keyboard.pushScriptText("kel\r2\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  // Once in the scan, once when the chosen file is read again.
  EXPECT_EQ(h.errors, (std::vector<int>{62, 62}));
  // Numbering goes on past the short Deneb file into Zarushagar, which gives Kelstar number 3.
  EXPECT_EQ(s.worldLookup.matchNumber, 3.0f);
  EXPECT_EQ(h.screenRow(9), matchLine(3, "Kelstar", "A000000-0", "Zarushagar"));
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "Kelvane");
  // The reloaded file keeps the two lines it really has.
  EXPECT_EQ(s.sectorData.lineCount, 2.0f);
}

TEST_F(WorldLookupFlow, EmptyFileIsShortAtItsCount) {
  writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-B", "Ag")}}});
  // A file with no count line at all is reported the same way as one shorter than its count.
  h.writeFile("Core.DAT", "");
  h.io.keyboard.pushScriptText("kel\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(h.errors, (std::vector<int>{62}));
}

TEST_F(WorldLookupFlow, FileAboveAThousandRecordsIsCutAtTheTable) {
  auto big = numberedWorlds("Fil", 1003);
  // Record 3 is replaced by the only name match, Kellor at hex 0104.
  big[2] = record("0104", "Kellor", "B788987-B", "Ag");
  writeSectors({{"Deneb.DAT", big}});
  h.io.keyboard.pushScriptText("kel\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  // The line table is overrun once in the scan and once when the chosen file is read again.
  EXPECT_EQ(h.errors, (std::vector<int>{9, 9}));
  EXPECT_EQ(s.neighbourhood.worldColumn, 1.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 4.0f);

  s.resetRecords();
  h.io.resetForRestart();
  h.errors.clear();
  h.io.keyboard.pushScriptText("kel\r");
  // Start-up and lookup are run directly here, so the loaded file can be checked after the single
  // match is taken.
  programStartup(s);
  lookupWorld(s);
  EXPECT_EQ(s.sectorData.lineCount, 1000.0f);
  EXPECT_EQ(s.sectorData.lines[1000].substr(5, 7), "Fil1000");
  EXPECT_EQ(h.errors, (std::vector<int>{9, 9}));
}

TEST_F(WorldLookupFlow, LastTechDigitFollowsTheLastRecordScanned) {
  writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-7", "Ag")}},
                {"Zarushagar.DAT", {record("0101", "Mirrow", "A000000-4", "As"), "0102 Tiny"}}});
  h.io.keyboard.pushScriptText("kel\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(s.searchResults.lastTechDigit, 0.0f);  // "0102 Tiny" has no column 35

  s.resetRecords();
  h.io.resetForRestart();
  writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-7", "Ag")}},
                {"Zarushagar.DAT", {record("0101", "Mirrow", "A000000-4", "As")}}});
  h.io.keyboard.pushScriptText("kel\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  // Mirrow's tech digit 4 is column 35 of the last record scanned.
  EXPECT_EQ(s.searchResults.lastTechDigit, 4.0f);
}

// The scan leaves the record, the tech digit and the subroutine's record as
// parsing every record in turn leaves them, whether or not and where records
// match: the luminosity digit of a class outside the table carries over
// records and files.
TEST_F(WorldLookupFlow, ScanLeavesTheStateOfParsingEveryRecordInTurn) {
  // Pads a record to index 122, where the stellar text starts with zero offsets, and appends the
  // star text.
  const auto withStar = [](std::string line, const std::string& star) {
    line.resize(122, ' ');
    return line + star;
  };
  const std::string first = listedFiles().front();
  const std::string last = listedFiles().back();
  const std::vector<std::pair<std::string, std::string>> records = {
      {first, withStar(record("0101", "Alpha", "C788987-7", "Ag"), "G2 IV")},
      {first, withStar(record("0102", "Beta", "B566776-8"), "M0 III")},
      {last, withStar(record("0201", "Gamma", "A200000-9"), "K7 VII")},
      {last, "0305 Shortfall            E310100-5"},
  };
  struct Case {
    const char* what;
    const char* name;  // empty: by profile
    const char* starport;
  };
  const Case cases[] = {
      {"no name matches", "zzz", ""},          {"the first record matches", "alp", ""},
      {"the last record matches", "short", ""}, {"no profile matches", "", "Z"},
      {"the first profile matches", "", "C"},   {"every profile matches", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.resetRecords();
    h.io.resetForRestart();
    h.io.data.setItems(tables::builtInDataItems());
    std::map<std::string, std::vector<std::string>> files;
    for (const auto& [file, line] : records) files[file].push_back(line);
    writeSectors(files);
    s.searchResults.typedName = c.name;
    // An empty name selects the profile search.
    s.worldLookup.criteriaMode = *c.name == 0 ? 1 : 0;
    // The starport comes first, then min and max pairs for size 0..10, atmosphere 0..14,
    // hydrographics 0..10, population 0..10, government 0..14, law 0..12 and tech 0..20. "Z"
    // matches no port.
    s.searchCriteria = {c.starport, 0, 10, 0, 14, 0, 10, 0, 10, 0, 14, 0, 12, 0, 20};
    loadSectorFileList(s);
    scanSectorFiles(s);

    // A fresh state parses the same records in file order, to show what sequential parsing alone
    // leaves behind.
    ProgramState ref(h.io);
    for (const auto& [file, line] : records) {
      ref.sectorData.fileName = file;
      ref.sectorRecord.text = line;
      parseSectorRecord(ref);
    }
    const auto& r = s.sectorRecord;
    const auto& e = ref.sectorRecord;
    for (auto field : {&SectorRecord::text, &SectorRecord::nameField, &SectorRecord::starportClass,
                       &SectorRecord::sizeChar, &SectorRecord::atmosphereChar, &SectorRecord::hydrographicsChar,
                       &SectorRecord::populationChar, &SectorRecord::governmentChar, &SectorRecord::lawChar,
                       &SectorRecord::techChar, &SectorRecord::remarks, &SectorRecord::taintChar,
                       &SectorRecord::importanceField, &SectorRecord::economicExtension,
                       &SectorRecord::culturalExtension, &SectorRecord::bases, &SectorRecord::travelZone,
                       &SectorRecord::populationMultiplierChar, &SectorRecord::beltsChar, &SectorRecord::gasGiantsChar,
                       &SectorRecord::allegiance, &SectorRecord::stellarData, &SectorRecord::primaryStarCode,
                       &SectorRecord::luminosityDigit}) {
      EXPECT_EQ(r.*field, e.*field);
    }
    EXPECT_EQ(r.worldCount, e.worldCount);
    EXPECT_EQ(r.primaryStarCode, "3");  // no stellar data; III two records back
    if (*c.name != 0) {
      // Shortfall's profile E310100-5 is last, so its tech digit 5 is what remains.
      EXPECT_EQ(s.searchResults.lastTechDigit, 5.0f);
    } else {
      EXPECT_EQ(s.subroutineArgs.digitChar, "5");
      EXPECT_EQ(s.subroutineArgs.digitValue, 5.0f);
    }
  }
}

TEST_F(WorldLookupFlow, MoreThanTwentyThousandNameMatches) {
  std::map<std::string, std::vector<std::string>> files;
  const auto names = listedFiles();
  // Twenty files of 1000 matches plus five more give 20,005 possible matches. The scan stops at
  // 20,001.
  for (int f = 0; f < 20; ++f) files[names[f]] = numberedWorlds("Kel", 1000);
  files[names[20]] = numberedWorlds("Kel", 5);
  writeSectors(files);
  std::vector<std::string> keys = {"k", "e", "l", "\r"};
  keys.insert(keys.end(), 1000, "x");
  // 20001 is typed first and is not taken. 20000, the last world of the twentieth file, is.
  for (const char* k : {"2", "0", "0", "0", "1", "\r", "2", "0", "0", "0", "0", "\r"}) keys.push_back(k);
  h.io.keyboard.pushScript(keys);
  programStartup(s);
  lookupWorld(s);
  // Match 20001 is listed and reported; the scan stops there.
  EXPECT_EQ(h.errors, (std::vector<int>{9}));
  EXPECT_EQ(h.screenRow(3), "   20,001 " + s.sectorData.lines[1].substr(5, 31).substr(0, 30) + " Gvurrdon");
  EXPECT_EQ(s.worldLookup.matchNumber, 20001.0f);
  EXPECT_EQ(s.worldLookup.chosenNumber, 20000.0f);
  EXPECT_EQ(s.sectorData.fileName, names[19]);
  EXPECT_EQ(s.sectorRecord.nameField.substr(0, 7), "Kel1000");
}

}  // namespace
}  // namespace wg::test
