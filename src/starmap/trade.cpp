/*
 * Works out trade between the chosen home world and every world in the sector data.
 * scanTradePartners decodes each line as the current world, gets its trade number and calls
 * computeBilateralTrade, which blends both trade numbers, trade-code bonuses, allegiance and
 * distance into a bilateral number and randomized yearly cargo and passenger volumes. The scan
 * sums those volumes into tradeLinks, sorts routes into main, feeder and minor, and appends a text
 * from buildRouteListEntry. homeWorldSnapshot and homeWorldTradeNumber must be filled before it
 * runs.
 */
#include <cmath>
#include <string>

#include "sector/sector.h"
#include "starmap/starmap.h"
#include "tables/starmap_tables.h"
#include "world/decode.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::Real;
using console::store;

namespace {

constexpr Expr kDaysPerYear = 365;

// Every row is checked, so the last row whose start the distance reaches wins; a distance below
// every row gives 0.
Real distanceReduction(Real distance) {
  Real reduction = 0;
  for (const auto& row : tables::kDistanceModifierTable)
    if (distance >= row.fromDistance) reduction = row.reduction;
  return reduction;
}

// The same last-match rule applies here, and a number above no row gives 0.
Real ladderCargo(Real number) {
  Real amount = 0;
  for (const auto& row : tables::kVolumeLadder)
    if (number > row.above) amount = row.cargoTons;
  return amount;
}

Real ladderPassengers(Real number) {
  Real amount = 0;
  for (const auto& row : tables::kVolumeLadder)
    if (number > row.above) amount = row.passengers;
  return amount;
}

// Characters 6 to 25 of a record without trailing blanks.
std::string recordWorldName(const std::string& record) {
  std::string name = record.size() > 5 ? record.substr(5, 20) : std::string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

void computeBilateralTrade(ProgramState& s) {
  auto& t = s.starmapScratch;
  const auto& partner = s.tradeCodeFlags;
  const auto& home = s.homeWorldSnapshot;
  const Real partnerNumber = s.currentWorld.tradeNumber;

  // Both trade numbers are summed, so 4.5 and 5 give 9.5.
  t.bilateralTradeNumber = store(static_cast<Expr>(partnerNumber) + t.homeWorldTradeNumber);
  t.lowerWorldTradeNumber = partnerNumber < t.homeWorldTradeNumber ? partnerNumber : t.homeWorldTradeNumber;

  const bool conditions[] = {
      home.agricultural == 1 && partner.hostileEnvironment == 1,
      home.agricultural == 1 && partner.nonAgricultural == 1,
      partner.agricultural == 1 && home.hostileEnvironment == 1,
      partner.agricultural == 1 && home.nonAgricultural == 1,
      home.industrial == 1 && partner.nonIndustrial == 1,
      home.nonIndustrial == 1 && partner.industrial == 1,
  };
  // Each of the six complementary pairings adds 0.5, up to +3, and a differing allegiance takes
  // 0.5 away.
  for (bool holds : conditions)
    if (holds) t.bilateralTradeNumber = store(t.bilateralTradeNumber + 0.5L);
  if (s.sectorRecord.allegiance != home.allegiance)
    t.bilateralTradeNumber = store(t.bilateralTradeNumber - 0.5L);

  const auto& hood = s.neighbourhood;
  // Distance is the floored straight-line length of the column and row differences, so differences
  // of 3 and 4 give 5.
  t.columnDifference = store(std::fabs(static_cast<Expr>(hood.recordColumn) - hood.worldColumn));
  t.rowDifference = store(std::fabs(static_cast<Expr>(hood.recordHexRow) - hood.worldRow));
  const Expr squares = static_cast<Expr>(t.columnDifference) * t.columnDifference +
                       static_cast<Expr>(t.rowDifference) * t.rowDifference;
  t.hexDistance = store(intFloor(std::sqrt(squares)));

  t.distanceModifier = distanceReduction(t.hexDistance);
  t.bilateralTradeNumber = store(static_cast<Expr>(t.bilateralTradeNumber) - t.distanceModifier);
  const Expr cap = static_cast<Expr>(t.lowerWorldTradeNumber) + 5;
  // The result is capped at the lower trade number plus 5: with 5 and 4.5, two bonuses and a
  // reduction of 1, the number is 9.5, which a cap of 9.5 leaves unchanged.
  if (t.bilateralTradeNumber > cap) t.bilateralTradeNumber = store(cap);

  t.pairCargoTons = ladderCargo(t.bilateralTradeNumber);
  // The ladder tonnage is scaled by a random draw plus 0.1.
  t.pairCargoTons = store(t.pairCargoTons * (static_cast<Expr>(s.io->random.rnd()) + 0.1L));

  // Passengers use the bilateral number plus the capital bonus, and 0.5 more if either world is
  // rich.
  t.passengerTradeNumber =
      store(static_cast<Expr>(t.bilateralTradeNumber) + s.currentWorld.capitalBonus);
  if (home.rich == 1 || partner.rich == 1)
    t.passengerTradeNumber = store(t.passengerTradeNumber + 0.5L);
  t.pairPassengers = ladderPassengers(t.passengerTradeNumber);
  t.pairPassengers = store(t.pairPassengers * (static_cast<Expr>(s.io->random.rnd()) + 0.1L));

  // A distance under 1 means the same hex as the home world, so both volumes are zeroed.
  if (t.hexDistance < 1) {
    t.pairCargoTons = 0;
    t.pairPassengers = 0;
  }
}

void cargoPrice(ProgramState& s) {
  auto& t = s.starmapScratch;
  const auto& home = s.homeWorldSnapshot;
  const auto& partner = s.tradeCodeFlags;
  // Each table pair adds its change when the home flag and the partner flag, read through member
  // pointers, are both 1.
  t.matchingPairCount = 0;
  for (const auto& pair : tables::kCargoPricePairTable)
    if (home.*pair.home == 1 && partner.*pair.partner == 1)
      t.matchingPairCount = store(static_cast<Expr>(t.matchingPairCount) + pair.change);
  // The base is 5000 plus 1000 per matched count, then 10% per tech level the home world leads: a
  // count of 2 and a lead of 3 give 7000 times 1.3 = 9100.
  t.speculativeCargoPrice = store(5000 + 1000 * static_cast<Expr>(t.matchingPairCount));
  const Expr lead = static_cast<Expr>(home.techLevel) - s.currentWorld.techLevel;
  t.speculativeCargoPrice =
      store(t.speculativeCargoPrice + t.speculativeCargoPrice * (lead * 0.1L));
}

void buildRouteListEntry(ProgramState& s) {
  auto& t = s.starmapScratch;
  // Distance shows as one code character, so a distance of 12 appears as J-C.
  s.subroutineArgs.codeValue = t.hexDistance;
  levelCodeDigit(s);
  std::string entry = " " + s.currentWorld.worldName + " (J-" + s.subroutineArgs.codeDigit + ")";

  std::string cargoUnit = "Kt,";
  // Cargo per day is shown in kilotons, or in tons below 10: 5,000,000 tons a year is about 13.7
  // Kt and shows as 13, while 1,000,000 is 2.74 Kt and shows as 2739 t.
  t.dailyCargo = store(static_cast<Expr>(t.pairCargoTons) / 1000 / kDaysPerYear);
  if (t.dailyCargo < 10) {
    t.dailyCargo = store(static_cast<Expr>(t.dailyCargo) * 1000);
    cargoUnit = "t,";
  }
  entry += console::numberText(store(intFloor(t.dailyCargo))) + cargoUnit;

  std::string passengerUnit = "K";
  // Passengers follow the same rule, dropping the K below 10 thousand a day.
  t.dailyPassengers = store(static_cast<Expr>(t.pairPassengers) / 1000 / kDaysPerYear);
  if (t.dailyPassengers < 10) {
    t.dailyPassengers = store(static_cast<Expr>(t.dailyPassengers) * 1000);
    passengerUnit.clear();
  }
  entry += console::numberText(store(intFloor(t.dailyPassengers))) + passengerUnit + "P.";
  t.routeEntryText = entry;
}

void scanTradePartners(ProgramState& s) {
  auto& links = s.tradeLinks;
  auto& t = s.starmapScratch;
  auto& screen = s.io->screen;
  // The running totals and the three route texts start empty for this scan.
  links.keptAnnualCargoTons = 0;
  links.annualCargoTons = 0;
  links.keptAnnualPassengers = 0;
  links.annualPassengers = 0;
  links.mainRouteText.clear();
  links.feederRouteText.clear();
  links.minorRouteText.clear();

  for (int i = 1; i <= s.sectorData.lineCount; ++i) {
    const std::string line = s.sectorData.lines[i];
    s.sectorRecord.text = line;
    s.currentWorld.worldName = recordWorldName(line);
    s.neighbourhood.recordColumn = store(console::textValue(line.substr(0, 2)));
    s.neighbourhood.recordHexRow = store(console::textValue(line.size() > 2 ? line.substr(2, 2) : ""));

    s.controlState.decodeOnlyFlag = 1;
    decodeCurrentRecord(s);
    worldTradeNumber(s);
    computeBilateralTrade(s);
    // The home world itself, at distance 0, adds nothing to the totals or the routes.
    if (t.hexDistance == 0) continue;

    links.annualCargoTons = store(static_cast<Expr>(links.annualCargoTons) + t.pairCargoTons);
    links.annualPassengers = store(static_cast<Expr>(links.annualPassengers) + t.pairPassengers);

    // Progress runs up to 99%, and cargo is shown in millions of tons on row 24.
    t.scanProgressPercent = store(static_cast<Expr>(i) / s.sectorData.lineCount * 99);
    t.cargoTotalMillions = store(static_cast<Expr>(links.annualCargoTons) / 1000000);
    screen.locate(24, 68);
    screen.printRaw(console::formatUsing("####,.## ##%", {t.cargoTotalMillions, t.scanProgressPercent}));

    buildRouteListEntry(s);

    const Expr bonus = s.currentWorld.capitalBonus;
    Real* count = nullptr;
    std::string* list = nullptr;
    int column = 0;
    // The thresholds of 10, 9 and 8 are lowered by the capital bonus: with a bonus of 1, a number
    // of 8.5 is a feeder route; below all three, trade still counts in the totals but no route is
    // listed.
    if (t.bilateralTradeNumber >= 10 - bonus) {
      count = &links.mainRouteCount;
      list = &links.mainRouteText;
      column = 2;
    } else if (t.bilateralTradeNumber >= 9 - bonus) {
      count = &links.feederRouteCount;
      list = &links.feederRouteText;
      column = 24;
    } else if (t.bilateralTradeNumber >= 8 - bonus) {
      count = &links.minorRouteCount;
      list = &links.minorRouteText;
      column = 48;
    }
    if (count == nullptr) continue;
    *count = store(static_cast<Expr>(*count) + 1);
    screen.locate(24, column);
    screen.print(line.substr(0, 18));
    screen.printNumber(t.hexDistance);
    *list += t.routeEntryText;
  }

  // The kept totals let describePortServices and the summary restore these figures after
  // drawStarMap zeroes the running ones.
  links.keptAnnualCargoTons = links.annualCargoTons;
  links.keptAnnualPassengers = links.annualPassengers;
}

}  // namespace wg
