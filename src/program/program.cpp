#include "program/program.h"

#include <memory>
#include <new>

#include "program/display_flow.h"
#include "sector/sector.h"
#include "society/society.h"
#include "tables/builtin_data.h"
#include "world/decode.h"
#include "world/physics.h"

namespace wg {

void runPass(ProgramState& s) {
  // start-up
  programStartup(s);
  // reference tables
  initReferenceTables(s);
  // world lookup
  lookupWorld(s);
  describeChosenWorld(s);
}

void describeChosenWorld(ProgramState& s) {
  decodeChosenWorldInWindow(s);
  // star map, summary panel, trade scan
  // The display flow hands over to the world report, which ends by writing
  // the world list and restarting.
  runDisplayFlow(s);
  s.io->restart();
}

void decodeChosenWorldInWindow(ProgramState& s) {
  // neighbourhood window
  locateWorldHex(s);
  cutNeighbourhood(s);
  // physical reference tables
  loadBandOffsetTable(s);
  interpolateStellarTables(s);
  loadAbsorptionTables(s);
  // hex grid index
  buildHexGridIndex(s);
  findWorldGridPosition(s);
  // user overrides, map origin, full decode
  askUserOverrides(s);
  setMapOrigin(s);
  decodeChosenWorld(s);  // full mode, runs on into generateWorldPhysics
}

int runProgram(console::Platform& platform) {
  console::setCurrentPlatform(&platform);
  platform.data.setItems(tables::builtInDataItems());
  auto state = std::make_unique<ProgramState>(platform);
  for (;;) {
    try {
      runPass(*state);
    } catch (const console::RestartProgram&) {
      platform.resetForRestart();
      state->resetRecords();
    } catch (const console::EndProgram& end) {
      // A file the program was still writing is left unfinished: drop it.
      platform.files.abandon();
      return end.exitCode;
    } catch (const std::bad_alloc&) {
      // Memory ran out in a step that could not report it itself: the pass
      // is lost, its unfinished file dropped, and Yes starts over.
      platform.files.abandon();
      try {
        platform.raiseError(console::kOutOfMemory);
      } catch (const console::EndProgram& end) {
        return end.exitCode;
      }
      platform.resetForRestart();
      state->resetRecords();
    }
  }
}

}  // namespace wg
