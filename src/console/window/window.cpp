/*
 * Starts the windowed program: loads the font, sets the working folder, opens the main window with
 * its callbacks and the Pause key watcher, then runs the program entry on its own thread while
 * GLUT's loop draws frames. After the loop the keyboard is closed, the thread joined and its exit
 * code returned.
 */
#include "console/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "console/console.h"
#include "console/window/app.h"
#include "console/window/dialog.h"
#include "console/window/drawing.h"
#include "console/window/font.h"
#include "console/window/keys.h"
#include "console/window/loop.h"
#include "console/window/pause_keys.h"

namespace wg::window {

App* app = nullptr;

namespace {

std::filesystem::path executableFolder(const char* argv0) {
  std::error_code ec;
  // Falls back to argv[0] made absolute when /proc/self/exe cannot be read.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

}  // namespace

int runWindowedProgram(int argc, char** argv, ProgramEntry entry) {
  static App instance;
  app = &instance;

  std::string error;
  auto font = loadFont(kDefaultFontPath, error);
  if (!font) {
    std::fprintf(stderr, "worldgen: %s (install the console-data package)\n", error.c_str());
    return 1;
  }
  app->font = *font;

  // Every file name resolves in the program's own folder.
  auto folder = executableFolder(argc > 0 ? argv[0] : "worldgen");
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  app->platform.files.setFolder(folder);
  app->platform.setErrorDialog(askDialog);

  glutInit(&argc, argv);
  // Without this, closing the window would end the process inside glutMainLoop; with it the loop
  // returns and the cleanup below runs.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(kScreenWidth, kScreenHeight);
  glutInitWindowPosition(0, 0);
  app->mainWindow = glutCreateWindow("Untitled");
  GLenum glewStatus = glewInit();
  if (glewStatus != GLEW_OK) {
    std::fprintf(stderr, "worldgen: cannot load OpenGL: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
    return 1;
  }
  glutDisplayFunc(displayMain);
  glutReshapeFunc(reshapeMain);
  glutKeyboardFunc(keyboardMain);
  glutSpecialFunc(specialMain);
  glutCloseFunc(closeMain);
  // Made after the main window, which must be the current GLX drawable when it is constructed.
  PauseKeys pauseKeys(pauseKey, breakKey);

  glGenTextures(1, &app->texture);
  app->pixels.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4, 0);
  uploadTexture(app->texture, kScreenWidth, kScreenHeight, app->pixels, true);
  refreshMainTexture(true);

  std::thread program([entry] {
    int code = 0;
    try {
      code = entry(app->platform);
    } catch (const console::EndProgram& end) {
      code = end.exitCode;
    }
    // exitCode is written before the atomic programDone, so the GL thread sees the code once it
    // sees the flag.
    app->exitCode = code;
    app->programDone = true;
  });

  waitForFirstScreen();
  glutTimerFunc(kFrameMillis, timer, 0);
  glutMainLoop();

  // The main loop also returns when the window was closed: let the program
  // finish what it writes and end at its next key wait.
  app->platform.keyboard.close();
  { std::lock_guard lock(app->dialog.mutex); }
  // The empty lock above ensures a waiting askDialog has either not yet checked its predicate or
  // is already waiting, so this wake-up is not lost.
  app->dialog.cv.notify_all();
  program.join();
  // closeMain set mainWindow to 0 if the user closed the window, so only a window still open is
  // destroyed.
  if (app->mainWindow) glutDestroyWindow(app->mainWindow);
  std::fflush(stdout);
  return app->exitCode;
}

}  // namespace wg::window
