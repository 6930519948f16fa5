#include "sector/program.h"

#include <memory>

#include "tables/builtin_data.h"

namespace wg {

void runPass(ProgramState& s) {
  (void)s;
  // start-up
  // reference tables
  // world lookup
  // neighbourhood window
  // physical reference tables
  // hex grid index
  // user overrides, map origin, full decode
  // star map, summary panel, trade scan
  // world report, world list, restart
  s.io->restart();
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
      return end.exitCode;
    }
  }
}

}  // namespace wg
