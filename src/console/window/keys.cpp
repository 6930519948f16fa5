#include "console/window/keys.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <optional>
#include <string>

#include "console/window/app.h"

namespace wg::window {

namespace {

// The error dialog is modal: while it waits, the main window takes no keys.
void pushKey(std::string key) {
  {
    std::lock_guard lock(app->dialog.mutex);
    if (app->dialog.pending) return;
  }
  app->platform.keyboard.push(std::move(key));
}

}  // namespace

void keyboardMain(unsigned char key, int, int) {
  if (key == 127) {  // X reports Delete as a character
    pushKey(console::extendedKey(83));
    return;
  }
  pushKey(std::string(1, static_cast<char>(key)));
}

namespace {

// Special keys as character 0 and the PC scan code; modifier keys are not keys.
std::optional<int> scanCode(int key) {
  switch (key) {
    case GLUT_KEY_F1: return 59;
    case GLUT_KEY_F2: return 60;
    case GLUT_KEY_F3: return 61;
    case GLUT_KEY_F4: return 62;
    case GLUT_KEY_F5: return 63;
    case GLUT_KEY_F6: return 64;
    case GLUT_KEY_F7: return 65;
    case GLUT_KEY_F8: return 66;
    case GLUT_KEY_F9: return 67;
    case GLUT_KEY_F10: return 68;
    case GLUT_KEY_F11: return 133;
    case GLUT_KEY_F12: return 134;
    case GLUT_KEY_UP: return 72;
    case GLUT_KEY_DOWN: return 80;
    case GLUT_KEY_LEFT: return 75;
    case GLUT_KEY_RIGHT: return 77;
    case GLUT_KEY_HOME: return 71;
    case GLUT_KEY_END: return 79;
    case GLUT_KEY_PAGE_UP: return 73;
    case GLUT_KEY_PAGE_DOWN: return 81;
    case GLUT_KEY_INSERT: return 82;
#ifdef GLUT_KEY_DELETE
    case GLUT_KEY_DELETE: return 83;
#endif
    default: return std::nullopt;
  }
}

}  // namespace

void specialMain(int key, int, int) {
  if (auto code = scanCode(key)) {
    std::string k(1, '\0');
    k.push_back(static_cast<char>(*code));
    pushKey(std::move(k));
  }
}

}  // namespace wg::window
