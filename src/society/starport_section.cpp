// The starport section: port and security paragraphs, traffic control, the
// approach from the jump point, landing requirements and routes.
#include <cmath>
#include <string>

#include "society/society.h"
#include "tables/society_tables.h"
#include "world/report_frame.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::numberText;
using console::roundHalfEven;
using console::store;

namespace {

// Passes text to the shared paragraph writer through reportState.paragraphText, replacing what was
// there.
void writeTextParagraph(ProgramState& s, std::string text) {
  s.reportState.paragraphText = std::move(text);
  writeParagraph(s);
}

void emptyLine(ProgramState& s) { s.io->files.writeLine(); }

// INT(value / 1,000,000 x 100) / 100: millions cut to two decimals.
Real millionsCut(Real value) {
  // 3,456,789 gives INT(345.6789) / 100 = 3.45, cut rather than rounded.
  return store(intFloor(static_cast<Expr>(value) / 1000000 * 100) / 100);
}

// Joins the facility text, class text, passenger and cargo figures, traffic volume and, for quiet
// ports, an arrival rate. Figures of half a million or more are quoted from the cut millions, and
// smaller ones as whole units.
std::string portParagraph(ProgramState& s) {
  const SocietyState& g = s.society;
  const PortServices& port = s.portServices;
  const TradeLinks& links = s.tradeLinks;
  std::string text = port.portFacilityText;
  if (!g.starportClassText.empty()) text += " " + g.starportClassText;

  if (g.annualPassengersMillions >= 0.5f) {
    text += " Each year" + numberText(g.annualPassengersMillions) + " Million passengers are handled";
  } else {
    text += " Each year" + numberText(store(intFloor(links.annualPassengers))) +
            " passengers are handled";
  }
  if (g.annualCargoMillions >= 0.5f) {
    text += " and" + numberText(g.annualCargoMillions) + " Million tons of cargo shipped. ";
  } else {
    text += " and" + numberText(store(intFloor(links.annualCargoTons))) + " tons of cargo shipped. ";
  }
  text += port.trafficVolumeText;
  // The arrival sentence appears only while annual traffic tons / 365 / 82 is below 10. For
  // example, 200,000 tons gives about 6.7, so it is shown, with the rate rounded half to even.
  if (static_cast<Expr>(port.annualTrafficTons) / 365 / 82 < 10) {
    text += " There are about" + numberText(static_cast<Real>(roundHalfEven(port.arrivalRate))) + " " +
            port.typicalShipText + " arrivals each " + port.arrivalRateUnit + ". ";
  }
  return text;
}

std::string securityParagraph(ProgramState& s) {
  SocietyState& g = s.society;
  const PortServices& port = s.portServices;
  std::string text = port.portSecuritySubject + port.portSecurityText;
  // k is passengers per 278,000, cut to two decimals, and the side is sqrt(63k) cut down to a
  // multiple of 5 km. For 2,780,000 passengers, k = 10 and sqrt(630) is about 25.1, giving 25 km.
  // Results below 0.5 are raised to 0.5.
  const Real k = store(intFloor(static_cast<Expr>(s.tradeLinks.annualPassengers) / 278000 * 100) / 100);
  g.portSideKm = store(intFloor(std::sqrt(static_cast<Expr>(k) * 63) / 5) * 5);
  if (g.portSideKm < 0.5f) g.portSideKm = 0.5f;
  const std::string side = numberText(g.portSideKm);
  text += " The whole port measures" + side + " by" + side + " km.";
  if (!s.currentWorld.baseSentence.empty()) text += " " + s.currentWorld.baseSentence;
  if (!g.navyText.empty()) text += g.navyText;
  return text;
}

}  // namespace

// Two blank lines precede the heading with the class letter, and each paragraph is followed by a
// blank line. The million figures must be set before portParagraph reads them, and
// writeApproachEncounters later uses annualCargoMillions too.
void writeStarportSection(ProgramState& s) {
  SocietyState& g = s.society;
  const TradeLinks& links = s.tradeLinks;
  auto& file = s.io->files;

  emptyLine(s);
  emptyLine(s);
  file.writeLine(std::string(tables::kStarportHeading) + s.sectorRecord.starportClass);
  emptyLine(s);

  g.annualPassengersMillions = millionsCut(links.annualPassengers);
  g.annualCargoMillions = millionsCut(links.annualCargoTons);
  writeTextParagraph(s, portParagraph(s));
  emptyLine(s);

  writeTextParagraph(s, securityParagraph(s));
  emptyLine(s);

  writeTrafficControl(s);
  writeApproachEncounters(s);

  if (!s.portServices.landingRequirementsText.empty()) {
    writeTextParagraph(s, s.portServices.landingRequirementsText);
    emptyLine(s);
  }

  // The routes heading is printed only when a minor route exists, so main or feeder routes alone
  // appear without it.
  if (links.minorRouteCount > 0) {
    emptyLine(s);
    file.writeLine(tables::kRoutesHeading);
    emptyLine(s);
  }
  if (links.mainRouteCount > 0) {
    writeTextParagraph(s, "MAIN ROUTE:" + links.mainRouteText);
    emptyLine(s);
  }
  if (links.feederRouteCount > 0) {
    writeTextParagraph(s, "FEEDER ROUTE:" + links.feederRouteText);
    emptyLine(s);
  }
  if (links.minorRouteCount > 0) {
    writeTextParagraph(s, "MINOR ROUTE:" + links.minorRouteText);
    emptyLine(s);
  }
}

