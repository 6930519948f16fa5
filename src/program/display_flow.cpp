#include "program/display_flow.h"

#include "program/world_report.h"
#include "starmap/starmap.h"

namespace wg {

void dispatchMainKey(ProgramState& s) {
  if (s.controlState.freshlyLoaded == 1) {
    s.controlState.freshlyLoaded = 0;
    scanTradePartners(s);
    s.controlState.overlayMode.assign(1, '1');  // the default overlay
    return;  // the flow draws map and panel again
  }
  openWorldReport(s);
}

void runDisplayFlow(ProgramState& s) {
  bool drawAgain = true;
  while (drawAgain) {
    drawStarMap(s);
    drawWorldSummary(s);
    drawAgain = s.controlState.freshlyLoaded == 1;
    dispatchMainKey(s);
  }
}

}  // namespace wg
