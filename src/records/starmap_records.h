// Records of the trade scan and of the port services model.
#pragma once

#include <string>

#include "console/console.h"

namespace wg {

using console::Real;

struct TradeLinks {
  Real annualCargoTons = 0;
  Real annualPassengers = 0;
  Real keptAnnualCargoTons = 0;
  Real keptAnnualPassengers = 0;
  Real mainRouteCount = 0;
  Real feederRouteCount = 0;
  Real minorRouteCount = 0;
  std::string mainRouteText;
  std::string feederRouteText;
  std::string minorRouteText;
};

struct PortServices {
  std::string portSecuritySubject;
  std::string portSecurityText;
  Real annualTrafficTons = 0;
  std::string trafficVolumeText;
  Real portFacilityClass = 0;
  std::string portFacilityText;
  std::string landingRequirementsText;
  std::string typicalShipText;
  Real arrivalRate = 0;
  std::string arrivalRateUnit;
};

// Working values of the star map, trade and cargo price.
struct StarmapScratch {
  Real homeWorldTradeNumber = 0;  // the chosen world's, as the latest panel decoded it

  // bilateral trade of the pair last computed
  Real bilateralTradeNumber = 0;
  Real lowerWorldTradeNumber = 0;
  Real columnDifference = 0;
  Real rowDifference = 0;
  Real hexDistance = 0;
  Real distanceModifier = 0;
  Real pairCargoTons = 0;
  Real passengerTradeNumber = 0;
  Real pairPassengers = 0;

  // cargo price
  Real matchingPairCount = 0;
  Real speculativeCargoPrice = 0;

  // trade scan
  Real scanProgressPercent = 0;
  Real cargoTotalMillions = 0;
  Real dailyCargo = 0;
  Real dailyPassengers = 0;
  std::string routeEntryText;

  // port services
  Real highSecurity = 0;
  Real typicalShipCargoTons = 0;
  Real orbitalClassPoints = 0;
  Real orbitalPortPoints = 0;
  std::string orbitalPortText;
};

}  // namespace wg
