/*
 * Writes the world report to the open output file: a heading taken from the record and the sector
 * file name, then paragraphs that are cut at blanks and justified once they exceed 1000
 * characters. reportFileNameFor builds the report's name from the record text alone.
 * saveWorldListAndRestart closes the report, rewrites the world list from the search matches and
 * restarts.
 */
#include "world/report_frame.h"

#include <cstddef>
#include <string>

namespace wg {

namespace {

constexpr std::size_t kParagraphWidth = 1000;  // paragraphWidth
constexpr std::size_t kFileNameLength = 35;

// Pads a cut line to the width by doubling its blanks from the left, pass
// after pass. A line without any blank cannot grow and stays as it is.
void justifyLine(std::string& line, std::size_t width) {
  // For "a b" at width 5, the first pass adds one blank and the second adds another, giving "a
  // b", so blanks further left get more.
  std::size_t toAdd = line.size() < width ? width - line.size() : 0;
  while (toAdd > 0) {
    std::string rebuilt;
    rebuilt.reserve(width);
    for (char c : line) {
      rebuilt += c;
      if (c == ' ' && toAdd > 0) {
        rebuilt += ' ';
        --toAdd;
      }
    }
    // A pass that added nothing means the line has no blank; stopping here keeps the loop from
    // running forever.
    if (rebuilt.size() == line.size()) break;
    line = std::move(rebuilt);
  }
}

}  // namespace

void writeReportHeading(ProgramState& s) {
  ReportState& r = s.reportState;
  auto& file = s.io->files;
  // A heading of five characters or fewer gives an empty title.
  r.reportTitle = r.recordHeading.size() > 5 ? r.recordHeading.substr(5) : std::string();
  file.writeLine(r.reportTitle);
  file.writeLine();
  const std::string& sectorFile = s.sectorData.fileName;
  // The sector name is the file name without its last four characters.
  const std::string sectorName =
      sectorFile.size() > 4 ? sectorFile.substr(0, sectorFile.size() - 4) : std::string();
  file.writeLine(s.sectorRecord.text.substr(0, 4) + " " + sectorName);
  file.writeLine();
  file.writeLine();
  file.writeLine("FIRST IMPRESSIONS WHEN YOU OPEN THE AIRLOCK:");
  file.writeLine();
}

std::string reportFileNameFor(std::string_view recordText) {
  std::string name(recordText.substr(0, kFileNameLength));
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\') c = '_';
  }
  return name + ".rtf";
}

void writeParagraph(ProgramState& s) {
  const std::size_t width = kParagraphWidth;
  console::Table<std::string, 101> paragraphLines;
  paragraphLines[0] = s.reportState.paragraphText;
  int n = 0;
  if (paragraphLines[0].size() > width) {
    while (paragraphLines[n].size() > width) {
      std::string& line = paragraphLines[n];
      // The last blank at or before the width; a stretch without one is cut
      // at the width so that no character is lost.
      std::size_t cut = width;
      // Positions from width down to 2 test characters width-1 to 1. The cut falls after the
      // blank, so the blank ends the kept line and the rest begins with the next word.
      for (std::size_t pos = width; pos >= 2; --pos) {
        if (line[pos - 1] == ' ') {
          cut = pos;
          break;
        }
      }
      std::string rest = line.substr(cut);
      line.resize(cut);
      paragraphLines[n + 1] = std::move(rest);
      ++n;
    }
    // The last piece stays ragged. A paragraph of 1000 characters or fewer is written unchanged as
    // one line.
    for (int k = 0; k < n; ++k) justifyLine(paragraphLines[k], width);
  }
  auto& file = s.io->files;
  file.writeLine(" " + paragraphLines[0]);
  for (int k = 1; k <= n; ++k) file.writeLine(paragraphLines[k]);
}

void saveWorldListAndRestart(ProgramState& s) {
  auto& screen = s.io->screen;
  screen.cls();
  screen.printLine("The world has been saved with the following filename:");
  screen.printLine();
  screen.printLine(s.reportState.reportFileName);
  screen.printLine();
  s.io->files.close();

  // The list is rebuilt from scratch with match texts 1 to matchCount.
  s.io->files.openOutput("Worldlist.txt");
  for (int k = 1; k <= s.searchResults.matchCount; ++k) {
    s.io->files.writeLine(s.searchResults.matchTexts[k]);
  }
  s.io->files.close();
  s.io->restart();
}

}  // namespace wg
