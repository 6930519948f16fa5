// The physical model of the chosen world and the physical reference tables.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;
using console::Table;

struct PhysicalData {
  Real userTemperature = 0;
  Real axialTilt = 0;
  Real rotationPeriod = 0;
  Real surfaceGravity = 0;
  Real givenTemperature = 0;
  std::string spectralLetter;
  Real spectralDecimal = 0;
  Real luminosityClassIndex = 0;
  Real spectralColumn = 0;
  Real weatherFactor = 0;
  std::string starColour;
  std::string sunColour;
  Real starMass = 0;
  Real starLuminosity = 0;
  std::string luminosityClassWords;
  Real hydrographicsPrecise = 0;
  Real heavyCore = 0;
  Real moltenCore = 0;
  Real rockyBody = 0;
  std::string coreText;
  Real density = 0;
  Real worldMass = 0;
  Real airPressure = 0;
  Real atmosphereClass = 0;
  Real greenhouseFactor = 0;
  Real equivalentAltitude = 0;
  Real orbitNumber = 0;
  Real temperature = 0;
  Real orbitalPeriod = 0;
  Real nativeLifeScore = 0;
  Real nativeLife = 0;
  Real seismicFactor = 0;
  Table<Real, 5> seasonFactors;  // entries 1 to 4
  Real heatRate = 0;
  Real heatCap = 0;
  Real coolRate = 0;
  Real coolCap = 0;
  Real localDaysPerStandardDay = 0;
  Real daysPerSeason = 0;
  Real dayRise = 0;
  Real nightDrop = 0;

  // Working values of the generation.
  Real coreRoll = 0;
  Real subRoll = 0;
  Real foundTemperature = 0;
  Real orbitTemperature = 0;
  struct {
    Real lower = 0;
    Real upper = 0;
  } temperatureWindow;  // both bounds exclusive
};

// Tables loaded from the built-in table text at every pass.
struct PhysicalTables {
  Table<Table<Real, 21>, 21> bandOffsetTable;       // [hex row][11 - size]
  Table<Table<Real, 7>, 46> starMassTable;          // [spectral row][luminosity column]
  Table<Table<Real, 7>, 46> starLuminosityTable;    // [spectral row][luminosity column]
  Table<Real, 20> orbitDistanceTable;               // AU by orbit
  Table<Real, 20> orbitIrradiationTable;            // by orbit
  Table<Table<Real, 5>, 11> energyAbsorptionTable;  // [hydrographics][atmosphere class]
};

}  // namespace wg
