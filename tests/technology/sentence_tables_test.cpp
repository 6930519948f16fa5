// Description tables: row keys, the water and air conditions, the weapon
// rules and the shape of the constant texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tables/technology_tables.h"
#include "technology/technology.h"

namespace wg {
namespace {

using tables::TechField;

// One table lookup: the inputs to techSentence and the exact text expected, which is empty when no
// row applies.
struct Lookup {
  TechField field;
  Real level, hydrographics, atmosphere;
  const char* sentence;
};

TEST(TechSentence, SelectsRowsByLevelAndCondition) {
  // In the WATER cases, level 7 matches with hydrographics 3 but level 6 does not. Level 0 needs
  // at least 1 and level 2 at least 2, and level 9 has no row at any hydrographics. The AIR cases
  // show AIR ignoring hydrographics.
  const Lookup cases[] = {
      // WATER needs hydrographics above the row's threshold.
      {TechField::water, 6, 3, 6, ""},
      {TechField::water, 7, 3, 6, " Nuclear-powered ships and submersibles. Hovercraft and hydrofoils."},
      {TechField::water, 0, 0, 6, ""},
      {TechField::water, 8, 0, 6, ""},
      {TechField::water, 0, 1, 6, "Water travel is by raft or canoe."},
      {TechField::water, 8, 1, 6, " Incremental improvements. Triphibian vehicles."},
      {TechField::water, 2, 1, 6, ""},
      {TechField::water, 2, 2, 6,
       " Large, specialized rowed ships (triremes, galleys) and double-masted sailing ships."},
      {TechField::water, 9, 10, 6, ""},
      // AIR needs an atmosphere code above 3.
      {TechField::air, 5, 5, 3, ""},
      {TechField::air, 5, 5, 4, " Hot-air balloons and experimental propeller aircraft."},
      {TechField::air, 2, 5, 6, ""},
      {TechField::air, 9, 5, 6, ""},
      {TechField::air, 8, 0, 6, " Hypersonic and semi-ballistic aircraft are in use."},
      // Exact rows.
      {TechField::medicine, 4, 5, 6, "Further incremental advances in medicine."},
      {TechField::communications, 12, 5, 6, ""},
      {TechField::communications, 11, 5, 6,
       "Instant planetary communication. Holographic (three-V) telephones and media."},
      {TechField::space, 5, 5, 6, ""},
      {TechField::space, 6, 5, 6, "First suborbital rockets."},
      {TechField::heavyWeapons, 0, 5, 6, ""},
      {TechField::heavyWeapons, 1, 5, 6, "Springpowered stone-and bolt-throwers."},
      {TechField::personalWeapons, 4, 5, 6, "Revolvers and Shotguns are in personal use."},
      {TechField::transportation, 8, 5, 6,
       "Fast railways and electric trains. Electric automobiles."},
      // The "above" rows match every greater level.
      {TechField::science, 15, 5, 6,
       "Tentative theory unifying the known physics of normal space and the observed physics of "
       "jump space."},
      {TechField::science, 22, 5, 6,
       "Tentative theory unifying the known physics of normal space and the observed physics of "
       "jump space."},
      {TechField::material, 14, 5, 6,
       "Bonded superdense, Incremental improvements in structural materials and nanotechnology."},
      {TechField::biology, 15, 5, 6,
       "Full understanding of the body's immune systems and aging process"},
      {TechField::heavyWeapons, 26, 5, 6,
       "Blackglobe technology is sometimes applied in deep-space combat."},
      {TechField::space, 15, 5, 6,
       "Incremental improvements in maneuver drive technology. Appearance of jump-6 drive."},
      // A negative level selects nothing.
      {TechField::environmental, -2, 5, 6, ""},
      {TechField::transportation, -1, 5, 6, ""},
      {TechField::water, -1, 5, 6, ""},
      {TechField::space, -2, 5, 6, ""},
  };
  for (const Lookup& c : cases) {
    // The enum is cast to int so the failure message prints a number.
    EXPECT_EQ(techSentence(c.field, c.level, c.hydrographics, c.atmosphere), c.sentence)
        << "field " << static_cast<int>(c.field) << " level " << c.level;
  }
}

TEST(TechSentence, EnvironmentalThreeAndFourDifferByTheFinalBlank) {
  const std::string three = techSentence(TechField::environmental, 3, 5, 6);
  const std::string four = techSentence(TechField::environmental, 4, 5, 6);
  EXPECT_EQ(three,
            "Large cities (PR 5), aqueducts and canals. Advanced agricultural techniques (crop "
            "rotation, crude fertilization). ");
  // Row 3 carries one trailing blank that row 4 lacks; otherwise the two texts are equal.
  EXPECT_EQ(three, four + " ");
}

TEST(TechSentence, MedicineTwoAndThreeAreTheDiagnosisRows) {
  const std::string two = techSentence(TechField::medicine, 2, 5, 6);
  const std::string three = techSentence(TechField::medicine, 3, 5, 6);
  EXPECT_NE(two, three);
  // Both rows mention diagnosis but differ in wording, so a lookup that merged them would fail the
  // first check.
  EXPECT_NE(two.find("diagnosis"), std::string::npos);
  EXPECT_NE(three.find("diagnosis"), std::string::npos);
}

// The levels that have a row, per field: lowest key, highest key, and whether
// an "above" row follows.
TEST(TechSentence, EveryTableHasExactlyItsKeys) {
  struct Keys {
    TechField field;
    int lowest, highest;
    bool above;
  };
  const Keys tables[] = {
      {TechField::science, 0, 14, true},        {TechField::material, 0, 13, true},
      {TechField::energy, 0, 14, true},         {TechField::computer, 0, 14, true},
      {TechField::communications, 0, 11, false}, {TechField::medicine, 0, 14, true},
      {TechField::biology, 0, 14, true},        {TechField::environmental, 0, 14, true},
      {TechField::transportation, 0, 12, true}, {TechField::water, 0, 8, false},
      {TechField::air, 3, 8, false},            {TechField::space, 6, 14, true},
      {TechField::personalWeapons, 0, 14, true}, {TechField::heavyWeapons, 1, 14, true},
  };
  for (const Keys& k : tables) {
    // The range runs from below every lowest key to well past every highest key.
    for (int level = -3; level <= 30; ++level) {
      // For example, AIR (3, 8, no above row) is found only at levels 3 to 8, while SPACE (6, 14,
      // above) is found at every level from 6 to 30. Hydrographics and atmosphere 10 meet the
      // WATER and AIR conditions, so only the keys decide.
      const bool expected = level >= k.lowest && (level <= k.highest || k.above);
      const bool found = !techSentence(k.field, static_cast<Real>(level), 10, 10).empty();
      EXPECT_EQ(found, expected) << "field " << static_cast<int>(k.field) << " level " << level;
    }
  }
}

TEST(TechSentence, RowsSharedByNeighbouringLevelsAreIdentical) {
  const std::pair<TechField, std::set<int>> groups[] = {
      {TechField::science, {9, 10, 11}},        {TechField::science, {12, 13}},
      {TechField::material, {9, 10, 11}},       {TechField::energy, {10, 11}},
      {TechField::energy, {12, 13}},            {TechField::computer, {9, 10, 11}},
      {TechField::computer, {12, 13}},          {TechField::communications, {9, 10, 11}},
      {TechField::medicine, {9, 10, 11}},       {TechField::medicine, {12, 13}},
      {TechField::biology, {9, 10, 11}},        {TechField::biology, {12, 13}},
      {TechField::environmental, {9, 10, 11}},  {TechField::environmental, {12, 13}},
      {TechField::transportation, {9, 10, 11}}, {TechField::space, {12, 13}},
      {TechField::personalWeapons, {10, 11}},   {TechField::heavyWeapons, {9, 10}},
      {TechField::heavyWeapons, {12, 13}},
  };
  for (const auto& [field, levels] : groups) {
    // std::set is ordered, so first is the group's lowest level, and every other level must return
    // the same text.
    const std::string first = techSentence(field, static_cast<Real>(*levels.begin()), 10, 10);
    for (int level : levels) {
      EXPECT_EQ(techSentence(field, static_cast<Real>(level), 10, 10), first)
          << "field " << static_cast<int>(field) << " level " << level;
    }
  }
}

// Leading and trailing blanks and missing full stops occur only in the rows
// that carry them; every text is 25 to 318 characters long.
TEST(TechSentence, TextShapes) {
  using Row = std::pair<TechField, int>;  // key; -1 marks the "above" row
  // Rows are named by field and key, with -1 for the above row. In this set, WATER keys 2 to 8 and
  // AIR keys 3 to 8 are the only texts that start with a blank.
  const std::set<Row> leadingBlank = {
      {TechField::water, 2}, {TechField::water, 3}, {TechField::water, 4},
      {TechField::water, 5}, {TechField::water, 6}, {TechField::water, 7},
      {TechField::water, 8}, {TechField::air, 3},   {TechField::air, 4},
      {TechField::air, 5},   {TechField::air, 6},   {TechField::air, 7},
      {TechField::air, 8}};
  const std::set<Row> trailingBlank = {
      {TechField::material, 0},      {TechField::energy, 14},       {TechField::computer, 0},
      {TechField::medicine, -1},     {TechField::environmental, 1}, {TechField::environmental, 3},
      {TechField::water, 5},         {TechField::space, 8},         {TechField::heavyWeapons, 8}};
  const std::set<Row> noFullStop = {
      {TechField::science, 0}, {TechField::medicine, 14}, {TechField::biology, -1}};

  std::size_t longest = 0;
  // Walks every field by casting the integers 0 to heavyWeapons back to TechField, then every row
  // of each table, above rows included.
  for (int f = 0; f <= static_cast<int>(TechField::heavyWeapons); ++f) {
    const auto field = static_cast<TechField>(f);
    for (const tables::TechSentenceRow& row : tables::techSentenceTable(field)) {
      const Row id{field, row.above ? -1 : row.key};
      const std::string_view t = row.text;
      SCOPED_TRACE(testing::Message() << "field " << f << " key " << id.second << ": " << t);
      EXPECT_GE(t.size(), 25u);
      EXPECT_LE(t.size(), 318u);
      longest = std::max(longest, t.size());
      // Each shape check is two-way: the mark must appear for exactly the listed rows, and for no
      // others.
      EXPECT_EQ(t.front() == ' ', leadingBlank.count(id) == 1);
      EXPECT_EQ(t.back() == ' ', trailingBlank.count(id) == 1);
      // Trailing blanks are stripped first, so a row such as MATERIAL 0 is judged by its last
      // visible character.
      const std::string_view body = t.substr(0, t.find_last_not_of(' ') + 1);
      EXPECT_EQ(body.back() != '.', noFullStop.count(id) == 1);
      // No text has a double blank inside. The double blanks in report lines come from joining a
      // label with a text that starts with a blank.
      EXPECT_EQ(t.find("  "), std::string_view::npos);
    }
  }
  EXPECT_EQ(longest, 318u);
  // The longest text, at 318 characters, is COMPUTER 8's, and the lookup returns it whole.
  EXPECT_EQ(techSentence(TechField::computer, 8, 5, 6).size(), 318u);
}

TEST(LawWeaponRule, ByLawLevel) {
  // Law 6 writes Moderate Law with a capital L, while law 4 writes Moderate law. Levels 10 and 12
  // share the extreme text, and -1 gives an empty string.
  const std::pair<Real, const char*> cases[] = {
      {0, " No law. No weapon prohibitions."},
      {4, " Moderate law. Allowed are Shock weapons, EMP, Rad, Mag, Grav, Automatic weapons, "
          "Pistols, open carrying."},
      {6, " Moderate Law. Allowed are Pistols, open carrying."},
      {9, " High Law. Posession of weapons outside home is prohibited."},
      {10, " Extreme Law. No posession of weapons allowed."},
      {12, " Extreme Law. No posession of weapons allowed."},
      {-1, ""},
  };
  for (const auto& [law, rule] : cases) {
    EXPECT_EQ(lawWeaponRuleFor(law), rule) << "law level " << law;
  }
  // Every rule from 0 to 10 starts with a blank, which lets it follow the PERSONAL WEAPONS
  // sentence directly.
  for (int law = 0; law <= 10; ++law) {
    EXPECT_EQ(lawWeaponRuleFor(static_cast<Real>(law)).rfind(' ', 0), 0u) << law;
  }
}

}  // namespace
}  // namespace wg
