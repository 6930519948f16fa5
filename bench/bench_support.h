// Shared set-up of the benchmarks: a headless platform on a temp folder, the
// sector data files of data/ and the built-in sector file list.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "records/program_state.h"
#include "tables/builtin_data.h"

namespace wg::bench {

// A platform with no window: files in a fresh temp folder removed at the
// end, a fixed clock, every error dialog counted and answered Yes, and a key
// wait with no key left ending the program instead of blocking.
struct HeadlessRun {
  HeadlessRun() : folder(makeFolder()), state(std::make_unique<ProgramState>(io)) {
    io.files.setFolder(folder);
    io.clock.setFixed(12 * 3600.0);
    io.setErrorDialog([this](int, const std::string&, const std::string&) {
      ++errors;
      return true;
    });
    io.keyboard.setStarvedHandler([] { throw console::EndProgram{0}; });
    io.data.setItems(tables::builtInDataItems());
    activate();
  }
  ~HeadlessRun() {
    io.files.close();
    if (&console::currentPlatform() == &io) console::setCurrentPlatform(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Makes this the current platform again (another run may have taken it).
  void activate() { console::setCurrentPlatform(&io); }

  // What the main loop does between two passes.
  void restart() {
    io.resetForRestart();
    io.keyboard.clear();
    state->resetRecords();
  }

  void writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  console::Platform io;
  std::filesystem::path folder;
  std::unique_ptr<ProgramState> state;
  int errors = 0;

 private:
  static std::filesystem::path makeFolder() {
    static std::atomic<unsigned> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
      auto dir = base / ("wg-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
      if (std::filesystem::create_directory(dir)) return dir;
    }
  }
};

// The file names of the built-in sector file list, in scan order.
inline std::vector<std::string> listedSectorFiles() {
  std::vector<std::string> names;
  const auto& items = tables::sectorFileListItems();
  for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
    if (items[k] == "XXX") break;
    names.push_back(items[k]);
  }
  return names;
}

// The record lines of a sector data file of data/, without the count line
// and the line ends.
inline std::vector<std::string> dataFileRecords(const std::string& name) {
  std::ifstream in(std::filesystem::path(WG_DATA_DIR) / name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A sector file's bytes: the record count, then one record a line, CR LF.
inline std::string sectorFileBytes(const std::vector<std::string>& records) {
  std::string text = std::to_string(records.size()) + "\r\n";
  for (const auto& line : records) text += line + "\r\n";
  return text;
}

}  // namespace wg::bench
