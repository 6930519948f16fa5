/*
 * Checks the starport section of the society report against exact text. The fixture's SetUp
 * describes a class D port with fixed facility, security, traffic and trade figures. Each test
 * changes a few fields and then calls one writer through a helper: section() runs
 * writeStarportSection and returns the report lines, trafficControl() runs writeTrafficControl
 * alone, and approach() runs writeApproachEncounters and returns only the encounter sentence.
 * Tests that write twice reopen report.txt in between, and the indices they check after that count
 * from the start of the second write.
 */
#include <string>
#include <vector>

#include "society_fixture.h"

namespace wg::test {
namespace {

class StarportSectionTest : public SocietyTest {
 protected:
  // Baseline shared by every test. One million tons and one million passengers print as "1
  // Million" and go with the 15 by 15 km port. arrivalRate 13.04 prints as "about 13", and
  // trafficControlGrade 2 gives a single controlled zone and the Starport Tower channel.
  // trafficVolumeText ends in a blank, which together with the joining blank gives the double
  // space before "There are about".
  void SetUp() override {
    SocietyTest::SetUp();
    s().sectorRecord.starportClass = "D";
    s().currentWorld.worldSize = 8;
    auto& port = s().portServices;
    port.portFacilityText = "The port has small but adequate facilities.";
    port.portSecuritySubject = "The port ";
    port.portSecurityText = "is secured with a single fence. The gate is always open.";
    port.trafficVolumeText = "The system has a low traffic volume. ";
    port.annualTrafficTons = 200000;
    port.typicalShipText = "Type R (400t)";
    port.arrivalRate = 13.04f;
    port.arrivalRateUnit = "day";
    s().society.starportClassText = "Class D text.";
    s().society.navyText = " There is no planetary Navy.";
    s().society.trafficControlGrade = 2;
    s().tradeLinks.annualCargoTons = 1000000;
    s().tradeLinks.annualPassengers = 1000000;
  }

  // Returns the report split into lines. In every test here, index 4 is the port paragraph and
  // index 6 the security paragraph.
  std::vector<std::string> section() {
    writeStarportSection(s());
    return reportLines();
  }

  // Sets annualCargoMillions directly, so the encounters follow this argument and not tradeLinks.
  // The returned sentence has no leading blank; the full section adds one in front of it.
  std::string approach(float annualCargoMillions) {
    s().society.annualCargoMillions = annualCargoMillions;
    writeApproachEncounters(s());
    return s().society.encounterText;
  }

