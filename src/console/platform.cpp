/*
 * Bundles the screen, keyboard, files and other services of one running program, and adds error
 * reporting, restart, end and line entry on top of them. raiseError records the code and asks the
 * dialog (or writes to stderr) whether to go on. restart and end leave by throwing to the main
 * loop. lineEntry reads keys until Enter, filters each key against a number or text rule, and
 * records where each echoed character landed so Backspace can erase it after scrolling. A global
 * atomic pointer selects the current platform, with a static fallback.
 */
#include "console/platform.h"

#include <cmath>
#include <iostream>
#include <vector>

namespace wg::console {

Platform::Platform() = default;

void Platform::setErrorDialog(ErrorDialog dialog) { dialog_ = std::move(dialog); }

void Platform::raiseError(int code) {
  lastError_ = code;
  std::string title = "Unhandled Error #" + std::to_string(code);
  std::string text = errorDialogText(code, currentLine);
  bool goOn = true;
  if (dialog_) {
    // The dialog's answer decides: false throws EndProgram, and lastError_ is already set by then.
    goOn = dialog_(code, title, text);
  } else {
    // Without a dialog the run always goes on.
    std::cerr << title << "\n" << text << "\n";
  }
  if (!goOn) throw EndProgram{0};
}

int Platform::lastError() const { return lastError_; }

void Platform::restart() { throw RestartProgram{}; }

void Platform::end() {
  files.close();
  screen.locate(Screen::kRows, 1);
  // Printing kCols blanks leaves the cursor at a pending wrap, so it is placed again before the
  // message.
  screen.printRaw(std::string(Screen::kCols, ' '));
  screen.locate(Screen::kRows, 1);
  screen.printRaw("Press any key to continue");
  // waitKey itself throws EndProgram if the window closes meanwhile.
  keyboard.waitKey();
  throw EndProgram{0};
}

void Platform::resetForRestart() {
  screen.resetMode();
  data.restore(0);
  files.close();
  lastError_ = 0;
  currentLine = 0;
}

namespace {

// Whether text is the start of a number as line entry takes it: sign, digits,
// point, digits, exponent letter, sign, digits.
bool numberPrefix(const std::string& t) {
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (digit(i)) { ++i; digits = true; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (digit(i)) { ++i; digits = true; }
  }
  // A text that stops before any exponent is accepted, so partial entries such as "-", "." or "1e"
  // can be typed; "e" and "1.2.3" are refused.
  if (i == t.size()) return true;
  if (!digits) return false;
  if (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd') {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (digit(i)) ++i;
  }
  return i == t.size();
}

constexpr std::size_t kMaxEntry = 255;

}  // namespace

namespace {
std::string lineEntry(Platform& p, std::string_view prompt, bool number) {
  p.screen.print(prompt);
  std::string entry;
  struct Spot {
    int row;
    int col;
    std::uint64_t scrolls;
  };
  std::vector<Spot> cursorBefore;  // where each echoed character stands
  for (;;) {
    std::string key = p.keyboard.waitKey();
    // Extended keys are "\0" plus a scan code, two characters long, so they are skipped here.
    if (key.size() != 1) continue;  // extended keys
    auto ch = static_cast<unsigned char>(key[0]);
    if (ch == 13) break;
    if (ch == 8) {
      if (!entry.empty()) {
        entry.pop_back();
        Spot at = cursorBefore.back();
        cursorBefore.pop_back();
        // Rows scrolled since the character was echoed moved it up.
        int r = at.row - static_cast<int>(p.screen.scrolls() - at.scrolls);
        if (r >= 1) {
          p.screen.locate(r, at.col);
          p.screen.printRaw(" ");
          p.screen.locate(r, at.col);
        }
      }
      continue;
    }
    if (ch < 32 || ch == 127) continue;
    if (entry.size() >= kMaxEntry) continue;
    std::string candidate = entry + static_cast<char>(ch);
    // For a number the whole candidate must still be a valid prefix, and its magnitude must not
    // pass the largest finite 4-byte real, so "4e38" is dropped while "3e38" is kept.
    if (number ? !numberPrefix(candidate) || std::fabs(textValue(candidate)) > 3.4028234663852886e38L
               : (ch == ',' || ch == '"')) {
      continue;
    }
    // Where the character lands; a scroll that its own line wrap makes is
    // counted in (row() already names the new bottom row then).
    int r = p.screen.row();
    int c = p.screen.column();
    entry = std::move(candidate);
    p.screen.printRaw(key);
    // scrolls() is read after printing, so a scroll caused by this character's own wrap is not
    // later counted as moving it.
    cursorBefore.push_back({r, c, p.screen.scrolls()});
  }
  // Enter is not echoed; the line end follows the entry.
  p.screen.newLine();
  return entry;
}
}  // namespace

std::string Platform::inputText(std::string_view prompt) { return lineEntry(*this, prompt, false); }

Real Platform::inputNumber(std::string_view prompt) {
  // An empty entry takes textValue's plain path and reads 0 before store rounds it to 4 bytes.
  return store(textValue(lineEntry(*this, prompt, true)));
}

// ================================================================ current platform

namespace {
std::atomic<Platform*> gCurrent{nullptr};
}

Platform& currentPlatform() {
  Platform* p = gCurrent.load();
  if (p == nullptr) {
    // The fallback is built on first use and has no dialog, so its errors go to stderr and the run
    // goes on.
    static Platform fallback;
    return fallback;
  }
  return *p;
}

// Only the pointer is kept; storing nullptr sends later calls back to the fallback.
void setCurrentPlatform(Platform* platform) { gCurrent.store(platform); }

}  // namespace wg::console
