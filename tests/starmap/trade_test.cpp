/*
 * Checks computeBilateralTrade, cargoPrice and buildRouteListEntry against exact values. The
 * bilateral tests seed the program's generator with a fixed seed and rebuild the same draws in a
 * separate generator, so expected totals can be worked out. The first draw prices the cargo and
 * the second the passengers. computeBilateralTrade reads both positions, both trade numbers and
 * both flag sets, and writes the distance, modifiers, trade numbers and pair totals to the scratch
 * record. cargoPrice and buildRouteListEntry read and write that same record, and cargoPrice takes
 * no draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "starmap/starmap.h"
#include "starmap_fixture.h"

namespace wg::test {
namespace {

using console::Real;
using console::store;

// The draws the generator gives after setSeed(seed).
std::vector<Real> drawsAfter(std::uint32_t seed, int count) {
  // The expectations assume the program's generator gives these same values in this order after
  // setSeed(kSeed).
  console::Random replica;
  replica.setSeed(seed);
  std::vector<Real> draws;
  for (int i = 0; i < count; ++i) draws.push_back(replica.rnd());
  return draws;
}

// The expected pair total is the amount for the trade number times the draw plus 0.1. It is
// computed in long double and then converted by store to a Real for exact comparison.
Real withFactor(Real amount, Real draw) { return store(amount * (static_cast<long double>(draw) + 0.1L)); }

class BilateralTradeTest : public StarmapTest {
 protected:
  // The home world sits at column 10, row 10 and the partner at 13, 10, three hexes away. Both
  // share allegiance "Im", and the generator is reseeded for each test.
  void SetUp() override {
    StarmapTest::SetUp();
    s->homeWorldSnapshot.allegiance = "Im";
    s->sectorRecord.allegiance = "Im";
    s->neighbourhood.worldColumn = 10;
    s->neighbourhood.worldRow = 10;
    place(13, 10);
    s->starmapScratch.homeWorldTradeNumber = 5;
    s->currentWorld.tradeNumber = 4;
    h.io.random.setSeed(kSeed);
  }
  void place(Real column, Real row) {
    s->neighbourhood.recordColumn = column;
    s->neighbourhood.recordHexRow = row;
  }
  static constexpr std::uint32_t kSeed = 4242;
  const std::vector<Real> draws = drawsAfter(kSeed, 2);
  StarmapScratch& t() { return s->starmapScratch; }
};

// Trade numbers 5 and 4 add to 9, and taking off the distance modifier 1 gives 8. At 8 the pair
// carries 50,000 tons and 1,000 passengers before the random factor.
TEST_F(BilateralTradeTest, ThreeHexesApartWithNumbersFourAndFive) {
  computeBilateralTrade(*s);
  EXPECT_EQ(t().hexDistance, 3);
  EXPECT_EQ(t().distanceModifier, 1);
  EXPECT_EQ(t().bilateralTradeNumber, 8);
  EXPECT_EQ(t().lowerWorldTradeNumber, 4);
  EXPECT_EQ(t().pairCargoTons, withFactor(50000, draws[0]));
  EXPECT_EQ(t().passengerTradeNumber, 8);
  EXPECT_EQ(t().pairPassengers, withFactor(1000, draws[1]));
  EXPECT_EQ(h.io.random.draws(), 2u);
}

TEST_F(BilateralTradeTest, NumbersOnALadderLimitTakeTheRowBelow) {
  place(11, 10);  // one hex: no reduction
  struct Case {
    Real partner, home, cargo, passengers;
  };
  // The case message prints the sum of the two numbers. A sum of 3.5 carries no cargo, while 3.6
  // already carries 5 tons. A sum of 5 carries 50 tons but no passengers, while 5.5 carries 100
  // tons and 5 passengers.
  const Case cases[] = {
      {2, 1.5f, 0, 0}, {2.5f, 2.5f, 50, 0}, {2, 1.6f, 5, 0}, {3, 2.5f, 100, 5}, {6.6f, 7, 500000000, 10000000},
  };
  for (const auto& c : cases) {
    // Reseeding per case keeps draws[0] and draws[1] matched to the two draws of each call.
    h.io.random.setSeed(kSeed);
    s->currentWorld.tradeNumber = c.partner;
    t().homeWorldTradeNumber = c.home;
    computeBilateralTrade(*s);
    EXPECT_EQ(t().pairCargoTons, withFactor(c.cargo, draws[0])) << c.partner + c.home;
    EXPECT_EQ(t().pairPassengers, withFactor(c.passengers, draws[1])) << c.partner + c.home;
  }
}

// The cap is the lower trade number plus 5, and it applies only after the distance is taken off.
// At 6 the pair carries 500 tons.
TEST_F(BilateralTradeTest, CapAtTheLowerNumberPlusFiveAppliesAfterTheDistance) {
  s->currentWorld.tradeNumber = 1;
  t().homeWorldTradeNumber = 9.5f;
  computeBilateralTrade(*s);  // 10.5 - 1 = 9.5, capped at 6
  EXPECT_EQ(t().bilateralTradeNumber, 6);
  EXPECT_EQ(t().pairCargoTons, withFactor(500, draws[0]));

  place(40, 10);  // 30 hexes: reduction 3
  s->currentWorld.tradeNumber = 4;
  t().homeWorldTradeNumber = 7;
  computeBilateralTrade(*s);  // 11 - 3 = 8 is under the cap of 9
  EXPECT_EQ(t().distanceModifier, 3);
  EXPECT_EQ(t().bilateralTradeNumber, 8);
}

// The distance is the floor of the straight line between raw column and row values. For example,
// (12,12) is about 2.83 from (10,10) and gives 2, while (4,2) is 6 by 8 away and gives 10. The
// reduction grows in half steps: 2 hexes take 0.5, 5 take 1, 6 take 1.5, 10 take 2, and both 20
// and 29 take 2.5.
TEST_F(BilateralTradeTest, DistanceIsTheFloorOfTheStraightLine) {
  struct Case {
    Real column, row, distance, reduction;
  };
  const Case cases[] = {
      {11, 11, 1, 0},  {12, 12, 2, 0.5f}, {9, 10, 1, 0},    {10, 15, 5, 1},  {16, 10, 6, 1.5f},
      {4, 2, 10, 2},   {30, 10, 20, 2.5f}, {10, 39, 29, 2.5f}, {10, 10, 0, 0},
  };
  for (const auto& c : cases) {
    place(c.column, c.row);
    computeBilateralTrade(*s);
    EXPECT_EQ(t().hexDistance, c.distance) << c.column << "," << c.row;
    EXPECT_EQ(t().distanceModifier, c.reduction) << c.column << "," << c.row;
  }
}

// Both draws are taken even at distance 0, where nothing is carried, so the number of draws per
// call does not depend on the partner.
TEST_F(BilateralTradeTest, TheHomeWorldItselfCarriesNothingButStillDrawsTwice) {
  place(10, 10);
  s->currentWorld.tradeNumber = 5;
  computeBilateralTrade(*s);
  EXPECT_EQ(t().hexDistance, 0);
  EXPECT_EQ(t().pairCargoTons, 0);
  EXPECT_EQ(t().pairPassengers, 0);
  EXPECT_EQ(h.io.random.draws(), 2u);
}

// The capital bonus raises the passenger number from 8 to 9, which lifts passengers from 1,000 to
// 10,000. The cargo number stays at 8.
TEST_F(BilateralTradeTest, CapitalBonusAndRichWorldsRaiseOnlyThePassengerNumber) {
  s->currentWorld.capitalBonus = 1;
  computeBilateralTrade(*s);
  EXPECT_EQ(t().bilateralTradeNumber, 8);
  EXPECT_EQ(t().pairCargoTons, withFactor(50000, draws[0]));
  EXPECT_EQ(t().passengerTradeNumber, 9);
  EXPECT_EQ(t().pairPassengers, withFactor(10000, draws[1]));

  s->currentWorld.capitalBonus = 0;
  // A rich flag raises the passenger number by a half, and with both worlds rich it is still only
  // 8.5.
  s->tradeCodeFlags.rich = 1;
  s->homeWorldSnapshot.rich = 1;  // both rich: still one half
  h.io.random.setSeed(kSeed);
  computeBilateralTrade(*s);
  EXPECT_EQ(t().bilateralTradeNumber, 8);
  EXPECT_EQ(t().passengerTradeNumber, 8.5f);
}

TEST_F(BilateralTradeTest, FlagConditionsAddAHalfEachAndForeignAllegianceTakesOneOff) {
  auto& home = s->homeWorldSnapshot;
  auto& partner = s->tradeCodeFlags;
  s->currentWorld.tradeNumber = 6;
  t().homeWorldTradeNumber = 6;
  place(40, 10);  // 12 - 3 = 9 under a cap of 11
  home.agricultural = 1;
  partner.hostileEnvironment = 1;
  partner.nonAgricultural = 1;
  computeBilateralTrade(*s);
  EXPECT_EQ(t().bilateralTradeNumber, 10);

  // A fresh snapshot also clears its allegiance, so "Im" is set again to keep the foreign penalty
  // out of this block.
  home = HomeWorldSnapshot{};
  home.allegiance = "Im";
  partner = TradeCodeFlags{};
  partner.agricultural = 1;
  home.hostileEnvironment = 1;
  home.nonAgricultural = 1;
  home.industrial = 1;
  partner.nonIndustrial = 1;
  computeBilateralTrade(*s);
  EXPECT_EQ(t().bilateralTradeNumber, 10.5f);

  home = HomeWorldSnapshot{};
  // The comparison is case-sensitive: "IM" against the sector record's "Im" counts as foreign.
  home.allegiance = "IM";  // differs only in case
  partner = TradeCodeFlags{};
  home.nonIndustrial = 1;
  partner.industrial = 1;
  computeBilateralTrade(*s);
  EXPECT_EQ(t().bilateralTradeNumber, 9);
}

// One matching pair prices at 6000. With a tech lead of 3 the price rises by 30 percent to 7800,
// and a deficit of 10 brings it to 0. No random draw is taken.
TEST_F(StarmapTest, CargoPriceCountsPairsAndScalesByTechLead) {
  auto& home = s->homeWorldSnapshot;
  auto& partner = s->tradeCodeFlags;
  home.industrial = 1;
  home.poor = 1;
  partner.poor = 1;
  partner.nonIndustrial = 1;
  home.techLevel = 9;
  s->currentWorld.techLevel = 9;
  cargoPrice(*s);
  EXPECT_EQ(s->starmapScratch.matchingPairCount, 1);
  EXPECT_EQ(s->starmapScratch.speculativeCargoPrice, 6000);
  home.techLevel = 12;
  cargoPrice(*s);
  EXPECT_EQ(s->starmapScratch.speculativeCargoPrice, 7800);
  home.techLevel = 0;
  s->currentWorld.techLevel = 10;
  cargoPrice(*s);
  EXPECT_NEAR(s->starmapScratch.speculativeCargoPrice, 0, 1e-3);
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(StarmapTest, CargoPriceTakesEveryListedPair) {
  auto& home = s->homeWorldSnapshot;
  auto& partner = s->tradeCodeFlags;
  // Every flag on both sides: 52 plus pairs and 2 minus pairs.
  for (auto* flags : {&home.agricultural, &home.asteroid, &home.barren, &home.desert, &home.fluid,
                      &home.highPopulation, &home.ice, &home.industrial, &home.lowPopulation,
                      &home.nonAgricultural, &home.nonIndustrial, &home.poor, &home.rich, &home.vacuum,
                      &home.water})
    *flags = 1;
  for (auto* flags : {&partner.agricultural, &partner.asteroid, &partner.barren, &partner.desert,
                      &partner.fluid, &partner.highPopulation, &partner.ice, &partner.industrial,
                      &partner.lowPopulation, &partner.nonAgricultural, &partner.nonIndustrial,
                      &partner.poor, &partner.rich, &partner.vacuum, &partner.water})
    *flags = 1;
  cargoPrice(*s);
  // 52 plus pairs less 2 minus pairs leaves 50, priced at 55000. Together with one pair at 6000,
  // that fits 5000 plus 1000 per pair.
  EXPECT_EQ(s->starmapScratch.matchingPairCount, 50);
  EXPECT_EQ(s->starmapScratch.speculativeCargoPrice, 55000);

  // The barren and ice flags count only on the home world's side.
  home = HomeWorldSnapshot{};
  partner = TradeCodeFlags{};
  partner.barren = 1;
  partner.ice = 1;
  partner.industrial = 1;
  home.barren = 1;
  home.ice = 1;
  cargoPrice(*s);
  EXPECT_EQ(s->starmapScratch.matchingPairCount, 2);
}

// Yearly totals are shown per day and truncated. 50,000 tons over 365 days is 136.99, shown as
// "136t", and 1,000 passengers give "2P". 10,000,000 tons is 27,397 a day, shown as "27Kt", and
// 5,000,000 passengers give "13KP".
TEST_F(StarmapTest, RouteListEntryInTonsOrKilotonsPerDay) {
  auto& t = s->starmapScratch;
  s->currentWorld.worldName = "Tam";
  t.hexDistance = 3;
  t.pairCargoTons = 50000;
  t.pairPassengers = 1000;
  buildRouteListEntry(*s);
  EXPECT_EQ(t.routeEntryText, " Tam (J-3) 136t, 2P.");

  s->currentWorld.worldName = "Vell";
  t.hexDistance = 1;
  t.pairCargoTons = 10000000;
  t.pairPassengers = 5000000;
  buildRouteListEntry(*s);
  EXPECT_EQ(t.routeEntryText, " Vell (J-1) 27Kt, 13KP.");

  // 3,649,999 over 365 is 9999.997, just under 10,000 a day, so it stays in tons and truncates to
  // 9999.
  t.pairCargoTons = 3649999;  // 9.99999 kilotons a day: shown in tons
  t.pairPassengers = 0;
  buildRouteListEntry(*s);
  EXPECT_EQ(t.routeEntryText, " Vell (J-1) 9999t, 0P.");
}

}  // namespace
}  // namespace wg::test
