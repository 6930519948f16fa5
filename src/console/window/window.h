// The program's window: shows the console's cells and feeds its keys, while
// the program logic runs on its own thread.
#pragma once

namespace wg::console {
class Platform;
}

namespace wg::window {

// The program the window runs on its program thread; returns the exit code.
using ProgramEntry = int (*)(console::Platform& platform);

// Starts the window and runs the program on its own thread; returns the
// process exit code.
int runWindowedProgram(int argc, char** argv, ProgramEntry entry);

}  // namespace wg::window
