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
  for (const auto& row : tables::sectorColumnOffsetRows()) {
    if (row.fileName == s.sectorData.fileName) {
      off.ixOffset = static_cast<Real>(row.ixOffset);
      off.zoneOffset = static_cast<Real>(row.zoneOffset);
      off.uwpOffset = static_cast<Real>(row.uwpOffset);
      off.stellarOffset = static_cast<Real>(row.stellarOffset);
    }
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

  r.nameField = mid(t, 6, 31);
  r.starportClass = mid(t, 27 + o3, 1);
  r.sizeChar = mid(t, 28 + o3, 1);
  r.atmosphereChar = mid(t, 29 + o3, 1);
  r.hydrographicsChar = mid(t, 30 + o3, 1);
  r.populationChar = mid(t, 31 + o3, 1);
  r.governmentChar = mid(t, 32 + o3, 1);
  r.lawChar = mid(t, 33 + o3, 1);
  r.techChar = mid(t, 35 + o3, 1);
  r.remarks = mid(t, 37 + o3, 47);
  r.taintChar = mid(t, 50, 1);
  r.importanceField = mid(t, 80 + o1, 2);
  r.economicExtension = mid(t, 86 + o1, 5);
  r.culturalExtension = mid(t, 94 + o1, 4);
  r.bases = mid(t, 106 + o1, 2);
  r.travelZone = mid(t, 109 + o1 + o2, 1);
  r.populationMultiplierChar = mid(t, 111 + o1 + o2, 1);
  r.beltsChar = mid(t, 112 + o1 + o2, 1);
  r.gasGiantsChar = mid(t, 113 + o1 + o2, 1);
  r.worldCount = console::store(console::textValue(mid(t, 115 + o1 + o2, 2)));
  r.allegiance = mid(t, 118 + o1 + o2, 2);
  r.stellarData = mid(t, 123 + o1 + o2 + o4, 14);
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
