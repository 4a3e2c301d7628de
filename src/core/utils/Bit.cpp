/*
 * Does 32-bit logic on doubles by passing each operand through toUint32, so its clamping holds for
 * the logic operators and the shifted values alike. d2b and b2d convert between a number and its
 * array of bits through the weights in data32, and the two bit checks read one entry of such an
 * array.
 */
#include "core/utils/Bit.h"

#include <cmath>
#include <cstdio>

namespace bit {

const std::array<uint32_t, 32> data32 = [] {
    std::array<uint32_t, 32> w{};
    for (int i = 0; i < 32; ++i) {
        w[static_cast<size_t>(i)] = uint32_t(1) << (31 - i);
    }
    return w;
}();

uint32_t toUint32(double x) {
    // Checked before any cast: a cast of an out-of-range double is undefined.
    if (!(x > 0)) {
        // The negated test brings NaN here too, since comparisons with NaN are false.
        return 0;
    }
    if (x >= 4294967296.0) {
        return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(x);
}

// For 5 this sets entries 29 (weight 4) and 31 (weight 1).
BitArray d2b(double x) {
    uint32_t v = toUint32(x);
    BitArray bits{};
    for (size_t i = 0; i < 32; ++i) {
        bits[i] = (v & data32[i]) ? 1 : 0;
    }
    return bits;
}

uint32_t b2d(const BitArray& bits) {
    uint32_t v = 0;
    for (size_t i = 0; i < 32; ++i) {
        if (bits[i] == 1) {
            v |= data32[i];
        }
    }
    return v;
}

uint32_t _and(double a, double b) { return toUint32(a) & toUint32(b); }
uint32_t _or(double a, double b) { return toUint32(a) | toUint32(b); }
uint32_t _xor(double a, double b) { return toUint32(a) ^ toUint32(b); }
uint32_t _not(double a) { return ~toUint32(a); }

namespace {
std::optional<int> shiftCount(double n) {
    // Fractions are refused, not rounded, and NaN fails the range test. The upper limit is needed
    // because shifting a 32-bit value by 32 or more is undefined.
    if (!(n >= 0 && n <= 31) || n != std::floor(n)) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}
} // namespace

uint32_t _rshift(double a, double n) {
    auto c = shiftCount(n);
    return c ? toUint32(a) >> *c : 0;
}

uint32_t _lshift(double a, double n) {
    auto c = shiftCount(n);
    return c ? toUint32(a) << *c : 0;
}

void print(const BitArray& bits) {
    for (int b : bits) {
        std::printf("%d", b);
    }
    std::printf("\n");
}

namespace {
// Entry numbers count from 1 (most significant) to 32.
std::optional<int> entry(double value, int number) {
    if (number < 1 || number > 32) {
        return std::nullopt;
    }
    return d2b(value)[static_cast<size_t>(number - 1)];
}
} // namespace

// Treats the value as `width` bits wide, with k counting from 1 at their left end: width 8 and k 1
// read entry 25, of weight 128.
std::optional<int> checkBitFromLeft(double value, int width, int k) { return entry(value, 32 - width + k); }

// Here k counts from 1 at the least significant bit, so the width plays no part: for 5, k 1 gives
// 1 and k 2 gives 0.
std::optional<int> checkBitFromRight(double value, int, int k) { return entry(value, 33 - k); }

} // namespace bit
