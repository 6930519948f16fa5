// Reference tables and working values of the society, economy and starport
// sections.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;
using console::Table;

struct SocietyState {
  Real cargoFactor = 0;
};

}  // namespace wg
