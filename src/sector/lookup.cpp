#include <algorithm>
#include <new>

#include "console/numbers.h"
#include "sector/sector.h"

namespace wg {

namespace {

constexpr Real kMaxRecordsPerFile = 1000;
constexpr Real kMaxListedMatches = 20000;

// Reads the record count and the records of the open sector file into
// SectorData.lines, calling onRecord(i, line) after each record, and
// settle() before any error is reported and once the reading ends. A file
// that ends early (error 62) or holds more records than the table (error 9)
// is read no further, and lineCount is what the table holds. Returns false
// when onRecord asks to stop.
template <typename OnRecord, typename Settle>
bool readSectorRecords(ProgramState& s, OnRecord onRecord, Settle settle) {
  auto& files = s.io->files;
  auto& d = s.sectorData;
  d.lineCount = files.readNumber();
  const Real count = d.lineCount;
  for (Real i = 1; i <= count; i = i + 1) {
    if (i > kMaxRecordsPerFile) {
      settle();
      s.io->raiseError(console::kSubscriptOutOfRange);
      d.lineCount = kMaxRecordsPerFile;
      break;
    }
    if (files.atEnd()) {
      settle();
      s.io->raiseError(console::kInputPastEnd);
      d.lineCount = i - 1;
      break;
    }
    // i is a whole number within the table here.
    const std::string_view line = files.readFieldView();
    // Memory that runs out while a record is kept or tested is reported like
    // any failing step; the scan goes on with the next record.
    try {
      sector::setText(d.lines.data()[static_cast<std::size_t>(i)], line);
      if (!onRecord(i, line)) {
        settle();
        return false;
      }
    } catch (const std::bad_alloc&) {
      settle();
      s.io->raiseError(console::kOutOfMemory);
    }
  }
  settle();
  return true;
}

template <typename OnRecord>
bool readSectorRecords(ProgramState& s, OnRecord onRecord) {
  return readSectorRecords(s, onRecord, [] {});
}

void pauseAfterPage(ProgramState& s) {
  if (console::roundHalfEven(s.worldLookup.matchNumber) % 20 != 0) return;
  waitForKey(s);
  s.io->screen.cls();
  s.io->screen.printLine();
  s.io->screen.printLine();
}

// The tech digit of the record's text (column 35), for the name search.
void noteTechDigit(ProgramState& s) {
  const std::string& text = s.sectorRecord.text;
  const char c35 = text.size() >= 35 ? text[34] : ' ';
  s.searchResults.lastTechDigit = (c35 >= '1' && c35 <= '9') ? static_cast<Real>(c35 - '0') : 0;
}

// Whether the typed name is a prefix of a name field, letters without case.
bool namePrefix(std::string_view typed, std::string_view name) {
  if (typed.size() > name.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (lower(typed[i]) != lower(name[i])) return false;
  }
  return true;
}

// Name search: the record matches when the typed name is a prefix of its
// name field, letters compared without case.
void testWorldName(ProgramState& s) {
  auto& look = s.worldLookup;
  const auto& r = s.sectorRecord;
  noteTechDigit(s);

  if (!namePrefix(s.searchResults.typedName, r.nameField)) return;

  look.matchNumber = look.matchNumber + 1;
  const Real n = look.matchNumber;
  auto& screen = s.io->screen;
  screen.printRaw(console::formatUsing("########, ", n));
  screen.print(r.nameField);
  screen.printLine(sector::sectorName(s.sectorData.fileName));
  // Past the last choosable entry the scan stops (see scanSectorFiles).
  if (n > kMaxListedMatches) {
    s.io->raiseError(console::kSubscriptOutOfRange);
    return;
  }
  look.matchLines[n] = look.scanLine;
  look.matchFiles[n] = look.scanFile;
  pauseAfterPage(s);
}

}  // namespace

void programStartup(ProgramState& s) {
  s.io->screen.setPalette(1, 0xFFFFFF);
  s.io->screen.color(0, 1);
  s.io->random.randomize(s.io->clock.timer());
}

void waitForKey(ProgramState& s) {
  std::string key;
  while (key.empty()) key = s.io->keyboard.waitKey();
  s.controlState.overlayMode = key;
  if (key == "q") s.io->end();
  if (key == "r") s.io->restart();
}

void lookupWorld(ProgramState& s) {
  promptWorldName(s);
  loadSectorFileList(s);
  scanSectorFiles(s);
  chooseMatch(s);
  reloadChosenSector(s);
}

void promptWorldName(ProgramState& s) {
  auto& screen = s.io->screen;
  s.worldLookup.criteriaMode = 0;
  screen.printLine(" Enter the Worlds name (partial names are OK, capitalization is not needed)");
  screen.printLine();
  screen.printLine(" By hitting just ENTER you will access the Search Modus.");
  screen.printLine();
  s.searchResults.typedName = s.io->inputText(" ");
  // Only an empty entry opens the search by profile; blanks are a name.
  if (s.searchResults.typedName.empty()) {
    s.worldLookup.criteriaMode = 1;
    searchCriteriaDialog(s);
  }
}

void loadSectorFileList(ProgramState& s) {
  auto& list = s.sectorFileList;
  for (int i = 0; i <= 100; ++i) {
    list.fileName[i] = s.io->data.readText();
    list.secondName[i] = s.io->data.readText();
    if (list.fileName[i] == "XXX") {
      list.lastEntry = static_cast<Real>(i - 1);
      return;
    }
  }
  list.lastEntry = 100;
}

void scanSectorFiles(ProgramState& s) {
  auto& screen = s.io->screen;
  auto& look = s.worldLookup;
  auto& d = s.sectorData;
  screen.printLine();
  look.matchNumber = 0;
  for (Real f = 0; f <= s.sectorFileList.lastEntry; f = f + 1) {
    d.fileName = s.sectorFileList.fileName[f];
    look.scanFile = f;
    // A missing file has been reported (error 53); the scan goes on with
    // the next one.
    if (!s.io->files.openInput(d.fileName)) continue;
    // parseSectorRecord for every record, with the offsets picked once.
    // Each record is tested on its text in place; SectorRecord is cut from
    // it only for a match, and from the last record kept when the reading
    // ends or an error is reported. Every record is cut: each field of the
    // record is set again by the next, but the luminosity digit, which a
    // class outside its table leaves as it was, is followed record by record.
    selectColumnOffsets(s);
    const sector::RecordLayout layout(s.sectorColumnOffsets);
    const bool byProfile = look.criteriaMode == 1;
    const SearchCriteria& criteria = s.searchCriteria;
    const std::string& typed = s.searchResults.typedName;
    char luminosity = 0;     // the last luminosity digit not yet in SectorRecord
    Real pendingLine = 0;    // the record not yet cut into SectorRecord, 0 for none
    const auto cutRecord = [&](std::string_view line) {
      auto& r = s.sectorRecord;
      pendingLine = 0;
      sector::setText(r.text, line);
      layout.cut(r, line);
      sector::setPrimaryStarCode(r, luminosity);
      luminosity = 0;
    };
    const auto settle = [&] {
      if (pendingLine == 0) return;
      cutRecord(d.lines[pendingLine]);
      if (byProfile) {
        const std::string& tech = s.sectorRecord.techChar;
        sector::setText(s.subroutineArgs.digitChar, tech);
        uwpDigitValue(s);
      } else {
        noteTechDigit(s);
      }
    };
    const bool goOn = readSectorRecords(
        s,
        [&](Real i, std::string_view line) {
          look.scanLine = i;
          pendingLine = i;
          if (const char digit = sector::luminosityDigitOf(layout.field(line, layout.kStellar))) luminosity = digit;
          const bool whole = layout.holdsWhole(line);
          const auto field = [&](sector::RecordLayout::Field k) {
            return whole ? layout.fieldWhole(line, k) : layout.field(line, k);
          };
          if (byProfile) {
            const std::string_view port = field(layout.kStarport);
            if (!sector::starportMatches(criteria, port)) return true;
            const sector::ProfileView profile{port,
                                              field(layout.kSize),
                                              field(layout.kAtmosphere),
                                              field(layout.kHydrographics),
                                              field(layout.kPopulation),
                                              field(layout.kGovernment),
                                              field(layout.kLaw),
                                              field(layout.kTech)};
            if (!sector::profileMatches(criteria, profile)) return true;
            cutRecord(line);
            matchWorldCriteria(s);
          } else {
            if (!namePrefix(typed, field(layout.kName))) return true;
            cutRecord(line);
            testWorldName(s);
          }
          return look.matchNumber <= kMaxListedMatches;
        },
        settle);
    s.io->files.close();
    if (!goOn) break;
  }
  screen.printLine();
}

void chooseMatch(ProgramState& s) {
  auto& look = s.worldLookup;
  if (look.matchNumber == 1) {
    look.chosenNumber = 1;
    return;
  }
  // A number beyond the listed matches names no world: ask again.
  const long long listed = static_cast<long long>(std::min(look.matchNumber, kMaxListedMatches));
  for (;;) {
    look.chosenNumber = s.io->inputNumber(" Enter the number in front of the world ");
    if (look.chosenNumber < 1) s.io->restart();
    if (console::roundHalfEven(look.chosenNumber) <= listed) return;
  }
}

void reloadChosenSector(ProgramState& s) {
  auto& look = s.worldLookup;
  auto& d = s.sectorData;
  auto& r = s.sectorRecord;
  look.chosenFileIndex = look.matchFiles[look.chosenNumber];
  d.fileName = s.sectorFileList.fileName[look.chosenFileIndex];
  d.fileIndex = look.chosenFileIndex;
  d.lineCount = 0;
  if (s.io->files.openInput(d.fileName)) {
    readSectorRecords(s, [](Real, std::string_view) { return true; });
    s.io->files.close();
  }
  r.text = d.lines[look.matchLines[look.chosenNumber]];
  r.nameField = sector::mid(r.text, 6, 31);
  s.controlState.freshlyLoaded = 1;
  auto& screen = s.io->screen;
  screen.printLine();
  screen.print(" DATA files for the ");
  screen.print(sector::sectorName(d.fileName));
  screen.printLine(" have been loaded.");
}

}  // namespace wg
