/*
 * Holds the lookup tables used when decoding a world profile: base sentences, population and
 * allegiance adjustments, trade classifications with their tests, atmosphere names, taint texts,
 * cloud and humidity bands, law texts and trade-number steps. Two index functions, taintRowIndex
 * and cloudBandIndex, map a value to a row of their table and return -1 when no row applies. In
 * this file the trade tests are private functions reached only through TradeClassificationTable.
 */
#include "tables/decode_tables.h"

namespace wg::tables {

// Codes are two characters, padded with a blank for single letters; each sentence starts with a
// space so it can follow the world name.
const std::array<BaseTableRow, 11> BaseTable = {{
    {"NS", " hosts an Imperial Naval as well as a Scout Base."},
    {"S ", " hosts a Scout Base."},
    {"N ", " hosts an Imperial Naval Base."},
    {"Z ", " hosts a Zhodani Naval Base."},
    {"D ", " has an Imperial Depot spanning the whole system."},
    {"NW", " hosts an Imperial Naval Base and a Scout Way Station."},
    {"W ", " hosts a X-Boat Way Station."},
    {"M ", " hosts a Military Base."},
    {"C ", " hosts a Vargr Corsair Base."},
    {"I ", " is an Interface World."},
    {"T ", " is a Terminus World."},
}};

// Each row pairs a comparison kind and a bound with a signed value; the Below rows overlap, since
// population 3 is below 4, 6 and 7.
const std::array<PopulationTrafficRow, 6> PopulationTrafficTable = {{
    {LevelTest::Below, 4, -4},
    {LevelTest::Below, 6, -2},
    {LevelTest::Below, 7, -1},
    {LevelTest::Equal, 8, +1},
    {LevelTest::Equal, 9, +3},
    {LevelTest::Above, 9, +4},
}};

namespace {

// This needs atmosphere 4 to 9, hydrographics 4 to 8 and population 5 to 7 for whole-number
// values; 6, 7 and 6 qualify.
bool isAgricultural(const ProfileValues& v) {
  return 3 < v.atmosphere && v.atmosphere < 10 && 3 < v.hydrographics && v.hydrographics < 9 &&
         4 < v.population && v.population < 8;
}
bool isAsteroid(const ProfileValues& v) {
  return v.size == 0 && v.atmosphere == 0 && v.hydrographics == 0;
}
bool isBarren(const ProfileValues& v) {
  return v.population == 0 && v.government == 0 && v.law == 0;
}
bool isDesert(const ProfileValues& v) { return v.atmosphere > 1 && v.hydrographics == 0; }
bool isFluid(const ProfileValues& v) { return v.atmosphere > 9 && v.hydrographics > 0; }
bool isHighPopulation(const ProfileValues& v) { return v.population > 8; }
bool isIce(const ProfileValues& v) { return v.atmosphere < 2 && v.hydrographics > 0; }
// This needs atmosphere 0, 1, 4, 7 or 9 together with population 9 or more.
bool isIndustrial(const ProfileValues& v) {
  return (v.atmosphere < 2 || v.atmosphere == 4 || v.atmosphere == 7 || v.atmosphere == 9) &&
         v.population > 8;
}
bool isLowPopulation(const ProfileValues& v) { return v.population < 4; }
// This needs atmosphere and hydrographics both under 4, and population 6 or more.
bool isNonAgricultural(const ProfileValues& v) {
  return v.atmosphere < 4 && v.hydrographics < 4 && v.population > 5;
}
bool isNonIndustrial(const ProfileValues& v) { return v.population < 7; }
bool isPoor(const ProfileValues& v) {
  return 1 < v.atmosphere && v.atmosphere < 6 && v.hydrographics < 4;
}
// This needs atmosphere 6 or 8, population 6 to 8 and government 4 to 9.
bool isRich(const ProfileValues& v) {
  return (v.atmosphere == 6 || v.atmosphere == 8) && 5 < v.population && v.population < 9 &&
         3 < v.government && v.government < 10;
}
bool isVacuum(const ProfileValues& v) { return v.atmosphere == 0; }
bool isWater(const ProfileValues& v) { return v.hydrographics == 10; }

}  // namespace

// Each row holds the flag to set, a two-letter code, prose with a trailing comma and space, a
// signed value and its test; rows overlap, so a dry world with atmosphere 4 and population 9
// matches Desert, High population and Industrial among others.
const std::array<TradeClassificationRow, 15> TradeClassificationTable = {{
    {&TradeCodeFlags::agricultural, "Ag", "agricultural, ", +3, isAgricultural},
    {&TradeCodeFlags::asteroid, "As", "asteroid, ", +3, isAsteroid},
    {&TradeCodeFlags::barren, "Ba", "barren, ", -1, isBarren},
    {&TradeCodeFlags::desert, "Ds", "desert, ", +1, isDesert},
    {&TradeCodeFlags::fluid, "Fl", "fluid, ", -1, isFluid},
    {&TradeCodeFlags::highPopulation, "Hi", "high population, ", +2, isHighPopulation},
    {&TradeCodeFlags::ice, "Ic", "ice, ", -1, isIce},
    {&TradeCodeFlags::industrial, "In", "industrial, ", +4, isIndustrial},
    {&TradeCodeFlags::lowPopulation, "Lo", "low population, ", -1, isLowPopulation},
    {&TradeCodeFlags::nonAgricultural, "Na", "non-agricultural, ", 0, isNonAgricultural},
    {&TradeCodeFlags::nonIndustrial, "Ni", "non-industrial, ", -2, isNonIndustrial},
    {&TradeCodeFlags::poor, "Po", "poor, ", -2, isPoor},
    {&TradeCodeFlags::rich, "Ri", "rich, ", 0, isRich},
    {&TradeCodeFlags::vacuum, "Va", "vacuum, ", 0, isVacuum},
    {&TradeCodeFlags::water, "Wa", "water, ", +1, isWater},
}};

// The table has sixteen rows, and the flag is set on the four tainted names.
const std::array<AtmosphereNameRow, 16> AtmosphereNameTable = {{
    {"No atmosphere", false},
    {"Trace", false},
    {"Very thin, tainted", true},
    {"Very thin", false},
    {"Thin, tainted", true},
    {"Thin", false},
    {"Standard", false},
    {"Standard, tainted", true},
    {"Dense", false},
    {"Dense, tainted", true},
    {"Exotic", false},
    {"Corrosive", false},
    {"Insidious", false},
    {"Dense, high", false},
    {"Elipsoid", false},
    {"Thin, low", false},
}};

// Two rows share the label Pollutants but carry different sentences.
const std::array<TaintRow, 11> TaintTable = {{
    {"Disease", "The atmosphere contains highly contagious components. "},
    {"Gas Mix", "The gas mixture is unhealthy. "},
    {"High Oxygen", "The oxygen percentage is too high. "},
    {"Pollutants", "The atmosphere is highly polluted. "},
    {"Sulfur Compounds", "The atmosphere is polluted by sulfur compounds. "},
    {"Pollutants", "The atmosphere is polluted by industrial waste. "},
    {"Low Oxygen", "The oxygen percentage is too low. "},
    {"Radioactive", "The atmosphere is irradiated. "},
    {"Dust", "The atmosphere is polluted by dust particles. "},
    {"Toxic", "The atmosphere contains higly poisonous compounds. "},
    {"Allergens", "The atmosphere contains hihgly allergic compounds. "},
}};

// Values under 3 and the value 12 share row 0, and several other pairs also share rows; any value
// not listed, such as 17 or 4.5, returns -1.
int taintRowIndex(Real v) {
  if (v < 3 || v == 12) return 0;
  if (v == 3 || v == 10) return 1;
  if (v == 4) return 2;
  if (v == 5 || v == 9) return 3;
  if (v == 6 || v == 8) return 4;
  if (v == 7) return 5;
  if (v == 11) return 6;
  if (v == 13) return 7;
  if (v == 14) return 8;
  if (v == 15) return 9;
  if (v == 16) return 10;
  return -1;
}

// Each band holds two rows of eleven values.
const std::array<CloudHumidityBand, 4> CloudHumidityTable = {{
    {{0, 0, 10, 10, 20, 20, 20, 20, 20, 20, 20}, {0, 1, 2, 4, 5, 5, 5, 5, 5, 5, 5}},
    {{0, 0, 10, 10, 20, 30, 40, 50, 60, 70, 70}, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
    {{40, 40, 50, 50, 60, 70, 80, 90, 100, 110, 120}, {4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
    {{0, 0, 5, 5, 10, 15, 20, 25, 30, 35, 35}, {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
}};

// Values under 4 give band 0, under 10 band 1, 10 to 13 and 15 band 2, and 14 band 3; 16 and
// above, or a value such as 14.5, give -1.
int cloudBandIndex(Real a) {
  if (a < 4) return 0;
  if (a < 10) return 1;
  if (a < 14 || a == 15) return 2;
  if (a == 14) return 3;
  return -1;
}

// Both letter cases are listed, so either spelling matches.
const std::array<AllegianceTrafficRow, 4> AllegianceTrafficTable = {{
    {"Cs", -1},
    {"CS", -1},
    {"Na", -2},
    {"NA", -2},
}};

// The table has eleven rows, each a prohibition text paired with a small integer.
const std::array<LawLevelRow, 11> LawLevelTable = {{
    {"No prohibitions", 0},
    {"Body pistols, explosives and poison gas probibited", 1},
    {"Portable energy weapons prohibited", 1},
    {"Machineguns, automatic rifles prohibited", 2},
    {"Light assault weapons prohibited", 2},
    {"Personal concealable weapons prohibited", 3},
    {"All firearms exept shotguns prohibited", 4},
    {"Shotguns prohibited", 4},
    {"Long blade weapons controlled", 5},
    {"Possesion of weapons outside home prohibited", 6},
    {"Extreme Law. All weapons prohibited.", 6},
}};

// The table has five rows, each a threshold paired with a half-step value from -0.5 to 1.5.
const std::array<WtnTechLevelRow, 5> WtnTechLevelTable = {{
    {2, -0.5f},
    {6, 0},
    {9, 0.5f},
    {12, 1},
    {16, 1.5f},
}};

// The first column falls by one per row from 6.5 to 0.5 and ends at 0 on the only row with the
// flag set; each row carries six values.
const std::array<WtnStarportRow, 8> WtnStarportTable = {{
    {6.5f, false, {0, -1, -1.5f, -2, -2.5f, -5}},
    {5.5f, false, {0, -0.5f, -1, -1.5f, -2, -4.5f}},
    {4.5f, false, {0, 0, -0.5f, -1, -1.5f, -3.5f}},
    {3.5f, false, {0.5f, 0, 0, -0.5f, -1, -2.5f}},
    {2.5f, false, {0.5f, 0.5f, 0, 0, -0.5f, -3}},
    {1.5f, false, {1, 0.5f, 0.5f, 0, 0, -2.5f}},
    {0.5f, false, {1, 1, 0.5f, 0.5f, 0, 0}},
    {0, true, {1.5f, 1, 1, 0.5f, 0.5f, 0}},
}};

}  // namespace wg::tables
