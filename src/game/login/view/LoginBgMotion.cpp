/*
 * Turns two gyroscope values into an offset for each background layer: clamped to the limit,
 * scaled by the layer's largest shift, then halved.
 */
#include "game/login/view/LoginBgMotion.h"

#include <algorithm>

#include "core/utils/MathUtil.h"
#include "game/sdk/SdkInfo.h"

namespace LoginBgMotion {

namespace {
// To two decimals half up, then halved.
double place(double tilt, double maxShift) { return ExtendMath::round(tilt / kSensorLimit * maxShift, 2) / 2; }
} // namespace

std::array<engine::Vector2, kLayerCount> targets(double sensorY, double sensorZ) {
    const double y = std::clamp(sensorY, -kSensorLimit, kSensorLimit);
    const double z = std::clamp(sensorZ, -kSensorLimit, kSensorLimit);
    std::array<engine::Vector2, kLayerCount> out{};
    for (size_t i = 0; i < kLayerCount; ++i) {
        // Sensor Y moves x: on layer 1, 0.375 gives 0.5 * 140 = 70, halved to 35.
        out[i] = {place(y, BgMaxMove[i].x), place(z, BgMaxMove[i].y)};
    }
    return out;
}

std::array<engine::Vector2, kLayerCount> currentTargets() {
    return targets(SdkInfo::getSensorY(), SdkInfo::getSensorZ());
}

} // namespace LoginBgMotion
