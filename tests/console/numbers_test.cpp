/*
 * Tests the console's number handling. It covers the printed form of a real, the three rounding
 * rules, and reading a number from text. It also covers filling '#' templates with formatUsing and
 * formatUsingExpr, and the whole and fraction digit strings from roundedDigits. Headless gathers
 * raised error codes in h.errors, so template tests check that no error or exactly one was raised.
 * The wide-table test compares roundedDigits with test::referenceRoundedDigits over generated
 * values and many decimal counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "support/headless.h"
#include "support/reference_digits.h"

using wg::test::Headless;

namespace wg::console {
namespace {

// One expected printed form: the value and its exact text, sign position included.
struct NumberCase {
  Real value;
  const char* text;
};

// A non-negative value gets a leading space and a negative one gets '-'. Fractions below one drop
// the zero before the point. The plain form is kept only while its digits, counting zeros after
// the point, fit in seven. Beyond that the value takes a mantissa and a two-digit exponent.
// Examples: 12345678 becomes 1.234568E+07. 9999999.5 rounds to 10000000, which has eight digits,
// so it prints as 1E+07. 0.01234567 would need eight decimals, so it takes the E form.
TEST(NumberText, FollowsTheNumberRule) {
  const NumberCase cases[] = {
      {0.0f, " 0"},
      {5.0f, " 5"},
      {-1.5f, "-1.5"},
      {0.5f, " .5"},
      {-0.5f, "-.5"},
      {1e7f, " 1E+07"},
      {1.2345e-5f, " 1.2345E-05"},
      {-1.2345e-5f, "-1.2345E-05"},
      {100.0f, " 100"},
      {1234567.0f, " 1234567"},
      {1000000.0f, " 1000000"},
      {9999999.0f, " 9999999"},
      {12345678.0f, " 1.234568E+07"},
      {123.456f, " 123.456"},
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {3.14159265f, " 3.141593"},
      {0.0001f, " .0001"},
      {1e-7f, " .0000001"},
      {1.5e-7f, " 1.5E-07"},
      {0.01234567f, " 1.234567E-02"},
      {0.0123456f, " .0123456"},
      {1e38f, " 1E+38"},
      {-273.0f, "-273"},
      {9999999.5f, " 1E+07"},
      {2.5e10f, " 2.5E+10"},
  };
  for (const auto& c : cases) {
    // The value is added to the failure message, so a wrong case shows which input it came from.
    EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
  }
}

// roundHalfEven sends exact ties to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0) and other
// values to the nearest. intFloor goes toward minus infinity (-0.5 to -1). fixTrunc goes toward
// zero (-2.9 to -2).
TEST(NumberRules, RoundHalfEvenIntFloorFix) {
  EXPECT_EQ(roundHalfEven(2.5L), 2);
  EXPECT_EQ(roundHalfEven(3.5L), 4);
  EXPECT_EQ(roundHalfEven(-2.5L), -2);
  EXPECT_EQ(roundHalfEven(-0.5L), 0);
  EXPECT_EQ(roundHalfEven(-1.5L), -2);
  EXPECT_EQ(roundHalfEven(2.4999L), 2);
  EXPECT_EQ(roundHalfEven(2.5001L), 3);
  EXPECT_EQ(intFloor(-0.5L), -1);
  EXPECT_EQ(intFloor(2.9L), 2);
  EXPECT_EQ(fixTrunc(-2.9L), -2);
  EXPECT_EQ(fixTrunc(2.9L), 2);
}

// Spaces are skipped anywhere ("1 2" gives 12). Reading stops at the first character that cannot
// continue a number ("4-5" gives 4). Text with no leading number gives 0. E and D both mark an
// exponent, and a marker with no digits after it is ignored ("12E" gives 12).
TEST(NumberRules, TextValue) {
  EXPECT_EQ(textValue(" 7"), 7);
  EXPECT_EQ(textValue("7 "), 7);
  EXPECT_EQ(textValue(""), 0);
  EXPECT_EQ(textValue("  "), 0);
  EXPECT_EQ(textValue("X7"), 0);
  EXPECT_EQ(textValue("1 2"), 12);
  EXPECT_EQ(textValue("-3.25abc"), -3.25L);
  EXPECT_EQ(textValue(".5"), 0.5L);
  EXPECT_EQ(textValue("1.5E3"), 1500);
  EXPECT_EQ(textValue("2D2"), 200);
  EXPECT_EQ(textValue("12E"), 12);
  EXPECT_EQ(textValue("-"), 0);
  EXPECT_EQ(textValue("4-5"), 4);
}

// One template run: the template, the values consumed in order, and the full expected line.
struct TemplateCase {
  const char* tmpl;
  std::vector<Real> values;
  const char* text;
};

// Each '#' run is a right-aligned field, and a ',' inside it takes a position and groups
// thousands. A '.' fixes the decimal count. A value too wide for its field is printed in full
// after a '%' sign. Text outside fields is copied unchanged. Rounding goes half away from zero on
// the stored value: 2.5 gives 3, but 2.55f, stored below the half, gives 2.5.
TEST(NumericTemplate, Examples) {
  const TemplateCase cases[] = {
      {"#####, ", {1234}, " 1,234 "},
      {"#####, ", {7}, "     7 "},
      {"#####, ", {99999}, "99,999 "},
      {"#####, ", {123456}, "%123,456 "},
      {"#####, ", {1234567}, "%1,234,567 "},
      {"########, ", {1}, "        1 "},
      {"########, ", {1234567}, "1,234,567 "},
      {"########, ", {12345678}, "%12,345,678 "},
      {"Size :######, km, #.## g", {12872, 1}, "Size : 12,872 km, 1.00 g"},
      {"Size :######, km, #.## g", {1609, 0.25f}, "Size :  1,609 km, 0.25 g"},
      {"###.## bar####.#\xF8", {1, 15}, "  1.00 bar  15.0\xF8"},
      {"###.## bar####.#\xF8", {0.006f, -273}, "  0.01 bar-273.0\xF8"},
      {"Hyd. :###, %", {70}, "Hyd. :  70 %"},
      {"Hyd. :###, %", {999}, "Hyd. : 999 %"},
      {"Hyd. :###, %", {1000}, "Hyd. :%1,000 %"},
      {"####,.## ##%", {12.3456f, 50}, "   12.35 50%"},
      {"####,.## ##%", {1234.5f, 99}, "1,234.50 99%"},
      {"####,.## ##%", {12345.6f, 9}, "%12,345.60  9%"},
      {"####,.## ##%", {0, 0}, "    0.00  0%"},
      {"Weather factor     :#####%##.#", {21.42857f, -2}, "Weather factor     :   21%-2.0"},
      {"TECH LEVEL (##) AND WEAPON LAWS (##):", {9, 3}, "TECH LEVEL ( 9) AND WEAPON LAWS ( 3):"},
      {"###.## Mio", {345}, "345.00 Mio"},
      {"###.## Mio", {1234.5f}, "%1234.50 Mio"},
      {"###,.## Bia", {123.45f}, " 123.45 Bia"},
      {"###,.## Bia", {1234.5f}, "%1,234.50 Bia"},
      {"####,", {9999}, "9,999"},
      {"######,", {12345}, " 12,345"},
      {"##", {50}, "50"},
      {"##", {100}, "%100"},
      {"###", {999.4f}, "999"},
      {"###", {999.5f}, "%1000"},
      {"###", {-12}, "-12"},
      {"###", {-999}, "%-999"},
      {"#.#", {2.55f}, "2.5"},  // stored value 2.54999995
      {"#.#", {0.05f}, "0.1"},
      {"#.##", {0.5f}, "0.50"},
      {"#.##", {-0.5f}, "-.50"},
      {"##.#", {-0.5f}, "-0.5"},
      {"#.##", {0.125f}, "0.13"},
      {"##.##", {-0.125f}, "-0.13"},
      {"#.##", {2.675f}, "2.67"},  // stored value 2.67499995
      {"#", {2.5f}, "3"},
      {"#", {3.5f}, "4"},
      {"####\xB0", {-16.5f}, " -17\xB0"},
      {"####\xB0", {-1000}, "%-1000\xB0"},
      {"##", {0.3f}, " 0"},
      {"##", {-0.3f}, "-0"},
      {"Density            :#####.## ", {1.05f}, "Density            :    1.05 "},
      {"Air pressure       :#####.## Atm,", {1}, "Air pressure       :    1.00 Atm,"},
      {"Energy absorption  :#####%", {80}, "Energy absorption  :   80%"},
      {"Native life        :#####", {7}, "Native life        :    7"},
      {" Year length        :#####.## Terra =##### planetary days", {1, 365.25f}, " Year length        :    1.00 Terra =  365 planetary days"},
      {" HR  Spring ######   Summer######   Autumn######   Winter######  ", {91.3125f, 91.3125f, 91.3125f, 91.3125f},
       " HR  Spring     91   Summer    91   Autumn    91   Winter    91  "},
      {" ## ####\xB0####\xB0####\xB0", {6, 7, 1, -10}, "  6    7\xB0   1\xB0 -10\xB0"},
      {"       :    :    :      Length of day         ###:##", {24, 30}, "       :    :    :      Length of day          24:30"},
      {"       :    :    :      Length of day         ###:##", {24, 0}, "       :    :    :      Length of day          24: 0"},
      {"###:##", {23, 59.94f}, " 23:60"},
      {"Law #: ", {3}, "Law 3: "},
      {"Tech :## ", {12}, "Tech :12 "},
      {" - B##", {0}, " - B 0"},
      {"### Minor,", {4}, "  4 Minor,"},
      {"##%", {33.33f}, "33%"},
      {"#.#", {1.25f}, "1.3"},
      {".##", {0.5f}, ".50"},
      {"## and ##", {1}, " 1 and "},       // out of values: stops before the next field
      {"## ", {1, 2}, " 1  2 "},            // more values: the template starts over
  };
  // Headless collects any error raised while the cases run.
  Headless h;
  for (const auto& c : cases) {
    EXPECT_EQ(formatUsing(c.tmpl, c.values), c.text) << "template \"" << c.tmpl << "\"";
  }
  // An overflowing field only gets a '%' mark; it raises no error.
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

// The infinite first value raises kIllegalFunctionCall. Output keeps the literal text before that
// field and drops the rest of the line, so the finite second value is never printed.
TEST(NumericTemplate, InfiniteValueRaisesIllegalFunctionCallAndStopsTheLine) {
  Headless h;
  std::string out = formatUsing(" Year length        :#####.## Terra =##### planetary days",
                                {std::numeric_limits<Real>::infinity(), 5});
  EXPECT_EQ(out, " Year length        :");
  EXPECT_EQ(h.errors, std::vector<int>{kIllegalFunctionCall});
}

// A template without any '#' field cannot take a value, so it raises the error and returns empty
// text.
TEST(NumericTemplate, TemplateWithoutFieldIsIllegal) {
  Headless h;
  EXPECT_EQ(formatUsing("no field", {1}), "");
  EXPECT_EQ(h.errors, std::vector<int>{kIllegalFunctionCall});
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

// A negative value that rounds to zero keeps its '-', while a true zero, -0.0 included, prints
// unsigned. When the field has no room for the sign, the output is widened with '%'. Example: "#"
// with -0.3 needs two positions, "-0".
TEST(NumericTemplate, NegativeValueRoundingToZeroKeepsItsSign) {
  const TemplateCase cases[] = {
      {"##", {-0.3f}, "-0"},
      {"####", {-0.4f}, "  -0"},
      {"##.#", {-0.04f}, "-0.0"},
      {"#.##", {-0.04f}, "-.04"},
      {"#.#", {-0.04f}, "-.0"},
      {"###.##", {-0.001f}, " -0.00"},
      {"####\xB0", {-0.49f}, "  -0\xB0"},
      {"####,", {-0.2f}, "   -0"},
      {"#", {-0.3f}, "%-0"},       // no room for the sign: widened
      {".#", {-0.04f}, "%-.0"},
      {"##", {-1e-30f}, "-0"},
      {"##", {0.3f}, " 0"},
      {"##", {0.0f}, " 0"},
      {"##", {-0.0f}, " 0"},       // a zero has no sign
      {"##.#", {-0.0f}, " 0.0"},
      {"#.##", {-0.0f}, "0.00"},
      {"##", {-0.5f}, "-1"},       // half away from zero
  };
  Headless h;
  for (const auto& c : cases) {
    EXPECT_EQ(formatUsing(c.tmpl, c.values), c.text) << "template \"" << c.tmpl << "\" value " << c.values[0];
  }
  // formatUsingExpr takes long expression values. -1e-4000L lies far below the smallest 4-byte
  // real, yet it still prints as a signed zero.
  EXPECT_EQ(formatUsingExpr("##.#", {-0.04L}), "-0.0");
  EXPECT_EQ(formatUsingExpr("##", {-1e-4000L}), "-0");
  EXPECT_TRUE(h.errors.empty());
}

// formatUsingExpr rounds the long value it is given, and store converts to a Real first. Examples:
// 60*15/24 is exactly 37.5 and gives 38. 12.4999999999 gives 12 unstored, but stored it becomes
// 12.5 and gives 13.
TEST(NumericTemplate, UnstoredValuesRoundOnTheirOwnValue) {
  Headless h;
  const char* tmpl = "       L..................Highest Noon temp at   ##:00";
  EXPECT_EQ(formatUsingExpr(tmpl, {60.0L * 15 / 24}), "       L..................Highest Noon temp at   38:00");
  EXPECT_EQ(formatUsingExpr("##:00", {60.0L * 5 / 24}), "13:00");
  EXPECT_EQ(formatUsingExpr("##:00", {12.4999999999L}), "12:00");
  EXPECT_EQ(formatUsing("##:00", store(12.4999999999L)), "13:00");  // stored first: 12.5
  EXPECT_EQ(formatUsingExpr("##.##", {-0.125L}), "-0.13");
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

// With 201 or 210 decimal places, far more than the value's exact digits, the fraction is padded
// with zeros to the full count and nothing fails.
TEST(NumericTemplate, MoreDecimalsThanTheExactValueHolds) {
  Headless h;
  const std::string tmpl = "." + std::string(201, '#');
  EXPECT_EQ(formatUsing(tmpl, 0.0f), "." + std::string(201, '0'));
  EXPECT_EQ(formatUsing("#." + std::string(210, '#'), 0.5f), "0.5" + std::string(209, '0'));
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

// The values of the conversion table: extremes of 4-byte reals, of the long
// expression type and of long integers, powers of two and ten with their
// neighbours, halves at 0 to 9 decimals with the values just beside them,
// and random values.
std::vector<Expr> conversionValues() {
  // Collects exact long values that stress digit generation: extremes, powers, rounding edges and
  // random values.
  std::vector<Expr> values;
  // Infinite values never reach a field.
  auto add = [&](Expr x) {
    if (std::isfinite(x)) values.push_back(x);
  };
  // Adds x, its next long values up and toward zero, and the same three for its float rounding.
  // This way both number grids near x are tried.
  auto withNeighbours = [&](Expr x) {
    add(x);
    add(std::nextafter(x, std::numeric_limits<Expr>::infinity()));
    add(std::nextafter(x, Expr{0}));
    // Large long values overflow the float range here, which is why the float neighbours are added
    // only when finite.
    const auto f = static_cast<float>(x);
    if (std::isfinite(f)) {
      add(f);
      add(std::nextafter(f, std::numeric_limits<float>::infinity()));
      add(std::nextafter(f, 0.0f));
    }
  };
  using F = std::numeric_limits<float>;
  using L = std::numeric_limits<Expr>;
  // Type extremes, the largest integers of several widths, 16777216 and zero, each with its
  // neighbours.
  for (Expr x : {Expr{F::max()}, Expr{F::min()}, Expr{F::denorm_min()}, Expr{F::epsilon()}, L::max(), L::min(),
                 L::denorm_min(), L::epsilon(), Expr{std::numeric_limits<long long>::max()},
                 Expr{std::numeric_limits<long long>::min()}, Expr{std::numeric_limits<unsigned long long>::max()},
                 Expr{std::numeric_limits<int>::max()}, Expr{16777216}, Expr{0}}) {
    withNeighbours(x);
  }
  // Exponents from -16445 to 16383 step by 1 inside -230..80 and by 997 outside it. Ordinary
  // magnitudes are dense and the extremes are sampled sparsely.
  for (int k = -16445; k <= 16383; k += k < -230 || k > 80 ? 997 : 1) withNeighbours(std::ldexp(Expr{1}, k));
  for (int k = -45; k <= 39; ++k) withNeighbours(std::pow(Expr{10}, k));
  // Halves: (n + 1/2) / 10^d, the edge of rounding to d decimals.
  for (int d = 0; d <= 9; ++d) {
    for (Expr n : {0.0L, 1.0L, 2.0L, 9.0L, 12.0L, 99.0L, 314.0L, 999.0L, 4095.0L, 99999.0L, 8388607.0L, 1e12L,
                   4611686018427387903.0L}) {
      // Example: n = 12, d = 1 gives 1.25, an exact tie at one decimal.
      withNeighbours((n + 0.5L) / std::pow(10.0L, d));
    }
  }
  for (Expr n : {0.0L, 1.0L, 7.0L, 1023.0L, 8388607.0L, 9007199254740991.0L}) {
    for (Expr part : {0.5L, 0.25L, 0.75L, 0.125L, 0.375L, 0.0625L, 0.03125L, 0.005L, 0.05L, 0.45L}) {
      // Whole parts plus binary and decimal fractions give exact ties and near-ties just above the
      // decimal point.
      withNeighbours(n + part);
    }
  }
  // A fixed seed makes the random part of the table the same on every run.
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 20000; ++i) {
    // Random 32-bit patterns are taken as floats, so every float exponent is reached. Infinite and
    // NaN patterns are skipped.
    const auto bits = static_cast<std::uint32_t>(random());
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  std::uniform_int_distribution<int> nearExponent(-240, 80);
  std::uniform_int_distribution<int> anyExponent(-16445, 16383);
  for (int i = 0; i < 12000; ++i) {
    // Setting the top bit gives a full 64-bit significand in [2^63, 2^64). Scaling by 2^(e-64)
    // then puts x in [2^(e-1), 2^e).
    const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    // Every 40th value draws its exponent from the whole long range; the rest stay near -240..80.
    const int e = i % 40 == 39 ? anyExponent(random) : nearExponent(random);
    const Expr x = std::ldexp(static_cast<Expr>(mantissa), e - 64);
    // Odd indexes are negated, so signs alternate.
    values.push_back(i % 2 ? -x : x);
  }
  return values;
}

// Shows the exact bits as a hex float and a 21-digit decimal, so a reported difference can be
// reproduced.
std::string describeValue(Expr v, int decimals) {
  char text[128];
  std::snprintf(text, sizeof text, "%La (%.21Lg) at %d decimals", v, v, decimals);
  return text;
}

TEST(FieldDigits, SameDigitsAsTheFullConversionOverAWideTable) {
  const auto values = conversionValues();
  // Each value also gets one of these large decimal counts, chosen in turn by its index.
  const int moreDecimals[] = {12, 17, 20, 40, 64, 120, 150, 199, 200, 201, 230};
  std::size_t compared = 0;
  std::vector<std::string> differences;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Values of thousands of digits take long in the full conversion: fewer
    // decimal counts for them.
    std::vector<int> decimals = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Above 1e30 only 0 and 2 decimals are kept, plus the large count.
    if (std::fabs(values[i]) > 1e30L) decimals = {0, 2};
    decimals.push_back(moreDecimals[i % std::size(moreDecimals)]);
    for (int d : decimals) {
      const RoundedDigits got = roundedDigits(values[i], d);
      const RoundedDigits want = test::referenceRoundedDigits(values[i], d);
      ++compared;
      // Both digit strings must match the reference exactly.
      if (got.whole == want.whole && got.fraction == want.fraction) continue;
      // Only the first ten differences are kept, so a broken conversion gives a readable failure.
      if (differences.size() < 10) {
        differences.push_back(describeValue(values[i], d) + ": " + got.whole + "." + got.fraction + " instead of " +
                              want.whole + "." + want.fraction);
      }
    }
  }
  // Guards against the table shrinking until the comparison proves little.
  EXPECT_GT(compared, 300000u);
  EXPECT_EQ(differences, std::vector<std::string>{});
}

// whole carries no sign and no leading zeros, so it is empty below one. Ties round away from zero
// on the magnitude: -2.5 gives "3". A carry moves into whole: 9.96875 at one decimal gives "10"
// and "0". 2^-60 is about 8.67e-19 and rounds to 9 in the 19th place.
TEST(FieldDigits, Examples) {
  struct Case {
    Expr value;
    int decimals;
    const char* whole;
    const char* fraction;
  };
  const Case cases[] = {
      {0, 2, "", "00"},
      {-0.0L, 0, "", ""},
      {0.5L, 0, "1", ""},
      {-2.5L, 0, "3", ""},
      {0.49999999999999999997L, 0, "", ""},
      {99.5L, 0, "100", ""},
      {9.96875L, 1, "10", "0"},
      {999.995L, 2, "999", "99"},  // stored just below the half
      {2.675f, 2, "2", "67"},  // stored value 2.67499995
      {1234567.0L, 1, "1234567", "0"},
      {18446744073709551615.0L, 0, "18446744073709551615", ""},
      {18446744073709551616.0L, 0, "18446744073709551616", ""},
      {std::ldexp(1.0L, -60), 19, "", "0000000000000000009"},
      {std::ldexp(1.0L, -61), 19, "", "0000000000000000004"},
      {0.1f, 12, "", "100000001490"},
  };
  for (const auto& c : cases) {
    const RoundedDigits r = roundedDigits(c.value, c.decimals);
    EXPECT_EQ(r.whole, c.whole) << describeValue(c.value, c.decimals);
    EXPECT_EQ(r.fraction, c.fraction) << describeValue(c.value, c.decimals);
  }
  // The largest long value has 4933 whole digits.
  const RoundedDigits top = roundedDigits(std::numeric_limits<Expr>::max(), 1);
  EXPECT_EQ(top.whole.size(), 4933u);
  EXPECT_EQ(top.whole.substr(0, 6), "118973");
  EXPECT_EQ(top.fraction, "0");
}

}  // namespace
}  // namespace wg::console
