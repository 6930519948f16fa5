// The solar system paragraph, the surface sentence and the planetary data.
#include <cmath>

#include "tables/physical_report_tables.h"
#include "world/physical_report.h"

namespace wg {

using console::Expr;
using console::formatUsing;
using console::intFloor;
using console::numberText;
using console::Real;
using console::store;

namespace {

constexpr std::string_view kDegreeSign = "\xB0";

// count := multiplier x 1D6 + offset, not below 0.
Real rollCount(ProgramState& s, int multiplier, int offset) {
  // Draws one d6 on every call, even with multiplier 0, so each branch draws a fixed number of
  // dice. Example: multiplier 2, offset -3 and a roll of 1 give -1, returned as 0.
  Real count = static_cast<Real>(multiplier * s.io->d6() + offset);
  return count < 0 ? 0 : count;
}

}  // namespace

void describeSurface(ProgramState& s) {
  const CurrentWorld& w = s.currentWorld;
  std::string& sentence = s.reportState.surfaceSentence;
  const bool waterWorld = w.hydrographics >= 6;

  sentence = " The majority of " + w.worldName + "'s surface is covered by " + (waterWorld ? "water," : "land,");
  // Row = d6 + 3 x hydrographics. Land worlds (0 to 5) reach rows 1 to 21, and a hydrographics of
  // 6 reaches rows 19 to 24. For example, 2 and a roll of 4 give row 10.
  const Real surfaceRow = store(Expr(s.io->d6()) + 3 * Expr(w.hydrographics));

  // These three cases roll no counts, so they draw fewer dice than the table path.
  if (!waterWorld && (surfaceRow == 1 || surfaceRow == 2)) {
    sentence += " there is no significant body of water.";
  } else if (!waterWorld && surfaceRow >= 3 && surfaceRow <= 5) {
    sentence += " there are a few scatterd lakes, but there is no significant body of surface water.";
  } else if (waterWorld && (surfaceRow == 35 || surfaceRow == 36)) {
    sentence += " there is no significant surface area.";
  } else {
    // The Real row becomes an index. Outside the chosen table the subscript error is raised, and
    // params stay zero-initialised.
    const long long row = console::roundHalfEven(surfaceRow);
    const std::size_t tableSize = waterWorld ? tables::surfaceWaterTable.size() : tables::surfaceLandTable.size();
    tables::SurfaceRow params{};
    if (row < 0 || row >= static_cast<long long>(tableSize)) {
      s.io->raiseError(console::kSubscriptOutOfRange);
    } else {
      params = waterWorld ? tables::surfaceWaterTable[static_cast<std::size_t>(row)]
                          : tables::surfaceLandTable[static_cast<std::size_t>(row)];
    }
    Real first = rollCount(s, params.multiplier1, params.offset1);
    const Real second = rollCount(s, params.multiplier2, params.offset2);
    const Real third = rollCount(s, params.multiplier3, params.offset3);
    const Real fourth = rollCount(s, params.multiplier4, 0);

    sentence += " with the exception of";
    if (waterWorld) {
      if (first == 1) sentence += " one major Continent,";
      if (first > 1) sentence += numberText(first) + " major Continents,";
      if (second == 1) sentence += " one minor Continent, ";
      if (second > 1) sentence += numberText(second) + " minor Continents,";
      if (third == 1) sentence += " one major Isle,";
      if (third > 1) sentence += numberText(third) + " major Isles,";
      if (fourth > 0) sentence += numberText(fourth) + " Archipelagos.";
    } else {
      // A land row above 18 states exactly one major Ocean, whatever the first count rolled.
      if (surfaceRow > 18) first = 1;
      if (first == 1) sentence += " one major Ocean,";
      if (first > 1) sentence += numberText(first) + " major Oceans,";
      if (second == 1) sentence += "  one minor Ocean,";
      if (second > 1) sentence += numberText(second) + " minor Oceans,";
      if (third == 1) sentence += " one small Sea,";
      if (third > 1) sentence += numberText(third) + " small Seas,";
      // Lakes are stated even when their count is 0.
      sentence += numberText(fourth) + " scattered Lakes.";
    }
  }

  // Only an empty line is written here; the sentence stays in surfaceSentence for
  // writeSolarSystemData to append.
  s.io->files.writeLine();
}

void writeSolarSystemData(ProgramState& s) {
  const PhysicalData& p = s.physicalData;
  const CurrentWorld& w = s.currentWorld;
  const SectorRecord& r = s.sectorRecord;
  std::string& text = s.reportState.reportText;

  s.io->files.writeLine();
  s.io->files.writeLine();
  s.io->files.writeLine("THE SOLAR SYSTEM, PLANETARY DATA:");

  const Real orbitDistance = s.physicalTables.orbitDistanceTable[p.orbitNumber];

  text = w.worldName + "'s ";
  if (r.stellarData.size() > 6) text += "primary ";
  text += "sun is a " + p.starColour + p.luminosityClassWords + " (" + r.stellarData + ")";
  text += ". It has a Mass of" + numberText(p.starMass) + " and a Luminosity of" + numberText(p.starLuminosity) + ".";
  // Perceived size in percent, truncated: mass 0.9 at distance 1.2 gives 75%.
  text += " It's perceived size is" +
          numberText(store(intFloor(store(Expr(p.starMass) / orbitDistance * 100)))) + "% SOL. ";

  text += "The system has" + numberText(r.worldCount) + " worlds";
  // A negative gas giant count matches no branch and adds nothing.
  if (w.gasGiantCount == 0) {
    text += ", but no gas giant";
  } else if (w.gasGiantCount == 1) {
    text += ", one of them is a gas giant";
  } else if (w.gasGiantCount > 1) {
    text += "," + numberText(w.gasGiantCount) + " of which are gas giants";
  }
  if (w.beltCount > 0) {
    text += " and" + numberText(w.beltCount) + " asteroid belt";
    if (w.beltCount > 1) text += "s";
  }
  text += ". ";

  // Sizes below 1, including the 0.0001 that generateBody stores for size 0, skip orbit, year and
  // tilt.
  if (w.worldSize >= 1) {
    text += w.worldName + " circles its sun in Orbit" + numberText(p.orbitNumber) + ", at a distance of" +
            numberText(store(intFloor(Expr(orbitDistance) * 149.6L * 100) / 100)) + " Million kilometers";
    // An endless year (a star without mass) has no length to state.
    if (std::isfinite(p.orbitalPeriod)) {
      // Standard years x 365.25 x local days per standard day, truncated to two decimals.
      // localDaysPerStandardDay is 24 / rotationPeriod, so a 1-year orbit with 24-hour days gives
      // 365.25.
      const Real yearInLocalDays =
          store(intFloor(Expr(p.orbitalPeriod) * 365.25L * p.localDaysPerStandardDay * 100) / 100);
      text += ", one year has a duration of" + numberText(yearInLocalDays) + " planetary days of" +
              numberText(store(intFloor(Expr(p.rotationPeriod) * 100) / 100)) + " hours, each.";
    } else {
      text += ".";
    }
    if (p.axialTilt > 0) {
      text += " The planetary axis is tilted" + numberText(p.axialTilt) + std::string(kDegreeSign) + ".";
    }
  }

  // describeSurface must run first. It fills surfaceSentence and writes the empty line that comes
  // out before this paragraph.
  describeSurface(s);
  text += s.reportState.surfaceSentence;

  if (p.nativeLife < 1) text += " There is no native life.";
  if (r.travelZone == "A") text += " The system is flagged as an Amber Zone.";
  if (r.travelZone == "R") text += " The system is flagged as a Red Zone.";

  s.reportState.paragraphText = text;
  writeParagraph(s);

  s.io->files.writeLine();
  writePlanetaryDataTable(s);
  s.io->files.writeLine();
}

void writePlanetaryDataTable(ProgramState& s) {
  const PhysicalData& p = s.physicalData;
  const CurrentWorld& w = s.currentWorld;
  auto& files = s.io->files;

  files.writeLine(formatUsing("Density            :#####.## ", p.density) + p.coreText);
  files.writeLine(formatUsing("Gravity            :#####.##", p.surfaceGravity));
  files.writeLine(formatUsing("Seismic Factor     :#####.##", p.seismicFactor));
  // The pressure line appears only for a nonzero size with an atmosphere; the altitude shown is
  // the one pressureToAltitude stored.
  if (w.worldSize != 0 && w.atmosphereCode != 0) {
    files.writeLine(formatUsing("Air pressure       :#####.## Atm,", p.airPressure) +
                    numberText(p.equivalentAltitude) + " " + "m, " + w.atmosphereName);
  }
  if (w.atmosphereCode > 0) {
    // The factor as a share of its 14-wide span above -5, then its raw value: a factor of 2 gives
    // 50 and 2.0.
    files.writeLine(formatUsing("Weather factor     :#####%##.#",
                                {store((Expr(p.weatherFactor) + 5) / 14 * 100), p.weatherFactor}));
  }
  // Rows come from hydrographics and columns from the atmosphereClass set by generateAirPressure;
  // computeOrbitTemperature uses the same figure.
  const Real absorption = s.physicalTables.energyAbsorptionTable[w.hydrographics][p.atmosphereClass];
  files.writeLine(formatUsing("Energy absorption  :#####%", store(Expr(absorption) * 100)));
  // The score shows only when the life roll in generateClimate succeeded.
  if (p.nativeLife > 0) files.writeLine(formatUsing("Native life        :#####", p.nativeLifeScore));
}

}  // namespace wg
