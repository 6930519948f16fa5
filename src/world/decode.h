// Decoding of a sector record into the values, texts and trade
// classifications of CurrentWorld and TradeCodeFlags.
#pragma once

#include "records/program_state.h"

namespace wg {

// decodeWorld, entered with the chosen world's line of SectorData: takes its
// name and record, then goes on as decodeCurrentRecord.
void decodeChosenWorld(ProgramState& s);

// decodeWorld on the record the caller left in SectorRecord.text. With
// ControlState.decodeOnlyFlag 1 it returns after the trade words and clears
// the flag; otherwise it takes the home-world snapshot and runs
// generateWorldPhysics.
void decodeCurrentRecord(ProgramState& s);

// Copies the decoded world's trade flags, tech level, hostile-environment flag
// and allegiance into HomeWorldSnapshot, as the full decode does.
void takeHomeWorldSnapshot(ProgramState& s);

// Steps of the decode.
void describeAtmosphere(ProgramState& s);  // name, taint, clouds, humidity
void decodeAllegiance(ProgramState& s);    // traffic change of the allegiance
void decodeLawLevel(ProgramState& s);      // law sentence and security grade
void worldTradeNumber(ProgramState& s);    // CurrentWorld.tradeNumber

}  // namespace wg
