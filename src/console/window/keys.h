// Keys: the main window's keys handed to the console's keyboard.
#pragma once

namespace wg::window {

void keyboardMain(unsigned char key, int, int);
void specialMain(int key, int, int);

}  // namespace wg::window
