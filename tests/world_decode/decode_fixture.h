// Shared set-up of the decode and report-frame tests: a headless platform, a
// program state on it and sector records built column by column.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/program_state.h"
#include "support/headless.h"
#include "world/decode.h"

namespace wg::test {

// A record in the base column layout (a file without column offsets).
struct RecordFields {
  std::string hex = "1910";
  std::string name = "Vantor";
  std::string uwp = "A788899-C";  // columns 27-35
  std::string remarks;            // from column 37; column 50 is the taint character
  std::string taint = " ";
  std::string bases = "  ";       // columns 106-107
  std::string zone = " ";         // column 109
  std::string pbg = "703";        // columns 111-113
  std::string allegiance = "ImDd";  // columns 118-121
  std::string stellar = "F7 V";   // column 123
};

inline void putAt(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

inline std::string makeRecord(const RecordFields& f) {
  std::string line(140, ' ');
  putAt(line, 1, f.hex);
  putAt(line, 6, f.name.substr(0, 20));
  putAt(line, 27, f.uwp);
  putAt(line, 37, f.remarks);
  putAt(line, 50, f.taint);
  putAt(line, 106, f.bases);
  putAt(line, 109, f.zone);
  putAt(line, 111, f.pbg);
  putAt(line, 118, f.allegiance);
  putAt(line, 123, f.stellar);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

inline std::string recordWithUwp(const std::string& uwp) {
  RecordFields f;
  f.uwp = uwp;
  return makeRecord(f);
}

class DecodeTest : public ::testing::Test {
 protected:
  Headless h;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>(h.io);
  ProgramState& s = *state;

  void SetUp() override {
    s.sectorData.fileName = "Spinward Marches.DAT";  // base layout
    h.io.random.setSeed(4711);
  }

  // A decode-only run of a record.
  void decodeOnly(const std::string& record) {
    s.sectorRecord.text = record;
    s.controlState.decodeOnlyFlag = 1;
    decodeCurrentRecord(s);
  }

  // A decode-only run through the chosen-world entry.
  void decodeChosenOnly(const std::string& record) {
    s.sectorData.lines[1] = record;
    s.sectorData.lineCount = 1;
    s.sectorData.chosenLine = 1;
    s.controlState.decodeOnlyFlag = 1;
    decodeChosenWorld(s);
  }

  // The traffic roll the next decode makes, without touching the generator:
  // one draw for the population, then 2D6 - 2.
  int nextTrafficRoll() const {
    console::Random r;
    r.setSeed(h.io.random.seed());
    r.rnd();
    int a = static_cast<int>(console::intFloor(static_cast<console::Expr>(r.rnd()) * 6)) + 1;
    int b = static_cast<int>(console::intFloor(static_cast<console::Expr>(r.rnd()) * 6)) + 1;
    return a + b - 2;
  }
};

}  // namespace wg::test
