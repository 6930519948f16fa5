/*
 * Checks writeTemperatureTable and writeDayLengthDiagram, with the fixture world switched to size
 * 8. The table writes a heading, a year line and a season header with day counts. Then it writes
 * one line per hex row with noon, mean and night for each of four seasons, and ends with the day
 * diagram. The row and rowLine helpers build and find hex-row lines in the " %2d " plus "%4d°"
 * layout. Edge cases cover no air, small or oversized worlds, an endless year, the absolute-zero
 * floor, field overflow, and how diagram hours are rounded.
 */
#include <cmath>
#include <limits>

#include "report_fixture.h"
#include "support/case_text.h"

namespace wg::test {
namespace {

// The example world: size 8, 15 degrees, tilt 23.5 (season factors 6, 5, 4,
// 3), day rise 6, night drop 10.8, one standard year of 24-hour days.
class TemperatureTable : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // Size 8 reads band column 3. Row 1 traced: band 21 gives mean 15 + 21 = 36, noon 36 + 6 = 42,
    // night 36 - 10.8 = 25.2, shown 25.
    w.worldSize = 8;
  }

  std::vector<std::string> table() {
    writeTemperatureTable(s);
    return reportLines();
  }

  // The line of hex row hr in a written table.
  static std::string rowLine(const std::vector<std::string>& lines, int hr) {
    char start[16];
    // Hex-row lines start with the row number in two columns between blanks, which tells them
    // apart from the header and diagram lines.
    std::snprintf(start, sizeof start, " %2d ", hr);
    for (const auto& line : lines) {
      if (line.rfind(start, 0) == 0) return line;
    }
    return "<no row " + std::to_string(hr) + ">";
  }

  // Hex row: spring, summer, autumn, winter as noon, mean, night.
  static std::string row(int hr, std::vector<int> v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, " %2d ", hr);
    std::string line = buf;
    for (int x : v) {
      // Each value takes four columns followed by the degree byte, so wider values push the later
      // columns right.
      std::snprintf(buf, sizeof buf, "%4d", x);
      line += buf + kDeg;
    }
    return line;
  }
};