  // Yields only the zone and channel part. It starts with a blank line, has no starport heading,
  // and in these tests ends with a blank line after the channel paragraph.
  std::vector<std::string> trafficControl(float grade) {
    s().society.trafficControlGrade = grade;
    writeTrafficControl(s());
    return reportLines();
  }
};

// The encounter paragraph matches approach(1) in ApproachEncounters. The landing paragraph appears
// only because landingRequirementsText is set here; NoLandingParagraphWithoutRequirements shows
// the section ending after the encounters without it.
TEST_F(StarportSectionTest, WholeSectionOfAClassDPort) {
  s().currentWorld.baseSentence = "There is a Scout base.";
  s().portServices.landingRequirementsText = "To be cleared for landing, you need a bill of health.";
  auto& links = s().tradeLinks;
  links.mainRouteCount = 1;
  links.mainRouteText = " Kesma (J-1) 2Kt, 30P.";
  links.minorRouteCount = 2;
  links.minorRouteText = " Tarn (J-2) 136t, 2P. Pellor (J-3) 12t, 1P.";
  // Route texts follow a label ("MAIN ROUTE:", "MINOR ROUTE:"), and every paragraph is followed by
  // one blank line. The DAILY heading appears here, where minor routes are present.
  const std::vector<std::string> expected{
      "",
      "",
      "STARPORT TYPE D",
      "",
      " The port has small but adequate facilities. Class D text. Each year 1 Million passengers "
      "are handled and 1 Million tons of cargo shipped. The system has a low traffic volume.  "
      "There are about 13 Type R (400t) arrivals each day. ",
      "",
      " The port is secured with a single fence. The gate is always open. The whole port measures "
      "15 by 15 km. There is a Scout base. There is no planetary Navy.",
      "",
      "",
      " TRAFFIC CONTROL HAS 1 CONTROLLED ZONE",
      "",
      " STARPORT CONTROL Zone. It covers the physical extent of the starport (on the surface or in "
      "orbit), a 15 km radius around it and up to 15 km above it.",
      "",
      "",
      "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS",
      "",
      " Starport Tower / Starport Ground Control. Positive identification, tracking and "
      "direction of all craft in the starport control zone; ground control directs craft from "
      "just after landing to just before takeoff, the tower handles all other movements.",
      "",
      " During the flight from the jump point to Vantor you encounter 1 x Tukera Long Liner "
      "(1000t),  1 x Ad Astra Class Liner (600t),  1 x Far Trader (400t),  1 x Free Trader "
      "(200t), altogether 4 vessels.",
      "",
      " To be cleared for landing, you need a bill of health.",
      "",
      "",
      "DAILY freight and passenger amounts:",
      "",
      " MAIN ROUTE: Kesma (J-1) 2Kt, 30P.",
      "",
      " MINOR ROUTE: Tarn (J-2) 136t, 2P. Pellor (J-3) 12t, 1P.",
      "",
  };
  EXPECT_EQ(section(), expected);
}

// Below a million the figures print as plain counts, and 4999.9 tons prints as 4999, so the
// fraction is cut off, not rounded. With these smaller figures the port shrinks from 15 to 10 km.
TEST_F(StarportSectionTest, SmallFiguresArePlainCounts) {
  auto& links = s().tradeLinks;
  links.annualPassengers = 456789;
  links.annualCargoTons = 4999.9f;
  const auto lines = section();
  EXPECT_NE(lines[4].find(" Each year 456789 passengers are handled and 4999 tons of cargo shipped. "),
            std::string::npos);
  EXPECT_NE(lines[6].find(" The whole port measures 10 by 10 km."), std::string::npos);
}

// Half a million prints as ".5 Million" with no leading zero, and zero cargo still prints as "0
// tons".
TEST_F(StarportSectionTest, HalfAMillionPassengersAndNoPassengers) {
  s().tradeLinks.annualPassengers = 500000;
  s().tradeLinks.annualCargoTons = 0;
  auto lines = section();
  EXPECT_NE(lines[4].find(" Each year .5 Million passengers are handled and 0 tons of cargo shipped."),
            std::string::npos);

  s().io->files.openOutput("report.txt");
  // With no passengers and no cargo the port measures .5 km, the smallest size seen in these
  // tests.
  s().tradeLinks.annualPassengers = 0;
  lines = section();
  EXPECT_NE(lines[6].find(" The whole port measures .5 by .5 km."), std::string::npos);
}

// At 100 tons a year the arrivals sentence is written in the given unit, and 1.219 per year prints
// as "about 1".
TEST_F(StarportSectionTest, ArrivalsOnlyForQuietPorts) {
  auto& port = s().portServices;
  port.annualTrafficTons = 100;
  port.typicalShipText = "Type A1 (200t)";
  port.arrivalRate = 1.219f;
  port.arrivalRateUnit = "year";
  port.trafficVolumeText = "There is usually no insystem Traffic. ";
  s().tradeLinks.annualCargoTons = 0;
  auto lines = section();
  // Only the tail is compared. The double space again comes from trafficVolumeText ending in a
  // blank.
  const std::string quiet = lines[4];
  const std::string arrivals = "usually no insystem Traffic.  There are about 1 Type A1 (200t) arrivals each year. ";
  ASSERT_GE(quiet.size(), arrivals.size());
  EXPECT_EQ(quiet.substr(quiet.size() - arrivals.size()), arrivals);

  s().io->files.openOutput("report.txt");
  port.annualTrafficTons = 299300;  // ten Type A1 loads a day
  // arrivalRate is still 1.219 per year, yet the sentence is gone, so its presence follows
  // annualTrafficTons, not the rate.
  lines = section();
  EXPECT_EQ(lines[4].find("There are about"), std::string::npos);
}

// Feeder routes get their own "FEEDER ROUTE:" label, and with no minor routes no DAILY heading is
// written.
TEST_F(StarportSectionTest, RoutesWithoutMinorRoutesHaveNoHeading) {
  auto& links = s().tradeLinks;
  links.mainRouteCount = 1;
  links.mainRouteText = " Kesma (J-1) 2Kt, 30P.";
  links.feederRouteCount = 1;
  links.feederRouteText = " Tarn (J-2) 136t, 2P.";
  const auto lines = section();
  ASSERT_GE(lines.size(), 4u);
  // Counting from the end, the lines are a blank, the feeder line, a blank, then the main line.
  EXPECT_EQ(lines[lines.size() - 4], " MAIN ROUTE: Kesma (J-1) 2Kt, 30P.");
  EXPECT_EQ(lines[lines.size() - 2], " FEEDER ROUTE: Tarn (J-2) 136t, 2P.");
  for (const std::string& line : lines) EXPECT_NE(line, "DAILY freight and passenger amounts:");
}

// SetUp sets no landing requirements, so the encounters paragraph and its blank line close the
// section.
TEST_F(StarportSectionTest, NoLandingParagraphWithoutRequirements) {
  const auto lines = section();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 42), " During the flight from the jump point to ");
}

