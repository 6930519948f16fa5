// Constant number formats of the summary panel.
#pragma once

#include <array>
#include <string_view>

#include "console/numbers.h"

namespace wg::tables {

using console::Real;

struct ScaledNumberFormat {
  Real below;            // 0 for the last row (any larger value)
  console::Expr divisor;  // exact power of ten; 1 for the rows printed as they are
  std::string_view format;
};
extern const std::array<ScaledNumberFormat, 9> kScaledNumberFormatTable;

}  // namespace wg::tables
