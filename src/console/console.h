// The text console the program runs on: screen cells, keyboard, sequential
// files, the built-in data list, random numbers, clock, error dialog,
// restart and end. Nothing here touches GL; the window only shows the cells
// and feeds keys.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/numbers.h"

namespace wg::console {

// Restart and end travel as exceptions up to the main loop.
struct RestartProgram {};
struct EndProgram {
  int exitCode = 0;
};

// ---------------------------------------------------------------- screen
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  using Cells = std::array<Cell, kRows * kCols>;

  Screen();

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

  mutable std::mutex mutex_;
  Cells cells_{};
  std::array<std::uint32_t, 16> palette_{};
  int row_ = 0;  // 0-based
  int col_ = 0;  // 0-based
  std::uint8_t attr_ = 0x07;
  std::uint64_t scrolls_ = 0;
  std::atomic<std::uint64_t> version_{1};
};

// ---------------------------------------------------------------- keyboard
// A key is "" (none), one character, or "\0" followed by the scan code.
inline std::string extendedKey(std::uint8_t scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

class Keyboard {
 public:
  static constexpr std::size_t kCapacity = 15;

  // From the window (or a test): queue a key; dropped when 15 are waiting.
  bool push(std::string key);
  // Tests: keys fed one at a time into the buffer whenever the program asks
  // for a key and the buffer is empty, so long scripts keep FIFO rules.
  void pushScript(const std::vector<std::string>& keys);
  void pushScriptText(std::string_view text);  // one key per character
  // Called when the program waits and neither buffer nor script has a key.
  // Headless tests use it to stop a run that waits for input it never gets.
  void setStarvedHandler(std::function<void()> handler);

  // Read without waiting: "" when no key is there (after a pause of a few
  // milliseconds, so polling loops do not spin; with a starved handler set,
  // the handler is called instead).
  std::string inkey();
  std::string waitKey();  // blocks until a key is there
  void clear();
  void close();           // window closed: waits end the program
  bool closed() const;
  std::size_t waiting() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::string> buffer_;
  std::deque<std::string> script_;
  std::function<void()> starved_;
  bool closed_ = false;
};

// ---------------------------------------------------------------- errors
// Error numbers and messages of the error dialog.
enum ErrorCode : int {
  kOutOfData = 4,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kInputPastEnd = 62,
  kBadFileNameError = 64,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};
std::string errorMessage(int code);
// "Line: %u (in %s)\n%s%s" with "main module", the message and "\nContinue?"
std::string errorDialogText(int code, unsigned line = 0);

// Answers true for Yes (go on with the next step), false for No (end).
using ErrorDialog = std::function<bool(int code, const std::string& title, const std::string& text)>;

// ---------------------------------------------------------------- files
// The folder of the running executable (the current folder when unknown).
std::filesystem::path programFolder();

// Sequential text files, file number 1, in the program's folder.
class Files {
 public:
  explicit Files(class Platform& platform);
  void setFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const;

  bool openInput(std::string_view name);   // error 53 when missing; false then
  bool openOutput(std::string_view name);  // created or truncated
  bool isOpen() const;
  void write(std::string_view text);       // without line end
  void writeLine(std::string_view text = {});  // with CR LF
  std::string readField();  // one text field (error 62 past the end)
  void readFieldInto(std::string& field);  // the same, into an existing text
  // The same without a copy: valid until the next read or close.
  std::string_view readFieldView();
  Real readNumber();        // one numeric field (error 62 past the end)
  bool atEnd();
  // Closing an output file puts it in place of any file of its name; one
  // never closed (the program ended while writing it) is dropped, so a file
  // on disk is always complete.
  void close();
  void abandon();
  ~Files();

 private:
  int get();
  int peek();
  bool mayOpen(std::string_view name);
  bool readyToRead();
  void skipLineEnd();
  class Platform& platform_;
  std::filesystem::path folder_;
  std::string data_;      // input file contents, then spare room
  std::size_t size_ = 0;  // length of the contents
  std::string quoted_;    // the last quoted field
  std::size_t pos_ = 0;
  std::unique_ptr<std::ofstream> out_;
  std::filesystem::path outPath_;   // where the output file goes when it is closed
  std::filesystem::path partPath_;  // where it is written until then
  enum class Mode { Closed, Input, Output } mode_ = Mode::Closed;
};

// ---------------------------------------------------------------- data list
// The built-in table text, read item by item.
class DataList {
 public:
  void setItems(std::vector<std::string> items);
  std::string readText();
  Real readNumber();
  void restore(std::size_t item = 0);  // next read returns this item
  std::size_t position() const;
  std::size_t size() const;

 private:
  std::vector<std::string> items_;
  std::size_t pos_ = 0;
};

// ---------------------------------------------------------------- random
class Random {
 public:
  static constexpr std::uint32_t kInitialSeed = 327680;
  // Next draw in [0, 1): seed / 2^24 as a 4-byte real.
  Real rnd() {
    step();
    return static_cast<Real>(seed_) / 16777216.0f;
  }
  // INT(draw * sides) + 1, exact on the 24-bit draw.
  int die(int sides) {
    step();
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(sides)) >> 24) + 1;
  }
  void randomize(double seed); // fold of the 8-byte value into bits 8..23
  void setSeed(std::uint32_t seed);
  std::uint32_t seed() const;
  std::uint64_t draws() const;  // draws since the last seeding
  void reset();

 private:
  void step() {
    seed_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * 16598013u + 12820163u) & 0xFFFFFFu);
    ++draws_;
  }
  std::uint32_t seed_ = kInitialSeed;
  std::uint64_t draws_ = 0;
};

