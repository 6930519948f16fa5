#include "console/window/loop.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "console/window/app.h"
#include "console/window/dialog.h"
#include "console/window/drawing.h"

namespace wg::window {

namespace {

// The program ends at its next key wait; a report being written is finished first.
void endProgram() {
  app->platform.keyboard.close();
  { std::lock_guard lock(app->dialog.mutex); }  // a waiting dialog sees the close
  app->dialog.cv.notify_all();
}

}  // namespace

void closeMain() {
  app->mainWindow = 0;
  endProgram();
}

// Pause and Break, from the key watching thread.
void pauseKey() { app->platform.keyboard.pause(); }
void breakKey() { endProgram(); }  // as closing the window does

namespace {

bool dialogWaits() {
  std::lock_guard lock(app->dialog.mutex);
  return app->dialog.pending;
}

}  // namespace

// The first frame shows the screen the program stands at: its first key
// wait, a pause, the error dialog or its end (after a second at most).
void waitForFirstScreen() {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + seconds(1);
  while (steady_clock::now() < limit) {
    const auto& keyboard = app->platform.keyboard;
    if (app->programDone || keyboard.readerWaiting() || keyboard.pauseGate().waiting() > 0 || dialogWaits()) return;
    std::this_thread::sleep_for(milliseconds(1));
  }
}

void timer(int) {
  if (app->programDone) {
    glutLeaveMainLoop();
    return;
  }
  if (app->mainWindow) {
    glutSetWindow(app->mainWindow);
    refreshMainTexture(false);
    showPendingDialog();
  }
  glutTimerFunc(kFrameMillis, timer, 0);
}

}  // namespace wg::window
