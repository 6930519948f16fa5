// Temperatures per hex row and the day-length diagram.
#include <algorithm>
#include <cmath>
#include <string>

#include "world/physical_report.h"

namespace wg {

using console::Expr;
using console::formatUsing;
using console::formatUsingExpr;
using console::Real;
using console::store;

void writeTemperatureTable(ProgramState& s) {
  PhysicalData& p = s.physicalData;
  const CurrentWorld& w = s.currentWorld;
  auto& files = s.io->files;

  if (w.atmosphereCode == 0) return;

  p.localDaysPerStandardDay = store(24 / Expr(p.rotationPeriod));

  files.writeLine();
  files.writeLine("TEMPERATURES PER HEXROW (HR) in \xB0" "C:");
  files.writeLine();

  // An endless year (a star without mass) fits no field: no year line then,
  // as for a world of size 0.
  if (w.worldSize != 0 && std::isfinite(p.orbitalPeriod)) {
    files.writeLine(formatUsing(" Year length        :#####.## Terra =##### planetary days",
                                {p.orbitalPeriod,
                                 store(Expr(p.orbitalPeriod) * 365.25L * p.localDaysPerStandardDay)}));
  }

  files.writeLine();
  std::string seasonHeader = " HR  Spring ######   Summer######   Autumn######   Winter######  ";
  if (std::isfinite(p.daysPerSeason)) {
    seasonHeader = formatUsing(seasonHeader, {p.daysPerSeason, p.daysPerSeason, p.daysPerSeason, p.daysPerSeason});
  } else {
    // Seasons of an endless year: the season names without their days.
    std::replace(seasonHeader.begin(), seasonHeader.end(), '#', ' ');
  }
  files.writeLine(seasonHeader);

  // Sizes above 11 lie beyond the table's first column; like size 11 they
  // read column 0, which holds 0 in every row.
  Expr sizeColumn = 11 - Expr(w.worldSize);
  if (console::roundHalfEven(sizeColumn) < 0) sizeColumn = 0;

  for (int hexRow = 1; hexRow <= 11; ++hexRow) {
    const Real bandTemperature = s.physicalTables.bandOffsetTable[hexRow][sizeColumn];
    files.writeLine();

    Real seasonWeight = 0;
    if (hexRow >= p.seasonFactors[1]) {
      seasonWeight = 1;
    } else if (hexRow >= p.seasonFactors[2]) {
      seasonWeight = 0.75f;
    } else if (hexRow >= p.seasonFactors[3]) {
      seasonWeight = 0.5f;
    } else if (hexRow >= p.seasonFactors[4]) {
      seasonWeight = 0.25f;
    }

    const Real springMean = store(Expr(bandTemperature) + p.temperature);
    const Real summerMean = store(Expr(springMean) + Expr(p.axialTilt) * 0.6L * seasonWeight);
    Real winterMean = store(Expr(springMean) - Expr(p.axialTilt) * seasonWeight);
    if (Expr(winterMean) - p.nightDrop < -273) winterMean = store(Expr(p.nightDrop) - 273);

    auto noon = [&](Real mean) { return store(Expr(mean) + p.dayRise); };
    auto night = [&](Real mean) { return store(Expr(mean) - p.nightDrop); };

    files.write(formatUsing(" ## ####\xB0####\xB0####\xB0",
                            {static_cast<Real>(hexRow), noon(springMean), springMean, night(springMean)}));
    files.write(formatUsing("####\xB0####\xB0####\xB0", {noon(summerMean), summerMean, night(summerMean)}));
    files.write(formatUsing("####\xB0####\xB0####\xB0", {noon(springMean), springMean, night(springMean)}));
    files.writeLine(formatUsing("####\xB0####\xB0####\xB0", {noon(winterMean), winterMean, night(winterMean)}));
  }

  writeDayLengthDiagram(s);
}

void writeDayLengthDiagram(ProgramState& s) {
  const Expr day = s.physicalData.rotationPeriod;
  auto& files = s.io->files;
  const Expr wholePart = console::intFloor(day);

  files.writeLine("       :    :    :");
  files.writeLine(formatUsing("       :    :    :      Length of day         ###:##",
                              {store(wholePart), store((day - wholePart) * 60)}));
  files.writeLine("       :    :    :");
  // The hours keep the long mantissa: never rounded to 4 bytes, so no value
  // moves across a half before the field rounds it.
  files.writeLine(formatUsingExpr("       :    :    L......Deepest Night temp at  ##:00", {day * 5 / 24}));
  files.writeLine(formatUsingExpr("       :    L............Medium values at       ##:00 and ##:00",
                                  {day * 10 / 24, day * 20 / 24}));
  files.writeLine(formatUsingExpr("       L..................Highest Noon temp at   ##:00", {day * 15 / 24}));
}

}  // namespace wg
