/*
 * Builds the text model of a world's port: security wording, yearly traffic, facility class,
 * landing rules, a typical ship, an optional orbital section and how often that ship calls.
 * describePortServices reads the decoded world, the sector record and the trade-link totals,
 * rewrites currentWorld.trafficLevel and portFacilityLevel, then calls describeOrbitalPort and
 * stepArrivalUnit. levelCodeDigit takes its value from SubroutineArgs and leaves its result there,
 * so callers fill it before the call and read it after.
 */
#include <string>

#include "starmap/starmap.h"
#include "tables/starmap_tables.h"

namespace wg {

using console::Expr;
using console::intFloor;
using console::Real;
using console::store;

// Floors codeValue in place, then gives X for negatives, digits for 0 to 9, A to F for 10 to 15
// and G above; 12.7 floors to 12 and becomes C.
void levelCodeDigit(ProgramState& s) {
  auto& args = s.subroutineArgs;
  args.codeValue = store(intFloor(args.codeValue));
  const Real v = args.codeValue;
  if (v < 0) {
    args.codeDigit = "X";
  } else if (v <= 9) {
    args.codeDigit = std::string(1, static_cast<char>('0' + static_cast<int>(v)));
  } else if (v <= 15) {
    args.codeDigit = std::string(1, static_cast<char>('A' + static_cast<int>(v) - 10));
  } else {
    args.codeDigit = "G";
  }
}

// Only the first matching branch applies: above 3000 a day becomes per minute, above 50 per hour,
// below 0.03 per year, below 0.3 per month, below 1 per week; 0.02 a day becomes 7.3 a year.
void stepArrivalUnit(Real& rate, std::string& unit) {
  if (rate > 3000) {
    rate = store(static_cast<Expr>(rate) / 24 / 60);
    unit = "minute";
  } else if (rate > 50) {
    rate = store(static_cast<Expr>(rate) / 24);
    unit = "hour";
  } else if (rate < 0.03f) {
    rate = store(static_cast<Expr>(rate) * 365);
    unit = "year";
  } else if (rate < 0.3f) {
    rate = store(static_cast<Expr>(rate) * 30);
    unit = "month";
  } else if (rate < 1) {
    rate = store(static_cast<Expr>(rate) * 7);
    unit = "week";
  } else {
    unit = "day";
  }
}

void describeOrbitalPort(ProgramState& s) {
  auto& scratch = s.starmapScratch;
  const auto& world = s.currentWorld;
  const std::string& port = s.sectorRecord.starportClass;
  // Class A scores 3, B 2, C 1, and any other or empty class 0; class B with population digit 8,
  // tech 12 and traffic 5 sums to 2+2+2+2 = 8 points.
  scratch.orbitalClassPoints = port == "A" ? 3 : port == "B" ? 2 : port == "C" ? 1 : 0;
  const Expr sum = static_cast<Expr>(scratch.orbitalClassPoints) +
                   intFloor(static_cast<Expr>(world.populationDigit) - 6) +
                   intFloor(static_cast<Expr>(world.techLevel) / 5) +
                   intFloor(static_cast<Expr>(world.trafficLevel) / 2);
  scratch.orbitalPortPoints = store(intFloor(sum));
  scratch.orbitalPortText.clear();
  if (scratch.orbitalPortPoints < 2) return;
  // This runs after describePortServices has set its own subject, so the security sentence then
  // refers to the planetbound part only.
  s.portServices.portSecuritySubject = "The planetbound part of the port ";
  scratch.orbitalPortText = tables::orbitalPortText(scratch.orbitalPortPoints);
}

void describePortServices(ProgramState& s) {
  auto& port = s.portServices;
  auto& world = s.currentWorld;
  auto& links = s.tradeLinks;
  auto& scratch = s.starmapScratch;
  const std::string& starport = s.sectorRecord.starportClass;

  // Security and its measures.
  port.portSecuritySubject = "The port ";
  scratch.highSecurity = 0;
  port.portSecurityText.clear();
  // Only an exact match of the grade to a table index picks a text; a grade outside the table
  // leaves it empty, and grades 4 and up add measures.
  for (std::size_t grade = 0; grade < tables::kPortSecurityTexts.size(); ++grade) {
    if (world.securityGrade == static_cast<Real>(grade)) {
      port.portSecurityText = tables::kPortSecurityTexts[grade];
      if (grade >= 4) scratch.highSecurity = 1;
    }
  }
  if (scratch.highSecurity == 1) port.portSecurityText += tables::securityMeasureText(world.techLevel);

  // Traffic: the default of the incoming level, replaced by the trade totals.
  port.annualTrafficTons = tables::defaultTrafficTons(world.trafficLevel);
  // Kept totals from the last scan restore the running totals that drawStarMap zeroes; any cargo
  // total then replaces the table default.
  if (links.keptAnnualCargoTons > 0) links.annualCargoTons = links.keptAnnualCargoTons;
  if (links.keptAnnualPassengers > 0) links.annualPassengers = links.keptAnnualPassengers;
  if (links.annualCargoTons > 0) port.annualTrafficTons = links.annualCargoTons;

  // The incoming level only chose the default above; from here it follows the cargo tons, taking
  // the first row whose bound exceeds them.
  world.trafficLevel = tables::kTopTrafficLevel;
  for (const auto& row : tables::kTrafficLevelThresholds) {
    if (links.annualCargoTons < row.below) {
      world.trafficLevel = row.level;
      break;
    }
  }
  port.trafficVolumeText = tables::trafficVolumeText(world.trafficLevel);

  // Facilities.
  world.portFacilityLevel =
      static_cast<Real>(console::roundHalfEven(2 * static_cast<Expr>(world.tradeNumber)));
  // The level just set is twice the trade number rounded half to even, so 6.25 gives 12 and 6.75
  // gives 14.
  port.portFacilityClass = tables::portFacilityClass(world.portFacilityLevel);
  port.portFacilityText = tables::portQualityText(world.portFacilityLevel);
  if (world.portFacilityLevel > 12 && starport != "A") port.portFacilityText += tables::kUpgradeImminent;

  // Landing requirements.
  port.landingRequirementsText.clear();
  if (world.securityGrade > 0) port.landingRequirementsText += tables::kLandingBaseClause;
  if (world.securityGrade > 1) port.landingRequirementsText += tables::kLandingCustomsClause;
  port.landingRequirementsText += tables::landingGradeClause(world.securityGrade);
  if (!port.landingRequirementsText.empty()) port.landingRequirementsText += ".";

  // Typical ship of the new level; the last row applies when no other does.
  const auto& ships = tables::kTypicalShipTable;
  // Rows before the last are tried in order against the recomputed traffic level; the first one it
  // exceeds wins, otherwise the last row applies.
  const tables::TypicalShip* ship = &ships.back();
  for (std::size_t i = 0; i + 1 < ships.size(); ++i) {
    if (world.trafficLevel > ships[i].above) {
      ship = &ships[i];
      break;
    }
  }
  port.typicalShipText = ship->text;
  scratch.typicalShipCargoTons = ship->cargoTons;

  // Orbital part of the port.
  scratch.orbitalPortText.clear();
  if (world.populationDigit > 5 || s.sectorRecord.bases.substr(0, 1) == "N" || starport == "A")
    describeOrbitalPort(s);
  if (!scratch.orbitalPortText.empty())
    scratch.orbitalPortText = " " + world.worldName + scratch.orbitalPortText;
  port.portFacilityText += scratch.orbitalPortText;

  // Arrivals of the typical ship.
  port.arrivalRate = store(static_cast<Expr>(port.annualTrafficTons) / 365 /
                           static_cast<Expr>(scratch.typicalShipCargoTons));
  // Yearly tonnage over the ship's cargo gives calls per day: 3,650,000 tons a year with a
  // 1000-ton ship is 10 a day, which stays in days.
  port.arrivalRateUnit = "day";
  if (port.arrivalRate < 0) port.arrivalRate = 0;
  stepArrivalUnit(port.arrivalRate, port.arrivalRateUnit);
}

}  // namespace wg
