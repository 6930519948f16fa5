// A world whose star has no mass (an M subgiant): its year is endless, so the
// report names no year at all, and the run is otherwise a plain one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/program.h"
#include "support/headless.h"

namespace wg::test {
namespace {

const std::string kDeg = "\xB0";

class MasslessStar : public ::testing::Test {
 protected:
  // Runs the program on one record of the given stellar data and returns
  // the lines of its report.
  std::vector<std::string> report(const std::string& stellarData) {
    h.copyDataFiles();
    const std::string record = "0101 Umbrasel             B765766-9 Ag                                       { +2 } "
                               "(A78+2) [8A7C]       N  A 312 10 RzCo " +
                               stellarData;
    h.writeFile("0-TEST.DAT", "1\r\n" + record + "\r\n");
    h.io.keyboard.pushScriptText("umbrasel\rn");
    EXPECT_EQ(runProgram(h.io), 0);
    EXPECT_TRUE(h.errors.empty()) << "error dialog " << (h.errors.empty() ? 0 : h.errors.front());
    return crlfLines(h.readFile(record.substr(0, 35) + ".rtf"));
  }

  static std::size_t lineAfter(const std::vector<std::string>& lines, const std::string& heading) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == heading) return i + 1;
    }
    ADD_FAILURE() << "no line " << heading;
    return lines.size();
  }

  Headless h;
};

TEST_F(MasslessStar, ReportNamesNoYear) {
  const auto lines = report("M0 IV");
  ASSERT_GT(lines.size(), 40u);

  // The solar system paragraph ends its orbit sentence at the distance.
  const std::size_t solar = lineAfter(lines, "THE SOLAR SYSTEM, PLANETARY DATA:") + 1;
  ASSERT_LT(solar, lines.size());
  EXPECT_EQ(lines[solar],
            " Umbrasel's sun is a red Subgiant (M0 IV). It has a Mass of 0 and a Luminosity of 0. It's perceived "
            "size is 0% SOL. The system has 10 worlds, 2 of which are gas giants and 1 asteroid belt. Umbrasel "
            "circles its sun in Orbit 0, at a distance of 29.92 Million kilometers. The planetary axis is tilted 8" +
                kDeg +
                ". The majority of Umbrasel's surface is covered by land, with the exception of 4 major Oceans, 6 "
                "minor Oceans, 12 small Seas, 4 scattered Lakes. The system is flagged as an Amber Zone.");

  // The temperature section: no year line, season days left blank, and all
  // eleven hex rows and the day diagram after them.
  const std::size_t temperatures = lineAfter(lines, "TEMPERATURES PER HEXROW (HR) in " + kDeg + "C:");
  ASSERT_LT(temperatures + 3, lines.size());
  EXPECT_EQ(lines[temperatures], "");
  EXPECT_EQ(lines[temperatures + 1], "");
  EXPECT_EQ(lines[temperatures + 2], " HR  Spring          Summer         Autumn         Winter        ");
  EXPECT_EQ(lines.size(), temperatures + 3 + 22 + 6);
  std::string first = "  1 ";
  for (int k = 0; k < 12; ++k) first += "-255" + kDeg;
  EXPECT_EQ(lines[temperatures + 4], first);
  EXPECT_EQ(lines[temperatures + 24].substr(0, 4), " 11 ");
  EXPECT_EQ(lines.back(), "       L..................Highest Noon temp at    6:00");

  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("Year length"), std::string::npos) << line;
    EXPECT_EQ(line.find("year has a duration"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace wg::test
