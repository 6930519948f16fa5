// The name search over the full set of 42 sector files of 1000 records each,
// against a plain read of the same bytes in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "sector/sector.h"

namespace {

using wg::bench::HeadlessRun;

constexpr int kRecordsPerFile = 1000;

// Every listed file filled to 1000 records by repeating the records of the
// data file of the same name, so each file keeps its own column layout.
struct FullSectorSet {
  FullSectorSet() {
    for (const auto& name : wg::bench::listedSectorFiles()) {
      const auto source = wg::bench::dataFileRecords(name);
      std::vector<std::string> records;
      records.reserve(kRecordsPerFile);
      for (int i = 0; i < kRecordsPerFile && !source.empty(); ++i) records.push_back(source[i % source.size()]);
      const auto bytes = wg::bench::sectorFileBytes(records);
      run.writeFile(name, bytes);
      totalBytes += static_cast<std::int64_t>(bytes.size());
      names.push_back(name);
    }
  }
  HeadlessRun run;
  std::vector<std::string> names;
  std::int64_t totalBytes = 0;
};

FullSectorSet& sectorSet() {
  static FullSectorSet set;
  return set;
}

// Every file opened, read line by line and closed. Returns the bytes read.
std::size_t plainRead(const FullSectorSet& set) {
  std::string line;
  std::size_t bytes = 0;
  for (const auto& name : set.names) {
    std::ifstream in(set.run.folder / name, std::ios::binary);
    while (std::getline(in, line)) bytes += line.size() + 1;
  }
  return bytes;
}

void BM_PlainRead(benchmark::State& bench) {
  auto& set = sectorSet();
  for (auto _ : bench) benchmark::DoNotOptimize(plainRead(set));
  bench.SetBytesProcessed(bench.iterations() * set.totalBytes);
}

// A name that matches nothing, then an empty answer to the number question:
// prompt, file list, the scan of every file, and the restart. Between two
// searches (not timed) a plain read of the same files is timed as well, and
// x_plain_read gives the ratio of the two.
void BM_NameSearch(benchmark::State& bench) {
  using Clock = std::chrono::steady_clock;
  auto& set = sectorSet();
  auto& run = set.run;
  auto& s = *run.state;
  run.activate();
  Clock::duration searchTime{}, plainTime{};
  for (auto _ : bench) {
    bench.PauseTiming();
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(plainRead(set));
    plainTime += Clock::now() - t0;
    run.restart();
    run.io.keyboard.pushScriptText("Nomatchxyz\r\r");
    bench.ResumeTiming();
    t0 = Clock::now();
    try {
      wg::lookupWorld(s);
      bench.SkipWithError("the search did not start over");
      break;
    } catch (const wg::console::RestartProgram&) {
    } catch (const wg::console::EndProgram&) {
      bench.SkipWithError("the search ended the program");
      break;
    }
    searchTime += Clock::now() - t0;
  }
  if (s.worldLookup.matchNumber != 0 || run.errors != 0) bench.SkipWithError("unexpected matches or errors");
  bench.SetBytesProcessed(bench.iterations() * set.totalBytes);
  const double n = static_cast<double>(bench.iterations());
  bench.counters["records"] = static_cast<double>(set.names.size() * kRecordsPerFile);
  bench.counters["plain_read_ms"] = std::chrono::duration<double, std::milli>(plainTime).count() / n;
  bench.counters["x_plain_read"] =
      std::chrono::duration<double>(searchTime).count() / std::chrono::duration<double>(plainTime).count();
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMillisecond);
