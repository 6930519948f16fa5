// The technology section of the report: field texts, the transport and
// weapons paragraphs, the heading and the paragraphs left out.
#include <algorithm>
#include <string>
#include <vector>

#include "technology/tech_fixture.h"

namespace wg::test {
namespace {

using tables::TechField;

// Looks up table text with hydrographics 5 and atmosphere 6 fixed, so the expected texts depend
// only on field and level.
std::string sentenceOf(TechField field, Real level) { return techSentence(field, level, 5, 6); }

TEST_F(TechTest, TransportLineWithoutWaterPart) {
  // Tech level 8 (C 9): ENERGY 8, TRANSPORTATION 8, AIR 8, SPACE 8 - 2.
  s->currentWorld.techLevel = 8;
  s->currentWorld.hydrographics = 0;
  // Two plain rolls come first, then three rolls with no further die and two more plain rolls. The
  // eighth roll is 3, which brings SPACE to 8 - 2 = 6.
  seedFor([](DiceReader& d) {
    if (!d.plainRoll() || !d.plainRoll()) return false;
    for (int i = 0; i < 3; ++i) {
      if (!d.noFurtherDie()) return false;
    }
    return d.plainRoll() && d.plainRoll() && d.roll() == 3;
  });
  const std::vector<std::string> lines = sectionLines();
  ASSERT_GE(lines.size(), 15u);
  // Index 13 follows the three heading lines and five field lines, each with its empty line. With
  // hydrographics 0 the WATER part is empty, leaving two blanks before AIR. AIR's sentence starts
  // with its own blank, giving two blanks after its colon.
  EXPECT_EQ(lines[13],
            " TRANSPORTATION 8 : Fast railways and electric trains. Electric automobiles.  AIR 8 :  "
            "Hypersonic and semi-ballistic aircraft are in use. SPACE 6 : First suborbital "
            "rockets.");
}

TEST_F(TechTest, PersonalWeaponsFollowedByTheLawRule) {
  // Tech level 4: ENERGY 4, PERSONAL WEAPONS 4 on a plain SPACE roll.
  s->currentWorld.techLevel = 4;
  s->currentWorld.lawLevel = 6;
  seedFor([](DiceReader& d) {
    if (!d.plainRoll()) return false;
    for (int i = 0; i < 6; ++i) {
      if (!d.noFurtherDie()) return false;
    }
    return d.plainRoll();
  });
  const std::vector<std::string> lines = sectionLines();
  // The rule starts with a blank and is appended directly after the PERSONAL WEAPONS sentence.
  EXPECT_EQ(s->techParagraphs.lawWeaponRule, " Moderate Law. Allowed are Pistols, open carrying.");
  const std::string expected =
      " PERSONAL WEAPONS 4 : Revolvers and Shotguns are in personal use. Moderate Law. Allowed are "
      "Pistols, open carrying.";
  // The line is searched for anywhere, because its index depends on which earlier fields are left
  // out.
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
}

TEST_F(TechTest, NegativeEnvironmentalLevelHasNoSentence) {
  // Tech level 1: ENERGY 1, ENVIRONMENTAL 1 - 3 (a roll of 2 and a die of 3).
  s->currentWorld.techLevel = 1;
  seedFor([](DiceReader& d) {
    if (!d.plainRoll()) return false;
    for (int i = 0; i < 3; ++i) {
      if (!d.noFurtherDie()) return false;
    }
    return d.roll() == 2 && d.die() == 3;
  });
  const std::vector<std::string> lines = sectionLines();
  ASSERT_FALSE(lines.empty());
  // The minus sign takes the place of the blank before the number, and a negative level selects no
  // sentence, so the label ends the line. The last line is the field's empty line.
  EXPECT_EQ(lines[lines.size() - 2], " ENVIRONMENTAL-2 : ");
  EXPECT_EQ(lines.back(), "");
}

TEST_F(TechTest, NegativeTransportationWithEveryOtherPartEmpty) {
  // Tech level 1, hydrographics 0: no WATER part, AIR 2 and SPACE 1 or less.
  s->currentWorld.techLevel = 1;
  s->currentWorld.hydrographics = 0;
  seedFor([](DiceReader& d) {
    if (!d.plainRoll()) return false;
    for (int i = 0; i < 4; ++i) {
      if (!d.noFurtherDie()) return false;
    }
    return d.roll() == 2 && d.die() == 3;
  });
  generateFieldTechLevels(*s);
  EXPECT_EQ(s->scratch.transportLevel, -2);
  // Taken with the other tests here, the paragraph is the TRANSPORTATION, WATER, AIR and SPACE
  // texts joined by single blanks, with empty parts keeping their blank. Three empty parts
  // therefore leave the label's blank plus three more.
  EXPECT_EQ(s->techParagraphs.transportParagraph, "TRANSPORTATION-2 :    ");
}

TEST_F(TechTest, SpaceBelowSixLeavesTheAirPartAndOneBlank) {
  s->currentWorld.techLevel = 5;
  seedAllSevens();
  generateFieldTechLevels(*s);
  const TechParagraphs& p = s->techParagraphs;
  EXPECT_EQ(s->scratch.spaceLevel, 5);
  EXPECT_EQ(p.spaceText, "");
  EXPECT_EQ(p.airText, "AIR 5 :  Hot-air balloons and experimental propeller aircraft.");
  // SPACE 5 has no row, so the paragraph ends with the blank that would have come before it.
  EXPECT_EQ(p.transportParagraph, "TRANSPORTATION 5 : " + sentenceOf(TechField::transportation, 5) +
                                      " WATER 5 : " + sentenceOf(TechField::water, 5) + " " +
                                      p.airText + " ");
}

TEST_F(TechTest, HeadingTemplate) {
  struct Case {
    Real tech, law;
    const char* heading;
  };
  // Both numbers are padded on the left to two characters, as the one-digit cases show.
  for (const Case& c : {Case{12, 0, "TECH LEVEL (12) AND WEAPON LAWS ( 0):"},
                        Case{9, 3, "TECH LEVEL ( 9) AND WEAPON LAWS ( 3):"},
                        Case{1, 10, "TECH LEVEL ( 1) AND WEAPON LAWS (10):"}}) {
    s->currentWorld.techLevel = c.tech;
    s->currentWorld.lawLevel = c.law;
    const std::vector<std::string> lines = sectionLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], c.heading);
    EXPECT_EQ(lines[2], "");
  }
}

