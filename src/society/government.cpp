// Reference tables, the government paragraph and the settlements.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "society/society.h"
#include "tables/society_tables.h"
#include "world/report_frame.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::numberText;
using console::roundHalfEven;
using console::store;

namespace {

const tables::GovernmentRow& governmentRow(Real code) {
  const long long index = roundHalfEven(code);
  if (index < 0 || index >= static_cast<long long>(tables::kGovernmentTable.size())) {
    return tables::kGovernmentTable[0];
  }
  return tables::kGovernmentTable[static_cast<std::size_t>(index)];
}

bool isBareGovernmentName(Real code) { return code >= 16; }

// A pass draws twice, and the generator repeats after 2^24 draws: a
// placement whose unplaced population has not moved for this many passes is
// back in a state it has been in before and would go round for ever.
constexpr std::uint64_t kPassesPerGeneratorCycle = 1u << 23;
// A last guard, never reached by a placement that ends: the longest of those
// (a figure of 2^54 at tech level 9 or more, where at first only the class of
// a billion inhabitants can bring it down) takes about 5.9e8 passes.
constexpr std::uint64_t kMaxPlacementPasses = std::uint64_t{1} << 30;

void appendSettlementEntry(std::string& text, Real count, std::string_view classText) {
  if (!text.empty()) text += ",";
  text += numberText(count);
  text += " ";
  text += classText;
}

}  // namespace

void initReferenceTables(ProgramState& s) {
  SocietyState& g = s.society;
  for (std::size_t i = 0; i < tables::kResourceAmountWords.size(); ++i) {
    g.resourceAmountWords[i] = std::string(tables::kResourceAmountWords[i]);
  }
  for (std::size_t i = 0; i < tables::kSettlementClasses.size(); ++i) {
    g.settlementClasses.classText[i] = std::string(tables::kSettlementClasses[i].classText);
    g.settlementClasses.settlementSize[i] = tables::kSettlementClasses[i].settlementSize;
  }
  for (std::size_t i = 0; i < tables::kShipTypes.size(); ++i) {
    g.shipTypes.shipName[i] = std::string(tables::kShipTypes[i].shipName);
    g.shipTypes.cargoTons[i] = tables::kShipTypes[i].cargoTons;
  }
  s.io->screen.cls();
}

void describeGovernment(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  SocietyState& g = s.society;
  if (w.populationFigure < 1 || w.populationDigit < 1) {
    s.reportState.paragraphText.clear();
    return;
  }
  auto& file = s.io->files;
  file.writeLine();
  file.writeLine(tables::kGovernmentHeading);
  file.writeLine();

  const Expr people = w.populationFigure;
  Real figure = w.populationFigure;
  std::string_view ending = " sentients. The world";
  if (w.populationDigit > 8) {
    figure = store(intFloor(people / 1000000) / 1000);
    ending = " Billion sentients. The world";
  } else if (w.populationDigit >= 6) {
    figure = store(intFloor(people / 1000) / 1000);
    ending = " Million sentients. The world";
  }
  g.populationSentence = w.worldName + " has a population of" + numberText(figure) + std::string(ending);

  g.cargoFactor = 1;
  const tables::GovernmentRow& row = governmentRow(w.governmentCode);
  g.governmentText = std::string(row.text);
  g.cargoFactor = store(row.cargoFactor);
  auto& io = *s.io;
  switch (row.rule) {
    case tables::StructureRule::TwoDice:
      g.structureCode = static_cast<Real>(io.roll2d6());
      break;
    case tables::StructureRule::FixedTwo:
      g.structureCode = 2;
      break;
    case tables::StructureRule::FixedEight:
      g.structureCode = 8;
      break;
    case tables::StructureRule::ThreeOrEight:
      g.structureCode = io.d6() < 5 ? 3 : 8;
      break;
    case tables::StructureRule::SixOrThree:
      g.structureCode = io.d6() < 6 ? 6 : 3;
      break;
    case tables::StructureRule::TwoDiceNoExtremes:
      do {
        g.structureCode = static_cast<Real>(io.roll2d6());
      } while (g.structureCode == 2 || g.structureCode == 12);
      break;
    case tables::StructureRule::None:
      break;
  }
  describeGovernmentStructure(s);
}

void describeGovernmentStructure(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  SocietyState& g = s.society;
  auto& io = *s.io;

  if (governmentRow(w.governmentCode).rule != tables::StructureRule::None) {
    const Real code = g.structureCode;
    if (code == 2 || code == 12) {
      g.structureText = std::string(tables::kStructureEveryone);
    } else if (code == 3 || code == 4 || code == 5) {
      const Real members = store(intFloor(static_cast<Expr>(io.random.rnd()) * 997) + 3);
      g.structureText = std::string(tables::kStructureGroupOpening) + numberText(members) +
                        std::string(tables::kStructureGroupClosing);
    } else if (code == 6 || code == 7) {
      g.structureText = std::string(tables::kStructureFew);
    } else if (code > 7) {
      g.structureText = std::string(tables::kStructureCouncils);
    }

    g.branchRoll = static_cast<Real>(io.d6());
    if (g.branchRoll <= 2) {
      g.structureText += tables::kDivisionThreeWays;
      g.branchRoll = static_cast<Real>(io.d6());
      g.structureText += tables::kThreeWayBranches[static_cast<std::size_t>((g.branchRoll - 1) / 2)];
    } else if (g.branchRoll <= 4) {
      g.structureText += tables::kDivisionTwoWays;
      g.branchRoll = static_cast<Real>(io.d6());
      g.structureText += tables::kTwoWayBranches[static_cast<std::size_t>((g.branchRoll - 1) / 2)];
    } else {
      g.structureText += tables::kDivisionNone;
    }
  }

  std::string government = g.governmentText;
  if (isBareGovernmentName(w.governmentCode)) {
    government = std::string(tables::kGovernmentNameOpening) + government +
                 std::string(tables::kGovernmentNameClosing);
  }
  s.reportState.paragraphText = g.populationSentence + government + " " + g.structureText;
  writeParagraph(s);
  io.files.writeLine();
  s.reportState.paragraphText.clear();
  writeSettlements(s);
}

