// Whole-program runs on bad input: damaged sector files, hostile records,
// invalid keys and a full key buffer. Each must end (no crash, no hang),
// report its trouble through the error dialog and lose nothing: the report
// and the world list on disk are complete files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "program/program.h"
#include "support/headless.h"

namespace wg::test {
namespace {

using namespace std::chrono_literals;

// The program runs until its key script runs dry. A run that neither ends
// nor waits for a key within the limit is a hang: the test fails, and when
// the run cannot be stopped the test binary stops with it.
int runGuarded(Headless& h, std::chrono::seconds limit = 60s) {
  auto run = std::async(std::launch::async, [&h] { return runProgram(h.io); });
  if (run.wait_for(limit) != std::future_status::ready) {
    ADD_FAILURE() << "the program did not end within " << limit.count() << " s";
    h.io.keyboard.close();  // a run waiting for a key ends there
    if (run.wait_for(10s) != std::future_status::ready) {
      std::fprintf(stderr, "the program hangs outside a key wait\n");
      std::abort();
    }
  }
  return run.get();
}

std::string dataFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(WG_DATA_DIR) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a file; each line ends with CR LF. A file with anything
// after its last CR LF, or with a bare CR or LF, is not a complete file.
bool crlfLines(const std::string& bytes, std::vector<std::string>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find("\r\n", start);
    if (end == std::string::npos) return false;
    std::string line = bytes.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    lines.push_back(std::move(line));
    start = end + 2;
  }
  return true;
}

std::vector<std::string> reportFiles(const Headless& h) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
    if (entry.path().extension() == ".rtf") names.push_back(entry.path().filename().string());
  }
  return names;
}

// A report that was written to its end: the heading and the physical
// sections, CR LF line ends throughout, and, for a world with air, the
// temperature table that closes every such report.
void expectCompleteReport(const Headless& h, const std::string& name, bool withAir) {
  SCOPED_TRACE(name);
  ASSERT_TRUE(h.fileExists(name));
  std::vector<std::string> lines;
  ASSERT_TRUE(crlfLines(h.readFile(name), lines)) << "not a file of CR LF lines";
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[5], "FIRST IMPRESSIONS WHEN YOU OPEN THE AIRLOCK:");
  bool solar = false;
  for (const auto& line : lines) solar = solar || line == "THE SOLAR SYSTEM, PLANETARY DATA:";
  EXPECT_TRUE(solar);
  if (withAir) {
    EXPECT_NE(lines.back().find("Highest Noon temp at"), std::string::npos) << lines.back();
  }
}

const char* const kNamePrompt = " Enter the Worlds name (partial names are OK, capitalization is not needed)";

// The key script of a plain pass: three worlds begin with "ber"; the first
// (Berfeildru in Lishun) is chosen, no values are changed.
const char* const kBerKeys = "ber\r1\rn";
const std::string kBerReport = "2512 Berfeildru           A69A889-A.rtf";
// A search by profile (starport A, size 6, atmosphere 9) with three
// matches; the third, Berfeildru, is chosen.
const char* const kBerCriteriaKeys = "\ra\r6\r6\r9\r9\r\r\r\r\r\r\r\r\r\r\r3\rn";

// The report of that pass on the intact data set. The headless clock is
// fixed, so the generator's seed and every report byte are the same in each
// run that scans the files and asks the same questions.
const std::string& intactBerReport() {
  static const std::string report = [] {
    Headless h;
    h.copyDataFiles();
    h.io.keyboard.pushScriptText(kBerKeys);
    runGuarded(h);
    return h.readFile(kBerReport);
  }();
  return report;
}

std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string bytes(n, '\0');
  for (auto& b : bytes) b = static_cast<char>(gen() & 0xFF);
  return bytes;
}

std::string withCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> fileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// ---------------------------------------------------------------- sector files

struct Damage {
  const char* name;
  std::string deneb;            // the bytes put in place of Deneb.DAT; "-" removes it,
                                // "/" puts a folder in its place
  std::set<int> allowedErrors;  // error codes the scan may report
  bool mustReport;              // at least one error dialog is expected
};

std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }

