/*
 * Defines the constant tables of the government, settlement, economy, trade goods, starport,
 * shipyard, flagship and traffic-control texts, read by index or by a threshold rule. Texts that
 * continue a world name begin with a blank or with "'s". Phrase fragments end with ", " or begin
 * with a blank so that they join without extra spacing. Each std::array's size is part of its
 * type: too many rows fail to compile, while too few leave value-initialised rows at the end.
 */
#include "tables/society_tables.h"

namespace wg::tables {

using enum StructureRule;

// Rows 0 to 15 continue a world name, as in "The world" + " is balkanized. ...". Rows 16 to 22 are
// bare names, giving "The world has the government type Split Clan Control." through the opening
// and closing texts. Only row 7 uses None, and a ThreeOrEight 1D6 of 5 gives 8. Cargo factors run
// from 1.2 to 1.5.
const std::array<GovernmentRow, 23> kGovernmentTable{{
    {" has no Government Structure. Family bonds predominate.", 1.5L, TwoDice},
    {" is owned by a Corporation. It is ruled by a managerial elite.", 1.4L, TwoDice},
    {"'s government is a participating Democracy. The people rule by popular vote.", 1.5L,
     FixedTwo},
    {" is governed by a self-perpetuating Oligarchy, a ruling minority isolated from the "
     "population.",
     1.2L, ThreeOrEight},
    {"'s government is a representative Democracy. The world is governed by elected "
     "politicians.",
     1.45L, TwoDice},
    {" is governed by a feudal Technocracy. Governmental relationships are based on  mutually "
     "beneficial technical activities.",
     1.4L, TwoDice},
    {" has a Captive Government. It is ruled by a leadership imposed from outside.", 1.5L,
     TwoDice},
    {" is balkanized. Rival governments compete for control.", 1.5L, None},
    {" is governed by a Civil Service Beaureaucracy. The rulers are agencies employing "
     "individuals selected by merit.",
     1.2L, FixedEight},
    {" is governed by an impersonal Beaureaucracy. The rulers are agencies isolated from the "
     "governed populations.",
     1.2L, FixedEight},
    {" is ruled by a charismatic Dictatorship. A single leader enjoys the confidence of the "
     "citizens.",
     1.5L, SixOrThree},
    {" is ruled by a non-charismatic Dictatorship. The ruler has succeeded a charismatic "
     "dictator.",
     1.2L, SixOrThree},
    {" is ruled by a charismatic Oligarchy. A select religious, mystic or psionic group or "
     "class enjoys the overwhelming confidence of the citizenry.",
     1.5L, TwoDice},
    {" is ruled by a religious Dictatorship. The world is ruled by prophets.", 1.5L,
     TwoDiceNoExtremes},
    {" is ruled by a religious Autocracy. A single religious, mystic or psionic leader wields "
     "absolute power.",
     1.5L, TwoDiceNoExtremes},
    {" is ruled by a totalitarian Oligarchy. They are an all-powerful minority maintaining "
     "absolute control through coercion and oppression.",
     1.2L, ThreeOrEight},
    {"Small Aslan facility", 1.5L, TwoDice},
    {"Split Clan Control", 1.5L, TwoDice},
    {"On world Clan Control", 1.5L, TwoDice},
    {"Multi world Clan Control", 1.5L, TwoDice},
    {"Major Clan Control", 1.5L, TwoDice},
    {"Vassal Clan Control", 1.5L, TwoDice},
    {"Major vassal Clan Control", 1.5L, TwoDice},
}};

// A branch roll of 3 or 4 picks the second sentence, where the Legislative branch leads; the first
// sentence puts the Executive first, the third the Judicial.
const std::array<std::string_view, 3> kThreeWayBranches{
    "The Exexutive branch is the representative authority, Legislative and Judicial are "
    "secondary.",
    "The Legislative branch is the representative authority, Executive and Judicial are "
    "secondary.",
    "The Judicial branch is the representative authority, Legislative and Executive are "
    "secondary.",
};

// Each sentence names the branch left secondary (Legislative, then Judicial, then Executive), so a
// roll of 6 makes the Executive secondary.
const std::array<std::string_view, 3> kTwoWayBranches{
    "The Executive and Judicial branches are the representative authorities, Legislative is "
    "secondary.",
    "The Executive and Legislative branches are the representative authorities, Judicial is "
    "secondary.",
    "The Judicial and Legislative branches are the representative authorities, Executive is "
    "secondary.",
};

// Sizes fall tenfold from 1e9 to 100, each exactly representable as a float, ordered from the
// largest class to the smallest.
const std::array<SettlementClassRow, 8> kSettlementClasses{{
    {"giant Metroplexes with over a Billion Inhabitants", 1000000000.0f},
    {"huge Metroplexes with hundreds of Millions of Inhabitants", 100000000.0f},
    {"Metroplexes with tens of Millions of Inhabitants", 10000000.0f},
    {"huge Cities with Millions of Inhabitants", 1000000.0f},
    {"large Cities with 100K+ Inhabitants", 100000.0f},
    {"Cities with 10K+ Inhabitants", 10000.0f},
    {"small Cities with thousands of Inhabitants", 1000.0f},
    {"Outposts with hundreds of Inhabitants", 100.0f},
}};

// An importance of -3 to 3 maps to index importance + 4, so 1 gives "world of above average
// importance,". Every entry ends with a comma for the phrases that follow.
const std::array<std::string_view, 9> kImportanceWords{
    "completely unimportant world,",
    "totally unimportant world,",
    "very unimportant world,",
    "unimportant world,",
    "world of average importance,",
    "world of above average importance,",
    "highly important world,",
    "very important world,",
    "extremely important world,",
};

// With the first-limit-above rule, a value of 8 passes 3, 5, 6 and 7 and stops at 9, giving
// "average". Values of 13 and up reach the 0-limit row, so 0 cannot serve as an ordinary limit.
// Anything below 3, negatives included, takes the first row.
const std::array<WordStep, 10> kResourceWords{{
    {3, " with negligible resources"},
    {5, " with very small resources"},
    {6, " with small resources"},
    {7, " with below average resources"},
    {9, " with average resources"},
    {10, " with above average resources"},
    {11, " with high resources"},
    {12, " with huge resources"},
    {13, " with very huge resources"},
    {0, " with abundant resources"},
}};

// Shares the limits of kResourceWords, so equal values land on the same step; 4 gives "a very
// small labour force".
const std::array<WordStep, 10> kLabourWords{{
    {3, " and a nonexistant labour force"},
    {5, " and a very small labour force"},
    {6, " and a small labour force"},
    {7, " and a below average labour force"},
    {9, " and an average labour force"},
    {10, " and an above average labour force"},
    {11, " and a big labour force"},
    {12, " and a huge labour force"},
    {13, " and a very huge labour force"},
    {0, " and an abundant labour force"},
}};

// The limits skip 7 and 12, so 6 and 7 both read "average", and 11 and 12 both read "extremely
// strong". Unlike the resource and labour phrases, each closes the sentence with a period.
const std::array<WordStep, 9> kInfrastructureWords{{
    {3, " as well as a nonexistant infrastructure."},
    {5, " as well as a very weak infrastructure."},
    {6, " as well as a weak infrastructure."},
    {8, " as well as an average infrastructure."},
    {9, " as well as a robust infrastructure."},
    {10, " as well as a strong infrastructure."},
    {11, " as well as a very strong infrastructure."},
    {13, " as well as an extremely strong infrastructure."},
    {0, " as well as a fantastic infrastructure."},
}};

// The index is efficiency + 5: -5 gives "abyssmal", 0 "mediocre" and 5 "marvellous". Each text
// begins with a blank.
const std::array<std::string_view, 11> kEfficiencyWords{
    " The overall efficiency is abyssmal.",
    " The overall efficiency is extremely low.",
    " The overall efficiency is very low.",
    " The overall efficiency is low.",
    " The overall efficiency is below average.",
    " The overall efficiency is mediocre.",
    " The overall efficiency is above average.",
    " The overall efficiency is high.",
    " The overall efficiency is very high.",
    " The overall efficiency is extremely high.",
    " The overall efficiency is marvellous.",
};

// Index 0 is empty and index 1 is "NO". Indices 2 to 13 rise from "Negligible" to "Unlimited",
// each with a signed figure in parentheses except "Average amounts".
const std::array<std::string_view, 14> kResourceAmountWords{
    "",
    "NO",
    "Negligible amounts (-7)",
    "Tiny amounts (-5)",
    "Very small amounts (-4)",
    "Small amounts (-3)",
    "Mediocre amounts (-2)",
    "Average amounts",
    "Above average amounts (+1)",
    "Supple amounts (+3)",
    "Big amounts (+4)",
    "Huge amounts (+6)",
    "Enormous amounts (+8)",
    "Unlimited amounts (+9)",
};

// Index 0 is empty. Entries 1 to 15 line up with the goods columns numbered 1 to 15 in
// kTradeGoodsWeightTable, and each ends with ", ".
const std::array<std::string_view, 16> kTradeGoodsTexts{
    "",
    "Wood, Meat, Spices, Fruit, ",
    "Liquor, Grain, Canned food, ",
    "Copper, Tin, Silver, Aluminium, ",
    "Radioactives, ",
    "Crystals, Gems, ",
    "Processed Metals, ",
    "Textiles, Polymers, Pharmaceuticals, ",
    "Tools, mechanical parts, ",
    "Aircraft, ATV, Machine tools, Farm machinery, ",
    "Clothing, Computers, Entertainment, ",
    "Weapons, ",
    "Recordings, ",
    "Artforms, ",
    "Software, ",
    "Documents, ",
};

using enum GoodsCondition;

// Each row holds one GoodsCondition and a signed weight for each goods column. TechBelowFour puts
// -9 under column 14, the column of "Software, ", and NativeLife adds +5 to columns 1 and 2.
const std::array<TradeGoodsWeightRow, 21> kTradeGoodsWeightTable{{
    //                            1   2   3   4   5   6   7   8   9  10  11  12  13  14  15
    {HeavyCore,                 {+1,  0, +8, +7, +6, +2, +1,  0,  0,  0,  0,  0,  0,  0,  0}},
    {MoltenCore,                {+4, +1, +7, +5, +5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {RockyBody,                 {+4, +1, +3, +3, +2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {AtmosphereFourToNine,      {+1, +2,  0,  0,  0,  0, +1,  0,  0,  0,  0,  0,  0,  0, -1}},
    {AtmosphereOutside,         {-3,  0, +1, +1,  0, +1, +1, +1, +1, +1, +1,  0,  0,  0, -1}},
    {PopulationBelowFive,       { 0, +1,  0,  0,  0, -1,  0, -1, -1, -1, -1,  0,  0,  0, -1}},
    {PopulationFiveToEight,     { 0, +2,  0,  0,  0, +1, +1, +1, +2, +1,  0, +1, +2, +1,  0}},
    {PopulationNineUp,          { 0, +2,  0,  0,  0, +1, +1, +2, +3, +4, +1, +2, +3, +4, +1}},
    {GovernmentBelowTwo,        { 0,  0,  0,  0,  0,  0,  0, -1, -1, -1,  0,  0,  0,  0,  0}},
    {GovernmentTwoToSix,        { 0,  0,  0,  0,  0,  0,  0, +1, +1, +1, +1, +1, +1, +1, +1}},
    {GovernmentSeven,           { 0,  0,  0,  0,  0,  0,  0, +2, +2, +2, +3, +1, +2, +1,  0}},
    {GovernmentAboveSeven,      { 0,  0,  0,  0,  0,  0,  0,  0,  0, +1, +1, +2,  0, +1, +4}},
    {LawThreeToSix,             { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, +1,  0, +1, +2}},
    {LawSevenToNine,            { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, +2,  0, +2, +4}},
    {LawAboveNine,              { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, +3,  0, +3, +6}},
    {TechBelowFour,             {+1, +1, +1, +1, +1, -1,  0,  0,  0,  0,  0, -3, +2, -9,  0}},
    {TechFourToSix,             { 0, +2,  0,  0,  0, +2, +2,  0, +1, +1, +1, +1, +1,  0, +1}},
    {TechSevenToEleven,         {-1, +1,  0,  0,  0, +4, +4, +2, +2, +2, +1, +2, +1, +1, +3}},
    {TechAboveEleven,           {-2, +1, +1, +1, +1, +5, +6, +4, +3, +4, +2, +3, +1, +4, +1}},
    {NativeLife,                {+5, +5,  0,  0,  0,  0, +3, +1, +1, +1, +1,  0,  0,  0,  0}},
    {TemperatureBelowMinusFive, {-5, -5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
}};

// Rows follow the letters A, B, C, D, E and X, the same order as WtnStarportLetters. The long
// double factor falls by 0.05 per class from 1.0 to 0.75, the signed figure from +2 to -4, and the
// last figure from 5 to 0.
const std::array<StarportClassRow, 6> kStarportClassTable{{
    {'A', 1.0L, +2, 5},
    {'B', 0.95L, 0, 4},
    {'C', 0.9L, -1, 3},
    {'D', 0.85L, -2, 2},
    {'E', 0.8L, -3, 1},
    {'X', 0.75L, -4, 0},
}};

// Both columns rise, from {7, 600} to {13, 100000}; the first column skips 8.
const std::array<ShipyardCap, 6> kShipyardTechCaps{{
    {7, 600},
    {9, 1000},
    {10, 4000},
    {11, 10000},
    {12, 50000},
    {13, 100000},
}};

// Thresholds rise tenfold from 2000 to 200000, then fivefold to 1000000. Each phrase ends on a
// count word for the text that follows it.
const std::array<CrowdStep, 4> kCrowdSizeWords{{
    {2000, "big crossroads of the spaceways. Hundreds"},
    {20000, "huge crossroads of the spaceways. Thousands"},
    {200000, "massive crossroads of the spaceways. Tenthousands"},
    {1000000, "monumental crossroads of the spaceways. Hundredthousands"},
}};

// Rows are sorted by tonnage from 500,000 down to 20, with the first two numbers equal in every
// row. The flag is true only for the Revenue Cutter and the Fighter.
const std::array<FlagshipRow, 12> kFlagshipTable{{
    {500000, 500000, false, "Dreadnought of 500.000 t"},
    {200000, 200000, false, "Battleship of 200.000 t"},
    {100000, 100000, false, "Light Battleship of 100.000 t"},
    {75000, 75000, false, "Heavy Cruiser of 75.000 t"},
    {30000, 30000, false, "Light Cruiser of 30.000 t"},
    {15000, 15000, false, "Destroyer of 15.000 t"},
    {2000, 2000, false, "FleetEscort of 2.000 t"},
    {600, 600, false, "SDB of 600 t"},
    {400, 400, false, "SDB of 400 t"},
    {200, 200, false, "SDB of 200 t"},
    {50, 50, true, "Revenue Cutter of 50t"},
    {20, 20, true, "Fighter of 20t"},
}};

// The eleven fragments read in order as one paragraph. Only the first lacks a leading blank, and
// fragments 0 and 3 end with a comma that the next fragment continues.
const std::array<std::string_view, 11> kClassETexts{
    "The port consists of spaces for several small starships to set down,",
    " with one area large enough for a starship of up to 1,000 dtons, to put down without "
    "undue risk.",
    " Its headquarters is a modular cutter's office module.",
    " It runs lights and beacon, clears transient ships,",
    " holds Imperial mail and shelters passengers.",
    " No fuel or routine service.",
    " Some emergency spares.",
    " No paved or roofed berths; rain can stop work.",
    " Locals may lease berths and keep them up.",
    " No shops or food; the manager may share coffee.",
    " Directions will be provided to the nearest habitation, along with advice on local "
    "customs, law levels, and anything else likely to get the visitor in trouble.",
};

// The float figure does not follow hull size: the Tukera Long Liner has 130, while the Bloodwell
// Class Merchant, also 1000t, has 301.5.
const std::array<ShipTypeRow, 11> kShipTypes{{
    {"Fornorb Class Heavy Merchant (100kt)", 80000},
    {"Rigel Class Bulk Carrier (50kt)", 25000},
    {"Maru Class bulk freighter (20kt)", 13042},
    {"Hercules Class cargo transport (5000t)", 2827},
    {"Tukera freighter (3000t)", 1312.5f},
    {"Imperialines TI Transport (2000t)", 605.5f},
    {"Tukera Long Liner (1000t)", 130},
    {"Bloodwell Class Merchant (1000t)", 301.5f},
    {"Ad Astra Class Liner (600t)", 129},
    {"Far Trader (400t)", 210},
    {"Free Trader (200t)", 82},
}};

// Five channel texts, each opening with the channel's name and a period, then its duties.
const std::array<std::string_view, 5> kControlChannelTexts{
    "System Advisory. A single common channel that all ships in the system (outside controlled "
    "space) must use to exchange intentions and information.",
    "Starport Tower / Starport Ground Control. Positive identification, tracking and direction "
    "of all craft in the starport control zone; ground control directs craft from just after "
    "landing to just before takeoff, the tower handles all other movements.",
    "Approach/Departure Control. Craft within the planet's aerospace zone are separated by "
    "published procedures, and approach and departure control give weather advisories.",
    "Orbital Control. Craft moving to or from the 100-diameter jump limit follow published "
    "procedures, with advisories from orbital control.",
    "Transitional Control. Traffic control and traffic separation rely on positive "
    "identification, tracking and direction of all craft up to the transition into jump "
    "space.",
};

}  // namespace wg::tables
