// First impressions when the airlock opens.
#include "world/physical_report.h"

#include "tables/physical_report_tables.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::numberText;
using console::Real;
using console::store;

namespace {

// Text of a whole number: a leading blank for 0 and more.
std::string integerText(long long v) {
  // Negative values bring their own minus sign, so every result starts with either a sign or a
  // blank.
  return (v >= 0 ? " " : "") + std::to_string(v);
}

// Row 0 is the fallback. Each later row whose lowerBound the size reaches replaces the word, so
// the last such row in table order wins.
std::string sunSizeWord(Real apparentSunSize) {
  std::string_view word = tables::sunSizeWordTable[0].text;
  for (std::size_t i = 1; i < tables::sunSizeWordTable.size(); ++i) {
    if (apparentSunSize >= tables::sunSizeWordTable[i].lowerBound) word = tables::sunSizeWordTable[i].text;
  }
  return std::string(word);
}

// Same scan as sunSizeWord, over the cloud cover decoded into CurrentWorld.
std::string cloudPhrase(Real cloudCover) {
  std::string_view phrase = tables::cloudCoverPhraseTable[0].text;
  for (std::size_t i = 1; i < tables::cloudCoverPhraseTable.size(); ++i) {
    if (cloudCover >= tables::cloudCoverPhraseTable[i].lowerBound) phrase = tables::cloudCoverPhraseTable[i].text;
  }
  return std::string(phrase);
}

// Both bounds are exclusive. A value inside no row gives an empty sentence, and of overlapping
// rows the last one wins.
std::string windSentence(Real windIndex) {
  std::string_view sentence;
  for (const auto& row : tables::windSentenceTable) {
    if (windIndex > row.above && windIndex < row.below) sentence = row.text;
  }
  return std::string(sentence);
}

// a is the equivalent altitude in metres from pressureToAltitude, negative for air denser than 1
// atm. Example: a = 3456 gives floor(34.56) / 10 = 3.4 km, a = -1250 (1.5 atm) gives a depth of
// 1250 m, and anything above -250 up to 1000 counts as earth norm.
std::string pressureSentence(Real a) {
  if (a > 12000.0f) return " There is no atmosphere to be mentioned.";
  if (a > 1000.0f) {
    std::string sentence = "The atmospheric pressure is comparable to earth conditions in an altitude of" +
                           numberText(store(intFloor(store(Expr(a) / 100)) / 10)) + " km.";
    // Only above 6500 m, which pressureToAltitude reaches below about 0.45 atm.
    if (a > 6500.0f) sentence += " A respirator is needed to survive in this atmosphere.";
    return sentence;
  }
  if (a > -250.0f) return "The atmospheric pressure is comparable to earth norm.";
  if (a > -3000.0f) {
    return "The atmospheric pressure is comparable to earth conditions in a depth of" +
           numberText(store(intFloor(-Expr(a)))) + " m.";
  }
  if (a > -5000.0f) return "The atmospheric pressure is very high.";
  return "The atmospheric pressure is murderous.";
}

// The start text, replaced by every later row whose bound the value is below.
template <typename Rows>
std::string lowestBelow(std::string_view start, const Rows& rows, Real value) {
  std::string_view text = start;
  for (const auto& row : rows) {
    if (value < row.below) text = row.text;
  }
  return std::string(text);
}

}  // namespace

std::string temperatureWord(Real climateTemperature) {
  return lowestBelow(tables::climateStartWord, tables::climateWordTable, climateTemperature);
}

void writeFirstImpressions(ProgramState& s) {
  const PhysicalData& p = s.physicalData;
  const CurrentWorld& w = s.currentWorld;
  std::string& text = s.reportState.reportText;

  // Star mass over orbit distance: 1 for a mass of 1 at distance 1, the same quotient
  // writeSolarSystemData states in percent.
  const Real apparentSunSize = store(Expr(p.starMass) / s.physicalTables.orbitDistanceTable[p.orbitNumber]);

  // Above 10 this one sentence stands in for the size word, the clouds and the wind.
  if (apparentSunSize > 10.0f) {
    text = "The whole sky is filled by a " + p.starColour + " Sun. ";
  } else {
    text = sunSizeWord(apparentSunSize) + p.sunColour + " Sun " + cloudPhrase(w.cloudCover);
    // Maps the weather factor onto the wind table's 0 to 15 scale: a factor of 2 gives (2 + 5) /
    // 14 x 15 = 7.5. Atmospheres below 2 get no wind.
    Real windIndex = store((Expr(p.weatherFactor) + 5) / 14 * 15);
    if (w.atmosphereCode < 2) windIndex = 0;
    text += windSentence(windIndex);
  }

  if (w.worldSize != 0 && w.atmosphereCode >= 2) {
    const std::string morningWord = temperatureWord(p.temperature);
    const std::string nightWord = temperatureWord(store(Expr(p.temperature) - p.nightDrop));
    const std::string dayWord = temperatureWord(store(Expr(p.temperature) + p.dayRise));
    text += " The mornings are " + morningWord;
    // The morning word is always given. The night joins when any word differs, and the day only
    // when it differs from the morning.
    if (dayWord == morningWord && dayWord == nightWord) {
      text += ". ";
    } else if (dayWord == morningWord) {
      text += ", the nights are " + nightWord + ". ";
    } else {
      text += ", the nights are " + nightWord + ", during the day it is " + dayWord + ". ";
    }
  }

  const std::string pressure = pressureSentence(p.equivalentAltitude);

  // One gas draw for every world, whatever its atmosphere.
  const auto gasRoll = static_cast<std::size_t>(intFloor(Expr(s.io->random.rnd()) * 9) + 1);
  const std::string gasName(tables::atmosphereGasTable[gasRoll]);
  // Codes 10, 11 and 12 pick rows 0 to 2 of exoticAtmosphereSentences, and the gas name fills the
  // gap between their two halves.
  if (w.atmosphereCode == 10 || w.atmosphereCode == 11 || w.atmosphereCode == 12) {
    const auto& exotic = tables::exoticAtmosphereSentences[static_cast<std::size_t>(w.atmosphereCode - 10)];
    text += std::string(exotic.before) + gasName + std::string(exotic.after);
  }
  // The pressure sentence, built before the gas draw, follows any exotic sentence.
  text += pressure + " ";

  if (!w.taintSentence.empty()) text += w.taintSentence;

  if (w.worldSize > 0 && w.atmosphereCode > 0) {
    text += lowestBelow(tables::humidityStartSentence, tables::humiditySentenceTable, w.humidityIndex) + " ";
  }

  const std::string gravityPhrase =
      lowestBelow(tables::gravityStartPhrase, tables::gravitySentenceTable, p.surfaceGravity);
  // Weight is gravity x 80 rounded half to even: 0.75 g gives 60 kg, and 0.55625 g gives 44.5, so
  // 44.
  text += gravityPhrase + ". A standard sized human (80kg) will weigh about" +
          integerText(console::roundHalfEven(Expr(p.surfaceGravity) * 80)) + " kg" + ".";

  // writeParagraph takes its text from paragraphText, so the copy must come first.
  s.reportState.paragraphText = text;
  writeParagraph(s);
}

}  // namespace wg