std::vector<Damage> damagedDenebFiles() {
  const std::string deneb = dataFile("Deneb.DAT");
  auto lines = fileLines(deneb);  // the count, then 43 records
  std::vector<Damage> cases;
  cases.push_back({"Missing", "-", {53}, true});
  cases.push_back({"AFolder", "/", {53}, true});
  cases.push_back({"Empty", "", {62}, true});
  cases.push_back({"CountOnly", "43\r\n", {62}, true});
  // Ten records of 43, the last one cut in the middle, with no line end.
  std::vector<std::string> cut(lines.begin(), lines.begin() + 11);
  cases.push_back({"Truncated", withCrLf(cut).substr(0, withCrLf(cut).size() - 60), {62}, true});
  // Byte 26 ends the file after three records.
  cases.push_back({"EndOfFileByte", withCrLf({lines[0], lines[1], lines[2], lines[3]}) + "\x1a" +
                                        withCrLf(std::vector<std::string>(lines.begin() + 4, lines.end())),
                   {62}, true});
  cases.push_back({"Binary", randomBytes(4096, 7), {9, 62}, false});
  cases.push_back({"BinaryAfterACount", "40\r\n" + randomBytes(4096, 11), {9, 62}, false});
  cases.push_back({"NulBytes", std::string(2000, '\0'), {9, 62}, false});
  // A count of 1,200 with 1,200 records: record 1,001 does not fit.
  std::vector<std::string> big = {"1200"};
  for (int i = 0; i < 1200; ++i) big.push_back(lines[1 + i % 43]);
  cases.push_back({"CountAboveAThousand", withCrLf(big), {9}, true});
  // Commas cut records in two; the count is then reached early.
  std::vector<std::string> commas = lines;
  for (std::size_t i = 1; i < commas.size(); i += 3) commas[i].insert(10, ",");
  commas.push_back("9999 Trailing, record, with, commas");
  cases.push_back({"Commas", withCrLf(commas), {}, false});
  // Records of 10,000 characters, with and without blanks.
  std::vector<std::string> longLines = lines;
  for (std::size_t i = 1; i < longLines.size(); ++i) {
    longLines[i].resize(10000, i % 2 ? 'x' : ' ');
    longLines[i].back() = 'z';
  }
  cases.push_back({"TenThousandCharacterRecords", withCrLf(longLines), {}, false});
  // Line ends of every kind, tabs and a quoted record.
  std::string mixed = lines[0] + "\n";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const char* end = i % 4 == 0 ? "\r" : i % 4 == 1 ? "\n\r" : i % 4 == 2 ? "\n" : "\r\n";
    mixed += (i % 5 == 0 ? "\t \"" + lines[i] + "\" trailing" : lines[i] + "\t  ") + end;
  }
  cases.push_back({"MixedLineEnds", mixed, {}, false});
  cases.push_back({"NegativeCount", "-5\r\n" + withCrLf(std::vector<std::string>(lines.begin() + 1, lines.end())), {}, false});
  cases.push_back({"HugeCount", "1E+30\r\n" + withCrLf(std::vector<std::string>(lines.begin() + 1, lines.end())),
                   {9, 62}, true});
  return cases;
}

class DamagedSectorFile : public ::testing::TestWithParam<Damage> {};

// The damage is in Deneb.DAT, which the scan reads before the chosen
// world's file: the search reports it and goes on, and the pass writes
// exactly the report of an intact data set.
TEST_P(DamagedSectorFile, IsReportedAndTheReportIsWhole) {
  const Damage& d = GetParam();
  const std::string& intact = intactBerReport();
  ASSERT_FALSE(intact.empty());

  Headless h;
  h.copyDataFiles();
  if (d.deneb == "-") {
    std::filesystem::remove(h.folder / "Deneb.DAT");
  } else if (d.deneb == "/") {
    std::filesystem::remove(h.folder / "Deneb.DAT");
    std::filesystem::create_directory(h.folder / "Deneb.DAT");
  } else {
    h.writeFile("Deneb.DAT", d.deneb);
  }
  h.writeFile("Worldlist.txt", "Deneb 0101 from an earlier search\r\n");
  h.io.keyboard.pushScriptText(kBerKeys);
  EXPECT_EQ(runGuarded(h), 0);

  if (d.mustReport) {
    EXPECT_FALSE(h.errors.empty());
  }
  for (int code : h.errors) EXPECT_TRUE(d.allowedErrors.count(code)) << "error " << code;
  for (const auto& text : h.dialogTexts) EXPECT_NE(text.find("\nContinue?"), std::string::npos) << text;
  EXPECT_EQ(reportFiles(h), std::vector<std::string>{kBerReport});
  EXPECT_TRUE(h.readFile(kBerReport) == intact) << "the report differs from the intact data set's";
  EXPECT_TRUE(h.fileExists("Worldlist.txt"));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "");
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
}