// ---------------------------------------------------------------- clock
class Clock {
 public:
  // Seconds since local midnight in steps of 1/18.2 s.
  double timer() const;
  void setFixed(std::optional<double> seconds);  // tests
 private:
  std::optional<double> fixed_;
};

// ---------------------------------------------------------------- platform
class Platform {
 public:
  Platform();
  Screen screen;
  Keyboard keyboard;
  Files files{*this};
  DataList data;
  Random random;
  Clock clock;

  // The program line shown by the error dialog.
  unsigned currentLine = 0;

  void setErrorDialog(ErrorDialog dialog);
  // A failing operation: shows the dialog. Returns when the user goes on;
  // throws EndProgram when the user ends the program.
  void raiseError(int code);
  int lastError() const;

  // Restart: throws RestartProgram to the main loop, which calls
  // resetForRestart (screen back to 80x25, colour 7 on 0, CGA palette,
  // cleared; data list to its first item; files closed) and resets the
  // program's records. The random generator runs on.
  [[noreturn]] void restart();
  // End: files closed, "Press any key to continue" on the bottom row, one
  // key, then EndProgram{0}.
  [[noreturn]] void end();
  void resetForRestart();

  // Line entry at the cursor: prints the prompt (with the fit check), echoes,
  // Backspace and Enter, then a line end. A key that would make the entry
  // invalid for its target is dropped: for a number anything but a sign,
  // digits, one point and an exponent (E or D) in their places, or a value
  // past the 4-byte range; for a text a comma or a double quote. Extended and
  // control keys are ignored. A text comes back without leading and trailing
  // blanks.
  std::string inputText(std::string_view prompt);
  Real inputNumber(std::string_view prompt);  // empty entry reads 0

  // Dice: INT(RND * 6) + 1 and sums of such dice.
  int d6() { return random.die(6); }
  int roll2d6() {
    const int a = d6();
    return a + d6();
  }
  int roll3d6() {
    const int a = d6();
    const int b = d6();
    return a + b + d6();
  }

 private:
  ErrorDialog dialog_;
  int lastError_ = 0;
};

// The platform of the running program thread, for checked tables.
Platform& currentPlatform();
void setCurrentPlatform(Platform* platform);

// A table with checked subscripts: an index is rounded half to even; one
// outside 0..N-1 raises error 9 and the access goes to a scratch element.
template <typename T, std::size_t N>
class Table {
 public:
  T& operator[](Expr index) {
    long long i = roundHalfEven(index);
    if (i < 0 || i >= static_cast<long long>(N)) {
      currentPlatform().raiseError(kSubscriptOutOfRange);
      scratch_ = T{};
      return scratch_;
    }
    return items_[static_cast<std::size_t>(i)];
  }
  const T& operator[](Expr index) const {
    return const_cast<Table*>(this)->operator[](index);
  }
  static constexpr std::size_t size() { return N; }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }

 private:
  std::array<T, N> items_{};
  T scratch_{};
};

}  // namespace wg::console
