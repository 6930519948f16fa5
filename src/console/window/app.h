// The window's state, shared by its drawing, keys, dialog and loop.
#pragma once

#include <GL/glew.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/window/font.h"

namespace wg::window {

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

extern App* app;

}  // namespace wg::window