INSTANTIATE_TEST_SUITE_P(Deneb, DamagedSectorFile, ::testing::ValuesIn(damagedDenebFiles()),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// "No" at the dialog of a missing file ends the program at once: no report,
// and the world list of the last pass stays as it was.
TEST(DamagedSectorFileNo, EndsTheProgramAndKeepsTheLastWorldList) {
  Headless h;
  h.copyDataFiles();
  std::filesystem::remove(h.folder / "Deneb.DAT");
  const std::string list = "Deneb 0101 from an earlier search\r\n";
  h.writeFile("Worldlist.txt", list);
  h.dialogAnswers = {false};
  h.io.keyboard.pushScriptText(std::string(kBerKeys) + "more keys");
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_EQ(h.errors, std::vector<int>{53});
  EXPECT_TRUE(reportFiles(h).empty());
  EXPECT_EQ(h.readFile("Worldlist.txt"), list);
}

// Damage in the chosen world's own file: it is reported at the scan and
// again when the file is read a second time, and the world is described.
TEST(DamagedChosenFile, ShortFileAndCountAboveAThousand) {
  const auto lines = fileLines(dataFile("Lishun.DAT"));  // Berfeildru is record 36
  ASSERT_EQ(lines[36].substr(0, 15), "2512 Berfeildru");
  {
    SCOPED_TRACE("short file");
    Headless h;
    h.copyDataFiles();
    std::vector<std::string> cut(lines.begin(), lines.begin() + 38);
    h.writeFile("Lishun.DAT", withCrLf(cut));  // count 45, 37 records
    h.io.keyboard.pushScriptText(kBerKeys);
    EXPECT_EQ(runGuarded(h), 0);
    EXPECT_EQ(h.errors, (std::vector<int>{62, 62}));
    expectCompleteReport(h, kBerReport, true);
    EXPECT_EQ(h.screenRow(1), kNamePrompt);
  }
  {
    SCOPED_TRACE("count above 1000");
    Headless h;
    h.copyDataFiles();
    std::vector<std::string> big = lines;
    big[0] = "1500";
    for (int i = 0; i < 1500 - 45; ++i) big.push_back("3240 Filler" + std::to_string(i));
    h.writeFile("Lishun.DAT", withCrLf(big));
    h.io.keyboard.pushScriptText(kBerKeys);
    EXPECT_EQ(runGuarded(h), 0);
    EXPECT_EQ(h.errors, (std::vector<int>{9, 9}));
    expectCompleteReport(h, kBerReport, true);
    EXPECT_TRUE(h.readFile(kBerReport) == intactBerReport()) << "filler outside the window changed the report";
  }
}

// A record that holds a comma is cut there: "Vesk, Lower" is found as
// "Vesk" and described under that record; the rest of its line becomes a
// record of its own.
TEST(DamagedChosenFile, RecordWithACommaIsDescribedAsCut) {
  Headless h;
  h.copyDataFiles();
  h.io.keyboard.pushScriptText("vesk\rn");
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_EQ(reportFiles(h), std::vector<std::string>{"0204 Vesk.rtf"});
  expectCompleteReport(h, "0204 Vesk.rtf", false);
  std::vector<std::string> lines;
  ASSERT_TRUE(crlfLines(h.readFile("0204 Vesk.rtf"), lines));
  EXPECT_EQ(lines[0], "Vesk");
  EXPECT_EQ(lines[2], "0204 0-TEST");
}

// A chosen record of 10,000 characters: the report is named after its
// first 35 characters and titled with columns 6 to 60; a search by profile
// that lists it writes the whole record to the world list.
TEST(DamagedChosenFile, TenThousandCharacterRecord) {
  Headless h;
  h.copyDataFiles();
  auto lines = fileLines(dataFile("0-TEST.DAT"));
  std::string longRecord = "0710 Longfellow           B99A999-E Hi In";
  std::string tail;
  for (int i = 0; tail.size() < 10000 - longRecord.size(); ++i) tail += (i % 7 ? "word" : ", x") + std::string(" ");
  longRecord += tail.substr(0, 10000 - longRecord.size());
  std::string noComma = longRecord;
  for (auto& c : noComma) c = c == ',' ? ';' : c;
  ASSERT_EQ(noComma.size(), 10000u);
  lines[0] = "13";  // 12 lines, one cut in two at its comma, and the new one
  lines.push_back(noComma);
  h.writeFile("0-TEST.DAT", withCrLf(lines));
  // B99A999-E: only this world of the data set.
  h.io.keyboard.pushScriptText("\rb\r9\r9\r9\r9\r10\r10\r9\r9\r9\r9\r9\r9\r14\r14\r");
  h.io.keyboard.pushScriptText("n");
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_TRUE(h.errors.empty());
  const std::string name = noComma.substr(0, 35) + ".rtf";
  ASSERT_EQ(reportFiles(h), std::vector<std::string>{name});
  expectCompleteReport(h, name, true);
  std::vector<std::string> report;
  ASSERT_TRUE(crlfLines(h.readFile(name), report));
  EXPECT_EQ(report[0], noComma.substr(5, 55));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "0-TEST " + noComma + "\r\n");
}

