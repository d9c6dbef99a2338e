#pragma once
// The street block's plan in the city's frame: metres, Y up, the cafe's front towards -Z, every
// floor and stand point at height 0. The builders, the preview and the checks read these numbers.
#include <array>

#include "engine/core/Math.h"

namespace cafe::content::city {

// Ground and street.
inline constexpr float kGroundHalf = 30.f;
inline constexpr float kRoadNearZ = -11.f, kRoadFarZ = -18.f;
inline constexpr float kPavementFrontZ = -5.f;  // the front pavement runs from the road to the cafe
inline constexpr float kPavementOppositeFarZ = -22.f;

// Building interior; the west wall moves with the section shown.
inline constexpr float kInteriorEastX = 6.f;
inline constexpr float kInteriorFrontZ = -5.f, kInteriorBackZ = 5.f;
inline constexpr float kWallThickness = 0.2f, kWallHeight = 3.2f;
// West wall x per section index 0..3.
inline constexpr std::array<float, 4> kSectionWestX = {-6.f, -6.f, -9.f, -12.f};
inline constexpr float kDoorHalfWidth = 1.f;  // the door opening spans x -1..1
inline constexpr float kDoorHeight = 2.3f;

// Counter line and staff zone.
inline constexpr float kCounterFrontZ = 0.9f, kCounterBackZ = 1.6f, kCounterHeight = 1.05f;
inline constexpr float kBackCounterFrontZ = 4.3f, kBackCounterHeight = 0.9f;
inline constexpr float kStaffWayWestX = 4.2f;  // the gap to the east wall is the staff way (1.8 m)

struct Span {
    float west, east;
    constexpr float Centre() const { return (west + east) * 0.5f; }
    constexpr float Width() const { return east - west; }
};
inline constexpr Span kFrontDesk11 = {-5.f, -1.f};
inline constexpr Span kDeliveryDesk41 = {1.2f, 2.6f};
inline constexpr Span kBagShelf = {2.6f, 3.6f};
inline constexpr Span kCounterEastEnd = {3.6f, kStaffWayWestX};
inline constexpr Span kCounterWestEnd = {-6.f, -5.f};
inline constexpr Span kFrontDesk12 = {-8.f, -6.f};
inline constexpr Span kFrontDesk13 = {-11.f, -9.f};
// Desk 31 stands along the east wall at the drive-through window.
inline constexpr float kDriveThruDeskWestX = 5.3f;
inline constexpr float kDriveThruDeskSouthZ = 2.3f, kDriveThruDeskNorthZ = 4.3f;
inline constexpr float kWindowSouthZ = 2.5f, kWindowNorthZ = 4.1f;

// Drive-through lane: from the road up the east side, past the window, out east.
inline constexpr float kLaneX = 8.2f;
inline constexpr float kLaneWindowZ = (kWindowSouthZ + kWindowNorthZ) * 0.5f;
inline constexpr std::array<eng::Vector3, 8> kLanePoints = {{{22.f, 0, -14.5f},
                                                             {13.f, 0, -14.5f},
                                                             {kLaneX, 0, -9.f},
                                                             {kLaneX, 0, -2.f},
                                                             {kLaneX, 0, kLaneWindowZ},
                                                             {kLaneX, 0, 6.5f},
                                                             {13.f, 0, 9.f},
                                                             {29.f, 0, 9.f}}};

// Points.
inline constexpr eng::Vector3 kStartPoint = {0, 0, -3.8f};
inline constexpr float kStartAngle = 180.f;
inline constexpr eng::Vector3 kDeliveryAreaCentre = {-4.f, 0, -8.f};
inline constexpr eng::Vector3 kDeliveryAreaHalf = {1.5f, 0, 0.8f};
inline constexpr eng::Vector3 kCratePoint = {-9.f, 0, -8.5f};
// Clear of the front wall, so a box carried up to a can can be thrown in.
inline constexpr std::array<eng::Vector3, 2> kOutdoorCans = {{{-7.2f, 0, -6.2f}, {-15.f, 0, -6.2f}}};
inline constexpr eng::Vector3 kRiderSpawn = {-27.f, 0, -9.5f};
inline constexpr eng::Vector3 kRiderHome = {27.f, 0, -20.f};
inline constexpr eng::Vector3 kRiderPoint = {kDeliveryDesk41.Centre(), 0, 0.35f};
inline constexpr eng::Vector3 kStaffSpawn = {4.f, 0, -8.f};
inline constexpr eng::Vector3 kClerkReady = {5.1f, 0, -1.2f};
inline constexpr eng::Vector3 kBusserReady = {5.1f, 0, -2.2f};
inline constexpr eng::Vector3 kFurnitureCandidate = {4.4f, 0, -3.6f};
// Customer spawn-and-exit pairs: both ends of both pavements.
inline constexpr float kFrontWalkZ = -8.f, kOppositeWalkZ = -20.f, kWalkEndX = 28.f;

// Wait lines: index 0 at the desk.
inline constexpr float kWaitSpacing = 0.8f;
inline constexpr float kLineFirstZ = 0.3f;

}  // namespace cafe::content::city
