// The star map, the summary panel, the trade scan and one display pass,
// read back from the screen cells.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "program/display_flow.h"
#include "starmap/starmap.h"
#include "starmap_fixture.h"

namespace wg::test {
namespace {

using console::Real;
using console::formatUsing;
using console::store;

// A window of four worlds around Kestrel (1810): a minor partner two hexes
// off under another allegiance, a feeder next door and a small world whose
// trade stays below every route class.
const WorldSpec kTam{16, 9, "Tam", "C767678-8", "", "  ", " ", "003", "Cs", "K5 IV"};
// Tests place these worlds by their first two fields, column and row, and vary name, uwp, pbg and
// remarks. In every window Kestrel's 1-based position in the list is passed as setWindow's second
// argument.
const WorldSpec kKestrel{18, 10, "Kestrel", "A867855-C", "Ri", "N ", " ", "403", "Im", "G2 V"};
const WorldSpec kVell{19, 11, "Vell", "B555720-9", "", "  ", " ", "203", "Im", "F7 V"};
const WorldSpec kOro{20, 12, "Oro", "E400300-6", "", "  ", " ", "102", "Im", "M2 V"};

// Seeds a second generator with the same seed, so expected values can use the exact draws the code
// under test will consume. draws[0] is a placeholder, so draws[n] is the nth draw.
std::vector<Real> drawsAfter(std::uint32_t seed, int count) {
  console::Random replica;
  replica.setSeed(seed);
  std::vector<Real> draws(1, 0);  // draws[1] is the first draw
  for (int i = 0; i < count; ++i) draws.push_back(replica.rnd());
  return draws;
}

Real withFactor(Real amount, Real draw) { return store(amount * (static_cast<long double>(draw) + 0.1L)); }

// Drops trailing blanks only; leading blanks stay.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A number as the panel scales it, for the magnitudes these tests meet.
std::string scaledText(Real v) {
  if (v < 100) return formatUsing("##", v);
  if (v < 1000) return formatUsing("###", v);
  if (v < 10000) return formatUsing("####,", v);
  if (v < 100000) return formatUsing("#####,", v);
  if (v < 1000000) return formatUsing("######,", v);
  return formatUsing("###.## Mio", store(v / 1e6L));
}

class DisplayTest : public StarmapTest {
 protected:
  // Fixes the physical values so the Size, Atm. and Hyd. rows stay constant; hydrographicsPrecise
  // 7.2 prints as "72 %".
  void useKestrelWindow() {
    setWindow({kTam, kKestrel, kVell, kOro}, 2);
    snapshotChosenWorld();
    auto& p = s->physicalData;
    p.surfaceGravity = 1;
    p.airPressure = 1;
    p.temperature = 15;
    p.hydrographicsPrecise = 7.2f;
  }

  // The expected screen rows 1 to 23 of the map with the given cell texts
  // (by sector hex), blanks from column 37 on.
  std::vector<std::string> expectedMap(const std::map<std::pair<int, int>, std::pair<std::string, std::string>>& worlds) const {
    std::vector<std::string> rows(26, std::string(80, ' '));
    // The top frame row spans columns 0 to 35, the bottom one sits on row 23, and the sides are
    // columns 0 and 35 of rows 2 to 22.
    rows[1].replace(0, 36, "\xC9" + std::string(34, '\xCD') + "\xBB");
    for (int r = 2; r <= 22; ++r) {
      rows[r][0] = '\xBA';
      rows[r][35] = '\xBA';
    }
    rows[23].replace(0, 36, "\xC8" + std::string(34, '\xCD') + "\xBC");
    const int originColumn = static_cast<int>(s->neighbourhood.originColumn);
    const int originRow = static_cast<int>(s->neighbourhood.originRow);
    for (int i = 1; i <= 8; ++i) {
      for (int j = 1; j <= 10; ++j) {
        const int shift = i % 2;
        const auto at = worlds.find({originColumn + i, originRow + j});
        if (at == worlds.end()) {
          // An empty hex shows only " . " in its cell row; its name row stays blank.
          rows[2 * j + 1 + shift].replace(4 * i - 1, 3, " . ");
          continue;
        }
        rows[2 * j + shift].replace(4 * i - 1, at->second.first.size(), at->second.first);
        rows[2 * j + 1 + shift].replace(4 * i - 1, at->second.second.size(), at->second.second);
      }
    }
    return rows;
  }

