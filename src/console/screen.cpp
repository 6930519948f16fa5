/*
 * A text screen of kRows by kCols cells, with a cursor, attribute and palette. Every output call
 * first passes the pause gate, then changes cells_ and the cursor under mutex_ and bumps version_,
 * so a renderer can poll version() and copy everything with snapshot(). A col_ equal to kCols
 * marks a pending wrap: the next character moves to the next line first, and row(), column() and
 * snapshot() report that next line start. scrolls_ counts every scroll, and line entry uses it to
 * find characters again.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/platform.h"

namespace wg::console {

namespace {
constexpr std::array<std::uint32_t, 16> kCgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The Screen keeps no platform reference, so argument errors go through currentPlatform; if the
// user goes on, the caller returns without changing anything.
void illegalCall() { currentPlatform().raiseError(kIllegalFunctionCall); }
}  // namespace

Screen::Screen(const PauseGate* gate) : gate_(gate) {
  palette_ = kCgaPalette;
  for (auto& c : cells_) c = Cell{' ', 0x07};
}

void Screen::passGate() const {
  // A screen built without a gate never waits.
  if (gate_) gate_->pass();
}

void Screen::touch() { version_.fetch_add(1, std::memory_order_relaxed); }

void Screen::scrollIfNeeded() {
  // row_ reaches kRows only after an increment; every row moves up one and the new bottom row is
  // filled with the current attribute.
  if (row_ < kRows) return;
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', attr_});
  row_ = kRows - 1;
  ++scrolls_;
}

void Screen::putChar(std::uint8_t ch) {
  // Deferring the wrap lets a line exactly kCols wide end without an extra blank line or scroll.
  if (col_ >= kCols) {  // the line was filled: wrap before the next character
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  cells_[static_cast<std::size_t>(row_ * kCols + col_)] = Cell{ch, attr_};
  ++col_;
}

void Screen::print(std::string_view item) {
  passGate();
  {
    std::lock_guard lock(mutex_);
    // An item that does not fit in the rest of the line starts a new one (col_ 75 plus a
    // 10-character item wraps first), unless the cursor is already at column 0; a longer item then
    // simply wraps.
    if (col_ > 0 && col_ + static_cast<int>(item.size()) > kCols) {
      col_ = 0;
      ++row_;
      scrollIfNeeded();
    }
    for (char c : item) putChar(static_cast<std::uint8_t>(c));
    touch();
  }
}

void Screen::printLine(std::string_view item) {
  print(item);
  newLine();
}

// Every number is followed by one blank.
void Screen::printNumber(Real v) { print(numberText(v) + " "); }

// Unlike print there is no fit check, so the text starts exactly at the cursor.
void Screen::printRaw(std::string_view text) {
  passGate();
  std::lock_guard lock(mutex_);
  for (char c : text) putChar(static_cast<std::uint8_t>(c));
  touch();
}

void Screen::newLine() {
  passGate();
  std::lock_guard lock(mutex_);
  col_ = 0;
  ++row_;
  scrollIfNeeded();
  touch();
}

void Screen::zone() {
  passGate();
  std::lock_guard lock(mutex_);
  if (col_ >= kCols) {  // a full line: the cursor is at the next line's start
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  int c = col_ + 1;  // 1-based
  // The zone stops are columns 15, 29, 43 and 57; for example, column 20 pads 9 blanks to 29, and
  // from column 58 on the cursor moves to the next line.
  if (c >= 58) {
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  } else {
    int target = c <= 15 ? 15 : c <= 29 ? 29 : c <= 43 ? 43 : 57;
    while (col_ + 1 < target) putChar(' ');
  }
  touch();
}

void Screen::tab(int col) {
  passGate();
  if (col < 1 || col > 255) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  // Folds col into 1..kCols, so kCols + 5 becomes 5.
  col = (col - 1) % kCols + 1;
  // A target left of the cursor moves to the next line first; a target equal to the cursor adds
  // nothing.
  if (col_ + 1 > col) {
    col_ = 0;
    ++row_;
    scrollIfNeeded();
  }
  while (col_ + 1 < col) putChar(' ');
  touch();
}

void Screen::locate(int row, int col) {
  passGate();
  if (row < 1 || row > kRows || col < 1 || col > kCols) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  row_ = row - 1;
  // Placing the cursor also clears any pending wrap.
  col_ = col - 1;
  touch();
}

int Screen::row() const {
  std::lock_guard lock(mutex_);
  // A pending wrap reads as the next row, clamped to the bottom row because the scroll has not
  // happened yet.
  return (col_ >= kCols ? std::min(row_ + 1, kRows - 1) : row_) + 1;
}

int Screen::column() const {
  std::lock_guard lock(mutex_);
  return (col_ >= kCols ? 0 : col_) + 1;
}

void Screen::cls() {
  passGate();
  std::lock_guard lock(mutex_);
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 0;
  col_ = 0;
  touch();
}

void Screen::color(int fg, int bg) {
  passGate();
  if (fg < 0 || fg > 31 || bg < 0 || bg > 15) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  // Bits 0-3 hold fg, bits 4-6 hold bg's low three bits, and bit 7 is set by fg 16..31; for
  // example fg 20 and bg 9 give 0x94.
  attr_ = static_cast<std::uint8_t>((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0));
  touch();
}

void Screen::setPalette(int index, std::uint32_t rgb) {
  passGate();
  if (index < 0 || index > 15) {
    illegalCall();
    return;
  }
  std::lock_guard lock(mutex_);
  // Any bits above 24 are dropped.
  palette_[static_cast<std::size_t>(index)] = rgb & 0xFFFFFF;
  touch();
}

void Screen::resetMode() {
  passGate();
  std::lock_guard lock(mutex_);
  palette_ = kCgaPalette;
  attr_ = 0x07;
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 0;
  col_ = 0;
  touch();
}

Cell Screen::cell(int row, int col) const {
  std::lock_guard lock(mutex_);
  // Out-of-range coordinates give a default Cell and raise no error.
  if (row < 1 || row > kRows || col < 1 || col > kCols) return Cell{};
  return cells_[static_cast<std::size_t>((row - 1) * kCols + col - 1)];
}

std::string Screen::rowText(int row) const {
  std::lock_guard lock(mutex_);
  std::string s;
  if (row < 1 || row > kRows) return s;
  for (int c = 0; c < kCols; ++c) {
    s += static_cast<char>(cells_[static_cast<std::size_t>((row - 1) * kCols + c)].ch);
  }
  return s;
}

std::string Screen::rowTextTrimmed(int row) const {
  std::string s = rowText(row);
  // On an all-blank row npos + 1 wraps to 0, so the result is "".
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::uint64_t Screen::version() const { return version_.load(std::memory_order_relaxed); }

std::uint64_t Screen::scrolls() const {
  std::lock_guard lock(mutex_);
  return scrolls_;
}

void Screen::snapshot(Cells& cells, std::array<std::uint32_t, 16>& palette, std::uint64_t& version,
                      int& cursorRow, int& cursorCol) const {
  std::lock_guard lock(mutex_);
  cells = cells_;
  palette = palette_;
  version = version_.load(std::memory_order_relaxed);
  // The cursor rule of row() and column(), applied under the same lock as the cell copy, so the
  // cursor and the cells agree.
  cursorRow = (col_ >= kCols ? std::min(row_ + 1, kRows - 1) : row_) + 1;
  cursorCol = (col_ >= kCols ? 0 : col_) + 1;
}

}  // namespace wg::console
