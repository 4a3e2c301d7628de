/*
 * Defines the named vec3 constants and the methods that need quat's full definition or formatted
 * output.
 */
#include "core/utils/mad/vec3.h"

#include <cstdio>

#include "core/utils/mad/quat.h"

namespace mad {

// Constant-initialised through the constexpr constructor, so other static initialisers can already
// read them.
const vec3 vec3::LEFT{-1, 0, 0};
const vec3 vec3::RIGHT{1, 0, 0};
const vec3 vec3::UP{0, 1, 0};
const vec3 vec3::DOWN{0, -1, 0};
const vec3 vec3::FORWARD{0, 0, 1};
// quat::setDirection measures its turn from this direction, not from FORWARD.
const vec3 vec3::BACK{0, 0, -1};
const vec3 vec3::ONE{1, 1, 1};
const vec3 vec3::UNIT_X{1, 0, 0};
const vec3 vec3::UNIT_Y{0, 1, 0};
const vec3 vec3::UNIT_Z{0, 0, 1};
const vec3 vec3::NEGATIVE_UNIT_X{-1, 0, 0};
const vec3 vec3::NEGATIVE_UNIT_Y{0, -1, 0};
const vec3 vec3::NEGATIVE_UNIT_Z{0, 0, -1};
const vec3 vec3::UNIT_SCALE{1, 1, 1};

vec3& vec3::project(const vec3& u, vec3& out) const {
    vec3 unit = u;
    unit.normalize();
    // (3, 4, 0) projected on (10, 0, 0) has unit (1, 0, 0) and dot 3, giving (3, 0, 0).
    return out = unit * dot(unit);
}

vec3& vec3::rotate(const quat& q, vec3& out) const { return out = q * *this; }

std::string vec3::toString() const {
    char buf[192];
    std::snprintf(buf, sizeof buf, "(%f, %f, %f)", x, y, z);
    return buf;
}

} // namespace mad