// Grade 5 gives four zones and the Transitional Control channel. The distances shown are those for
// the size 8 world set in SetUp.
TEST_F(StarportSectionTest, ClassAZonesOnASizeEightWorld) {
  const auto lines = trafficControl(5);
  const std::vector<std::string> expected{
      "",
      " TRAFFIC CONTROL HAS 4 CONTROLLED ZONES",
      "",
      " STARPORT CONTROL Zone. It covers the physical extent of the starport (on the surface or in "
      "orbit), a 15 km radius around it and up to 15 km above it.",
      "",
      " AEROPSPACE Zone. It extends from the planets surface to 1280 km above the surface.",
      "",
      " ORBITAL Zone. It extends from the upper limit of the Aerospace Zone to a distance of 128K "
      "kilometers from the the planet.",
      "",
      " TRANSITION Zone. It extends from the upper limit of the ORBITAL Zone to a distance of 1.28 "
      "Million kilometers. It controls ships up to the event of jump.",
      "",
      "",
      "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS",
      "",
      " Transitional Control. Traffic control and traffic separation rely on positive "
      "identification, tracking and direction of all craft up to the transition into jump space.",
      "",
  };
  EXPECT_EQ(lines, expected);
}

// Grades 1 and 0 write the same text: no zone count and no zone paragraphs, only the heading and
// the System Advisory channel.
TEST_F(StarportSectionTest, ClassEAndLettersWithoutAClassHaveNoZones) {
  const std::vector<std::string> expected{
      "",
      "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS",
      "",
      " System Advisory. A single common channel that all ships in the system (outside controlled "
      "space) must use to exchange intentions and information.",
      "",
  };
  EXPECT_EQ(trafficControl(1), expected);
  s().io->files.openOutput("report.txt");
  EXPECT_EQ(trafficControl(0), expected);
}

