// The question on randomized values and the origin of the star map.
#include <string>

#include "sector/sector.h"
#include "world/physics.h"

namespace wg {

using console::Expr;
using console::store;

// Shows the chosen record's first 38 characters and its travel zone character, then asks Y/N. Only
// "y" or "Y" leads on to four number prompts that overwrite the base temperature, axial tilt, day
// length and gravity in physicalData; any other key leaves them as they were.
void askUserOverrides(ProgramState& s) {
  auto& screen = s.io->screen;
  const std::string line = s.sectorData.lines[s.sectorData.chosenLine];

  // The travel zone column of the chosen record, cut with its file's offsets.
  selectColumnOffsets(s);
  const auto& offsets = s.sectorColumnOffsets;
  // selectColumnOffsets must have run first. With both offsets 0 the zone column is 109, and
  // offsets 1 and 2 give 112.
  const long long zoneColumn = console::roundHalfEven(Expr(109) + offsets.ixOffset + offsets.zoneOffset);

  screen.printLine();
  screen.print(" ");
  screen.printLine(sector::mid(line, 1, 38));
  screen.printLine(sector::mid(line, zoneColumn, 1));
  screen.printLine(" Do you want to change randomized values? Y/N");

  waitForKey(s);
  // The answer is read from controlState.overlayMode, where waitForKey leaves the key it read.
  const std::string& key = s.controlState.overlayMode;
  if (key != "y" && key != "Y") return;

  auto& p = s.physicalData;
  screen.printLine();
  screen.printLine("Example: Earth has a base temperature of 14\xF8");
  screen.printLine();
  p.userTemperature = s.io->inputNumber("Base temperature in Celsius? ");
  screen.printLine();
  screen.printLine("Example: Earth has an axial tilt of 27\xF8");
  screen.printLine();
  p.axialTilt = s.io->inputNumber("Axial tilt? ");
  screen.printLine();
  screen.printLine("Example: Earth's days have a length of 24 hours");
  screen.printLine();
  p.rotationPeriod = s.io->inputNumber("Length of day in hours? ");
  screen.printLine();
  screen.printLine("Example: Earth's gravity is 1.0");
  screen.printLine();
  p.surfaceGravity = s.io->inputNumber("Gravity? ");
}

void setMapOrigin(ProgramState& s) {
  auto& n = s.neighbourhood;
  const Expr column = n.worldColumn;
  // A column is odd when halving it leaves a fraction. Column 7 gives 3.5 against 3, so the origin
  // column is 1, while column 8 gives 3. The origin row is five rows up, and either value below 0
  // is clamped to 0.
  const bool odd = column / 2 != console::intFloor(column / 2);
  n.originColumn = store(column - (odd ? 6 : 5));
  n.originRow = store(Expr(n.worldRow) - 5);
  if (n.originColumn < 0) n.originColumn = 0;
  if (n.originRow < 0) n.originRow = 0;
}

}  // namespace wg
