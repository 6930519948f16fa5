// The program's main loop: one pass from start-up to restart, again and
// again, until the program ends.
#pragma once

#include "console/console.h"
#include "records/program_state.h"

namespace wg {

// Runs passes until the program ends; returns the exit code.
int runProgram(console::Platform& platform);

// One pass: start-up, lookup, decode, star map, report. Ends by throwing
// RestartProgram or EndProgram.
void runPass(ProgramState& s);

// The pass after the lookup: the chosen world's window, its decode, the star
// map and the report. Ends by throwing RestartProgram or EndProgram.
void describeChosenWorld(ProgramState& s);

// Its first half: the window, the physical tables, the hex grid, the user's
// values and the full decode of the chosen world.
void decodeChosenWorldInWindow(ProgramState& s);

}  // namespace wg
