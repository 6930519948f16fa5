// The physical sections of the world report: first impressions, the solar
// system with its surface and planetary data, and the temperatures per hex
// row with the day-length diagram.
#pragma once

#include <string>

#include "console/console.h"
#include "records/program_state.h"
#include "world/report_frame.h"

namespace wg {

// The first-impressions paragraph (one gas draw).
void writeFirstImpressions(ProgramState& s);

// The climate word of a temperature in degrees C.
std::string temperatureWord(console::Real climateTemperature);

// Heading, solar-system paragraph and planetary data lines.
void writeSolarSystemData(ProgramState& s);

// Rolls the land and water masses into ReportState.surfaceSentence and
// writes one empty report line.
void describeSurface(ProgramState& s);

// The aligned figure lines of the planetary data block.
void writePlanetaryDataTable(ProgramState& s);

// Temperatures per hex row and the day-length diagram; nothing for a world
// without atmosphere.
void writeTemperatureTable(ProgramState& s);

// The six lines of the day-length diagram.
void writeDayLengthDiagram(ProgramState& s);

}  // namespace wg
