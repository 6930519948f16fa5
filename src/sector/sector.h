// Sector data and world selection: start-up, the sector file list, the
// record parser, the search by name or by profile ranges, the choice and the
// neighbourhood window of the chosen world.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "records/program_state.h"

namespace wg {

// Start-up: palette, colours, random seed.
void programStartup(ProgramState& s);

// World lookup: name prompt, file list, scan, choice, reload.
void lookupWorld(ProgramState& s);
void promptWorldName(ProgramState& s);
void loadSectorFileList(ProgramState& s);
void scanSectorFiles(ProgramState& s);
void chooseMatch(ProgramState& s);
void reloadChosenSector(ProgramState& s);

// One key into ControlState.overlayMode; "q" ends, "r" restarts.
void waitForKey(ProgramState& s);

// Search by profile ranges.
void uwpDigitValue(ProgramState& s);
void searchCriteriaDialog(ProgramState& s);
void matchWorldCriteria(ProgramState& s);

// Record parser.
void parseSectorRecord(ProgramState& s);
void selectColumnOffsets(ProgramState& s);
void derivePrimaryStarCode(ProgramState& s);

// Neighbourhood window and hex grid.
void locateWorldHex(ProgramState& s);
void computeHexNeighbours(ProgramState& s);
void cutNeighbourhood(ProgramState& s);
void buildHexGridIndex(ProgramState& s);
void findWorldGridPosition(ProgramState& s);

namespace sector {

// MID$: up to len characters from 1-based column start; shorter or empty
// where the text ends earlier.
std::string mid(std::string_view text, long long start, long long len);
// mid() without a copy.
inline std::string_view midView(std::string_view text, long long start, long long len) {
  if (start < 1) {
    len += start - 1;
    start = 1;
  }
  const auto from = static_cast<std::size_t>(start - 1);
  if (len <= 0 || from >= text.size()) return {};
  return text.substr(from, static_cast<std::size_t>(len));
}
// Sets a text, in place when the length is unchanged (the part may come from
// the text itself).
inline void setText(std::string& into, std::string_view part) {
  if (into.size() == part.size()) {
    if (!part.empty()) std::memmove(into.data(), part.data(), part.size());
  } else {
    into.assign(part.data(), part.size());
  }
}
// mid() into an existing text.
inline void cut(std::string& into, std::string_view text, long long start, long long len) {
  setText(into, midView(text, start, len));
}

// Where the fields of a record lie for one file's column offsets.
class RecordLayout {
 public:
  explicit RecordLayout(const SectorColumnOffsets& offsets);
  // Cuts every field of the record layout from text into r; the star code is
  // derived apart.
  void cut(SectorRecord& r, std::string_view text) const;

  // Field numbers, in the order of kLengths.
  enum Field : std::size_t {
    kName = 0, kStarport, kSize, kAtmosphere, kHydrographics, kPopulation, kGovernment, kLaw,
    kTech = 8, kStellar = 21
  };
  // One field of a record text as cut() cuts it, without a copy.
  std::string_view field(std::string_view text, Field k) const {
    return midView(text, start_[k], static_cast<long long>(kLengths[k]));
  }
  // Whether a text holds every field but the stellar data whole; field() of
  // such a text is then fieldWhole().
  bool holdsWhole(std::string_view text) const {
    return whole_ && static_cast<long long>(text.size()) >= wholeEnd_;
  }
  std::string_view fieldWhole(std::string_view text, Field k) const {
    return {text.data() + (start_[k] - 1), kLengths[k]};
  }

 private:
  static constexpr std::size_t kFields = 22;
  // Name, profile, remarks, taint, importance, extensions, bases, zone, PBG,
  // worlds, allegiance, stellar data.
  static constexpr std::size_t kLengths[kFields] = {31, 1, 1, 1, 1, 1, 1, 1, 1, 47, 1,
                                                    2,  5, 4, 2, 1, 1, 1, 1, 2, 2,  14};
  long long start_[kFields];  // start columns, from 1
  std::ptrdiff_t o1_, o2_, o3_;
  long long wholeEnd_;        // the text length that holds all but the stellar data
  bool whole_;                // every start column lies within a text
};

// The luminosity digit of a stellar data field, 0 for a class outside the
// table.
char luminosityDigitOf(std::string_view star);
// Sets the luminosity digit (unless 0) and the primary star code from the
// stellar data.
void setPrimaryStarCode(SectorRecord& r, char digit);

// The profile characters of a record.
struct ProfileView {
  std::string_view starport, size, atmosphere, hydrographics, population, government, law, tech;
};
// Whether a starport is the one wanted (any when none is).
inline bool starportMatches(const SearchCriteria& c, std::string_view port) {
  const std::string& wanted = c.wantedStarport;
  return wanted.empty() || (wanted.size() == port.size() && wanted[0] == port[0] && std::string_view(wanted) == port);
}
// Whether a profile lies within the search criteria.
bool profileMatches(const SearchCriteria& c, const ProfileView& p);

// Lower-cases the letters A to Z only.
std::string lowerAscii(std::string_view text);
// The sector name shown for a file name: the name less its last four
// characters.
std::string sectorName(std::string_view fileName);

}  // namespace sector

}  // namespace wg
