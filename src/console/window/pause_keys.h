// The Pause and Break keys. freeglut reports neither, so a second X
// connection selects key presses on the main window beside freeglut's own
// and watches for these two on a thread of its own.
#pragma once

#include <functional>
#include <memory>

namespace wg::window {

class PauseKeys {
 public:
  // Watches the window current on the calling thread (the GL thread, right
  // after the window was made). onPause and onBreak run on the watching
  // thread. Without a connection the keys stay without effect.
  PauseKeys(std::function<void()> onPause, std::function<void()> onBreak);
  ~PauseKeys();  // stops watching
  PauseKeys(const PauseKeys&) = delete;
  PauseKeys& operator=(const PauseKeys&) = delete;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace wg::window
