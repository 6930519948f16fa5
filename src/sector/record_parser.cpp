#include "console/numbers.h"
#include "sector/sector.h"
#include "tables/sector_column_offsets.h"

namespace wg {

namespace sector {

std::string mid(std::string_view text, long long start, long long len) {
  if (len <= 0) return {};
  if (start < 1) {
    len += start - 1;
    start = 1;
    if (len <= 0) return {};
  }
  auto from = static_cast<std::size_t>(start - 1);
  if (from >= text.size()) return {};
  return std::string(text.substr(from, static_cast<std::size_t>(len)));
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string sectorName(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0));
}

}  // namespace sector

void selectColumnOffsets(ProgramState& s) {
  auto& off = s.sectorColumnOffsets;
  off.ixOffset = 0;
  off.zoneOffset = 0;
  off.uwpOffset = 0;
  off.stellarOffset = 0;
  // Every record of a file asks for the same row: remember the last one.
  static thread_local std::string lastName;
  static thread_local const tables::SectorColumnOffsetRow* lastRow = nullptr;
  if (s.sectorData.fileName != lastName) {
    lastName = s.sectorData.fileName;
    lastRow = nullptr;
    for (const auto& row : tables::sectorColumnOffsetRows()) {
      if (row.fileName == lastName) lastRow = &row;
    }
  }
  if (lastRow != nullptr) {
    off.ixOffset = static_cast<Real>(lastRow->ixOffset);
    off.zoneOffset = static_cast<Real>(lastRow->zoneOffset);
    off.uwpOffset = static_cast<Real>(lastRow->uwpOffset);
    off.stellarOffset = static_cast<Real>(lastRow->stellarOffset);
  }
}

void parseSectorRecord(ProgramState& s) {
  selectColumnOffsets(s);
  auto& r = s.sectorRecord;
  const auto& off = s.sectorColumnOffsets;
  const std::string& t = r.text;
  const long long o1 = console::roundHalfEven(off.ixOffset);
  const long long o2 = console::roundHalfEven(off.zoneOffset);
  const long long o3 = console::roundHalfEven(off.uwpOffset);
  const long long o4 = console::roundHalfEven(off.stellarOffset);
  using sector::mid;

  sector::cut(r.nameField, t, 6, 31);
  sector::cut(r.starportClass, t, 27 + o3, 1);
  sector::cut(r.sizeChar, t, 28 + o3, 1);
  sector::cut(r.atmosphereChar, t, 29 + o3, 1);
  sector::cut(r.hydrographicsChar, t, 30 + o3, 1);
  sector::cut(r.populationChar, t, 31 + o3, 1);
  sector::cut(r.governmentChar, t, 32 + o3, 1);
  sector::cut(r.lawChar, t, 33 + o3, 1);
  sector::cut(r.techChar, t, 35 + o3, 1);
  sector::cut(r.remarks, t, 37 + o3, 47);
  sector::cut(r.taintChar, t, 50, 1);
  sector::cut(r.importanceField, t, 80 + o1, 2);
  sector::cut(r.economicExtension, t, 86 + o1, 5);
  sector::cut(r.culturalExtension, t, 94 + o1, 4);
  sector::cut(r.bases, t, 106 + o1, 2);
  sector::cut(r.travelZone, t, 109 + o1 + o2, 1);
  sector::cut(r.populationMultiplierChar, t, 111 + o1 + o2, 1);
  sector::cut(r.beltsChar, t, 112 + o1 + o2, 1);
  sector::cut(r.gasGiantsChar, t, 113 + o1 + o2, 1);
  r.worldCount = console::store(console::textValue(mid(t, 115 + o1 + o2, 2)));
  sector::cut(r.allegiance, t, 118 + o1 + o2, 2);
  sector::cut(r.stellarData, t, 123 + o1 + o2 + o4, 14);
  derivePrimaryStarCode(s);
}

void derivePrimaryStarCode(ProgramState& s) {
  auto& r = s.sectorRecord;
  r.primaryStarCode = sector::mid(r.stellarData, 1, 2);
  std::string classText;
  for (std::size_t pos = 4; pos <= 6; ++pos) {
    if (pos > r.stellarData.size()) continue;
    char c = r.stellarData[pos - 1];
    if (c == ' ') break;
    classText += c;
  }
  if (classText == "II") {
    r.luminosityDigit = "2";
  } else if (classText == "III") {
    r.luminosityDigit = "3";
  } else if (classText == "IV") {
    r.luminosityDigit = "4";
  } else if (classText == "V" || classText == "VI" || classText == "D") {
    r.luminosityDigit = "5";
  }
  r.primaryStarCode += r.luminosityDigit;
}

}  // namespace wg
