// Generation of the chosen world's star, body, air pressure, orbit and year.
#include <cmath>
#include <limits>
#include <string>

#include "world/physics.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::store;

namespace {

// One row per spectral letter. columnBase plus the spectral decimal picks the star-table column,
// and weatherChange is added to the weather factor. starColour feeds the sky-filling and
// solar-system sentences, and sunColour feeds the sun-size sentence.
struct StarColour {
  const char* letter;
  int columnBase;
  int weatherChange;
  const char* starColour;
  const char* sunColour;
};

constexpr StarColour kStarColourTable[] = {
    {"A", 0, 4, "bluewhite", "blue"},
    {"F", 10, 2, "white", "white"},
    {"G", 20, 0, "Yellow", "yellow"},
    {"K", 30, -1, "orange", "orange"},
    {"M", 40, -2, "red", "red"},
};

// Indexed by luminosityClassIndex, which describePrimaryStar leaves between 1 and 5, so the empty
// entry 0 is never chosen.
constexpr const char* kLuminosityClassWords[] = {"", " bright Giant", " Giant", " Subgiant", " Star", " Dwarf"};

struct Window {
  int lower;
  int upper;
};
// Temperature windows in degrees C, each wider than the last. generateAirPressure tries them in
// order until one holds an orbit.
constexpr Window kOrbitSearchWindows[] = {{0, 20}, {-10, 40}, {-20, 60}, {-30, 70}, {-35, 80}};

// Anything but a single digit counts as 0.
int digitValue(const std::string& c) {
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

// d(n): 1 to n.
Expr dieOf(ProgramState& s, int n) { return intFloor(Expr(s.io->random.rnd()) * n) + 1; }

// Temperature of orbit o (0, 0.5 ... 19) into orbitTemperature.
void computeOrbitTemperature(ProgramState& s, Real orbit) {
  auto& p = s.physicalData;
  auto& t = s.physicalTables;
  const Expr whole = intFloor(orbit);
  // Half orbits take the mean irradiation of their two whole neighbours, so orbit 2.5 averages
  // rows 2 and 3. Orbit 19 is whole and reads no row 20.
  Real irradiation = t.orbitIrradiationTable[whole];
  if (orbit != whole) irradiation = store((Expr(irradiation) + t.orbitIrradiationTable[whole + 1]) / 2);
  const Real received = store(Expr(p.starLuminosity) * irradiation);
  // Received energy x absorption x greenhouse factor gives kelvin, less 273 for degrees C.
  // atmosphereClass and greenhouseFactor must already be set, and generateAirPressure sets them
  // before its orbit search.
  p.orbitTemperature = store(Expr(received) *
                                 t.energyAbsorptionTable[s.currentWorld.hydrographics][p.atmosphereClass] *
                                 p.greenhouseFactor -
                             273);
}

}  // namespace

// Order matters. starMass feeds rotation and the orbit search, and the core flags feed the seismic
// factor. The temperature and period found by generateAirPressure feed climate and the day-night
// swing.
void generateWorldPhysics(ProgramState& s) {
  describePrimaryStar(s);
  generateBody(s);
  generateAirPressure(s);
  generateClimate(s);
  computeDayNightSwing(s);
}

void describePrimaryStar(ProgramState& s) {
  auto& p = s.physicalData;
  const std::string& code = s.sectorRecord.primaryStarCode;
  p.spectralLetter = code.substr(0, 1);
  // The class is the code's last character and the decimal is its second; an empty code yields
  // empty strings.
  const std::string classChar = code.empty() ? std::string() : code.substr(code.size() - 1);
  s.sectorRecord.luminosityDigit = classChar;
  p.spectralDecimal = digitValue(code.size() >= 2 ? code.substr(1, 1) : std::string());

  p.luminosityClassIndex = digitValue(classChar);
  // Example: G2V gives class V = 5, shifted to index 4 (" Star"), in column 22. A class of 0, 1 or
  // an unknown letter ends at index 5, and a digit 7 to 9 ends at 4 after the clamp below.
  if (p.luminosityClassIndex == 0) {
    if (classChar == "V") p.luminosityClassIndex = 5;
    if (classChar == "D") p.luminosityClassIndex = 6;
  }
  p.luminosityClassIndex = p.luminosityClassIndex - 1;
  if (p.luminosityClassIndex < 1) p.luminosityClassIndex = 5;

  // Letters without a row leave column, colours and weather factor unchanged. The weather change
  // adds to whatever factor is already held.
  for (const auto& row : kStarColourTable) {
    if (p.spectralLetter == row.letter) {
      p.spectralColumn = row.columnBase;
      p.weatherFactor = store(Expr(p.weatherFactor) + row.weatherChange);
      p.starColour = row.starColour;
      p.sunColour = row.sunColour;
    }
  }
  p.spectralColumn = store(Expr(p.spectralColumn) + p.spectralDecimal);
  // An M9 star would reach column 49, so 40 is the last column used.
  if (p.spectralColumn > 40) p.spectralColumn = 40;
  if (p.luminosityClassIndex > 5) p.luminosityClassIndex = 4;

  p.starLuminosity = s.physicalTables.starLuminosityTable[p.spectralColumn][p.luminosityClassIndex];
  p.starMass = s.physicalTables.starMassTable[p.spectralColumn][p.luminosityClassIndex];
  p.luminosityClassWords = kLuminosityClassWords[console::roundHalfEven(p.luminosityClassIndex)];
  // The typed temperature, where 0 means none; generateAirPressure applies it only when it is
  // above 0.
  p.givenTemperature = p.userTemperature != 0 ? p.userTemperature : 0;
}

void generateBody(ProgramState& s) {
  auto& p = s.physicalData;
  auto& w = s.currentWorld;

  // Rotation is rolled only when none was given. Four draws of 2d6 - 2 add 0 to 40, so a mass
  // quotient of 2, rolls of 20 and a factor of 1 give 27 hours.
  if (p.rotationPeriod == 0) {
    Expr rolls = 0;
    for (int i = 0; i < 4; ++i) rolls += s.io->roll2d6() - 2;
    p.rotationPeriod =
        store((Expr(p.starMass) / s.physicalTables.orbitDistanceTable[0] + rolls + 5) * w.rotationFactor);
  }

  // Spreads the whole hydrographics by -0.4 to +0.5, clamped to 0 to 10: 4 and a d10 of 1 give
  // 3.6.
  p.hydrographicsPrecise = store(Expr(w.hydrographics) + (dieOf(s, 10) - 5) / 10);
  if (p.hydrographicsPrecise < 0) p.hydrographicsPrecise = 0;
  if (p.hydrographicsPrecise > 10) p.hydrographicsPrecise = 10;

  p.heavyCore = 0;
  p.moltenCore = 0;
  p.rockyBody = 0;
  // 2d6, plus 1 for sizes below 5 and atmospheres below 4, minus 2 for sizes above 5, minus 1 for
  // atmospheres above 5. Below 2 gives a heavy core, 2 to 10 molten, above 10 rocky.
  Expr roll = s.io->roll2d6();
  if (w.worldSize < 5) roll += 1;
  if (w.worldSize > 5) roll -= 2;
  if (w.atmosphereCode < 4) roll += 1;
  if (w.atmosphereCode > 5) roll -= 1;
  p.coreRoll = store(roll);
  if (p.coreRoll < 2) {
    p.heavyCore = 1;
    p.coreText = "Heavy Core";
  }
  if (p.coreRoll > 1) {
    p.moltenCore = 1;
    p.coreText = "Molten Core";
  }
  // A rocky body keeps moltenCore at 1 as well. It therefore draws 3d6 twice, with the second draw
  // setting density, and takes the molten seismic term in generateClimate.
  if (p.coreRoll > 10) {
    p.rockyBody = 1;
    p.coreText = "Rocky Body";
  }

  // Densities: heavy 1.11 to 1.65, molten 0.82 to 1.12, rocky 0.52 to 0.82.
  if (p.heavyCore == 1) p.density = store(dieOf(s, 55) / 100 + 1.1L);
  if (p.moltenCore == 1) p.density = store(Expr(s.io->roll3d6()) * 0.02L + 0.76L);
  if (p.rockyBody == 1) p.density = store(Expr(s.io->roll3d6()) * 0.02L + 0.46L);

  // Size 0 becomes 0.0001 so the divisions below stay finite; later tests for size 0 on this
  // record no longer match.
  if (w.worldSize == 0) w.worldSize = 0.0001f;
  const Expr eighths = Expr(w.worldSize) / 8;
  p.worldMass = store(eighths * eighths * eighths * p.density);
  if (p.surfaceGravity == 0) {
    // 64 / size squared x (size / 8) cubed x density reduces to size x density / 8, so size 8 and
    // density 1 give 1 g.
    p.surfaceGravity = store(64 / (Expr(w.worldSize) * w.worldSize) * p.worldMass);
  }
}

void pressureToAltitude(ProgramState& s) {
  auto& p = s.physicalData;
  const Expr pressure = p.airPressure;
  Expr altitude;
  if (p.airPressure > 1) {
    altitude = (pressure - 1) * -2500;
  } else if (p.airPressure >= 0.95f) {
    altitude = 0;
  } else if (p.airPressure >= 0.5f) {
    altitude = (0.95L - pressure) * 10000 + 1000;
  } else if (p.airPressure > 0.2f) {
    altitude = (0.5L - pressure) * 22000 + 5500;
  } else {
    altitude = (0.2L - pressure) * 50000 + 12000;
  }
  p.equivalentAltitude = store(intFloor(altitude));
}

void findOrbitInWindow(ProgramState& s) {
  auto& p = s.physicalData;
  // Steps 0 to 38 are orbits 0 to 19 in halves. The guard on temperature == 0 keeps the first hit,
  // unless that hit rounds to 0 degrees, which leaves later orbits free to replace it.
  for (int step = 0; step <= 38; ++step) {
    const Real orbit = static_cast<Real>(step) / 2;
    computeOrbitTemperature(s, orbit);
    if (p.orbitTemperature > p.temperatureWindow.lower && p.orbitTemperature < p.temperatureWindow.upper &&
        p.temperature == 0) {
      p.orbitNumber = orbit;
      p.temperature = static_cast<Real>(console::roundHalfEven(p.orbitTemperature));
      p.foundTemperature = p.orbitTemperature;
    }
  }
}

void generateAirPressure(ProgramState& s) {
  auto& p = s.physicalData;
  auto& w = s.currentWorld;
  auto& io = *s.io;
  const Real atmosphere = w.atmosphereCode;

  // Pressure and greenhouse factor.
  p.airPressure = 0;
  p.greenhouseFactor = 1;
  // Ranges: code 1 gives 0.01 to 0.09 atm, 2 to 3 give 0.21 to 0.40, 4 to 5 give 0.43 to 0.75, 6
  // to 7 give 0.76 to 1.40, and 8 to 9 give 1.51 to 2.40. Codes 0 and 15 and above keep 0 atm and
  // a factor of 1.
  if (atmosphere == 1) {
    p.airPressure = store(dieOf(s, 9) / 100);
  } else if (atmosphere == 2 || atmosphere == 3) {
    p.airPressure = store(dieOf(s, 20) / 100 + 0.2L);
  } else if (atmosphere == 4 || atmosphere == 5) {
    p.airPressure = store(dieOf(s, 33) / 100 + 0.42L);
    p.greenhouseFactor = 1.05f;
  } else if (atmosphere == 6 || atmosphere == 7) {
    p.airPressure = store(dieOf(s, 65) / 100 + 0.75L);
    p.greenhouseFactor = 1.1f;
  } else if (atmosphere == 8 || atmosphere == 9) {
    p.airPressure = store(dieOf(s, 90) / 100 + 1.5L);
    p.greenhouseFactor = 1.15f;
  } else if (atmosphere == 10 || atmosphere == 11) {
    // Atmosphere 10 rolls d(n) where atmosphere 11 takes a plain draw.
    const bool corrosive = atmosphere == 11;
    p.subRoll = static_cast<Real>(io.roll2d6());
    const Real roll = p.subRoll;
    // A sub roll of 12 takes no branch, so the pressure stays 0 with a greenhouse factor of 1.
    if (roll <= 3) {
      p.airPressure = store(Expr(io.random.rnd()) * 0.3L + 0.1L);
    } else if (roll <= 5) {
      p.airPressure =
          corrosive ? store(Expr(io.random.rnd()) * 0.33L + 0.42L) : store(dieOf(s, 33) / 100 + 0.42L);
      p.greenhouseFactor = 1.05f;
    } else if (roll <= 7) {
      p.airPressure =
          corrosive ? store(Expr(io.random.rnd()) * 0.65L + 0.75L) : store(dieOf(s, 65) / 100 + 0.75L);
      p.greenhouseFactor = 1.1f;
    } else if (roll <= 9) {
      p.airPressure = corrosive ? store(Expr(io.random.rnd()) * 0.9L + 1.5L) : store(dieOf(s, 90) / 100 + 1.5L);
      p.greenhouseFactor = 1.15f;
    } else if (roll <= 11) {
      p.airPressure = corrosive ? store(Expr(io.random.rnd()) * 700 + 2.5L) : store(dieOf(s, 700) + 2.5L);
      p.greenhouseFactor = 1.4f;
    }
  } else if (atmosphere == 12) {
    p.airPressure = store(Expr(io.random.rnd()) * 700 + 200);
    p.greenhouseFactor = 2.2f;
  } else if (atmosphere == 13 || atmosphere == 14) {
    p.airPressure = store(Expr(io.random.rnd()) * 750 + 2);
    p.greenhouseFactor = 1.15f;
  }

  // Atmosphere class: the column of the absorption table.
  if (atmosphere == 0) {
    p.atmosphereClass = 0;
  } else if (atmosphere <= 3) {
    p.atmosphereClass = 1;
  } else if (atmosphere <= 9) {
    p.atmosphereClass = 2;
  } else if (atmosphere == 15) {
    p.atmosphereClass = 4;
  } else {
    p.atmosphereClass = 3;
  }

  pressureToAltitude(s);
  if (w.hydrographics > 4) p.weatherFactor = store(Expr(p.weatherFactor) + 1);

  // Orbit search: the innermost orbit inside the narrowest window that has one.
  p.temperature = 0;
  // -273 marks that no orbit has been found, both for the window loop and for the fallback below.
  p.foundTemperature = -273;
  p.orbitNumber = 0;
  for (const auto& window : kOrbitSearchWindows) {
    if (p.foundTemperature != -273) break;
    p.temperatureWindow.lower = static_cast<Real>(window.lower);
    p.temperatureWindow.upper = static_cast<Real>(window.upper);
    findOrbitInWindow(s);
  }
  // No window held an orbit, so orbit 0 is used, with its unrounded temperature where a hit would
  // have been rounded.
  if (p.foundTemperature == -273) {
    computeOrbitTemperature(s, 0);
    p.orbitNumber = 0;
    p.temperature = p.orbitTemperature;
  }

  // Year. Around a star without mass (the table's M subgiants) the year is
  // endless: no figure of the report can name it.
  const Expr distance = s.physicalTables.orbitDistanceTable[p.orbitNumber];
  if (p.starMass != 0) {
    // Period in years from distance cubed over mass: distance 1 and mass 1 give 1.
    p.orbitalPeriod = store(std::sqrt(distance * distance * distance / p.starMass));
  } else {
    p.orbitalPeriod = std::numeric_limits<Real>::infinity();
  }

  // A given temperature replaces the found one but keeps the orbit the search chose.
  if (p.givenTemperature > 0) p.temperature = p.givenTemperature;
}

}  // namespace wg
