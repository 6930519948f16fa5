// The digit conversion the numeric template fields used before: the exact
// value printed with 200 decimals into a fresh 5,200-byte buffer, then
// rounded half away from zero. Kept as the reference of
// console::roundedDigits (tests) and as its baseline (benchmarks).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console/numbers.h"

namespace wg::test {

inline console::RoundedDigits referenceRoundedDigits(console::Expr v, int decimals) {
  const auto d = static_cast<std::size_t>(decimals);
  console::Expr a = std::fabs(v);
  std::vector<char> buf(5200);  // 4933 integer digits at most
  std::snprintf(buf.data(), buf.size(), "%.200Lf", a);
  std::string exact(buf.data());
  auto dot = exact.find('.');
  std::string intPart = exact.substr(0, dot);
  std::string frac = exact.substr(dot + 1);
  // Beyond 200 decimals every digit is 0.
  if (frac.size() <= d) frac.resize(d + 1, '0');
  std::string digits = intPart + frac.substr(0, d);
  if (frac[d] >= '5') {
    int k = static_cast<int>(digits.size()) - 1;
    while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
      digits[static_cast<std::size_t>(k)] = '0';
      --k;
    }
    if (k < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[static_cast<std::size_t>(k)];
    }
  }
  std::string ip = digits.substr(0, digits.size() - d);
  std::string dp = digits.substr(digits.size() - d);
  std::size_t nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? std::string() : ip.substr(nz);
  return {ip, dp};
}

}  // namespace wg::test
