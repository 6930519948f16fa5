// The platform the program runs on: its services, error dialog, restart, end and line entry.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/data_list.h"
#include "console/errors.h"
#include "console/files.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/random.h"
#include "console/screen.h"

namespace wg::console {

class Platform {
 public:
  Platform();
  Keyboard keyboard;
  Screen screen{&keyboard.pauseGate()};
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
  // control keys are ignored. A text comes back exactly as typed, blanks
  // included.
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

// The platform of the running program. It exists for the routines that raise
// an error but are not handed the platform: a Table subscript (an index
// anywhere in an expression), the number templates (free functions), and the
// screen's argument checks and the data list's reads (services that keep no
// reference to the platform they belong to). Every other routine is handed
// the platform. The main loop sets it; before that, errors go to a fallback
// platform that writes them to stderr and goes on.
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
