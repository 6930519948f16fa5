/*
 * Tests computeStarportFigures, describeStarportClass and describePlanetaryNavy, which share
 * society fields: the first derives port factor, traffic level, control grade, cargo volume and
 * shipyard size from the starport letter, tech level and population; the second turns letter and
 * figures into port text and may raise the shipyard to a class minimum; the third derives navy
 * tonnage and flagship from cargo volume, port factor and shipyard. Fixtures either feed
 * computeStarportFigures or write figures straight into the society so one stage is checked alone.
 */
#include <array>
#include <string>

#include "society_fixture.h"

namespace wg::test {
namespace {

// compare takes at most opening.size() characters from the start, so a text shorter than the
// opening fails.
bool startsWith(const std::string& text, const std::string& opening) {
  return text.compare(0, opening.size(), opening) == 0;
}

class StarportFiguresTest : public SocietyTest {
 protected:
  void SetUp() override {
    SocietyTest::SetUp();
    auto& w = s().currentWorld;
    w.techLevel = 15;
    w.tradeNumber = 6.5f;  // facility level 13, class 1: the shipyard divisor is 1
    w.populationDigit = 4;
    w.populationMultiplier = 1;
    // A cargo factor of 0 leaves the shipyard at 0, as the unpopulated test shows.
    s().society.cargoFactor = 1;
    s().sectorRecord.starportClass = "D";
    s().tradeLinks.keptAnnualCargoTons = 1000000;  // traffic level 5
  }

