/*
 * Checks how a chosen world is placed in its sector. locateWorldHex finds the record matching the
 * name field and the seven hex numbers around it. cutNeighbourhood keeps only the records in a 12
 * by 12 window around the world. buildHexGridIndex maps each kept column and row to a line, and
 * findWorldGridPosition finds the world's line in that grid. The steps run in this order because
 * each one reads what the step before it wrote.
 */
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "sector_fixture.h"

namespace wg::test {
namespace {

// Gives the four-digit hex code of a record; for example, column 7 and row 6 give "0706".
std::string hexOf(int column, int row) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02d%02d", column, row);
  return hex;
}

class NeighbourhoodWindowTest : public SectorTest {
 protected:
  // The chosen file as the reload leaves it.
  void loadLines(const std::vector<std::string>& lines) {
    // Records start at lines[1], and the count is stored as a float.
    for (std::size_t i = 0; i < lines.size(); ++i) s.sectorData.lines[i + 1] = lines[i];
    s.sectorData.lineCount = static_cast<float>(lines.size());
  }
  // Takes the same 31 columns from column 6 that the parser keeps as the name field, so the name,
  // the blank and the profile together select the record.
  void choose(const std::string& line) { s.sectorRecord.nameField = sector::mid(line, 6, 31); }

  // A world in every hex of the given columns and rows, column by column.
  std::vector<std::string> filledBlock(int c0, int c1, int r0, int r1) {
    std::vector<std::string> lines;
    // Fills column by column, as a file lists them; 10 to 30 each way gives 441 records.
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r) lines.push_back(record(hexOf(c, r), "W" + hexOf(c, r), "C566776-8", "Ag"));
    return lines;
  }

  bool restarts(void (*routine)(ProgramState&)) {
    try {
      // Only RestartProgram counts as a restart; any other exception leaves the test.
      routine(s);
    } catch (const console::RestartProgram&) {
      return true;
    }
    return false;
  }
};

TEST_F(NeighbourhoodWindowTest, NeighbourHexesByColumnParity) {
  struct Case {
    const char* hex;
    std::vector<float> hexes;
  };
  // Even columns take their side neighbours at the same row and the row below, while odd columns
  // take them at the row above and the same row. Hex numbers are column times 100 plus row and are
  // not clamped, so 0101 yields 100, 0 and 1.
  const Case cases[] = {
      {"1810", {1810, 1809, 1811, 1710, 1711, 1910, 1911}},
      {"1710", {1710, 1709, 1711, 1609, 1610, 1809, 1810}},
      {"0101", {101, 100, 102, 0, 1, 200, 201}},
      {"3240", {3240, 3239, 3241, 3140, 3141, 3340, 3341}},
  };
  for (const auto& c : cases) {
    s.resetRecords();
    const std::string line = record(c.hex, "Home", "A788899-C", "Ri");
    loadLines({record("0505", "Other", "B000000-0", "As"), line});
    choose(line);
    locateWorldHex(s);
    std::vector<float> got;
    for (int k = 0; k <= 6; ++k) got.push_back(s.neighbourhood.neighbourHexes[k]);
    EXPECT_EQ(got, c.hexes) << c.hex;
    EXPECT_EQ(s.neighbourhoodWindow.worldHexNumber, c.hexes[0]);
  }
}

TEST_F(NeighbourhoodWindowTest, WindowAroundColumnTwentyRowTwenty) {
  const auto lines = filledBlock(10, 30, 10, 30);
  loadLines(lines);
  const std::string home = record("2020", "W2020", "C566776-8", "Ag");
  choose(home);
  locateWorldHex(s);
  EXPECT_EQ(s.neighbourhood.worldColumn, 20.0f);
  EXPECT_EQ(s.neighbourhoodWindow.foundRow, 20.0f);
  // The window runs from six before the world to five after it, here 14 to 25, so 441 records
  // become 144.
  cutNeighbourhood(s);
  ASSERT_EQ(s.sectorData.lineCount, 144.0f);
  // Packed in file order: columns 14 to 25, rows 14 to 25.
  int i = 1;
  for (int c = 14; c <= 25; ++c)
    for (int r = 14; r <= 25; ++r, ++i) EXPECT_EQ(s.sectorData.lines[i].substr(0, 4), hexOf(c, r)) << i;
  // Entries above the count keep their text.
  EXPECT_EQ(s.sectorData.lines[145], lines[144]);

  // hexGrid is indexed by absolute column and row and holds the kept line number, or 0 for an
  // empty hex.
  buildHexGridIndex(s);
  EXPECT_EQ(s.neighbourhood.hexGrid[14][14], 1.0f);
  EXPECT_EQ(s.neighbourhood.hexGrid[25][25], 144.0f);
  EXPECT_EQ(s.neighbourhood.hexGrid[13][14], 0.0f);
  EXPECT_EQ(s.neighbourhood.hexGrid[26][20], 0.0f);
  EXPECT_EQ(s.neighbourhood.hexGrid[20][26], 0.0f);
  findWorldGridPosition(s);
  // Six columns of 12 come before column 20, and row 20 is the seventh in its column, which gives
  // 79.
  EXPECT_EQ(s.sectorData.chosenLine, static_cast<float>((20 - 14) * 12 + (20 - 14) + 1));
  EXPECT_EQ(s.neighbourhood.worldColumn, 20.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 20.0f);
}

