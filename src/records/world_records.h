// Records of the decoded world and of the report file.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;

// The chosen world's values as numbers and sentence parts. writeWorldReport reads
// populationFigure, populationDigit, techLevel and atmosphereCode from here to decide which
// sections it writes.
struct CurrentWorld {
  std::string worldName;
  Real worldSize = 0;
  Real atmosphereCode = 0;
  Real hydrographics = 0;
  Real populationDigit = 0;
  Real governmentCode = 0;
  Real lawLevel = 0;
  Real techLevel = 0;
  Real populationMultiplier = 0;
  Real populationFigure = 0;
  Real beltCount = 0;
  Real gasGiantCount = 0;
  Real capitalBonus = 0;
  Real trafficLevel = 0;
  Real portFacilityLevel = 0;
  std::string atmosphereName;
  std::string taintSentence;
  Real cloudCover = 0;
  Real humidityIndex = 0;
  std::string lawText;
  Real securityGrade = 0;
  std::string baseSentence;
  std::string tradeWordList;
  Real rotationFactor = 0;
  Real tradeNumber = 0;
};

// The sixteen flags here reappear by name in HomeWorldSnapshot, which adds techLevel and
// allegiance. A flag added here needs its twin there if the snapshot is to keep it.
struct TradeCodeFlags {
  Real agricultural = 0;
  Real asteroid = 0;
  Real barren = 0;
  Real desert = 0;
  Real fluid = 0;
  Real highPopulation = 0;
  Real ice = 0;
  Real industrial = 0;
  Real lowPopulation = 0;
  Real nonAgricultural = 0;
  Real nonIndustrial = 0;
  Real poor = 0;
  Real rich = 0;
  Real vacuum = 0;
  Real water = 0;
  Real hostileEnvironment = 0;
};

// The chosen world as the full decode left it.
struct HomeWorldSnapshot {
  Real agricultural = 0;
  Real asteroid = 0;
  Real barren = 0;
  Real desert = 0;
  Real fluid = 0;
  Real highPopulation = 0;
  Real ice = 0;
  Real industrial = 0;
  Real lowPopulation = 0;
  Real nonAgricultural = 0;
  Real nonIndustrial = 0;
  Real poor = 0;
  Real rich = 0;
  Real vacuum = 0;
  Real water = 0;
  // techLevel is kept beside the snapshot's flags; it is the same field CurrentWorld holds for the
  // world being decoded.
  Real techLevel = 0;
  Real hostileEnvironment = 0;
  std::string allegiance;
};

// openWorldReport sets reportFile to 1 and fills reportFileName just before it opens the file for
// output.
struct ReportState {
  Real reportFile = 0;
  std::string reportFileName;
  std::string recordHeading;
  std::string reportTitle;
  std::string reportText;
  std::string paragraphText;
  std::string surfaceSentence;  // made by describeSurface
};

}  // namespace wg
