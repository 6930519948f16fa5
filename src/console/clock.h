// The clock: seconds since local midnight.
#pragma once

#include <optional>

namespace wg::console {

class Clock {
 public:
  // Seconds since local midnight in steps of 1/18.2 s.
  double timer() const;
  void setFixed(std::optional<double> seconds);  // tests
 private:
  std::optional<double> fixed_;
};

}  // namespace wg::console