TEST_F(NeighbourhoodWindowTest, WindowAtTheSectorCorner) {
  loadLines(filledBlock(1, 10, 1, 10));
  choose(record("0101", "W0101", "C566776-8", "Ag"));
  locateWorldHex(s);
  cutNeighbourhood(s);
  // The window is not moved inward at the corner, so only columns and rows 1 to 6 remain.
  EXPECT_EQ(s.sectorData.lineCount, 36.0f);  // columns and rows 1 to 6
  std::set<std::string> kept;
  for (int i = 1; i <= 36; ++i) kept.insert(s.sectorData.lines[i].substr(0, 4));
  EXPECT_TRUE(kept.count("0606"));
  EXPECT_FALSE(kept.count("0706"));
  buildHexGridIndex(s);
  findWorldGridPosition(s);
  EXPECT_EQ(s.sectorData.chosenLine, 1.0f);
  EXPECT_EQ(s.neighbourhood.worldColumn, 1.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 1.0f);
}

TEST_F(NeighbourhoodWindowTest, FirstRecordWithTheSameNameFieldIsPlaced) {
  const std::string first = record("0810", "Twin Lanterns", "C566776-8", "Ag");
  const std::string second = record("2215", "Twin Lanterns", "C566776-8", "Ag");
  loadLines({record("0101", "Other", "B000000-0", "As"), first, second});
  // Both records share a name and a profile, so the earlier one at 0810 is placed. Its window,
  // columns 2 to 13 and rows 4 to 15, holds no other record.
  choose(second);
  locateWorldHex(s);
  cutNeighbourhood(s);
  buildHexGridIndex(s);
  findWorldGridPosition(s);
  EXPECT_EQ(s.neighbourhood.worldColumn, 8.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 10.0f);
  EXPECT_EQ(s.sectorData.lineCount, 1.0f);
}

TEST_F(NeighbourhoodWindowTest, NameFieldIsShortenedUntilARecordMatches) {
  loadLines({record("0101", "Other", "B000000-0", "As"), record("1204", "KELLOR", "B788987-B", "Ag")});
  // The field is cut back from the end until "kellor" matches the upper-case name.
  s.sectorRecord.nameField = "kellorian";
  locateWorldHex(s);
  EXPECT_EQ(s.sectorRecord.nameField, "kellor");
  EXPECT_EQ(s.neighbourhood.worldColumn, 12.0f);
  EXPECT_EQ(s.neighbourhoodWindow.foundRow, 4.0f);
}

TEST_F(NeighbourhoodWindowTest, EmptyNameFieldTakesTheFirstRecord) {
  loadLines({record("0307", "Alpha", "B000000-0", "As"), record("1204", "Beta", "B788987-B", "Ag")});
  // An empty field matches the first line, 0307.
  s.sectorRecord.nameField = "";
  locateWorldHex(s);
  EXPECT_EQ(s.neighbourhood.worldColumn, 3.0f);
  EXPECT_EQ(s.neighbourhoodWindow.foundRow, 7.0f);
}

TEST_F(NeighbourhoodWindowTest, UnplaceableWorldRestarts) {
  // Neither this list nor the empty one below leads to a placed world.
  loadLines({"xx07 Alpha", record("1204", "Beta", "B788987-B", "Ag")});
  s.sectorRecord.nameField = "Gamma";
  EXPECT_TRUE(restarts(locateWorldHex));

  s.resetRecords();
  loadLines({});
  s.sectorRecord.nameField = "Gamma";
  EXPECT_TRUE(restarts(locateWorldHex));
}

TEST_F(NeighbourhoodWindowTest, LaterRecordWinsASharedHex) {
  const std::string home = record("1010", "Home", "A788899-C", "Ri");
  // Two records share hex 1011, and the grid keeps the later line, 3.
  loadLines({home, record("1011", "Moon", "X000000-0", "Va"), record("1011", "Moonlet", "X000000-0", "Va")});
  choose(home);
  locateWorldHex(s);
  cutNeighbourhood(s);
  buildHexGridIndex(s);
  EXPECT_EQ(s.neighbourhood.hexGrid[10][11], 3.0f);
  findWorldGridPosition(s);
  EXPECT_EQ(s.neighbourhood.worldRow, 10.0f);
}

}  // namespace
}  // namespace wg::test
