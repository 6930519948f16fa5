// The world report file: its name, heading lines, the paragraph writer, the
// world list and the end of the pass.
#pragma once

#include <string>
#include <string_view>

#include "records/program_state.h"

namespace wg {

// The heading lines: the record's title, the hex and sector name, and the
// first-impressions heading.
void writeReportHeading(ProgramState& s);

// Writes ReportState.paragraphText to the report: one line after a leading
// blank, or, above 1000 characters, lines cut at blanks and justified.
void writeParagraph(ProgramState& s);

// Closing notice, report closed, "Worldlist.txt" rewritten, restart. Does not
// return.
[[noreturn]] void saveWorldListAndRestart(ProgramState& s);

// The report file name for a record: its first 35 characters, with every
// character that could leave the program's folder or that the file system
// refuses ("/", "\", control characters) turned into "_", then ".rtf".
std::string reportFileNameFor(std::string_view recordText);

}  // namespace wg
