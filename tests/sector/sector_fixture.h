// Shared set-up of the sector tests: a headless platform with the built-in
// data list, a program state on it, sector files written into the temp
// folder, and the selection flow from start-up to the hex grid.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/program_state.h"
#include "sector/sector.h"
#include "support/headless.h"
#include "tables/builtin_data.h"

namespace wg::test {

// A record in the base layout: hex, name in 20 columns, profile, and the
// rest of the line as given.
inline std::string record(const std::string& hex, const std::string& name, const std::string& uwp,
                          const std::string& rest = {}) {
  std::string line = hex + " " + name;
  line.resize(25, ' ');
  line += " " + uwp;
  if (!rest.empty()) line += " " + rest;
  return line;
}

// Every file name of the built-in list, in list order.
inline std::vector<std::string> listedFiles() {
  std::vector<std::string> names;
  const auto& items = tables::sectorFileListItems();
  for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
    if (items[k] == "XXX") break;
    names.push_back(items[k]);
  }
  return names;
}

enum class Outcome { Chosen, Restarted, Ended };

class SectorTest : public ::testing::Test {
 protected:
  SectorTest() : state(std::make_unique<ProgramState>(h.io)), s(*state) {
    h.io.data.setItems(tables::builtInDataItems());
  }

  // Writes all listed files: the given ones with their records, the others
  // with a count of 0.
  void writeSectors(const std::map<std::string, std::vector<std::string>>& files) {
    for (const auto& name : listedFiles()) {
      auto it = files.find(name);
      if (it == files.end()) {
        h.writeFile(name, "0\r\n");
        continue;
      }
      std::string text = std::to_string(it->second.size()) + "\r\n";
      for (const auto& line : it->second) text += line + "\r\n";
      h.writeFile(name, text);
    }
  }

  // Start-up, lookup, window and grid, as one pass runs them.
  Outcome runSelection() {
    try {
      programStartup(s);
      lookupWorld(s);
      locateWorldHex(s);
      cutNeighbourhood(s);
      buildHexGridIndex(s);
      findWorldGridPosition(s);
      return Outcome::Chosen;
    } catch (const console::RestartProgram&) {
      return Outcome::Restarted;
    } catch (const console::EndProgram&) {
      return Outcome::Ended;
    }
  }

  // Screen rows 1 to 25 without trailing blanks.
  std::vector<std::string> screenRows() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= 25; ++r) rows.push_back(h.screenRow(r));
    return rows;
  }

  // Parses one record as if read from the named file.
  void parse(const std::string& text, const std::string& fileName = "0-TEST.DAT") {
    s.sectorData.fileName = fileName;
    s.sectorRecord.text = text;
    parseSectorRecord(s);
  }

  Headless h;
  std::unique_ptr<ProgramState> state;
  ProgramState& s;
};

}  // namespace wg::test
