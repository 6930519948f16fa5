#include "console/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"

namespace wg::console {

long long roundHalfEvenSlow(Expr v) {
  if (std::isnan(v)) {
    return 0;
  }
  Expr f = std::floor(v);
  Expr diff = v - f;
  Expr r = f;
  if (diff > 0.5L) {
    r = f + 1;
  } else if (diff == 0.5L) {
    r = (std::fmod(f, 2.0L) == 0) ? f : f + 1;
  }
  if (r >= 9.2e18L) return static_cast<long long>(9.2e18L);
  if (r <= -9.2e18L) return -static_cast<long long>(9.2e18L);
  return static_cast<long long>(r);
}

Expr intFloor(Expr v) { return std::floor(v); }

Expr fixTrunc(Expr v) { return std::trunc(v); }

namespace {

// Decimal digits (no point) and exponent of |v| rounded to `sig` significant
// digits: value = 0.d1d2d3... * 10^(exp10 + 1), i.e. d1 is at 10^exp10.
struct Decimal {
  std::string digits;
  int exp10 = 0;
};

Decimal toSignificant(double a, int sig) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", sig - 1, a);
  Decimal d;
  std::string s(buf);
  auto e = s.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] >= '0' && s[i] <= '9') d.digits += s[i];
  }
  d.exp10 = std::atoi(s.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

}  // namespace

std::string numberText(Real v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? " INF" : "-INF";
  std::string sign = std::signbit(v) && v != 0 ? "-" : " ";
  if (v == 0) return " 0";
  Decimal d = toSignificant(std::fabs(static_cast<double>(v)), 7);
  int n = static_cast<int>(d.digits.size());
  int decimals = n - 1 - d.exp10;
  std::string body;
  if (d.exp10 <= 6 && decimals <= 7) {
    if (d.exp10 >= 0) {
      body = d.digits.substr(0, std::min<std::size_t>(n, d.exp10 + 1));
      if (n < d.exp10 + 1) body.append(static_cast<std::size_t>(d.exp10 + 1 - n), '0');
      if (n > d.exp10 + 1) {
        body += '.';
        body.append(d.digits, static_cast<std::size_t>(d.exp10 + 1));
      }
    } else {
      body.assign(1, '.');
      body.append(static_cast<std::size_t>(-d.exp10 - 1), '0');
      body += d.digits;
    }
  } else {
    body = d.digits.substr(0, 1);
    if (n > 1) {
      body += '.';
      body.append(d.digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", d.exp10 < 0 ? '-' : '+', std::abs(d.exp10));
    body += e;
  }
  return sign + body;
}

Expr textValueSlow(std::string_view text) {
  std::string clean;
  for (char c : text) {
    if (c != ' ') clean += c;
  }
  // Longest prefix that reads as a number: sign, digits, point, digits,
  // exponent letter (E or D), sign, digits.
  std::string num;
  std::size_t i = 0;
  auto digitAt = [&](std::size_t k) { return k < clean.size() && clean[k] >= '0' && clean[k] <= '9'; };
  if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) num += clean[i++];
  bool anyDigit = false;
  while (digitAt(i)) { num += clean[i++]; anyDigit = true; }
  if (i < clean.size() && clean[i] == '.') {
    num += clean[i++];
    while (digitAt(i)) { num += clean[i++]; anyDigit = true; }
  }
  if (!anyDigit) return 0;
  if (i < clean.size() && (clean[i] == 'E' || clean[i] == 'e' || clean[i] == 'D' || clean[i] == 'd')) {
    std::string exp = "e";
    std::size_t k = i + 1;
    if (k < clean.size() && (clean[k] == '+' || clean[k] == '-')) exp += clean[k++];
    bool expDigit = false;
    while (digitAt(k)) { exp += clean[k++]; expDigit = true; }
    if (expDigit) num += exp;
  }
  return std::strtold(num.c_str(), nullptr);
}

namespace {

// The whole digits ("0" below 1) and the first `count` decimals of a >= 0,
// cut from its exact value, with integer arithmetic. False when a is too
// large or too small for it (or the mantissa is wider than 64 bits).
bool exactDigitsShort(Expr a, std::size_t count, std::string& whole, std::string& frac) {
  constexpr int kMaxShift = 124;  // ten times the fraction still fits 128 bits
  if (a == 0) {
    whole.assign(1, '0');
    frac.assign(count, '0');
    return true;
  }
  if (!std::isfinite(a)) return false;
  int e = 0;
  const Expr m = std::frexp(a, &e);  // a = m * 2^e, m in [0.5, 1)
  if (e > 64 || 64 - e > kMaxShift) return false;
  const Expr scaled = std::ldexp(m, 64);
  const auto mantissa = static_cast<std::uint64_t>(scaled);
  if (static_cast<Expr>(mantissa) != scaled) return false;
  const int shift = 64 - e;  // a = mantissa / 2^shift
  using Wide = unsigned __int128;
  const std::uint64_t wholeValue = shift >= 64 ? 0 : mantissa >> shift;
  const Wide mask = (Wide{1} << shift) - 1;
  Wide rest = Wide{mantissa} & mask;
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, wholeValue).ptr;
  whole.assign(buf, end);
  frac.resize(count);
  std::size_t i = 0;
  for (; i < count && rest != 0; ++i) {
    rest *= 10;
    frac[i] = static_cast<char>('0' + static_cast<int>(rest >> shift));
    rest &= mask;
  }
  std::fill(frac.begin() + static_cast<std::ptrdiff_t>(i), frac.end(), '0');
  return true;
}

// The same for any a >= 0, printed with as many decimals as its binary
// fraction holds, at most 200 (a value with more is rounded to 200 there).
void exactDigitsPrinted(Expr a, std::size_t count, std::string& whole, std::string& frac) {
  constexpr int kMaxPlaces = 200;
  int places = 0;
  for (Expr rest = a - std::floor(a); rest != 0 && places < kMaxPlaces; ++places) {
    rest *= 2;
    rest -= std::floor(rest);
  }
  char small[256];
  std::string large;
  const char* text = small;
  const int n = std::snprintf(small, sizeof small, "%.*Lf", places, a);
  if (n >= static_cast<int>(sizeof small)) {
    large.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(large.data(), large.size(), "%.*Lf", places, a);
    text = large.c_str();
  }
  const std::string_view printed(text, static_cast<std::size_t>(n));
  const auto dot = printed.find('.');
  whole.assign(printed.substr(0, dot));
  frac.assign(count, '0');
  if (dot != std::string_view::npos) {
    const auto decimals = printed.substr(dot + 1, count);
    std::copy(decimals.begin(), decimals.end(), frac.begin());
  }
}

}  // namespace

