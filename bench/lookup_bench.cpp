// The searches over the full set of 42 sector files of 1000 records each (the
// most records a file may hold), against two baselines timed in the same run:
// a plain read of the same files, and the smallest search that does the same
// job (read, find the line ends, cut the name, compare it as a prefix without
// case).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "bench_support.h"
#include "console/files.h"
#include "sector/sector.h"

namespace {

using wg::bench::HeadlessRun;

constexpr int kRecordsPerFile = 1000;
constexpr std::size_t kChunk = wg::console::Files::kReadChunk;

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
      paths.push_back((run.folder / name).string());
    }
  }
  HeadlessRun run;
  std::vector<std::string> paths;
  std::int64_t totalBytes = 0;
  std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kChunk);
};

FullSectorSet& sectorSet() {
  static FullSectorSet set;
  return set;
}

// Every file opened, read in chunks into one buffer and closed. Returns the
// bytes read.
std::size_t plainRead(const FullSectorSet& set) {
  std::size_t bytes = 0;
  for (const auto& path : set.paths) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t n;
    while ((n = ::read(fd, set.buffer.get(), kChunk)) > 0) bytes += static_cast<std::size_t>(n);
    ::close(fd);
  }
  return bytes;
}

// The smallest name search: every file read in chunks, each line found, its
// name columns (6 to 36) cut and compared with the lower-case typed name as
// a prefix, letters without case. Returns the number of matches.
std::size_t smallestSearch(const FullSectorSet& set, std::string_view typedLower) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  char name[31];
  std::size_t matches = 0;
  const auto test = [&](const char* line, std::size_t length) {
    const std::size_t n = length > 5 ? std::min<std::size_t>(length - 5, sizeof name) : 0;
    std::memcpy(name, line + 5, n);
    if (typedLower.size() > n) return;
    for (std::size_t i = 0; i < typedLower.size(); ++i) {
      if (lower(name[i]) != typedLower[i]) return;
    }
    ++matches;
  };
  char* const buf = set.buffer.get();
  for (const auto& path : set.paths) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t held = 0;
    bool countLine = true;
    ssize_t n;
    while ((n = ::read(fd, buf + held, kChunk - held)) > 0) {
      const char* p = buf;
      const char* const end = buf + held + static_cast<std::size_t>(n);
      while (const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
        const char* last = nl > p && nl[-1] == '\r' ? nl - 1 : nl;
        if (!countLine) test(p, static_cast<std::size_t>(last - p));
        countLine = false;
        p = nl + 1;
      }
      held = static_cast<std::size_t>(end - p);
      std::memmove(buf, p, held);
    }
    if (held > 0 && !countLine) test(buf, held);
    ::close(fd);
  }
  return matches;
}

void BM_PlainRead(benchmark::State& bench) {
  auto& set = sectorSet();
  for (auto _ : bench) benchmark::DoNotOptimize(plainRead(set));
  bench.SetBytesProcessed(bench.iterations() * set.totalBytes);
}

void BM_SmallestSearch(benchmark::State& bench) {
  auto& set = sectorSet();
  for (auto _ : bench) benchmark::DoNotOptimize(smallestSearch(set, "nomatchxyz"));
  bench.SetBytesProcessed(bench.iterations() * set.totalBytes);
}

// The program's search with the given keys, matching nothing and ending with
// an empty answer to the number question: prompt, file list, the scan of
// every file, and the restart. Between two searches (not timed) the plain
// read and the smallest search are timed as well: x_plain_read and
// x_smallest_search give the ratios of the search to them.
void searchBench(benchmark::State& bench, const std::string& keys) {
  using Clock = std::chrono::steady_clock;
  auto& set = sectorSet();
  auto& run = set.run;
  auto& s = *run.state;
  run.activate();
  Clock::duration searchTime{}, plainTime{}, smallestTime{};
  for (auto _ : bench) {
    bench.PauseTiming();
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(plainRead(set));
    plainTime += Clock::now() - t0;
    t0 = Clock::now();
    benchmark::DoNotOptimize(smallestSearch(set, "nomatchxyz"));
    smallestTime += Clock::now() - t0;
    run.restart();
    run.io.keyboard.pushScriptText(keys);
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
  const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
  const auto ratio = [](Clock::duration a, Clock::duration b) {
    return std::chrono::duration<double>(a).count() / std::chrono::duration<double>(b).count();
  };
  bench.counters["records"] = static_cast<double>(set.paths.size() * kRecordsPerFile);
  bench.counters["plain_read_ms"] = ms(plainTime);
  bench.counters["smallest_search_ms"] = ms(smallestTime);
  bench.counters["x_plain_read"] = ratio(searchTime, plainTime);
  bench.counters["x_smallest_search"] = ratio(searchTime, smallestTime);
}

// A name that matches nothing.
void BM_NameSearch(benchmark::State& bench) { searchBench(bench, "Nomatchxyz\r\r"); }

// A search by profile for starport Z (no world has it), every range full.
void BM_ProfileSearch(benchmark::State& bench) { searchBench(bench, "\rZ\r" + std::string(14, '\r') + "\r"); }

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallestSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileSearch)->Unit(benchmark::kMillisecond);
