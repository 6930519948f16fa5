/*
 * Turns the console screen into a texture and draws it into the window scaled to fit.
 * updateMainTexture snapshots the screen and re-renders only when its version or the blink phase
 * moved; displayMain and the timer's refreshMainTexture both go through it, and reshapeMain
 * records the size drawTextured fits into.
 */
#include "console/window/drawing.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "console/window/app.h"
#include "console/window/render.h"

namespace wg::window {

void uploadTexture(GLuint texture, int width, int height, const std::vector<std::uint8_t>& pixels, bool create) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // A new texture gets nearest filtering so glyph pixels stay sharp when scaled, and byte
  // alignment for tightly packed rows; otherwise the pixels replace the existing image, which must
  // be the same size.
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
  // Bottom and top are swapped so y grows downward and pixel row 0 lands at the top.
  gluOrtho2D(0, viewWidth, viewHeight, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Example: 640 by 400 in a 1280 by 600 window gives scale 1.5, a 960 by 600 image and 160-pixel
  // bars left and right.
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

namespace {

bool blinkPhaseOff() {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Blinking text alternates every 267 milliseconds, off in each odd interval.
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
  // The blink phase only counts when some cell blinks, so a still screen is not re-rendered.
  bool blinkOff = hasBlink && blinkPhaseOff();
  if (!force && version == app->shownVersion && blinkOff == app->shownBlinkOff) return false;
  renderCells(cells.data(), console::Screen::kCols, console::Screen::kRows, palette, app->font, blinkOff, app->pixels);
  uploadTexture(app->texture, kScreenWidth, kScreenHeight, app->pixels, false);
  app->shownVersion = version;
  app->shownBlinkOff = blinkOff;
  return true;
}

}  // namespace

void refreshMainTexture(bool force) {
  if (!updateMainTexture(force)) return;
  // Another window may be current, so the main window is selected before the redraw is posted.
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

}  // namespace wg::window
