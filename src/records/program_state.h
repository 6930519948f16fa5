// All records of one pass. A restart resets them to their defaults.
#pragma once

#include "console/console.h"
#include "records/control_records.h"
#include "records/physical_records.h"
#include "records/sector_records.h"
#include "records/society_records.h"
#include "records/starmap_records.h"
#include "records/technology_records.h"
#include "records/world_records.h"

namespace wg {

// Every record of one pass as a plain aggregate, so a value-initialised Records holds each field
// at its initialiser: 0, empty, or the few set defaults such as the window radius of 6.
struct Records {
  SectorFileList sectorFileList;
  SectorColumnOffsets sectorColumnOffsets;
  SectorRecord sectorRecord;
  SectorData sectorData;
  SearchResults searchResults;
  WorldLookup worldLookup;
  SearchCriteria searchCriteria;
  Neighbourhood neighbourhood;
  NeighbourhoodWindow neighbourhoodWindow;
  ControlState controlState;
  SubroutineArgs subroutineArgs;
  CurrentWorld currentWorld;
  TradeCodeFlags tradeCodeFlags;
  HomeWorldSnapshot homeWorldSnapshot;
  PhysicalData physicalData;
  PhysicalTables physicalTables;
  ReportState reportState;
  TradeLinks tradeLinks;
  PortServices portServices;
  StarmapScratch starmapScratch;
  SocietyState society;
  FieldTechLevels fieldTechLevels;
  TechScratch scratch;
  TechParagraphs techParagraphs;
};

// io lives outside Records, so resetRecords, which assigns a fresh Records over the base part
// only, keeps io pointing at the same platform across restarts.
struct ProgramState : Records {
  explicit ProgramState(console::Platform& platform) : io(&platform) {}
  console::Platform* io;

  // Every record back to 0 or empty.
  void resetRecords() { static_cast<Records&>(*this) = Records{}; }
};

}  // namespace wg
