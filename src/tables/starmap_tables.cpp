/*
 * Holds the constant rows and short lookup functions that turn star-map and port figures into
 * numbers and phrases. Each function takes one level value and tests it, in order, against exact
 * values or rising upper bounds, returning the first match. A level that hits no case falls
 * through to a default: an empty view, 100 tons or class 0. Every returned string_view points at a
 * string literal, so it stays valid for the life of the program.
 */
#include "tables/starmap_tables.h"

namespace wg::tables {

// Seven rows, rising in both columns: the first steps 0, 2, 3, 6, 10, 20, 30, and the second grows
// by 0.5 per row from 0 to 3.
const std::array<DistanceModifierRow, 7> kDistanceModifierTable = {{
    {0, 0},
    {2, 0.5f},
    {3, 1},
    {6, 1.5f},
    {10, 2},
    {20, 2.5f},
    {30, 3},
}};

const std::array<VolumeLadderRow, 17> kVolumeLadder = {{
    {3.5f, 5, 0},
    {4, 10, 0},
    {4.5f, 50, 0},
    {5, 100, 5},
    {5.5f, 500, 10},
    {6, 1000, 50},
    {6.5f, 5000, 100},
    {7, 10000, 500},
    {7.5f, 50000, 1000},
    {8, 100000, 5000},
    {8.5f, 500000, 10000},
    {9, 1000000, 50000},
    {9.5f, 5000000, 100000},
    {10, 10000000, 500000},
    {10.5f, 50000000, 1000000},
    {11, 100000000, 5000000},
    {11.5f, 500000000, 10000000},
}};

using H = HomeWorldSnapshot;
using P = TradeCodeFlags;

// Each row pairs a HomeWorldSnapshot member with a TradeCodeFlags member through member pointers,
// plus a signed step. A row means something only when it is applied to a concrete snapshot and
// flags object. Rows are grouped by snapshot member in alphabetical order; only the
// nonIndustrial/nonIndustrial and poor/poor rows carry -1, and all others carry +1.
const std::array<CargoPricePair, 54> kCargoPricePairTable = {{
    {&H::agricultural, &P::agricultural, 1},
    {&H::agricultural, &P::asteroid, 1},
    {&H::agricultural, &P::desert, 1},
    {&H::agricultural, &P::highPopulation, 1},
    {&H::agricultural, &P::industrial, 1},
    {&H::agricultural, &P::lowPopulation, 1},
    {&H::agricultural, &P::nonAgricultural, 1},
    {&H::agricultural, &P::rich, 1},
    {&H::asteroid, &P::asteroid, 1},
    {&H::asteroid, &P::industrial, 1},
    {&H::asteroid, &P::nonAgricultural, 1},
    {&H::asteroid, &P::rich, 1},
    {&H::asteroid, &P::vacuum, 1},
    {&H::barren, &P::agricultural, 1},
    {&H::barren, &P::industrial, 1},
    {&H::desert, &P::desert, 1},
    {&H::desert, &P::nonAgricultural, 1},
    {&H::fluid, &P::fluid, 1},
    {&H::fluid, &P::industrial, 1},
    {&H::highPopulation, &P::highPopulation, 1},
    {&H::highPopulation, &P::lowPopulation, 1},
    {&H::highPopulation, &P::rich, 1},
    {&H::ice, &P::industrial, 1},
    {&H::industrial, &P::agricultural, 1},
    {&H::industrial, &P::asteroid, 1},
    {&H::industrial, &P::desert, 1},
    {&H::industrial, &P::fluid, 1},
    {&H::industrial, &P::highPopulation, 1},
    {&H::industrial, &P::industrial, 1},
    {&H::industrial, &P::nonIndustrial, 1},
    {&H::industrial, &P::poor, 1},
    {&H::industrial, &P::rich, 1},
    {&H::industrial, &P::vacuum, 1},
    {&H::industrial, &P::water, 1},
    {&H::lowPopulation, &P::industrial, 1},
    {&H::lowPopulation, &P::rich, 1},
    {&H::nonAgricultural, &P::asteroid, 1},
    {&H::nonAgricultural, &P::desert, 1},
    {&H::nonAgricultural, &P::vacuum, 1},
    {&H::nonIndustrial, &P::industrial, 1},
    {&H::nonIndustrial, &P::nonIndustrial, -1},
    {&H::poor, &P::poor, -1},
    {&H::rich, &P::agricultural, 1},
    {&H::rich, &P::desert, 1},
    {&H::rich, &P::highPopulation, 1},
    {&H::rich, &P::industrial, 1},
    {&H::rich, &P::nonAgricultural, 1},
    {&H::rich, &P::rich, 1},
    {&H::vacuum, &P::asteroid, 1},
    {&H::vacuum, &P::industrial, 1},
    {&H::vacuum, &P::vacuum, 1},
    {&H::water, &P::industrial, 1},
    {&H::water, &P::rich, 1},
    {&H::water, &P::water, 1},
}};

// The limits are the 4-byte values nearest to the powers of ten; the
// divisors are the exact powers.
const std::array<ScaledNumberFormat, 9> kScaledNumberFormatTable = {{
    {100.0f, 1, "##"},
    {1000.0f, 1, "###"},
    {10000.0f, 1, "####,"},
    {100000.0f, 1, "#####,"},
    {1000000.0f, 1, "######,"},
    {1e9f, 1e6L, "###.## Mio"},
    {1e12f, 1e9L, "###.## Mia"},
    {1e15f, 1e12L, "###.## Bio"},
    {0, 1e15L, "###,.## Bia"},
}};

// Seven perimeter descriptions, from a single open fence up to a triple fence with lethal traps.
// Each text opens with "is" or "has", so it continues a sentence whose subject is not part of the
// text. The last two entries are split over adjacent literals, which the compiler joins, so the
// count stays seven.
const std::array<std::string_view, 7> kPortSecurityTexts = {
    "is secured with a single fence. The gate is always open.",
    "is secured with a single fence. A gatehouse controls the gate.",
    "has a single fence and a cleared buffer zone. Guards are patrolling the zone.",
    "has an anti-intrusion fence and a cleared buffer zone. Patrols check the zone every hour.",
    "has a double fence with motion sensors and a cleared buffer zone. Guards are patrolling 24/7.",
    "has a double fence with motion sensors, and a cleared buffer zone with nonlethal traps. Guards "
    "are patrolling 24/7.",
    "has a triple fence with motion sensors, and a cleared buffer zone with lethal traps installed "
    "between all three fences. Guards are patrolling 24/7. Everyone will be searched on leaving. And "
    "BTW they have the air covered, too...",
};

// Tests use exact equality, so only the whole levels 5 to 12 match a case, while anything above
// 12, fractions included, gets the longest list. A level of 9.5 misses every equality and is not
// above 12, so it returns an empty view, as does any level below 5.
std::string_view securityMeasureText(Real techLevel) {
  if (techLevel == 5) return " Additional security measures: Searchlight.";
  if (techLevel == 6) return " Additional security measures, Radar, metal detector.";
  if (techLevel == 7) return " Additional security measures, Radar, LLTV.";
  if (techLevel == 8) return " Additional security measures, PESA AESA, Chem.";
  if (techLevel == 9 || techLevel == 10)
    return " Additional security measures, PESA AESA, Chem, Radscanner.";
  if (techLevel == 11 || techLevel == 12)
    return " Additional security measures, PESA AESA, Chem, Radscanner, Densitometer, Biosniffer.";
  if (techLevel > 12)
    return " Additional security measures, PESA AESA, Chem, Radscanner, Densitometer, Biosniffer, "
           "Neural sensor.";
  return {};
}

// Whole levels 0 to 14 return kTons[level], so level 6 gives 2,500,000. Negative levels give 100,
// and anything above 14 gives 5,000,000,000. A fraction inside the range, such as 3.5, matches no
// index in the loop and also falls through to 100.
Real defaultTrafficTons(Real trafficLevel) {
  static constexpr std::array<Real, 15> kTons = {
      1000,     10000,     50000,     100000,     500000,      1000000,     2500000,    5000000,
      7500000,  10000000,  50000000,  100000000,  500000000,   1000000000,  2500000000,
  };
  if (trafficLevel < 0) return 100;
  if (trafficLevel > 14) return 5000000000.0f;
  for (std::size_t level = 0; level < kTons.size(); ++level)
    if (trafficLevel == static_cast<Real>(level)) return kTons[level];
  return 100;
}

// For the first ten rows the tonnage equals kTons[level + 1] of defaultTrafficTons, so 1000 is
// paired with -1 even though defaultTrafficTons gives 1000 for level 0. From 33,300,000 on, the
// tonnages no longer appear in kTons.
const std::array<TrafficLevelThreshold, 15> kTrafficLevelThresholds = {{
    {1000, -1},
    {10000, 0},
    {50000, 1},
    {100000, 2},
    {500000, 3},
    {1000000, 4},
    {2500000, 5},
    {5000000, 6},
    {7500000, 7},
    {10000000, 8},
    {33300000, 9},
    {66600000, 10},
    {100000000, 11},
    {333300000, 12},
    {666600000, 13},
}};

// The bounds are tested in rising order, and each branch relies on the earlier ones having failed.
// Level 4 passes neither the negative test nor the test for 2 or below, so it lands in the low
// band; a fraction such as 2.5 also counts as low.
std::string_view trafficVolumeText(Real level) {
  if (level < 0) return "There is usually no insystem Traffic. ";
  if (level <= 2) return "A typical Backwater. Meeting another ship is a lucky event. ";
  if (level <= 5) return "The system has a low traffic volume. ";
  if (level <= 8) return "The system has an average traffic volume. ";
  if (level <= 10) return "The system has a high traffic volume.";
  if (level <= 13) return "The system has a very high traffic volume.";
  return "The system has an extreme traffic volume, a virtual interstellar highway.";
}

// Maps levels to classes in bands of three, with higher levels giving lower classes: 0–2 give 5,
// 3–5 give 4, and so on down to 12–14, which give 1. Negative levels give 6 and anything above 14
// gives 0; for example, 9 returns 2.
Real portFacilityClass(Real level) {
  if (level < 0) return 6;
  if (level <= 2) return 5;
  if (level <= 5) return 4;
  if (level <= 8) return 3;
  if (level <= 11) return 2;
  if (level <= 14) return 1;
  return 0;
}

// Whole levels 0 to 12 index kByLevel directly, so 7 yields the average-facilities sentence.
// Negative levels give the abandoned text and anything above 12 gives the outstanding one. A
// fraction inside the range matches no index and returns an empty view.
std::string_view portQualityText(Real level) {
  static constexpr std::array<std::string_view, 13> kByLevel = {
      "The port does not actually meet all requirements for its Starport class",
      "The port has inadequate facilities in at least one respect.",
      "The port has the bare minimum to meet all requirements for ist Starport class",
      "The port has cramped, low capacitiy facilities.",
      "The port has substandard facilities and services.",
      "The port is small and crowded, with delays for all facilities and services.",
      "The port is small, but not overcrowded.",
      "The port has facilities about average for its class.",
      "The port has better than average facilities or services.",
      "The port has spacious facilities and efficient, skilled services.",
      "This port is capable of almost anything.",
      "The port has large, cavernous facilities with room for expansion.",
      "The port has excellent facilities that meet any requirement within its class.",
  };
  if (level < 0) return "None, (abandoned, converted or destroyed).";
  if (level > 12)
    return "This port is outstanding, large and efficient, they don`t come any better.";
  for (std::size_t i = 0; i < kByLevel.size(); ++i)
    if (level == static_cast<Real>(i)) return kByLevel[i];
  return {};
}

// Only grades 3 to 6 produce text; every other value, fractions included, gives an empty view.
// Grade 3 opens with a comma and extends the current sentence, while grades 4 to 6 open with a
// full stop and start a new one. None of the four texts ends with a full stop.
std::string_view landingGradeClause(Real grade) {
  if (grade == 3)
    return ", also Landing and departure clearances, flight plan approval and a portside manifest "
           "or physical spot inspections";
  if (grade == 4)
    return ". You also have to undergo an inspection by a boarding party, who check the cargo, "
           "passenger and crew manifests with full physical spot checks";
  if (grade == 5)
    return ". Your flight plans require approved arrival and departure block times, and "
           "passengers, crew and cargo undergo a full physical inspection";
  if (grade == 6)
    return ". Finally, you have to take a port guide on board, who compares the logbook with the "
           "flight recorder, and you need an exit visa to leave the planet";
  return {};
}

// Rows descend by the first column, from 10 down to 0, and each ship name carries its tonnage in
// parentheses. The final row, marked as the otherwise case, has the lowest key.
const std::array<TypicalShip, 8> kTypicalShipTable = {{
    {10, "bulk carrier (50kt)", 25000},
    {9, "Bulk freighter (20kt)", 13042},
    {8, "Type AH (5000t)", 2827},
    {7, "Type TF (3000t)", 1312.5f},
    {6, "Type TI (2000t)", 605.5f},
    {5, "Type OF (1000t)", 301.5f},
    {3, "Type R (400t)", 210},
    {0, "Type A1 (200t)", 82},  // otherwise
}};

// Each exact value from 2 to 7 selects its own text, and anything above 7 gives the immense port.
// So 7.5 yields the immense port, while 6.5 and every value below 2 return an empty view.
std::string_view orbitalPortText(Real points) {
  if (points == 2)
    return " has a small orbital station equipped with a freight terminal. Passengers are handled "
           "in the downport.";
  if (points == 3) return " has an orbital station with a passenger terminal and a freight terminal.";
  if (points == 4)
    return " has an orbital port with a passenger terminal and a freight terminal with a dispersed "
           "logistic base.";
  if (points == 5)
    return " has a big orbital port with a passenger terminal and a freight terminal with a "
           "dispersed logistic base.";
  if (points == 6)
    return " has a huge orbital port with a combined passenger terminal and shopping concourse. "
           "Containers are shuttled to surface destinations.";
  if (points == 7)
    return " has a huge orbital port with a passenger terminal, a hotel and a concourse. All "
           "freight traffic is handled in orbit.";
  if (points > 7)
    return " has an immense orbital port, containing passenger terminals, several hotels and a "
           "grand concourse, as well as a freight terminal with a dispersed logistic base. All "
           "freight traffic is handled in orbit, containers are shuttled to surface destinations.";
  return {};
}

}  // namespace wg::tables