  // Panel text starts at zero-based column 38, the same offset the tests cut with substr(38).
  static void putPanel(std::vector<std::string>& rows, int r, const std::string& text) {
    rows[r].replace(38, text.size(), text);
  }

  // Compares full 80-column rows, so trailing blanks and rows 24 and 25 count too.
  void expectScreen(const std::vector<std::string>& rows, const char* which) const {
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.io.screen.rowText(r), rows[r]) << which << ", row " << r;
  }

  // The first 42 characters of Kestrel's sector record.
  std::string kestrelHeading() const { return makeRecord(kKestrel).substr(0, 42); }
};

// ------------------------------------------------------------ the map

TEST_F(DisplayTest, BoxHexesAndDefaultOverlay) {
  // Overlay "1" draws without consuming random numbers. It also zeroes the trade totals and leaves
  // the record of the last hex drawn, Oro, in sectorRecord.
  useKestrelWindow();
  s->controlState.overlayMode = "1";
  s->tradeLinks.annualCargoTons = 5;
  s->tradeLinks.annualPassengers = 6;
  h.io.random.setSeed(1);
  drawStarMap(*s);
  const auto rows = expectedMap({{{16, 9}, {"Tam", "C68"}},
                                 {{18, 10}, {"Kes", "A8C"}},
                                 {{19, 11}, {"Vel", "B79"}},
                                 {{20, 12}, {"Oro", "E36"}}});
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(h.io.screen.rowText(r).substr(0, 36), rows[r].substr(0, 36)) << r;
  EXPECT_EQ(s->tradeLinks.annualCargoTons, 0);
  EXPECT_EQ(s->tradeLinks.annualPassengers, 0);
  EXPECT_EQ(s->sectorRecord.text, makeRecord(kOro));  // the last hex drawn
  EXPECT_EQ(h.io.random.draws(), 0u);
}

TEST_F(DisplayTest, OverlayKeysAreCaseSensitive) {
  setWindow({kTam, kKestrel}, 2);
  // For each key, Tam's cell (row 10, column 12) and Kestrel's cell (row 12, column 20) are
  // compared padded to four characters, and the name rows must not change. p and P give the same
  // cells, while upper-case S and N, unlike s and n, give the same cells as "1".
  struct Case {
    const char* key;
    const char* tamCell;
    const char* kestrelCell;
  };
  const Case cases[] = {
      {"p", "Cs  ", "ImN "}, {"P", "Cs  ", "ImN "}, {"s", "K54", "G25"}, {"n", "", "tre"},
      {"T", "C68", "A8C"},   {"B", "C68", "A8C"},   {"S", "C68", "A8C"}, {"N", "C68", "A8C"},
      {"y", "C68", "A8C"},   {"Y", "C68", "A8C"},   {"1", "C68", "A8C"},
  };
  for (const auto& c : cases) {
    s->controlState.overlayMode = c.key;
    drawStarMap(*s);
    EXPECT_EQ(cells(10, 12, 4), (c.tamCell + std::string(4, ' ')).substr(0, 4)) << c.key;
    EXPECT_EQ(cells(12, 20, 4), (c.kestrelCell + std::string(4, ' ')).substr(0, 4)) << c.key;
    EXPECT_EQ(cells(9, 12, 4), "Tam ") << c.key;
    EXPECT_EQ(cells(11, 20, 4), "Kes ") << c.key;
  }
}

TEST_F(DisplayTest, ShortNamesGiveShortLabels) {
  // Under overlay n a two-letter name fills only two columns, and the cell row stays blank, as for
  // Tam in the n case above.
  WorldSpec tiny = kTam;
  tiny.name = "Io";
  setWindow({tiny, kKestrel}, 2);
  s->controlState.overlayMode = "n";
  drawStarMap(*s);
  EXPECT_EQ(cells(9, 12, 4), "Io  ");
  EXPECT_EQ(cells(10, 12, 4), "    ");
}

// A corner world yields origin 0,0: the world's name lands on row 3, column 4, and every other hex
// is drawn empty, down to the last hex of each column parity. No errors are recorded.
TEST_F(DisplayTest, HexesBeyondTheSectorEdgeAreEmpty) {
  WorldSpec corner = kKestrel;
  corner.column = 1;
  corner.row = 1;
  setWindow({corner}, 1);  // origin 0,0: map hex (1,1) is the world
  s->controlState.overlayMode = "1";
  drawStarMap(*s);
  EXPECT_EQ(s->neighbourhood.originColumn, 0);
  EXPECT_EQ(cells(3, 4, 3), "Kes");
  EXPECT_EQ(cells(4, 4, 3), "A8C");
  EXPECT_EQ(cells(5, 8, 3), " . ");   // hex (2,2) of the map
  EXPECT_EQ(cells(21, 32, 3), " . ");  // the last hex of an even column
  EXPECT_EQ(cells(22, 28, 3), " . ");  // the last hex of an odd column
  EXPECT_TRUE(h.errors.empty());
}

// Each drawing consumes three draws per world for three worlds, and the map is drawn twice. With a
// default snapshot, the far partner's cell drops to -20.
TEST_F(DisplayTest, TradeOverlayShowsTheCargoPriceInHundreds) {
  // Partners of tech level 8 and 14 against a home world of tech level 10
  // that is industrial and high-population (low population and
  // non-industrial partners count two pairs).
  WorldSpec near = kTam;
  near.uwp = "C555300-8";
  WorldSpec far = kOro;
  far.uwp = "C555300-E";
  setWindow({near, kKestrel, far}, 2);
  auto& home = s->homeWorldSnapshot;
  home.industrial = 1;
  home.highPopulation = 1;
  home.techLevel = 10;
  s->controlState.overlayMode = "t";
  drawStarMap(*s);
  EXPECT_EQ(cells(10, 12, 3), " 84");  // 7,000 + 20 per cent
  EXPECT_EQ(cells(16, 28, 3), " 42");  // 7,000 - 40 per cent
  home = HomeWorldSnapshot{};
  drawStarMap(*s);
  EXPECT_EQ(cells(16, 28, 3), "-20");  // 5,000 - 140 per cent
  EXPECT_EQ(h.io.random.draws(), 2 * 3 * 3u);
}

// Each of the four hexes takes three draws, so Vell, third in drawing order, owns draws 7 to 9,
// and its decode uses draw 7. Oro's cell at row 16, column 28 shows "%10.0".
TEST_F(DisplayTest, TradeNumberOverlayDecodesEveryHexInDrawingOrder) {
  WorldSpec crowded = kOro;
  crowded.uwp = "A000G00-G";  // population 16: a trade number of about 10
  crowded.pbg = "003";
  setWindow({kTam, kKestrel, kVell, crowded}, 2);
  s->controlState.overlayMode = "b";
  h.io.random.setSeed(77);
  drawStarMap(*s);
  EXPECT_EQ(h.io.random.draws(), 4 * 3u);
  EXPECT_EQ(cells(16, 28, 5), "%10.0");
  // Vell: 1 + (7 + (2 + r) / 10) / 2 with starport B, r the draw of its decode
  const auto draws = drawsAfter(77, 12);
  const Real multiplier = store(2 + static_cast<long double>(draws[7]));
  const Real base = store(1 + (7 + static_cast<long double>(multiplier) / 10) / 2);
  EXPECT_EQ(cells(13, 24, 3), formatUsing("#.#", base));
}

// ------------------------------------------------------------ the panel

TEST_F(DisplayTest, ScaledNumbersByMagnitude) {
  struct Case {
    Real value;
    const char* text;
  };
  // Values below 100 pad to two columns, and thousands get commas up to 999,999. Above that the
  // text switches to Mio, Mia, Bio and Bia with two decimals, and Bia values take eleven columns
  // instead of ten.
  const Case cases[] = {
      {50, "50"},
      {5, " 5"},
      {999, "999"},
      {1234, "1,234"},
      {12345, "12,345"},
      {999999, "999,999"},
      {1000000, "  1.00 Mio"},
      {345000000, "345.00 Mio"},
      {999999999.0f, "  1.00 Mia"},  // stored as 10^9
      {1e12f, "  1.00 Bio"},
      {5e14f, "500.00 Bio"},
      {2e15f, "   2.00 Bia"},
      {1.5e17f, " 150.00 Bia"},
      // divided by the exact power of ten, not by its 4-byte neighbour
      {1374999937024.0f, "  1.37 Bio"},
      {1054999996006400.0f, "   1.05 Bia"},
  };
  for (const auto& c : cases) {
    h.io.screen.cls();
    s->subroutineArgs.printValue = c.value;
    printScaledNumber(*s);
    EXPECT_EQ(h.screenRow(1), c.text) << c.value;
  }
}

// The belt's UWP has size, atmosphere and hydrographics digits of 0. hydrographicsPrecise at 5
// does not bring back a water percentage.
TEST_F(DisplayTest, AsteroidBeltWithoutAirOrWater) {
  WorldSpec belt = kKestrel;
  belt.uwp = "C000300-9";
  setWindow({belt}, 1);
  s->physicalData.hydrographicsPrecise = 5;
  s->physicalData.airPressure = 0;
  drawWorldSummary(*s);
  EXPECT_EQ(cells(8, 39, 42), "Size : Asteroid Belt" + std::string(22, ' '));
  EXPECT_EQ(h.screenRow(10).substr(38), "Atm. : No atmosphere");
  EXPECT_EQ(h.screenRow(12).substr(38), "Hyd. : No free water");
}

// Seed 99, one draw: population is (4 + draw) × 10^8, so a draw of 0.5 gives 450000000, shown as
// "450.00 Mio". Drawing the panel also copies tradeNumber to homeWorldTradeNumber and sets
// trafficLevel to -1 and portFacilityLevel to 11.
TEST_F(DisplayTest, FirstPanelOfKestrel) {
  useKestrelWindow();
  h.io.random.setSeed(99);
  drawWorldSummary(*s);
  const auto draws = drawsAfter(99, 1);
  const Real population = store(store(4 + static_cast<long double>(draws[1])) * 1e8L);
  const std::string panel[] = {
      "", "", trimmed(kestrelHeading()), "", "Port : A", "", "Route:", "", "Size : 12,872 km, 1.00 g", "",
      "Atm. : Standard  1.00 bar  15.0\xF8", "", "Hyd. :  72 %", "",
      "Pop. : " + formatUsing("###.## Mio", store(population / 1e6L)), "", "Gov. : 5", "",
      "Law 3: Personal concealable weapons pro", "", "Tech :12 S 0M 0E 0I 0T 0W 0 - B 0M 0E 0", "",
      "Bases: Kestrel hosts an Imperial Naval"};
  for (int r = 1; r <= 22; ++r) {
    const std::string text = h.screenRow(r);
    EXPECT_EQ(text.size() > 38 ? text.substr(38) : std::string(), panel[r]) << "row " << r;
  }
  EXPECT_EQ(s->reportState.recordHeading, makeRecord(kKestrel).substr(0, 60));
  EXPECT_EQ(s->starmapScratch.homeWorldTradeNumber, s->currentWorld.tradeNumber);
  EXPECT_EQ(s->currentWorld.trafficLevel, -1);
  EXPECT_EQ(s->currentWorld.portFacilityLevel, 11);
}

// Each count prints as a two-column number followed by a comma. The percentage appears when a
// minor route is present and is missing when there are only feeder and major routes.
TEST_F(DisplayTest, RouteRowCountsTheChosenWorldInItsShare) {
  useKestrelWindow();
  auto& links = s->tradeLinks;
  links.minorRouteCount = 1;
  links.feederRouteCount = 1;
  drawWorldSummary(*s);
  EXPECT_EQ(h.screenRow(6).substr(38), "Route:  1 Minor,  1 Feeder,50%");
  links.minorRouteCount = 0;
  links.mainRouteCount = 2;
  h.io.screen.cls();
  drawWorldSummary(*s);
  EXPECT_EQ(h.screenRow(6).substr(38), "Route:  1 Feeder,  2 Major,");
}

// 2500000 is not below 2500000, so the level is 6, as with the kLevels table further down. With no
// passengers the row ends after the cargo, and the panel copies the kept total into
// annualCargoTons.
TEST_F(DisplayTest, PortRowWithCargoAndNoPassengers) {
  useKestrelWindow();
  s->tradeLinks.keptAnnualCargoTons = 2500000;  // level 6
  drawWorldSummary(*s);
  EXPECT_EQ(h.screenRow(4).substr(38), "Port : A-6-B   2.50 Mio");
  EXPECT_EQ(s->tradeLinks.annualCargoTons, 2500000);
}

// ------------------------------------------------------------ the scan

TEST_F(DisplayTest, AWindowOfTheChosenWorldAloneHasNoTrade) {
  // With only the chosen world in the window, the scan clears the old route text, leaves the
  // totals and route counts at zero, and writes no status row.
  setWindow({kKestrel}, 1);
  snapshotChosenWorld();
  drawWorldSummary(*s);
  s->tradeLinks.mainRouteText = "old";
  scanTradePartners(*s);
  const auto& links = s->tradeLinks;
  EXPECT_EQ(links.keptAnnualCargoTons, 0);
  EXPECT_EQ(links.keptAnnualPassengers, 0);
  EXPECT_EQ(links.mainRouteCount + links.feederRouteCount + links.minorRouteCount, 0);
  EXPECT_EQ(links.mainRouteText, "");
  EXPECT_EQ(h.screenRow(24), "");
}

// Vell alone is a feeder at jump 1. With Cp in its remarks it becomes a main route, and Tam then
// shows as a minor route at jump 2.
TEST_F(DisplayTest, ACapitalPartnerMovesUpOneClass) {
  useKestrelWindow();
  drawWorldSummary(*s);
  scanTradePartners(*s);
  EXPECT_EQ(s->tradeLinks.feederRouteCount, 1);
  EXPECT_EQ(s->tradeLinks.mainRouteCount, 0);
  EXPECT_EQ(s->tradeLinks.feederRouteText.rfind(" Vell (J-1) ", 0), 0u) << s->tradeLinks.feederRouteText;

  WorldSpec capital = kVell;
  capital.remarks = "Ag Cp";
  setWindow({kTam, kKestrel, capital, kOro}, 2);
  s->tradeLinks = TradeLinks{};
  drawWorldSummary(*s);
  scanTradePartners(*s);
  EXPECT_EQ(s->tradeLinks.feederRouteCount, 0);
  EXPECT_EQ(s->tradeLinks.mainRouteCount, 1);
  EXPECT_EQ(s->tradeLinks.mainRouteText.rfind(" Vell (J-1) ", 0), 0u);
  EXPECT_EQ(s->tradeLinks.minorRouteCount, 1);
  EXPECT_EQ(s->tradeLinks.minorRouteText.rfind(" Tam (J-2) ", 0), 0u);
}

// ------------------------------------------------------------ one pass

TEST_F(DisplayTest, OnePassShowsBothScreensAndTheScanStatus) {
  // The p overlay and the first panel use three draws, and the population takes the first of them.
  useKestrelWindow();
  s->controlState.overlayMode = "p";
  s->controlState.freshlyLoaded = 1;
  constexpr std::uint32_t kSeed = 2024;
  const auto d = drawsAfter(kSeed, 26);
  h.io.random.setSeed(kSeed);

  // First screen: the typed overlay, the panel before the scan.
  drawStarMap(*s);
  drawWorldSummary(*s);
  auto rows = expectedMap({{{16, 9}, {"Tam", "Cs  "}},
                           {{18, 10}, {"Kes", "ImN "}},
                           {{19, 11}, {"Vel", "Im  "}},
                           {{20, 12}, {"Oro", "Im  "}}});
  auto populationText = [](Real draw) {
    const Real population = store(store(4 + static_cast<long double>(draw)) * 1e8L);
    return "Pop. : " + formatUsing("###.## Mio", store(population / 1e6L));
  };
  const std::vector<std::pair<int, std::string>> fixedRows = {
      {2, kestrelHeading()},
      {8, "Size : 12,872 km, 1.00 g"},
      {10, "Atm. : Standard  1.00 bar  15.0\xF8"},
      {12, "Hyd. :  72 %"},
      {16, "Gov. : 5"},
      {18, "Law 3: Personal concealable weapons pro"},
      {20, "Tech :12 S 0M 0E 0I 0T 0W 0 - B 0M 0E 0"},
      {22, "Bases: Kestrel hosts an Imperial Naval "},
  };
  for (const auto& [r, text] : fixedRows) putPanel(rows, r, text);
  putPanel(rows, 4, "Port : A ");
  putPanel(rows, 6, "Route:");
  putPanel(rows, 14, populationText(d[1]));
  expectScreen(rows, "first screen");
  EXPECT_EQ(h.io.random.draws(), 3u);

  // The scan: Tam (minor), Kestrel itself, Vell (feeder), Oro (no class),
  // five draws each.
  dispatchMainKey(*s);
  // Twenty more draws: Tam takes 4 to 8, Kestrel 9 to 13, Vell 14 to 18 and Oro 19 to 23. The
  // fourth and fifth of each world's five set its cargo and passenger volumes. The dispatch also
  // resets the overlay to "1" and clears freshlyLoaded.
  EXPECT_EQ(h.io.random.draws(), 23u);
  EXPECT_EQ(s->controlState.overlayMode, "1");
  EXPECT_EQ(s->controlState.freshlyLoaded, 0);
  const Real tamCargo = withFactor(100000, d[7]), tamPassengers = withFactor(10000, d[8]);
  const Real vellCargo = withFactor(5000000, d[17]), vellPassengers = withFactor(500000, d[18]);
  const Real oroCargo = withFactor(10000, d[22]), oroPassengers = withFactor(1000, d[23]);
  // Oro has no route class, but its volume still enters the kept totals; Kestrel adds nothing. The
  // sums are stored step by step, in the same order.
  const Real cargo = store(store(tamCargo + static_cast<long double>(vellCargo)) + static_cast<long double>(oroCargo));
  const Real passengers =
      store(store(tamPassengers + static_cast<long double>(vellPassengers)) + static_cast<long double>(oroPassengers));
  const auto& links = s->tradeLinks;
  EXPECT_EQ(links.keptAnnualCargoTons, cargo);
  EXPECT_EQ(links.keptAnnualPassengers, passengers);
  EXPECT_EQ(links.minorRouteCount, 1);
  EXPECT_EQ(links.feederRouteCount, 1);
  EXPECT_EQ(links.mainRouteCount, 0);
  // Daily amounts are counted in thousands. Below 10 thousand a day the figure prints as whole
  // tons or people ("t", "P"), otherwise as whole thousands ("Kt", "KP"). Example: 60000 tons a
  // year is 0.164 thousand a day, printed as "164t,".
  auto entry = [](const std::string& name, int jump, Real tons, Real people) {
    const Real daily = store(tons / 1000.0L / 365);
    const Real dailyPeople = store(people / 1000.0L / 365);
    std::string text = " " + name + " (J-" + std::to_string(jump) + ")";
    text += daily < 10 ? console::numberText(store(console::intFloor(store(daily * 1000.0L)))) + "t,"
                       : console::numberText(store(console::intFloor(daily))) + "Kt,";
    text += dailyPeople < 10 ? console::numberText(store(console::intFloor(store(dailyPeople * 1000.0L)))) + "P."
                             : console::numberText(store(console::intFloor(dailyPeople))) + "KP.";
    return text;
  };
  EXPECT_EQ(links.minorRouteText, entry("Tam", 2, tamCargo, tamPassengers));
  EXPECT_EQ(links.feederRouteText, entry("Vell", 1, vellCargo, vellPassengers));
  EXPECT_EQ(links.mainRouteText, "");

  // Row 24 lists the feeder Vell, then the minor partner Tam, each with hex and jump. It ends with
  // the cargo total in millions and 99%.
  std::string status(80, ' ');
  status.replace(23, 21, "1911 Vell" + std::string(9, ' ') + " 1 ");
  status.replace(47, 20, "1609 Tam" + std::string(10, ' ') + " 2");
  status.replace(67, 12, formatUsing("####,.## ##%", {store(cargo / 1000000.0L), 99}));
  EXPECT_EQ(h.io.screen.rowText(24), status);

  // Second screen: the default overlay and the panel with the scan's totals.
  drawStarMap(*s);
  drawWorldSummary(*s);
  rows = expectedMap({{{16, 9}, {"Tam", "C68"}},
                      {{18, 10}, {"Kes", "A8C"}},
                      {{19, 11}, {"Vel", "B79"}},
                      {{20, 12}, {"Oro", "E36"}}});
  for (const auto& [r, text] : fixedRows) putPanel(rows, r, text);
  // The first threshold above the cargo gives the level code; '?' stays if the cargo reaches
  // 7500000. Daily passengers are the kept total divided by 365.
  static constexpr std::pair<Real, char> kLevels[] = {
      {1000000, '4'}, {2500000, '5'}, {5000000, '6'}, {7500000, '7'}};
  char level = '?';
  for (const auto& [below, code] : kLevels)
    if (level == '?' && cargo < below) level = code;
  const Real dailyPassengers = store(passengers / 365.0L);
  putPanel(rows, 4,
           std::string("Port : A-") + level + "-B " + scaledText(cargo) + " t/y " + scaledText(dailyPassengers) +
               " P/d");
  putPanel(rows, 6, "Route:  1 Minor,  1 Feeder,50%");
  // The second panel takes draw 24, the first of the three made on this screen, which brings the
  // count to 26.
  putPanel(rows, 14, populationText(d[24]));
  expectScreen(rows, "second screen");
  EXPECT_EQ(h.io.random.draws(), 26u);
  EXPECT_EQ(s->starmapScratch.homeWorldTradeNumber, s->currentWorld.tradeNumber);
}

// After the second panel the flow throws RestartProgram. By then the scan has run, and a report
// named after the first 35 characters of Kestrel's record plus ".rtf" exists.
TEST_F(DisplayTest, TheFlowHandsOverToTheReportAfterTheSecondPanel) {
  useKestrelWindow();
  s->controlState.overlayMode = "b";
  s->controlState.freshlyLoaded = 1;
  EXPECT_THROW(runDisplayFlow(*s), console::RestartProgram);
  EXPECT_EQ(s->controlState.freshlyLoaded, 0);
  EXPECT_GT(s->tradeLinks.keptAnnualCargoTons, 0);
  EXPECT_TRUE(h.fileExists(makeRecord(kKestrel).substr(0, 35) + ".rtf"));
}

}  // namespace
}  // namespace wg::test