// Records of random bytes (a fixed seed), each chosen in its own pass. Some
// have a hex that places them, some do not (the pass then starts over).
// Whatever their bytes, every pass ends, every error is one of the
// platform's codes, and every report that is written is complete and lies
// in the program's folder.
TEST(DamagedChosenFile, BinaryRecordsAreDescribedOrSkipped) {
  Headless h;
  h.copyDataFiles();
  std::mt19937 gen(2024);
  std::vector<std::string> records;
  const int n = 24;
  for (int k = 0; k < n; ++k) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02d%02d", 1 + k % 8, 1 + k * 3 % 40);
    std::string rec = (k % 3 == 2 ? std::string("\x01\xfe/.") : std::string(hex)) + " Zq" + std::to_string(k + 10);
    std::size_t len = 20 + gen() % 200;
    while (rec.size() < len) {
      char c = static_cast<char>(gen() & 0xFF);
      if (c == '\r' || c == '\n' || c == ',' || c == '\x1a') continue;
      rec += c;
    }
    records.push_back(rec);
  }
  std::vector<std::string> file = {std::to_string(n)};
  file.insert(file.end(), records.begin(), records.end());
  h.writeFile("0-TEST.DAT", withCrLf(file));
  for (int k = 0; k < n; ++k) h.io.keyboard.pushScriptText("zq" + std::to_string(k + 10) + "\rn");
  EXPECT_EQ(runGuarded(h, 120s), 0);

  const std::set<int> known = {4, 5, 6, 9, 11, 52, 53, 54, 55, 62, 64, 75, 76};
  for (int code : h.errors) EXPECT_TRUE(known.count(code)) << "error " << code;
  const auto reports = reportFiles(h);
  EXPECT_GE(reports.size(), static_cast<std::size_t>(n / 2));
  for (const auto& name : reports) {
    std::vector<std::string> lines;
    EXPECT_TRUE(crlfLines(h.readFile(name), lines)) << name;
    for (unsigned char c : name) EXPECT_TRUE(c >= 0x20 && c != 0x7F && c != '/' && c != '\\') << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
  }
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
}

// Profile digits beyond the tables (hydrographics F, atmosphere N, size N,
// starport Z, government and law N, stellar data of an unknown kind): each
// world is described; a subscript beyond a table is reported as error 9
// and the pass goes on to a complete report.
TEST(DamagedChosenFile, ProfileDigitsBeyondTheTables) {
  Headless h;
  h.copyDataFiles();
  const std::vector<std::string> records = {
      "0101 Zqhydro              A44F789-A Wa                                  { +1 } (A56+1) [7777]       N    523 10 RzCo G2 V",
      "0202 Zqatmo               B8N5789-A                                     { +1 } (A56+1) [7777]       N    523 10 RzCo K0 III",
      "0303 Zqsize               CN55789-A                                     { +1 } (A56+1) [7777]       N    523 10 RzCo M9 D",
      "0404 Zqport               Z655NNN-N                                     { +9 } (NNN+9) [NNNN]       N  R 9N9 99 ZzZz Q9 XI",
      "0505 Zqstar               A655789-A                                     { +1 } (A56+1) [7777]       N    523 10 RzCo ?? ??",
  };
  std::vector<std::string> lines = {std::to_string(records.size())};
  lines.insert(lines.end(), records.begin(), records.end());
  h.writeFile("0-TEST.DAT", withCrLf(lines));
  for (const char* name : {"zqhydro", "zqatmo", "zqsize", "zqport", "zqstar"}) {
    h.io.keyboard.pushScriptText(std::string(name) + "\rn");
  }
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_FALSE(h.errors.empty());
  for (int code : h.errors) EXPECT_TRUE(code == 9 || code == 5 || code == 6) << "error " << code;
  const auto reports = reportFiles(h);
  EXPECT_EQ(reports.size(), records.size());
  for (const auto& record : records) expectCompleteReport(h, record.substr(0, 35) + ".rtf", true);
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
}

