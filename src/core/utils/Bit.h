#pragma once
#include <array>
#include <cstdint>
#include <optional>

// 32-bit bitwise operations on numbers: negative, zero and NaN count as 0, fractions
// are dropped, and values of 2^32 or more saturate to all ones.
namespace bit {

// Entry 0 is the most significant bit (weight 2^31), entry 31 the least.
using BitArray = std::array<int, 32>;

// data32[i] is the weight of entry i: 2^(31 - i).
extern const std::array<uint32_t, 32> data32;

uint32_t toUint32(double x);
BitArray d2b(double x);
// Any entry other than 1 counts as 0.
uint32_t b2d(const BitArray& bits);
uint32_t _and(double a, double b);
uint32_t _or(double a, double b);
uint32_t _xor(double a, double b);
uint32_t _not(double a);
// Shifts by 0 give the value; counts outside 0..31 give 0.
uint32_t _rshift(double a, double n);
uint32_t _lshift(double a, double n);
void print(const BitArray& bits);
// 0 or 1; nothing when the position lies outside the 32 bits.
std::optional<int> checkBitFromLeft(double value, int width, int k);
std::optional<int> checkBitFromRight(double value, int width, int k);

} // namespace bit
