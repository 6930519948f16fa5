/*
 * Defines the physical report's phrase tables and the surface dice rows. Phrase tables come in
 * three kinds: rising lower bounds, overlapping wind ranges, and falling below-limits that start
 * from a separate start text. The surface tables hold the dice terms for up to four land or water
 * masses.
 */
#include "tables/physical_report_tables.h"

namespace wg::tables {

// Bounds rise from 0, so under the highest-reached-bound rule an apparent size of 0.6 picks "A
// small ", and anything from 1.7 up picks "A gigantic ".
const std::array<BoundedText, 7> sunSizeWordTable = {{
    {0.0f, "A tiny "},
    {0.25f, "A very small "},
    {0.5f, "A small "},
    {0.75f, "A "},
    {1.1f, "A big "},
    {1.3f, "A huge "},
    {1.7f, "A gigantic "},
}};

// Bounds step by 10 percent. A cover of 45 reaches 40 but not 50, giving "shines from amidst
// scattered clouds. ", and every value from 90 up gives full overcast.
const std::array<BoundedText, 10> cloudCoverPhraseTable = {{
    {0.0f, "shines from a cloudless Sky. "},
    {10.0f, "shines from a nearly cloudless sky. "},
    {20.0f, "shines from a sky with no significant clouds. "},
    {30.0f, "shines from a sky dotted with a few clouds. "},
    {40.0f, "shines from amidst scattered clouds. "},
    {50.0f, "shines through a broken cloudcover. "},
    {60.0f, "is partially concealed by heavy clouds. "},
    {70.0f, "is mostly concealed by overcast. "},
    {80.0f, "is nearly completely concealed by overcast. "},
    {90.0f, "is completely concealed by overcast. "},
}};

// Ranges overlap by one unit, and the ±1e30 values leave the ends open. A windIndex of 4.5 holds
// both of the first two rows, so the later "gentle breeze" wins. From 14 up, the storm row
// outranks the strong gale.
const std::array<WindRow, 7> windSentenceTable = {{
    {-1e30f, 5.0f, "There is no wind."},
    {4.0f, 7.0f, "There is a gentle breeze."},
    {6.0f, 9.0f, "There is a stiff breeze."},
    {8.0f, 11.0f, "The wind is really strong."},
    {10.0f, 13.0f, "A gale is blowing."},
    {12.0f, 1e30f, "A strong gale is blowing."},
    {14.0f, 1e30f, "As usual, there is a monstrous storm raging."},
}};

const std::string_view humidityStartSentence = "The humidity is extremely high.";
// Limits fall, so each limit crossed overwrites the previous pick. Humidity 8 is below 11 and 9
// but not 7, giving "normal"; 12 keeps the start sentence.
const std::array<BelowText, 6> humiditySentenceTable = {{
    {11.0f, "The humidity is very high."},
    {9.0f, "The humidity is normal."},
    {7.0f, "The air is quite dry."},
    {4.0f, "The air is very dry."},
    {3.0f, "The air is as dry as in a desert."},
    {1.0f, "There is no humidity at all."},
}};

const std::string_view gravityStartPhrase = "The gravity is overpowering";
// Read like the humidity rows: gravity 1.0 passes the limits 2, 1.5 and 1.2 and stops at "close to
// earth values". None of these phrases has closing punctuation.
const std::array<BelowText, 7> gravitySentenceTable = {{
    {2.0f, "Gravity is uncomfortably high"},
    {1.5f, "Gravity is high"},
    {1.2f, "Gravity is close to earth values"},
    {0.8f, "Gravity is slightly lower than earth standard"},
    {0.66f, "Gravity is about half of earth standard"},
    {0.4f, "Gravity is comparable to that of Mars"},
    {0.1f, "Gravity is comparable to that of the Moon"},
}};

const std::string_view climateStartWord = "unbearably hot (Vacc Suit mandatory)";
// A value of 0 is below every limit down to 5, giving "cold". Below -50 the last row applies, and
// at 80 or above the start word stays.
const std::array<BelowText, 11> climateWordTable = {{
    {80.0f, "extremely hot"},
    {60.0f, "very hot"},
    {45.0f, "hot"},
    {30.0f, "warm"},
    {20.0f, "cool"},
    {10.0f, "chilly"},
    {5.0f, "cold"},
    {-5.0f, "very cold"},
    {-15.0f, "very, very cold"},
    {-30.0f, "extremely cold"},
    {-50.0f, "unbearably cold (Vacc Suit mandatory)"},
}};

// Index 0 is an empty string; indices 1 to 9 each name one gas.
const std::array<std::string_view, 10> atmosphereGasTable = {
    "",
    "Carbon Dioxide (CO2)",
    "Sulphur Dioxide (SO2)",
    "Methane, Ammonia, Hydrogen",
    "Nitrogen Trichloride (NCl3)",
    "Carbonyl Fluoride (COF2)",
    "Hydrogen (H)",
    "Chlorofluorocarbon (CFC)",
    "Disulfur dichloride (S2Cl2)",
    "Nitrogen trifluoride (NF3)",
};

// Each row's two halves enclose a gas name, so row 0 with gas 1 reads "...(dangerous amounts of
// Carbon Dioxide (CO2)), protective equipment is mandatory. ".
const std::array<ExoticSentence, 3> exoticAtmosphereSentences = {{
    {"The atmosphere contains exotic components (dangerous amounts of ",
     "), protective equipment is mandatory. "},
    {"The atmosphere contains corrosive components (",
     "), the use of sealed protective suits is mandatory. "},
    {"The atmosphere is extremly corrosive (it contains a high percentage of ",
     "), that can defeat any protection over time. "},
}};

// Rows 0 to 18 and 35 to 36 are all-zero, so every count from them is 0. Row 19 gives 2×1D6 (2 to
// 12) for the first mass, 1D6-1 (0 to 5) for the second, 3×1D6-3 (0 to 15) for the third and 2×1D6
// for the fourth. Rows 32 to 34 roll only the fourth, as 1D6.
const std::array<SurfaceRow, 37> surfaceWaterTable = {{
    {},  // 0
    {}, {}, {}, {}, {}, {}, {}, {}, {},  // 1 - 9
    {}, {}, {}, {}, {}, {}, {}, {}, {},  // 10 - 18
    {2, 0, 1, -1, 3, -3, 2},    // 19
    {2, 1, 2, -2, 3, -3, 2},    // 20
    {2, 1, 3, -3, 3, -3, 2},    // 21
    {1, 0, 1, -1, 3, -3, 2},    // 22
    {1, 0, 2, -2, 3, -3, 2},    // 23
    {1, 0, 3, -3, 3, -3, 2},    // 24
    {1, -1, 1, 0, 3, -3, 2},    // 25
    {1, -1, 2, 0, 3, -3, 2},    // 26
    {1, -1, 3, 0, 3, -3, 2},    // 27
    {1, -2, 1, -1, 3, -3, 2},   // 28
    {1, -3, 1, -2, 3, -3, 2},   // 29
    {1, -4, 1, -3, 2, 0, 2},    // 30
    {0, 0, 0, 0, 1, -3, 2},     // 31
    {0, 0, 0, 0, 0, 0, 1},      // 32
    {0, 0, 0, 0, 0, 0, 1},      // 33
    {0, 0, 0, 0, 0, 0, 1},      // 34
    {},                         // 35: no counts
    {},                         // 36: no counts
}};

// Rows 0 to 5 are all-zero. Rows 19 to 21 add 6 to the first die, giving 7 to 12. Row 6 fills only
// the third term (1D6-3) and the fourth (2×1D6).
const std::array<SurfaceRow, 22> surfaceLandTable = {{
    {}, {}, {}, {}, {}, {},     // 0 - 5: no counts
    {0, 0, 0, 0, 1, -3, 2},     // 6
    {1, -4, 1, -3, 2, -3, 2},   // 7
    {1, -4, 1, -2, 3, -3, 2},   // 8
    {1, -3, 1, -1, 3, -3, 2},   // 9
    {1, -3, 1, -1, 3, -3, 2},   // 10
    {1, -2, 1, -1, 3, -3, 2},   // 11
    {1, -2, 2, -2, 3, -3, 2},   // 12
    {1, -1, 1, -1, 3, -3, 2},   // 13
    {1, -1, 2, -2, 3, -3, 2},   // 14
    {1, -1, 3, -3, 3, -3, 2},   // 15
    {1, 0, 1, -1, 3, -3, 2},    // 16
    {1, 0, 2, -2, 3, -3, 2},    // 17
    {1, 0, 3, -3, 3, -3, 2},    // 18
    {1, 6, 1, -1, 3, -3, 2},    // 19
    {1, 6, 2, -2, 3, -3, 2},    // 20
    {1, 6, 3, -3, 3, -3, 2},    // 21
}};

}  // namespace wg::tables