// Tech level 12 with every roll 7: COMMUNICATIONS 12 is left out with its
// empty line, WATER and AIR (12) leave their parts empty.
TEST_F(TechTest, WholeSectionOfTechLevelTwelve) {
  s->currentWorld.techLevel = 12;
  s->currentWorld.lawLevel = 0;
  seedAllSevens();
  const std::vector<std::string> lines = sectionLines();
  // COMPUTER shows C = 12 + 12 / 5 = 14. The empty WATER and AIR parts leave three blanks before
  // SPACE in the transport line.
  const std::vector<std::string> expected = {
      "",
      "TECH LEVEL (12) AND WEAPON LAWS ( 0):",
      "",
      " SCIENCE 12 : " + sentenceOf(TechField::science, 12),
      "",
      " MATERIAL 12 : " + sentenceOf(TechField::material, 12),
      "",
      " ENERGY 12 : " + sentenceOf(TechField::energy, 12),
      "",
      " COMPUTER / ROBOTICS 14 : " + sentenceOf(TechField::computer, 14),
      "",
      " TRANSPORTATION 12 : " + sentenceOf(TechField::transportation, 12) +
          "   SPACE 12 : Jump-drive 3 is available.",
      "",
      " PERSONAL WEAPONS 12 : " + sentenceOf(TechField::personalWeapons, 12) +
          " No law. No weapon prohibitions.",
      "",
      " HEAVY WEAPONS 12 : " + sentenceOf(TechField::heavyWeapons, 12),
      "",
      " BIOLOGY 12 : Practical nanosurgery. First brain implants. Partial theory of aging.",
      "",
      " MEDICINE 12 : " + sentenceOf(TechField::medicine, 12),
      "",
      " ENVIRONMENTAL 12 : " + sentenceOf(TechField::environmental, 12),
      "",
  };
  // The whole vector is compared, so the order and the number of lines both matter.
  EXPECT_EQ(lines, expected);
}

TEST_F(TechTest, HeavyWeaponsZeroLeftOut) {
  // Tech level 1: ENERGY 0 after a roll of 4; HEAVY WEAPONS 0 after a plain roll.
  s->currentWorld.techLevel = 1;
  seedFor([](DiceReader& d) {
    if (d.roll() != 4) return false;
    for (int i = 0; i < 6; ++i) {
      if (!d.noFurtherDie()) return false;
    }
    return d.plainRoll();
  });
  const std::vector<std::string> lines = sectionLines();
  EXPECT_EQ(s->scratch.heavyWeaponsLevel, 0);
  EXPECT_EQ(s->techParagraphs.heavyWeaponsText, "");
  // Heading block, then SCIENCE to COMMUNICATIONS, transport, personal
  // weapons, BIOLOGY, MEDICINE and ENVIRONMENTAL, each with its empty line.
  ASSERT_EQ(lines.size(), 3u + 2u * 10u);
  EXPECT_EQ(lines[11].rfind(" COMMUNICATIONS 0 : ", 0), 0u);
  EXPECT_EQ(lines[13].rfind(" TRANSPORTATION", 0), 0u);
  EXPECT_EQ(lines[15].rfind(" PERSONAL WEAPONS 0 : ", 0), 0u);
  // HEAVY WEAPONS has no row below 1, so its line and its empty line are missing. BIOLOGY moves up
  // to index 17, right after this empty line.
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17].rfind(" BIOLOGY ", 0), 0u);
}

// Tech level 0 writes no lines and draws no dice, and the levels and texts keep their starting
// values.
TEST_F(TechTest, TechLevelZeroWritesNothingAndDrawsNothing) {
  s->currentWorld.techLevel = 0;
  h.io.random.setSeed(4711);
  const std::vector<std::string> lines = sectionLines();
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(h.io.random.draws(), 0u);
  EXPECT_EQ(s->fieldTechLevels.science, 0);
  EXPECT_EQ(s->techParagraphs.scienceText, "");
}

TEST_F(TechTest, FieldTextsJoinLabelLevelAndSentence) {
  // At the fixture's tech level 10, WATER and AIR have no row because their tables end at 8. The
  // paragraph is then TRANSPORTATION and SPACE with three blanks between them.
  seedAllSevens();
  generateFieldTechLevels(*s);
  const TechParagraphs& p = s->techParagraphs;
  EXPECT_EQ(p.energyText, "ENERGY 10 : Fusion power plants. Energy grids are global in scope.");
  EXPECT_EQ(p.communicationsText,
            "COMMUNICATIONS 10 : Instant planetary communication. Holographic (three-V) telephones "
            "and media.");
  EXPECT_EQ(p.materialText, "MATERIAL 10 : " + sentenceOf(TechField::material, 10));
  // WATER 10 and AIR 10 are left out of the transport paragraph.
  EXPECT_EQ(p.waterText, "");
  EXPECT_EQ(p.airText, "");
  EXPECT_EQ(p.transportParagraph, p.transportText + "   " + p.spaceText);
}

}  // namespace
}  // namespace wg::test
