/*
 * Shows the error dialog in a window of its own and hands the answer back to the program thread.
 * askDialog fills the shared request and waits; the frame timer on the GL thread calls
 * showPendingDialog, which lays the text out as cells and opens the window. A key, a button click
 * or closing the window sets answered under the request's mutex and wakes the waiter.
 */
#include "console/window/dialog.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/window/app.h"
#include "console/window/drawing.h"
#include "console/window/render.h"

namespace wg::window {

namespace {

void answerDialog(bool yes) {
  {
    // All four flags change under the mutex; notifying after it is released lets the woken
    // askDialog take the lock at once.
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
    // GLUT callbacks belong to the current window, so the dialog is made current before its close
    // callback is cleared.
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
  // Each line is a row with two blank columns on either side, at least 24 columns wide; the rows
  // add a blank top row, a blank row, the button row and a blank bottom row. Example: "File not
  // found" (14 characters) gives 28 columns and 5 rows.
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
  // Buttons are centred with three blanks between them: with 28 columns, total is 7 + 3 + 6 = 16,
  // yesCol is 6 and noCol is 16.
  int total = static_cast<int>(yes.size() + 3 + no.size());
  app->yesCol = (app->dialogCols - total) / 2;
  app->noCol = app->yesCol + static_cast<int>(yes.size()) + 3;
  // Yes stands out in colour 15 on 1; No keeps the box's 0 on 7.
  put(app->buttonRow, app->yesCol, yes, 0x1F);
  put(app->buttonRow, app->noCol, no, 0x70);
}

void displayDialog() {
  int width = app->dialogCols * Font::kWidth;
  int height = app->dialogRows * Font::kHeight;
  std::vector<std::uint8_t> pixels;
  renderCells(app->dialogCells.data(), app->dialogCols, app->dialogRows, kCgaPalette, app->font, false, pixels);
  if (!app->dialogTexture) glGenTextures(1, &app->dialogTexture);
  // Uploaded with create set each time, so the texture's size follows the current dialog.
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
  // Inverts drawTextured's fit: the centring offset is removed and the point divided by the scale
  // before dividing by the glyph size.
  double scale = std::min(static_cast<double>(width) / imageWidth, static_cast<double>(height) / imageHeight);
  double ox = (width - imageWidth * scale) / 2;
  double oy = (height - imageHeight * scale) / 2;
  int col = static_cast<int>((x - ox) / scale) / Font::kWidth;
  int row = static_cast<int>((y - oy) / scale) / Font::kHeight;
  if (row != app->buttonRow) return;
  // 7 and 6 are the widths of "[ Yes ]" and "[ No ]".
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
  // The window is closing already, so only its handle is cleared.
  app->dialogWindow = 0;
  app->dialog.cv.notify_all();
}

}  // namespace

void showPendingDialog() {
  std::string title;
  std::string text;
  {
    std::lock_guard lock(app->dialog.mutex);
    // The shown flag keeps later timer ticks from opening a second window for the same request.
    if (!app->dialog.pending || app->dialog.shown) return;
    app->dialog.shown = true;
    title = app->dialog.title;
    text = app->dialog.text;
  }
  layoutDialog(text);
  glutInitWindowSize(app->dialogCols * Font::kWidth, app->dialogRows * Font::kHeight);
  glutInitWindowPosition(160, 120);
  // glutCreateWindow makes the new window current, so the callbacks set next belong to the dialog.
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
  // Also wakes when the keyboard is closed, by the main window's close or Break; answered then
  // stays false and the answer is No.
  app->dialog.cv.wait(lock, [] { return app->dialog.answered || app->platform.keyboard.closed(); });
  bool answer = app->dialog.answered && app->dialog.answer;
  // Clearing pending lets the main window take keys again.
  app->dialog.pending = false;
  return answer;
}

}  // namespace wg::window
