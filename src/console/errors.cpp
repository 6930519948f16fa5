/*
 * Turns error numbers into the error dialog's message and full text; any number without a message
 * of its own reads as an unprintable error.
 */
#include "console/errors.h"

#include <cstdio>

namespace wg::console {

std::string errorMessage(int code) {
  switch (code) {
    case 4: return "Out of DATA";
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Unprintable error";
  }
}

std::string errorDialogText(int code, unsigned line) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "Line: %u (in %s)\n%s%s", line, "main module", errorMessage(code).c_str(),
                "\nContinue?");
  return buf;
}

}  // namespace wg::console
