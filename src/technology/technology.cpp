/*
 * Turns the world's tech level into a level for each field of technology, then writes the report
 * section. generateFieldTechLevels works out each field from the tech level or from an earlier
 * field. It adds a deviation drawn from a 2d6 roll (newRoll, then lookUpTechDeviation) and clamps
 * the result into a range built from earlier results, so the fields must be computed in this
 * order. The numbers go to FieldTechLevels and TechScratch, and the finished texts go to
 * TechParagraphs. writeTechLevelSection runs that generation and feeds each paragraph through
 * ReportState.paragraphText to writeParagraph.
 */
#include "technology/technology.h"

#include <string>

#include "world/report_frame.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::numberText;
using tables::TechField;

// The first matching row decides the result. If that row is a WATER row whose threshold
// hydrographics does not exceed, or an AIR row with an atmosphere code of 3 or less, the result is
// empty and later rows are not tried. Non-above rows need exact equality, so a fractional level
// matches only rows with `above` set.
std::string techSentence(TechField field, Real level, Real hydrographics, Real atmosphereCode) {
  for (const tables::TechSentenceRow& row : tables::techSentenceTable(field)) {
    const Real key = static_cast<Real>(row.key);
    const bool matches = row.above ? level > key : level == key;
    if (!matches) continue;
    if (field == TechField::water &&
        !(hydrographics > static_cast<Real>(tables::waterHydroThresholds[row.key]))) {
      return {};
    }
    if (field == TechField::air && !(atmosphereCode > 3)) return {};
    return std::string(row.text);
  }
  return {};
}

// Only the exact whole levels 0 to 9 pick their own rule, and anything above 9 takes entry 10. A
// negative level, or a fractional one not above 9 such as 3.5, gets the empty string.
std::string lawWeaponRuleFor(Real lawLevel) {
  for (int k = 0; k <= 9; ++k) {
    if (lawLevel == static_cast<Real>(k)) return std::string(tables::lawWeaponRules[k]);
  }
  if (lawLevel > 9) return std::string(tables::lawWeaponRules[10]);
  return {};
}

// Maps the roll to a deviation: 2 gives minus one die, 3 gives -2, 4 gives -1, 5 to 9 give 0, 10
// gives +1, 11 gives +2 and 12 gives plus one die. Calling it twice on the same roll repeats the
// modifier, except after a 2 or 12, where each call draws its own die.
void lookUpTechDeviation(ProgramState& s) {
  TechScratch& w = s.scratch;
  if (w.roll2d6 == 2) {
    w.tlModifier = static_cast<Real>(-s.io->d6());
  } else if (w.roll2d6 == 3) {
    w.tlModifier = -2;
  } else if (w.roll2d6 == 4) {
    w.tlModifier = -1;
  } else if (w.roll2d6 == 10) {
    w.tlModifier = 1;
  } else if (w.roll2d6 == 11) {
    w.tlModifier = 2;
  } else if (w.roll2d6 == 12) {
    w.tlModifier = static_cast<Real>(s.io->d6());
  } else {
    w.tlModifier = 0;
  }
}

namespace {

// Each call draws two dice. The fields call it in a fixed order, so adding or moving a call
// changes which draws every later field receives.
void newRoll(ProgramState& s) {
  const int first = s.io->d6();
  const int second = s.io->d6();
  s.scratch.roll2d6 = static_cast<Real>(first + second);
}

// The value held under the ceiling, then raised to the floor.
Real clampLevel(Expr value, Expr ceiling, Expr floor) {
  // The ceiling is applied first, so when the floor is above the ceiling the floor wins: value 8,
  // ceiling 5 and floor 6 give 6.
  if (value > ceiling) value = ceiling;
  if (value < floor) value = floor;
  return console::store(value);
}

// Label and number are joined with nothing between them, so any spacing there comes from
// numberText.
std::string fieldText(std::string_view label, Real level, const std::string& sentence) {
  std::string text(label);
  text += numberText(level);
  text += " : ";
  text += sentence;
  return text;
}

}  // namespace

