#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// A harbour's camera: view angles, distance and height, each with its limits. The row's min
// and max fields are offsets from the value.
class HarborConfigVo : public BaseVo {
public:
    HarborConfigVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mHarborId(id) {}

    int64_t getHarborId() const { return mHarborId; }
    int64_t getOwnSceneId() const { return getInt("ownerSceneId"); }
    double getPitch() const { return number("pitch"); }
    double getMinPitch() const { return getPitch() - number("minPitch"); }
    double getMaxPitch() const { return getPitch() + number("maxPitch"); }
    double getYaw() const { return number("yaw"); }
    double getMinYaw() const { return getYaw() - number("minYaw"); }
    double getMaxYaw() const { return getYaw() + number("maxYaw"); }
    double getDistance() const { return number("distance"); }
    double getMinDistance() const { return getDistance() - number("minDistance"); }
    double getMaxDistance() const { return getDistance() + number("maxDistance"); }
    double getHeight() const { return number("height"); }

private:
    double number(std::string_view field) const { return has(field) ? getReal(field) : 0; }
    int64_t mHarborId;
};
