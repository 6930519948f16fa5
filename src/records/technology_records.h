// Field technology levels, the working values of their generation and the
// paragraphs of the technology section.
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
  Real transport = 0;  // ends as the SPACE level
  Real personalWeapons = 0;
};

// Working values of generateFieldTechLevels.
struct TechScratch {
  Real roll2d6 = 0;     // the current deviation roll
  Real tlModifier = 0;  // the deviation of the field being computed
  Real baseTechLevel = 0;
  Real halfTechLevel = 0;
  Real techCeiling = 0;
  Real energyLevel = 0;
  Real computerLevel = 0;
  Real communicationsLevel = 0;
  Real medicineLevel = 0;
  Real environmentalLevel = 0;
  Real transportLevel = 0;
  Real waterLevel = 0;
  Real airLevel = 0;
  Real spaceLevel = 0;
  Real personalWeaponsLevel = 0;
  Real heavyWeaponsLevel = 0;
  std::string fieldSentence;
};

// The paragraphs of the technology section, in the order they are written,
// and the parts they are built from.
struct TechParagraphs {
  std::string scienceText;
  std::string materialText;
  std::string energyText;
  std::string computerText;
  std::string communicationsText;
  std::string transportParagraph;
  std::string personalWeaponsText;
  std::string heavyWeaponsText;
  std::string biologyText;
  std::string medicineText;
  std::string environmentalText;

  std::string transportText;
  std::string waterText;
  std::string airText;
  std::string spaceText;
  std::string lawWeaponRule;
};

}  // namespace wg