void generateFieldTechLevels(ProgramState& s) {
  const CurrentWorld& world = s.currentWorld;
  FieldTechLevels& levels = s.fieldTechLevels;
  TechScratch& w = s.scratch;
  TechParagraphs& p = s.techParagraphs;
  const Real hydro = world.hydrographics;
  const Real atmosphere = world.atmosphereCode;
  auto sentence = [&](TechField field, Real level) {
    return techSentence(field, level, hydro, atmosphere);
  };

  w.baseTechLevel = world.techLevel;
  // For tech level 10, H = 5 and C = 10 + 2 = 12. These bound most fields below.
  w.halfTechLevel = console::store(intFloor(Expr{w.baseTechLevel} / 2));
  w.techCeiling = console::store(Expr{w.baseTechLevel} + intFloor(Expr{w.baseTechLevel} / 5));
  const Expr T = w.baseTechLevel;
  const Expr H = w.halfTechLevel;
  const Expr C = w.techCeiling;

  // Used only by COMPUTER: +1 for population digits below 6, -1 for digits above 8.
  Expr populationTechModifier = 0;
  if (world.populationDigit < 6) populationTechModifier = 1;
  if (world.populationDigit > 8) populationTechModifier = -1;
  Expr environmentalModifier = 0;
  // +1 unless the atmosphere code is 5, 6 or 8, and another +1 for hydrographics 0 or 10, so at
  // most +2.
  if (atmosphere != 5 && atmosphere != 6 && atmosphere != 8) environmentalModifier = 1;
  if (hydro == 0 || hydro == 10) environmentalModifier += 1;
  const Expr transportModifier = hydro > 9 ? -1 : 0;
  const Expr waterModifier = hydro < 1 ? -1 : 0;
  const Expr starportSpaceBonus = s.sectorRecord.starportClass == "A" ? 1 : 0;

  // SCIENCE and MATERIAL take the tech level unchanged.
  levels.science = w.baseTechLevel;
  p.scienceText = fieldText("SCIENCE", levels.science, sentence(TechField::science, levels.science));
  levels.material = w.baseTechLevel;
  p.materialText =
      fieldText("MATERIAL", levels.material, sentence(TechField::material, levels.material));

  // ENERGY
  newRoll(s);
  lookUpTechDeviation(s);
  // ENERGY stays within H to C. With T = 10, a roll of 12 and a die of 5 give 15, cut to 12; a
  // roll of 2 and a die of 6 give 4, raised to 5. ENERGY then bounds most later fields.
  w.energyLevel = clampLevel(T + w.tlModifier, C, H);
  levels.energy = w.energyLevel;
  p.energyText = fieldText("ENERGY", levels.energy, sentence(TechField::energy, levels.energy));
  const Expr energy = w.energyLevel;

  // COMPUTER / ROBOTICS
  newRoll(s);
  lookUpTechDeviation(s);
  // Starts from the ceiling, so any deviation and population bonus that are not negative leave
  // exactly C. The floor is a third of C, rounded down.
  w.computerLevel = clampLevel(C + w.tlModifier + populationTechModifier, C, intFloor(C / 3));
  p.computerText = fieldText("COMPUTER / ROBOTICS", w.computerLevel,
                             sentence(TechField::computer, w.computerLevel));

  // COMMUNICATIONS
  newRoll(s);
  lookUpTechDeviation(s);
  // Bounded by ENERGY and a third of it. From level 12 up the text stays empty, and the section
  // then skips it.
  w.communicationsLevel =
      clampLevel(Expr{w.computerLevel} + w.tlModifier, energy, intFloor(energy / 3));
  levels.communications = w.communicationsLevel;
  p.communicationsText.clear();
  if (levels.communications < 12) {
    p.communicationsText =
        fieldText("COMMUNICATIONS", levels.communications,
                  sentence(TechField::communications, levels.communications));
  }

  // MEDICINE
  newRoll(s);
  lookUpTechDeviation(s);
  w.medicineLevel = clampLevel(Expr{w.computerLevel} + w.tlModifier, energy, 0);
  levels.medicine = w.medicineLevel;
  p.medicineText =
      fieldText("MEDICINE", levels.medicine, sentence(TechField::medicine, levels.medicine));

  // ENVIRONMENTAL
  newRoll(s);
  lookUpTechDeviation(s);
  // Kept between five below ENERGY and ENERGY itself.
  w.environmentalLevel = clampLevel(T + w.tlModifier + environmentalModifier, energy, energy - 5);
  levels.environmental = w.environmentalLevel;
  p.environmentalText = fieldText("ENVIRONMENTAL", levels.environmental,
                                  sentence(TechField::environmental, levels.environmental));

  // TRANSPORTATION
  newRoll(s);
  lookUpTechDeviation(s);
  w.transportLevel = clampLevel(energy + w.tlModifier + transportModifier, C, C - 5);
  levels.transport = w.transportLevel;
  w.fieldSentence = sentence(TechField::transportation, w.transportLevel);
  p.transportText = fieldText("TRANSPORTATION", w.transportLevel, w.fieldSentence);
  const Expr transport = w.transportLevel;

  // WATER
  newRoll(s);
  lookUpTechDeviation(s);
  // WATER lies between five below TRANSPORTATION and TRANSPORTATION. Its text needs hydrographics
  // above 0 and a level below 9.
  w.waterLevel = clampLevel(transport + w.tlModifier + waterModifier, transport, transport - 5);
  levels.transport = w.waterLevel;
  w.fieldSentence = sentence(TechField::water, w.waterLevel);
  p.waterText.clear();
  if (hydro > 0 && w.waterLevel < 9) {
    p.waterText = fieldText("WATER", w.waterLevel, w.fieldSentence);
  }

  // AIR keeps WATER's roll.
  lookUpTechDeviation(s);
  // No new roll here: the modifier repeats WATER's unless that roll was 2 or 12, when a fresh die
  // is drawn. The floor is five below C but never under 2.
  Expr airFloor = C - 5;
  if (airFloor < 2) airFloor = 2;
  w.airLevel = clampLevel(energy + w.tlModifier, C, airFloor);
  // From TRANSPORTATION 10 up, AIR takes the TRANSPORTATION level. That level then fails the
  // below-9 test, so no AIR text appears.
  if (w.transportLevel > 9) w.airLevel = w.transportLevel;
  levels.transport = w.airLevel;
  w.fieldSentence = sentence(TechField::air, w.airLevel);
  p.airText.clear();
  if (atmosphere > 3 && w.airLevel > 2 && w.airLevel < 9) {
    p.airText = fieldText("AIR", w.airLevel, w.fieldSentence);
  }

  // SPACE
  newRoll(s);
  lookUpTechDeviation(s);
  // SPACE starts from the lower of ENERGY and COMPUTER and adds 1 at a class A starport. It stays
  // between three below C and C, and only levels above 5 get text.
  const Expr spaceBase = energy < w.computerLevel ? energy : Expr{w.computerLevel};
  w.spaceLevel = clampLevel(spaceBase + w.tlModifier + starportSpaceBonus, C, C - 3);
  levels.transport = w.spaceLevel;
  w.fieldSentence = sentence(TechField::space, w.spaceLevel);
  p.spaceText.clear();
  if (w.spaceLevel > 5) p.spaceText = fieldText("SPACE", w.spaceLevel, w.fieldSentence);

  // PERSONAL WEAPONS keeps SPACE's roll; the law's weapon rule follows it.
  lookUpTechDeviation(s);
  // PERSONAL and HEAVY WEAPONS use the same formula on SPACE's roll. They differ only when that
  // roll was 2 or 12, since each then draws its own die.
  w.personalWeaponsLevel = clampLevel(energy + w.tlModifier, C, 0);
  levels.personalWeapons = w.personalWeaponsLevel;
  // The law rule is appended straight after the sentence, with no separator.
  p.lawWeaponRule = lawWeaponRuleFor(world.lawLevel);
  p.personalWeaponsText =
      fieldText("PERSONAL WEAPONS", levels.personalWeapons,
                sentence(TechField::personalWeapons, levels.personalWeapons)) +
      p.lawWeaponRule;

  // HEAVY WEAPONS keeps SPACE's roll.
  lookUpTechDeviation(s);
  w.heavyWeaponsLevel = clampLevel(energy + w.tlModifier, C, 0);
  p.heavyWeaponsText.clear();
  if (w.heavyWeaponsLevel > 0) {
    p.heavyWeaponsText = fieldText("HEAVY WEAPONS", w.heavyWeaponsLevel,
                                   sentence(TechField::heavyWeapons, w.heavyWeaponsLevel));
  }

  // BIOLOGY keeps SPACE's roll.
  lookUpTechDeviation(s);
  const Expr medicine = w.medicineLevel;
  // BIOLOGY stays between half of MEDICINE, rounded down, and MEDICINE, so it must come after
  // MEDICINE.
  levels.biology = clampLevel(medicine + w.tlModifier, medicine, intFloor(medicine / 2));
  p.biologyText =
      fieldText("BIOLOGY", levels.biology, sentence(TechField::biology, levels.biology));

  // The transport parts, with their three blanks even around empty parts.
  p.transportParagraph =
      p.transportText + " " + p.waterText + " " + p.airText + " " + p.spaceText;
}

