/*
 * Handles the search by profile. searchCriteriaDialog fills SearchCriteria from the user's
 * entries, and profileMatches tests a record's profile characters against those ranges.
 * matchWorldCriteria lists each matching record and stores its file and line for the choice; for
 * the first 2000 matches it also stores the text for the world list. Profile characters become
 * numbers through one 256-entry table, shared by uwpDigitValue and the scan.
 */
#include <array>

#include "console/numbers.h"
#include "sector/sector.h"

namespace wg {

namespace {

// Matches beyond this count still get a choosable slot but no text in matchTexts.
constexpr Real kMaxRecordedMatches = 2000;
constexpr Real kMaxListedMatches = 20000;

// One row of the range dialog: its two prompts, pointers to the SearchCriteria fields they fill,
// and the upper bound used when both entries are 0.
struct RangeRow {
  const char* minPrompt;
  const char* maxPrompt;
  Real SearchCriteria::*minField;
  Real SearchCriteria::*maxField;
  Real fullMax;
};

// The ranges in the order they are asked. profileMatches tests law before government, but any
// failed range rejects the record, so the order of the tests does not change the result.
constexpr std::array<RangeRow, 7> kRangeRows = {{
    {" Minimal Size ", " Maximal Size ", &SearchCriteria::minSize, &SearchCriteria::maxSize, 10},
    {" Minimal Atmosphere ", " Maximal Atmoshere ", &SearchCriteria::minAtmosphere,
     &SearchCriteria::maxAtmosphere, 14},
    {" Minimal Hydrographics ", " Maximal Hydrographics ", &SearchCriteria::minHydrographics,
     &SearchCriteria::maxHydrographics, 10},
    {" Minimal Population ", " Maximal Population ", &SearchCriteria::minPopulation,
     &SearchCriteria::maxPopulation, 10},
    {" Minimal Government ", " Maximal Government ", &SearchCriteria::minGovernment,
     &SearchCriteria::maxGovernment, 14},
    {" Minimal Law Level ", " Maximal Law Level ", &SearchCriteria::minLawLevel,
     &SearchCriteria::maxLawLevel, 12},
    {" Minimal Tech Level ", " Maximal Tech Level ", &SearchCriteria::minTechLevel,
     &SearchCriteria::maxTechLevel, 20},
}};

// uwpDigitValue of one character: the digits 1 to 9, the letters A to N
// without I; 0 for anything else.
constexpr std::array<Real, 256> kCharValues = [] {
  // Every other byte stays 0, so '0', 'I', lower-case letters and blanks all count as 0. For
  // example, 'A' is 10, 'H' is 17, 'J' is 18 and 'N' is 22.
  std::array<Real, 256> values{};
  for (int d = 1; d <= 9; ++d) values['0' + d] = static_cast<Real>(d);
  constexpr std::string_view kLetters = "ABCDEFGHJKLMN";
  for (std::size_t k = 0; k < kLetters.size(); ++k) values[static_cast<unsigned char>(kLetters[k])] = static_cast<Real>(10 + k);
  return values;
}();

// uwpDigitValue without the record: a single character from the table.
Real digitValueOf(std::string_view c) {
  // A single character goes through the table; longer text is read as a number, and a result at or
  // below 0 becomes 0.
  if (c.size() == 1) return kCharValues[static_cast<unsigned char>(c[0])];
  if (c.empty()) return 0;
  const Real v = console::store(console::textValue(c));
  return v > 0 ? v : 0;
}

}  // namespace

void uwpDigitValue(ProgramState& s) {
  auto& a = s.subroutineArgs;
  a.digitValue = digitValueOf(a.digitChar);
}

void searchCriteriaDialog(ProgramState& s) {
  auto& screen = s.io->screen;
  auto& c = s.searchCriteria;
  screen.printLine(
      " If you hit ENTER without a number on both values, the system will set the full  available "
      "range, e.g. 0-10 for planetary size, or A to X for starports.");
  screen.printLine();
  c.wantedStarport = s.io->inputText(" Starport Type ");
  // Only ASCII lower-case letters are upper-cased; every other character is kept as typed.
  for (char& ch : c.wantedStarport) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  screen.printLine();
  for (std::size_t k = 0; k < kRangeRows.size(); ++k) {
    const RangeRow& row = kRangeRows[k];
    Real& lo = c.*row.minField;
    Real& hi = c.*row.maxField;
    lo = s.io->inputNumber(row.minPrompt);
    hi = s.io->inputNumber(row.maxPrompt);
    // A maximum below the minimum is raised to it, so 5 then 3 keeps only 5. Two zeros then become
    // the full range, for example 0 to 10 for size, so a range of exactly 0 cannot be asked for.
    if (lo > hi) hi = lo;
    if (lo == 0 && hi == 0) hi = row.fullMax;
    if (k + 1 < kRangeRows.size()) screen.printLine();
  }
}

namespace sector {

bool profileMatches(const SearchCriteria& c, const ProfileView& p) {
  if (!starportMatches(c, p.starport)) return false;
  auto outside = [](Real v, Real lo, Real hi) { return v < lo || v > hi; };
  Real size = digitValueOf(p.size);
  // A size character S counts as 0.4: inside a range that starts at 0, outside one that starts at
  // 1.
  if (p.size.size() == 1 && p.size[0] == 'S') size = 0.4f;
  if (outside(size, c.minSize, c.maxSize)) return false;
  if (outside(digitValueOf(p.atmosphere), c.minAtmosphere, c.maxAtmosphere)) return false;
  if (outside(digitValueOf(p.hydrographics), c.minHydrographics, c.maxHydrographics)) return false;
  if (outside(digitValueOf(p.population), c.minPopulation, c.maxPopulation)) return false;
  if (outside(digitValueOf(p.law), c.minLawLevel, c.maxLawLevel)) return false;
  if (outside(digitValueOf(p.government), c.minGovernment, c.maxGovernment)) return false;
  return !outside(digitValueOf(p.tech), c.minTechLevel, c.maxTechLevel);
}

}  // namespace sector

void matchWorldCriteria(ProgramState& s) {
  const auto& r = s.sectorRecord;
  // The subroutine's record is left as uwpDigitValue of the tech character,
  // the last of the profile, leaves it.
  sector::setText(s.subroutineArgs.digitChar, r.techChar);
  // digitValue is set before the profile test, so it holds this record's tech value whether or not
  // the record matches.
  s.subroutineArgs.digitValue = digitValueOf(r.techChar);
  if (!sector::profileMatches(s.searchCriteria, {r.starportClass, r.sizeChar, r.atmosphereChar, r.hydrographicsChar,
                                                 r.populationChar, r.governmentChar, r.lawChar, r.techChar})) {
    return;
  }

  auto& look = s.worldLookup;
  auto& screen = s.io->screen;
  look.matchNumber = look.matchNumber + 1;
  const Real n = look.matchNumber;
  const std::string sector = sector::sectorName(s.sectorData.fileName);
  screen.printRaw(console::formatUsing("#####, ", n));
  screen.print(r.nameField);
  screen.printLine(sector);

  // Past the last choosable entry the scan stops (see scanSectorFiles).
  if (n > kMaxListedMatches) {
    s.io->raiseError(console::kSubscriptOutOfRange);
    return;
  }
  look.matchLines[n] = look.scanLine;
  look.matchFiles[n] = look.scanFile;
  // The world list holds the first 2000 matches; the overflow is reported
  // once and later matches stay choosable but are not listed there.
  if (n <= kMaxRecordedMatches) {
    s.searchResults.matchTexts[n] = sector + " " + r.text;
    s.searchResults.matchCount = n;
  } else if (n == kMaxRecordedMatches + 1) {
    s.io->raiseError(console::kSubscriptOutOfRange);
  }
  // After every 20th match the listing pauses for a key (where q or r end or restart through
  // waitForKey), then clears the screen.
  if (console::roundHalfEven(n) % 20 == 0) {
    waitForKey(s);
    screen.cls();
    screen.printLine();
    screen.printLine();
  }
}

}  // namespace wg
