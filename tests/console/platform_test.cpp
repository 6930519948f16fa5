/*
 * Tests the platform services. These include Random's 24-bit congruential draws and randomize's
 * seed folding, dice built on those draws and Clock's tick steps. Also tested are the error
 * dialog's title, text and Continue answer, Table's rounded and checked subscripts, the DATA list,
 * restart and end. Headless supplies h.io, records raised error codes and answers dialogs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "support/headless.h"

namespace wg::console {
namespace {

using test::Headless;

// Each rnd advances the seed and returns it divided by 2^24, which is why the seed and the draw
// are checked together.
TEST(Random, DrawsFromTheInitialSeed) {
  Random r;
  EXPECT_EQ(r.seed(), 327680u);
  // First seeds worked out by hand.
  const std::uint32_t known[] = {11837123, 8949370, 9722709, 4858052, 5065847};
  for (std::uint32_t s : known) {
    EXPECT_EQ(r.rnd(), static_cast<float>(s) / 16777216.0f);
    EXPECT_EQ(r.seed(), s);
  }
  EXPECT_EQ(r.draws(), 5u);
}

// The draw must equal the new seed over 2^24, with the seed following s = (s * 16598013 +
// 12820163) mod 2^24. The result always lies in [0, 1).
TEST(Random, DrawsFollowTheRecurrence) {
  Random r;
  r.setSeed(0xABCDEF);
  std::uint64_t s = 0xABCDEF;
  for (int i = 0; i < 1000; ++i) {
    s = (s * 16598013ull + 12820163ull) % 16777216ull;
    Real d = r.rnd();
    ASSERT_EQ(d, static_cast<float>(s) / 16777216.0f);
    ASSERT_GE(d, 0.0f);
    ASSERT_LT(d, 1.0f);
  }
}

// randomize takes the upper 32 bits of the double's representation and XORs their two 16-bit
// halves. It puts the result in bits 8..23, keeping the low byte of the current seed.
TEST(Random, RandomizeFoldsTheUpperHalfIntoBits8To23) {
  const double seeds[] = {43200.0, 12345.677734375, 0.0, -1.5, 86399.9};
  for (double x : seeds) {
    Random r;
    r.setSeed(0x1234AB);
    r.rnd();
    std::uint32_t low = r.seed() & 0xFF;
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    std::uint32_t upper = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t fold = ((upper >> 16) ^ upper) & 0xFFFF;
    r.randomize(x);
    EXPECT_EQ(r.seed(), (fold << 8) | low) << x;
  }
  Random r;
  r.randomize(43200.0);
  EXPECT_EQ(r.seed(), 5825792u);  // 0x58E5 in bits 8..23, the low byte of 327680
}

// A twin generator with the same seed predicts each die as int(draw * 6) + 1. roll2d6 and roll3d6
// together use 5 draws, one per die.
TEST(Dice, OneDieIsIntOfDrawTimesSixPlusOne) {
  Headless h;
  h.io.random.setSeed(4711);
  Random twin;
  twin.setSeed(4711);
  for (int i = 0; i < 200; ++i) {
    int die = h.io.d6();
    ASSERT_EQ(die, static_cast<int>(twin.rnd() * 6.0L) + 1);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
  }
  std::uint64_t before = h.io.random.draws();
  int two = h.io.roll2d6();
  int three = h.io.roll3d6();
  EXPECT_EQ(h.io.random.draws() - before, 5u);
  EXPECT_GE(two, 2);
  EXPECT_LE(two, 12);
  EXPECT_GE(three, 3);
  EXPECT_LE(three, 18);
}

// timer counts whole ticks of 1/18.2 second. Example: 100 s is 1820 ticks, and 100.04 s is
// 1820.728 ticks, still 1820, so both give 1820/18.2. Without a fixed time it reports the live
// time within one day.
TEST(Clock, StepsOfOneEighteenPointTwoSecond) {
  Clock c;
  c.setFixed(100.0);
  EXPECT_DOUBLE_EQ(c.timer(), static_cast<float>(1820 / 18.2));
  c.setFixed(100.04);
  EXPECT_DOUBLE_EQ(c.timer(), static_cast<float>(1820 / 18.2));
  c.setFixed(std::nullopt);
  EXPECT_GE(c.timer(), 0.0);
  EXPECT_LT(c.timer(), 86400.0);
}

// The dialog callback gets the code, a title with the number, and text with the current line.
// Returning true continues and records lastError; returning false throws EndProgram.
TEST(ErrorDialog, TitleAndText) {
  Platform p;
  int seenCode = 0;
  std::string seenTitle;
  std::string seenText;
  p.setErrorDialog([&](int code, const std::string& title, const std::string& text) {
    seenCode = code;
    seenTitle = title;
    seenText = text;
    return true;
  });
  p.currentLine = 17;
  p.raiseError(kSubscriptOutOfRange);
  EXPECT_EQ(seenCode, 9);
  EXPECT_EQ(seenTitle, "Unhandled Error #9");
  EXPECT_EQ(seenText, "Line: 17 (in main module)\nSubscript out of range\nContinue?");
  EXPECT_EQ(p.lastError(), 9);
  EXPECT_EQ(errorDialogText(kIllegalFunctionCall), "Line: 0 (in main module)\nIllegal function call\nContinue?");
  p.setErrorDialog([](int, const std::string&, const std::string&) { return false; });
  EXPECT_THROW(p.raiseError(kFileNotFound), EndProgram);
}

// Real subscripts round half to even. An out-of-range index raises kSubscriptOutOfRange: its write
// never reaches the data, and its read gives a cleared scratch element.
TEST(Table, CheckedSubscripts) {
  Headless h;
  Table<int, 10> t;
  t[0] = 1;
  t[9] = 2;
  t[2.5L] = 3;   // ties to even: 2
  t[3.5L] = 4;   // 4
  t[-0.5L] = 5;  // 0
  EXPECT_EQ(t.data()[0], 5);
  EXPECT_EQ(t.data()[2], 3);
  EXPECT_EQ(t.data()[4], 4);
  EXPECT_EQ(t.data()[9], 2);
  EXPECT_TRUE(h.errors.empty());
  t[10] = 7;
  t[-1] = 8;
  EXPECT_EQ(t[9.6L], 0);  // 10: out of range, reads a cleared scratch element
  EXPECT_EQ(h.errors, (std::vector<int>{kSubscriptOutOfRange, kSubscriptOutOfRange, kSubscriptOutOfRange}));
  EXPECT_EQ(t.data()[9], 2);
}

// Items are read in order, and reading past the end raises kOutOfData and gives empty text.
// restore(2) moves to the third item and restore() back to the first.
TEST(DataList, ReadsInTurnAndRestores) {
  Headless h;
  h.io.data.setItems({"Deneb.DAT", "", "12.5", "-3"});
  EXPECT_EQ(h.io.data.readText(), "Deneb.DAT");
  EXPECT_EQ(h.io.data.readText(), "");
  EXPECT_EQ(h.io.data.readNumber(), 12.5f);
  EXPECT_EQ(h.io.data.readNumber(), -3);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_EQ(h.io.data.readText(), "");
  EXPECT_EQ(h.errors, std::vector<int>{kOutOfData});
  h.io.data.restore(2);
  EXPECT_EQ(h.io.data.readNumber(), 12.5f);
  h.io.data.restore();
  EXPECT_EQ(h.io.data.position(), 0u);
}

// restart only throws RestartProgram. resetForRestart then clears the screen, sets attribute 0x07
// and the cursor to 1,1, rewinds the DATA list and closes files.
TEST(Platform, RestartResetsScreenDataAndFiles) {
  Headless h;
  h.io.data.setItems({"a", "b"});
  h.io.data.readText();
  h.io.screen.setPalette(1, 0xFFFFFF);
  h.io.screen.color(0, 1);
  h.io.screen.print("text");
  ASSERT_TRUE(h.io.files.openOutput("R.txt"));
  EXPECT_THROW(h.io.restart(), RestartProgram);
  h.io.resetForRestart();
  EXPECT_EQ(h.screenRow(1), "");
  EXPECT_EQ(h.io.screen.cell(1, 1).attr, 0x07);
  EXPECT_EQ(h.io.data.readText(), "a");
  EXPECT_FALSE(h.io.files.isOpen());
  EXPECT_EQ(h.io.screen.row(), 1);
  EXPECT_EQ(h.io.screen.column(), 1);
}

// end closes files, keeping what was written, and shows the prompt on row 25. It takes exactly one
// key and throws EndProgram with exit code 0.
TEST(Platform, EndClosesFilesShowsThePromptAndWaitsForOneKey) {
  Headless h;
  ASSERT_TRUE(h.io.files.openOutput("E.txt"));
  h.io.files.write("kept");
  h.io.screen.printLine("above");
  h.io.keyboard.pushScriptText("xy");
  try {
    h.io.end();
    FAIL() << "end returned";
  } catch (const EndProgram& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
  EXPECT_FALSE(h.io.files.isOpen());
  EXPECT_EQ(h.readFile("E.txt"), "kept");
  EXPECT_EQ(h.screenRow(25), "Press any key to continue");
  EXPECT_EQ(h.screenRow(1), "above");
  EXPECT_EQ(h.io.keyboard.inkey(), "y");  // one key taken
}

}  // namespace
}  // namespace wg::console