// ---------------------------------------------------------------- hostile names

// Records whose first 35 characters would name a path outside the folder,
// or hold control bytes: the report is written inside the folder, under the
// name with those characters replaced, and nothing appears anywhere else.
TEST(HostileReportName, StaysInTheProgramFolder) {
  Headless h;
  h.copyDataFiles();
  const std::string marker = "wgEsc" + h.folder.filename().string().substr(8, 6);
  struct Hostile {
    std::string record;
    std::string typed;
    std::string reportName;
  };
  const std::string uwp = "B788899-C Ag";
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  const std::vector<Hostile> cases = {
      {"0101 " + pad("../../" + marker + "1", 20) + " " + uwp, "../../" + marker + "1",
       "0101 " + pad(".._.._" + marker + "1", 20) + " B788899-C.rtf"},
      {"0202 " + pad("/tmp/" + marker + "2", 20) + " " + uwp, "/tmp/" + marker + "2",
       "0202 " + pad("_tmp_" + marker + "2", 20) + " B788899-C.rtf"},
      {"0303 " + pad("..\\..\\" + marker + "3", 20) + " " + uwp, "..\\..\\" + marker + "3",
       "0303 " + pad(".._.._" + marker + "3", 20) + " B788899-C.rtf"},
      {"0404 " + pad("Ctl\x01\x02\x1b[2J\x7f" + marker, 20) + " " + uwp, "ctl",
       "0404 " + pad("Ctl___[2J_" + marker, 20) + " B788899-C.rtf"},
      {"0505 " + pad(".." + marker + "\t\t5", 20) + " " + uwp, ".." + marker,
       "0505 " + pad(".." + marker + "__5", 20) + " B788899-C.rtf"},
      {"0606 " + pad("-rf ~ *? $HOME" + marker, 20) + " " + uwp, "-rf ~",
       "0606 " + pad("-rf ~ *? $HOME" + marker, 20) + " B788899-C.rtf"},
  };
  std::vector<std::string> lines = {std::to_string(cases.size())};
  for (const auto& c : cases) lines.push_back(c.record);
  h.writeFile("0-TEST.DAT", withCrLf(lines));
  for (const auto& c : cases) h.io.keyboard.pushScriptText(c.typed + "\rn");
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_TRUE(h.errors.empty());

  std::set<std::string> expected;
  for (const auto& c : cases) expected.insert(c.reportName);
  const auto written = reportFiles(h);
  EXPECT_EQ(std::set<std::string>(written.begin(), written.end()), expected);
  for (const auto& name : expected) expectCompleteReport(h, name, true);
  // Nothing named after a record outside the folder.
  for (const auto& dir : {h.folder.parent_path(), std::filesystem::path("/tmp"), h.folder.parent_path().parent_path()}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      EXPECT_EQ(entry.path().filename().string().find(marker), std::string::npos) << entry.path();
    }
  }
}

