// Shared fixture of the star map tests: a headless platform, sector records
// in the base column layout and a small neighbourhood window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/program_state.h"
#include "starmap/starmap.h"
#include "support/headless.h"
#include "world/decode.h"

namespace wg::test {

struct WorldSpec {
  int column = 1;
  int row = 1;
  std::string name;
  std::string uwp;                 // nine characters, "A788899-C"
  std::string remarks;
  std::string bases = "  ";
  std::string zone = " ";
  std::string pbg = "100";
  std::string allegiance = "Im";
  std::string stellar = "G2 V";
};

// A record line of a file without column offsets.
inline std::string makeRecord(const WorldSpec& w) {
  std::string line(140, ' ');
  auto put = [&line](int column, const std::string& text) {
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  };
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02d%02d", w.column, w.row);
  put(1, hex);
  put(6, w.name);
  put(27, w.uwp);
  put(37, w.remarks);
  put(106, w.bases);
  put(109, w.zone);
  put(111, w.pbg);
  put(115, " 9");
  put(118, w.allegiance);
  put(123, w.stellar);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

class StarmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<ProgramState>(h.io);
    s->sectorData.fileName = "0-TEST.DAT";
  }

  // Puts the worlds into the window in the order given and indexes their
  // hexes; the chosen world is entry `chosen` (1-based).
  void setWindow(const std::vector<WorldSpec>& worlds, int chosen) {
    auto& data = s->sectorData;
    auto& hood = s->neighbourhood;
    data.lineCount = static_cast<console::Real>(worlds.size());
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      const int entry = static_cast<int>(i) + 1;
      data.lines[entry] = makeRecord(worlds[i]);
      hood.hexGrid[worlds[i].column][worlds[i].row] = static_cast<console::Real>(entry);
    }
    data.chosenLine = static_cast<console::Real>(chosen);
    const WorldSpec& home = worlds[static_cast<std::size_t>(chosen - 1)];
    hood.worldColumn = static_cast<console::Real>(home.column);
    hood.worldRow = static_cast<console::Real>(home.row);
    hood.originColumn = static_cast<console::Real>(home.column - (home.column % 2 == 1 ? 6 : 5));
    hood.originRow = static_cast<console::Real>(home.row - 5);
    if (hood.originColumn < 0) hood.originColumn = 0;
    if (hood.originRow < 0) hood.originRow = 0;
  }

  // The home-world snapshot of the chosen world, as the full decode takes it.
  void snapshotChosenWorld() {
    auto& w = *s;
    w.sectorRecord.text = w.sectorData.lines[w.sectorData.chosenLine];
    w.controlState.decodeOnlyFlag = 1;
    decodeCurrentRecord(w);
    takeHomeWorldSnapshot(w);
  }

  // Row text without trailing blanks.
  std::string row(int r) const { return h.screenRow(r); }
  // Characters of a row from a 1-based column.
  std::string cells(int r, int column, int count) const {
    return h.io.screen.rowText(r).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
  }

  Headless h;
  std::unique_ptr<ProgramState> s;
};

}  // namespace wg::test
