#include "physics_fixture.h"

namespace wg::test {
namespace {

// A record in the base layout with the travel zone at the given column.
std::string recordLine(const std::string& name, std::size_t zoneColumn, char zone) {
  // Pads the name out to column 26 before the world profile and to 139 columns overall, so a
  // 1-based zoneColumn up to 139 lies inside the line.
  std::string line = "1910 " + name;
  line.resize(26, ' ');
  line += "A788899-C Ri Hi";
  line.resize(139, ' ');
  line[zoneColumn - 1] = zone;
  return line;
}

class DialogueTest : public PhysicsTest {
 protected:
  void SetUp() override {
    s.sectorData.fileName = "Spinward Marches.DAT";
    // For this file name, the zone letter is read from column 109.
    s.sectorData.lines[3] = recordLine("Vantor", 109, 'A');
    s.sectorData.lineCount = 3;
    s.sectorData.chosenLine = 3;
  }
};

TEST_F(DialogueTest, AnswerYesReadsTheFourValues) {
  // The first key, y, is read alone. Each following entry ends with a carriage return.
  h.io.keyboard.pushScriptText("y25\r23.5\r30\r.8\r");
  askUserOverrides(s);
  const std::string expected[] = {
      "",
      " 1910 Vantor               A788899-C Ri",  // first 38 characters
      "A",
      " Do you want to change randomized values? Y/N",
      "",
      "Example: Earth has a base temperature of 14\xF8",
      "",
      "Base temperature in Celsius? 25",
      "",
      "Example: Earth has an axial tilt of 27\xF8",
      "",
      "Axial tilt? 23.5",
      "",
      "Example: Earth's days have a length of 24 hours",
      "",
      "Length of day in hours? 30",
      "",
      "Example: Earth's gravity is 1.0",
      "",
      "Gravity? .8",
      "",
  };
  for (int row = 1; row <= 21; ++row) EXPECT_EQ(h.screenRow(row), expected[row - 1]) << row;
  EXPECT_EQ(h.io.screen.row(), 21);  // no empty line after the gravity entry
  // overlayMode stores the answer key exactly as typed, so case is kept.
  EXPECT_EQ(s.controlState.overlayMode, "y");
  EXPECT_EQ(s.physicalData.userTemperature, 25);
  EXPECT_EQ(s.physicalData.axialTilt, 23.5f);
  EXPECT_EQ(s.physicalData.rotationPeriod, 30);
  EXPECT_EQ(s.physicalData.surfaceGravity, 0.8f);
  EXPECT_EQ(draws(), 0u);
}

TEST_F(DialogueTest, UpperCaseYAndEmptyEntries) {
  // The return right after Y is the empty temperature entry, which reads as 0. That makes -5 the
  // tilt, the next empty entry a day of 0, and 1.2 the gravity.
  h.io.keyboard.pushScriptText("Y\r-5\r\r1.2\r");
  askUserOverrides(s);
  EXPECT_EQ(s.controlState.overlayMode, "Y");
  EXPECT_EQ(s.physicalData.userTemperature, 0);
  EXPECT_EQ(s.physicalData.axialTilt, -5);
  EXPECT_EQ(s.physicalData.rotationPeriod, 0);
  EXPECT_EQ(s.physicalData.surfaceGravity, 1.2f);
}

// Any key other than Y or y skips the four prompts but is still stored as overlayMode, and the
// cursor stays on row 5.
TEST_F(DialogueTest, AnyOtherKeyKeepsTheValuesForTheMap) {
  for (const char* key : {"n", "t", "b"}) {
    h.io.screen.cls();
    s.physicalData = PhysicalData{};
    h.io.keyboard.pushScriptText(key);
    askUserOverrides(s);
    EXPECT_EQ(s.controlState.overlayMode, key);
    EXPECT_EQ(h.screenRow(4), " Do you want to change randomized values? Y/N");
    EXPECT_EQ(h.screenRow(5), "");
    EXPECT_EQ(h.io.screen.row(), 5);
    EXPECT_EQ(s.physicalData.userTemperature, 0);
    EXPECT_EQ(s.physicalData.axialTilt, 0);
    EXPECT_EQ(s.physicalData.rotationPeriod, 0);
    EXPECT_EQ(s.physicalData.surfaceGravity, 0);
  }
}

TEST_F(DialogueTest, TravelZoneUsesTheChosenFilesOffsets) {
  // Interstellar Wars records hold the travel zone 32 columns earlier.
  s.sectorData.fileName = "Interstellar Wars.DAT";
  s.sectorData.lines[3] = recordLine("Terra", 77, 'R');
  h.io.keyboard.pushScriptText("n");
  askUserOverrides(s);
  EXPECT_EQ(h.screenRow(2), " 1910 Terra                A788899-C Ri");
  EXPECT_EQ(h.screenRow(3), "R");
}

TEST_F(DialogueTest, ShortRecordGivesAnEmptyZoneLine) {
  // A record shorter than the zone column prints as it is, and the zone line is left empty.
  s.sectorData.lines[3] = "0101 Tiny";
  h.io.keyboard.pushScriptText("n");
  askUserOverrides(s);
  EXPECT_EQ(h.screenRow(2), " 0101 Tiny");
  EXPECT_EQ(h.screenRow(3), "");
  EXPECT_EQ(h.screenRow(4), " Do you want to change randomized values? Y/N");
}

TEST_F(DialogueTest, QuitAndRestartKeys) {
  h.io.keyboard.pushScriptText("r");
  // An r at the Y/N prompt throws console::RestartProgram out of askUserOverrides.
  EXPECT_THROW(askUserOverrides(s), console::RestartProgram);
}

// The origin is five columns and five rows back, or six columns back for odd columns, and never
// below 0. For example, 17 gives 11, 18 gives 13, and 5 gives -1, which becomes 0.
TEST(MapOriginTest, SixColumnsBackForOddColumns) {
  Headless h;
  auto s = std::make_unique<ProgramState>(h.io);
  const struct {
    float column, row, originColumn, originRow;
  } cases[] = {
      {3, 4, 0, 0},  // 3 - 6 = -3
      {18, 10, 13, 5}, {17, 10, 11, 5}, {32, 40, 27, 35}, {1, 1, 0, 0}, {6, 6, 1, 1}, {5, 5, 0, 0},
  };
  for (const auto& c : cases) {
    s->neighbourhood.worldColumn = c.column;
    s->neighbourhood.worldRow = c.row;
    setMapOrigin(*s);
    EXPECT_EQ(s->neighbourhood.originColumn, c.originColumn) << c.column;
    EXPECT_EQ(s->neighbourhood.originRow, c.originRow) << c.row;
  }
}

}  // namespace
}  // namespace wg::test
