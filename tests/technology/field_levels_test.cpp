// Field technology levels: rolls, ceilings, floors, modifiers and the order
// of draws.
#include <algorithm>

#include "support/case_text.h"
#include "technology/tech_fixture.h"

namespace wg::test {
namespace {

// One row of the parameterised all-sevens test: the world inputs and the four transport levels
// expected when every roll is 7.
struct AllSevensCase {
  const char* name;
  const char* starport;
  Real hydrographics;
  Real transportation, water, air, space;
};

// gtest calls PrintTo to show a parameter in failure output, so a failing case lists all its
// inputs and expectations.
void PrintTo(const AllSevensCase& c, std::ostream* out) {
  *out << c.name << ": starport " << c.starport << ", hydrographics " << caseText(c.hydrographics)
       << ", transportation " << caseText(c.transportation) << ", water " << caseText(c.water) << ", air "
       << caseText(c.air) << ", space " << caseText(c.space);
}

class AllSevensTest : public TechTest, public ::testing::WithParamInterface<AllSevensCase> {};

TEST_P(AllSevensTest, TechLevelTenWithEveryRollSeven) {
  const AllSevensCase& c = GetParam();
  s->sectorRecord.starportClass = c.starport;
  s->currentWorld.hydrographics = c.hydrographics;
  seedAllSevens();
  generateFieldTechLevels(*s);

  const FieldTechLevels& f = s->fieldTechLevels;
  const TechScratch& w = s->scratch;
  // At the fixture's tech level 10, H is 10 / 2 = 5 and C is 10 + 10 / 5 = 12, the same formulas
  // the bounds test uses.
  EXPECT_EQ(w.halfTechLevel, 5);
  EXPECT_EQ(w.techCeiling, 12);
  EXPECT_EQ(f.science, 10);
  EXPECT_EQ(f.material, 10);
  EXPECT_EQ(f.energy, 10);
  EXPECT_EQ(w.computerLevel, 12);
  EXPECT_EQ(f.communications, 10);
  EXPECT_EQ(f.medicine, 10);
  // Compared with StarportB, starport A raises only SPACE to 11. Hydrographics 10 lowers
  // TRANSPORTATION and WATER to 9, and hydrographics 0 lowers only WATER to 9.
  EXPECT_EQ(w.transportLevel, c.transportation);
  EXPECT_EQ(w.waterLevel, c.water);
  EXPECT_EQ(w.airLevel, c.air);
  EXPECT_EQ(w.spaceLevel, c.space);
  EXPECT_EQ(f.transport, c.space) << "the transport field ends as the SPACE level";
  EXPECT_EQ(f.personalWeapons, 10);
  EXPECT_EQ(w.heavyWeaponsLevel, 10);
  EXPECT_EQ(f.biology, 10);
  // Eight new rolls of two draws, no further die.
  EXPECT_EQ(h.io.random.draws(), 16u);
}

// Each case's name becomes the test name's suffix through the last lambda, so it must keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Variants, AllSevensTest,
    ::testing::Values(AllSevensCase{"StarportB", "B", 5, 10, 10, 10, 10},
                      AllSevensCase{"StarportA", "A", 5, 10, 10, 10, 11},
                      AllSevensCase{"Hydrographics10", "B", 10, 9, 9, 10, 10},
                      AllSevensCase{"Hydrographics0", "B", 0, 10, 9, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TechTest, EnvironmentalModifierFromAtmosphereAndHydrographics) {
  struct Case {
    Real atmosphere, hydrographics, environmental;
  };
  // ENERGY 10 and an ENVIRONMENTAL roll of 3 (-2): 8 plus the modifier.
  const Case cases[] = {{6, 5, 8}, {5, 1, 8}, {8, 9, 8}, {7, 5, 9},
                        {6, 10, 9}, {5, 0, 9}, {0, 0, 10}, {10, 10, 10}};
  // Read as ENVIRONMENTAL minus 8, the pairs (6,5), (5,1) and (8,9) add nothing, (7,5), (6,10) and
  // (5,0) add 1, and (0,0) and (10,10) add 2. Adding 2 brings ENVIRONMENTAL up to ENERGY 10, its
  // upper bound.
  for (const Case& c : cases) {
    s->currentWorld.atmosphereCode = c.atmosphere;
    s->currentWorld.hydrographics = c.hydrographics;
    // Four plain rolls come first; the fifth roll, ENVIRONMENTAL's, must be 3.
    seedFor([](DiceReader& d) {
      for (int i = 0; i < 4; ++i) {
        if (!d.plainRoll()) return false;
      }
      return d.roll() == 3;
    });
    generateFieldTechLevels(*s);
    EXPECT_EQ(s->fieldTechLevels.environmental, c.environmental)
        << "atmosphere " << c.atmosphere << " hydrographics " << c.hydrographics;
  }
}

TEST_F(TechTest, PopulationModifierOnlyOffsetsNegativeDeviations) {
  struct Case {
    Real population;
    int computerRoll;
    Real computer;
  };
  // C = 12 at tech level 10.
  const Case cases[] = {
      {5, 4, 12},   // -1 + 1
      {5, 11, 12},  // +2 + 1, held at C
      {7, 4, 11},   // -1
      {9, 7, 11},   // 0 - 1
      {9, 11, 12},  // +2 - 1, held at C
      {9, 3, 9},    // -2 - 1
  };
  // The base is C = 12. Population 9 with a roll of 3 gives 12 - 2 - 1 = 9, population 5 with a
  // roll of 4 gives 12 - 1 + 1 = 12, and population 5 with a roll of 11 gives 15, held at 12.
  for (const Case& c : cases) {
    s->currentWorld.populationDigit = c.population;
    // Only the first two rolls are fixed: any plain first roll, then COMPUTER's roll with the
    // case's value.
    seedFor([&](DiceReader& d) { return d.plainRoll() && d.roll() == c.computerRoll; });
    generateFieldTechLevels(*s);
    EXPECT_EQ(s->scratch.computerLevel, c.computer)
        << "population " << c.population << " roll " << c.computerRoll;
  }
}

TEST_F(TechTest, ReusedTwelveDrawsItsOwnFurtherDie) {
  int spaceDie = 0, personalDie = 0, heavyDie = 0;
  // Seven plain rolls come first, then an eighth roll of 12. The three dice after it go to SPACE,
  // PERSONAL WEAPONS and HEAVY WEAPONS in that order. Only the last two are fixed, so SPACE's die
  // is captured to compute its expectation.
  seedFor([&](DiceReader& d) {
    for (int i = 0; i < 7; ++i) {
      if (!d.plainRoll()) return false;
    }
    if (d.roll() != 12) return false;
    spaceDie = d.die();
    personalDie = d.die();
    heavyDie = d.die();
    return personalDie == 1 && heavyDie == 3;
  });
  generateFieldTechLevels(*s);

  // ENERGY 10, C 12: each weapons field adds its own die to ENERGY.
  EXPECT_EQ(s->scratch.spaceLevel, std::min(10 + spaceDie, 12));
  // 10 + 1 = 11, while 10 + 3 = 13 is held at C = 12.
  EXPECT_EQ(s->fieldTechLevels.personalWeapons, 11);
  EXPECT_EQ(s->scratch.heavyWeaponsLevel, 12);
  // BIOLOGY: MEDICINE 10 plus its own die, held at MEDICINE.
  EXPECT_EQ(s->fieldTechLevels.biology, 10);
  // Sixteen draws come from the eight rolls, plus four further dice: the three above and
  // BIOLOGY's, whose value does not matter because the result is held at MEDICINE.
  EXPECT_EQ(h.io.random.draws(), 16u + 4u);
}

TEST_F(TechTest, AirKeepsWaterRollButDrawsItsOwnFurtherDie) {
  // Tech level 5: H 2, C 6; ENERGY and TRANSPORTATION 5.
  s->currentWorld.techLevel = 5;
  seedFor([](DiceReader& d) {
    for (int i = 0; i < 6; ++i) {
      if (!d.plainRoll()) return false;
    }
    if (d.roll() != 2) return false;
    if (d.die() != 1 || d.die() != 2) return false;  // WATER's die, then AIR's
    // The eighth roll must be plain, so that no die follows AIR's and the count stays at 16 + 2.
    return d.plainRoll();
  });
  generateFieldTechLevels(*s);

  EXPECT_EQ(s->scratch.transportLevel, 5);
  // Both start from TRANSPORTATION 5 under the same roll of 2 but subtract different dice: WATER 5
  // - 1 = 4 and AIR 5 - 2 = 3.
  EXPECT_EQ(s->scratch.waterLevel, 4);
  EXPECT_EQ(s->scratch.airLevel, 3);
  EXPECT_EQ(h.io.random.draws(), 16u + 2u);
  EXPECT_EQ(s->techParagraphs.waterText,
            "WATER 4 :  Square-rigged ships. Dead reckoning leads to voyages of discovery.");
  EXPECT_EQ(s->techParagraphs.airText, "AIR 3 :  Experimenting with rockets and kites.");
}

TEST_F(TechTest, BiologyFloorIsHalfOfMedicine) {
  // Tech level 7: ENERGY 7, COMPUTER / ROBOTICS 8, MEDICINE held at ENERGY.
  s->currentWorld.techLevel = 7;
  seedFor([](DiceReader& d) {
    for (int i = 0; i < 7; ++i) {
      if (!d.plainRoll()) return false;
    }
    if (d.roll() != 2) return false;
    d.die();  // SPACE
    d.die();  // PERSONAL WEAPONS
    d.die();  // HEAVY WEAPONS
    return d.die() >= 5;  // BIOLOGY: 7 - 5 or less, below the floor
  });
  generateFieldTechLevels(*s);

  EXPECT_EQ(s->fieldTechLevels.medicine, 7);
  // 7 minus a die of 5 or more gives 2 or less, which is lifted to the floor 7 / 2 = 3 in integer
  // division.
  EXPECT_EQ(s->fieldTechLevels.biology, 3);
  // rfind from position 0 can only match at the start, so this checks a prefix.
  EXPECT_EQ(s->techParagraphs.biologyText.rfind("BIOLOGY 3 : ", 0), 0u);
}

// At tech level 1, H is 0 and C is 1. The multiplied seeds spread the 3000 runs over different
// draw sequences.
TEST_F(TechTest, TechLevelOneRanges) {
  s->currentWorld.techLevel = 1;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    h.io.random.setSeed(seed * 5581);
    generateFieldTechLevels(*s);
    const FieldTechLevels& f = s->fieldTechLevels;
    const TechScratch& w = s->scratch;
    SCOPED_TRACE(seed);
    ASSERT_EQ(f.science, 1);
    ASSERT_EQ(f.material, 1);
    ASSERT_TRUE(f.energy == 0 || f.energy == 1);
    ASSERT_EQ(w.airLevel, 2) << "the floor 2 lies above the ceiling 1";
    ASSERT_GE(w.transportLevel, -4);
    ASSERT_LE(w.transportLevel, 1);
    // SPACE's lower bound C - 3 is -2 here, while TRANSPORTATION can fall to -4.
    ASSERT_GE(w.spaceLevel, -2);
    ASSERT_LE(w.spaceLevel, 1);
  }
}

// The bounds every level keeps, over every tech level and many seeds.
TEST_F(TechTest, LevelsStayWithinTheirBounds) {
  bool personalAndHeavyDiffered = false;
  for (int tech = 1; tech <= 22; ++tech) {
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
      s->currentWorld.techLevel = static_cast<Real>(tech);
      // Seed residues step the world inputs through their ranges, and every third seed uses
      // starport A.
      s->currentWorld.populationDigit = static_cast<Real>(seed % 11);
      s->currentWorld.hydrographics = static_cast<Real>(seed % 11);
      s->currentWorld.atmosphereCode = static_cast<Real>(seed % 16);
      s->sectorRecord.starportClass = seed % 3 ? "B" : "A";
      h.io.random.setSeed(seed * 40503 + static_cast<std::uint32_t>(tech));
      generateFieldTechLevels(*s);

      const FieldTechLevels& f = s->fieldTechLevels;
      const TechScratch& w = s->scratch;
      const Real T = static_cast<Real>(tech);
      const Real H = static_cast<Real>(tech / 2);
      // For example, tech 22 gives H 11 and C 22 + 4 = 26, and tech 1 gives H 0 and C 1.
      const Real C = static_cast<Real>(tech + tech / 5);
      SCOPED_TRACE(testing::Message() << "tech " << tech << " seed " << seed);
      ASSERT_EQ(f.science, T);
      ASSERT_EQ(f.material, T);
      ASSERT_GE(f.energy, H);
      ASSERT_LE(f.energy, C);
      ASSERT_LE(w.computerLevel, C);
      // This floor uses integer division: C 14 gives a COMPUTER floor of 4.
      ASSERT_GE(w.computerLevel, static_cast<Real>(static_cast<int>(C) / 3));
      ASSERT_LE(f.communications, f.energy);
      ASSERT_LE(f.medicine, f.energy);
      ASSERT_GE(f.medicine, 0);
      ASSERT_LE(f.biology, f.medicine);
      ASSERT_GE(f.biology, static_cast<Real>(static_cast<int>(f.medicine) / 2));
      ASSERT_LE(f.environmental, f.energy);
      ASSERT_GE(f.environmental, f.energy - 5);
      ASSERT_LE(w.waterLevel, w.transportLevel);
      ASSERT_GE(w.waterLevel, w.transportLevel - 5);
      ASSERT_GE(w.airLevel, 2);
      // From TRANSPORTATION 10 on, AIR equals it; below that, only the floor of 2 is checked.
      if (w.transportLevel >= 10) {
        ASSERT_EQ(w.airLevel, w.transportLevel);
      }
      ASSERT_GE(w.spaceLevel, C - 3);
      ASSERT_LE(w.spaceLevel, C);
      ASSERT_EQ(f.transport, w.spaceLevel);
      ASSERT_GE(f.personalWeapons, 0);
      ASSERT_LE(f.personalWeapons, C);
      ASSERT_GE(w.heavyWeaponsLevel, 0);
      ASSERT_LE(w.heavyWeaponsLevel, C);
      if (f.personalWeapons != w.heavyWeaponsLevel) personalAndHeavyDiffered = true;
      // Eight new rolls, and one draw for each lookup of a 2 or 12.
      ASSERT_GE(h.io.random.draws(), 16u);
      ASSERT_LE(h.io.random.draws(), 16u + 10u);
    }
  }
  // This is checked after all runs, to show that PERSONAL WEAPONS and HEAVY WEAPONS draw separate
  // dice at least once rather than sharing one value.
  EXPECT_TRUE(personalAndHeavyDiffered);
}

TEST_F(TechTest, TechLevelTwentyTwo) {
  s->currentWorld.techLevel = 22;
  seedAllSevens();
  generateFieldTechLevels(*s);
  EXPECT_EQ(s->scratch.halfTechLevel, 11);
  EXPECT_EQ(s->scratch.techCeiling, 26);
  EXPECT_EQ(s->fieldTechLevels.science, 22);
  EXPECT_EQ(s->fieldTechLevels.material, 22);
  EXPECT_EQ(s->fieldTechLevels.energy, 22);
  EXPECT_EQ(s->scratch.computerLevel, 26);
}

TEST_F(TechTest, EnergyHeldAtTheCeilingOfTwentyTwo) {
  s->currentWorld.techLevel = 22;
  // The first roll is ENERGY's: a 12 with a further die of 6 must end at C = 22 + 22 / 5 = 26.
  seedFor([](DiceReader& d) { return d.roll() == 12 && d.die() == 6; });
  generateFieldTechLevels(*s);
  EXPECT_EQ(s->fieldTechLevels.energy, 26);
}

}  // namespace
}  // namespace wg::test
