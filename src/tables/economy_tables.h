// Constant phrase tables of the economy.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

// ImportanceWords: index 0 for -4 and below, 1 to 7 for -3 to 3, 8 above 3.
extern const std::array<std::string_view, 9> kImportanceWords;

// A value picks the first row whose limit it is below; the last row has no
// limit.
struct WordStep {
  float below;  // 0 marks the last row
  std::string_view phrase;
};
extern const std::array<WordStep, 10> kResourceWords;
extern const std::array<WordStep, 10> kLabourWords;
extern const std::array<WordStep, 9> kInfrastructureWords;

// EfficiencyWords for -5 to 5 (index efficiency + 5).
extern const std::array<std::string_view, 11> kEfficiencyWords;

}  // namespace wg::tables
