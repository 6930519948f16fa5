// Starport figures, the class description and the planetary navy.
#include <cmath>
#include <string>

#include "society/society.h"
#include "starmap/starmap.h"
#include "tables/society_tables.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::numberText;
using console::store;

namespace {

// 10 to the power of a profile value; whole powers are built exactly.
Expr powerOfTen(Real exponent) {
  // Only whole exponents from 0 to 40 take the multiplication loop, so a population digit of 6
  // gives exactly 1,000,000. Fractional, negative or larger values fall back to std::pow in long
  // double.
  if (exponent >= 0 && exponent <= 40 && exponent == std::floor(exponent)) {
    Expr result = 1;
    for (int i = 0; i < static_cast<int>(exponent); ++i) result *= 10;
    return result;
  }
  return std::pow(10.0L, static_cast<Expr>(exponent));
}

// Finds the table row whose letter matches a one-character class string. An empty or longer
// string, or a letter with no row, gives nullptr.
const tables::StarportClassRow* starportRow(const std::string& letter) {
  if (letter.size() != 1) return nullptr;
  for (const tables::StarportClassRow& row : tables::kStarportClassTable) {
    if (row.letter == letter[0]) return &row;
  }
  return nullptr;
}

// INT(size / step) x step, step 1 for sizes below 10 and so on: the size cut
// to one significant digit.
Real cutToOneDigit(Real size) {
  const Expr value = size;
  Expr step = 1;
  if (value >= 10) step = 10;
  if (value >= 100) step = 100;
  if (value >= 1000) step = 1000;
  if (value >= 10000) step = 10000;
  if (value >= 100000) step = 100000;
  // Below 10 the value is only floored, so 7.9 becomes 7. Above that, 4,732 takes step 1,000 and
  // gives INT(4.732) x 1,000 = 4,000, and 99,999 gives 90,000.
  if (step == 1) return store(intFloor(value));
  return store(intFloor(value / step) * step);
}

// Refined fuel is always named. A system with no gas giant adds a further phrase, and a world with
// hydrographics above 0 adds one more.
std::string fuelText(const ProgramState& s) {
  std::string text(tables::kRefinedFuel);
  if (s.currentWorld.gasGiantCount == 0) {
    text += tables::kOnlyFuelSource;
    if (s.currentWorld.hydrographics > 0) text += tables::kNoOceanScooping;
  }
  return text;
}

// Raises shipyardSize in place to at least 1,000 tons, so later readers such as
// describePlanetaryNavy see the raised figure. Sizes above 1,000 are quoted in kilotons, so 5,000
// is shown as 5.
std::string classAText(ProgramState& s) {
  SocietyState& g = s.society;
  if (g.shipyardSize < 1000) g.shipyardSize = 1000;
  std::string text = fuelText(s) + ". ";
  if (g.shipyardSize <= 1000) {
    text += std::string(tables::kStarshipsUpTo) + numberText(g.shipyardSize) +
            std::string(tables::kTonsConstructed);
  } else {
    text += std::string(tables::kStarshipsUpTo) +
            numberText(store(static_cast<Expr>(g.shipyardSize) / 1000)) +
            std::string(tables::kKilotonsConstructed);
  }
  // Each crowd step whose weekly threshold is exceeded overwrites the phrase chosen so far, so the
  // last passing step in table order wins.
  const Expr weekly = static_cast<Expr>(s.tradeLinks.annualPassengers) / 52;
  std::string_view crowd = tables::kCrowdStart;
  for (const tables::CrowdStep& step : tables::kCrowdSizeWords) {
    if (weekly > step.weeklyAbove) crowd = step.phrase;
  }
  text += std::string(tables::kCrowdOpening) + std::string(crowd) + std::string(tables::kCrowdClosing);
  text += tables::kClassAAccommodation;
  text += tables::kClassAShopping;
  return text;
}

std::string classBText(ProgramState& s) {
  SocietyState& g = s.society;
  // Class B lifts the stored shipyard figure to at least 600 tons before quoting it.
  if (g.shipyardSize < 600) g.shipyardSize = 600;
  std::string text = fuelText(s);
  text += tables::kClassBServices;
  text += tables::kClassBShopping;
  text += std::string(tables::kClassBShipyardOpening) + numberText(g.shipyardSize) +
          std::string(tables::kClassBShipyardClosing);
  return text;
}

std::string classCText(ProgramState& s) {
  SocietyState& g = s.society;
  if (g.shipyardSize < 100) g.shipyardSize = 100;
  // Twenty pads per traffic level, floored, with at least 10 pads. Traffic level 3.4 gives INT(68)
  // = 68 pads, and the count is kept in landingPads.
  g.landingPads = store(intFloor(static_cast<Expr>(s.currentWorld.trafficLevel) * 20));
  if (g.landingPads < 10) g.landingPads = 10;
  std::string text = std::string(tables::kPortHas) + numberText(g.landingPads) + std::string(tables::kClassCPads);
  // A runway is mentioned only when air pressure exceeds 0.8.
  if (s.physicalData.airPressure > 0.8f) text += tables::kClassCRunway;
  text += tables::kClassCTrafficControl;
  text += tables::kClassCFuel;
  text += std::string(tables::kClassCRepairsOpening) + numberText(g.shipyardSize) +
          std::string(tables::kClassCRepairsClosing);
  text += tables::kClassCCargo;
  text += tables::kClassCShopping;
  return text;
}

std::string classDText(ProgramState& s) {
  // A port with little or no traffic still has a few pads.
  Real pads = store(static_cast<Expr>(s.currentWorld.trafficLevel) * 8);
  // Eight pads per traffic level, not floored, raised to the table minimum when below it.
  if (pads < tables::kClassDMinimumPads) pads = tables::kClassDMinimumPads;
  std::string text = std::string(tables::kPortHas) + numberText(pads) + std::string(tables::kClassDPads);
  text += tables::kClassDHangars;
  text += tables::kClassDService;
  text += tables::kClassDCrew;
  return text;
}

// Class E text is its fixed pieces joined in order, and no world figure enters it.
std::string classEText() {
  std::string text;
  for (std::string_view piece : tables::kClassETexts) text += piece;
  return text;
}

// Tonnage is cut, not rounded, to one decimal in the largest unit it exceeds. For example,
// 2,345,678 tons gives INT(23.45678) / 10 = 2.3 Million Tons. Exactly 1,000 or less is shown in
// whole tons.
std::string navyTonnageWords(Real tonnage) {
  const Expr t = tonnage;
  if (t > 1000000000) return numberText(store(intFloor(t / 1e9L * 10) / 10)) + " Billion tons";
  if (t > 1000000) return numberText(store(intFloor(t / 1e6L * 10) / 10)) + " Million Tons";
  if (t > 1000) return numberText(store(intFloor(t / 1000 * 10) / 10)) + " kilotons";
  return numberText(store(intFloor(t))) + " tons";
}

}  // namespace

