// The record parser on an arbitrary record under every file's column
// offsets: the first byte picks the file name from the sector file list.
#include <cmath>
#include <cstdint>
#include <memory>

#include "console/console.h"
#include "fuzz_support.h"
#include "records/program_state.h"
#include "sector/sector.h"
#include "support/headless.h"

using namespace wg;

namespace {

using fuzz::harness;

// A field cut from the record: no longer than its width, and empty or a
// piece of the record.
bool fieldOf(const std::string& field, std::size_t width, const std::string& text) {
  return field.size() <= width && (field.empty() || text.find(field) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& x = harness();
  console::setCurrentPlatform(&x.h.io);
  auto& s = *x.state;
  fuzz::Bytes in(data, size);
  const auto& names = fuzz::sectorFileNames();
  // One past the list: a name without offsets of its own.
  const std::size_t pick = in.byte() % (names.size() + 1);
  s.sectorData.fileName = pick < names.size() ? names[pick] : std::string("NOT LISTED.DAT");
  s.sectorRecord = SectorRecord{};
  s.sectorRecord.text = in.rest();
  x.h.errors.clear();
  x.h.dialogTexts.clear();

  parseSectorRecord(s);

  const auto& r = s.sectorRecord;
  const std::string& t = r.text;
  FUZZ_CHECK(x.h.errors.empty());
  FUZZ_CHECK(fieldOf(r.nameField, 31, t));
  for (const std::string* one : {&r.starportClass, &r.sizeChar, &r.atmosphereChar, &r.hydrographicsChar,
                                 &r.populationChar, &r.governmentChar, &r.lawChar, &r.techChar, &r.taintChar,
                                 &r.travelZone, &r.populationMultiplierChar, &r.beltsChar, &r.gasGiantsChar}) {
    FUZZ_CHECK(fieldOf(*one, 1, t));
  }
  FUZZ_CHECK(fieldOf(r.remarks, 47, t));
  FUZZ_CHECK(fieldOf(r.importanceField, 2, t));
  FUZZ_CHECK(fieldOf(r.economicExtension, 5, t));
  FUZZ_CHECK(fieldOf(r.culturalExtension, 4, t));
  FUZZ_CHECK(fieldOf(r.bases, 2, t));
  FUZZ_CHECK(fieldOf(r.allegiance, 2, t));
  FUZZ_CHECK(fieldOf(r.stellarData, 14, t));
  FUZZ_CHECK(r.primaryStarCode.size() <= 3);
  FUZZ_CHECK(std::isfinite(r.worldCount) && r.worldCount > -10 && r.worldCount < 100);

  // The profile characters to values, as the search and the decode read them.
  for (const std::string* c : {&r.starportClass, &r.sizeChar, &r.atmosphereChar, &r.hydrographicsChar,
                               &r.populationChar, &r.governmentChar, &r.lawChar, &r.techChar}) {
    s.subroutineArgs.digitChar = *c;
    uwpDigitValue(s);
    const Real v = s.subroutineArgs.digitValue;
    FUZZ_CHECK(v >= 0 && v <= 22 && v == std::floor(v));
  }
  return 0;
}
