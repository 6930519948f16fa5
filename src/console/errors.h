// Error numbers, the error dialog's text, and the restart and end signals.
#pragma once

#include <functional>
#include <string>

namespace wg::console {

// Restart and end travel as exceptions up to the main loop.
struct RestartProgram {};
struct EndProgram {
  int exitCode = 0;
};

// Error numbers and messages of the error dialog.
enum ErrorCode : int {
  kOutOfData = 4,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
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

}  // namespace wg::console
