// The display flow: star map and summary panel before the report, and the
// hand-over to the report.
#pragma once

#include "records/program_state.h"

namespace wg {

// The screen between the dialogue and the report: map and panel, the trade
// scan, map and panel again, then the report.
void runDisplayFlow(ProgramState& s);

// After a panel: the trade scan and a redraw the first time, the report
// after that.
void dispatchMainKey(ProgramState& s);

}  // namespace wg
