// Constant phrases of the starport section: ship types, headings, zones, control channels.
#pragma once

#include <array>
#include <string_view>

namespace wg::tables {

// A ship name with its cargo tonnage; eleven rows are declared.
struct ShipTypeRow {
  std::string_view shipName;
  float cargoTons;
};
extern const std::array<ShipTypeRow, 11> kShipTypes;

inline constexpr std::string_view kStarportHeading = "STARPORT TYPE ";
inline constexpr std::string_view kTrafficControlHeading =
    "TRAFFIC CONTROL, ENCOUNTERS AND REQUIREMENTS";
inline constexpr std::string_view kRoutesHeading = "DAILY freight and passenger amounts:";

// A complete zone description, with the radius and height written into the text itself.
inline constexpr std::string_view kStarportZone =
    "STARPORT CONTROL Zone. It covers the physical extent of the starport (on the surface or in "
    "orbit), a 15 km radius around it and up to 15 km above it.";
// The opening ends in "to" with no space and the closing starts with a space, so a height figure
// between them needs a leading space.
inline constexpr std::string_view kAerospaceZoneOpening =
    "AEROPSPACE Zone. It extends from the planets surface to";
inline constexpr std::string_view kAerospaceZoneClosing = " km above the surface.";
inline constexpr std::string_view kOrbitalZoneOpening =
    "ORBITAL Zone. It extends from the upper limit of the Aerospace Zone to a distance of";
// Begins with "K" and no space, so it attaches directly to the distance figure.
inline constexpr std::string_view kOrbitalZoneClosing = "K kilometers from the the planet.";
inline constexpr std::string_view kTransitionZoneOpening =
    "TRANSITION Zone. It extends from the upper limit of the ORBITAL Zone to a distance of";
// Starts with " Million", so the figure placed before it counts millions of kilometers.
inline constexpr std::string_view kTransitionZoneClosing =
    " Million kilometers. It controls ships up to the event of jump.";

// ControlChannelTexts for grades 1 to 5 (index grade - 1).
extern const std::array<std::string_view, 5> kControlChannelTexts;

}  // namespace wg::tables
