// Settlement placement: the typical world, the longest placements that end
// by themselves (against the plain loop on the same placement) and the
// worlds whose placement has to be cut short.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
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

// The placement as its rule states it, one pass after the other with every
// value rounded from long double and the rolls drawn through the platform:
// the per-pass work of the placement before it ran on whole grid steps.
// Returns the generator seed it leaves.
std::uint32_t plainPlacement(wg::console::Platform& io, float figure, float tech) {
  const std::array<float, 8> size{1e9f, 1e8f, 1e7f, 1e6f, 1e5f, 1e4f, 1e3f, 1e2f};
  std::array<float, 8> count{};
  float unplaced = figure;
  float placed = 0;
  do {
    const int roll = io.roll2d6();
    for (int i = 0; i < 8; ++i) {
      if (size[i] < unplaced && roll > 11 - i && tech > 8 - i) {
        unplaced = static_cast<float>(static_cast<long double>(unplaced) - size[i]);
        count[i] = static_cast<float>(static_cast<long double>(count[i]) + 1);
        placed = 1;
      }
    }
  } while (unplaced > 1000 || placed == 0);
  benchmark::DoNotOptimize(count);
  return io.random.seed();
}

// A long placement, with its passes (two draws each), the time of the plain
// loop on the same placement (plain_ms, not part of the timed time) and the
// ratio of the two (x_plain_loop), and, from the time per pass, the time that
// a placement cut at the bound of 2^30 passes would take.
void placeLongWorld(benchmark::State& bench, float digit, float figure, float tech) {
  using Clock = std::chrono::steady_clock;
  SettlementRun run;
  std::uint32_t seed = 1;
  double passes = 0;
  Clock::duration placeTime{}, plainTime{};
  for (auto _ : bench) {
    const auto t0 = Clock::now();
    run.io.random.setSeed(seed);
    run.place(digit, figure, tech);
    benchmark::DoNotOptimize(run.state->society.settlementsText);
    const auto t1 = Clock::now();
    passes += static_cast<double>(run.io.random.draws() / 2);
    const std::uint32_t seedAfter = run.io.random.seed();

    bench.PauseTiming();
    run.io.random.setSeed(seed);
    const auto t2 = Clock::now();
    const std::uint32_t plainSeedAfter = plainPlacement(run.io, figure, tech);
    plainTime += Clock::now() - t2;
    placeTime += t1 - t0;
    if (plainSeedAfter != seedAfter) bench.SkipWithError("the placement and the plain loop differ");
    ++seed;
    bench.ResumeTiming();
  }
  const double n = static_cast<double>(bench.iterations());
  bench.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
  bench.counters["plain_ms"] = std::chrono::duration<double, std::milli>(plainTime).count() / n;
  bench.counters["x_plain_loop"] =
      std::chrono::duration<double>(placeTime).count() / std::chrono::duration<double>(plainTime).count();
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
