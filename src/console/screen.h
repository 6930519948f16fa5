// The emulated 80 by 25 text screen: character cells, cursor, palette.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "console/numbers.h"

namespace wg::console {

class PauseGate;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  using Cells = std::array<Cell, kRows * kCols>;

  // Every change of the screen first passes the pause gate, when there is one.
  explicit Screen(const PauseGate* gate = nullptr);

  // Printing at the cursor. An item that would run past column 80 starts on
  // a new line (fit check); a new line below row 25 scrolls up one row.
  void print(std::string_view item);              // PRINT item;
  void printLine(std::string_view item = {});     // PRINT item
  void printNumber(Real v);                       // number item, then one blank
  void printRaw(std::string_view text);           // no fit check (template output)
  // Print-zone separator: blanks up to column 15, 29, 43 or 57 (the first
  // at or after the cursor); from column 58 on, the next line.
  void zone();
  void tab(int col);                              // move to a column (1-based)
  void newLine();

  void locate(int row, int col);  // 1-based
  int row() const;                // 1-based cursor row
  int column() const;             // 1-based cursor column
  void cls();
  void color(int fg, int bg);
  void setPalette(int index, std::uint32_t rgb);  // 0xRRGGBB
  void resetMode();               // 80x25, colour 7 on 0, cleared, CGA palette

  // Reading back (tests, the window).
  Cell cell(int row, int col) const;           // 1-based
  std::string rowText(int row) const;          // 80 characters of row
  std::string rowTextTrimmed(int row) const;   // without trailing blanks
  std::uint64_t version() const;               // changes with every change
  std::uint64_t scrolls() const;               // rows scrolled off so far
  void snapshot(Cells& cells, std::array<std::uint32_t, 16>& palette,
                std::uint64_t& version, int& cursorRow, int& cursorCol) const;

 private:
  void putChar(std::uint8_t ch);
  void scrollIfNeeded();
  void touch();
  void passGate() const;

  const PauseGate* gate_;
  mutable std::mutex mutex_;
  Cells cells_{};
  std::array<std::uint32_t, 16> palette_{};
  int row_ = 0;  // 0-based
  int col_ = 0;  // 0-based
  std::uint8_t attr_ = 0x07;
  std::uint64_t scrolls_ = 0;
  std::atomic<std::uint64_t> version_{1};
};

}  // namespace wg::console
