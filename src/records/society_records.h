// Reference tables and working values of the society, economy and starport
// sections.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;
using console::Table;

// SettlementClassTable: eight classes, largest first.
struct SettlementClassTable {
  Table<std::string, 8> classText;
  Table<Real, 8> settlementSize;   // inhabitants of one settlement
  Table<Real, 8> settlementCount;  // settlements placed in the class
};

// ShipTypeTable: the merchant ships of the approach, by hull size.
struct ShipTypeTable {
  Table<std::string, 11> shipName;
  Table<Real, 11> cargoTons;
  Table<Real, 11> shipsMet;
};

struct SocietyState {
  // Reference tables, filled at every start.
  SettlementClassTable settlementClasses;
  Table<std::string, 14> resourceAmountWords;
  ShipTypeTable shipTypes;

  // Government and settlements.
  Real cargoFactor = 0;
  std::string populationSentence;
  std::string governmentText;
  Real structureCode = 0;
  std::string structureText;
  Real branchRoll = 0;
  std::string settlementsText;
  Real unplacedPopulation = 0;
  Real settlementPlaced = 0;
  Real settlementPassRoll = 0;
  Real settlementRollTarget = 0;

  // Economic and cultural profile.
  Real importanceValue = 0;
  std::string importanceText;
  Real resourcesValue = 0;
  Real labourValue = 0;
  Real infrastructureValue = 0;
  Real efficiencyValue = 0;
  Real efficiencyFactor = 0;
  Real resourceUnits = 0;
  Real homogeneityValue = 0;
  Real acceptanceValue = 0;
  Real strangenessValue = 0;
  Real symbolsValue = 0;

  // Trade goods: categories 1 to 15.
  Table<Real, 16> categoryWeight;
  Real weightLevel = 0;
  Real amountIndex = 0;
  std::string goodsGroupText;
  Real groupHasGoods = 0;

  // Starport figures, class description and navy.
  Real portFactor = 0;
  Real trafficControlGrade = 0;
  Real cargoVolume = 0;
  Real shipyardSize = 0;
  std::string starportClassText;
  Real landingPads = 0;
  Real navyTonnage = 0;
  std::string flagshipText;
  std::string navyText;

  // Starport section, traffic control and approach.
  Real annualPassengersMillions = 0;
  Real annualCargoMillions = 0;
  Real portSideKm = 0;
  Real worldDiameterKm = 0;
  std::string controlledZonesText;
  std::string controlChannelText;
  Real approachHours = 0;
  Real approachCargoTons = 0;
  std::string encounterText;
};

}  // namespace wg
