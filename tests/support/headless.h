// Headless console for tests.
//
//   wg::test::Headless h;             // fresh temp folder, fixed clock (noon)
//   h.io.keyboard.pushScriptText("Vantor\r");
//   h.dialogAnswers.push_back(false); // next error dialog answers No
//   ... run code against h.io (or a ProgramState built on it) ...
//   h.screenRow(3);                   // row 3 without trailing blanks
//   h.readFile("Worldlist.txt");      // bytes of a file in the temp folder
//   h.errors;                         // codes of every error dialog shown
//
// The platform is the current platform while the harness lives. Its files
// resolve in `folder`, a new temporary folder removed at the end. An error
// dialog records its code and answers from `dialogAnswers` (Yes when that is
// empty). A key wait with no key left throws console::EndProgram, so a run
// that asks for more keys than the test gave stops instead of hanging.
// copyDataFiles() copies the sector data files (WG_DATA_DIR/*.DAT) into the
// folder.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"

namespace wg::test {

class Headless {
 public:
  Headless();
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  console::Platform io;
  std::filesystem::path folder;
  std::vector<int> errors;          // error dialog codes, in order
  std::vector<std::string> dialogTexts;  // their texts
  std::deque<bool> dialogAnswers;   // answers to come; Yes when empty

  std::string screenRow(int row) const;  // without trailing blanks
  std::string readFile(const std::string& name) const;  // "" when missing
  void writeFile(const std::string& name, const std::string& bytes) const;
  bool fileExists(const std::string& name) const;
  void copyDataFiles() const;
};

// The lines of a file written with CR LF line ends, without them. Text after
// the last CR LF comes last, marked "<no line end>".
std::vector<std::string> crlfLines(const std::string& bytes);

}  // namespace wg::test
