#pragma once
#include <array>
#include <cstddef>

#include "engine/math/Vector2.h"

// The tilting background of the login screens: five layers that follow the phone's
// gyroscope, each by at most half of its largest shift.
namespace LoginBgMotion {

inline constexpr size_t kLayerCount = 5;
// Sensor values beyond this count as this.
inline constexpr double kSensorLimit = 0.75;

struct Shift {
    double x;
    double y;
};
// The largest shift of each layer, layer 1 first.
inline constexpr std::array<Shift, kLayerCount> BgMaxMove{{{140, 60}, {60, 40}, {30, 25}, {20, 10}, {10, 5}}};

// Where each layer goes for the gyroscope values Y and Z.
std::array<engine::Vector2, kLayerCount> targets(double sensorY, double sensorZ);
// The same for the values the device reports now (0 off Android).
std::array<engine::Vector2, kLayerCount> currentTargets();

} // namespace LoginBgMotion
