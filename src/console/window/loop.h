// The loop: frames on a timer, the window's close and the Pause and Break keys.
#pragma once

namespace wg::window {

void closeMain();
void pauseKey();
void breakKey();
void waitForFirstScreen();
void timer(int);

}  // namespace wg::window
