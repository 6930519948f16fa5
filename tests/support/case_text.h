// Texts for the cases of parameterized tests: a value as a case prints it
// and as it reads in a test name.
#pragma once

#include <charconv>
#include <string>

namespace wg::test {

// The shortest decimal text that reads back as the value: "0.2499", "3",
// "100000000".
inline std::string caseText(float v) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
  return std::string(buf, end);
}

// The same text as a piece of a test name: "0_2499", "m5" for -5.
inline std::string caseNamePart(float v) {
  std::string out;
  for (char c : caseText(v)) out += c == '.' ? '_' : c == '-' ? 'm' : c;
  return out;
}

}  // namespace wg::test
