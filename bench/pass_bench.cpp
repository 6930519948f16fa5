// One pass from the chosen world to the written report, for a world whose
// 12 by 12 hex window is full (144 worlds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "program/program.h"
#include "sector/sector.h"
#include "society/society.h"
#include "starmap/starmap.h"
#include "world/decode.h"
#include "world/physics.h"
#include "world/report_frame.h"

namespace {

using wg::bench::HeadlessRun;

// The chosen world: a populous high-tech world of Core.DAT, starport A.
constexpr const char* kSectorFile = "Core.DAT";
constexpr const char* kChosenName = "Port Waktrommel";
constexpr int kChosenColumn = 15;
constexpr int kChosenRow = 20;
constexpr int kRadius = 6;

std::string hexText(int column, int row) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02d%02d", column, row);
  return hex;
}

// The data files of data/, with Core.DAT rewritten so that every hex of the
// window around the chosen world holds a world: the chosen record at its hex,
// the other records of the file in turn at the other 143.
struct FullWindow {
  FullWindow() {
    std::error_code ec;
    for (const auto& name : wg::bench::listedSectorFiles()) {
      std::filesystem::copy_file(std::filesystem::path(WG_DATA_DIR) / name, run.folder / name,
                                 std::filesystem::copy_options::overwrite_existing, ec);
    }
    std::string chosen;
    std::vector<std::string> others;
    for (const auto& line : wg::bench::dataFileRecords(kSectorFile)) {
      if (line.compare(5, std::string(kChosenName).size(), kChosenName) == 0) {
        chosen = line;
      } else {
        others.push_back(line);
      }
    }
    std::vector<std::string> records;
    std::size_t next = 0;
    for (int c = kChosenColumn - kRadius; c < kChosenColumn + kRadius; ++c) {
      for (int r = kChosenRow - kRadius; r < kChosenRow + kRadius; ++r) {
        std::string line = (c == kChosenColumn && r == kChosenRow) ? chosen : others[next++ % others.size()];
        line.replace(0, 4, hexText(c, r));
        records.push_back(line);
      }
    }
    run.writeFile(kSectorFile, wg::bench::sectorFileBytes(records));
  }
  HeadlessRun run;
};

void removeReports(const HeadlessRun& run) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(run.folder, ec)) {
    if (entry.path().extension() == ".rtf") std::filesystem::remove(entry.path(), ec);
  }
}

// Start-up and the search up to the choice of the world (not timed).
void chooseWorld(HeadlessRun& run) {
  auto& s = *run.state;
  run.restart();
  run.io.keyboard.pushScriptText(std::string(kChosenName) + "\rn");
  wg::programStartup(s);
  wg::initReferenceTables(s);
  wg::promptWorldName(s);
  wg::loadSectorFileList(s);
  wg::scanSectorFiles(s);
  wg::chooseMatch(s);
}

// The rest of the pass, in the main loop's order: reload of the sector, the
// window and grid, the physical tables, the question on randomized values
// ("n"), the full decode, star map and trade scan, and the report with the
// world list. Returns whether it ended with the restart.
bool chosenWorldToReport(wg::ProgramState& s) {
  try {
    wg::reloadChosenSector(s);
    wg::describeChosenWorld(s);
  } catch (const wg::console::RestartProgram&) {
    return true;
  } catch (const wg::console::EndProgram&) {
  }
  return false;
}

void BM_ChosenWorldToReport(benchmark::State& bench) {
  FullWindow window;
  auto& run = window.run;
  auto& s = *run.state;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    bench.PauseTiming();
    // Each pass writes a new report, as for a world not written before:
    // rewriting the file of the pass just before waits for its pages to
    // reach the disk.
    removeReports(run);
    chooseWorld(run);
    run.io.random.setSeed(seed++);
    bench.ResumeTiming();
    if (!chosenWorldToReport(s)) {
      bench.SkipWithError("the pass did not end with the restart");
      break;
    }
  }
  const auto report = run.folder / wg::reportFileNameFor(s.sectorData.lines[s.sectorData.chosenLine]);
  bench.counters["window_worlds"] = s.sectorData.lineCount;
  std::error_code ec;
  const auto reportBytes = std::filesystem::file_size(report, ec);
  bench.counters["report_bytes"] = ec ? 0.0 : static_cast<double>(reportBytes);
  if (s.sectorData.lineCount != 4 * kRadius * kRadius || run.errors != 0) {
    bench.SkipWithError("the window is not full or an error was shown");
  }
}

// The whole pass as the main loop runs it, start-up and the search over the
// data files included.
void BM_WholePass(benchmark::State& bench) {
  FullWindow window;
  auto& run = window.run;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    bench.PauseTiming();
    removeReports(run);
    run.restart();
    run.io.keyboard.pushScriptText(std::string(kChosenName) + "\rn");
    run.io.clock.setFixed(12 * 3600.0 + seed++);
    bench.ResumeTiming();
    try {
      wg::runPass(*run.state);
      bench.SkipWithError("the pass did not end with the restart");
      break;
    } catch (const wg::console::RestartProgram&) {
    } catch (const wg::console::EndProgram&) {
      bench.SkipWithError("the pass ended the program");
      break;
    }
  }
  if (run.errors != 0) bench.SkipWithError("an error was shown");
}

}  // namespace

BENCHMARK(BM_ChosenWorldToReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePass)->Unit(benchmark::kMillisecond);
