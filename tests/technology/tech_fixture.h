// Shared fixture of the technology tests: a headless platform, a world with
// tech level 10, population 7, atmosphere 6, hydrographics 5, starport "B"
// and law level 6, and a search for a seed whose dice fit a premise.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/program_state.h"
#include "support/headless.h"
#include "technology/technology.h"

namespace wg::test {

// Reads the dice of a run in the order the run draws them.
class DiceReader {
 public:
  explicit DiceReader(console::Platform& io) : io_(io) {}
  int die() { return io_.d6(); }
  int roll() {
    const int first = die();
    return first + die();
  }
  // A roll whose deviation is 0, so no further die follows it.
  bool plainRoll() {
    const int r = roll();
    return r >= 5 && r <= 9;
  }
  // A roll of 3 to 11: the deviation draws no further die.
  bool noFurtherDie() {
    const int r = roll();
    return r >= 3 && r <= 11;
  }

 private:
  console::Platform& io_;
};

class TechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<ProgramState>(h.io);
    CurrentWorld& w = s->currentWorld;
    w.techLevel = 10;
    w.populationDigit = 7;
    w.atmosphereCode = 6;
    w.hydrographics = 5;
    w.lawLevel = 6;
    s->sectorRecord.starportClass = "B";
  }

  // Seeds the generator with the first seed whose dice fit the premise.
  void seedFor(const std::function<bool(DiceReader&)>& premise) {
    DiceReader dice(h.io);
    for (std::uint32_t seed = 0; seed < (1u << 24); ++seed) {
      h.io.random.setSeed(seed);
      if (premise(dice)) {
        h.io.random.setSeed(seed);
        return;
      }
    }
    FAIL() << "no seed fits the premise";
  }

  // Every one of the eight new rolls is 7.
  void seedAllSevens() {
    seedFor([](DiceReader& d) {
      for (int i = 0; i < 8; ++i) {
        if (d.roll() != 7) return false;
      }
      return true;
    });
  }

  // The section written into a report file, cut into its lines (CR LF).
  std::vector<std::string> sectionLines() {
    h.io.files.openOutput("section.rtf");
    writeTechLevelSection(*s);
    h.io.files.close();
    const std::string bytes = h.readFile("section.rtf");
    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "text after the last line end";
    return crlfLines(bytes);
  }

  Headless h;
  std::unique_ptr<ProgramState> s;
};

}  // namespace wg::test
