/*
 * Tests parseSectorRecord, which cuts a record into fields at fixed columns. Those columns are
 * moved by per-file offsets when the file name exactly matches a row of
 * tables::sectorColumnOffsetRows. The primary star code joins the first spectral class with a
 * luminosity digit that stays in the record between parses, so that digit is the one value that
 * can carry over from an earlier record. Also tested are uwpDigitValue, which turns a profile
 * character into a number, and loadSectorFileList, which reads pairs of names from the built-in
 * data list up to a terminator.
 */
#include <string>
#include <utility>
#include <vector>

#include "sector_fixture.h"
#include "tables/sector_column_offsets.h"

namespace wg::test {
namespace {

// A base-layout record with every field filled, ending in allegiance RzCo and stellar data G2 V.
const std::string kCornerstone =
    "0101 Cornerstone          B788987-B Ag Ri Cp                                 { +2 } (A78+2) "
    "[8A7C]       N  A 312 10 RzCo G2 V";

// A record whose every field is in the given file's columns: importance
// block at 80 + o1, zone block at 109 + o1 + o2, profile at 27 + o3,
// stellar data at 123 + o1 + o2 + o4.
std::string shiftedRecord(int o1, int o2, int o3, int o4) {
  // Columns are 1-based, so put writes at col - 1; trailing blanks are then removed so the line
  // ends with its stellar data.
  std::string line(160, ' ');
  auto put = [&](int col, const std::string& text) { line.replace(col - 1, text.size(), text); };
  put(1, "1810");
  put(6, "Shifted");
  put(27 + o3, "C566776-8");
  put(37 + o3, "Ag Ri");
  put(80 + o1, "-1");
  put(86 + o1, "864+0");
  put(94 + o1, "6656");
  put(106 + o1, "S ");
  // The zone block moves by o1 plus o2, and the stellar data by o1, o2 and o4, so the offsets add
  // up along the line.
  put(109 + o1 + o2, "R");
  put(111 + o1 + o2, "901");
  put(115 + o1 + o2, " 9");
  put(118 + o1 + o2, "HlLe");
  put(123 + o1 + o2 + o4, "K5 IV");
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

using SectorRecordParser = SectorTest;

TEST_F(SectorRecordParser, CutsEveryFieldOfABaseLayoutRecord) {
  parse(kCornerstone);
  const auto& r = s.sectorRecord;
  // The name field is 31 columns from column 6, so it takes in the profile and the blank after it.
  EXPECT_EQ(r.nameField, "Cornerstone          B788987-B ");
  EXPECT_EQ(r.starportClass + r.sizeChar + r.atmosphereChar + r.hydrographicsChar + r.populationChar +
                r.governmentChar + r.lawChar + r.techChar,
            "B788987B");
  // Remarks start at column 37 and take in the braced importance block.
  EXPECT_EQ(r.remarks, "Ag Ri Cp                                 { +2 }");
  // The taint character is column 50, which here is a blank inside the remarks.
  EXPECT_EQ(r.taintChar, " ");
  EXPECT_EQ(r.importanceField, "+2");
  EXPECT_EQ(r.economicExtension, "A78+2");
  EXPECT_EQ(r.culturalExtension, "8A7C");
  EXPECT_EQ(r.bases, "N ");
  EXPECT_EQ(r.travelZone, "A");
  EXPECT_EQ(r.populationMultiplierChar + r.beltsChar + r.gasGiantsChar, "312");
  EXPECT_EQ(r.worldCount, 10.0f);
  // Only the first two characters of RzCo are kept.
  EXPECT_EQ(r.allegiance, "Rz");
  EXPECT_EQ(r.stellarData, "G2 V");
  // Spectral class G2 plus the digit 5 for luminosity class V.
  EXPECT_EQ(r.primaryStarCode, "G25");
}

TEST_F(SectorRecordParser, ShortRecordGivesShortAndEmptyFields) {
  // The line ends after the profile, so every later field is empty and the world count reads as 0.
  parse("0305 Shortfall            E310100-5");
  const auto& r = s.sectorRecord;
  EXPECT_EQ(r.nameField, "Shortfall            E310100-5");
  EXPECT_EQ(r.techChar, "5");
  EXPECT_EQ(r.remarks, "");
  EXPECT_EQ(r.taintChar, "");
  EXPECT_EQ(r.bases, "");
  EXPECT_EQ(r.worldCount, 0.0f);
  EXPECT_EQ(r.stellarData, "");
  EXPECT_EQ(r.primaryStarCode, "");

  parse("");
  EXPECT_EQ(s.sectorRecord.nameField, "");
  EXPECT_EQ(s.sectorRecord.starportClass, "");
}

TEST_F(SectorRecordParser, PrimaryStarCodeFromTheFirstClass) {
  struct Case {
    const char* stellar;
    const char* code;
  };
  // Only the first luminosity class counts: V, VI and D give 5, IV gives 4, III gives 3 and II
  // gives 2, and companion stars are ignored.
  const Case cases[] = {
      {"G2 V", "G25"},    {"K5 IV", "K54"},    {"M0 III", "M03"},        {"M2 VI", "M25"},
      {"K7 D", "K75"},    {"A0 II", "A02"},    {"F7 V M2 V", "F75"},     {"G2 V M1 V M4 V", "G25"},
      {"K5 IV M3 V", "K54"},
  };
  for (const auto& c : cases) {
    s.sectorRecord = {};
    s.sectorRecord.stellarData = c.stellar;
    derivePrimaryStarCode(s);
    EXPECT_EQ(s.sectorRecord.primaryStarCode, c.code) << c.stellar;
  }
}

TEST_F(SectorRecordParser, ClassOutsideTheTableKeepsTheLastDigit) {
  auto code = [&](const std::string& stellar) {
    s.sectorRecord.stellarData = stellar;
    derivePrimaryStarCode(s);
    return s.sectorRecord.primaryStarCode;
  };
  // Classes outside the table, such as Ia, Ib or a lower-case v, add no new digit. The code is the
  // spectral class plus the digit the last recognised class left, and empty stellar data gives
  // that digit alone.
  EXPECT_EQ(code("B1 Ia"), "B1");  // nothing parsed yet this run
  EXPECT_EQ(code("M0 III"), "M03");
  EXPECT_EQ(code("B1 Ia"), "B13");
  EXPECT_EQ(code(""), "3");
  EXPECT_EQ(code("K2 v"), "K23");  // lower case is not a class
  EXPECT_EQ(code("F7 V"), "F75");
  EXPECT_EQ(code("A0 Ib"), "A05");

  // Whole records: the digit survives a parse of a record without stellar
  // data.
  parse(kCornerstone);
  // Cornerstone leaves the 5 from G2 V, and Shortfall gets that 5 on its own.
  parse("0305 Shortfall            E310100-5");
  EXPECT_EQ(s.sectorRecord.primaryStarCode, "5");
}

TEST_F(SectorRecordParser, WorldCountReadsTwoCharacters) {
  struct Case {
    const char* field;
    float count;
  };
  const Case cases[] = {{" 7", 7}, {"7 ", 7}, {"12", 12}, {"  ", 0}, {"x1", 0}, {"", 0}};
  for (const auto& c : cases) {
    std::string line = kCornerstone;
    // Columns 115 and 116 hold the world count. Blanking them, then writing the case or cutting
    // the line at column 114, tests just those two characters.
    line.replace(114, 2, "  ");
    if (*c.field) {
      line.replace(114, 2, c.field);
    } else {
      line.resize(114);
    }
    parse(line);
    EXPECT_EQ(s.sectorRecord.worldCount, c.count) << '"' << c.field << '"';
  }
}

TEST_F(SectorRecordParser, GvurrdonShiftsTheProfileAndRemarks) {
  // With these offsets, importance moves to column 66, the zone to 91, the profile to 32 and the
  // stellar data to 105.
  const std::string line = shiftedRecord(-14, -4, 5, 0);
  parse(line, "Gvurrdon.DAT");
  const auto& r = s.sectorRecord;
  EXPECT_EQ(line.substr(31, 9), "C566776-8");  // columns 32 to 40
  EXPECT_EQ(r.nameField, line.substr(5, 31));
  // The name field does not move with the profile offset, so it ends partway into the shifted
  // profile.
  EXPECT_EQ(r.nameField, "Shifted                   C5667");
  EXPECT_EQ(r.starportClass + r.sizeChar + r.techChar, "C58");
  EXPECT_EQ(r.remarks.substr(0, 5), "Ag Ri");  // from column 42
  EXPECT_EQ(r.importanceField, "-1");
  EXPECT_EQ(r.travelZone, "R");
  EXPECT_EQ(r.allegiance, "Hl");
  EXPECT_EQ(r.stellarData, "K5 IV");
  EXPECT_EQ(r.primaryStarCode, "K54");
}

TEST_F(SectorRecordParser, InterstellarWarsColumns) {
  // Everything after the remarks moves 32 columns earlier, and the stellar data moves one column
  // more.
  const std::string line = shiftedRecord(-32, 0, 0, -1);
  EXPECT_EQ(line.substr(47, 2), "-1");  // importance at column 48
  EXPECT_EQ(line.substr(76, 1), "R");   // zone at column 77
  EXPECT_EQ(line.substr(89, 5), "K5 IV");  // stellar data from column 90
  parse(line, "Interstellar Wars.DAT");
  const auto& r = s.sectorRecord;
  EXPECT_EQ(r.importanceField, "-1");
  EXPECT_EQ(r.economicExtension, "864+0");
  EXPECT_EQ(r.culturalExtension, "6656");
  EXPECT_EQ(r.bases, "S ");
  EXPECT_EQ(r.travelZone, "R");
  EXPECT_EQ(r.populationMultiplierChar + r.beltsChar + r.gasGiantsChar, "901");
  EXPECT_EQ(r.worldCount, 9.0f);
  EXPECT_EQ(r.allegiance, "Hl");
  EXPECT_EQ(r.stellarData, "K5 IV");
}

TEST_F(SectorRecordParser, EveryListedOffsetRowCutsItsOwnColumns) {
  // Each row's own offsets build its record, so every listed file must read the same fields back.
  for (const auto& row : tables::sectorColumnOffsetRows()) {
    const std::string line = shiftedRecord(row.ixOffset, row.zoneOffset, row.uwpOffset, row.stellarOffset);
    parse(line, std::string(row.fileName));
    const auto& r = s.sectorRecord;
    EXPECT_EQ(r.starportClass + r.techChar, "C8") << row.fileName;
    EXPECT_EQ(r.importanceField, "-1") << row.fileName;
    EXPECT_EQ(r.economicExtension, "864+0") << row.fileName;
    EXPECT_EQ(r.travelZone, "R") << row.fileName;
    EXPECT_EQ(r.worldCount, 9.0f) << row.fileName;
    EXPECT_EQ(r.allegiance, "Hl") << row.fileName;
    EXPECT_EQ(r.stellarData, "K5 IV") << row.fileName;
  }
}

// Fields are cut in place: a record gives the same fields whatever record
// was parsed before it (the luminosity digit aside, which carries over).
TEST_F(SectorRecordParser, FieldsDoNotDependOnThePreviousRecord) {
  auto fields = [](const SectorRecord& r) {
    return std::vector<std::string>{r.text, r.nameField, r.starportClass, r.sizeChar, r.atmosphereChar,
                                    r.hydrographicsChar, r.populationChar, r.governmentChar, r.lawChar,
                                    r.techChar, r.remarks, r.taintChar, r.importanceField,
                                    r.economicExtension, r.culturalExtension, r.bases, r.travelZone,
                                    r.populationMultiplierChar, r.beltsChar, r.gasGiantsChar,
                                    std::to_string(r.worldCount), r.allegiance, r.stellarData,
                                    r.primaryStarCode, r.luminosityDigit};
  };
  // Short, empty, overlong and shifted records under different file names, so each pair also
  // checks that the previous file's offsets do not linger.
  const std::vector<std::pair<std::string, std::string>> records = {
      {kCornerstone, "0-TEST.DAT"},
      {"0305 Shortfall            E310100-5", "0-TEST.DAT"},
      {"", "0-TEST.DAT"},
      {kCornerstone + " M2 V  extra columns past the stellar data", "0-TEST.DAT"},
      {shiftedRecord(-32, 0, 0, -1), "Interstellar Wars.DAT"},
      {shiftedRecord(-14, -4, 5, 0), "Gvurrdon.DAT"},
      {shiftedRecord(-14, -4, 5, 0).substr(0, 100), "Gvurrdon.DAT"},
  };
  for (const auto& before : records) {
    for (const auto& record : records) {
      // Runs all 49 pairs. The second parse of each record starts from an empty record holding
      // only the saved digit.
      parse(before.first, before.second);
      const std::string digit = s.sectorRecord.luminosityDigit;
      parse(record.first, record.second);
      const auto after = fields(s.sectorRecord);
      s.sectorRecord = {};
      s.sectorRecord.luminosityDigit = digit;
      parse(record.first, record.second);
      EXPECT_EQ(after, fields(s.sectorRecord)) << '"' << before.first << "\" then \"" << record.first << '"';
    }
  }
}

TEST_F(SectorRecordParser, FileNameMustMatchExactly) {
  const std::string line = shiftedRecord(-32, 0, 0, -1);
  // A lower-case extension matches no row, so importance is read at the base column, where this
  // record has no -1.
  parse(line, "Interstellar Wars.dat");
  EXPECT_EQ(s.sectorColumnOffsets.ixOffset, 0.0f);
  EXPECT_EQ(s.sectorColumnOffsets.stellarOffset, 0.0f);
  EXPECT_NE(s.sectorRecord.importanceField, "-1");

  parse(line, "Interstellar Wars.DAT");
  EXPECT_EQ(s.sectorColumnOffsets.ixOffset, -32.0f);
  EXPECT_EQ(s.sectorColumnOffsets.stellarOffset, -1.0f);

  // Files without a row use the base layout.
  for (const char* name : {"0-TEST.DAT", "KVRN.DAT", "Spinward Marches.DAT"}) {
    parse(line, name);
    EXPECT_EQ(s.sectorColumnOffsets.ixOffset, 0.0f) << name;
    EXPECT_EQ(s.sectorColumnOffsets.zoneOffset, 0.0f) << name;
  }
}

TEST_F(SectorRecordParser, TaintCharacterIsColumnFiftyInEveryFile) {
  std::string line = shiftedRecord(-14, -4, 5, 0);
  // Index 49 is column 50, which is read whatever the profile offset is.
  line[49] = 'E';
  parse(line, "Gvurrdon.DAT");
  EXPECT_EQ(s.sectorRecord.taintChar, "E");
  parse(line, "0-TEST.DAT");
  EXPECT_EQ(s.sectorRecord.taintChar, "E");
}

TEST(UwpDigitValue, CharactersToValues) {
  // Builds its own state without loading the built-in data items.
  Headless h;
  auto state = std::make_unique<ProgramState>(h.io);
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"0", 0},  {"1", 1},  {"9", 9},  {"A", 10}, {"F", 15}, {"G", 16}, {"H", 17}, {"I", 0},
      {"J", 18}, {"K", 19}, {"N", 22}, {"O", 0},  {"X", 0},  {"Z", 0},  {"a", 0},  {"j", 0},
      {"?", 0},  {"-", 0},  {" ", 0},  {"", 0},   {"12", 12},
  };
  for (const auto& c : cases) {
    // Setting 99 first shows that a case expecting 0 really wrote its value.
    state->subroutineArgs.digitValue = 99;
    state->subroutineArgs.digitChar = c.text;
    uwpDigitValue(*state);
    EXPECT_EQ(state->subroutineArgs.digitValue, c.value) << '"' << c.text << '"';
  }
}

TEST_F(SectorTest, SectorFileListReadsFortyTwoFilesAndStopsAfterTheTerminator) {
  loadSectorFileList(s);
  // Entries 0 to 41 are files and entry 42 is the terminator. Two items for each of these 43
  // entries leave the data position at 86.
  EXPECT_EQ(s.sectorFileList.lastEntry, 41.0f);
  EXPECT_EQ(s.sectorFileList.fileName[0], "0-TEST.DAT");
  EXPECT_EQ(s.sectorFileList.fileName[1], "KVRN.DAT");
  EXPECT_EQ(s.sectorFileList.fileName[33], "Interstellar Wars.DAT");
  EXPECT_EQ(s.sectorFileList.secondName[33], "Terra");
  EXPECT_EQ(s.sectorFileList.fileName[41], "Zarushagar.DAT");
  EXPECT_EQ(s.sectorFileList.secondName[41], "Liasdi");
  EXPECT_EQ(s.sectorFileList.fileName[42], "XXX");
  EXPECT_EQ(s.io->data.position(), 86u);
  // There are fewer offset rows than files, and files without a row use the base layout.
  EXPECT_EQ(tables::sectorColumnOffsetRows().size(), 39u);
}

}  // namespace
}  // namespace wg::test
