// The physical model of the chosen world: its reference tables, the user's
// overrides, and the generation of star, body, air, orbit and climate.
#pragma once

#include "records/program_state.h"

namespace wg {

// Reference tables from the built-in table text.
void loadBandOffsetTable(ProgramState& s);
void loadStarTables(ProgramState& s);
void interpolateStellarTables(ProgramState& s);  // loads the star tables first
void loadAbsorptionTables(ProgramState& s);

// The question on randomized values and the star map's origin.
void askUserOverrides(ProgramState& s);
void setMapOrigin(ProgramState& s);

// The whole generation, run once by the full decode of the chosen world.
void generateWorldPhysics(ProgramState& s);

// Its steps, in order.
void describePrimaryStar(ProgramState& s);
void generateBody(ProgramState& s);
void generateAirPressure(ProgramState& s);  // pressure, orbit search, year
void generateClimate(ProgramState& s);      // life, seismic factor, tilt, seasons
void computeDayNightSwing(ProgramState& s);

// Helpers of generateAirPressure.
void pressureToAltitude(ProgramState& s);
void findOrbitInWindow(ProgramState& s);

}  // namespace wg
