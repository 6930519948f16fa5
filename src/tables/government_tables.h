// Constant phrases and figures of the government section.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

enum class StructureRule {
  TwoDice,            // 2D6
  FixedTwo,           // always 2
  FixedEight,         // always 8
  ThreeOrEight,       // 1D6: 1-4 gives 3, 5-6 gives 8
  SixOrThree,         // 1D6: 1-5 gives 6, 6 gives 3
  TwoDiceNoExtremes,  // 2D6 again while 2 or 12
  None,               // no structure and no authority division
};

struct GovernmentRow {
  std::string_view text;
  long double cargoFactor;
  StructureRule rule;
};

// Keyed by the government code 0 to 22.
extern const std::array<GovernmentRow, 23> kGovernmentTable;

// Codes 16 to 22 are bare names; this joins them to "The world".
inline constexpr std::string_view kGovernmentNameOpening = " has the government type ";
inline constexpr std::string_view kGovernmentNameClosing = ".";

inline constexpr std::string_view kStructureEveryone =
    "The entire population decides the acts of Government. In many cases, various "
    "qualifications will be established to lessen the participation of some classes of "
    "citizen.";
inline constexpr std::string_view kStructureGroupOpening = "One group, with";
inline constexpr std::string_view kStructureGroupClosing =
    " members, confers and decides upon the acts of government.";
inline constexpr std::string_view kStructureFew =
    "One to three powerful individuals control the functions of the government.";
inline constexpr std::string_view kStructureCouncils =
    "Several councils, wether equal in power or ranked according to system, each exercise "
    "influence over the government.";

inline constexpr std::string_view kDivisionThreeWays = " The authority is divided in 3-ways. ";
inline constexpr std::string_view kDivisionTwoWays = " The authority is divided in 2-ways. ";
inline constexpr std::string_view kDivisionNone = " The authority is undivided. ";
// By branch roll 1-2, 3-4, 5-6.
extern const std::array<std::string_view, 3> kThreeWayBranches;
extern const std::array<std::string_view, 3> kTwoWayBranches;

}  // namespace wg::tables