void writeSettlements(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  SocietyState& g = s.society;
  SettlementClassTable& classes = g.settlementClasses;

  if (w.populationDigit < 2) {
    g.settlementsText = std::string(tables::kOnlyOneSettlement);
    s.reportState.paragraphText = w.worldName + " has" + g.settlementsText;
    writeParagraph(s);
    return;
  }

  constexpr int kRows = 8;
  std::array<Real, kRows> size{};
  std::array<Real, kRows> count{};
  std::array<int, kRows> rollTarget{};
  std::array<bool, kRows> techAllows{};
  std::array<bool, kRows> open{};  // tech level and some roll of 2D6 let the row place
  const int techShift = static_cast<int>(intFloor(static_cast<Expr>(s.searchResults.lastTechDigit) / 5));
  for (int i = 0; i < kRows; ++i) {
    size[i] = classes.settlementSize[i];
    rollTarget[i] = 11 - i - techShift;
    techAllows[i] = w.techLevel > 8 - i;
    open[i] = techAllows[i] && 12 > rollTarget[i];
  }

  std::array<unsigned, 13> rowsForRoll{};  // by the pass roll 2 to 12
  for (int roll = 2; roll <= 12; ++roll) {
    for (int i = 0; i < kRows; ++i) {
      if (roll > rollTarget[i] && techAllows[i]) rowsForRoll[static_cast<std::size_t>(roll)] |= 1u << i;
    }
  }

  // Whether any row could still take inhabitants off the unplaced figure.
  auto canShrink = [&](Real unplaced) {
    for (int i = 0; i < kRows; ++i) {
      if (open[i] && size[i] < unplaced && store(static_cast<Expr>(unplaced) - size[i]) != unplaced) {
        return true;
      }
    }
    return false;
  };

  Real unplaced = w.populationFigure;
  Real placed = 0;
  int passRoll = 0;
  bool ended = false;
  // A figure that some class can bring down stays so while it falls (the
  // classes that can take settlements run down to the outposts, and a
  // smaller figure loses less to rounding), so one test before the passes
  // finds the placements that can never end; the count of passes without
  // change is the safety net.
  const bool shrinkable = canShrink(unplaced);
  std::uint64_t passesWithoutChange = 0;
  std::uint64_t passes = 0;
  while (shrinkable && passesWithoutChange < kPassesPerGeneratorCycle && passes++ < kMaxPlacementPasses) {
    passRoll = s.io->roll2d6();
    const Real before = unplaced;
    const Real placedBefore = placed;
    // Rows in order whose roll target and tech level the pass meets.
    for (unsigned rows = rowsForRoll[static_cast<std::size_t>(passRoll)]; rows != 0; rows &= rows - 1) {
      const int i = std::countr_zero(rows);
      if (size[i] < unplaced) {
        unplaced = store(static_cast<Expr>(unplaced) - size[i]);
        count[i] = store(static_cast<Expr>(count[i]) + 1);
        placed = 1;
      }
    }
    if (!(unplaced > 1000 || placed == 0)) {
      ended = true;
      break;
    }
    if (unplaced != before || placed != placedBefore) {
      passesWithoutChange = 0;
    } else {
      ++passesWithoutChange;
    }
  }

  // A placement that could not end: the rest of the population goes to the
  // largest classes that can take it, or, where no class can, the world is
  // one settlement or scattered villages.
  bool listed = true;
  if (!ended) {
    bool anyClassFits = false;
    for (int i = 0; i < kRows; ++i) anyClassFits = anyClassFits || (open[i] && size[i] < unplaced);
    if (anyClassFits) {
      Expr rest = unplaced;
      for (int i = 0; i < kRows; ++i) {
        if (!open[i] || !(size[i] < rest)) continue;
        const Expr settlements = intFloor(rest / size[i]);
        count[i] = store(count[i] + settlements);
        rest -= settlements * size[i];
        placed = 1;
      }
      unplaced = store(rest);
    } else {
      listed = false;
    }
  }

  for (int i = 0; i < kRows; ++i) classes.settlementCount[i] = count[i];
  g.unplacedPopulation = unplaced;
  g.settlementPlaced = placed;
  g.settlementPassRoll = static_cast<Real>(passRoll);
  g.settlementRollTarget = passRoll != 0 ? static_cast<Real>(rollTarget[kRows - 1]) : 0;

  if (listed) {
    g.settlementsText.clear();
    for (int i = 0; i < kRows; ++i) {
      if (count[i] > 0) appendSettlementEntry(g.settlementsText, count[i], classes.classText[i]);
    }
    s.reportState.paragraphText = w.worldName + " has" + g.settlementsText + ". ";
  } else {
    g.settlementsText = std::string(unplaced <= size[kRows - 1] ? tables::kOnlyOneSettlement
                                                                 : tables::kOnlyScatteredVillages);
    s.reportState.paragraphText = w.worldName + " has" + g.settlementsText;
  }
  writeParagraph(s);
}

}  // namespace wg
