// Numeric template fields: the digit conversion, and whole template lines as
// the report prints them, each against the 200-decimal conversion it
// replaced, timed in the same run. x_old_conversion is the time taken over
// the time the old conversion alone takes for the same fields (below 1 is a
// gain).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "support/reference_digits.h"

namespace {

using wg::console::Expr;
using wg::console::Real;
using Clock = std::chrono::steady_clock;

struct FieldValue {
  Expr value;
  int decimals;
};

// Values as the report's fields hold them: temperatures and days with 0 to
// 2 decimals, pressures and gravities with 2, populations and tons with 0,
// percentages with 1; all stored as 4-byte reals.
std::vector<FieldValue> reportFieldValues() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> temperature(-120.0f, 90.0f);
  std::uniform_real_distribution<float> small(0.0f, 10.0f);
  std::uniform_real_distribution<float> large(0.0f, 2e10f);
  std::uniform_real_distribution<float> percent(0.0f, 100.0f);
  std::vector<FieldValue> fields;
  for (int i = 0; i < 250; ++i) {
    fields.push_back({temperature(random), i % 3});
    fields.push_back({small(random), 2});
    fields.push_back({large(random), 0});
    fields.push_back({percent(random), 1});
  }
  return fields;
}

template <typename Convert>
std::size_t convertAll(const std::vector<FieldValue>& fields, Convert convert) {
  std::size_t digits = 0;
  for (const auto& f : fields) {
    const auto r = convert(f.value, f.decimals);
    digits += r.whole.size() + r.fraction.size();
  }
  return digits;
}

std::size_t oldConversion(const std::vector<FieldValue>& fields) {
  return convertAll(fields, wg::test::referenceRoundedDigits);
}

void setRatio(benchmark::State& bench, Clock::duration measured, Clock::duration old) {
  bench.counters["old_conversion_us"] =
      std::chrono::duration<double, std::micro>(old).count() / static_cast<double>(bench.iterations());
  bench.counters["x_old_conversion"] =
      std::chrono::duration<double>(measured).count() / std::chrono::duration<double>(old).count();
}

// The digit conversion of 1,000 report field values.
void BM_FieldDigits(benchmark::State& bench) {
  const auto fields = reportFieldValues();
  Clock::duration newTime{}, oldTime{};
  for (auto _ : bench) {
    bench.PauseTiming();
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(oldConversion(fields));
    oldTime += Clock::now() - t0;
    bench.ResumeTiming();
    t0 = Clock::now();
    benchmark::DoNotOptimize(convertAll(fields, wg::console::roundedDigits));
    newTime += Clock::now() - t0;
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(fields.size()));
  setRatio(bench, newTime, oldTime);
}

struct TemplateLine {
  const char* tmpl;
  std::vector<Real> values;
  std::vector<int> decimals;  // of each field, for the old conversion
};

// Lines of the report's templates with values of one report.
const std::vector<TemplateLine>& reportLines() {
  static const std::vector<TemplateLine> lines = {
      {" Year length        :#####.## Terra =##### planetary days", {1.37f, 487.3f}, {2, 0}},
      {"Density            :#####.## ", {5.52f}, {2}},
      {"Air pressure       :#####.## Atm,", {0.83f}, {2}},
      {"Weather factor     :#####%##.#", {21.42857f, -2.0f}, {0, 1}},
      {" HR  Spring ######   Summer######   Autumn######   Winter######  ",
       {121.8f, 121.8f, 121.8f, 121.8f}, {0, 0, 0, 0}},
      {" ## ####\xB0####\xB0####\xB0####\xB0####\xB0####\xB0", {11, -16.4f, -18.2f, -20.7f, 4.3f, 2.1f, -0.3f},
       {0, 0, 0, 0, 0, 0, 0}},
      {"Size :######, km, #.## g", {12872, 1.02f}, {0, 2}},
      {"###.## Mio", {345.67f}, {2}},
      {"####,.## ##%", {1234.5f, 99}, {2, 0}},
      {"       :    :    :      Length of day         ###:##", {24, 30}, {0, 0}},
  };
  return lines;
}

// Whole template lines, fitting and literal text included.
void BM_TemplateLines(benchmark::State& bench) {
  const auto& lines = reportLines();
  std::vector<FieldValue> fields;
  for (const auto& line : lines) {
    for (std::size_t k = 0; k < line.values.size(); ++k) fields.push_back({line.values[k], line.decimals[k]});
  }
  Clock::duration newTime{}, oldTime{};
  for (auto _ : bench) {
    bench.PauseTiming();
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(oldConversion(fields));
    oldTime += Clock::now() - t0;
    bench.ResumeTiming();
    t0 = Clock::now();
    std::size_t bytes = 0;
    for (const auto& line : lines) bytes += wg::console::formatUsing(line.tmpl, line.values).size();
    benchmark::DoNotOptimize(bytes);
    newTime += Clock::now() - t0;
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(fields.size()));
  setRatio(bench, newTime, oldTime);
}

}  // namespace

BENCHMARK(BM_FieldDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateLines)->Unit(benchmark::kMicrosecond);
