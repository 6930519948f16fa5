// Shared fixture of the society tests: a headless platform, the reference
// tables filled, and the report open as "report.txt".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/program_state.h"
#include "society/society.h"
#include "support/headless.h"

namespace wg::test {

class SocietyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>(h.io);
    initReferenceTables(s());
    s().io->files.openOutput("report.txt");
    s().reportState.reportFile = 1;
    s().currentWorld.worldName = "Vantor";
  }

  ProgramState& s() { return *state; }

  // The report as written so far (the file is closed for reading).
  std::string report() {
    s().io->files.close();
    return h.readFile("report.txt");
  }

  // The report's lines, without their CR LF.
  std::vector<std::string> reportLines() {
    return crlfLines(report());
  }

  // A seed whose first 2D6 is the given roll.
  std::uint32_t seedForFirstRoll(int roll) {
    for (std::uint32_t seed = 1;; ++seed) {
      h.io.random.setSeed(seed);
      if (h.io.roll2d6() == roll) return seed;
    }
  }

  Headless h;
  std::unique_ptr<ProgramState> state;
};

}  // namespace wg::test
