/*
 * Watches for Pause and Break on the main window through a second X connection and a thread. The
 * constructor opens the connection, selects key presses and starts run, which hands each key press
 * to handle; the destructor writes to a pipe to stop the thread, then closes the connection.
 */
#include "console/window/pause_keys.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace wg::window {

struct PauseKeys::Watch {
  Display* display = nullptr;
  int wake[2] = {-1, -1};  // written to stop the thread
  std::function<void()> onPause;
  std::function<void()> onBreak;
  std::thread thread;

  void run();
  void handle(XKeyEvent& event);
};

void PauseKeys::Watch::handle(XKeyEvent& event) {
  char text[8];
  KeySym sym = NoSymbol;
  XLookupString(&event, text, sizeof text, &sym, nullptr);
  // A PC keyboard sends Break for Ctrl+Pause; a key map without that level
  // still reports Pause with Ctrl held.
  if (sym == XK_Break || (sym == XK_Pause && (event.state & ControlMask))) {
    onBreak();
  } else if (sym == XK_Pause) {
    onPause();
  }
}

void PauseKeys::Watch::run() {
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake[0], POLLIN, 0}};
  for (;;) {
    // Events Xlib has already read off the socket are drained first, since poll would not report
    // them.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == KeyPress) handle(event.xkey);
    }
    // A failed poll, such as one interrupted by a signal, is retried.
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) return;
    if (fds[0].revents & (POLLERR | POLLHUP)) return;  // the server went away
  }
}

PauseKeys::PauseKeys(std::function<void()> onPause, std::function<void()> onBreak) {
  ::Display* glDisplay = glXGetCurrentDisplay();
  GLXDrawable window = glXGetCurrentDrawable();
  // On any early return watch_ stays empty, and the destructor then does nothing.
  if (!glDisplay || !window) return;
  auto watch = std::make_unique<Watch>();
  watch->display = XOpenDisplay(DisplayString(glDisplay));
  if (!watch->display) return;
  if (pipe2(watch->wake, O_CLOEXEC) != 0) {
    XCloseDisplay(watch->display);
    return;
  }
  // Several clients may select key presses on one window.
  XSelectInput(watch->display, window, KeyPressMask);
  // Waits until the server has handled the selection before the thread starts.
  XSync(watch->display, False);
  watch->onPause = std::move(onPause);
  watch->onBreak = std::move(onBreak);
  watch->thread = std::thread([w = watch.get()] { w->run(); });
  watch_ = std::move(watch);
}

PauseKeys::~PauseKeys() {
  if (!watch_) return;
  const char stop = 1;
  ssize_t written;
  do {
    written = write(watch_->wake[1], &stop, 1);
  } while (written < 0 && errno == EINTR);
  watch_->thread.join();
  // The display is closed only after the join, once run can no longer use it.
  XCloseDisplay(watch_->display);
  close(watch_->wake[0]);
  close(watch_->wake[1]);
}

}  // namespace wg::window