  // The shipyard size for a raw size (before caps and rounding) at class D.
  float shipyardFor(float rawSize, float tech = 15) {
    auto& w = s().currentWorld;
    w.techLevel = tech;
    w.populationDigit = 4;
    // The helper takes class D's factor as 0.85 at tech 15, moving 0.05 per tech level as the
    // class A rows do (1.0 at 15, 1.1 at 17).
    const float factor = 0.85f - (15 - tech) * 0.05f;
    // The multiplier rawSize × 6666 / (10000 × factor) inverts the raw-size formula for population
    // digit 4.
    w.populationMultiplier = rawSize * 6666 / (10000 * factor);
    computeStarportFigures(s());
    return s().society.shipyardSize;
  }
};

TEST_F(StarportFiguresTest, ShipyardIsCutToOneSignificantDigit) {
  // The size is cut to one significant digit, not rounded: 7.9 gives 7 and 99.5 gives 90.
  EXPECT_EQ(shipyardFor(7.9f), 7);
  EXPECT_EQ(shipyardFor(99.5f), 90);
  EXPECT_EQ(shipyardFor(123456), 100000);
  EXPECT_EQ(shipyardFor(600000), 500000);
  EXPECT_EQ(shipyardFor(4321, 16), 4000);
}

TEST_F(StarportFiguresTest, TechLevelCapsTheShipyard) {
  // Low tech levels cap the size before the cut: a raw 900 becomes 600 at tech 6 and 3500 becomes
  // 1000 at tech 8, while tech 9 lets 3500 through to the cut, 3000.
  EXPECT_EQ(shipyardFor(900, 6), 600);
  EXPECT_EQ(shipyardFor(3500, 8), 1000);
  EXPECT_EQ(shipyardFor(3500, 9), 3000);
  EXPECT_EQ(shipyardFor(80000, 11), 50000);
  EXPECT_EQ(shipyardFor(300000, 12), 100000);
}

TEST_F(StarportFiguresTest, ClassRowsSetFactorTrafficAndGrade) {
  struct Case {
    const char* letter;
    float tech;
    float factor;
    float traffic;  // port services give 5
    float grade;
  };
  const std::array<Case, 7> cases{{
      {"A", 15, 1.0f, 7, 5},
      {"A", 17, 1.1f, 7, 5},
      {"B", 15, 0.95f, 5, 4},
      {"C", 10, 0.65f, 4, 3},
      {"E", 0, 0.05f, 2, 1},
      {"F", 10, 0.1f, 5, 0},  // no class row: the factor starts from 0
      {"?", 17, 0.1f, 5, 0},
  }};
  for (const Case& c : cases) {
    // Both fields are zeroed on each pass so values from the previous letter cannot satisfy the
    // next case.
    s().society.portFactor = 0;
    s().society.trafficControlGrade = 0;
    s().sectorRecord.starportClass = c.letter;
    s().currentWorld.techLevel = c.tech;
    computeStarportFigures(s());
    EXPECT_NEAR(s().society.portFactor, c.factor, 1e-6) << c.letter << c.tech;
    EXPECT_EQ(s().currentWorld.trafficLevel, c.traffic) << c.letter;
    EXPECT_EQ(s().society.trafficControlGrade, c.grade) << c.letter;
  }
}

TEST_F(StarportFiguresTest, ClassXStopsAfterItsRow) {
  s().sectorRecord.starportClass = "X";
  s().society.trafficControlGrade = 3;
  // Class X sets traffic 1 and factor 0.75 and returns, so the grade set before keeps its 3 and
  // neither cargo volume nor shipyard is computed.
  computeStarportFigures(s());
  EXPECT_EQ(s().currentWorld.trafficLevel, 1);
  EXPECT_FLOAT_EQ(s().society.portFactor, 0.75f);
  EXPECT_EQ(s().society.trafficControlGrade, 3);
  EXPECT_EQ(s().society.cargoVolume, 0);
  EXPECT_EQ(s().society.shipyardSize, 0);
}

TEST_F(StarportFiguresTest, CargoVolumeUsesTheCargoFactor) {
  s().currentWorld.populationDigit = 6;
  s().currentWorld.populationMultiplier = 2.5f;
  s().society.cargoFactor = 1.2f;
  computeStarportFigures(s());
  // 2.5 × 10^6 sentients at cargo factor 1.2 give 1.5e9.
  EXPECT_FLOAT_EQ(s().society.cargoVolume, 1.5e9f);
}

TEST_F(StarportFiguresTest, UnpopulatedWorldsGetTheClassMinimumAndNoNavy) {
  // A zero cargo factor leaves the computed shipyard at 0; describeStarportClass then lifts it to
  // 1000, 600 or 100 for A, B or C, and the navy text still reports none.
  s().society.cargoFactor = 0;
  for (const auto& [letter, minimum] : std::array<std::pair<const char*, float>, 3>{{{"A", 1000}, {"B", 600}, {"C", 100}}}) {
    s().sectorRecord.starportClass = letter;
    computeStarportFigures(s());
    EXPECT_EQ(s().society.shipyardSize, 0);
    describeStarportClass(s());
    EXPECT_EQ(s().society.shipyardSize, minimum) << letter;
    describePlanetaryNavy(s());
    EXPECT_EQ(s().society.navyText, " There is no planetary Navy.");
  }
}

// ------------------------------------------------------------ class texts

class StarportClassTest : public SocietyTest {
 protected:
  std::string classText(const char* letter) {
    s().sectorRecord.starportClass = letter;
    describeStarportClass(s());
    return s().society.starportClassText;
  }
};

TEST_F(StarportClassTest, ClassAWithoutGasGiantsOnAWetWorld) {
  s().society.shipyardSize = 600;
  s().currentWorld.gasGiantCount = 0;
  s().currentWorld.hydrographics = 5;
  s().tradeLinks.annualPassengers = 104000;  // 2,000 a week: not more than 2,000
  // Shipyard 600 is raised to 1000 for class A; no gas giants adds the only-fuel warning and
  // hydrographics 5 adds the ocean-scooping sentence.
  EXPECT_EQ(classText("A"),
            "Refined Fuel is available, be advised, this is the only source of fuel in this system. "
            "Scooping fuel from the planetary oceans is seen as a direct infringment of planetary "
            "law. Starships up to 1000t can be constructed. This port is one of the crossroads of "
            "the spaceways. Dozens of Rezadovers find a temporary home here, either waiting for an "
            "interstellar connection, a shipboard job, or just a working passage to Somewhere Else. "
            "Transient accommodations are more varied than at smaller ports, from luxury hotel "
            "rooms to cheap hostel space. Shopping is more varied as well, with more high-end "
            "retailers and a wider choice of budget goods.");
  EXPECT_EQ(s().society.shipyardSize, 1000);
}

TEST_F(StarportClassTest, ClassAKilotonsAndCrowds) {
  s().currentWorld.gasGiantCount = 2;
  s().society.shipyardSize = 5000;
  // 104052 a year is 2001 a week, just over 2000, so the port becomes a big crossroads with
  // hundreds; a 5000 t shipyard is written as 5Kt.
  s().tradeLinks.annualPassengers = 104052;
  const std::string text = classText("A");
  EXPECT_TRUE(startsWith(text, "Refined Fuel is available. Starships up to 5Kt can be constructed. This"));
  EXPECT_NE(text.find("one of the big crossroads of the spaceways. Hundreds of"), std::string::npos);

  struct Crowd {
    float passengers;
    const char* phrase;
  };
  // Each higher passenger count moves to the next crowd word.
  for (const Crowd& c : {Crowd{1040001, "huge crossroads of the spaceways. Thousands"},
                         Crowd{10400100, "massive crossroads of the spaceways. Tenthousands"},
                         Crowd{60000000, "monumental crossroads of the spaceways. Hundredthousands"}}) {
    s().tradeLinks.annualPassengers = c.passengers;
    EXPECT_NE(classText("A").find(std::string("one of the ") + c.phrase + " of Rezadovers"), std::string::npos);
  }
}

TEST_F(StarportClassTest, ClassBRaisesToSixHundred) {
  s().currentWorld.gasGiantCount = 0;
  s().currentWorld.hydrographics = 0;
  s().society.shipyardSize = 90;
  // Shipyard 90 shows as 600 t in the class B text, and hydrographics 0 drops the ocean sentence.
  EXPECT_EQ(classText("B"),
            "Refined Fuel is available, be advised, this is the only source of fuel in this system. "
            "The port offers a full suite of services to the average small starship or passenger. "
            "A variety of shopping, overnight accommodations, entertainment, and food are available "
            "onsite. Full ship maintenance and cargohandling is offered, the shipyard can build "
            "non-starships of up to 600t size and handle all but the largest structural repairs or "
            "rebuilds.");
}

TEST_F(StarportClassTest, ClassCPadsRunwayAndShipsStores) {
  s().society.shipyardSize = 40;
  s().currentWorld.trafficLevel = 0;
  s().physicalData.airPressure = 0.8f;
  // Traffic 0 gives 10 pads and pressure 0.8 no runway; shipyard 40 is written as the class C
  // minimum of 100 t.
  EXPECT_EQ(classText("C"),
            "The port has 10 landing pads, most of them equipped with a proper berth. Its traffic "
            "control can handle multiple takeoffs and landings at once. Unrefined fuel and all "
            "conventional ship\x92s stores are available, refined fuel is also offerd, but tankage "
            "is limited. All minor repairs and maintenance of ships up to  100t can be performed "
            "without undue delays. Cargo handling is efficient for standard containers, but slows "
            "down for goods that need very special handling. Shopping, restaurants and "
            "entertainment for passengers and crews are modest but adequate.");
  s().currentWorld.trafficLevel = 3;
  s().physicalData.airPressure = 0.81f;
  // Traffic 3 raises the pads to 60 and pressure 0.81 adds the runway.
  EXPECT_TRUE(startsWith(classText("C"),
                         "The port has 60 landing pads, most of them equipped with a proper berth and "
                         "one runway. Its"));
}

TEST_F(StarportClassTest, ClassDPadsNeverDropBelowFour) {
  s().currentWorld.trafficLevel = 3;
  // Traffic 3 gives 24 pads for class D; traffic 0 and -3 both give the floor of 4.
  EXPECT_EQ(classText("D"),
            "The port has 24 surfaced landing pads, and a landing strip for small craft incapable of "
            "vertical takeoff and landing. A few covered hangars are available, and landing guidance "
            "relies on a minimal satellite network. Mechanical service is available, but limited to "
            "minor repairs, standard spare parts, and essential ship\x92s stores. Unrefined fuel is "
            "for sale. Usually no more than one service crewman is on duty, so crews in a hurry may "
            "buy the parts and do their own labour.");
  for (float traffic : {0.0f, -3.0f}) {
    s().currentWorld.trafficLevel = traffic;
    EXPECT_TRUE(startsWith(classText("D"), "The port has 4 surfaced landing pads,"));
  }
}

TEST_F(StarportClassTest, ClassEAndUnknownLetters) {
  // Short enough that a whole port paragraph around it stays one line of
  // the paragraph writer, as with the other classes.
  EXPECT_EQ(classText("E"),
            "The port consists of spaces for several small starships to set down, with one area "
            "large enough for a starship of up to 1,000 dtons, to put down without undue risk. Its "
            "headquarters is a modular cutter's office module. It runs lights and beacon, clears "
            "transient ships, holds Imperial mail and shelters passengers. No fuel or routine service. "
            "Some emergency spares. No paved or roofed berths; rain can stop work. Locals may lease "
            "berths and keep them up. No shops or food; the manager may share coffee. Directions will "
            "be provided to the nearest habitation, along with advice on local customs, law levels, "
            "and anything else likely to get the visitor in trouble.");

  // The text is cleared first so an empty result cannot be class E's leftover; G writes no text
  // and leaves the shipyard at 20.
  s().society.starportClassText.clear();
  s().society.shipyardSize = 20;
  EXPECT_EQ(classText("G"), "");
  EXPECT_EQ(s().society.shipyardSize, 20);
}

// ------------------------------------------------------------ navy

class NavyTest : public SocietyTest {
 protected:
  // The cargo volume is 666666, so the port factor becomes the tonnage.
  std::string navy(float tonnage, float shipyard, const char* letter = "A") {
    s().society.cargoVolume = 666666;
    s().society.portFactor = tonnage;
    s().society.shipyardSize = shipyard;
    // Cleared each call because a tonnage of exactly 20 names no flagship, and an earlier name
    // must not remain.
    s().society.flagshipText.clear();
    s().sectorRecord.starportClass = letter;
    describePlanetaryNavy(s());
    return s().society.navyText;
  }
};

TEST_F(NavyTest, TonnageWordsAndFlagships) {
  // Tonnage words are cut, not rounded: 4950000 reads 4.9 Million and 2.55e9 reads 2.5 Billion;
  // the flagship follows the shipyard, 1000 giving an SDB of 600 t and 100 a Revenue Cutter of
  // 50t.
  EXPECT_EQ(navy(4950000, 100000),
            " The planetary Navy has a total tonnage of 4.9 Million Tons, the flagship is a Light "
            "Battleship of 100.000 t.");
  EXPECT_EQ(navy(1500, 1000),
            " The planetary Navy has a total tonnage of 1.5 kilotons, the flagship is a SDB of 600 t.");
  EXPECT_EQ(navy(2.55e9f, 500000),
            " The planetary Navy has a total tonnage of 2.5 Billion tons, the flagship is a "
            "Dreadnought of 500.000 t.");
  EXPECT_EQ(navy(60, 100),
            " The planetary Navy has a total tonnage of 60 tons, the flagship is a Revenue Cutter of 50t.");
}

TEST_F(NavyTest, TonnageOfExactlyTwentyHasNoFlagship) {
  // At exactly 20 tons a navy exists but no flagship is named, so the article stands before the
  // full stop.
  EXPECT_EQ(navy(20, 1000), " The planetary Navy has a total tonnage of 20 tons, the flagship is a .");
  EXPECT_EQ(s().society.navyTonnage, 20);
}

TEST_F(NavyTest, NoNavyBelowTwentyTonsWithoutShipyardOrAtSmallPorts) {
  // Below 20 tons, with no shipyard, or at class D, E or X there is no navy, and the D, E and X
  // cases leave navyTonnage at 0; class F is not among the excluded letters.
  EXPECT_EQ(navy(19, 1000), " There is no planetary Navy.");
  EXPECT_EQ(navy(1e6f, 0), " There is no planetary Navy.");
  for (const char* letter : {"D", "E", "X"}) {
    EXPECT_EQ(navy(1e6f, 1000, letter), " There is no planetary Navy.") << letter;
    EXPECT_EQ(s().society.navyTonnage, 0);
  }
  EXPECT_NE(navy(1e6f, 1000, "F"), " There is no planetary Navy.");
}

}  // namespace
}  // namespace wg::test