void writeTrafficControl(ProgramState& s) {
  SocietyState& g = s.society;
  auto& file = s.io->files;
  // Diameter is 1,600 km per size step, so size 8 gives 12,800. The zone figures below are then
  // 1,280 (diameter / 10), 128 (x 10 / 1,000) and 1.28 (x 10 / 100,000).
  g.worldDiameterKm = store(static_cast<Expr>(s.currentWorld.worldSize) * 1600);
  const Expr diameter = g.worldDiameterKm;
  const Real grade = g.trafficControlGrade;

  // Grades 2 to 5 (classes D to A) have controlled zones; class E and a
  // letter without a class row have none.
  if (grade >= 2 && grade <= 5) {
    // The zone count is grade minus one: grade 4 gives three zones with the plural S, and grade 2
    // gives one zone without it.
    g.controlledZonesText = "TRAFFIC CONTROL HAS" + numberText(store(static_cast<Expr>(grade) - 1)) +
                            " CONTROLLED ZONE";
    if (grade > 2) g.controlledZonesText += "S";
    emptyLine(s);
    writeTextParagraph(s, g.controlledZonesText);
    emptyLine(s);

    writeTextParagraph(s, std::string(tables::kStarportZone));
    emptyLine(s);
    if (grade > 2) {
      writeTextParagraph(s, std::string(tables::kAerospaceZoneOpening) + numberText(store(diameter / 10)) +
                                std::string(tables::kAerospaceZoneClosing));
      emptyLine(s);
    }
    if (grade > 3) {
      writeTextParagraph(s, std::string(tables::kOrbitalZoneOpening) +
                                numberText(store(diameter * 10 / 1000)) +
                                std::string(tables::kOrbitalZoneClosing));
      emptyLine(s);
    }
    if (grade > 4) {
      writeTextParagraph(s, std::string(tables::kTransitionZoneOpening) +
                                numberText(store(diameter * 10 / 100000)) +
                                std::string(tables::kTransitionZoneClosing));
      emptyLine(s);
    }
  }

  emptyLine(s);
  file.writeLine(tables::kTrafficControlHeading);
  emptyLine(s);

  // Without a controlled zone ships keep to the system advisory channel.
  std::size_t channel = 0;
  // Grades 1 to 5 pick channel texts 0 to 4, and any other grade, 0 included, uses entry 0 like
  // grade 1.
  if (grade >= 1 && grade <= 5) channel = static_cast<std::size_t>(grade) - 1;
  g.controlChannelText = std::string(tables::kControlChannelTexts[channel]);
  writeTextParagraph(s, g.controlChannelText);
  emptyLine(s);
}

void writeApproachEncounters(ProgramState& s) {
  SocietyState& g = s.society;
  ShipTypeTable& ships = g.shipTypes;
  constexpr int kLastRow = 10;
  // Counts for rows 0 to 10 are reset on each call, so results from an earlier world never carry
  // over.
  for (int i = 0; i <= kLastRow; ++i) ships.shipsMet[i] = 0;

  g.approachHours = 5.5f;
  // Cargo arriving in 5.5 hours at the yearly rate. For 3.45 million tons, 3,450,000 / 8,760 x 5.5
  // gives about 2,166 tons.
  g.approachCargoTons =
      store(static_cast<Expr>(g.annualCargoMillions) * 1000000 / 365 / 24 * g.approachHours);

  // Each meeting counts one ship of that row and subtracts its load from the remaining tonnage.
  auto meet = [&](int row) {
    ships.shipsMet[row] = store(static_cast<Expr>(ships.shipsMet[row]) + 1);
    g.approachCargoTons = store(static_cast<Expr>(g.approachCargoTons) - ships.cargoTons[row]);
  };

  // Large ships first, pass after pass; a pass that leaves the cargo where
  // it was would be repeated for ever, so it ends the passes.
  for (;;) {
    const Real before = g.approachCargoTons;
    for (int i = 0; i <= kLastRow; ++i) {
      // A ship is met only while ten of its loads are still less than the cargo left. Passes
      // repeat until 1,000 tons or less remain.
      if (static_cast<Expr>(ships.cargoTons[i]) * 10 < g.approachCargoTons) meet(i);
    }
    // Written as a negation so that a NaN cargo figure also ends the loop.
    if (!(g.approachCargoTons > 1000) || g.approachCargoTons == before) break;
  }
  // Then the small ships, twice.
  for (int pass = 0; pass < 2; ++pass) {
    // Small-ship passes run from row 10 down, meeting a ship whenever one load is under what
    // remains, so each row gains at most two ships here.
    for (int i = kLastRow; i >= 0; --i) {
      if (ships.cargoTons[i] < g.approachCargoTons) meet(i);
    }
  }

  g.encounterText.clear();
  Real total = 0;
  for (int i = 0; i <= kLastRow; ++i) {
    if (ships.shipsMet[i] > 0) {
      g.encounterText += numberText(ships.shipsMet[i]) + " x " + ships.shipName[i];
      if (i < kLastRow) g.encounterText += ", ";
    }
    total = store(static_cast<Expr>(total) + ships.shipsMet[i]);
  }
  // With no ship met, the sentence says no other merchant ships and ends with a plain full stop,
  // without a total.
  if (g.encounterText.empty()) g.encounterText = " no other merchant ships";
  g.encounterText = "During the flight from the jump point to " + s.currentWorld.worldName +
                    " you encounter" + g.encounterText;
  if (total > 0) {
    g.encounterText += ", altogether" + numberText(total) + " vessels.";
  } else {
    g.encounterText += ".";
  }
  writeTextParagraph(s, g.encounterText);
  emptyLine(s);
}

}  // namespace wg
