/*
 * Formats a 2D vector as text, cut at 127 characters.
 */
#include "core/utils/mad/vec2.h"

#include <cstdio>

namespace mad {

std::string vec2::toString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%f, %f)", x, y);
    return buf;
}

} // namespace mad