TEST_F(TemperatureTable, WholeSectionOfTheExampleWorld) {
  const std::vector<std::string> expected = {
      "",
      "TEMPERATURES PER HEXROW (HR) in " + kDeg + "C:",
      "",
      " Year length        :    1.00 Terra =  365 planetary days",
      "",
      " HR  Spring     91   Summer    91   Autumn    91   Winter    91  ",
      "",
      row(1, {42, 36, 25, 42, 36, 25, 42, 36, 25, 42, 36, 25}),
      "",
      row(2, {35, 29, 18, 35, 29, 18, 35, 29, 18, 35, 29, 18}),
      "",
      row(3, {28, 22, 11, 32, 26, 15, 28, 22, 11, 22, 16, 5}),
      "",
      row(4, {21, 15, 4, 28, 22, 11, 21, 15, 4, 9, 3, -8}),
      "",
      row(5, {14, 8, -3, 25, 19, 8, 14, 8, -3, -4, -10, -20}),
      "",
      row(6, {7, 1, -10, 21, 15, 4, 7, 1, -10, -17, -23, -33}),
      "",
      row(7, {0, -6, -17, 14, 8, -3, 0, -6, -17, -24, -30, -40}),
      "",
      row(8, {-7, -13, -24, 7, 1, -10, -7, -13, -24, -31, -37, -47}),
      "",
      row(9, {-14, -20, -31, 0, -6, -17, -14, -20, -31, -38, -44, -54}),
      "",
      row(10, {-21, -27, -38, -7, -13, -24, -21, -27, -38, -45, -51, -61}),
      "",
      row(11, {-28, -34, -45, -14, -20, -31, -28, -34, -45, -52, -58, -68}),
      "       :    :    :",
      "       :    :    :      Length of day          24: 0",
      "       :    :    :",
      "       :    :    L......Deepest Night temp at   5:00",
      "       :    L............Medium values at       10:00 and 20:00",
      "       L..................Highest Noon temp at   15:00",
  };
  // The year is 365.25 days, shown 365, and a season is 91.3125 days, shown 91. The diagram hours
  // are 24 x 5/24 = 5, x 10/24 and x 20/24 = 10 and 20, and x 15/24 = 15.
  EXPECT_EQ(table(), expected);
  EXPECT_TRUE(h.errors.empty());
  // The table and diagram are fully determined, so they take no random draws.
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(TemperatureTable, ExampleRowsAsTheyStand) {
  const auto lines = table();
  EXPECT_EQ(rowLine(lines, 1), "  1   42" + kDeg + "  36" + kDeg + "  25" + kDeg + "  42" + kDeg + "  36" + kDeg +
                                   "  25" + kDeg + "  42" + kDeg + "  36" + kDeg + "  25" + kDeg + "  42" + kDeg +
                                   "  36" + kDeg + "  25" + kDeg);
  EXPECT_EQ(rowLine(lines, 6), "  6    7" + kDeg + "   1" + kDeg + " -10" + kDeg + "  21" + kDeg + "  15" + kDeg +
                                   "   4" + kDeg + "   7" + kDeg + "   1" + kDeg + " -10" + kDeg + " -17" + kDeg +
                                   " -23" + kDeg + " -33" + kDeg);
}

TEST_F(TemperatureTable, NothingWithoutAtmosphere) {
  w.atmosphereCode = 0;
  writeTemperatureTable(s);
  // With atmosphere code 0, nothing at all is written, not even blank lines.
  EXPECT_EQ(reportBytes(), "");
}

TEST_F(TemperatureTable, SizeZeroHasNoYearLineAndNoBands) {
  w.worldSize = 0;
  p.axialTilt = 0;
  p.seasonFactors[1] = 0;
  p.seasonFactors[2] = 0;
  p.seasonFactors[3] = 0;
  p.seasonFactors[4] = 11;
  const auto lines = table();
  // Size 0 replaces the year line and its following blank with a single blank, so the season
  // header moves up to index 4.
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4].rfind(" HR  Spring", 0), 0u);
  for (int hr = 1; hr <= 11; ++hr) {
    EXPECT_EQ(rowLine(lines, hr), row(hr, {21, 15, 4, 21, 15, 4, 21, 15, 4, 21, 15, 4}));
  }
}

TEST_F(TemperatureTable, SizeSHasAYearLineAndNoBands) {
  w.worldSize = 0.4f;
  const auto lines = table();
  EXPECT_EQ(lines[3], " Year length        :    1.00 Terra =  365 planetary days");
  // Hex row 1: weight 0; hex row 11: weight 1.
  EXPECT_EQ(rowLine(lines, 1), row(1, {21, 15, 4, 21, 15, 4, 21, 15, 4, 21, 15, 4}));
  // Row 11 gets full weight, so its seasons spread while row 1 stays flat.
  EXPECT_EQ(rowLine(lines, 11), row(11, {21, 15, 4, 35, 29, 18, 21, 15, 4, -3, -9, -19}));
}

TEST_F(TemperatureTable, SizeAboveElevenReadsNoBandsAndRaisesNoError) {
  for (float size : {11.0f, 12.0f, 17.0f, 22.0f}) {
    // table() closes the file to read it, so each pass after the first reopens it.
    if (!h.io.files.isOpen()) h.io.files.openOutput("report.txt");
    w.worldSize = size;
    const auto lines = table();
    EXPECT_TRUE(h.errors.empty()) << size;
    // Sizes from 11 up still give the full 34-line table with flat row 1.
    ASSERT_EQ(lines.size(), 34u) << size;
    EXPECT_EQ(rowLine(lines, 1), row(1, {21, 15, 4, 21, 15, 4, 21, 15, 4, 21, 15, 4})) << size;
    EXPECT_EQ(rowLine(lines, 11), row(11, {21, 15, 4, 35, 29, 18, 21, 15, 4, -3, -9, -19})) << size;
    EXPECT_EQ(lines.back(), "       L..................Highest Noon temp at   15:00");
  }
}

