/*
 * Writes the chosen world's report into a file named from the sector record's text.
 * openWorldReport opens the file, writes the heading and the sections, then hands over to
 * saveWorldListAndRestart. writeWorldReport keeps the sections in a fixed order and skips some of
 * them depending on the decoded world's values.
 */
#include "program/world_report.h"

#include "society/society.h"
#include "technology/technology.h"
#include "world/physical_report.h"
#include "world/report_frame.h"

namespace wg {

namespace {

// A world counts as populated only when both the population figure and the population digit are at
// least 1; either one at 0 skips the government and economy sections.
bool isPopulatedWorld(const ProgramState& s) {
  return s.currentWorld.populationFigure >= 1 && s.currentWorld.populationDigit >= 1;
}

}  // namespace

void openWorldReport(ProgramState& s) {
  ReportState& r = s.reportState;
  r.reportFileName = reportFileNameFor(s.sectorRecord.text);
  r.reportFile = 1;
  s.io->files.openOutput(r.reportFileName);
  writeReportHeading(s);
  writeWorldReport(s);
  saveWorldListAndRestart(s);
}

void writeWorldReport(ProgramState& s) {
  writeFirstImpressions(s);

  writeSolarSystemData(s);

  if (isPopulatedWorld(s)) {
    describeGovernment(s);  // government, structure and settlements
    describeEconomyAndCulture(s);
  }

  computeStarportFigures(s);  // port services and class adjustments, nothing written

  if (s.sectorRecord.starportClass != "X") {
    describeStarportClass(s);
    describePlanetaryNavy(s);
    writeStarportSection(s);  // traffic control, approach and route paragraphs
  }

  writeTradeGoodsSection(s);

  if (s.currentWorld.techLevel >= 1) {
    writeTechLevelSection(s);
  }

  if (s.currentWorld.atmosphereCode != 0) {
    writeTemperatureTable(s);
  }
}

}  // namespace wg
