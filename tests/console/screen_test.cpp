/*
 * Tests the 80-by-25 text screen of a headless console. They check how print, printLine,
 * printNumber, printRaw, zone and tab place text and move the 1-based cursor, and when an item
 * that would pass column 80 starts a new line. They also check how a line end below row 25
 * scrolls, and how color, palette, snapshot and resetMode set cells and state. Each test builds
 * its own Headless, so no screen state carries over, and bad arguments are collected in h.errors.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/headless.h"

namespace wg::console {
namespace {

using test::Headless;

TEST(Screen, PrintAndLineEnds) {
  Headless h;
  auto& sc = h.io.screen;
  sc.print("AB");
  sc.print("CD");
  // Columns are 1-based: four characters leave the cursor at column 5.
  EXPECT_EQ(sc.column(), 5);
  sc.printLine("E");
  sc.printLine();
  sc.printLine("F");
  EXPECT_EQ(h.screenRow(1), "ABCDE");
  EXPECT_EQ(h.screenRow(2), "");
  EXPECT_EQ(h.screenRow(3), "F");
  EXPECT_EQ(sc.row(), 4);
  EXPECT_EQ(sc.column(), 1);
}

TEST(Screen, NumberItemsGetTheirBlanks) {
  Headless h;
  h.io.screen.printNumber(5);
  h.io.screen.printNumber(-1.5f);
  h.io.screen.printNumber(0.5f);
  // A number gets a trailing blank, and a positive one a leading sign blank. " 5 " + "-1.5 " + "
  // .5 " makes these 12 characters, and 0.5 shows no leading zero.
  EXPECT_EQ(h.io.screen.rowText(1).substr(0, 12), " 5 -1.5  .5 ");
}

TEST(Screen, FitCheckStartsANewLine) {
  Headless h;
  auto& sc = h.io.screen;
  sc.print(std::string(75, 'x'));
  sc.print("12345");  // ends exactly at column 80: fits
  EXPECT_EQ(sc.rowText(1), std::string(75, 'x') + "12345");
  sc.printLine();  // the full line takes one line end only
  EXPECT_EQ(sc.row(), 2);
  sc.print(std::string(76, 'y'));
  sc.print("12345");  // would run past column 80
  EXPECT_EQ(h.screenRow(2), std::string(76, 'y'));
  EXPECT_EQ(h.screenRow(3), "12345");
  // A number item is checked with its trailing blank.
  sc.locate(5, 78);
  // " 12 " is four characters, so from column 78 it would end at column 81; the item moves to row
  // 6 instead.
  sc.printNumber(12);
  EXPECT_EQ(h.screenRow(5), "");
  EXPECT_EQ(h.screenRow(6), " 12");
}

TEST(Screen, RawOutputWrapsWithoutFitCheck) {
  Headless h;
  auto& sc = h.io.screen;
  sc.locate(1, 78);
  // "123" fills columns 78 to 80, and "45" continues at row 2, column 1 with no line end before
  // the item.
  sc.printRaw("12345");
  EXPECT_EQ(sc.rowText(1).substr(77), "123");
  EXPECT_EQ(h.screenRow(2), "45");
}

TEST(Screen, ItemLongerThanALineWraps) {
  Headless h;
  auto& sc = h.io.screen;
  sc.print("ab");
  // 90 characters cannot fit after "ab", so the item starts on row 2 and wraps after 80.
  sc.print(std::string(90, 'z'));
  EXPECT_EQ(h.screenRow(1), "ab");
  EXPECT_EQ(h.screenRow(2), std::string(80, 'z'));
  EXPECT_EQ(h.screenRow(3), std::string(10, 'z'));
}

TEST(Screen, PrintZones) {
  struct Case {
    int startColumn;
    int row;
    int column;
  };
  // Zone starts are columns 1, 15, 29, 43 and 57. A cursor between starts goes to the next one,
  // and one on a start other than 1 stays. From column 58 on it goes to the next line.
  const Case cases[] = {{1, 1, 15},  {2, 1, 15},  {14, 1, 15}, {15, 1, 15}, {16, 1, 29}, {29, 1, 29},
                        {30, 1, 43}, {43, 1, 43}, {44, 1, 57}, {57, 1, 57}, {58, 2, 1},  {80, 2, 1}};
  for (const auto& c : cases) {
    Headless h;
    h.io.screen.locate(1, c.startColumn);
    h.io.screen.zone();
    EXPECT_EQ(h.io.screen.row(), c.row) << "from column " << c.startColumn;
    EXPECT_EQ(h.io.screen.column(), c.column) << "from column " << c.startColumn;
  }
  Headless h;
  h.io.screen.print("a");
  h.io.screen.zone();
  h.io.screen.print("b");
  h.io.screen.zone();
  h.io.screen.print("c");
  // "a" leaves the cursor at column 2, so "b" lands at 15 and "c" at 29, with 13 blanks before
  // each.
  EXPECT_EQ(h.screenRow(1), "a             b             c");
}

TEST(Screen, ScrollsWhenANewLineGoesBelowRow25) {
  Headless h;
  auto& sc = h.io.screen;
  for (int i = 1; i <= 25; ++i) sc.printLine("line " + std::to_string(i));
  EXPECT_EQ(h.screenRow(1), "line 2");
  EXPECT_EQ(h.screenRow(24), "line 25");
  EXPECT_EQ(h.screenRow(25), "");
  EXPECT_EQ(sc.row(), 25);
  sc.locate(25, 1);
  sc.print("last");  // no line end: no scroll
  EXPECT_EQ(h.screenRow(25), "last");
  EXPECT_EQ(h.screenRow(1), "line 2");
  sc.locate(25, 76);
  // 76 + 6 - 1 = 81 passes column 80, and the line end taken on row 25 scrolls "last" up to row
  // 24.
  sc.print("123456");  // fit check on the last row scrolls
  EXPECT_EQ(h.screenRow(24), "last");
  EXPECT_EQ(h.screenRow(25), "123456");
  EXPECT_EQ(h.screenRow(1), "line 3");
}

TEST(Screen, LocateClsColorAndPalette) {
  Headless h;
  auto& sc = h.io.screen;
  sc.setPalette(1, 0xFFFFFF);
  sc.color(0, 1);
  sc.cls();
  // Background 1 goes in the high nibble (0x10), and cls fills every cell with it, down to row 25,
  // column 80.
  EXPECT_EQ(sc.cell(25, 80).attr, 0x10);
  sc.locate(3, 10);
  sc.print("X");
  EXPECT_EQ(sc.cell(3, 10).ch, 'X');
  EXPECT_EQ(sc.cell(3, 10).attr, 0x10);
  sc.color(30, 2);  // 16 and more blinks
  sc.print("Y");
  // Foreground 30 is 16 + 14: blink bit 0x80, 14 in the low nibble, background 2 as 0x20.
  EXPECT_EQ(sc.cell(3, 11).attr, 0x80 | 0x20 | 14);
  Screen::Cells cells;
  std::array<std::uint32_t, 16> palette;
  std::uint64_t version = 0;
  int row = 0;
  int col = 0;
  // Cells are row-major, so row 3, column 10 is index 2 * 80 + 9; Y left the cursor at column 12.
  sc.snapshot(cells, palette, version, row, col);
  EXPECT_EQ(palette[1], 0xFFFFFFu);
  EXPECT_EQ(palette[4], 0xAA0000u);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 12);
  EXPECT_EQ(cells[2 * 80 + 9].ch, 'X');
  EXPECT_EQ(version, sc.version());
  sc.print("Z");
  // A print changes the version, so a holder of an older snapshot can see it is stale.
  EXPECT_NE(version, sc.version());

  // resetMode brings back the default palette, blank cells with attribute 0x07 and the cursor at
  // row 1, column 1.
  sc.resetMode();
  sc.snapshot(cells, palette, version, row, col);
  EXPECT_EQ(palette[1], 0x0000AAu);
  EXPECT_EQ(sc.cell(3, 10).ch, ' ');
  EXPECT_EQ(sc.cell(3, 10).attr, 0x07);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 1);
}

TEST(Screen, BadPositionIsAnIllegalFunctionCall) {
  Headless h;
  h.io.screen.locate(26, 1);
  h.io.screen.locate(1, 0);
  h.io.screen.color(32, 0);
  // Each bad argument adds one error, and the cursor stays where it was.
  EXPECT_EQ(h.errors, (std::vector<int>{kIllegalFunctionCall, kIllegalFunctionCall, kIllegalFunctionCall}));
  EXPECT_EQ(h.io.screen.row(), 1);
}

TEST(Screen, TabMovesToAColumn) {
  Headless h;
  auto& sc = h.io.screen;
  sc.print("abc");
  // From column 4 the cursor is padded with blanks up to column 10.
  sc.tab(10);
  sc.print("d");
  EXPECT_EQ(h.screenRow(1), "abc      d");
  sc.tab(5);  // behind the cursor: next line
  sc.print("e");
  EXPECT_EQ(h.screenRow(2), "    e");
}

}  // namespace
}  // namespace wg::console

namespace wg::console {
namespace {

TEST(Screen, ZoneAfterAFullLineStartsFromColumnOne) {
  test::Headless h;
  auto& sc = h.io.screen;
  sc.print(std::string(80, 'x'));  // the cursor waits at row 2, column 1
  sc.zone();
  EXPECT_EQ(sc.row(), 2);
  // The pending line end counts as column 1 of row 2, so zone moves to 15 on that row rather than
  // opening row 3.
  EXPECT_EQ(sc.column(), 15);
  sc.print("a");
  EXPECT_EQ(sc.rowText(2).substr(0, 15), std::string(14, ' ') + "a");
}

}  // namespace
}  // namespace wg::console
