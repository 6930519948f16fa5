// The program's window: shows the console's cells and feeds its keys, while
// the program logic runs on its own thread.
#pragma once

namespace wg::window {

// Starts the window and the program; returns the process exit code.
int runWindowedProgram(int argc, char** argv);

}  // namespace wg::window
