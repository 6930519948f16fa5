// Society, economy and starport report: the reference tables and the report
// sections on government, settlements, economy and culture, the starport with
// its navy, traffic control and approach, and the trade goods.
#pragma once

#include "records/program_state.h"

namespace wg {

// Fills ResourceAmountWords, SettlementClassTable and ShipTypeTable, then
// clears the screen.
void initReferenceTables(ProgramState& s);

// Government section of a populated world: heading, population and
// government paragraph, settlements. Sets cargoFactor.
void describeGovernment(ProgramState& s);
void describeGovernmentStructure(ProgramState& s);
void writeSettlements(ProgramState& s);

// The economy and culture paragraph of a populated world.
void describeEconomyAndCulture(ProgramState& s);

// Trade goods: weights, the paragraph, one empty line.
void writeTradeGoodsSection(ProgramState& s);
void tradeGoodsWeights(ProgramState& s);
void writeTradeGoods(ProgramState& s);

// Starport figures (port services, class row, cargo volume, shipyard), the
// class description and the planetary navy. Nothing is written.
void computeStarportFigures(ProgramState& s);
void describeStarportClass(ProgramState& s);
void describePlanetaryNavy(ProgramState& s);

// The starport section with traffic control, approach and routes.
void writeStarportSection(ProgramState& s);
void writeTrafficControl(ProgramState& s);
void writeApproachEncounters(ProgramState& s);

}  // namespace wg
