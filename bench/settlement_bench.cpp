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

// A long placement, with its passes (two draws each) and, from its time per
// pass, the time that a placement cut at the bound of 2^30 passes would take.
void placeLongWorld(benchmark::State& bench, float digit, float figure, float tech) {
  SettlementRun run;
  std::uint32_t seed = 1;
  double passes = 0;
  for (auto _ : bench) {
    run.io.random.setSeed(seed++);
    run.place(digit, figure, tech);
    benchmark::DoNotOptimize(run.state->society.settlementsText);
    passes += static_cast<double>(run.io.random.draws() / 2);
  }
  bench.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
  bench.counters["s_at_bound"] =
      benchmark::Counter(passes / 1073741824.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Population digit 7 at tech level 9.
void BM_TypicalWorld(benchmark::State& bench) { placeWorld(bench, 7, 45000000, 9); }
// Digit A at tech level 2: taking 100 off no longer changes the figure.
void BM_DigitATechTwo(benchmark::State& bench) { placeWorld(bench, 10, 1.0e10f, 2); }
// Just below 2^31 at tech level 2: the longest placement of outposts that ends.
void BM_LongestOutpostPlacement(benchmark::State& bench) { placeLongWorld(bench, 9, 2.14e9f, 2); }
// Digit A at tech level 3, just below the point where 1000 stops counting.
void BM_LongestSmallCityPlacement(benchmark::State& bench) { placeLongWorld(bench, 10, 1.7e10f, 3); }
// Tech level 4 at 2.0e11: the counts stop growing at 2^24 long before the end.
void BM_CitiesPastTwoToThe24(benchmark::State& bench) { placeLongWorld(bench, 11, 2.0e11f, 4); }
// 2^54 at tech level 9: the longest placement that ends, about 5.9e8 passes.
void BM_LongestPlacement(benchmark::State& bench) { placeLongWorld(bench, 16, 18014398509481984.0f, 9); }

}  // namespace

BENCHMARK(BM_TypicalWorld);
BENCHMARK(BM_DigitATechTwo);
BENCHMARK(BM_LongestOutpostPlacement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongestSmallCityPlacement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CitiesPastTwoToThe24)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LongestPlacement)->Unit(benchmark::kMillisecond)->Iterations(1);
