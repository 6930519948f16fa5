/*
 * Parses the chosen sector line into CurrentWorld, the trade code flags and the traffic level.
 * decodeCurrentRecord runs fixed steps, profile digits first, because population, trade
 * classification, rotation and the hostile flag read them. Traffic starts as 2d6 - 2, and later
 * steps add to it. Random draws come in a fixed order: population multiplier, traffic roll, then
 * taint roll. Unless the decode-only flag is set, it finishes by copying the flags into
 * HomeWorldSnapshot and generating the world physics.
 */
#include "world/decode.h"

#include <cmath>
#include <string>

#include "sector/sector.h"
#include "tables/decode_tables.h"
#include "world/physics.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::store;

namespace {

// Hands the character to uwpDigitValue through SubroutineArgs and reads the result back, so each
// call overwrites those fields.
Real digitValue(ProgramState& s, const std::string& c) {
  s.subroutineArgs.digitChar = c;
  uwpDigitValue(s);
  return s.subroutineArgs.digitValue;
}

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void addTraffic(CurrentWorld& w, Expr change) { w.trafficLevel = store(w.trafficLevel + change); }

void decodeProfile(ProgramState& s) {
  SectorRecord& r = s.sectorRecord;
  CurrentWorld& w = s.currentWorld;
  w.worldSize = digitValue(s, r.sizeChar);
  w.atmosphereCode = digitValue(s, r.atmosphereChar);
  w.hydrographics = digitValue(s, r.hydrographicsChar);
  w.populationDigit = digitValue(s, r.populationChar);
  w.governmentCode = digitValue(s, r.governmentChar);
  w.lawLevel = digitValue(s, r.lawChar);
  w.techLevel = digitValue(s, r.techChar);
  // Size S replaces its digit value with 0.4.
  if (r.sizeChar == "S") w.worldSize = 0.4f;
}

void decodePopulation(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  const Expr digit = digitValue(s, s.sectorRecord.populationMultiplierChar);
  // Example: population digit 6, multiplier digit 3 and a draw of 0.5 give 3.5, and the figure is
  // floor(10^6 × 3.5) = 3,500,000.
  w.populationMultiplier = store(digit + s.io->random.rnd());
  w.populationFigure =
      store(intFloor(std::pow(10.0L, static_cast<Expr>(w.populationDigit)) * w.populationMultiplier));
}

void decodeCapitalBonus(ProgramState& s) {
  const std::string& remarks = s.sectorRecord.remarks;
  CurrentWorld& w = s.currentWorld;
  w.capitalBonus = 0;
  // Checks every adjacent pair without regard to case. A later pair overwrites an earlier one, so
  // remarks "Cx Cp" give 0.5.
  for (std::size_t i = 0; i + 1 < remarks.size(); ++i) {
    const char a = upperAscii(remarks[i]);
    const char b = upperAscii(remarks[i + 1]);
    if (a == 'C' && b == 'P') w.capitalBonus = 0.5f;
    if (a == 'C' && b == 'X') w.capitalBonus = 1;
  }
}

void decodeBases(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  w.baseSentence.clear();
  for (const auto& row : tables::BaseTable) {
    // The last matching row wins, and the world name is prefixed only when some row matched.
    if (s.sectorRecord.bases == row.code) w.baseSentence = row.sentence;
  }
  if (!w.baseSentence.empty()) w.baseSentence = w.worldName + w.baseSentence;
}

void applyTravelZone(ProgramState& s) {
  if (s.sectorRecord.travelZone == "A") addTraffic(s.currentWorld, -2);
  if (s.sectorRecord.travelZone == "R") addTraffic(s.currentWorld, -4);
}

void applyPopulationTraffic(ProgramState& s) {
  const Real p = s.currentWorld.populationDigit;
  for (const auto& row : tables::PopulationTrafficTable) {
    bool passes = false;
    switch (row.test) {
      case tables::LevelTest::Below: passes = p < row.bound; break;
      case tables::LevelTest::Equal: passes = p == row.bound; break;
      case tables::LevelTest::Above: passes = p > row.bound; break;
    }
    if (passes) {
      addTraffic(s.currentWorld, row.modifier);
      // Only the first passing row changes the traffic.
      return;
    }
  }
}

void classifyForTrade(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  const tables::ProfileValues v{w.worldSize,       w.atmosphereCode, w.hydrographics,
                                w.populationDigit, w.governmentCode, w.lawLevel};
  w.tradeWordList.clear();
  for (const auto& row : tables::TradeClassificationTable) {
    // Each flag is reset before its test, so no flag from the previous world survives.
    s.tradeCodeFlags.*row.flag = 0;
    if (row.holds(v)) {
      s.tradeCodeFlags.*row.flag = 1;
      w.tradeWordList += row.word;
      addTraffic(w, row.traffic);
    }
  }
}

void setRotationFactor(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  w.rotationFactor = 1;
  if (s.tradeCodeFlags.agricultural == 1 && w.atmosphereCode < 8) w.rotationFactor = 0.6f;
}

void setHostileEnvironment(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  TradeCodeFlags& f = s.tradeCodeFlags;
  f.hostileEnvironment = 0;
  if (w.worldSize < 1 || w.atmosphereCode < 3 || w.atmosphereCode > 9 || f.asteroid == 1 ||
      f.desert == 1 || f.fluid == 1 || f.ice == 1 || f.vacuum == 1) {
    f.hostileEnvironment = 1;
  }
}

}  // namespace

