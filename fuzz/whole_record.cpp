// One whole pass from the choice to the written report for a fuzzed record:
// the record (and a few neighbours) in the chosen sector file, reloaded,
// windowed, decoded, mapped, scanned for trade and reported, as the program
// runs it after the choice. Keys come from the input; a run that wants more
// keys ends (EndProgram), "r" restarts (RestartProgram); both are caught.
//
// Input: byte 0 picks the sector file, byte 1 holds flags (bit 0: the world
// came from a search by profile ranges, so the world list holds it), bytes
// 2-4 seed the generator; the rest is record lines separated by "\n", then
// optionally a NUL byte and the keys typed from the question on ("n" when
// none are given).
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "fuzz_support.h"
#include "program/display_flow.h"
#include "program/program.h"
#include "records/program_state.h"
#include "sector/sector.h"
#include "society/society.h"
#include "starmap/starmap.h"
#include "support/headless.h"
#include "tables/builtin_data.h"
#include "world/decode.h"
#include "world/physics.h"
#include "world/report_frame.h"

using namespace wg;

namespace {

constexpr std::size_t kMaxRecords = 40;

enum class Ending { Restarted, Ended };

// The word stands in the text not followed by a letter ("INF" but not
// "INFORMATION").
bool holdsWord(const std::string& text, std::string_view word) {
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    const char c = after < text.size() ? text[after] : ' ';
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return true;
  }
  return false;
}

// What runPass does from the reload of the chosen sector on.
// False for a world left out after its decode.
bool passAfterChoice(ProgramState& s, std::uint32_t seed, std::size_t fileIndex, bool criteriaSearch,
                     const std::string& chosenRecord) {
  programStartup(s);
  s.io->random.setSeed(seed);
  initReferenceTables(s);
  loadSectorFileList(s);
  auto& look = s.worldLookup;
  look.criteriaMode = criteriaSearch ? 1 : 0;
  look.matchNumber = 1;
  look.matchFiles[1] = static_cast<Real>(fileIndex);
  look.matchLines[1] = 1;
  look.chosenNumber = 1;
  if (criteriaSearch) {
    s.searchResults.matchCount = 1;
    s.searchResults.matchTexts[1] =
        sector::sectorName(s.sectorFileList.fileName[static_cast<Real>(fileIndex)]) + " " + chosenRecord;
  } else {
    // A name search whose last scanned record was the chosen one.
    s.searchResults.typedName = sector::mid(chosenRecord, 6, 3);
    const char c35 = chosenRecord.size() >= 35 ? chosenRecord[34] : ' ';
    s.searchResults.lastTechDigit = (c35 >= '1' && c35 <= '9') ? static_cast<Real>(c35 - '0') : 0;
  }
  reloadChosenSector(s);

  // describeChosenWorld, with a stop after the decode.
  decodeChosenWorldInWindow(s);
  // Above population digit A the settlement placement runs up to ~10^9
  // passes by design; the unit tests and the benchmark cover those.
  if (s.currentWorld.populationDigit > 10) return false;
  runDisplayFlow(s);
  s.io->restart();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Bytes in(data, size);
  const auto& names = fuzz::sectorFileNames();
  const std::size_t fileIndex = in.byte() % names.size();
  const std::uint8_t flags = in.byte();
  std::uint32_t seed = 0;
  for (int k = 0; k < 3; ++k) seed |= static_cast<std::uint32_t>(in.byte()) << (8 * k);
  std::string rest = in.rest();
  std::string keys = "n";
  if (auto nul = rest.find('\0'); nul != std::string::npos) {
    keys = rest.substr(nul + 1);
    rest.resize(nul);
  }
  std::vector<std::string> records;
  for (std::size_t start = 0; records.size() < kMaxRecords;) {
    auto end = rest.find('\n', start);
    std::string line = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    records.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }

  test::Headless h;
  auto state = std::make_unique<ProgramState>(h.io);
  auto& s = *state;
  h.io.data.setItems(tables::builtInDataItems());
  std::string file = std::to_string(records.size()) + "\r\n";
  for (const auto& r : records) file += r + "\r\n";
  h.writeFile(names[fileIndex], file);
  h.io.keyboard.pushScriptText(keys);

  // The record as the reader hands it over: line 1 of the reloaded file.
  Ending ending = Ending::Ended;
  try {
    if (!passAfterChoice(s, seed, fileIndex, flags & 1, records[0])) {
      h.io.files.close();
      return 0;
    }
  } catch (const console::RestartProgram&) {
    ending = Ending::Restarted;
  } catch (const console::EndProgram&) {
    ending = Ending::Ended;
  }
  h.io.files.close();

  if (std::getenv("WG_FUZZ_VERBOSE")) {
    std::cerr << (ending == Ending::Restarted ? "restarted" : "ended") << ", error dialogs:";
    for (int code : h.errors) std::cerr << ' ' << code;
    std::cerr << "\nreport: " << s.reportState.reportFileName << '\n';
  }

  // A finished report: the notice on the screen, the report and the world
  // list on disk, both ended by a line end.
  const bool reported =
      ending == Ending::Restarted && h.screenRow(1) == "The world has been saved with the following filename:";
  if (reported) {
    const std::string report = h.readFile(s.reportState.reportFileName);
    FUZZ_CHECK(h.fileExists(s.reportState.reportFileName));
    FUZZ_CHECK(report.size() >= 2 && report.compare(report.size() - 2, 2, "\r\n") == 0);
    // No number of the report is NaN or infinite, unless the records
    // themselves hold such text.
    if (!holdsWord(rest, "NaN") && !holdsWord(rest, "INF")) {
      FUZZ_CHECK(!holdsWord(report, "NaN"));
      FUZZ_CHECK(!holdsWord(report, "INF"));
    }
    FUZZ_CHECK(h.fileExists("Worldlist.txt"));
    const std::string list = h.readFile("Worldlist.txt");
    if (s.searchResults.matchCount == 1) {
      FUZZ_CHECK(list == s.searchResults.matchTexts[1] + "\r\n");
    } else {
      FUZZ_CHECK(list.empty());
    }
  }
  return 0;
}
