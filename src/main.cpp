/*
 * Process entry: runs runProgram through the window and returns its exit code.
 */
#include "console/window/window.h"
#include "program/program.h"

int main(int argc, char** argv) { return wg::window::runWindowedProgram(argc, argv, wg::runProgram); }
