/*
 * Checks the report writer. writeParagraph breaks text into lines of 1000 characters and widens
 * the blanks of cut lines to fill that width. reportFileNameFor builds a file name from the start
 * of the record. openWorldReport writes the heading, the sections the current world allows, the
 * world list and the on-screen notice. Paragraph tests read the written file back as CR LF lines;
 * report tests start from a world preset in SetUp and expect openWorldReport to end by throwing
 * RestartProgram.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "decode_fixture.h"
#include "program/world_report.h"
#include "world/report_frame.h"

namespace wg::test {
namespace {

std::vector<std::string> splitLines(const std::string& bytes) {
  // Flags text after the last CR LF before splitting, since crlfLines alone would not show it.
  EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "every line ends with CR LF";
  return crlfLines(bytes);
}

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class ParagraphTest : public DecodeTest {
 protected:
  // Writes one paragraph into its own file with reportFile set to 1; paragraphText must come back
  // unchanged after the write.
  std::vector<std::string> write(const std::string& text) {
    EXPECT_TRUE(h.io.files.openOutput("paragraph.rtf"));
    s.reportState.reportFile = 1;
    s.reportState.paragraphText = text;
    writeParagraph(s);
    h.io.files.close();
    EXPECT_EQ(s.reportState.paragraphText, text);
    return splitLines(h.readFile("paragraph.rtf"));
  }
};

TEST_F(ParagraphTest, EmptyParagraphIsOneBlank) {
  write("");
  // Even an empty paragraph writes its leading blank and a line end.
  EXPECT_EQ(h.readFile("paragraph.rtf"), " \r\n");
}

TEST_F(ParagraphTest, ThousandCharactersStayOneLine) {
  // Exactly 1000 characters fit one line after the leading blank, 1001 in all, keeping the text's
  // trailing blank.
  const std::string text = repeat("aaaaaaaaa ", 100);  // 1000 characters
  const auto lines = write(text);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " " + text);
  EXPECT_EQ(lines[0].size(), 1001u);
}

TEST_F(ParagraphTest, ThousandAndOneCharactersAreCut) {
  const std::string head = repeat("aaaaaaaaa ", 100);
  // One character over: the cut falls at the last blank, which ends the first line at 1000, and b
  // starts the next line with no leading blank.
  const auto lines = write(head + "b");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " " + head);
  EXPECT_EQ(lines[1], "b");
}

TEST_F(ParagraphTest, CutAt995IsJustifiedByItsFirstFiveBlanks) {
  // The first line is 995 characters, 5 short, so one blank is added after each of the first five
  // blanks. The remaining 205 characters form the last line and are not widened.
  const std::string line0 = repeat("aaaaaaaaa ", 99) + "bbbb ";  // last blank at 995
  const std::string rest = std::string(100, 'c') + " " + std::string(104, 'd');
  ASSERT_EQ(line0.size() + rest.size(), 1200u);
  const auto lines = write(line0 + rest);
  ASSERT_EQ(lines.size(), 2u);
  const std::string justified = repeat("aaaaaaaaa  ", 5) + repeat("aaaaaaaaa ", 94) + "bbbb ";
  EXPECT_EQ(lines[0], " " + justified);
  EXPECT_EQ(lines[0].size(), 1001u);
  EXPECT_EQ(lines[1], rest);
  EXPECT_EQ(lines[1].size(), 205u);
}

TEST_F(ParagraphTest, FewBlanksNeedSeveralPasses) {
  // 900 characters with 20 blanks: +20, +40, then +40 on the first 40 of 80.
  const std::string word(44, 'w');
  const std::string line0 = repeat(word + " ", 20);
  const std::string rest(150, 'x');
  const auto lines = write(line0 + rest);
  ASSERT_EQ(lines.size(), 2u);
  // The first ten gaps end with 8 blanks and the last ten with 4: 20 × 44 + 10 × 8 + 10 × 4 =
  // 1000.
  const std::string justified = repeat(word + std::string(8, ' '), 10) + repeat(word + std::string(4, ' '), 10);
  ASSERT_EQ(justified.size(), 1000u);
  EXPECT_EQ(lines[0], " " + justified);
  EXPECT_EQ(lines[1], rest);
}

TEST_F(ParagraphTest, LongParagraphMiddleLinesAreFullWidth) {
  std::string text;
  // Grows the text past 3500 characters, which yields four lines: only the first carries the
  // leading blank, the middle two are widened to exactly 1000, and the last may be shorter.
  for (int i = 0; text.size() < 3500; ++i) text += "word" + std::to_string(i * 7919 % 100000) + " ";
  text += "end.";
  const auto lines = write(text);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].size(), 1001u);
  EXPECT_EQ(lines[0][0], ' ');
  EXPECT_EQ(lines[1].size(), 1000u);
  EXPECT_EQ(lines[2].size(), 1000u);
  EXPECT_LE(lines[3].size(), 1000u);
  // Only blanks were added: squeezing the runs gives the text back.
  std::string joined = lines[0].substr(1) + lines[1] + lines[2] + lines[3];
  std::string squeezed;
  for (char c : joined) {
    if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += c;
  }
  EXPECT_EQ(squeezed, text);
}

TEST_F(ParagraphTest, BlankFreeStretchIsCutAtTheWidthAndLosesNothing) {
  // With no blank to cut at, the text is cut hard every 1000 characters and nothing is lost: 2500
  // gives 1000, 1000 and 500.
  const std::string text(2500, 'q');
  const auto lines = write(text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " " + std::string(1000, 'q'));
  EXPECT_EQ(lines[1], std::string(1000, 'q'));
  EXPECT_EQ(lines[2], std::string(500, 'q'));

  // A blank at the very start is not used as a cut point but kept as the line's second character,
  // so the first line holds 999 y and the second holds the other 501.
  const std::string leadingBlank = " " + std::string(1500, 'y');
  const auto lines2 = write(leadingBlank);
  ASSERT_EQ(lines2.size(), 2u);
  EXPECT_EQ(lines2[0], " " + leadingBlank.substr(0, 1000));
  EXPECT_EQ(lines2[1], std::string(501, 'y'));
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(ParagraphTest, ShortWordThenBlankFreeStretch) {
  // The only blank is at position 5, so the first line is just word, widened to 1000 by stretching
  // that blank to 996; the x run is then cut hard.
  const auto lines = write("word " + std::string(1500, 'x'));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " word" + std::string(996, ' '));
  EXPECT_EQ(lines[1], std::string(1000, 'x'));
  EXPECT_EQ(lines[2], std::string(500, 'x'));
}

TEST(ReportFileName, FirstThirtyFiveCharactersKeepTheirBlanks) {
  // The name is the first 35 characters plus .rtf, with blanks, punctuation and UTF-8 bytes left
  // as they are; a shorter record uses all of its text.
  const std::string record = makeRecord(RecordFields{});
  EXPECT_EQ(reportFileNameFor(record), "1910 Vantor" + std::string(15, ' ') + "A788899-C.rtf");
  EXPECT_EQ(reportFileNameFor("0101 Ab"), "0101 Ab.rtf");
  EXPECT_EQ(reportFileNameFor("0101 Dash-Name: it's \"odd\" (*?<>|)"), "0101 Dash-Name: it's \"odd\" (*?<>|).rtf");
  EXPECT_EQ(reportFileNameFor("0101 Caf\xc3\xa9"), "0101 Caf\xc3\xa9.rtf");
}

TEST(ReportFileName, HostileCharactersCannotLeaveTheFolder) {
  // Slashes, backslashes and the control bytes NUL, tab, 0x1F and 0x7F become underscores, so no
  // separator remains. Dots are kept, so .. gives ...rtf, and an empty record gives just .rtf.
  EXPECT_EQ(reportFileNameFor("../../../../tmp/evil"), ".._.._.._.._tmp_evil.rtf");
  EXPECT_EQ(reportFileNameFor("0101 ..\\..\\win"), "0101 .._.._win.rtf");
  EXPECT_EQ(reportFileNameFor(std::string("0101 a\0b\tc\x1f\x7f", 12) + "d"), "0101 a_b_c__d.rtf");
  EXPECT_EQ(reportFileNameFor(".."), "...rtf");
  EXPECT_EQ(reportFileNameFor(""), ".rtf");
}

class WorldReportTest : public DecodeTest {
 protected:
  // The default record, which supplies both the report file name and its heading.
  std::string record = makeRecord(RecordFields{});

  // Presets a world meeting every section's condition: population 8 with a figure of 8e8, tech
  // level 12, atmosphere 8 and starport A.
  void SetUp() override {
    DecodeTest::SetUp();
    s.sectorRecord.text = record;
    s.reportState.recordHeading = record.substr(0, 60);
    s.currentWorld.populationDigit = 8;
    s.currentWorld.populationFigure = 8e8f;
    s.currentWorld.techLevel = 12;
    s.currentWorld.atmosphereCode = 8;
    s.sectorRecord.starportClass = "A";
  }

  // A run that returns normally fails here, because openWorldReport must end by throwing
  // RestartProgram.
  void runReport() { EXPECT_THROW(openWorldReport(s), console::RestartProgram); }
};

TEST_F(WorldReportTest, HeadingNoticeAndWorldList) {
  // Only entries 1 to matchCount reach Worldlist.txt, so entry 4 lies past the count.
  s.searchResults.matchCount = 3;
  s.searchResults.matchTexts[1] = "Spinward Marches " + record;
  s.searchResults.matchTexts[2] = "Deneb 0101 Other";
  s.searchResults.matchTexts[3] = "Core x";
  s.searchResults.matchTexts[4] = "not written";
  runReport();

  const std::string name = "1910 Vantor" + std::string(15, ' ') + "A788899-C.rtf";
  EXPECT_EQ(s.reportState.reportFileName, name);
  ASSERT_TRUE(h.fileExists(name));
  // The title is 55 characters from column 6, followed by the hex and the sector name taken from
  // the file name without .DAT.
  const std::string heading = record.substr(5, 55) + "\r\n\r\n1910 Spinward Marches\r\n\r\n\r\n" +
                              "FIRST IMPRESSIONS WHEN YOU OPEN THE AIRLOCK:\r\n\r\n";
  const std::string report = h.readFile(name);
  EXPECT_EQ(report.substr(0, heading.size()), heading);
  EXPECT_EQ(s.reportState.reportTitle, record.substr(5, 55));

  EXPECT_EQ(h.screenRow(1), "The world has been saved with the following filename:");
  EXPECT_EQ(h.screenRow(2), "");
  EXPECT_EQ(h.screenRow(3), name);
  EXPECT_EQ(h.screenRow(4), "");

  EXPECT_EQ(h.readFile("Worldlist.txt"), "Spinward Marches " + record + "\r\nDeneb 0101 Other\r\nCore x\r\n");
  EXPECT_FALSE(h.io.files.isOpen());
}

TEST_F(WorldReportTest, NameSearchLeavesAnEmptyWorldList) {
  h.writeFile("Worldlist.txt", "old list\r\n");
  // matchCount stays 0, so the list is rewritten empty rather than keeping the old line.
  runReport();
  EXPECT_TRUE(h.fileExists("Worldlist.txt"));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "");
}

TEST_F(WorldReportTest, ShortRecordAndSectorName) {
  // A 9-character record gives a short title and file name, and the sector line uses Deneb from
  // Deneb.DAT.
  record = "0304 Tiny";
  s.sectorRecord.text = record;
  s.reportState.recordHeading = record;
  s.sectorData.fileName = "Deneb.DAT";
  runReport();
  const std::string report = h.readFile("0304 Tiny.rtf");
  const std::string heading = "Tiny\r\n\r\n0304 Deneb\r\n\r\n\r\n";
  EXPECT_EQ(report.substr(0, heading.size()), heading);
}

TEST_F(WorldReportTest, HostileRecordWritesInsideTheFolder) {
  // The record points to a sibling of the test folder. Both separators and the byte 0x01 turn into
  // underscores, the name is cut to 35 characters, and no entry in the parent folder may start
  // with the sibling's name.
  const std::string leaf = h.folder.filename().string() + "-out";
  const std::string hostile = "../" + leaf + "\\\x01";
  record = hostile;
  s.sectorRecord.text = hostile;
  s.reportState.recordHeading = hostile;
  runReport();
  const std::string expected = (".._" + leaf + "__").substr(0, 35) + ".rtf";
  EXPECT_EQ(s.reportState.reportFileName, expected);
  EXPECT_TRUE(h.fileExists(expected));
  for (const auto& entry : std::filesystem::directory_iterator(h.folder.parent_path())) {
    EXPECT_NE(entry.path().filename().string().rfind(leaf, 0), 0u) << entry.path();
  }
  EXPECT_EQ(h.screenRow(3), expected);
}

// Headings of the report's sections, in the order the report holds them.
std::vector<std::string> sectionHeadings(const std::string& report) {
  // Each report line is matched against every start, so the result lists the headings in report
  // order.
  const std::vector<std::string> starts = {"FIRST IMPRESSIONS", "THE SOLAR SYSTEM", "GOVERNMENT, ECONOMIC",
                                           "STARPORT TYPE",     "TECH LEVEL",       "TEMPERATURES PER HEXROW"};
  std::vector<std::string> found;
  for (const auto& line : splitLines(report)) {
    for (const auto& start : starts) {
      if (line.rfind(start, 0) == 0) found.push_back(start);
    }
  }
  return found;
}

// One world setting and the section headings its report must hold, in order.
struct SectionCase {
  const char* what;
  Real populationDigit;
  Real populationFigure;
  const char* starport;
  Real techLevel;
  Real atmosphereCode;
  std::vector<std::string> headings;
};

TEST_F(WorldReportTest, SectionsFollowTheirConditions) {
  const std::string first = "FIRST IMPRESSIONS", solar = "THE SOLAR SYSTEM", gov = "GOVERNMENT, ECONOMIC",
                    port = "STARPORT TYPE", tech = "TECH LEVEL", temps = "TEMPERATURES PER HEXROW";
  // Each case drops one section: population digit 0 or a figure below 1 drops the government
  // section, starport X drops the starport section, tech level 0 drops the tech section, and
  // atmosphere 0 drops the temperatures.
  const std::vector<SectionCase> cases = {
      {"every section", 8, 8e8f, "A", 12, 8, {first, solar, gov, port, tech, temps}},
      {"figure below 1", 3, 0.5f, "A", 12, 8, {first, solar, port, tech, temps}},
      {"population digit 0", 0, 5, "A", 12, 8, {first, solar, port, tech, temps}},
      {"starport X", 8, 8e8f, "X", 12, 8, {first, solar, gov, tech, temps}},
      {"tech level 0", 8, 8e8f, "B", 0, 8, {first, solar, gov, port, temps}},
      {"no atmosphere", 8, 8e8f, "C", 12, 0, {first, solar, gov, port, tech}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s.currentWorld.populationDigit = c.populationDigit;
    s.currentWorld.populationFigure = c.populationFigure;
    s.sectorRecord.starportClass = c.starport;
    s.currentWorld.techLevel = c.techLevel;
    s.currentWorld.atmosphereCode = c.atmosphereCode;
    runReport();
    const std::string report = h.readFile(s.reportState.reportFileName);
    EXPECT_EQ(sectionHeadings(report), c.headings);
    if (c.starport == std::string("X")) continue;
    // For any other class, the starport heading names the class on a line of its own.
    EXPECT_NE(report.find("\r\nSTARPORT TYPE " + std::string(c.starport) + "\r\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace wg::test
