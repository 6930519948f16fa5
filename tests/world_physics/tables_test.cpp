/*
 * Tests the tables that loadBandOffsetTable, interpolateStellarTables and loadAbsorptionTables
 * build from the built-in data items. These are band offsets by hex row and size, star mass and
 * luminosity by spectral row and luminosity column, orbit distances with their irradiation
 * factors, and energy absorption by hydrographics. The tests cover spot values, rows filled by
 * interpolation, and the zero columns at the table edges. The last test moves the shared read
 * position before loading a second state, and requires identical tables.
 */
#include <cmath>

#include "physics_fixture.h"

namespace wg::test {
namespace {

class TablesTest : public PhysicsTest {
 protected:
  void SetUp() override { loadTables(); }
  const PhysicalTables& t() const { return s.physicalTables; }
};

TEST_F(TablesTest, BuiltInTextEndsWithItem444) {
  const auto items = tables::builtInDataItems();
  // The items are indexed from zero here, while the comments count them from 1.
  ASSERT_EQ(items.size(), 444u);
  EXPECT_EQ(items[85], "XXX");    // item 86 ends the sector file list
  EXPECT_EQ(items[86], "24");     // item 87: hex row 1, size 10
  EXPECT_EQ(items[201], "'A0 Mass");  // item 202
  EXPECT_EQ(items[443], "773");
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(TablesTest, BandOffsetsByHexRowAndSize) {
  EXPECT_EQ(t().bandOffsetTable[1][1], 24);    // hex row 1, size 10
  EXPECT_EQ(t().bandOffsetTable[1][10], 9);    // hex row 1, size 1
  EXPECT_EQ(t().bandOffsetTable[6][3], -14);   // size 8
  EXPECT_EQ(t().bandOffsetTable[11][1], -56);
  EXPECT_EQ(t().bandOffsetTable[11][10], -21);
  // Size 0 and "S" (column 11) and size 11 (column 0) read 0 in every row.
  for (int row = 1; row <= 11; ++row) {
    EXPECT_EQ(t().bandOffsetTable[row][11], 0) << row;
    // Column 10.6 reads column 11, not column 10 (whose row 1 value is 9), so a fractional column
    // index rounds to the nearest column.
    EXPECT_EQ(t().bandOffsetTable[row][11 - 0.4f], 0) << row;
    EXPECT_EQ(t().bandOffsetTable[row][0], 0) << row;
    EXPECT_EQ(t().bandOffsetTable[row][4], t().bandOffsetTable[row][5]) << row;  // sizes 7 and 6
  }
}

TEST_F(TablesTest, LoadedStarRowsKeepTheirValues) {
  EXPECT_FLOAT_EQ(t().starMassTable[0][1], 14);
  EXPECT_FLOAT_EQ(t().starLuminosityTable[0][3], 4.53f);
  EXPECT_FLOAT_EQ(t().starMassTable[30][4], 0.825f);
  EXPECT_FLOAT_EQ(t().starMassTable[45][5], 1.2f);
  EXPECT_FLOAT_EQ(t().starLuminosityTable[45][1], 11.05f);
  // Columns 0 and 6 are zero in every row; only columns 1 to 5 carry values.
  for (int row = 0; row <= 45; ++row) {
    EXPECT_EQ(t().starMassTable[row][0], 0);
    EXPECT_EQ(t().starMassTable[row][6], 0);
    EXPECT_EQ(t().starLuminosityTable[row][0], 0);
    EXPECT_EQ(t().starLuminosityTable[row][6], 0);
  }
}

TEST_F(TablesTest, RowsBetweenAreInterpolated) {
  // G2 is G0 plus 2/5 of the step to G5.
  EXPECT_FLOAT_EQ(t().starMassTable[22][1], 8.86f);
  EXPECT_FLOAT_EQ(t().starMassTable[22][4], 1.0f);
  EXPECT_FLOAT_EQ(t().starLuminosityTable[22][4], 0.99f);
  // M6 to M9 never read, but row 44 lies between M0 and M5.
  EXPECT_FLOAT_EQ(t().starMassTable[44][4], 0.489f + (0.331f - 0.489f) / 5 * 4);
}

TEST_F(TablesTest, SubgiantColumnFallsToZeroAtM) {
  // Rows 36 to 39 of the subgiant column fall in equal steps of 0.52 for mass and 0.29 for
  // luminosity, down to the zero at row 40.
  const float mass[] = {2.08f, 1.56f, 1.04f, 0.52f};
  const float luminosity[] = {1.16f, 0.87f, 0.58f, 0.29f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(t().starMassTable[36 + k][3], mass[k], 1e-5) << 36 + k;
    EXPECT_NEAR(t().starLuminosityTable[36 + k][3], luminosity[k], 1e-5) << 36 + k;
  }
  EXPECT_FLOAT_EQ(t().starMassTable[37][3], 1.56f);
  EXPECT_FLOAT_EQ(t().starLuminosityTable[37][3], 0.87f);
  // From row 40 on, the subgiant column is zero, which is why an M subgiant gets mass 0.
  for (int row = 40; row <= 45; ++row) {
    EXPECT_EQ(t().starMassTable[row][3], 0) << row;
    EXPECT_EQ(t().starLuminosityTable[row][3], 0) << row;
  }
}

TEST_F(TablesTest, Orbits) {
  EXPECT_FLOAT_EQ(t().orbitDistanceTable[0], 0.2f);
  EXPECT_FLOAT_EQ(t().orbitDistanceTable[3], 1.0f);
  EXPECT_FLOAT_EQ(t().orbitDistanceTable[15], 2548.0f);
  EXPECT_FLOAT_EQ(t().orbitIrradiationTable[15], 7.554f);
  EXPECT_FLOAT_EQ(t().orbitDistanceTable[19], 39322.0f);
  EXPECT_FLOAT_EQ(t().orbitIrradiationTable[0], 836.345f);
  EXPECT_FLOAT_EQ(t().orbitIrradiationTable[19], 1.886f);
  // Every factor but orbit 15's is 374.025 over the root of the distance.
  for (int orbit = 0; orbit <= 19; ++orbit) {
    if (orbit == 15) continue;
    EXPECT_NEAR(t().orbitIrradiationTable[orbit], 374.025 / std::sqrt(t().orbitDistanceTable[orbit]), 0.0011)
        << orbit;
  }
}

TEST_F(TablesTest, EnergyAbsorption) {
  EXPECT_FLOAT_EQ(t().energyAbsorptionTable[0][1], 0.9f);
  EXPECT_FLOAT_EQ(t().energyAbsorptionTable[10][4], 0.773f);
  EXPECT_FLOAT_EQ(t().energyAbsorptionTable[7][2], 0.7f);
  EXPECT_FLOAT_EQ(t().energyAbsorptionTable[1][3], 0.697f);
  EXPECT_FLOAT_EQ(t().energyAbsorptionTable[9][2], 0.62f);  // the second number of the pair
  for (int hydrographics = 0; hydrographics <= 10; ++hydrographics) {
    // Column 0 is zero for every hydrographics row; the values start at column 1.
    EXPECT_EQ(t().energyAbsorptionTable[hydrographics][0], 0) << hydrographics;
  }
  EXPECT_TRUE(h.errors.empty());
}

TEST_F(TablesTest, EachRoutineSetsItsOwnReadPosition) {
  auto other = std::make_unique<ProgramState>(h.io);
  // Moves the shared read position away from the data before each loader runs. Tables equal to the
  // fixture's show that each loader places the read position itself.
  h.io.data.restore(400);
  loadAbsorptionTables(*other);
  h.io.data.restore(3);
  interpolateStellarTables(*other);
  loadBandOffsetTable(*other);
  for (int row = 0; row <= 20; ++row) {
    for (int col = 0; col <= 20; ++col) {
      ASSERT_EQ(other->physicalTables.bandOffsetTable[row][col], t().bandOffsetTable[row][col]);
    }
  }
  for (int row = 0; row <= 45; ++row) {
    for (int col = 0; col <= 6; ++col) {
      ASSERT_EQ(other->physicalTables.starMassTable[row][col], t().starMassTable[row][col]);
      ASSERT_EQ(other->physicalTables.starLuminosityTable[row][col], t().starLuminosityTable[row][col]);
    }
  }
  for (int row = 0; row <= 10; ++row) {
    for (int col = 0; col <= 4; ++col) {
      ASSERT_EQ(other->physicalTables.energyAbsorptionTable[row][col], t().energyAbsorptionTable[row][col]);
    }
  }
  EXPECT_TRUE(h.errors.empty());
}

}  // namespace
}  // namespace wg::test
