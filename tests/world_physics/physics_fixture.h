// A headless program state with the built-in table text and the physical
// tables loaded, for the physical model's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "records/program_state.h"
#include "support/headless.h"
#include "tables/builtin_data.h"
#include "world/physics.h"

namespace wg::test {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : state(std::make_unique<ProgramState>(h.io)), s(*state) {
    h.io.data.setItems(tables::builtInDataItems());
  }

  void loadTables() {
    loadBandOffsetTable(s);
    interpolateStellarTables(s);
    loadAbsorptionTables(s);
  }

  // A world ready for the generation: star code, profile values as the full
  // decode leaves them.
  void setWorld(const std::string& starCode, Real size, Real atmosphere, Real hydrographics,
                Real agricultural = 0) {
    s.sectorRecord.primaryStarCode = starCode;
    s.currentWorld.worldSize = size;
    s.currentWorld.atmosphereCode = atmosphere;
    s.currentWorld.hydrographics = hydrographics;
    s.tradeCodeFlags.agricultural = agricultural;
    s.currentWorld.rotationFactor = (agricultural == 1 && atmosphere < 8) ? 0.6f : 1.0f;
  }

  std::uint64_t draws() const { return h.io.random.draws(); }

  Headless h;
  std::unique_ptr<ProgramState> state;
  ProgramState& s;
};

}  // namespace wg::test
