/*
 * Draws the neighbourhood map: a double-line box, then an 8 by 10 grid of hex cells, each showing
 * three letters of a world name above an overlay value picked by controlState.overlayMode. Each
 * occupied cell copies its sector line into sectorRecord.text before overlayCell decodes or parses
 * it. The trade-link running totals are zeroed first.
 */
#include <string>

#include "sector/sector.h"
#include "starmap/starmap.h"
#include "world/decode.h"

namespace wg {

using console::Expr;

namespace {

// Code page 437 double-line box.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

constexpr int kMapColumns = 8;
constexpr int kMapRows = 10;

// Characters 6 to 25 without trailing blanks; records of five characters or fewer give an empty
// name.
std::string mapWorldName(const std::string& record) {
  std::string name = record.size() > 5 ? record.substr(5, 20) : std::string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void drawBox(console::Screen& screen) {
  // The top edge is printed at the current cursor, the sides fill rows 2 to 22 and the bottom goes
  // on row 23.
  const std::string edge(34, kHorizontal);
  screen.printLine(kTopLeft + edge + kTopRight);
  const std::string side = kVertical + std::string(34, ' ') + kVertical;
  for (int row = 2; row <= 22; ++row) {
    screen.locate(row, 1);
    screen.print(side);
  }
  screen.locate(23, 1);
  screen.print(kBottomLeft + edge + kBottomRight);
}

// Prepares the record in SectorRecord.text for the overlay and gives the
// text of its cell. Template output comes back with raw set.
std::string overlayCell(ProgramState& s, bool& raw) {
  const std::string& mode = s.controlState.overlayMode;
  raw = false;
  // The price overlay shows the price in hundreds, so 6500 shows as 65; both decoding overlays
  // print through printRaw.
  if (mode == "t") {
    s.controlState.decodeOnlyFlag = 1;
    decodeCurrentRecord(s);
    cargoPrice(s);
    raw = true;
    return console::formatUsing(
        "###", console::store(static_cast<Expr>(s.starmapScratch.speculativeCargoPrice) / 100));
  }
  if (mode == "b") {
    s.controlState.decodeOnlyFlag = 1;
    decodeCurrentRecord(s);
    worldTradeNumber(s);
    raw = true;
    return console::formatUsing("#.#", s.currentWorld.tradeNumber);
  }
  // Other modes only parse the record; n shows characters 4 to 6 of the name, and any unknown mode
  // shows starport, population and tech.
  parseSectorRecord(s);
  const auto& record = s.sectorRecord;
  if (mode == "P" || mode == "p") return record.allegiance + record.bases;
  if (mode == "s") return record.primaryStarCode;
  if (mode == "n") {
    const std::string name = mapWorldName(record.text);
    return name.size() > 3 ? name.substr(3, 3) : std::string();
  }
  return record.starportClass + record.populationChar + record.techChar;
}

}  // namespace

void drawStarMap(ProgramState& s) {
  auto& screen = s.io->screen;
  s.tradeLinks.annualCargoTons = 0;
  s.tradeLinks.annualPassengers = 0;
  screen.cls();
  drawBox(screen);

  const auto& hood = s.neighbourhood;
  for (int i = 1; i <= kMapColumns; ++i) {
    for (int j = 1; j <= kMapRows; ++j) {
      // Odd columns sit one row lower to stagger the hexes: column 1 row 1 puts the name on screen
      // row 3 and the value on row 4, while column 2 row 1 uses rows 2 and 3.
      const int shift = i % 2 == 1 ? 1 : 0;
      const int cellRow = 2 * j + 1 + shift;
      const int column = 4 * i;
      const console::Real entry =
          hood.hexGrid[static_cast<Expr>(hood.originColumn) + i][static_cast<Expr>(hood.originRow) + j];
      // A grid entry is a line number in sectorData.lines; zero or below marks an empty hex.
      if (entry <= 0) {
        screen.locate(cellRow, column);
        screen.print(" . ");
        continue;
      }
      const std::string line = s.sectorData.lines[entry];
      s.sectorRecord.text = line;
      bool raw = false;
      const std::string cell = overlayCell(s, raw);
      screen.locate(2 * j + shift, column);
      screen.print(mapWorldName(line).substr(0, 3));
      screen.locate(cellRow, column);
      if (raw)
        screen.printRaw(cell);
      else
        screen.print(cell);
    }
  }
}

}  // namespace wg
