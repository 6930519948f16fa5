// Records of the world lookup: the sector file list, the parsed record, the
// loaded sector, the search and the neighbourhood window.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;
using console::Table;

struct SectorFileList {
  Table<std::string, 101> fileName;
  Table<std::string, 101> secondName;
  Real lastEntry = 0;  // index of the last real entry
};

struct SectorColumnOffsets {
  Real ixOffset = 0;
  Real zoneOffset = 0;
  Real uwpOffset = 0;
  Real stellarOffset = 0;
};

struct SectorRecord {
  std::string text;
  std::string nameField;
  std::string starportClass;
  std::string sizeChar;
  std::string atmosphereChar;
  std::string hydrographicsChar;
  std::string populationChar;
  std::string governmentChar;
  std::string lawChar;
  std::string techChar;
  std::string remarks;
  std::string taintChar;
  std::string importanceField;
  std::string economicExtension;
  std::string culturalExtension;
  std::string bases;
  std::string travelZone;
  std::string populationMultiplierChar;
  std::string beltsChar;
  std::string gasGiantsChar;
  Real worldCount = 0;
  std::string allegiance;
  std::string stellarData;
  std::string primaryStarCode;
  std::string luminosityDigit;
};

struct SectorData {
  std::string fileName;
  Real fileIndex = 0;
  Real lineCount = 0;
  Table<std::string, 1001> lines;
  Real chosenLine = 0;
};

struct SearchResults {
  std::string typedName;
  Real matchCount = 0;
  Table<std::string, 2001> matchTexts;
  Real lastTechDigit = 0;
};

struct WorldLookup {
  Real criteriaMode = 0;
  Real matchNumber = 0;
  Table<Real, 20001> matchLines;
  Table<Real, 20001> matchFiles;
  Real chosenNumber = 0;
  Real chosenFileIndex = 0;
  Real scanFile = 0;  // list index of the file being scanned
  Real scanLine = 0;  // record number within it
};

struct SearchCriteria {
  std::string wantedStarport;
  Real minSize = 0, maxSize = 0;
  Real minAtmosphere = 0, maxAtmosphere = 0;
  Real minHydrographics = 0, maxHydrographics = 0;
  Real minPopulation = 0, maxPopulation = 0;
  Real minGovernment = 0, maxGovernment = 0;
  Real minLawLevel = 0, maxLawLevel = 0;
  Real minTechLevel = 0, maxTechLevel = 0;
};

struct Neighbourhood {
  Real worldColumn = 0;
  Real worldRow = 0;
  Table<Real, 7> neighbourHexes;
  Table<Table<Real, 101>, 101> hexGrid;  // [column][row]
  Real originColumn = 0;
  Real originRow = 0;
  Real recordColumn = 0;  // a trade partner's sector column
  Real recordHexRow = 0;  // a trade partner's sector row
};

struct NeighbourhoodWindow {
  Real radius = 6;
  Real cellCount = 169;
  Real worldHexNumber = 0;
  Real foundRow = 0;
};

}  // namespace wg
