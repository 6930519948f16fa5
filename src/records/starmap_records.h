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
};

}  // namespace wg
