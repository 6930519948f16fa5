// Fixed-seed golden reports: the whole program runs headless from the name
// prompt to the written report, and each report is compared byte for byte
// with its file under tests/golden/. The harness clock is fixed, so start-up
// seeds the generator with the same value in every run.
//
// To regenerate the golden files after an intended change of a report:
//   WG_UPDATE_GOLDEN=1 ./test_program --gtest_filter='*GoldenReport*'
// then review the differences before checking them in.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "program/program.h"
#include "support/headless.h"

namespace {

struct GoldenCase {
  const char* golden;      // file name under tests/golden
  const char* keys;        // the key script, one key per character
  const char* reportName;  // the report file the program must write
};

std::ostream& operator<<(std::ostream& out, const GoldenCase& c) { return out << c.golden; }

std::filesystem::path goldenFolder() { return std::filesystem::path(WG_SOURCE_DIR) / "tests" / "golden"; }

bool updating() {
  const char* v = std::getenv("WG_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines split at LF; each keeps its CR, so a missing CR shows in the message.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    line += c;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string visible(const std::string& line) {
  std::string out;
  for (unsigned char c : line) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 32 || c > 126) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The first line where the two reports differ, with its number, or "".
std::string firstDifference(const std::string& expected, const std::string& actual) {
  auto want = splitLines(expected);
  auto got = splitLines(actual);
  for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
    std::string w = i < want.size() ? want[i] : std::string();
    std::string g = i < got.size() ? got[i] : std::string();
    if (w == g) continue;
    std::size_t col = 0;
    while (col < w.size() && col < g.size() && w[col] == g[col]) ++col;
    std::ostringstream msg;
    msg << "first difference in line " << i + 1 << ", byte " << col + 1 << "\n"
        << "  golden: " << (i < want.size() ? visible(w) : "<end of file>") << "\n"
        << "  actual: " << (i < got.size() ? visible(g) : "<end of file>");
    return msg.str();
  }
  return {};
}

// Runs the program until the key script runs out and returns the names of
// the report files it wrote.
std::vector<std::string> runWithKeys(wg::test::Headless& h, const char* keys, int& exitCode) {
  h.copyDataFiles();
  h.io.keyboard.pushScriptText(keys);
  exitCode = wg::runProgram(h.io);
  std::vector<std::string> reports;
  for (const auto& entry : std::filesystem::directory_iterator(h.folder)) {
    if (entry.path().extension() == ".rtf") reports.push_back(entry.path().filename().string());
  }
  return reports;
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesGoldenFile) {
  const GoldenCase& c = GetParam();
  wg::test::Headless h;
  int exitCode = -1;
  auto reports = runWithKeys(h, c.keys, exitCode);

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(h.errors.empty()) << "error dialog " << (h.errors.empty() ? 0 : h.errors.front());
  ASSERT_EQ(reports.size(), 1u) << "expected exactly one report file";
  EXPECT_EQ(reports.front(), c.reportName);
  // A name search leaves the world list empty.
  EXPECT_TRUE(h.fileExists("Worldlist.txt"));
  EXPECT_EQ(h.readFile("Worldlist.txt"), "");

  std::string actual = h.readFile(reports.front());
  auto path = goldenFolder() / c.golden;
  if (updating()) {
    std::filesystem::create_directories(goldenFolder());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    GTEST_SKIP() << "golden file written: " << path;
  }

  ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path
                                             << " (WG_UPDATE_GOLDEN=1 writes it)";
  std::string expected = readBytes(path);
  EXPECT_TRUE(actual == expected) << firstDifference(expected, actual);
}

// Each key script names one world, takes it (typing its number when the
// name has several matches) and answers "n" to the question on randomized
// values; the report follows without another key, and the restart's name
// prompt finds no key left, which ends the run.
const GoldenCase kCases[] = {
    // Starport B, population 9, tech level B, dense atmosphere, amber zone.
    {"cornerstone.rtf", "Cornerstone\rn", "0101 Cornerstone          B788987-B.rtf"},
    // Starport X, unpopulated, tech level 0, no atmosphere.
    {"qirrastane.rtf", "Qirrastane\rn", "0512 Qirrastane           X200000-0.rtf"},
    // Size "S", no atmosphere, starport D, population 2.
    {"oskarrow.rtf", "Oskarrow\rn", "1317 Oskarrow             DS00212-9.rtf"},
    // Starport A, tainted atmosphere (taint rolled), tech level G, red zone.
    {"farthest_light.rtf", "Farthest Light\rn", "3140 Farthest Light       A443FDJ-G.rtf"},
    // Starport A, insidious atmosphere, population A, tech level D.
    {"hallowmere.rtf", "Hallowmere\rn", "0408 Hallowmere           A9C7ADF-D.rtf"},
    // Two records with the same name and profile: the second is chosen, but
    // the first in file order is the one placed and described. Starport C.
    {"twin_lanterns.rtf", "Twin Lanterns\r2\rn", "0810 Twin Lanterns        C566776-8.rtf"},
    // A short record: starport E, tech level 5, population digit 1 with a
    // figure below 1 at the last decode, so written as unpopulated.
    {"shortfall.rtf", "Shortfall\rn", "0305 Shortfall            E310100-5.rtf"},
    // A sector file with shifted columns: starport A, tainted thin atmosphere.
    {"naitrelgel.rtf", "Naitrelgel\rn", "0440 Naitrelgel           A742578-B.rtf"},
    // A busy world with main, feeder and minor trade routes.
    {"high_feingizi.rtf", "High Feingizi\rn", "2113 High Feingizi        B453989-D.rtf"},
    // Population 1 at a class A port without gas giants, over oceans.
    {"ceiro.rtf", "Ceiro\rn", "0406 Ceiro                A486168-9.rtf"},
    // A water world of population 1 under a feudal technocracy.
    {"begarnnand_rest.rtf", "Begarnnand\rn", "1017 Begarnnand Rest      B78A158-A.rtf"},
    // An exotic atmosphere.
    {"fort_malmo.rtf", "Fort Malmo\rn", "3133 Fort Malmo           A8A3531-D.rtf"},
};

INSTANTIATE_TEST_SUITE_P(Worlds, GoldenReport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                           std::string file = info.param.golden;
                           std::string name;
                           bool upper = true;
                           for (char ch : file.substr(0, file.find('.'))) {
                             if (ch == '_') {
                               upper = true;
                               continue;
                             }
                             name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
                             upper = false;
                           }
                           return name;
                         });

}  // namespace
