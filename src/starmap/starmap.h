// Star map, summary panel, trade links and port services.
#pragma once

#include <string>

#include "records/program_state.h"

namespace wg {

// The boxed 8x10 hex map of the neighbourhood with the overlay of
// ControlState.overlayMode.
void drawStarMap(ProgramState& s);

// The eleven panel rows at column 39 for the chosen world.
void drawWorldSummary(ProgramState& s);

// SubroutineArgs.printValue with the template its magnitude selects.
void printScaledNumber(ProgramState& s);

// Trade of the world decoded last with the chosen world.
void computeBilateralTrade(ProgramState& s);
void cargoPrice(ProgramState& s);

// Every world of the window against the chosen world: totals, route classes
// and route lists, with the status line on row 24.
void scanTradePartners(ProgramState& s);
// The route list text of the partner just computed (StarmapScratch.routeEntryText).
void buildRouteListEntry(ProgramState& s);

// The port services model of the world decoded last.
void describePortServices(ProgramState& s);
void describeOrbitalPort(ProgramState& s);

// SubroutineArgs.codeValue (floored in place) to one character in
// SubroutineArgs.codeDigit.
void levelCodeDigit(ProgramState& s);

// Rescales a rate of arrivals per day into the unit that reads best.
void stepArrivalUnit(console::Real& rate, std::string& unit);

}  // namespace wg
