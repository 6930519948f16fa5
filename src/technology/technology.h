// Technology report: the level of each field of technology, its description
// sentence, the weapon rule of the law level and the report section.
#pragma once

#include <string>

#include "records/program_state.h"
#include "tables/technology_tables.h"

namespace wg {

// Derives the fourteen field levels from the tech level and builds the
// paragraphs of the technology section. Draws dice.
void generateFieldTechLevels(ProgramState& s);

// The technology section of the report; nothing for a tech level below 1.
void writeTechLevelSection(ProgramState& s);

// The sentence of the row that matches the level, or "" when none does.
// Water rows also need hydrographics above their threshold, air rows an
// atmosphere code above 3.
std::string techSentence(tables::TechField field, Real level, Real hydrographics,
                         Real atmosphereCode);

// The weapon rule of a law level, or "" when none matches.
std::string lawWeaponRuleFor(Real lawLevel);

// Scratch.tlModifier := the deviation of Scratch.roll2d6; a roll of 2 or 12
// draws one more die.
void lookUpTechDeviation(ProgramState& s);

}  // namespace wg
