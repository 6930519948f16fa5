// Constant phrases and weights of the trade goods.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

extern const std::array<std::string_view, 14> kResourceAmountWords;

// Goods texts of categories 1 to 15 (index 0 unused); category 6 has a second.
extern const std::array<std::string_view, 16> kTradeGoodsTexts;
inline constexpr std::string_view kTradeGoodsSecondText6 = "Steel, Special Alloys, ";
inline constexpr std::string_view kTradeGoodsOpening = "Available trade goods : ";

enum class GoodsCondition {
  HeavyCore,
  MoltenCore,
  RockyBody,
  AtmosphereFourToNine,
  AtmosphereOutside,
  PopulationBelowFive,
  PopulationFiveToEight,
  PopulationNineUp,
  GovernmentBelowTwo,
  GovernmentTwoToSix,
  GovernmentSeven,
  GovernmentAboveSeven,
  LawThreeToSix,
  LawSevenToNine,
  LawAboveNine,
  TechBelowFour,
  TechFourToSix,
  TechSevenToEleven,
  TechAboveEleven,
  NativeLife,
  TemperatureBelowMinusFive,
};

struct TradeGoodsWeightRow {
  GoodsCondition condition;
  std::array<int, 15> weights;  // categories 1 to 15
};
extern const std::array<TradeGoodsWeightRow, 21> kTradeGoodsWeightTable;

}  // namespace wg::tables
