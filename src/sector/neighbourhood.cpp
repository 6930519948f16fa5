/*
 * Finds the chosen world's line among the loaded sector lines, works out the hex numbers around
 * it, trims the lines to a square window around it and indexes what is left by column and row.
 * locateWorldHex matches by name field and fills worldHexNumber, worldColumn and foundRow.
 * cutNeighbourhood then uses the column, the row and the window radius. buildHexGridIndex has to
 * run after the cut, because it stores line numbers of the compacted list. findWorldGridPosition
 * reads that grid back to recover the world's column and row.
 */
#include "console/numbers.h"
#include "sector/sector.h"

namespace wg {

namespace {

// Hex columns 1–2 are the column, 3–4 the row and 1–4 the whole hex number; a line starting 0312
// gives the texts 03, 12 and 0312 to textValue.
Real hexColumn(const std::string& line) {
  return console::store(console::textValue(sector::mid(line, 1, 2)));
}
Real hexRow(const std::string& line) {
  return console::store(console::textValue(sector::mid(line, 3, 2)));
}
Real hexNumber(const std::string& line) {
  return console::store(console::textValue(sector::mid(line, 1, 4)));
}

// The line's text from column 6, as long as the name field, equals the name
// field; letters compared without case.
bool nameFieldMatches(const std::string& line, const std::string& nameField) {
  return sector::lowerAscii(sector::mid(line, 6, static_cast<long long>(nameField.size()))) ==
         sector::lowerAscii(nameField);
}

}  // namespace

void locateWorldHex(ProgramState& s) {
  auto& d = s.sectorData;
  auto& r = s.sectorRecord;
  auto& hood = s.neighbourhood;
  auto& win = s.neighbourhoodWindow;
  for (;;) {
    for (Real i = 1; i <= d.lineCount; i = i + 1) {
      const std::string& line = d.lines[i];
      // Only as many characters as the name field holds are compared, so a shortened name matches
      // any line whose name starts with it.
      if (!nameFieldMatches(line, r.nameField)) continue;
      win.worldHexNumber = hexNumber(line);
      hood.worldColumn = hexColumn(line);
      win.foundRow = hexRow(line);
      // computeHexNeighbours reads the worldHexNumber and worldColumn that were just set.
      computeHexNeighbours(s);
      break;
    }
    // A nonzero column counts as found; otherwise the name loses its last character and the whole
    // scan repeats.
    if (hood.worldColumn != 0) return;
    // An empty name has matched nothing even at its shortest, so the program is asked to restart.
    if (r.nameField.empty()) s.io->restart();
    r.nameField.pop_back();
  }
}

void computeHexNeighbours(ProgramState& s) {
  auto& hood = s.neighbourhood;
  const console::Expr h = s.neighbourhoodWindow.worldHexNumber;
  const console::Expr column = hood.worldColumn;
  // Column 4 gives 2 == 2 (even); column 5 gives 2.5 against 2 (odd).
  const bool even = column / 2 == console::intFloor(column / 2);
  // The hex number is column times 100 plus row, so ±1 is the same column and about ±100 the next
  // columns; odd columns pair with the row above, even with the row below. Hex 405 (even) gives
  // 404, 406, 305, 306, 505, 506.
  static constexpr int kOdd[6] = {-1, 1, -101, -100, 99, 100};
  static constexpr int kEven[6] = {-1, 1, -100, -99, 100, 101};
  // Slot 0 holds the world itself; slots 1 to 6 hold its neighbours.
  hood.neighbourHexes[0] = console::store(h);
  for (int k = 0; k < 6; ++k) {
    hood.neighbourHexes[k + 1] = console::store(h + (even ? kEven[k] : kOdd[k]));
  }
}

void cutNeighbourhood(ProgramState& s) {
  auto& d = s.sectorData;
  const console::Expr radius = s.neighbourhoodWindow.radius;
  const console::Expr column = s.neighbourhood.worldColumn;
  const console::Expr row = s.neighbourhoodWindow.foundRow;
  Real kept = 0;
  for (Real i = 1; i <= d.lineCount; i = i + 1) {
    const std::string& line = d.lines[i];
    const Real c = hexColumn(line);
    const Real r = hexRow(line);
    // The window is half-open: column 10 with radius 4 keeps columns 6 to 13, and rows work the
    // same way.
    if (c >= column - radius && c < column + radius && r >= row - radius && r < row + radius) {
      kept = kept + 1;
      // Compacts in place; kept never passes i, so only lines already read are overwritten.
      if (kept != i) d.lines[kept] = line;
    }
  }
  d.lineCount = kept;
}

void buildHexGridIndex(ProgramState& s) {
  auto& d = s.sectorData;
  for (Real i = 1; i <= d.lineCount; i = i + 1) {
    const std::string& line = d.lines[i];
    // Each cell holds a 1-based line number; a later line with the same hex overwrites an earlier
    // one.
    s.neighbourhood.hexGrid[hexColumn(line)][hexRow(line)] = i;
  }
}

void findWorldGridPosition(ProgramState& s) {
  auto& d = s.sectorData;
  auto& hood = s.neighbourhood;
  const std::string& nameField = s.sectorRecord.nameField;
  // Only the first cellCount lines are searched; with no match, chosenLine keeps its earlier
  // value.
  for (Real i = 1; i <= s.neighbourhoodWindow.cellCount; i = i + 1) {
    if (nameFieldMatches(d.lines[i], nameField)) {
      d.chosenLine = i;
      break;
    }
  }
  // Every cell is checked, so the last match in column-then-row order wins; with none, worldColumn
  // and worldRow are left unchanged.
  for (int c = 1; c <= 32; ++c) {
    for (int r = 1; r <= 40; ++r) {
      if (hood.hexGrid[c][r] == d.chosenLine) {
        hood.worldColumn = static_cast<Real>(c);
        hood.worldRow = static_cast<Real>(r);
      }
    }
  }
}

}  // namespace wg