// Class X returns right after the port factor and traffic change, leaving cargo volume and
// shipyard size as they were. A letter with no row keeps the earlier portFactor and
// trafficControlGrade and still computes the rest.
void computeStarportFigures(ProgramState& s) {
  describePortServices(s);
  SocietyState& g = s.society;
  CurrentWorld& w = s.currentWorld;
  const std::string& letter = s.sectorRecord.starportClass;
  if (const tables::StarportClassRow* row = starportRow(letter)) {
    g.portFactor = store(row->portFactor);
    w.trafficLevel = store(static_cast<Expr>(w.trafficLevel) + row->trafficChange);
    if (row->letter == 'X') return;
    g.trafficControlGrade = static_cast<Real>(row->trafficControlGrade);
  }

  // Cargo volume is 10^populationDigit x populationMultiplier x cargoFactor x 500. Digit 6,
  // multiplier 2 and factor 1 give 1,000,000,000.
  const Expr scale = powerOfTen(w.populationDigit);
  g.cargoVolume = store(scale * w.populationMultiplier * (static_cast<Expr>(g.cargoFactor) * 500));

  // Each tech level below 15 takes 0.05 off the port factor, so tech 9 removes 0.30. A negative
  // result becomes 0.1, while exactly 0 stays 0.
  g.portFactor = store(static_cast<Expr>(g.portFactor) - (15 - static_cast<Expr>(w.techLevel)) * 0.05L);
  if (g.portFactor < 0) g.portFactor = 0.1f;

  // Facility class 1 gives divisor 1 and class 4 gives 0.5, which doubles the shipyard size.
  const Expr facilityDivisor = (7 - static_cast<Expr>(s.portServices.portFacilityClass)) / 6;
  g.shipyardSize = store(scale * w.populationMultiplier * g.cargoFactor / 6666 * g.portFactor /
                         facilityDivisor);

  // Every cap whose tech threshold the world is below can only lower the size, so the smallest
  // applicable cap rules. The absolute cap and the one-digit cut follow.
  for (const tables::ShipyardCap& cap : tables::kShipyardTechCaps) {
    if (w.techLevel < cap.techBelow && g.shipyardSize > cap.cap) g.shipyardSize = cap.cap;
  }
  if (g.shipyardSize > tables::kShipyardAbsoluteCap) g.shipyardSize = tables::kShipyardAbsoluteCap;
  g.shipyardSize = cutToOneDigit(g.shipyardSize);
}

