#pragma once

namespace engine {

// An RGBA colour, each channel from 0 to 1. A colour made without channels is opaque white,
// the colour a widget shows its content in until told otherwise.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace engine
