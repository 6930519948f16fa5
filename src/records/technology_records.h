// Field technology levels.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;

struct FieldTechLevels {
  Real science = 0;
  Real material = 0;
  Real energy = 0;
  Real communications = 0;
  Real medicine = 0;
  Real biology = 0;
  Real environmental = 0;
  Real transport = 0;
  Real personalWeapons = 0;
};

struct TechScratch {
  Real tlModifier = 0;
};

}  // namespace wg