// A report name that the file system refuses (a folder stands in its
// place). Answered Yes, every write reports its own error and the pass goes
// on to a complete world list and the restart; the folder is left alone.
// Answered No, the program ends and the last world list stays as it was.
TEST(HostileReportName, RefusedByTheFileSystem) {
  const std::string record = fileLines(dataFile("Lishun.DAT"))[36];
  {
    SCOPED_TRACE("Yes");
    Headless h;
    h.copyDataFiles();
    std::filesystem::create_directory(h.folder / kBerReport);
    h.io.keyboard.pushScriptText(kBerCriteriaKeys);
    EXPECT_EQ(runGuarded(h), 0);
    ASSERT_GE(h.errors.size(), 2u);
    EXPECT_EQ(h.errors.front(), 75);
    for (std::size_t k = 1; k < h.errors.size(); ++k) EXPECT_EQ(h.errors[k], 52) << "dialog " << k;
    EXPECT_TRUE(std::filesystem::is_directory(h.folder / kBerReport));
    EXPECT_TRUE(std::filesystem::is_empty(h.folder / kBerReport));
    std::vector<std::string> list;
    ASSERT_TRUE(crlfLines(h.readFile("Worldlist.txt"), list));
    ASSERT_FALSE(list.empty());
    bool listed = false;
    for (const auto& line : list) listed = listed || line == "Lishun " + record;
    EXPECT_TRUE(listed);
    EXPECT_EQ(h.screenRow(1), kNamePrompt);
  }
  {
    SCOPED_TRACE("No");
    Headless h;
    h.copyDataFiles();
    std::filesystem::create_directory(h.folder / kBerReport);
    h.writeFile("Worldlist.txt", "Deneb 0101 from an earlier search\r\n");
    h.dialogAnswers = {false};
    h.io.keyboard.pushScriptText(kBerKeys);
    EXPECT_EQ(runGuarded(h), 0);
    EXPECT_EQ(h.errors, std::vector<int>{75});
    EXPECT_EQ(h.readFile("Worldlist.txt"), "Deneb 0101 from an earlier search\r\n");
  }
}

// The world list cannot be written (a folder named Worldlist.txt): the
// report before it is complete, the open and every line report errors, and
// the program starts over.
TEST(HostileReportName, WorldListRefused) {
  Headless h;
  h.copyDataFiles();
  std::filesystem::create_directory(h.folder / "Worldlist.txt");
  h.io.keyboard.pushScriptText(kBerCriteriaKeys);
  EXPECT_EQ(runGuarded(h), 0);
  ASSERT_GE(h.errors.size(), 2u);
  EXPECT_EQ(h.errors.front(), 75);
  for (std::size_t k = 1; k < h.errors.size(); ++k) EXPECT_EQ(h.errors[k], 52);
  expectCompleteReport(h, kBerReport, true);
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
}

// ---------------------------------------------------------------- keys

std::vector<std::string> keys(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) out.emplace_back(1, c);
  return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Keys that no line entry may take: extended keys, control keys, and for a
// number everything that cannot continue a number; a character typed and
// erased again changes nothing either.
std::vector<std::string> textJunk() {
  return {",", "\"", "\x01", "\x1b", "\t", "\x7f", console::extendedKey(72), console::extendedKey(75),
          "q", "\b", std::string(1, '\0'), ",", "\""};
}
std::vector<std::string> numberJunk() {
  return {"a", "Z", "q", "r", ",", "\"", " ", "\x01", "\x1b", "\t", console::extendedKey(80), "y", "7", "\b"};
}

struct Outcome {
  std::vector<int> errors;
  std::vector<std::string> reports;
  std::string report;
  std::string worldList;
};

Outcome runKeys(const std::vector<std::string>& script) {
  Headless h;
  h.copyDataFiles();
  h.io.keyboard.pushScript(script);
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
  Outcome o{h.errors, reportFiles(h), {}, h.readFile("Worldlist.txt")};
  if (o.reports.size() == 1) o.report = h.readFile(o.reports.front());
  return o;
}

void expectSameOutcome(const Outcome& clean, const Outcome& dirty) {
  EXPECT_TRUE(clean.errors.empty());
  EXPECT_TRUE(dirty.errors.empty());
  ASSERT_EQ(clean.reports.size(), 1u);
  EXPECT_EQ(dirty.reports, clean.reports);
  EXPECT_TRUE(dirty.report == clean.report) << "the reports differ";
  EXPECT_EQ(dirty.worldList, clean.worldList);
}

// Invalid keys at every prompt of a name search with four typed values give
// the same pass as clean typing.
TEST(InvalidKeys, AtEveryPromptOfANameSearch) {
  std::vector<std::string> clean = keys("ber\r2\ry15\r23.5\r30\r0.9\r");
  std::vector<std::string> dirty = {"\b"};  // on an empty entry
  append(dirty, textJunk());
  append(dirty, keys("b"));
  append(dirty, textJunk());
  append(dirty, keys("er\r"));
  // A number above the matches is asked again.
  append(dirty, numberJunk());
  append(dirty, keys("99\r"));
  append(dirty, numberJunk());
  append(dirty, keys("2\ry"));
  append(dirty, numberJunk());
  append(dirty, keys("1-5"));  // a minus after a digit is refused
  append(dirty, numberJunk());
  append(dirty, keys("\r23..5\r30"));  // so is a second point
  append(dirty, numberJunk());
  append(dirty, keys("\r0.9"));
  append(dirty, numberJunk());
  append(dirty, keys("\r"));
  expectSameOutcome(runKeys(clean), runKeys(dirty));
}

