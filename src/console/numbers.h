// Number rules of the program: stored values are 4-byte reals, expressions are
// evaluated with the long mantissa, and the text forms of numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wg::console {

using Real = float;        // a stored value
using Expr = long double;  // an expression being evaluated

// Rounds an expression to a stored 4-byte value.
inline Real store(Expr v) { return static_cast<Real>(v); }

// Conversion of a real to an integer: nearest, ties to even.
long long roundHalfEvenSlow(Expr v);
inline long long roundHalfEven(Expr v) {
  // Whole numbers, the usual table index, need no rounding.
  if (v > -9.2e18L && v < 9.2e18L) {
    const auto whole = static_cast<long long>(v);
    if (static_cast<Expr>(whole) == v) return whole;
  }
  return roundHalfEvenSlow(v);
}

// INT: the largest whole number not above v.
Expr intFloor(Expr v);

// FIX: the whole part, towards zero.
Expr fixTrunc(Expr v);

// The text of a number item: a leading blank for 0 and more, else "-";
// at most 7 significant digits of the 4-byte value, no trailing zeros,
// no zero before the point, scientific notation when needed ("1E+07").
std::string numberText(Real v);

// The numeric value of a text as the platform's conversion reads it: blanks
// are ignored, reading stops at the first character that cannot continue a
// number, an empty or non-numeric text gives 0.
Expr textValueSlow(std::string_view text);  // the general case
inline Expr textValue(std::string_view text) {
  // Blanks and up to 18 digits: the whole number itself.
  if (text.size() <= 18) {
    long long whole = 0;
    bool plain = true;
    for (char c : text) {
      if (c >= '0' && c <= '9') {
        whole = whole * 10 + (c - '0');
      } else if (c != ' ') {
        plain = false;
        break;
      }
    }
    if (plain) return static_cast<Expr>(whole);
  }
  return textValueSlow(text);
}

// The magnitude of a finite v rounded half away from zero, once, on its exact
// binary value, to `decimals` places: the whole digits without leading zeros (none
// below 1) and exactly `decimals` decimals. Only the digits the value holds
// are worked out; a value with more than 200 binary places is rounded to 200
// decimals first.
struct RoundedDigits {
  std::string whole;
  std::string fraction;
};
RoundedDigits roundedDigits(Expr v, int decimals);

// A numeric template ("###.##", "#####, ", "Weather factor     :#####%##.#"):
// fields of "#" with an optional "." and decimals, "," before the point for
// thousands commas; several fields take the values in turn, each followed by
// the literal text after it. Values are rounded half away from zero, once,
// on their exact value; a negative value keeps its minus sign when it rounds
// to zero ("-0", "-0.0"). An infinite value raises error 5 and the text stops
// before its field; so does a template without a field.
std::string formatUsing(std::string_view tmpl, const std::vector<Real>& values);
inline std::string formatUsing(std::string_view tmpl, Real value) {
  return formatUsing(tmpl, std::vector<Real>{value});
}
// The same for values that are formatted as evaluated, without being stored
// as 4-byte reals first.
std::string formatUsingExpr(std::string_view tmpl, const std::vector<Expr>& values);

}  // namespace wg::console
