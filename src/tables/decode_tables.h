// Constant tables of the world decode: bases, population traffic, trade
// classifications, atmosphere names, taints, clouds and humidity,
// allegiance traffic, law levels and the world trade number.
#pragma once

#include <array>

#include "records/world_records.h"

namespace wg::tables {

struct BaseTableRow {
  const char* code;      // two characters, a blank included
  const char* sentence;  // begins with a blank
};
extern const std::array<BaseTableRow, 11> BaseTable;

enum class LevelTest { Below, Equal, Above };

struct PopulationTrafficRow {
  LevelTest test;
  int bound;
  int modifier;
};
extern const std::array<PopulationTrafficRow, 6> PopulationTrafficTable;

// The profile values a trade classification is tested on.
struct ProfileValues {
  Real size, atmosphere, hydrographics, population, government, law;
};

struct TradeClassificationRow {
  Real TradeCodeFlags::*flag;
  const char* code;
  const char* word;  // ends with ", "
  int traffic;
  bool (*holds)(const ProfileValues&);
};
extern const std::array<TradeClassificationRow, 15> TradeClassificationTable;

struct AtmosphereNameRow {
  const char* name;
  bool tainted;
};
extern const std::array<AtmosphereNameRow, 16> AtmosphereNameTable;  // by code 0-15

struct TaintRow {
  const char* name;
  const char* sentence;  // ends with a blank
};
extern const std::array<TaintRow, 11> TaintTable;
// The TaintTable row of a taint value, or -1 when no row holds it (17 and up).
int taintRowIndex(Real taintValue);

struct CloudHumidityBand {
  std::array<int, 11> cloudCover;     // by hydrographics 0-10
  std::array<int, 11> humidityIndex;  // by hydrographics 0-10
};
extern const std::array<CloudHumidityBand, 4> CloudHumidityTable;
// The band of an atmosphere code, or -1 when none (above 15).
int cloudBandIndex(Real atmosphereCode);

struct AllegianceTrafficRow {
  const char* allegiance;  // exact, case-sensitive
  int change;
};
extern const std::array<AllegianceTrafficRow, 4> AllegianceTrafficTable;

struct LawLevelRow {
  const char* lawText;
  int securityGrade;
};
extern const std::array<LawLevelRow, 11> LawLevelTable;  // 0-9, then every level above 9

struct WtnTechLevelRow {
  Real below;  // the row holds for a tech level below this
  Real modifier;
};
extern const std::array<WtnTechLevelRow, 5> WtnTechLevelTable;
inline constexpr Real kWtnTechModifierAbove15 = 2.0f;

inline constexpr std::array<const char*, 6> WtnStarportLetters = {"A", "B", "C", "D", "E", "X"};
struct WtnStarportRow {
  Real above;      // the row holds for a base number above this
  bool anyValue;   // the last row holds for every base number
  std::array<Real, 6> correction;  // by WtnStarportLetters
};
extern const std::array<WtnStarportRow, 8> WtnStarportTable;

}  // namespace wg::tables