// describeStarportClass fills starportClassText for class E before the section is written, and the
// expected paragraph reads that text back instead of spelling it out. arrivalRateUnit stays "day"
// from SetUp.
TEST_F(StarportSectionTest, ClassEPortParagraphIsOneLine) {
  // A small class E port with an orbital station: the whole paragraph
  // stays on one line, without justified blanks.
  s().sectorRecord.starportClass = "E";
  auto& port = s().portServices;
  port.portFacilityText = "The port is small, but not overcrowded. Vantor has an orbital station with a passenger "
                          "terminal and a freight terminal.";
  port.trafficVolumeText = "A typical Backwater. Meeting another ship is a lucky event. ";
  port.annualTrafficTons = 88191;
  port.typicalShipText = "Type A1 (200t)";
  port.arrivalRate = 3;
  s().tradeLinks.annualCargoTons = 88191;
  s().tradeLinks.annualPassengers = 2182;
  s().society.annualPassengersMillions = 0;
  s().society.annualCargoMillions = 0;
  describeStarportClass(s());
  const auto lines = section();
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[2], "STARPORT TYPE E");
  EXPECT_EQ(lines[4], " " + port.portFacilityText + " " + s().society.starportClassText +
                          " Each year 2182 passengers are handled and 88191 tons of cargo shipped. A typical "
                          "Backwater. Meeting another ship is a lucky event.  There are about 3 Type A1 (200t) "
                          "arrivals each day. ");
  EXPECT_EQ(lines[5], "");
}

// An empty class text leaves no extra blank between the facility text and "Each year". With grade
// 0 the zone block is missing, so the traffic heading moves up to index 9, where the class D
// section has its zone count.
TEST_F(StarportSectionTest, LetterWithoutAClassHasNoClassText) {
  s().sectorRecord.starportClass = "F";
  s().society.starportClassText.clear();
  s().society.trafficControlGrade = 0;
  const auto lines = section();
  EXPECT_EQ(lines[2], "STARPORT TYPE F");
  EXPECT_EQ(lines[4].substr(0, 55), " The port has small but adequate facilities. Each year ");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS");
  EXPECT_EQ(lines[11].substr(0, 17), " System Advisory.");
}

// Grade 3 gives two zones and Approach/Departure Control, and grade 4 gives Orbital Control. The
// channel paragraph is the second-to-last line, before the closing blank.
TEST_F(StarportSectionTest, MiddleGradesNameTheirChannels) {
  const auto c = trafficControl(3);
  EXPECT_EQ(c[1], " TRAFFIC CONTROL HAS 2 CONTROLLED ZONES");
  EXPECT_EQ(c[c.size() - 2].substr(0, 29), " Approach/Departure Control. ");
  s().io->files.openOutput("report.txt");
  const auto b = trafficControl(4);
  EXPECT_EQ(b[b.size() - 2].substr(0, 18), " Orbital Control. ");
}

// No cargo gives the "no other merchant ships" sentence. One million tons gives one ship of each
// of four types, with list items joined by a comma and two blanks.
TEST_F(StarportSectionTest, ApproachEncounters) {
  EXPECT_EQ(approach(0),
            "During the flight from the jump point to Vantor you encounter no other merchant ships.");
  EXPECT_EQ(approach(1),
            "During the flight from the jump point to Vantor you encounter 1 x Tukera Long Liner "
            "(1000t),  1 x Ad Astra Class Liner (600t),  1 x Far Trader (400t),  1 x Free Trader "
            "(200t), altogether 4 vessels.");
  // At this volume the counter at index 7 of shipsMet stays zero, and the cargo met on approach
  // comes to about 76.85 tons.
  const auto& met = s().society.shipTypes.shipsMet;
  EXPECT_EQ(met[7], 0);
  EXPECT_NEAR(s().society.approachCargoTons, 76.85f, 0.01f);

  // A busy world: large ships in repeated passes, and still a Free Trader last.
  const std::string busy = approach(5000);
  EXPECT_NE(busy.find(" you encounter 19 x Fornorb Class Heavy Merchant (100kt),  32 x Rigel Class"),
            std::string::npos);
  // At 5000 million tons the list opens with counts of 19 and 32 for the largest types, and the
  // total reaches 627 vessels. The approach cargo drops slightly, to 74.5 tons.
  const std::string ending = " 75 x Free Trader (200t), altogether 627 vessels.";
  EXPECT_EQ(busy.substr(busy.size() - ending.size()), ending);
  EXPECT_FLOAT_EQ(s().society.approachCargoTons, 74.5f);
}

}  // namespace
}  // namespace wg::test
