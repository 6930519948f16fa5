// Control state of one pass and the argument fields of the small helpers.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;

struct ControlState {
  std::string overlayMode;  // the last key read by waitForKey
  Real freshlyLoaded = 0;
  Real decodeOnlyFlag = 0;
};

struct SubroutineArgs {
  std::string digitChar;  // uwpDigitValue input
  Real digitValue = 0;    // uwpDigitValue result
  Real codeValue = 0;     // levelCodeDigit input (floored in place)
  std::string codeDigit;  // levelCodeDigit result
  Real printValue = 0;    // printScaledNumber input
};

}  // namespace wg
