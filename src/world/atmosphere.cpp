/*
 * Decodes the atmosphere, allegiance and law-level parts of the current world into CurrentWorld
 * through the decode tables. describeAtmosphere sets the atmosphere name, taint sentence, cloud
 * cover and humidity. decodeAllegiance adjusts the traffic level, and decodeLawLevel sets the law
 * text and security grade.
 */
#include <string>

#include "sector/sector.h"
#include "tables/decode_tables.h"
#include "world/decode.h"

namespace wg {

using console::Expr;
using console::intFloor;

void describeAtmosphere(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  const Real code = w.atmosphereCode;
  // Only whole codes 0 to 15 may index the name table.
  const bool known = code >= 0 && code <= 15 && code == intFloor(code);

  // A code the tables do not know (above 15) gets no name, no clouds and no
  // humidity rather than the values of the world decoded before it.
  bool tainted = false;
  w.atmosphereName.clear();
  if (known) {
    const auto& row = tables::AtmosphereNameTable[static_cast<std::size_t>(code)];
    w.atmosphereName = row.name;
    tainted = row.tainted;
  }
  w.taintSentence.clear();

  if (tainted) {
    // Both draws happen even when the sector's taint character then replaces the rolled value, so
    // a tainted atmosphere always uses two draws.
    const Expr first = s.io->random.rnd();
    const Expr second = s.io->random.rnd();
    Real taintValue = static_cast<Real>(intFloor(first * 6 + second * 6) + 2);
    if (s.sectorRecord.taintChar != " ") {
      s.subroutineArgs.digitChar = s.sectorRecord.taintChar;
      uwpDigitValue(s);
      taintValue = s.subroutineArgs.digitValue;
    }
    // A value with no taint row keeps the plain atmosphere name and gives no sentence.
    const int taint = tables::taintRowIndex(taintValue);
    if (taint >= 0) {
      w.atmosphereName = tables::TaintTable[static_cast<std::size_t>(taint)].name;
      w.taintSentence = tables::TaintTable[static_cast<std::size_t>(taint)].sentence;
    }
  }

  w.cloudCover = 0;
  w.humidityIndex = 0;
  const int band = tables::cloudBandIndex(code);
  const Real hydro = w.hydrographics;
  // Both values come from the table only for a known band and a whole hydrographics digit from 0
  // to 10; otherwise they stay 0.
  if (band >= 0 && hydro >= 0 && hydro <= 10 && hydro == intFloor(hydro)) {
    const auto& b = tables::CloudHumidityTable[static_cast<std::size_t>(band)];
    w.cloudCover = static_cast<Real>(b.cloudCover[static_cast<std::size_t>(hydro)]);
    w.humidityIndex = static_cast<Real>(b.humidityIndex[static_cast<std::size_t>(hydro)]);
  }

  // A temperature below -50 zeroes both, whatever the table gave.
  if (s.physicalData.temperature < -50) {
    w.cloudCover = 0;
    w.humidityIndex = 0;
  }
}

void decodeAllegiance(ProgramState& s) {
  // Every matching row adds its change, not just the first one.
  for (const auto& row : tables::AllegianceTrafficTable) {
    if (s.sectorRecord.allegiance == row.allegiance) {
      s.currentWorld.trafficLevel = console::store(s.currentWorld.trafficLevel + static_cast<Expr>(row.change));
    }
  }
}

void decodeLawLevel(ProgramState& s) {
  const Real law = s.currentWorld.lawLevel;
  std::size_t row = tables::LawLevelTable.size() - 1;  // every level above 9
  // Only an exact whole level picks its own row. Any other value, negative or fractional included,
  // keeps the last row.
  for (std::size_t i = 0; i + 1 < tables::LawLevelTable.size(); ++i) {
    if (law == static_cast<Real>(i)) row = i;
  }
  s.currentWorld.lawText = tables::LawLevelTable[row].lawText;
  s.currentWorld.securityGrade = static_cast<Real>(tables::LawLevelTable[row].securityGrade);
}

}  // namespace wg
