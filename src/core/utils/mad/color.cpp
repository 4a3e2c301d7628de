/*
 * Formats the four channels as text, cut short if over 255 characters.
 */
#include "core/utils/mad/color.h"

#include <cstdio>

namespace mad {

std::string color::toString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(%f, %f, %f, %f)", r, g, b, a);
    return buf;
}

} // namespace mad