TEST_F(TemperatureTable, EndlessYearGivesACompleteTable) {
  p.orbitalPeriod = std::numeric_limits<float>::infinity();
  p.daysPerSeason = std::numeric_limits<float>::infinity();
  const auto lines = table();
  EXPECT_TRUE(h.errors.empty());
  // The infinite year drops the year line but keeps its blank. That gives 33 lines, and the header
  // has no day counts.
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[1], "TEMPERATURES PER HEXROW (HR) in " + kDeg + "C:");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], " HR  Spring          Summer         Autumn         Winter        ");
  EXPECT_EQ(rowLine(lines, 6), row(6, {7, 1, -10, 21, 15, 4, 7, 1, -10, -17, -23, -33}));
  EXPECT_EQ(lines.back(), "       L..................Highest Noon temp at   15:00");
}

TEST_F(TemperatureTable, WinterNightIsHeldAtAbsoluteZero) {
  w.worldSize = 1;
  p.temperature = -250;
  p.axialTilt = 40;  // factors 4, 3, 2, 1
  for (int k = 1; k <= 4; ++k) p.seasonFactors[k] = static_cast<float>(5 - k);
  p.dayRise = 10;
  p.nightDrop = 30;
  const auto lines = table();
  // Hex row 11 (band -21, weight 1): winter mean -311 is raised to 30 - 273;
  // the nights of spring, summer and autumn stay below -273.
  EXPECT_EQ(rowLine(lines, 11), row(11, {-261, -271, -301, -237, -247, -277, -261, -271, -301, -233, -243, -273}));
  // Hex row 1 (band 9, weight 0.25): winter mean -251, night -281, raised too.
  EXPECT_EQ(rowLine(lines, 1), row(1, {-231, -241, -271, -225, -235, -265, -231, -241, -271, -233, -243, -273}));
}

TEST_F(TemperatureTable, TooColdForTheFieldWidensIt) {
  w.worldSize = 1;
  p.temperature = -1200;
  // Row 4 has band 0 for size 1 and there is no tilt, so every season's mean is -1200, with no day
  // rise or night drop.
  p.axialTilt = 0;
  for (int k = 1; k <= 3; ++k) p.seasonFactors[k] = 0;
  p.seasonFactors[4] = 11;
  p.dayRise = 0;
  p.nightDrop = 0;
  const auto lines = table();
  // Winter is held at -273 as always.
  std::string expected = "  4 ";
  // -1200 does not fit four columns, so it is printed in full with a leading %.
  for (int k = 0; k < 9; ++k) expected += "%-1200" + kDeg;
  for (int k = 0; k < 3; ++k) expected += "-273" + kDeg;
  EXPECT_EQ(rowLine(lines, 4), expected);
}

TEST_F(TemperatureTable, AYearOfLocalDays) {
  p.orbitalPeriod = 2.5f;
  // 2.5 x 365.25 x 0.8 = 730.5, shown as 731, and 182.625 is shown as 183. Day counts round to the
  // nearest whole day.
  p.rotationPeriod = 30;  // 0.8 local days per standard day
  p.daysPerSeason = 182.625f;
  const auto lines = table();
  EXPECT_EQ(lines[3], " Year length        :    2.50 Terra =  731 planetary days");
  EXPECT_EQ(lines[5], " HR  Spring    183   Summer   183   Autumn   183   Winter   183  ");
  // Writing the table also stores 24 / 30 = 0.8 into localDaysPerStandardDay.
  EXPECT_FLOAT_EQ(p.localDaysPerStandardDay, 0.8f);
}

struct DayCase {
  float hours;
  const char* length;
  const char* night;
  const char* medium;
  const char* noon;
};