// Only letters A to E set the class text; any other letter leaves starportClassText unchanged.
// Classes A to C may raise shipyardSize and class C sets landingPads, so this must follow
// computeStarportFigures.
void describeStarportClass(ProgramState& s) {
  SocietyState& g = s.society;
  const std::string& letter = s.sectorRecord.starportClass;
  if (letter == "A") {
    g.starportClassText = classAText(s);
  } else if (letter == "B") {
    g.starportClassText = classBText(s);
  } else if (letter == "C") {
    g.starportClassText = classCText(s);
  } else if (letter == "D") {
    g.starportClassText = classDText(s);
  } else if (letter == "E") {
    g.starportClassText = classEText();
  }
}

void describePlanetaryNavy(ProgramState& s) {
  SocietyState& g = s.society;
  const std::string& letter = s.sectorRecord.starportClass;
  // Navy tonnage is cargo volume x port factor / 666,666. For example, 1,000,000,000 x 0.7 /
  // 666,666 gives about 1,050 tons.
  g.navyTonnage = store(static_cast<Expr>(g.cargoVolume) * g.portFactor / 666666);
  // A zero shipyard, class D, E or X, or under 20 tons all zero the navy, which then takes the
  // no-navy text below.
  if (g.shipyardSize == 0 || letter == "D" || letter == "E" || letter == "X" || g.navyTonnage < 20) {
    g.navyTonnage = 0;
  }
  if (g.navyTonnage < 10) {
    g.navyText = std::string(tables::kNoNavy);
    return;
  }
  // The first row in table order whose tonnage and shipyard tests both pass sets the flagship, and
  // each row chooses a strict or inclusive shipyard test. If no row passes, flagshipText keeps its
  // earlier value.
  for (const tables::FlagshipRow& row : tables::kFlagshipTable) {
    const bool shipyardFits = row.shipyardStrict ? g.shipyardSize > row.shipyard : g.shipyardSize >= row.shipyard;
    if (g.navyTonnage > row.navyAbove && shipyardFits) {
      g.flagshipText = std::string(row.words);
      break;
    }
  }
  g.navyText = std::string(tables::kNavyOpening) + navyTonnageWords(g.navyTonnage) +
               std::string(tables::kNavyFlagship) + g.flagshipText + ".";
}

}  // namespace wg