RoundedDigits roundedDigits(Expr v, int decimals) {
  const Expr a = std::fabs(v);
  const auto d = static_cast<std::size_t>(decimals);
  RoundedDigits r;
  std::string& whole = r.whole;
  std::string& frac = r.fraction;
  // The kept decimals and the one that decides the rounding.
  if (!exactDigitsShort(a, d + 1, whole, frac)) exactDigitsPrinted(a, d + 1, whole, frac);
  const bool up = frac[d] >= '5';
  frac.resize(d);
  if (up) {
    std::size_t k = d;
    while (k > 0 && frac[k - 1] == '9') frac[--k] = '0';
    if (k > 0) {
      ++frac[k - 1];
    } else {
      k = whole.size();
      while (k > 0 && whole[k - 1] == '9') whole[--k] = '0';
      if (k > 0) {
        ++whole[k - 1];
      } else {
        whole.insert(whole.begin(), '1');
      }
    }
  }
  const auto nz = whole.find_first_not_of('0');
  whole.erase(0, nz == std::string::npos ? whole.size() : nz);
  return r;
}

namespace {

struct Field {
  int intPositions = 0;  // "#" before the point, plus one for a comma
  bool commas = false;
  bool point = false;
  int decimals = 0;
};

// Parses a field at tmpl[i]; returns its length, 0 when no field starts here.
std::size_t parseField(std::string_view t, std::size_t i, Field& f) {
  std::size_t k = i;
  f = Field{};
  if (t[k] == '.') {
    if (k + 1 >= t.size() || t[k + 1] != '#') return 0;
  } else if (t[k] != '#') {
    return 0;
  }
  while (k < t.size() && (t[k] == '#' || (t[k] == ',' && f.intPositions > 0))) {
    if (t[k] == ',') f.commas = true;
    ++f.intPositions;
    ++k;
  }
  if (k < t.size() && t[k] == '.') {
    f.point = true;
    ++k;
    while (k < t.size() && t[k] == '#') {
      ++f.decimals;
      ++k;
    }
  }
  return k - i;
}

std::string groupThousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<std::size_t>(i)];
    int rest = n - 1 - i;
    if (rest > 0 && rest % 3 == 0) out += ',';
  }
  return out;
}

// The value as text fitted to the field ("%" in front when too wide).
std::string formatField(const Field& f, Expr v) {
  RoundedDigits rounded = roundedDigits(v, f.decimals);
  const std::string& ip = rounded.whole;
  const std::string& dp = rounded.fraction;
  // Every negative value shows its sign, also one that rounds to zero; a
  // zero (or negative zero) shows none.
  bool negative = v < 0;

  std::string body = f.commas ? groupThousands(ip) : ip;
  std::string sign = negative ? "-" : "";
  int used = static_cast<int>(sign.size() + body.size());
  if (body.empty()) {
    // A value below 1: "0" before the point when a position is free, and
    // always when there are no decimals to show.
    if (used < f.intPositions || !f.point) {
      body.push_back('0');
      ++used;
    }
  }
  std::string text;
  if (used > f.intPositions) {
    text.push_back('%');
  } else {
    text.append(static_cast<std::size_t>(f.intPositions - used), ' ');
  }
  text += sign;
  text += body;
  if (f.point) {
    text.push_back('.');
    text += dp;
  }
  return text;
}

}  // namespace

std::string formatUsing(std::string_view tmpl, const std::vector<Real>& values) {
  return formatUsingExpr(tmpl, std::vector<Expr>(values.begin(), values.end()));
}

std::string formatUsingExpr(std::string_view tmpl, const std::vector<Expr>& values) {
  std::string out;
  Field f;
  bool hasField = false;
  for (std::size_t i = 0; i < tmpl.size();) {
    if (parseField(tmpl, i, f) > 0) {
      hasField = true;
      break;
    }
    ++i;
  }
  if (!hasField) {
    currentPlatform().raiseError(kIllegalFunctionCall);
    return out;
  }
  std::size_t next = 0;
  std::size_t i = 0;
  for (;;) {
    if (i >= tmpl.size()) {
      if (next >= values.size()) break;
      i = 0;  // more values: the template starts over
    }
    std::size_t len = parseField(tmpl, i, f);
    if (len == 0) {
      out += tmpl[i++];
      continue;
    }
    if (next >= values.size()) break;  // out of values: stop before the field
    Expr v = values[next++];
    if (!std::isfinite(v)) {
      currentPlatform().raiseError(kIllegalFunctionCall);
      return out;
    }
    out += formatField(f, v);
    i += len;
  }
  return out;
}

}  // namespace wg::console
