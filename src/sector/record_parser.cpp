#include <cstring>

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

namespace {

using OffsetRow = tables::SectorColumnOffsetRow;

// The offset row of a sector file, none for the base layout. Every record of
// a file asks for the same row: the last one is remembered.
const OffsetRow* offsetRowOf(const std::string& fileName) {
  static thread_local std::string lastName;
  static thread_local const OffsetRow* lastRow = nullptr;
  if (fileName != lastName) {
    lastName = fileName;
    lastRow = nullptr;
    for (const auto& row : tables::sectorColumnOffsetRows()) {
      if (row.fileName == lastName) lastRow = &row;
    }
  }
  return lastRow;
}

void setColumnOffsets(ProgramState& s, const OffsetRow* row) {
  auto& off = s.sectorColumnOffsets;
  off.ixOffset = row != nullptr ? static_cast<Real>(row->ixOffset) : 0;
  off.zoneOffset = row != nullptr ? static_cast<Real>(row->zoneOffset) : 0;
  off.uwpOffset = row != nullptr ? static_cast<Real>(row->uwpOffset) : 0;
  off.stellarOffset = row != nullptr ? static_cast<Real>(row->stellarOffset) : 0;
}

}  // namespace

void selectColumnOffsets(ProgramState& s) { setColumnOffsets(s, offsetRowOf(s.sectorData.fileName)); }

namespace {

[[gnu::noinline]] void cutAnyField(std::string& into, std::string_view text, long long start, long long len) {
  sector::cut(into, text, start, len);
}

// textValue() of a field of a few columns; one of blanks and digits is the
// number itself.
inline Real fieldValue(std::string_view field) {
  int whole = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
    } else if (c != ' ') {
      return console::store(console::textValue(field));
    }
  }
  return static_cast<Real>(whole);
}

// cut() of a field of Len columns; a field wholly inside the record into a
// text of its length is a plain copy.
template <std::size_t Len>
inline void cutField(std::string& into, std::string_view text, long long start) {
  if (start >= 1 && static_cast<std::size_t>(start - 1) + Len <= text.size() && into.size() == Len) {
    std::memcpy(into.data(), text.data() + (start - 1), Len);
  } else {
    cutAnyField(into, text, start, static_cast<long long>(Len));
  }
}

}  // namespace

void parseSectorRecord(ProgramState& s) {
  // The offsets as selectColumnOffsets() stores them, whole numbers.
  const OffsetRow* row = offsetRowOf(s.sectorData.fileName);
  setColumnOffsets(s, row);
  const long long o1 = row != nullptr ? row->ixOffset : 0;
  const long long o2 = row != nullptr ? row->zoneOffset : 0;
  const long long o3 = row != nullptr ? row->uwpOffset : 0;
  const long long o4 = row != nullptr ? row->stellarOffset : 0;
  auto& r = s.sectorRecord;
  const std::string_view t = r.text;

  cutField<31>(r.nameField, t, 6);
  cutField<1>(r.starportClass, t, 27 + o3);
  cutField<1>(r.sizeChar, t, 28 + o3);
  cutField<1>(r.atmosphereChar, t, 29 + o3);
  cutField<1>(r.hydrographicsChar, t, 30 + o3);
  cutField<1>(r.populationChar, t, 31 + o3);
  cutField<1>(r.governmentChar, t, 32 + o3);
  cutField<1>(r.lawChar, t, 33 + o3);
  cutField<1>(r.techChar, t, 35 + o3);
  cutField<47>(r.remarks, t, 37 + o3);
  cutField<1>(r.taintChar, t, 50);
  cutField<2>(r.importanceField, t, 80 + o1);
  cutField<5>(r.economicExtension, t, 86 + o1);
  cutField<4>(r.culturalExtension, t, 94 + o1);
  cutField<2>(r.bases, t, 106 + o1);
  cutField<1>(r.travelZone, t, 109 + o1 + o2);
  cutField<1>(r.populationMultiplierChar, t, 111 + o1 + o2);
  cutField<1>(r.beltsChar, t, 112 + o1 + o2);
  cutField<1>(r.gasGiantsChar, t, 113 + o1 + o2);
  r.worldCount = fieldValue(sector::midView(t, 115 + o1 + o2, 2));
  cutField<2>(r.allegiance, t, 118 + o1 + o2);
  cutField<14>(r.stellarData, t, 123 + o1 + o2 + o4);
  derivePrimaryStarCode(s);
}

void derivePrimaryStarCode(ProgramState& s) {
  auto& r = s.sectorRecord;
  const std::string_view star = r.stellarData;
  // The luminosity class: columns 4 to 6 up to the first blank.
  std::size_t classEnd = 3;
  while (classEnd < 6 && classEnd < star.size() && star[classEnd] != ' ') ++classEnd;
  const std::string_view classText = star.size() > 3 ? star.substr(3, classEnd - 3) : std::string_view{};
  const char* digit = nullptr;
  if (classText == "II") {
    digit = "2";
  } else if (classText == "III") {
    digit = "3";
  } else if (classText == "IV") {
    digit = "4";
  } else if (classText == "V" || classText == "VI" || classText == "D") {
    digit = "5";
  }
  if (digit != nullptr) sector::setText(r.luminosityDigit, digit);
  // The star code: its first two columns and the luminosity digit.
  const std::string_view code = sector::midView(star, 1, 2);
  const std::string_view lum = r.luminosityDigit;
  if (r.primaryStarCode.size() == code.size() + lum.size()) {
    char* out = r.primaryStarCode.data();
    if (!code.empty()) std::memcpy(out, code.data(), code.size());
    if (!lum.empty()) std::memcpy(out + code.size(), lum.data(), lum.size());
  } else {
    r.primaryStarCode.assign(code);
    r.primaryStarCode += lum;
  }
}

}  // namespace wg
