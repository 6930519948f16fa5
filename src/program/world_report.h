// The world report's sections in their fixed order, between the opening of
// the report file and the end of the pass.
#pragma once

#include "records/program_state.h"

namespace wg {

// Names and opens the report, writes the heading lines, runs the sections and
// ends the pass with saveWorldListAndRestart. Does not return.
void openWorldReport(ProgramState& s);

// The report's sections in their fixed order, each under its condition.
void writeWorldReport(ProgramState& s);

}  // namespace wg