// Lets gtest print a failing parameter in readable form rather than as raw bytes.
void PrintTo(const DayCase& c, std::ostream* out) {
  *out << "hours " << caseText(c.hours) << ", length \"" << c.length << "\", night \"" << c.night
       << "\", medium \"" << c.medium << "\", noon \"" << c.noon << '"';
}

class DayLengthDiagram : public ReportTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayLengthDiagram, HoursOfTheDay) {
  p.rotationPeriod = GetParam().hours;
  writeDayLengthDiagram(s);
  const std::vector<std::string> expected = {
      "       :    :    :",
      std::string("       :    :    :      Length of day         ") + GetParam().length,
      "       :    :    :",
      std::string("       :    :    L......Deepest Night temp at  ") + GetParam().night + ":00",
      std::string("       :    L............Medium values at       ") + GetParam().medium,
      std::string("       L..................Highest Noon temp at   ") + GetParam().noon + ":00",
  };
  EXPECT_EQ(reportLines(), expected);
}

// The diagram hours round to the nearest hour, halves up. At 60 hours the night is 12.5, shown 13,
// and the noon 37.5, shown 38. At 25.25 hours the medium hours are 10.52 and 21.04, shown 11 and
// 21. 1000 overflows the field and gets a leading %.
INSTANTIATE_TEST_SUITE_P(Examples, DayLengthDiagram,
                         ::testing::Values(DayCase{24.5f, " 24:30", " 5", "10:00 and 20:00", "15"},
                                           DayCase{24, " 24: 0", " 5", "10:00 and 20:00", "15"},
                                           DayCase{23.999f, " 23:60", " 5", "10:00 and 20:00", "15"},
                                           DayCase{60, " 60: 0", "13", "25:00 and 50:00", "38"},
                                           DayCase{12, " 12: 0", " 3", " 5:00 and 10:00", " 8"},
                                           DayCase{25.25f, " 25:15", " 5", "11:00 and 21:00", "16"},
                                           DayCase{1000, "%1000: 0", "%208", "%417:00 and %833:00", "%625"},
                                           // Hours beyond 2^24 keep every digit (no 4-byte value between).
                                           DayCase{1e8f, "%100000000: 0", "%20833333", "%41666667:00 and %83333333:00",
                                                   "%62500000"}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                           // Test names come from the hours so that each case is named distinctly.
                           return "Hours" + caseNamePart(info.param.hours);
                         });

// A day whose deepest-night hour lies just below a half on the long mantissa
// but reaches the half once rounded to 4 bytes.
TEST_F(ReportTest, DiagramHoursKeepTheLongMantissa) {
  float day = 0;
  int whole = 0;
  for (int k = 2; k < 200 && day == 0; ++k) {
    // (2k+1) x 2.4 x 5/24 equals k + 0.5 exactly. Stepping r down one float at a time, up to eight
    // steps, looks for a value whose long-precision night hour is just under k + 0.5 but rounds to
    // k + 0.5 as a float.
    float r = static_cast<float>((2 * k + 1) * 2.4L);
    for (int step = 0; step < 8 && day == 0; ++step, r = std::nextafter(r, 0.0f)) {
      const console::Expr hours = console::Expr(r) * 5 / 24;
      if (hours < k + 0.5L && static_cast<float>(hours) == static_cast<float>(k) + 0.5f) {
        day = r;
        whole = k;
      }
    }
  }
  // If no such day exists in the range, the test cannot go on.
  ASSERT_NE(day, 0.0f);
  p.rotationPeriod = day;
  writeDayLengthDiagram(s);
  const auto lines = reportLines();
  char expected[16];
  std::snprintf(expected, sizeof expected, "%2d:00", whole);
  // The diagram must show k, the rounding of the long-precision value, not k + 1 as the float
  // value would give.
  EXPECT_EQ(lines[3], std::string("       :    :    L......Deepest Night temp at  ") + expected) << day;
}

}  // namespace
}  // namespace wg::test
