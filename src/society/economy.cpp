// The economic and cultural profile.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "sector/sector.h"
#include "society/society.h"
#include "tables/society_tables.h"
#include "world/report_frame.h"

namespace wg {

using console::Expr;
using console::numberText;
using console::roundHalfEven;
using console::store;
using console::textValue;

namespace {

// The column's character goes to uwpDigitValue through digitChar; a column past the end passes an
// empty text.
Real digitValueAt(ProgramState& s, const std::string& text, long long column) {
  s.subroutineArgs.digitChar = sector::mid(text, column, 1);
  uwpDigitValue(s);
  return s.subroutineArgs.digitValue;
}

// Bounds rise step by step: the first phrase whose bound exceeds the value is used. The last
// phrase covers everything else, and its own bound is never read.
template <std::size_t N>
std::string_view stepPhrase(const std::array<tables::WordStep, N>& steps, Real value) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (value < steps[i].below) return steps[i].phrase;
  }
  return steps[N - 1].phrase;
}

// The index is value + 4. A value of -4 or less gives 0, whole values -3 to 3 give 1 to 7, and
// above 3 gives 8. A fraction such as 1.5 gives an empty phrase.
std::string_view importancePhrase(Real value) {
  if (value <= -4) return tables::kImportanceWords[0];
  for (int v = -3; v <= 3; ++v) {
    if (value == static_cast<Real>(v)) return tables::kImportanceWords[static_cast<std::size_t>(v + 4)];
  }
  if (value > 3) return tables::kImportanceWords[8];
  return {};
}

// Only whole values -5 to 5 map to a phrase, at index value + 5; anything else adds nothing.
std::string_view efficiencyPhrase(Real value) {
  for (int v = -5; v <= 5; ++v) {
    if (value == static_cast<Real>(v)) return tables::kEfficiencyWords[static_cast<std::size_t>(v + 5)];
  }
  return {};
}

Real roundedPercent(Expr value) { return static_cast<Real>(roundHalfEven(value)); }

}  // namespace

void describeEconomyAndCulture(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  // Worlds without a population get no economic paragraph, and nothing is written.
  if (w.populationFigure < 1 || w.populationDigit < 1) return;
  SocietyState& g = s.society;
  const SectorRecord& record = s.sectorRecord;
  auto& file = s.io->files;
  std::string& text = s.reportState.paragraphText;

  text = w.worldName + " is a ";
  if (!w.tradeWordList.empty()) text += w.tradeWordList + ", ";

  // Two blanks mean the record has no importance field; the sentence ends there and the economic
  // and cultural figures are skipped.
  if (record.importanceField == "  ") {
    text += " world.";
    file.writeLine();
    writeParagraph(s);
    return;
  }

  g.importanceValue = store(textValue(record.importanceField));
  g.importanceText = std::string(importancePhrase(g.importanceValue));
  text += g.importanceText;

  const std::string economic = record.economicExtension;
  g.resourcesValue = digitValueAt(s, economic, 1);
  text += stepPhrase(tables::kResourceWords, g.resourcesValue);
  g.labourValue = digitValueAt(s, economic, 2);
  text += stepPhrase(tables::kLabourWords, g.labourValue);
  g.infrastructureValue = digitValueAt(s, economic, 3);
  text += stepPhrase(tables::kInfrastructureWords, g.infrastructureValue);

  // Efficiency is taken from the last two characters of the economic extension, or from the whole
  // text when it is shorter.
  const std::string efficiency =
      economic.size() >= 2 ? economic.substr(economic.size() - 2) : economic;
  g.efficiencyValue = store(textValue(efficiency));
  text += efficiencyPhrase(g.efficiencyValue);

  // A zero efficiency counts as 1 so that it does not zero out the product of resource units.
  g.efficiencyFactor = g.efficiencyValue == 0 ? 1 : g.efficiencyValue;
  g.resourceUnits = store(static_cast<Expr>(g.resourcesValue) * g.labourValue * g.infrastructureValue *
                          g.efficiencyFactor);
  // The units are shown as a share of 12150, rounded half to even: 6075 units gives 50%.
  const Real unitsPercent = roundedPercent(static_cast<Expr>(g.resourceUnits) / 12150 * 100);
  text += " The world generates" + numberText(g.resourceUnits) +
          " Resource units, which puts it in the" + numberText(unitsPercent) + "% Range.";

  file.writeLine();

  const std::string cultural = record.culturalExtension;
  g.homogeneityValue = digitValueAt(s, cultural, 1);
  g.acceptanceValue = digitValueAt(s, cultural, 2);
  g.strangenessValue = digitValueAt(s, cultural, 3);
  g.symbolsValue = digitValueAt(s, cultural, 4);

  // Homogeneity 7 gives (7 + 5) * 5 = 60%, acceptance 7 gives 7 / 14 * 100 = 50%, and strangeness
  // 4 gives 40%. Symbols are shown as the raw value.
  text += " The Homogeneity Rating is" +
          numberText(store((static_cast<Expr>(g.homogeneityValue) + 5) * 5)) + "%, ";
  text += "Acceptance reaches" +
          numberText(roundedPercent(static_cast<Expr>(g.acceptanceValue) / 14 * 100)) + "%, ";
  text += "Strangeness is" + numberText(store(static_cast<Expr>(g.strangenessValue) * 10)) + "%, ";
  text += "Symbols =" + numberText(g.symbolsValue) + ".";
  writeParagraph(s);
}

}  // namespace wg
