/*
 * Checks how describePortServices turns a world's trade number, security grade, population, tech
 * level, starport class, bases and kept trade totals into texts for traffic, facilities, the
 * orbital port, landing and security. It also tests the helpers levelCodeDigit and stepArrivalUnit
 * on their own. Each test starts from the world set in SetUp, changes a few inputs, runs
 * describePortServices and reads the results from the port services, the current world and the
 * scratch record. Many tests call describePortServices several times on one state. Each
 * expectation therefore depends on the inputs changed just before it and on outputs the call
 * overwrites, such as the traffic level.
 */
#include <gtest/gtest.h>

#include <string>

#include "starmap/starmap.h"
#include "starmap_fixture.h"

namespace wg::test {
namespace {

using console::Real;

class PortServicesTest : public StarmapTest {
 protected:
  // A baseline world. Security grade 0 gives no landing text, and trade number 2 gives facility
  // level 4. Traffic level -1 with no kept cargo gives the case with no traffic and yearly
  // arrivals, and the bases are blank.
  void SetUp() override {
    StarmapTest::SetUp();
    auto& w = s->currentWorld;
    w.worldName = "Kestrel";
    w.securityGrade = 0;
    w.techLevel = 8;
    w.populationDigit = 4;
    w.tradeNumber = 2;
    w.trafficLevel = -1;
    s->sectorRecord.starportClass = "C";
    s->sectorRecord.bases = "  ";
  }
  PortServices& port() { return s->portServices; }
  CurrentWorld& world() { return s->currentWorld; }
};

// The value is floored and the floor is written back. Floors 0 to 9 map to their digit and 10
// upward to letters from "A", so 16 gives "G". Any negative floor gives "X": -0.2 floors to -1.
TEST_F(PortServicesTest, LevelCodeDigitFloorsAndMapsToOneCharacter) {
  struct Case {
    Real value;
    const char* digit;
    Real floored;
  };
  const Case cases[] = {
      {9.7f, "9", 9}, {-0.2f, "X", -1}, {16, "G", 16}, {0, "0", 0},
      {10, "A", 10},  {15.9f, "F", 15}, {-3, "X", -3}, {3, "3", 3},
  };
  for (const auto& c : cases) {
    s->subroutineArgs.codeValue = c.value;
    levelCodeDigit(*s);
    EXPECT_EQ(s->subroutineArgs.codeDigit, c.digit) << c.value;
    EXPECT_EQ(s->subroutineArgs.codeValue, c.floored) << c.value;
  }
}

// With no cargo the level comes out -1 and the tonnage falls back to 100 tons a year. Per day that
// is about 0.0033 arrivals, below the 0.03 month step checked in ArrivalUnitSteps. The rate is
// therefore scaled back to a yearly figure of about 1.22.
TEST_F(PortServicesTest, NoCargoGivesLevelMinusOneAndAYearlyArrival) {
  describePortServices(*s);
  EXPECT_EQ(world().trafficLevel, -1);
  EXPECT_EQ(port().trafficVolumeText, "There is usually no insystem Traffic. ");
  EXPECT_EQ(port().typicalShipText, "Type A1 (200t)");
  EXPECT_EQ(port().annualTrafficTons, 100);
  EXPECT_EQ(port().arrivalRateUnit, "year");
  EXPECT_NEAR(port().arrivalRate, 100.0 / 365 / 82 * 365, 1e-5);
  EXPECT_EQ(port().portSecuritySubject, "The port ");
  EXPECT_EQ(port().portSecurityText, "is secured with a single fence. The gate is always open.");
}

// The traffic level that comes in picks the annual tonnage before the level is recomputed: 7 gives
// 5,000,000 tons and 15 gives 5,000,000,000. The second call needs the level set to 15 again
// because the first call left it at -1.
TEST_F(PortServicesTest, IncomingLevelSelectsTheDefaultTonnage) {
  world().trafficLevel = 7;
  describePortServices(*s);
  EXPECT_EQ(port().annualTrafficTons, 5000000);
  EXPECT_EQ(world().trafficLevel, -1);  // recomputed from the cargo, 0 here
  world().trafficLevel = 15;
  describePortServices(*s);
  EXPECT_EQ(port().annualTrafficTons, 5000000000.0f);
}

// The limits are reached exactly: 999 tons stays at -1 while 1000 reaches 0. Likewise 666599936,
// the float just below 666600000, stays at 13 while 666600000 reaches 14.
TEST_F(PortServicesTest, TrafficLevelFollowsTheKeptCargoWithStrictLimits) {
  struct Case {
    Real cargo;
    Real level;
    const char* volume;
    const char* ship;
  };
  const Case cases[] = {
      {999, -1, "There is usually no insystem Traffic. ", "Type A1 (200t)"},
      {1000, 0, "A typical Backwater. Meeting another ship is a lucky event. ", "Type A1 (200t)"},
      {500000, 4, "The system has a low traffic volume. ", "Type R (400t)"},
      {2500000, 6, "The system has an average traffic volume. ", "Type OF (1000t)"},
      {9999999, 8, "The system has an average traffic volume. ", "Type TF (3000t)"},
      {33300000, 10, "The system has a high traffic volume.", "Bulk freighter (20kt)"},
      {666599936, 13, "The system has a very high traffic volume.", "bulk carrier (50kt)"},
      {666600000, 14, "The system has an extreme traffic volume, a virtual interstellar highway.",
       "bulk carrier (50kt)"},
  };
  for (const auto& c : cases) {
    s->tradeLinks.keptAnnualCargoTons = c.cargo;
    // Zeroing the annual total each round shows that the kept total is copied into it and becomes
    // annualTrafficTons.
    s->tradeLinks.annualCargoTons = 0;
    describePortServices(*s);
    EXPECT_EQ(world().trafficLevel, c.level) << c.cargo;
    EXPECT_EQ(port().trafficVolumeText, c.volume) << c.cargo;
    EXPECT_EQ(port().typicalShipText, c.ship) << c.cargo;
    EXPECT_EQ(port().annualTrafficTons, c.cargo);
    EXPECT_EQ(s->tradeLinks.annualCargoTons, c.cargo);
  }
}

// Kept cargo is 0 here, so the annual cargo of 7 survives and becomes the traffic tonnage. The
// kept 4000 passengers do replace the annual 3.
TEST_F(PortServicesTest, KeptTotalsRestoreTheAnnualTotalsOnlyWhenAboveZero) {
  s->tradeLinks.annualCargoTons = 7;
  s->tradeLinks.annualPassengers = 3;
  s->tradeLinks.keptAnnualPassengers = 4000;
  describePortServices(*s);
  EXPECT_EQ(s->tradeLinks.annualCargoTons, 7);
  EXPECT_EQ(s->tradeLinks.annualPassengers, 4000);
  EXPECT_EQ(port().annualTrafficTons, 7);
}

// The level is twice the trade number, rounded half to even. For example, 2.25 doubles to 4.5 and
// rounds to 4, and 3.25 doubles to 6.5 and rounds to 6. Also, 2.75 doubles to 5.5 and rounds to 6,
// and -0.5 gives -1.
TEST_F(PortServicesTest, FacilityLevelRoundsTwiceTheTradeNumberHalfToEven) {
  struct Case {
    Real tradeNumber;
    Real level;
    Real portClass;
  };
  const Case cases[] = {{2.25f, 4, 4}, {2.75f, 6, 3}, {3.25f, 6, 3}, {-0.5f, -1, 6},
                        {1, 2, 5},     {5.5f, 11, 2}, {7.5f, 15, 0}, {6.5f, 13, 1}};
  for (const auto& c : cases) {
    world().tradeNumber = c.tradeNumber;
    describePortServices(*s);
    EXPECT_EQ(world().portFacilityLevel, c.level) << c.tradeNumber;
    EXPECT_EQ(port().portFacilityClass, c.portClass) << c.tradeNumber;
  }
}

// Trade number -1 gives level -2 and the abandoned sentence, 0 gives level 0 and 5 gives level 10.
TEST_F(PortServicesTest, QualitySentenceByFacilityLevel) {
  world().tradeNumber = -1;
  describePortServices(*s);
  EXPECT_EQ(port().portFacilityText, "None, (abandoned, converted or destroyed).");
  world().tradeNumber = 0;
  describePortServices(*s);
  EXPECT_EQ(port().portFacilityText,
            "The port does not actually meet all requirements for its Starport class");
  world().tradeNumber = 5;
  describePortServices(*s);
  EXPECT_EQ(port().portFacilityText, "This port is capable of almost anything.");
  // Levels 2 and 10 are left out of this shape check, and 10 has its own wording checked above.
  // Every other level from 1 to 12 must give a sentence that starts with "The port " and ends with
  // a period. Half the level is passed, so the doubling lands exactly on it.
  for (int level = 1; level <= 12; ++level) {
    if (level == 2 || level == 10) continue;
    world().tradeNumber = static_cast<Real>(level) / 2;
    describePortServices(*s);
    const std::string& text = port().portFacilityText;
    EXPECT_EQ(text.rfind("The port ", 0), 0u) << level;
    EXPECT_EQ(text.back(), '.') << level;
  }
}

// Level 13 reaches the top sentence. Class "A" leaves it alone, while class "B" gets the upgrade
// note appended.
TEST_F(PortServicesTest, TopQualityGetsTheUpgradeNoteUnlessClassA) {
  const std::string top = "This port is outstanding, large and efficient, they don`t come any better.";
  world().tradeNumber = 6.5f;  // level 13
  s->sectorRecord.starportClass = "A";
  world().populationDigit = 0;  // points 3 - 6 + 1 - 1: no orbital part
  describePortServices(*s);
  EXPECT_EQ(port().portFacilityText, top);
  s->sectorRecord.starportClass = "B";
  describePortServices(*s);
  EXPECT_EQ(port().portFacilityText, top + " An Upgrade is imminent.");
}

// Each grade adds to the landing text: 0 gives none, 1 the base sentence, 2 adds customs and 3
// adds the clearance list.
TEST_F(PortServicesTest, LandingClausesByGrade) {
  const std::string base =
      "To be cleared for landing, you need a bill of health for crew and passengers and you need "
      "to contact traffic control with your intentions";
  const std::string customs = " as well as a customs declaration";
  world().securityGrade = 0;
  describePortServices(*s);
  EXPECT_EQ(port().landingRequirementsText, "");
  world().securityGrade = 1;
  describePortServices(*s);
  EXPECT_EQ(port().landingRequirementsText, base + ".");
  world().securityGrade = 2;
  describePortServices(*s);
  EXPECT_EQ(port().landingRequirementsText, base + customs + ".");
  world().securityGrade = 3;
  describePortServices(*s);
  EXPECT_EQ(port().landingRequirementsText,
            base + customs +
                ", also Landing and departure clearances, flight plan approval and a portside "
                "manifest or physical spot inspections.");
  const char* starts[] = {". You also have to undergo", ". Your flight plans require",
                          ". Finally, you have to take a port guide on board"};
  // Grades 4 to 6 each append one clause after customs, and each clause has its own start. Finding
  // no period between the head and the last character shows that only one clause was added.
  // ASSERT_EQ ends the test at the first head that differs.
  for (int grade = 4; grade <= 6; ++grade) {
    world().securityGrade = static_cast<Real>(grade);
    describePortServices(*s);
    const std::string& text = port().landingRequirementsText;
    const std::string head = base + customs + starts[grade - 4];
    ASSERT_EQ(text.substr(0, head.size()), head) << grade;
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(text.find('.', head.size()), text.size() - 1) << "one clause only, grade " << grade;
  }
}

TEST_F(PortServicesTest, SecuritySentencesAndMeasures) {
  // At tech level 3 no grade gets extra measures. Grades 0 and 1 describe the port with "is " and
  // higher grades with "has ".
  for (int grade = 0; grade <= 6; ++grade) {
    world().securityGrade = static_cast<Real>(grade);
    world().techLevel = 3;
    describePortServices(*s);
    const std::string& text = port().portSecurityText;
    EXPECT_EQ(text.rfind(grade <= 1 ? "is " : "has ", 0), 0u) << grade;
    EXPECT_EQ(text.back(), '.') << grade;
    EXPECT_EQ(text.find("Additional"), std::string::npos) << "tech level 3, grade " << grade;
  }
  // At grade 6, tech levels 9 and 10 give the same text, and that text includes the list of
  // measures.
  world().securityGrade = 6;
  world().techLevel = 9;
  describePortServices(*s);
  const std::string nine = port().portSecurityText;
  world().techLevel = 10;
  describePortServices(*s);
  EXPECT_EQ(port().portSecurityText, nine);
  EXPECT_NE(nine.find(" Additional security measures, PESA AESA, Chem, Radscanner."), std::string::npos);

  world().securityGrade = 3;  // below 4: no measures at any tech level
  world().techLevel = 14;
  describePortServices(*s);
  EXPECT_EQ(port().portSecurityText.find("Additional"), std::string::npos);

  // Grade 4 at tech level 5 ends with the single Searchlight measure. The suffix length 43 is
  // exactly that sentence with its leading blank.
  world().securityGrade = 4;
  world().techLevel = 5;
  describePortServices(*s);
  const std::string four = port().portSecurityText;
  EXPECT_EQ(four.substr(four.size() - 43), " Additional security measures: Searchlight.");
}

// At -1 points the security subject stays "The port " and no orbital sentence follows. At 9 points
// both change.
TEST_F(PortServicesTest, OrbitalPortFromPoints) {
  // "A", population 3, tech level 4, traffic -1: 3 - 3 + 0 - 1 = -1.
  s->sectorRecord.starportClass = "A";
  world().populationDigit = 3;
  world().techLevel = 4;
  world().tradeNumber = 3.5f;  // level 7
  describePortServices(*s);
  EXPECT_EQ(s->starmapScratch.orbitalPortPoints, -1);
  EXPECT_EQ(port().portSecuritySubject, "The port ");
  EXPECT_EQ(port().portFacilityText, "The port has facilities about average for its class.");

  // "D", population 9, tech level 10, traffic 8: 0 + 3 + 2 + 4 = 9.
  s->sectorRecord.starportClass = "D";
  world().populationDigit = 9;
  world().techLevel = 10;
  // The kept cargo also sets the traffic level that enters the points.
  s->tradeLinks.keptAnnualCargoTons = 7500000;  // level 8
  describePortServices(*s);
  EXPECT_EQ(world().trafficLevel, 8);
  EXPECT_EQ(s->starmapScratch.orbitalPortPoints, 9);
  EXPECT_EQ(port().portSecuritySubject, "The planetbound part of the port ");
  EXPECT_EQ(port().portFacilityText,
            "The port has facilities about average for its class. Kestrel has an immense orbital "
            "port, containing passenger terminals, several hotels and a grand concourse, as well as "
            "a freight terminal with a dispersed logistic base. All freight traffic is handled in "
            "orbit, containers are shuttled to surface destinations.");
}

TEST_F(PortServicesTest, OrbitalPortNeedsPopulationNavalBaseOrClassA) {
  // 2 points, but population 5, no naval base and class "B": no orbital part.
  s->sectorRecord.starportClass = "B";
  world().populationDigit = 5;
  world().techLevel = 15;
  s->tradeLinks.keptAnnualCargoTons = 100000;  // level 3
  describePortServices(*s);
  EXPECT_EQ(port().portSecuritySubject, "The port ");
  // Adding bases "NS" alone turns the orbital part on, and the "big" wording follows at 5 points.
  s->sectorRecord.bases = "NS";
  describePortServices(*s);
  EXPECT_EQ(s->starmapScratch.orbitalPortPoints, 2 - 1 + 3 + 1);
  EXPECT_EQ(port().portSecuritySubject, "The planetbound part of the port ");
  const std::string& text = port().portFacilityText;
  EXPECT_NE(text.find(". Kestrel has a big orbital port"), std::string::npos) << text;
  // With blank bases again, class "A" at 4 points gets the plain orbital port wording.
  s->sectorRecord.bases = "  ";
  world().populationDigit = 4;
  world().techLevel = 14;
  s->sectorRecord.starportClass = "A";  // 3 - 2 + 2 + 1 = 4
  describePortServices(*s);
  EXPECT_EQ(s->starmapScratch.orbitalPortPoints, 4);
  EXPECT_NE(port().portFacilityText.find(" Kestrel has an orbital port"), std::string::npos);
}

// Rates start per day. Above 3000 a day they move to per minute, so 3001 gives about 2.08. Above
// 50 they move to per hour, so 3000 gives 125 and 50.5 about 2.10. Rates of 1 and 50 stay per day,
// 0.3 becomes 2.1 a week and 0.03 becomes 0.9 a month. Finally, 0.029 and 0 become yearly rates.
TEST_F(PortServicesTest, ArrivalUnitSteps) {
  struct Case {
    Real perDay;
    Real rate;
    const char* unit;
  };
  const Case cases[] = {
      {3000, 125, "hour"},        {3001, 3001.0f / 24 / 60, "minute"}, {50, 50, "day"},
      {50.5f, 50.5f / 24, "hour"}, {0.03f, 0.9f, "month"},              {0.029f, 0.029f * 365, "year"},
      {0.3f, 2.1f, "week"},        {1, 1, "day"},                        {0, 0, "year"},
  };
  for (const auto& c : cases) {
    Real rate = c.perDay;
    std::string unit = "day";
    stepArrivalUnit(rate, unit);
    EXPECT_EQ(unit, c.unit) << c.perDay;
    // The tolerance grows with the expected rate, so for large rates it acts as a relative bound.
    EXPECT_NEAR(rate, c.rate, 1e-5 * (1 + c.rate)) << c.perDay;
  }
}

// 100,000,000 tons a year over 365 days and 25,000 tons a ship is about 10.96 arrivals a day. That
// lies between 1 and 50, so the unit stays "day".
TEST_F(PortServicesTest, ArrivalsOfTheTypicalShipPerDay) {
  s->tradeLinks.keptAnnualCargoTons = 100000000;  // level 12: bulk carrier, 25000 t
  describePortServices(*s);
  EXPECT_EQ(port().typicalShipText, "bulk carrier (50kt)");
  EXPECT_EQ(port().arrivalRateUnit, "day");
  EXPECT_NEAR(port().arrivalRate, 100000000.0 / 365 / 25000, 1e-4);
}

}  // namespace
}  // namespace wg::test
