// Whole passes from the name prompt to the report and back to the prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/program.h"
#include "support/headless.h"

namespace wg::test {
namespace {

std::vector<std::string> reportFiles(const Headless& h) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
    if (entry.path().extension() == ".rtf") names.push_back(entry.path().filename().string());
  }
  return names;
}

const char* const kNamePrompt = " Enter the Worlds name (partial names are OK, capitalization is not needed)";

TEST(WholePass, NameSearchWritesReportAndEmptyWorldList) {
  Headless h;
  h.copyDataFiles();
  h.writeFile("Worldlist.txt", "left from before\r\n");
  h.io.keyboard.pushScriptText("Tyneil\rn");
  EXPECT_EQ(runProgram(h.io), 0);  // stops at the next name prompt

  const std::string name = "0119 Tyneil" + std::string(15, ' ') + "B140878-7.rtf";
  ASSERT_EQ(reportFiles(h), std::vector<std::string>{name});
  const auto report = crlfLines(h.readFile(name));
  ASSERT_GE(report.size(), 7u);
  EXPECT_EQ(report[0].rfind("Tyneil" + std::string(15, ' ') + "B140878-7 ", 0), 0u);
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2], "0119 Spinward Marches");
  EXPECT_EQ(report[5], "FIRST IMPRESSIONS WHEN YOU OPEN THE AIRLOCK:");
  EXPECT_TRUE(h.fileExists("Worldlist.txt"));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "");

  EXPECT_EQ(h.screenRow(1), kNamePrompt);  // the restart cleared the notice
  EXPECT_TRUE(h.errors.empty());
}

TEST(WholePass, RangeSearchWritesOneWorldListLinePerMatch) {
  Headless h;
  h.copyDataFiles();
  // Empty name, starport A, size 6 to 6, atmosphere 5 to 5, the rest full.
  h.io.keyboard.pushScriptText("\rA\r6\r6\r5\r5\r\r\r\r\r\r\r\r\r\r\r");
  h.io.keyboard.pushScriptText("2\rn");
  EXPECT_EQ(runProgram(h.io), 0);

  const auto list = crlfLines(h.readFile("Worldlist.txt"));
  ASSERT_EQ(list.size(), 3u);
  const auto reports = reportFiles(h);
  ASSERT_EQ(reports.size(), 1u);
  // The report is named after the record of match 2.
  const std::string& chosen = list[1];
  bool named = false;
  for (std::size_t at = chosen.find(' '); at != std::string::npos; at = chosen.find(' ', at + 1)) {
    if (chosen.substr(at + 1, 35) + ".rtf" == reports[0]) named = true;
  }
  EXPECT_TRUE(named) << reports[0];
  for (const auto& line : list) {
    SCOPED_TRACE(line);
    EXPECT_NE(line.find(" A65"), std::string::npos);
  }
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::test
