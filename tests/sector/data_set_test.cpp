// The shipped sector data set: every listed file is there, parses into
// sensible fields in its own columns, and a search over it runs clean.
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "sector_fixture.h"

namespace wg::test {
namespace {

// Reads a data file as lines. Binary mode keeps "\r", which is then stripped, so CRLF and LF files
// give the same lines. A missing file gives an empty vector, which the caller asserts against.
std::vector<std::string> fileLines(const std::string& name) {
  std::ifstream in(std::string(WG_DATA_DIR) + "/" + name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

using SectorDataSet = SectorTest;

TEST_F(SectorDataSet, EveryListedFileParsesInItsColumns) {
  // The allowed profile digits skip the letter I.
  const std::string profileDigits = "0123456789ABCDEFGHJ";
  // These sets gather every value seen across all files, so the checks at the end prove the data
  // set covers each kind of value.
  std::set<std::string> ports, sizes, atmospheres, governments, laws, techs, zones, allegiances, bases,
      classes;
  std::set<std::size_t> starCounts;
  int records = 0;
  for (const auto& name : listedFiles()) {
    SCOPED_TRACE(name);
    const auto lines = fileLines(name);
    ASSERT_FALSE(lines.empty());
    const int count = std::stoi(lines[0]);
    // The first line's count must equal the number of record lines that follow it exactly.
    EXPECT_EQ(count + 1, static_cast<int>(lines.size()));
    EXPECT_GE(count, 10);
    EXPECT_LE(count, 100);
    if (name == "0-TEST.DAT") continue;  // its edge cases have a test of their own
    std::set<std::string> names;
    for (int i = 1; i <= count; ++i) {
      ++records;
      const std::string& line = lines[i];
      SCOPED_TRACE(line);
      // No commas are allowed, because the program's reader cuts a line at a comma, as the next
      // test shows.
      EXPECT_EQ(line.find(','), std::string::npos);
      parse(line, name);
      const auto& r = s.sectorRecord;
      // Columns 1 to 4 hold the hex: two digits of column (1..32) then two of row (1..40).
      const int column = std::stoi(line.substr(0, 2));
      const int row = std::stoi(line.substr(2, 2));
      EXPECT_TRUE(column >= 1 && column <= 32 && row >= 1 && row <= 40);
      // The 20-character name fields must be unique within each file.
      EXPECT_TRUE(names.insert(line.substr(5, 20)).second);
      EXPECT_NE(std::string("ABCDEX").find(r.starportClass), std::string::npos);
      for (const auto* c : {&r.atmosphereChar, &r.hydrographicsChar, &r.populationChar, &r.governmentChar,
                            &r.lawChar, &r.techChar}) {
        EXPECT_EQ(c->size(), 1u);
        EXPECT_NE(profileDigits.find(*c), std::string::npos);
      }
      EXPECT_NE(std::string("S0123456789A").find(r.sizeChar), std::string::npos);
      // With zero offsets the profile runs from index 26, so its dash is at index 33. Any per-file
      // offset found by parse moves it.
      EXPECT_EQ(line.substr(33 + s.sectorColumnOffsets.uwpOffset, 1), "-");
      EXPECT_TRUE(r.travelZone == " " || r.travelZone == "A" || r.travelZone == "R");
      EXPECT_NE(std::string("0123456789").find(r.populationMultiplierChar), std::string::npos);
      EXPECT_GE(r.worldCount, 1.0f);
      EXPECT_EQ(r.allegiance.size(), 2u);
      EXPECT_EQ(r.primaryStarCode.size(), 3u);
      EXPECT_NE(std::string("OBAFGKM").find(r.stellarData.substr(0, 1)), std::string::npos);
      EXPECT_TRUE(r.importanceField == "  " || r.economicExtension.size() == 5u);
      ports.insert(r.starportClass);
      sizes.insert(r.sizeChar);
      atmospheres.insert(r.atmosphereChar);
      governments.insert(r.governmentChar);
      laws.insert(r.lawChar);
      techs.insert(r.techChar);
      zones.insert(r.travelZone);
      allegiances.insert(r.allegiance);
      bases.insert(r.bases);
      // The stellar text starts at index 122, moved by the three column offsets that parse found.
      const std::string stellar = line.substr(122 + s.sectorColumnOffsets.ixOffset +
                                              s.sectorColumnOffsets.zoneOffset +
                                              s.sectorColumnOffsets.stellarOffset);
      std::size_t stars = 0;
      // A star begins with a spectral letter followed by a digit, either at the start or after a
      // blank. Its class runs from three characters on to the next blank, or to the end when find
      // returns npos. For example, "M0 III K7 V" gives stars at 0 and 7, classes "III" and "V",
      // and a count of 2.
      for (std::size_t p = 0; p + 1 < stellar.size(); ++p) {
        if (std::string("OBAFGKM").find(stellar[p]) != std::string::npos && std::isdigit(stellar[p + 1]) &&
            (p == 0 || stellar[p - 1] == ' ')) {
          ++stars;
          classes.insert(stellar.substr(p + 3, stellar.find(' ', p + 3) - (p + 3)));
        }
      }
      starCounts.insert(stars);
    }
  }
  EXPECT_GT(records, 1000);
  // The count stays below 2000 so a full-range search can store and list every world.
  EXPECT_LT(records, 2000);  // a search over the full ranges lists every world
  EXPECT_EQ(ports, (std::set<std::string>{"A", "B", "C", "D", "E", "X"}));
  EXPECT_TRUE(sizes.count("S") && sizes.count("0") && sizes.count("A"));
  EXPECT_EQ(atmospheres.size(), 16u);
  EXPECT_EQ(governments.size(), 16u);
  EXPECT_GE(laws.size(), 16u);
  EXPECT_TRUE(techs.count("0") && techs.count("G"));
  EXPECT_EQ(zones, (std::set<std::string>{" ", "A", "R"}));
  EXPECT_TRUE(allegiances.count("Cs") && allegiances.count("Na"));
  for (const char* code : {"  ", "N ", "S ", "NS", "W ", "NW", "D ", "M "}) EXPECT_TRUE(bases.count(code)) << code;
  for (const char* cls : {"V", "IV", "III", "II", "Ia", "D"}) EXPECT_TRUE(classes.count(cls)) << cls;
  // Every record has one to three stars, and each of those counts occurs somewhere.
  EXPECT_EQ(starCounts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(SectorDataSet, TestFileRecordsAsTheReaderCutsThem) {
  h.copyDataFiles();
  // Typing "corner" is a name search over the copied data set, including 0-TEST.DAT.
  h.io.keyboard.pushScriptText("corner\r");
  programStartup(s);
  lookupWorld(s);
  EXPECT_TRUE(h.errors.empty());
  const auto& d = s.sectorData;
  EXPECT_EQ(d.fileName, "0-TEST.DAT");
  EXPECT_EQ(d.lineCount, 11.0f);
  EXPECT_EQ(d.lines[1].substr(0, 4), "0101");
  // A comma ends the line where the reader stands. The rest of that physical line becomes the next
  // entry, so later entries shift down by one.
  EXPECT_EQ(d.lines[2], "0204 Vesk");                  // cut at the comma
  EXPECT_EQ(d.lines[3].substr(0, 5), "Lower");           // the rest of that line
  EXPECT_EQ(d.lines[4], "0305 Shortfall            E310100-5");
  EXPECT_EQ(d.lines[11].substr(0, 19), "3140 Farthest Light");  // the last line is never read
  EXPECT_EQ(d.lines[7].substr(5, 31), d.lines[8].substr(5, 31));  // same name and profile

  // locateWorldHex turns the chosen record's hex into the world column and the row within the
  // neighbourhood window.
  locateWorldHex(s);
  EXPECT_EQ(s.neighbourhood.worldColumn, 1.0f);
  EXPECT_EQ(s.neighbourhoodWindow.foundRow, 1.0f);
}

TEST_F(SectorDataSet, FullRangeSearchListsEveryWorldWithoutErrors) {
  h.copyDataFiles();
  // Sixteen Enters select a full-range profile search. At most 100 list pauses are answered, and 1
  // chooses the first match.
  std::vector<std::string> keys(16, "\r");
  keys.insert(keys.end(), 100, "x");  // list pauses; the rest is refused by the number entry
  keys.insert(keys.end(), {"1", "\r"});
  h.io.keyboard.pushScript(keys);
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_GT(s.worldLookup.matchNumber, 1000.0f);
  // With fewer than 2000 matches, every match is stored, so the stored count equals the running
  // number.
  EXPECT_EQ(s.searchResults.matchCount, s.worldLookup.matchNumber);
  // The first listed file is 0-TEST.DAT, whose first record sits at hex 0101.
  EXPECT_EQ(s.sectorData.fileName, "0-TEST.DAT");
  EXPECT_EQ(s.neighbourhood.worldColumn, 1.0f);
  EXPECT_EQ(s.neighbourhood.worldRow, 1.0f);
}

TEST_F(SectorDataSet, NameSearchOverTheDataSet) {
  h.copyDataFiles();
  // Two letters: matches across several files, numbered on.
  std::vector<std::string> keys = {"k", "a", "\r"};
  keys.insert(keys.end(), 20, "x");
  keys.insert(keys.end(), {"2", "\r"});
  h.io.keyboard.pushScript(keys);
  ASSERT_EQ(runSelection(), Outcome::Chosen);
  EXPECT_TRUE(h.errors.empty());
  EXPECT_GT(s.worldLookup.matchNumber, 2.0f);
  // Matches are numbered in list order, so the last match comes from a file later in the list than
  // the first.
  EXPECT_LT(s.worldLookup.matchFiles[1], s.worldLookup.matchFiles[s.worldLookup.matchNumber]);
  // The name test ignores case, so the chosen name only needs to start with "ka" in some case.
  EXPECT_EQ(sector::lowerAscii(s.sectorData.lines[s.sectorData.chosenLine].substr(5, 2)), "ka");
  EXPECT_GT(s.neighbourhood.worldColumn, 0.0f);
  EXPECT_GT(s.neighbourhood.worldRow, 0.0f);
}

}  // namespace
}  // namespace wg::test
