// Settlement placement: the typical world, the longest placements that end
// by themselves and the worlds whose placement has to be cut short.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "console/console.h"
#include "records/program_state.h"
#include "society/society.h"

namespace {

struct SettlementRun {
  SettlementRun() {
    wg::console::setCurrentPlatform(&io);
    io.setErrorDialog([](int, const std::string&, const std::string&) { return true; });
    io.files.setFolder(std::filesystem::temp_directory_path());
    io.files.openOutput("settlement_bench.txt");
    state = std::make_unique<wg::ProgramState>(io);
    wg::initReferenceTables(*state);
    state->currentWorld.worldName = "Bench";
  }
  ~SettlementRun() {
    io.files.close();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::temp_directory_path() / "settlement_bench.txt", ec);
    wg::console::setCurrentPlatform(nullptr);
  }

  void place(float digit, float figure, float tech) {
    auto& w = state->currentWorld;
    w.populationDigit = digit;
    w.populationFigure = figure;
    w.techLevel = tech;
    wg::writeSettlements(*state);
  }

  wg::console::Platform io;
  std::unique_ptr<wg::ProgramState> state;
};

void placeWorld(benchmark::State& bench, float digit, float figure, float tech) {
  SettlementRun run;
  std::uint32_t seed = 1;
  for (auto _ : bench) {
    run.io.random.setSeed(seed++);
    run.place(digit, figure, tech);
    benchmark::DoNotOptimize(run.state->society.settlementsText);
  }
}

// Population digit 7 at tech level 9.
void BM_TypicalWorld(benchmark::State& bench) { placeWorld(bench, 7, 45000000, 9); }
// Digit A at tech level 2: taking 100 off no longer changes the figure.
void BM_DigitATechTwo(benchmark::State& bench) { placeWorld(bench, 10, 1.0e10f, 2); }
// Just below 2^31 at tech level 2: the longest placement of outposts that ends.
void BM_LongestOutpostPlacement(benchmark::State& bench) { placeWorld(bench, 9, 2.14e9f, 2); }
// Digit A at tech level 3, just below the point where 1000 stops counting.
void BM_LongestSmallCityPlacement(benchmark::State& bench) { placeWorld(bench, 10, 1.7e10f, 3); }

}  // namespace

BENCHMARK(BM_TypicalWorld);
BENCHMARK(BM_DigitATechTwo);
BENCHMARK(BM_LongestOutpostPlacement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongestSmallCityPlacement)->Unit(benchmark::kMillisecond)->Iterations(3);
