/*
 * Splits a fixed-column sector record into the fields of SectorRecord and derives its primary star
 * code. parseSectorRecord picks the file's column offsets, which are looked up once per file name
 * and then cached. It builds a RecordLayout whose start columns shift groups of fields by those
 * offsets, cuts the record text, and derives the luminosity digit and star code from the stellar
 * data. RecordLayout::cut copies fixed-size blocks when the text holds every field. Otherwise it
 * cuts field by field with mid rules, so a short line gives short or empty fields.
 */
#include <cstring>

#include "console/numbers.h"
#include "sector/sector.h"
#include "tables/sector_column_offsets.h"

namespace wg {

namespace sector {

// A start before column 1 uses up part of the length: mid("abcdef", -1, 4) keeps 4 - 2 = 2
// characters from column 1, giving "ab". substr stops at the text's end.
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
  // "ab.txt" gives "ab"; a name of four characters or fewer gives an empty text.
  return std::string(fileName.substr(0, fileName.size() >= 4 ? fileName.size() - 4 : 0));
}

}  // namespace sector

namespace {

using OffsetRow = tables::SectorColumnOffsetRow;

// The offset row of a sector file, none for the base layout. Every record of
// a file asks for the same row: the last one is remembered.
const OffsetRow* offsetRowOf(const std::string& fileName) {
  // The cache is kept per thread and is refreshed only when the file name changes.
  static thread_local std::string lastName;
  static thread_local const OffsetRow* lastRow = nullptr;
  if (fileName != lastName) {
    lastName = fileName;
    lastRow = nullptr;
    for (const auto& row : tables::sectorColumnOffsetRows()) {
      // No break: when several rows share a file name, the last one is used. No row leaves
      // nullptr, and setColumnOffsets then gives all four offsets 0.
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

namespace sector {

namespace {

// textValue() of a field of a few columns; one of blanks and digits is the
// number itself.
inline Real fieldValue(std::string_view field) {
  // Blanks are skipped, so " 7" and "7 " both give 7 and "1 2" gives 12. Any other character sends
  // the whole field to textValue.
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

// Len characters from src into a text, in place when it has that length.
template <std::size_t Len>
inline void put(std::string& into, const char* src) {
  // Reads Len characters from src; cut calls it only after checking that the text reaches
  // wholeEnd_.
  if (into.size() == Len) [[likely]] {
    std::memcpy(into.data(), src, Len);
  } else {
    into.assign(src, Len);
  }
}

}  // namespace

RecordLayout::RecordLayout(const SectorColumnOffsets& offsets) {
  // The Real offsets are truncated toward zero.
  const auto o1 = static_cast<long long>(offsets.ixOffset);
  const auto o2 = static_cast<long long>(offsets.zoneOffset);
  const auto o3 = static_cast<long long>(offsets.uwpOffset);
  const auto o4 = static_cast<long long>(offsets.stellarOffset);
  o1_ = static_cast<std::ptrdiff_t>(o1);
  o2_ = static_cast<std::ptrdiff_t>(o2);
  o3_ = static_cast<std::ptrdiff_t>(o3);
  // Name and taint sit at fixed columns. Profile and remarks move by the UWP offset, and
  // importance, extensions and bases by the ix offset. Zone, PBG, worlds and allegiance add the
  // zone offset on top, and the stellar data adds all four. With all offsets 0 the starport is at
  // 27, the zone at 109 and the stellar data at 123.
  const long long starts[kFields] = {6,         27 + o3,        28 + o3,        29 + o3,        30 + o3,
                                     31 + o3,   32 + o3,        33 + o3,        35 + o3,        37 + o3,
                                     50,        80 + o1,        86 + o1,        94 + o1,        106 + o1,
                                     109 + o1 + o2, 111 + o1 + o2, 112 + o1 + o2, 113 + o1 + o2, 115 + o1 + o2,
                                     118 + o1 + o2, 123 + o1 + o2 + o4};
  whole_ = true;
  wholeEnd_ = 0;
  for (std::size_t k = 0; k < kFields; ++k) {
    start_[k] = starts[k];
    // Every field but the stellar data is cut straight from a text long
    // enough to hold it whole.
    if (k + 1 < kFields) {
      // A start before column 1 turns off the fast path, whose pointer arithmetic assumes columns
      // from 1.
      if (starts[k] < 1) whole_ = false;
      // With all offsets 0, the allegiance ends furthest out, at 118 + 2 - 1 = 119, so wholeEnd_
      // is 119.
      wholeEnd_ = std::max<long long>(wholeEnd_, starts[k] - 1 + static_cast<long long>(kLengths[k]));
    }
  }
}

void RecordLayout::cut(SectorRecord& r, std::string_view t) const {
  if (whole_ && static_cast<long long>(t.size()) >= wholeEnd_) {
    // Column c of each block at its base + c.
    const char* const text = t.data() - 1;
    const char* const profile = text + o3_;
    const char* const extensions = text + o1_;
    const char* const zone = extensions + o2_;
    put<31>(r.nameField, text + 6);
    put<1>(r.starportClass, profile + 27);
    put<1>(r.sizeChar, profile + 28);
    put<1>(r.atmosphereChar, profile + 29);
    put<1>(r.hydrographicsChar, profile + 30);
    put<1>(r.populationChar, profile + 31);
    put<1>(r.governmentChar, profile + 32);
    put<1>(r.lawChar, profile + 33);
    put<1>(r.techChar, profile + 35);
    put<47>(r.remarks, profile + 37);
    put<1>(r.taintChar, text + 50);
    put<2>(r.importanceField, extensions + 80);
    put<5>(r.economicExtension, extensions + 86);
    put<4>(r.culturalExtension, extensions + 94);
    put<2>(r.bases, extensions + 106);
    put<1>(r.travelZone, zone + 109);
    put<1>(r.populationMultiplierChar, zone + 111);
    put<1>(r.beltsChar, zone + 112);
    put<1>(r.gasGiantsChar, zone + 113);
    // The worlds field is read as a number, not kept as text.
    r.worldCount = fieldValue(std::string_view(zone + 115, 2));
    put<2>(r.allegiance, zone + 118);
  } else {
    // The nullptr slots are the worlds field, read as a number, and the stellar data, cut after
    // the loop.
    std::string* const texts[kFields] = {
        &r.nameField,  &r.starportClass, &r.sizeChar,          &r.atmosphereChar,    &r.hydrographicsChar,
        &r.populationChar, &r.governmentChar, &r.lawChar,      &r.techChar,          &r.remarks,
        &r.taintChar,  &r.importanceField, &r.economicExtension, &r.culturalExtension, &r.bases,
        &r.travelZone, &r.populationMultiplierChar, &r.beltsChar, &r.gasGiantsChar, nullptr,
        &r.allegiance, nullptr};
    for (std::size_t k = 0; k + 1 < kFields; ++k) {
      const auto len = static_cast<long long>(kLengths[k]);
      if (texts[k] != nullptr) {
        sector::cut(*texts[k], t, start_[k], len);
      } else {
        r.worldCount = fieldValue(midView(t, start_[k], len));
      }
    }
  }
  // The stellar data is always cut with mid rules; a record shorter than 123 columns (at zero
  // offsets) gives short or empty stellar data.
  sector::cut(r.stellarData, t, start_[kFields - 1], static_cast<long long>(kLengths[kFields - 1]));
}

}  // namespace sector

void parseSectorRecord(ProgramState& s) {
  // The offsets are set before the layout is built from them, and the star code comes last because
  // it reads the stellarData just cut.
  selectColumnOffsets(s);
  const sector::RecordLayout layout(s.sectorColumnOffsets);
  layout.cut(s.sectorRecord, s.sectorRecord.text);
  derivePrimaryStarCode(s);
}

void derivePrimaryStarCode(ProgramState& s) {
  auto& r = s.sectorRecord;
  sector::setPrimaryStarCode(r, sector::luminosityDigitOf(r.stellarData));
}

namespace sector {

char luminosityDigitOf(std::string_view star) {
  const std::size_t n = star.size();
  // The luminosity class: columns 4 to 6 up to the first blank (past the end
  // of the field nothing follows).
  const char a = n > 3 ? star[3] : ' ';
  const char b = n > 4 ? star[4] : ' ';
  const char c = n > 5 ? star[5] : ' ';
  char digit = 0;
  if (a == ' ') {
    // empty: no digit
  } else if (b == ' ') {
    if (a == 'V' || a == 'D') digit = '5';  // V, D
  } else if (c == ' ') {
    if (a == 'I' && b == 'I') {
      digit = '2';  // II
    } else if (a == 'I' && b == 'V') {
      digit = '4';  // IV
    } else if (a == 'V' && b == 'I') {
      digit = '5';  // VI
    }
  } else if (a == 'I' && b == 'I' && c == 'I') {
    digit = '3';  // III
  }
  return digit;
}

void setPrimaryStarCode(SectorRecord& r, char digit) {
  // A 0 digit leaves luminosityDigit as it was, so the code is built from the earlier digit.
  if (digit != 0) {
    if (r.luminosityDigit.size() == 1) {
      r.luminosityDigit[0] = digit;
    } else {
      r.luminosityDigit.assign(1, digit);
    }
  }
  // The star code: its first two columns and the luminosity digit.
  const std::string& star = r.stellarData;
  // "G2 V" with digit 5 gives "G25". A one-character stellar field gives one character plus the
  // digit. The code is resized only when its length changes.
  const std::size_t codeLength = std::min<std::size_t>(star.size(), 2);
  const std::string& lum = r.luminosityDigit;
  std::string& code = r.primaryStarCode;
  if (code.size() != codeLength + lum.size()) code.resize(codeLength + lum.size());
  for (std::size_t k = 0; k < codeLength; ++k) code[k] = star[k];
  for (std::size_t k = 0; k < lum.size(); ++k) code[codeLength + k] = lum[k];
}

}  // namespace sector

}  // namespace wg
