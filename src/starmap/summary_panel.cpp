/*
 * Draws the information panel for the chosen world at column 39 on even rows 2 to 22.
 * drawWorldSummary keeps the chosen line as the heading, decodes that world and runs
 * describePortServices, so the traffic and facility codes on the port row are the values
 * recomputed there. printScaledNumber prints SubroutineArgs.printValue through the first format
 * row it fits, and the small helpers fill SubroutineArgs before calling the shared routines.
 */
#include <cmath>
#include <string>

#include "starmap/starmap.h"
#include "tables/starmap_tables.h"
#include "world/decode.h"

namespace wg {

using console::Expr;
using console::formatUsing;
using console::Real;
using console::store;

namespace {

constexpr int kPanelColumn = 39;

// substr clamps the count, so shorter text comes back whole.
std::string head(const std::string& text, std::size_t count) { return text.substr(0, count); }

void printLevelCode(ProgramState& s, Real level) {
  s.subroutineArgs.codeValue = level;
  levelCodeDigit(s);
  s.io->screen.print(s.subroutineArgs.codeDigit);
}

void printScaled(ProgramState& s, Expr value) {
  s.subroutineArgs.printValue = store(value);
  printScaledNumber(s);
}

// Row 4: starport, traffic and facility codes, cargo and passengers.
void printPortRow(ProgramState& s) {
  auto& screen = s.io->screen;
  auto& links = s.tradeLinks;
  const auto& world = s.currentWorld;
  screen.print("Port : ");
  screen.print(s.sectorRecord.starportClass);
  // A negative traffic level hides both codes; otherwise each prints as one levelCodeDigit
  // character, so 11 becomes B.
  if (world.trafficLevel >= 0) {
    screen.print("-");
    printLevelCode(s, world.trafficLevel);
    screen.print("-");
    printLevelCode(s, world.portFacilityLevel);
  }
  screen.print(" ");
  // This restores the kept scan totals the same way describePortServices does, so the row shows
  // them even after drawStarMap zeroed the running ones.
  if (links.keptAnnualCargoTons > 0) links.annualCargoTons = links.keptAnnualCargoTons;
  if (links.keptAnnualPassengers > 0) links.annualPassengers = links.keptAnnualPassengers;
  if (links.annualCargoTons > 0) printScaled(s, links.annualCargoTons);
  if (links.annualPassengers > 0) {
    screen.print(" t/y ");
    // Yearly passengers divided by 365 give a daily figure, so 73,000 shows as 200.
    printScaled(s, static_cast<Expr>(links.annualPassengers) / 365);
    screen.print(" P/d");
  }
  screen.printLine();
}

// Row 6: route counts and the share of the window's worlds they reach.
void printRouteRow(ProgramState& s) {
  auto& screen = s.io->screen;
  const auto& links = s.tradeLinks;
  screen.print("Route:");
  if (links.minorRouteCount > 0) screen.printRaw(formatUsing("### Minor,", links.minorRouteCount));
  if (links.feederRouteCount > 0) screen.printRaw(formatUsing("### Feeder,", links.feederRouteCount));
  if (links.mainRouteCount > 0) screen.printRaw(formatUsing("### Major,", links.mainRouteCount));
  // The share appears only when minor routes exist: all three counts over the sector line count
  // times 100, so 6 routes among 40 lines prints 15%.
  if (links.minorRouteCount > 0) {
    const Expr routes = static_cast<Expr>(links.minorRouteCount) + links.feederRouteCount + links.mainRouteCount;
    screen.printRaw(formatUsing("##%", store(routes / s.sectorData.lineCount * 100)));
  }
  screen.printLine();
}

void printTechRow(ProgramState& s) {
  auto& screen = s.io->screen;
  const auto& tech = s.fieldTechLevels;
  screen.printRaw(formatUsing("Tech :## ", s.currentWorld.techLevel));
  // The letters are literal prefixes of each template; the second group opens with a spaced dash.
  const std::pair<const char*, Real> fields[] = {
      {"S##", tech.science},        {"M##", tech.material},  {"E##", tech.energy},
      {"I##", tech.communications}, {"T##", tech.transport}, {"W##", tech.personalWeapons},
      {" - B##", tech.biology},     {"M##", tech.medicine},  {"E##", tech.environmental},
  };
  for (const auto& [format, value] : fields) screen.printRaw(formatUsing(format, value));
  screen.printLine();
}

}  // namespace

void printScaledNumber(ProgramState& s) {
  const Real value = s.subroutineArgs.printValue;
  for (const auto& row : tables::kScaledNumberFormatTable) {
    // Rows are tried in order; a zero bound matches any value, a divisor of 1 skips the division,
    // and a value that matches no row prints nothing.
    if (row.below != 0 && !(value < row.below)) continue;
    const Real shown = row.divisor == 1 ? value : store(static_cast<Expr>(value) / row.divisor);
    s.io->screen.printRaw(formatUsing(row.format, shown));
    return;
  }
}

void drawWorldSummary(ProgramState& s) {
  auto& screen = s.io->screen;
  const auto& world = s.currentWorld;
  const auto& physical = s.physicalData;

  // Up to 60 characters are kept as the heading, and only 42 of them are printed below.
  s.reportState.recordHeading = head(s.sectorData.lines[s.sectorData.chosenLine], 60);
  s.controlState.decodeOnlyFlag = 1;
  decodeChosenWorld(s);
  describePortServices(s);

  screen.locate(2, kPanelColumn);
  screen.printLine(head(s.reportState.recordHeading, 42));
  // Kept for computeBilateralTrade, which adds it to each partner's trade number.
  s.starmapScratch.homeWorldTradeNumber = world.tradeNumber;

  screen.locate(4, kPanelColumn);
  printPortRow(s);

  screen.locate(6, kPanelColumn);
  printRouteRow(s);

  screen.locate(8, kPanelColumn);
  // Size digit 0 means an asteroid belt; otherwise the digit is multiplied by 1609, so size 8
  // shows 12,872 km.
  if (world.worldSize == 0) {
    screen.printLine("Size : Asteroid Belt");
  } else {
    screen.printRaw(formatUsing("Size :######, km, #.## g",
                                {store(static_cast<Expr>(world.worldSize) * 1609), physical.surfaceGravity}));
    screen.printLine();
  }

  screen.locate(10, kPanelColumn);
  screen.print("Atm. : ");
  screen.print(world.atmosphereName);
  if (physical.airPressure > 0)
    screen.printRaw(formatUsing("###.## bar####.#\xF8", {physical.airPressure, physical.temperature}));
  screen.printLine();

  screen.locate(12, kPanelColumn);
  if (world.hydrographics > 0) {
    // The precise value times 10 gives a percentage, so 6.5 prints 65%.
    screen.printRaw(formatUsing("Hyd. :###, %", store(static_cast<Expr>(physical.hydrographicsPrecise) * 10)));
    screen.printLine();
  } else {
    screen.printLine("Hyd. : No free water");
  }

  screen.locate(14, kPanelColumn);
  screen.print("Pop. : ");
  // Multiplier times ten to the population digit: 3 and 8 give 300,000,000, which is printed
  // through the scaled table.
  printScaled(s, static_cast<Expr>(world.populationMultiplier) *
                     std::pow(static_cast<Expr>(10), static_cast<Expr>(world.populationDigit)));

  screen.locate(16, kPanelColumn);
  screen.print("Gov. : ");
  screen.printLine(head(s.sectorRecord.governmentChar, 32));

  screen.locate(18, kPanelColumn);
  screen.printRaw(formatUsing("Law #: ", world.securityGrade));
  screen.printLine(head(world.lawText, 32));

  screen.locate(20, kPanelColumn);
  printTechRow(s);

  screen.locate(22, kPanelColumn);
  screen.print("Bases: ");
  screen.printLine(head(world.baseSentence, 32));
}

}  // namespace wg
