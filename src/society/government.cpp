// Reference tables, the government paragraph and the settlements.
#include <array>
#include <bit>
#include <cmath>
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

constexpr int kRows = 8;
constexpr int kLowestExponent = 10;  // from 2^10 on, no pass within a binade ends the placement
constexpr std::int64_t kStepsAtBinadeFloor = std::int64_t{1} << 23;  // 2^e in steps of 2^(e-23)
constexpr Real kCountLimit = 16777216.0f;  // a count of 2^24 no longer grows by 1

// The passes of the settlement placement. Counts and the unplaced figure are
// 4-byte reals; a float difference or sum is the exact one rounded once, the
// same value as the long double result stored.
class Placement {
 public:
  Placement(const std::array<Real, kRows>& size, const std::array<unsigned, 13>& rowsForRoll, Real figure,
            const console::Random& generator)
      : unplaced(figure), random(generator), size_(size), rowsForRoll_(rowsForRoll) {}

  void run() {
    while (!ended && passesWithoutChange < kPassesPerGeneratorCycle && passes < kMaxPlacementPasses) {
      if (!(unplaced >= plainFrom_ && unplaced < plainBelow_) && runWithinBinade()) continue;
      ++passes;
      pass(roll());
    }
  }

  Real unplaced;
  Real placed = 0;
  std::array<Real, kRows> count{};
  int passRoll = 0;
  bool ended = false;
  console::Random random;  // a copy, put back by the caller, so that it stays in registers

 private:
  int roll() {
    const int first = random.die(6);
    return first + random.die(6);
  }

  // One pass: the rows in order whose roll target and tech level the roll
  // meets take a settlement each while their size is below the unplaced
  // figure.
  void pass(int r) {
    passRoll = r;
    const Real before = unplaced;
    const Real placedBefore = placed;
    for (unsigned rows = rowsForRoll_[static_cast<std::size_t>(r)]; rows != 0; rows &= rows - 1) {
      const int i = std::countr_zero(rows);
      if (size_[i] < unplaced) {
        unplaced = unplaced - size_[i];
        count[i] = count[i] + 1.0f;
        placed = 1;
      }
    }
    if (!(unplaced > 1000 || placed == 0)) {
      ended = true;
      return;
    }
    if (unplaced != before || placed != placedBefore) {
      passesWithoutChange = 0;
    } else {
      ++passesWithoutChange;
    }
  }

