/*
 * Tests the console keyboard queue and line entry. The queue holds 15 keys, accepts two-byte
 * extended keys and places scripted keys after pending ones. It throws EndProgram once a wait or a
 * polling loop finds no more keys, or the keyboard is closed. inputNumber and inputText drop keys
 * that would spoil the entry and echo only what they keep. Headless cases check that echo on
 * screen rows, including backspacing over a line wrap and after a scroll.
 */
#include <gtest/gtest.h>

#include <thread>

#include "console/console.h"
#include "support/headless.h"

namespace wg::console {
namespace {

using test::Headless;

TEST(Keyboard, FifoOfFifteen) {
  Keyboard kb;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(kb.push(std::string(1, static_cast<char>('a' + i))));
  // The sixteenth key is refused. Taking one out makes room again, and the order stays first in,
  // first out.
  EXPECT_FALSE(kb.push("z"));
  EXPECT_EQ(kb.waiting(), 15u);
  EXPECT_EQ(kb.inkey(), "a");
  EXPECT_TRUE(kb.push("z"));
  std::string all;
  for (std::string k = kb.inkey(); !k.empty(); k = kb.inkey()) all += k;
  EXPECT_EQ(all, "bcdefghijklmnoz");
  EXPECT_EQ(kb.inkey(), "");
}

TEST(Keyboard, ExtendedKeysAndScriptOrder) {
  Keyboard kb;
  kb.push(std::string("\0H", 2));  // up arrow
  // Script keys queue behind the key already waiting, and waitKey and inkey take from the same
  // queue.
  kb.pushScript({"x", std::string("\0;", 2)});
  EXPECT_EQ(kb.waitKey(), std::string("\0H", 2));
  EXPECT_EQ(kb.waitKey(), "x");
  EXPECT_EQ(kb.inkey(), std::string("\0;", 2));
  EXPECT_EQ(kb.inkey(), "");
}

TEST(Keyboard, StarvedWaitCallsTheHandler) {
  Headless h;
  h.io.keyboard.pushScriptText("a");
  EXPECT_EQ(h.io.keyboard.waitKey(), "a");
  // Once its script is used up, the Headless keyboard ends the program instead of waiting forever.
  EXPECT_THROW(h.io.keyboard.waitKey(), EndProgram);
  // A polling loop of reads without wait stops the same way.
  EXPECT_THROW(
      for (;;) {
        if (!h.io.keyboard.inkey().empty()) break;
      },
      EndProgram);
}

TEST(Keyboard, WaitWakesOnPushFromAnotherThreadAndEndsWhenClosed) {
  Keyboard kb;
  std::thread feeder([&] { kb.push("k"); });
  EXPECT_EQ(kb.waitKey(), "k");
  feeder.join();
  // close from another thread ends a waiting waitKey, and every later read throws as well.
  std::thread closer([&] { kb.close(); });
  EXPECT_THROW(kb.waitKey(), EndProgram);
  closer.join();
  EXPECT_THROW(kb.inkey(), EndProgram);
}

struct EntryCase {
  const char* keys;
  bool number;
  const char* echo;  // what stays on the screen after the prompt
  const char* text;  // entry of a text
  Real value;        // entry of a number
};

TEST(LineEntry, DropsKeysThatWouldMakeTheEntryInvalid) {
  // Number entry keeps a minus only in first place and a single point. It keeps E only after a
  // digit and no exponent that leaves the 4-byte range, so 1E99 stops at 1E9. Text entry drops
  // commas and quotes but keeps blanks.
  const EntryCase cases[] = {
      {"12\r", true, "12", "", 12},
      {"\r", true, "", "", 0},
      {"1a2\r", true, "12", "", 12},
      {"-1.5\r", true, "-1.5", "", -1.5f},
      {"1-\r", true, "1", "", 1},
      {"1.2.3\r", true, "1.23", "", 1.23f},
      {"x-y\r", true, "-", "", 0},
      {"2E3\r", true, "2E3", "", 2000},
      {"1E99\r", true, "1E9", "", 1e9f},  // past the 4-byte range
      {"E5\r", true, "5", "", 5},
      {" 7\r", true, "7", "", 7},
      {"13\b4\r", true, "14", "", 14},
      {"\b\b9\r", true, "9", "", 9},
      {"Vantor\r", false, "Vantor", "Vantor", 0},
      {"Va,nt\"or\r", false, "Vantor", "Vantor", 0},
      {"  Veln \r", false, "  Veln ", "  Veln ", 0},
      {"   \r", false, "   ", "   ", 0},
      {"V e,l\"n \r", false, "V eln ", "V eln ", 0},
      {"ab\bc\r", false, "ac", "ac", 0},
      {"\r", false, "", "", 0},
  };
  for (const auto& c : cases) {
    Headless h;
    h.io.keyboard.pushScriptText(c.keys);
    h.io.keyboard.pushScript({std::string("\0K", 2)});  // extended keys are ignored
    if (c.number) {
      EXPECT_EQ(h.io.inputNumber("N? "), c.value) << c.keys;
    } else {
      EXPECT_EQ(h.io.inputText("T? "), c.text) << c.keys;
    }
    std::string shown = std::string(c.number ? "N? " : "T? ") + c.echo;
    // Row 1 shows the prompt and the kept echo followed by a blank, and Enter moves the cursor to
    // row 2.
    EXPECT_EQ(h.io.screen.rowText(1).substr(0, shown.size() + 1), shown + " ") << c.keys;
    EXPECT_EQ(h.io.screen.row(), 2) << c.keys;
  }
}

TEST(LineEntry, BackspaceAcrossALineWrap) {
  Headless h;
  h.io.keyboard.pushScriptText("abc\b\bX\r");
  // Starting at column 78, "c" lands in column 80 and the cursor wraps to row 2. The backspaces
  // step back over the wrap onto row 1 and leave row 2 blank.
  h.io.screen.locate(1, 78);
  EXPECT_EQ(h.io.inputText(""), "aX");
  EXPECT_EQ(h.io.screen.rowText(1).substr(77), "aX ");
  EXPECT_EQ(h.screenRow(2), "");
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

TEST(LineEntry, BackspaceAfterTheEntryScrolledTheScreen) {
  test::Headless h;
  h.io.screen.locate(24, 1);
  h.io.screen.printLine("above");
  h.io.screen.locate(25, 76);
  // The sixth character wraps onto a new bottom row and the screen scrolls.
  h.io.keyboard.pushScriptText("abcdef\b\b\b\bX\r");
  // Four backspaces remove f, e, d and c, stepping back from row 25 onto row 24, so row 25 ends up
  // empty.
  EXPECT_EQ(h.io.inputText(""), "abX");
  EXPECT_EQ(h.screenRow(23), "above");
  EXPECT_EQ(h.io.screen.rowText(24).substr(75), "abX  ");
  EXPECT_EQ(h.screenRow(25), "");
}

}  // namespace
}  // namespace wg::console
