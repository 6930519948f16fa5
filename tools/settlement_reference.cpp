// Settlement placement written out plainly, without any bound: for checking
// the program's placement on long runs. Its own generator and number text,
// nothing from the program.
//
//   g++ -O2 -std=c++20 tools/settlement_reference.cpp -o settlement_reference
//   ./settlement_reference FIGURE TECH LAST_TECH_DIGIT SEED
//
// prints the passes, the settlement list as the report words it and the
// generator seed after the placement.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::uint32_t seed = 0;

float rnd() {
  seed = static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * 16598013u + 12820163u) % 16777216u);
  return static_cast<float>(seed) / 16777216.0f;
}

int d6() { return static_cast<int>(static_cast<long double>(rnd()) * 6) + 1; }

// A count as the report prints a number: a leading blank, seven significant
// digits, scientific notation from 10^7 on.
std::string numberText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " %.7G", static_cast<double>(v));
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FIGURE TECH LAST_TECH_DIGIT SEED\n", argv[0]);
    return 2;
  }
  const float figure = std::strtof(argv[1], nullptr);
  const float tech = std::strtof(argv[2], nullptr);
  const float lastTechDigit = std::strtof(argv[3], nullptr);
  seed = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)) % 16777216u;

  const float size[8] = {1e9f, 1e8f, 1e7f, 1e6f, 1e5f, 1e4f, 1e3f, 1e2f};
  const char* classText[8] = {
      "giant Metroplexes with over a Billion Inhabitants",
      "huge Metroplexes with hundreds of Millions of Inhabitants",
      "Metroplexes with tens of Millions of Inhabitants",
      "huge Cities with Millions of Inhabitants",
      "large Cities with 100K+ Inhabitants",
      "Cities with 10K+ Inhabitants",
      "small Cities with thousands of Inhabitants",
      "Outposts with hundreds of Inhabitants",
  };
  float count[8] = {};
  float unplaced = figure;
  float placed = 0;
  std::uint64_t passes = 0;
  do {
    ++passes;
    const int roll = d6() + d6();
    for (int i = 0; i < 8; ++i) {
      const float target = 11 - i - static_cast<int>(lastTechDigit / 5);
      if (size[i] < unplaced && roll > target && tech > 8 - i) {
        unplaced = static_cast<float>(static_cast<long double>(unplaced) - size[i]);
        count[i] = static_cast<float>(static_cast<long double>(count[i]) + 1);
        placed = 1;
      }
    }
  } while (unplaced > 1000 || placed == 0);

  std::string list;
  for (int i = 0; i < 8; ++i) {
    if (count[i] > 0) {
      if (!list.empty()) list += ",";
      list += numberText(count[i]) + " " + classText[i];
    }
  }
  std::printf("passes %llu\n%s.\nseed %u\n", static_cast<unsigned long long>(passes), list.c_str(), seed);
  return 0;
}