// The same for the criteria dialogue, where "Y" at the question asks for
// the values like "y" does.
TEST(InvalidKeys, AtEveryPromptOfTheCriteriaDialogue) {
  std::vector<std::string> clean = keys("\ra\r6\r6\r9\r9\r\r\r\r\r\r\r\r\r\r\r3\rY\r\r\r\r");
  std::vector<std::string> dirty;
  append(dirty, textJunk());
  append(dirty, keys("\r"));
  append(dirty, textJunk());
  append(dirty, keys("a\r"));
  for (const char* answer : {"6", "6", "9", "9", "", "", "", "", "", "", "", "", "", ""}) {
    append(dirty, numberJunk());
    append(dirty, keys(std::string(answer) + "\r"));
  }
  append(dirty, numberJunk());
  append(dirty, keys("3\rY"));
  for (int k = 0; k < 4; ++k) {
    append(dirty, numberJunk());
    append(dirty, keys("\r"));
  }
  const Outcome a = runKeys(clean);
  expectSameOutcome(a, runKeys(dirty));
  std::vector<std::string> list;
  ASSERT_TRUE(crlfLines(a.worldList, list));
  EXPECT_EQ(list.size(), 3u);
}

// An extended key or any other key at the question means "no", like "n";
// these overlays roll no dice, so the report is the same.
TEST(InvalidKeys, AtTheQuestionMeanNo) {
  const Outcome n = runKeys(keys("ber\r1\rn"));
  for (const std::string& key : {console::extendedKey(72), std::string("\x1b"), std::string("\r"),
                                 std::string("\x00", 1), std::string("Q")}) {
    std::vector<std::string> script = keys("ber\r1\r");
    script.push_back(key);
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(key.back())));
    expectSameOutcome(n, runKeys(script));
  }
}

// A list pause takes any key, an extended one included; only "q" and "r"
// act there.
TEST(InvalidKeys, AtAListPause) {
  // Starport C and size 8: 31 worlds, so the list pauses once.
  const std::string dialogue = "\rc\r8\r8\r\r\r\r\r\r\r\r\r\r\r\r\r";
  std::vector<std::string> clean = keys(dialogue + " 21\rn");
  std::vector<std::string> dirty = keys(dialogue);
  dirty.push_back(console::extendedKey(72));
  append(dirty, keys("21\rn"));
  const Outcome a = runKeys(clean);
  std::vector<std::string> list;
  ASSERT_TRUE(crlfLines(a.worldList, list));
  ASSERT_GT(list.size(), 21u);
  ASSERT_LT(list.size(), 40u);
  expectSameOutcome(a, runKeys(dirty));
}

// Typed values at the ends of the number range (a day of 1E-30 or 1E+30
// hours, a tilt of -3E+38 degrees): the pass ends and its report is complete;
// a value too large for a template is widened, an infinite one is refused
// with error 5.
TEST(InvalidKeys, ExtremeTypedValues) {
  const std::string bernsu = "2836 Bernsu               E7C9234-4.rtf";
  for (const char* values : {"1e30\r1e30\r1e30\r1e30\r", "-1e30\r-1e30\r-1e30\r-1e30\r",
                             "1e-30\r1e-30\r1e-30\r1e-30\r", "3e38\r3e38\r3e38\r3e38\r",
                             "-3e38\r-3e38\r-3e38\r-3e38\r", "0\r0\r.0001\r0\r", "-273\r180\r-24\r-1\r"}) {
    SCOPED_TRACE(values);
    Headless h;
    h.copyDataFiles();
    h.io.keyboard.pushScriptText(std::string("ber\r2\ry") + values);
    EXPECT_EQ(runGuarded(h), 0);
    for (int code : h.errors) EXPECT_EQ(code, 5);
    EXPECT_EQ(reportFiles(h), std::vector<std::string>{bernsu});
    expectCompleteReport(h, bernsu, true);
    EXPECT_EQ(h.screenRow(1), kNamePrompt);
  }
}

