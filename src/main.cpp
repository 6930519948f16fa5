#include "console/window/window.h"

int main(int argc, char** argv) { return wg::window::runWindowedProgram(argc, argv); }
