// Memory that runs out while the sector files are read is reported through
// the error dialog as error 7, and the search goes on.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "console/console.h"
#include "failing_allocator.h"
#include "program/program.h"
#include "sector/sector_fixture.h"

namespace wg::test {
namespace {

const char* const kOutOfMemoryText = "Line: 0 (in main module)\nOut of memory\nContinue?";

std::string matchLine(int n, const std::string& name, const std::string& uwp, const std::string& sector) {
  std::string number = std::to_string(n);
  std::string field = name;
  field.resize(20, ' ');
  return std::string(9 - number.size(), ' ') + number + " " + field + " " + uwp + " " + sector;
}

class OutOfMemory : public SectorTest {
 protected:
  ~OutOfMemory() override { stopFailingAllocations(); }

  // A name search for "Kel": one world in Deneb.DAT, one in Zarushagar.DAT
  // whose record is 3000 characters long.
  void writeTwoWorlds() {
    std::string longRecord = record("0304", "Kelmund", "C566776-8", "Ag");
    longRecord.resize(3000, 'x');
    writeSectors({{"Deneb.DAT", {record("1810", "Kellor", "B788987-B", "Ag Ni")}},
                  {"Zarushagar.DAT", {record("0101", "Vasthe", "C566776-8"), longRecord}}});
  }
};

TEST(Errors, OutOfMemoryIsError7) {
  EXPECT_EQ(console::errorMessage(console::kOutOfMemory), "Out of memory");
  EXPECT_EQ(console::errorDialogText(console::kOutOfMemory), kOutOfMemoryText);
}

// The read buffer cannot be had at the first open: that file is reported and
// skipped, the next open has its buffer.
TEST_F(OutOfMemory, AtTheOpenTheFileIsSkipped) {
  writeSectors({{"0-TEST.DAT", {record("0101", "Kelmund", "C566776-8")}},
                {"Deneb.DAT", {record("1810", "Kellor", "B788987-B", "Ag Ni")}}});
  h.io.keyboard.pushScriptText("Kel\r");
  failAllocations(console::Files::kReadChunk, console::Files::kReadChunk);
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(allocationsLeftToFail(), 0);
  EXPECT_EQ(h.errors, std::vector<int>{console::kOutOfMemory});
  EXPECT_EQ(h.dialogTexts, std::vector<std::string>{kOutOfMemoryText});
  EXPECT_EQ(h.screenRow(7), matchLine(1, "Kellor", "B788987-B", "Deneb"));
  EXPECT_EQ(s.sectorData.fileName, "Deneb.DAT");
  EXPECT_FALSE(h.io.files.isOpen());
}

// A record that cannot be kept is reported and skipped; the scan goes on
// with the next record and the next file.
TEST_F(OutOfMemory, KeepingARecordTheRecordIsSkipped) {
  writeTwoWorlds();
  h.io.keyboard.pushScriptText("Kel\r");
  failAllocations(3000, 3100);
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_EQ(allocationsLeftToFail(), 0);
  EXPECT_EQ(h.errors, std::vector<int>{console::kOutOfMemory});
  EXPECT_EQ(h.dialogTexts, std::vector<std::string>{kOutOfMemoryText});
  // Only Kellor is listed, and taken as the single match.
  EXPECT_EQ(h.screenRow(7), matchLine(1, "Kellor", "B788987-B", "Deneb"));
  EXPECT_EQ(h.screenRow(10), " DATA files for the Deneb have been loaded.");
  EXPECT_EQ(s.worldLookup.chosenNumber, 1.0f);
}

// Without the failure both worlds are listed (the fixture is sound).
TEST_F(OutOfMemory, WithoutTheFailureBothAreListed) {
  writeTwoWorlds();
  h.io.keyboard.pushScriptText("Kel\r2\r");
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_EQ(h.screenRow(7), matchLine(1, "Kellor", "B788987-B", "Deneb"));
  EXPECT_EQ(h.screenRow(8), matchLine(2, "Kelmund", "C566776-8", "Zarushagar"));
  EXPECT_EQ(s.sectorData.fileName, "Zarushagar.DAT");
}

// No at the dialog ends the program.
TEST_F(OutOfMemory, NoEndsTheProgram) {
  writeTwoWorlds();
  h.io.keyboard.pushScriptText("Kel\r");
  h.dialogAnswers.push_back(false);
  failAllocations(console::Files::kReadChunk, console::Files::kReadChunk);
  EXPECT_EQ(runSelection(), Outcome::Ended);
  EXPECT_EQ(h.errors, std::vector<int>{console::kOutOfMemory});
}

// The platform's field readers report it the same way.
TEST_F(OutOfMemory, ReadingAFieldIntoATextIsError7) {
  h.writeFile("F.DAT", std::string(5000, 'a') + "\r\nnext\r\n");
  ASSERT_TRUE(h.io.files.openInput("F.DAT"));
  failAllocations(5000, 5100);
  EXPECT_EQ(h.io.files.readField(), "");
  stopFailingAllocations();
  EXPECT_EQ(h.io.files.readField(), "next");
  EXPECT_EQ(h.errors, std::vector<int>{console::kOutOfMemory});
  h.io.files.close();
}

// Memory that runs out in a step with no report of its own reaches the
// dialog from the main loop: Yes starts the program over, No ends it.
TEST(OutOfMemoryInAStep, DialogThenStartOverOrEnd) {
  for (const bool yes : {true, false}) {
    Headless h;
    int waits = 0;
    h.io.keyboard.setStarvedHandler([&waits] {
      if (waits++ == 0) throw std::bad_alloc();
      throw console::EndProgram{0};
    });
    h.dialogAnswers.push_back(yes);
    EXPECT_EQ(runProgram(h.io), 0);
    EXPECT_EQ(h.errors, std::vector<int>{console::kOutOfMemory});
    EXPECT_EQ(h.dialogTexts, std::vector<std::string>{kOutOfMemoryText});
    EXPECT_EQ(waits, yes ? 2 : 1) << (yes ? "Yes" : "No");
  }
}

}  // namespace
}  // namespace wg::test