// The key buffer holds 15 keys; more typed ahead are dropped, and the
// program goes on with what it holds. When the user types the dropped keys
// again, the pass is the same as with the keys typed one by one.
TEST(FullKeyBuffer, DropsKeysBeyondFifteenAndLosesNothingElse) {
  const Outcome clean = runKeys(keys("ber\r2\ry15\r23.5\r30\r0.9\r"));

  Headless h;
  h.copyDataFiles();
  const auto ahead = keys("ber\r2\ry15\r23.5\r30\r0.9\r");
  std::vector<bool> taken;
  for (const auto& k : ahead) taken.push_back(h.io.keyboard.push(k));
  EXPECT_EQ(h.io.keyboard.waiting(), 15u);
  for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i], i < 15) << "key " << i;
  EXPECT_FALSE(h.io.keyboard.push("x"));

  // The program reads the 15 keys and waits at "Length of day"; the user
  // types the rest there.
  int starved = 0;
  h.io.keyboard.setStarvedHandler([&] {
    ++starved;
    if (starved == 1) {
      EXPECT_EQ(h.screenRow(h.io.screen.row()), "Length of day in hours?");
      for (const auto& k : keys("30\r0.9\r")) EXPECT_TRUE(h.io.keyboard.push(k));
      return;
    }
    throw console::EndProgram{0};
  });
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_EQ(starved, 2);
  EXPECT_TRUE(h.errors.empty());
  ASSERT_EQ(reportFiles(h), clean.reports);
  EXPECT_TRUE(h.readFile(clean.reports.front()) == clean.report);
  EXPECT_EQ(h.screenRow(1), kNamePrompt);
}

// Keys pushed from another thread while the program runs, as the window
// pushes them, in bursts larger than the buffer: a burst only waits for
// room, no key is lost or reordered, and the pass is the clean one.
TEST(FullKeyBuffer, BurstsFromAnotherThread) {
  const auto script = keys("ber\r2\ry15\r23.5\r30\r0.9\r");
  const Outcome clean = runKeys(script);

  Headless h;
  h.copyDataFiles();
  h.io.keyboard.setStarvedHandler(nullptr);
  auto run = std::async(std::launch::async, [&h] { return runProgram(h.io); });
  // Whatever happens here, the window closes before the run is awaited.
  struct CloseWindow {
    console::Keyboard& keyboard;
    ~CloseWindow() { keyboard.close(); }
  } closeWindow{h.io.keyboard};
  for (const auto& k : script) {
    // The typist waits while the buffer is full.
    for (int tries = 0; !h.io.keyboard.push(k); ++tries) {
      ASSERT_LT(tries, 20000) << "the buffer never made room";
      std::this_thread::sleep_for(1ms);
    }
  }
  // The report is written once the last key is read; wait for the restart.
  for (int tries = 0; tries < 6000 && reportFiles(h).empty(); ++tries) std::this_thread::sleep_for(10ms);
  for (int tries = 0; tries < 6000 && h.screenRow(1) != kNamePrompt; ++tries) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(50ms);
  h.io.keyboard.close();  // the window closes: the program ends at its key wait
  ASSERT_EQ(run.wait_for(30s), std::future_status::ready);
  EXPECT_EQ(run.get(), 0);
  EXPECT_TRUE(h.errors.empty());
  ASSERT_EQ(reportFiles(h), clean.reports);
  EXPECT_TRUE(h.readFile(clean.reports.front()) == clean.report);
}

// A pass that ends at a key wait ("q" at the question) leaves the last
// pass's report and world list as they were.
TEST(CompleteFiles, EndingAtAKeyWaitKeepsTheLastPassFiles) {
  Headless h;
  h.copyDataFiles();
  h.io.keyboard.pushScriptText(kBerCriteriaKeys);
  h.io.keyboard.pushScriptText("ber\r1\rq ");
  EXPECT_EQ(runGuarded(h), 0);
  EXPECT_TRUE(h.errors.empty());
  // "q" ended the program through "Press any key to continue".
  EXPECT_EQ(h.screenRow(25), "Press any key to continue");
  std::vector<std::string> list;
  ASSERT_TRUE(crlfLines(h.readFile("Worldlist.txt"), list));
  EXPECT_EQ(list.size(), 3u);
  expectCompleteReport(h, kBerReport, true);
  EXPECT_EQ(reportFiles(h).size(), 1u);
}

}  // namespace
}  // namespace wg::test
