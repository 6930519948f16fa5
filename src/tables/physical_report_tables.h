// Constant texts of the physical report sections: first impressions, the
// climate words, the surface masses and their dice.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

// A word or sentence chosen by a lower bound: the row of the highest bound
// that the value reaches.
struct BoundedText {
  float lowerBound;
  std::string_view text;
};

// Apparent size of the sun; the first row is below 0.25.
extern const std::array<BoundedText, 7> sunSizeWordTable;
// Cloud cover in percent; the first row is below 10.
extern const std::array<BoundedText, 10> cloudCoverPhraseTable;

// Wind: each test holds for windIndex above `above` and below `below`;
// the last test that holds wins.
struct WindRow {
  float above;
  float below;
  std::string_view text;
};
extern const std::array<WindRow, 7> windSentenceTable;

// A text that replaces the one before it when the value is below `below`,
// tested in table order after the start row.
struct BelowText {
  float below;
  std::string_view text;
};

extern const std::string_view humidityStartSentence;
extern const std::array<BelowText, 6> humiditySentenceTable;
extern const std::string_view gravityStartPhrase;
extern const std::array<BelowText, 7> gravitySentenceTable;
extern const std::string_view climateStartWord;
extern const std::array<BelowText, 11> climateWordTable;

// Gas names for the rolls 1 to 9 (entry 0 unused).
extern const std::array<std::string_view, 10> atmosphereGasTable;

// Exotic atmosphere prefixes of atmosphere codes 10, 11 and 12: text before
// the gas name and text after it.
struct ExoticSentence {
  std::string_view before;
  std::string_view after;
};
extern const std::array<ExoticSentence, 3> exoticAtmosphereSentences;

// Surface masses: count = multiplier x 1D6 + offset for the first three
// masses, multiplier x 1D6 for the last.
struct SurfaceRow {
  int multiplier1, offset1;
  int multiplier2, offset2;
  int multiplier3, offset3;
  int multiplier4;
};
// Rows 0 to 36 of a water world (rows 19 to 34 hold masses).
extern const std::array<SurfaceRow, 37> surfaceWaterTable;
// Rows 0 to 21 of a land world (rows 6 to 21 hold masses).
extern const std::array<SurfaceRow, 22> surfaceLandTable;

}  // namespace wg::tables
