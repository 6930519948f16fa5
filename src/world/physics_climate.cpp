// Native life, seismic factor, axial tilt, seasons, and the swing of the
// temperature between day and night.
#include "world/physics.h"

namespace wg {

using console::Expr;
using console::store;

namespace {

// Factors are hex-row thresholds copied into seasonFactors[1..4]. writeTemperatureTable weights a
// row 1, 0.75, 0.5 or 0.25 by the first threshold it reaches. Tilt 20 takes {7, 6, 5, 4}, so row 8
// weighs 1, row 5 weighs 0.5 and rows 1 to 3 weigh 0.
struct TiltBand {
  Real below;  // the band holds tilts below this; exact bands hold it alone
  bool exact;
  Real factors[4];
  int weatherChange;
};

// Searched in order and the first match wins. Tilts 0 and 1 match only exactly, so 0.5 falls into
// the band below 4.
constexpr TiltBand kAxialTiltSeasonTable[] = {
    {0, true, {0, 0, 0, 11}, -1},   {1, true, {0, 0, 11, 10}, -1}, {4, false, {0, 11, 10, 9}, -1},
    {6, false, {11, 10, 9, 8}, -1}, {9, false, {10, 9, 8, 7}, -1}, {13, false, {9, 8, 7, 6}, 0},
    {17, false, {8, 7, 6, 5}, 0},   {23, false, {7, 6, 5, 4}, 0},  {29, false, {6, 5, 4, 3}, 1},
    {35, false, {5, 4, 3, 2}, 1},   {45, false, {4, 3, 2, 1}, 2},  {60, false, {3, 2, 1, 0}, 3},
    {85, false, {2, 1, 0, 0}, 4},
};
constexpr TiltBand kSteepestTilt = {0, false, {1, 0, 0, 0}, 0};  // 85 and above

// Rates are multiplied by half the rotation period, and caps by the temperature in kelvin.
struct HeatBand {
  float below;  // upper bound of the pressure band, compared as a stored value
  long double heatRate, heatCap, coolRate, coolCap;  // caps are multiples of K
};

// The first row whose bound lies above the pressure wins; a pressure equal to a bound goes to the
// next row.
constexpr HeatBand kPressureHeatTable[] = {
    {0.01f, 1.0L, 0.1L, 20.0L, 0.8L}, {0.1f, 0.9L, 0.3L, 15.0L, 0.7L}, {0.41f, 0.8L, 0.8L, 8.0L, 0.5L},
    {0.76f, 0.6L, 1.5L, 3.0L, 0.3L},  {1.4f, 0.5L, 2.5L, 1.0L, 0.15L}, {2.4f, 0.4L, 4.0L, 0.5L, 0.1L},
};
constexpr HeatBand kDensestAir = {0, 0.2L, 5.0L, 0.2L, 0.05L};  // 2.4 and above

}  // namespace

void generateClimate(ProgramState& s) {
  auto& p = s.physicalData;
  auto& w = s.currentWorld;
  auto& io = *s.io;

  // Native life.
  Expr score = 0;
  // The base is -3 without atmosphere, 4 for codes 4 to 9, else 0. Example: code 6, hydrographics
  // 5, 15 degrees, a G star and no agricultural flag give 4 + 1 + 1 = 6, so life needs a 2d6 of 5
  // or more.
  if (w.atmosphereCode == 0) score = -3;
  if (w.atmosphereCode > 3 && w.atmosphereCode < 10) score = 4;
  if (w.hydrographics == 0) score -= 2;
  if (w.hydrographics > 1 && w.hydrographics < 9) score += 1;
  if (p.temperature < -20) score -= 1;
  if (p.temperature > 30) score -= 1;
  if (p.spectralLetter == "G" || p.spectralLetter == "K") score += 1;
  if (p.spectralLetter == "F" || p.spectralLetter == "A" || p.spectralLetter == "B") score -= 1;
  // The agricultural flag comes from the trade decode that runs before this generation.
  if (s.tradeCodeFlags.agricultural == 1) score += 3;
  p.nativeLifeScore = store(score);
  p.nativeLife = Expr(io.roll2d6()) + p.nativeLifeScore > 10 ? 1 : 0;

  // Seismic factor.
  p.seismicFactor = store(Expr(io.random.rnd()) * 3);
  if (p.moltenCore == 1) p.seismicFactor = store(Expr(p.seismicFactor) + Expr(io.random.rnd()) * 3);
  p.seismicFactor =
      store(Expr(p.seismicFactor) + Expr(p.starMass) / s.physicalTables.orbitDistanceTable[p.orbitNumber]);

  // Axial tilt, unless one above 0 was typed.
  if (p.axialTilt <= 0) {
    p.subRoll = static_cast<Real>(io.roll2d6());
    if (p.subRoll <= 3) {
      p.axialTilt = static_cast<Real>(io.roll2d6() - 2);
    } else if (p.subRoll <= 5) {
      p.axialTilt = static_cast<Real>(io.roll2d6() - 2 + 10);
    } else if (p.subRoll <= 7) {
      p.axialTilt = static_cast<Real>(io.roll2d6() - 2 + 20);
    } else if (p.subRoll <= 10) {
      p.axialTilt = static_cast<Real>(io.roll2d6() - 2 + 30);
    } else if (p.subRoll == 11) {
      p.axialTilt = static_cast<Real>(io.roll2d6() - 2 + 40);
    } else {
      p.axialTilt = store(Expr(io.random.rnd()) * 50 + 40);
    }
  }

  // Seasons.
  const TiltBand* band = &kSteepestTilt;
  for (const auto& row : kAxialTiltSeasonTable) {
    if (row.exact ? p.axialTilt == row.below : p.axialTilt < row.below) {
      band = &row;
      break;
    }
  }
  for (int i = 0; i < 4; ++i) p.seasonFactors[i + 1] = band->factors[i];
  p.weatherFactor = store(Expr(p.weatherFactor) + band->weatherChange);
}

void computeDayNightSwing(ProgramState& s) {
  auto& p = s.physicalData;

  const HeatBand* band = &kDensestAir;
  for (const auto& row : kPressureHeatTable) {
    if (p.airPressure < row.below) {
      band = &row;
      break;
    }
  }
  // Example: 15 degrees (288 K) at 1.0 atm uses the 1.4 row, so heatCap is 720 and coolCap is
  // 43.2, quartered to 10.8. With 24-hour days, dayRise is 24 x 0.5 x 0.5 = 6, and nightDrop is 24
  // x 0.5 x 1 = 12, capped to 10.8.
  const Expr kelvin = Expr(p.temperature) + 273;
  p.heatRate = store(band->heatRate);
  p.heatCap = store(band->heatCap * kelvin);
  p.coolRate = store(band->coolRate);
  p.coolCap = store(band->coolCap * kelvin);
  p.coolCap = store(Expr(p.coolCap) * 0.25L);

  // Temperatures from 10 to 20 degrees leave the factor unchanged.
  if (p.temperature > 30) {
    p.weatherFactor = store(Expr(p.weatherFactor) + 3);
  } else if (p.temperature > 25) {
    p.weatherFactor = store(Expr(p.weatherFactor) + 2);
  } else if (p.temperature > 20) {
    p.weatherFactor = store(Expr(p.weatherFactor) + 1);
  } else if (p.temperature < 10) {
    p.weatherFactor = store(Expr(p.weatherFactor) - 1);
  }

  p.localDaysPerStandardDay = store(24 / Expr(p.rotationPeriod));
  // A quarter year in local days. An endless year makes this infinite, and writeTemperatureTable
  // then prints the season names without days.
  p.daysPerSeason = store(Expr(p.orbitalPeriod) * 365.25L * 0.25L * p.localDaysPerStandardDay);
  p.dayRise = store(Expr(p.rotationPeriod) * 0.5L * p.heatRate);
  if (p.dayRise > p.heatCap) p.dayRise = p.heatCap;
  p.nightDrop = store(Expr(p.rotationPeriod) * 0.5L * p.coolRate);
  if (p.nightDrop > p.coolCap) p.nightDrop = p.coolCap;

  // Airless worlds end at 0, after all the earlier changes.
  if (s.currentWorld.atmosphereCode == 0) p.weatherFactor = 0;
}

}  // namespace wg