void writeTechLevelSection(ProgramState& s) {
  // Returns before any dice are drawn, leaving TechParagraphs unchanged.
  if (s.currentWorld.techLevel < 1) return;
  generateFieldTechLevels(s);

  console::Files& report = s.io->files;
  report.writeLine();
  report.writeLine(console::formatUsing("TECH LEVEL (##) AND WEAPON LAWS (##):",
                                        {s.currentWorld.techLevel, s.currentWorld.lawLevel}));
  report.writeLine();

  const TechParagraphs& p = s.techParagraphs;
  struct Paragraph {
    const std::string* text;
    bool onlyWhenFilled;
  };
  // The printed order differs from the generation order: BIOLOGY comes before MEDICINE. Only
  // COMPUTER, COMMUNICATIONS and HEAVY WEAPONS are skipped when empty. The rest are always
  // written, each followed by a blank line.
  const Paragraph paragraphs[] = {
      {&p.scienceText, false},         {&p.materialText, false},
      {&p.energyText, false},          {&p.computerText, true},
      {&p.communicationsText, true},   {&p.transportParagraph, false},
      {&p.personalWeaponsText, false}, {&p.heavyWeaponsText, true},
      {&p.biologyText, false},         {&p.medicineText, false},
      {&p.environmentalText, false},
  };
  for (const Paragraph& paragraph : paragraphs) {
    if (paragraph.onlyWhenFilled && paragraph.text->empty()) continue;
    // writeParagraph reads its text from ReportState.paragraphText, so that field must be set
    // before each call.
    s.reportState.paragraphText = *paragraph.text;
    writeParagraph(s);
    report.writeLine();
  }
}

}  // namespace wg