  // The passes while the unplaced figure u stays above 2^e, the power of two
  // below it. There u is a whole number of steps of 2^(e-23), and where
  // u - size is not below 2^e either, the float difference is u less the size
  // rounded to whole steps: the same number of steps for every such u, unless
  // the size lies halfway between two steps (the rounding then goes to the
  // even step). A pass that leaves u above 2^e after all its rows had each
  // difference at least 2^e, so it takes off the steps of its rows; the
  // passes are counted by roll and the counts added up afterwards. The pass
  // that would take u down to 2^e or below runs the plain way, as does every
  // pass with a row whose size is 2^e or more (2^23 steps or more). Above
  // 2^10 no pass can end the placement. Returns false, and notes the figures
  // to run the plain way, where a size lies halfway or the binade is below
  // 2^10.
  bool runWithinBinade() {
    if (placed == 0) return false;  // the first placement changes the state by itself
    int exponent = 0;
    std::frexp(unplaced, &exponent);
    const int e = exponent - 1;  // 2^e <= unplaced < 2^(e+1)
    if (e < kLowestExponent) return reject(0, std::ldexp(1.0f, kLowestExponent));
    const double binadeFloor = std::ldexp(1.0, e);
    const double step = std::ldexp(1.0, e - 23);
    const auto steps = static_cast<std::int64_t>(static_cast<double>(unplaced) / step);  // exact
    if (steps == kStepsAtBinadeFloor) return false;  // u is 2^e: every pass runs the plain way

    std::array<std::int64_t, kRows> rowSteps{};
    unsigned placing = 0;  // rows whose size can be below u here
    unsigned openRows = 0;
    for (unsigned rows : rowsForRoll_) openRows |= rows;
    for (unsigned rows = openRows; rows != 0; rows &= rows - 1) {
      const int i = std::countr_zero(rows);
      const double size = size_[i];
      if (size >= 2 * binadeFloor) continue;  // never below u here
      placing |= 1u << i;
      const double q = size / step;  // exact; 2^23 or more where the size is 2^e or more
      const double whole = std::floor(q);
      if (q - whole == 0.5) return rejectBinade(e);
      rowSteps[i] = static_cast<std::int64_t>(q - whole < 0.5 ? whole : whole + 1);
    }
    std::array<std::int64_t, 13> stepsForRoll{};
    std::array<std::uint64_t, 13> keepsRun{};  // all ones where the roll leaves u as it is
    for (std::size_t r = 0; r < stepsForRoll.size(); ++r) {
      for (unsigned rows = rowsForRoll_[r] & placing; rows != 0; rows &= rows - 1) {
        stepsForRoll[r] += rowSteps[std::countr_zero(rows)];
      }
      keepsRun[r] = stepsForRoll[r] == 0 ? ~std::uint64_t{0} : 0;
    }

    std::array<std::uint64_t, 13> passesForRoll{};
    std::int64_t left = steps;
    std::uint64_t without = passesWithoutChange;
    std::uint64_t n = passes;
    int last = passRoll;
    int leaving = 0;  // the roll of the pass that runs the plain way
    while (without < kPassesPerGeneratorCycle && n < kMaxPlacementPasses) {
      ++n;
      const int r = roll();
      const std::int64_t taken = stepsForRoll[static_cast<std::size_t>(r)];
      if (left - taken <= kStepsAtBinadeFloor) {
        leaving = r;
        break;
      }
      left -= taken;
      ++passesForRoll[static_cast<std::size_t>(r)];
      without = (without + 1) & keepsRun[static_cast<std::size_t>(r)];  // no branch on the roll
      last = r;
    }

    unplaced = static_cast<Real>(static_cast<double>(left) * step);  // exact
    for (unsigned rows = placing; rows != 0; rows &= rows - 1) {
      const int i = std::countr_zero(rows);
      std::uint64_t placements = 0;
      for (std::size_t r = 0; r < passesForRoll.size(); ++r) {
        if (rowsForRoll_[r] & (1u << i)) placements += passesForRoll[r];
      }
      // Whole counts grow by one up to 2^24 and stay there.
      const double total = static_cast<double>(count[i]) + static_cast<double>(placements);
      count[i] = total < kCountLimit ? static_cast<Real>(total) : kCountLimit;
    }
    passesWithoutChange = without;
    passes = n;
    passRoll = last;
    if (leaving != 0) pass(leaving);
    return true;
  }

  // Figures from `from` up to `below` run the plain way.
  bool reject(Real from, Real below) {
    plainFrom_ = from;
    plainBelow_ = below;
    return false;
  }
  bool rejectBinade(int e) { return reject(std::ldexp(1.0f, e), std::ldexp(1.0f, e + 1)); }

  const std::array<Real, kRows>& size_;
  const std::array<unsigned, 13>& rowsForRoll_;
  std::uint64_t passesWithoutChange = 0;
  std::uint64_t passes = 0;
  Real plainFrom_ = 0;
  Real plainBelow_ = 0;
};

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

  std::array<Real, kRows> size{};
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

  // A figure that some class can bring down stays so while it falls (the
  // classes that can take settlements run down to the outposts, and a
  // smaller figure loses less to rounding), so one test before the passes
  // finds the placements that can never end; the count of passes without
  // change is the safety net.
  Placement placement(size, rowsForRoll, w.populationFigure, s.io->random);
  if (canShrink(w.populationFigure)) placement.run();
  s.io->random = placement.random;
  Real unplaced = placement.unplaced;
  Real placed = placement.placed;
  std::array<Real, kRows>& count = placement.count;
  const int passRoll = placement.passRoll;
  const bool ended = placement.ended;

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
