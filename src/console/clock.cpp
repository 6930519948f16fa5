/*
 * Gives the time of day in seconds since local midnight, read from the system clock or from the
 * fixed value that setFixed stores for tests, then rounded down to whole 1/18.2-second ticks and
 * to float precision.
 */
#include "console/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace wg::console {

double Clock::timer() const {
  double seconds;
  if (fixed_) {
    seconds = *fixed_;
  } else {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = now.time_since_epoch();
    double frac = std::chrono::duration<double>(sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch)).count();
    seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
  }
  // A whole tick count keeps the result on the tick grid: 1.0 s gives 18.2, which floors to 18 and
  // returns about 0.98901 s.
  double ticks = std::floor(seconds * 18.2);
  return static_cast<double>(static_cast<float>(ticks / 18.2));
}

void Clock::setFixed(std::optional<double> seconds) { fixed_ = seconds; }

}  // namespace wg::console
