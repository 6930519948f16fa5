#include "console/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glu.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/window/font.h"
#include "console/window/pause_keys.h"
#include "console/window/render.h"

namespace wg::window {

namespace {

constexpr int kScreenWidth = console::Screen::kCols * Font::kWidth;    // 640
constexpr int kScreenHeight = console::Screen::kRows * Font::kHeight;  // 400
constexpr int kFrameMillis = 33;                                       // about 30 a second

// The error dialog: the program thread asks, the GL thread shows a window
// and answers.
struct DialogRequest {
  std::mutex mutex;
  std::condition_variable cv;
  bool pending = false;
  bool shown = false;
  bool answered = false;
  bool answer = false;
  std::string title;
  std::string text;
};

struct App {
  console::Platform platform;
  Font font;
  int mainWindow = 0;
  int dialogWindow = 0;
  GLuint texture = 0;
  GLuint dialogTexture = 0;
  std::uint64_t shownVersion = 0;
  bool shownBlinkOff = false;
  int viewWidth = kScreenWidth;
  int viewHeight = kScreenHeight;
  std::vector<std::uint8_t> pixels;
  std::atomic<bool> programDone{false};
  int exitCode = 0;
  DialogRequest dialog;
  // The dialog's text cells.
  int dialogCols = 0;
  int dialogRows = 0;
  std::vector<console::Cell> dialogCells;
  int yesCol = 0;
  int noCol = 0;
  int buttonRow = 0;
};

App* app = nullptr;

std::filesystem::path executableFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

// ------------------------------------------------------------- drawing
void uploadTexture(GLuint texture, int width, int height, const std::vector<std::uint8_t>& pixels, bool create) {
  glBindTexture(GL_TEXTURE_2D, texture);
  if (create) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

// Draws the texture as large as the window allows at the image's aspect.
void drawTextured(GLuint texture, int imageWidth, int imageHeight, int viewWidth, int viewHeight) {
  glViewport(0, 0, viewWidth, viewHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, viewWidth, viewHeight, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  double scale = std::min(static_cast<double>(viewWidth) / imageWidth, static_cast<double>(viewHeight) / imageHeight);
  double w = imageWidth * scale;
  double h = imageHeight * scale;
  double x = (viewWidth - w) / 2;
  double y = (viewHeight - h) / 2;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2d(0, 0);
  glVertex2d(x, y);
  glTexCoord2d(1, 0);
  glVertex2d(x + w, y);
  glTexCoord2d(1, 1);
  glVertex2d(x + w, y + h);
  glTexCoord2d(0, 1);
  glVertex2d(x, y + h);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

bool blinkPhaseOff() {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return (ms / 267) % 2 == 1;
}

// Brings the texture up to the screen as it stands; true when it changed.
bool updateMainTexture(bool force) {
  console::Screen::Cells cells;
  std::array<std::uint32_t, 16> palette;
  std::uint64_t version = 0;
  int cursorRow = 0;
  int cursorCol = 0;
  app->platform.screen.snapshot(cells, palette, version, cursorRow, cursorCol);
  bool hasBlink = false;
  for (const auto& cell : cells) hasBlink = hasBlink || (cell.attr & 0x80);
  bool blinkOff = hasBlink && blinkPhaseOff();
  if (!force && version == app->shownVersion && blinkOff == app->shownBlinkOff) return false;
  renderCells(cells.data(), console::Screen::kCols, console::Screen::kRows, palette, app->font, blinkOff, app->pixels);
  uploadTexture(app->texture, kScreenWidth, kScreenHeight, app->pixels, false);
  app->shownVersion = version;
  app->shownBlinkOff = blinkOff;
  return true;
}

void refreshMainTexture(bool force) {
  if (!updateMainTexture(force)) return;
  glutSetWindow(app->mainWindow);
  glutPostRedisplay();
}

// Every frame, the first one too, shows the screen as it stands.
void displayMain() {
  updateMainTexture(false);
  drawTextured(app->texture, kScreenWidth, kScreenHeight, app->viewWidth, app->viewHeight);
  glutSwapBuffers();
}

void reshapeMain(int width, int height) {
  app->viewWidth = width;
  app->viewHeight = height;
  glutPostRedisplay();
}

// ------------------------------------------------------------- keys
// The error dialog is modal: while it waits, the main window takes no keys.
void pushKey(std::string key) {
  {
    std::lock_guard lock(app->dialog.mutex);
    if (app->dialog.pending) return;
  }
  app->platform.keyboard.push(std::move(key));
}

void keyboardMain(unsigned char key, int, int) {
  if (key == 127) {  // X reports Delete as a character
    pushKey(console::extendedKey(83));
    return;
  }
  pushKey(std::string(1, static_cast<char>(key)));
}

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

void specialMain(int key, int, int) {
  if (auto code = scanCode(key)) {
    std::string k(1, '\0');
    k.push_back(static_cast<char>(*code));
    pushKey(std::move(k));
  }
}

// ------------------------------------------------------------- dialog
void answerDialog(bool yes) {
  {
    std::lock_guard lock(app->dialog.mutex);
    app->dialog.answered = true;
    app->dialog.answer = yes;
    app->dialog.pending = false;
    app->dialog.shown = false;
  }
  app->dialog.cv.notify_all();
  if (app->dialogWindow) {
    int window = app->dialogWindow;
    app->dialogWindow = 0;
    glutSetWindow(window);
    glutCloseFunc(nullptr);  // answered already: destroying it must not answer No
    glutDestroyWindow(window);
  }
  if (app->mainWindow) glutSetWindow(app->mainWindow);
}

void layoutDialog(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : text) {
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(ch);
    }
  }
  lines.push_back(line);
  std::size_t width = 24;
  for (const auto& l : lines) width = std::max(width, l.size());
  app->dialogCols = static_cast<int>(width) + 4;
  app->dialogRows = static_cast<int>(lines.size()) + 4;
  app->dialogCells.assign(static_cast<std::size_t>(app->dialogCols * app->dialogRows), console::Cell{' ', 0x70});
  auto put = [](int row, int col, const std::string& s, std::uint8_t attr) {
    for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < app->dialogCols; ++i) {
      app->dialogCells[static_cast<std::size_t>(row * app->dialogCols + col + static_cast<int>(i))] =
          console::Cell{static_cast<std::uint8_t>(s[i]), attr};
    }
  };
  for (std::size_t i = 0; i < lines.size(); ++i) put(static_cast<int>(i) + 1, 2, lines[i], 0x70);
  app->buttonRow = app->dialogRows - 2;
  const std::string yes = "[ Yes ]";
  const std::string no = "[ No ]";
  int total = static_cast<int>(yes.size() + 3 + no.size());
  app->yesCol = (app->dialogCols - total) / 2;
  app->noCol = app->yesCol + static_cast<int>(yes.size()) + 3;
  put(app->buttonRow, app->yesCol, yes, 0x1F);
  put(app->buttonRow, app->noCol, no, 0x70);
}

void displayDialog() {
  int width = app->dialogCols * Font::kWidth;
  int height = app->dialogRows * Font::kHeight;
  std::vector<std::uint8_t> pixels;
  renderCells(app->dialogCells.data(), app->dialogCols, app->dialogRows, kCgaPalette, app->font, false, pixels);
  if (!app->dialogTexture) glGenTextures(1, &app->dialogTexture);
  uploadTexture(app->dialogTexture, width, height, pixels, true);
  drawTextured(app->dialogTexture, width, height, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  glutSwapBuffers();
}

void keyboardDialog(unsigned char key, int, int) {
  if (key == 'y' || key == 'Y' || key == 13) answerDialog(true);
  if (key == 'n' || key == 'N' || key == 27) answerDialog(false);
}

void mouseDialog(int button, int state, int x, int y) {
  if (button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
  int width = glutGet(GLUT_WINDOW_WIDTH);
  int height = glutGet(GLUT_WINDOW_HEIGHT);
  int imageWidth = app->dialogCols * Font::kWidth;
  int imageHeight = app->dialogRows * Font::kHeight;
  double scale = std::min(static_cast<double>(width) / imageWidth, static_cast<double>(height) / imageHeight);
  double ox = (width - imageWidth * scale) / 2;
  double oy = (height - imageHeight * scale) / 2;
  int col = static_cast<int>((x - ox) / scale) / Font::kWidth;
  int row = static_cast<int>((y - oy) / scale) / Font::kHeight;
  if (row != app->buttonRow) return;
  if (col >= app->yesCol && col < app->yesCol + 7) answerDialog(true);
  if (col >= app->noCol && col < app->noCol + 6) answerDialog(false);
}

void closeDialog() {
  // Closing the dialog's window answers No; only a shown, unanswered dialog.
  {
    std::lock_guard lock(app->dialog.mutex);
    if (!app->dialog.shown || app->dialog.answered) return;
    app->dialog.answered = true;
    app->dialog.answer = false;
    app->dialog.pending = false;
    app->dialog.shown = false;
  }
  app->dialogWindow = 0;
  app->dialog.cv.notify_all();
}

void showPendingDialog() {
  std::string title;
  std::string text;
  {
    std::lock_guard lock(app->dialog.mutex);
    if (!app->dialog.pending || app->dialog.shown) return;
    app->dialog.shown = true;
    title = app->dialog.title;
    text = app->dialog.text;
  }
  layoutDialog(text);
  glutInitWindowSize(app->dialogCols * Font::kWidth, app->dialogRows * Font::kHeight);
  glutInitWindowPosition(160, 120);
  app->dialogWindow = glutCreateWindow(title.c_str());
  glutDisplayFunc(displayDialog);
  glutKeyboardFunc(keyboardDialog);
  glutMouseFunc(mouseDialog);
  glutCloseFunc(closeDialog);
}

// Runs on the program thread: waits for the user's answer.
bool askDialog(int, const std::string& title, const std::string& text) {
  std::unique_lock lock(app->dialog.mutex);
  app->dialog.pending = true;
  app->dialog.shown = false;
  app->dialog.answered = false;
  app->dialog.title = title;
  app->dialog.text = text;
  app->dialog.cv.wait(lock, [] { return app->dialog.answered || app->platform.keyboard.closed(); });
  bool answer = app->dialog.answered && app->dialog.answer;
  app->dialog.pending = false;
  return answer;
}

// ------------------------------------------------------------- loop
// The program ends at its next key wait; a report being written is finished first.
void endProgram() {
  app->platform.keyboard.close();
  { std::lock_guard lock(app->dialog.mutex); }  // a waiting dialog sees the close
  app->dialog.cv.notify_all();
}

void closeMain() {
  app->mainWindow = 0;
  endProgram();
}

// Pause and Break, from the key watching thread.
void pauseKey() { app->platform.keyboard.pause(); }
void breakKey() { endProgram(); }  // as closing the window does

bool dialogWaits() {
  std::lock_guard lock(app->dialog.mutex);
  return app->dialog.pending;
}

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
  app->dialog.cv.notify_all();
  program.join();
  if (app->mainWindow) glutDestroyWindow(app->mainWindow);
  std::fflush(stdout);
  return app->exitCode;
}

}  // namespace wg::window