// The cargo price pairs compare these fields against a partner's TradeCodeFlags, so the copy must
// follow classifyForTrade and setHostileEnvironment.
void takeHomeWorldSnapshot(ProgramState& s) {
  const TradeCodeFlags& f = s.tradeCodeFlags;
  HomeWorldSnapshot& h = s.homeWorldSnapshot;
  h.agricultural = f.agricultural;
  h.asteroid = f.asteroid;
  h.barren = f.barren;
  h.desert = f.desert;
  h.fluid = f.fluid;
  h.highPopulation = f.highPopulation;
  h.ice = f.ice;
  h.industrial = f.industrial;
  h.lowPopulation = f.lowPopulation;
  h.nonAgricultural = f.nonAgricultural;
  h.nonIndustrial = f.nonIndustrial;
  h.poor = f.poor;
  h.rich = f.rich;
  h.vacuum = f.vacuum;
  h.water = f.water;
  h.techLevel = s.currentWorld.techLevel;
  h.hostileEnvironment = f.hostileEnvironment;
  h.allegiance = s.sectorRecord.allegiance;
}

void decodeChosenWorld(ProgramState& s) {
  const std::string line = s.sectorData.lines[s.sectorData.chosenLine];
  // The name is the 20 characters from position 5, with trailing spaces removed. A line of five
  // characters or fewer gives an empty name.
  std::string name = line.size() > 5 ? line.substr(5, 20) : std::string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  s.currentWorld.worldName = name;
  s.sectorRecord.text = line;
  decodeCurrentRecord(s);
}

void decodeCurrentRecord(ProgramState& s) {
  CurrentWorld& w = s.currentWorld;
  parseSectorRecord(s);
  decodeProfile(s);
  decodePopulation(s);  // one draw
  w.beltCount = digitValue(s, s.sectorRecord.beltsChar);
  w.gasGiantCount = digitValue(s, s.sectorRecord.gasGiantsChar);
  decodeCapitalBonus(s);
  w.trafficLevel = store(static_cast<Expr>(s.io->roll2d6()) - 2);  // two draws
  describeAtmosphere(s);  // two draws for a tainted atmosphere
  decodeAllegiance(s);
  decodeLawLevel(s);
  decodeBases(s);
  applyTravelZone(s);
  applyPopulationTraffic(s);
  classifyForTrade(s);
  setRotationFactor(s);
  setHostileEnvironment(s);
  worldTradeNumber(s);
  // Once every word is appended, the list loses its last two characters; an empty list is left
  // alone.
  if (!w.tradeWordList.empty()) w.tradeWordList.resize(w.tradeWordList.size() - 2);

  // The flag acts once: it is cleared here, so the snapshot and physics are skipped only for this
  // record.
  if (s.controlState.decodeOnlyFlag == 1) {
    s.controlState.decodeOnlyFlag = 0;
    return;
  }
  takeHomeWorldSnapshot(s);
  generateWorldPhysics(s);
}

}  // namespace wg
