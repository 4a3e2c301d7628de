#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one rule by which a number becomes text: general form, at most 14 significant
// digits, whole values without a decimal point, fractions without trailing zeros.
std::string numberToText(double value);
// Whole numbers are written exactly and never pass through a double.
std::string numberToText(int64_t value);
std::string numberToText(uint64_t value);

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int64_t> && !std::same_as<T, uint64_t>)
std::string numberToText(T value) {
    if constexpr (std::is_signed_v<T>) {
        return numberToText(static_cast<int64_t>(value));
    } else {
        return numberToText(static_cast<uint64_t>(value));
    }
}
inline std::string numberToText(float value) { return numberToText(static_cast<double>(value)); }

// An amount counted in hundredths, written in whole units by the same rule ("6", "6.5",
// "6.48", "-0.5"), in integer arithmetic only.
std::string hundredthsToText(int64_t hundredths);

// The reverse: a text that holds one decimal number (ASCII blanks around it allowed, an
// optional sign, a fraction and an exponent) gives that number; anything else, infinities
// and NaN included, gives nothing.
std::optional<double> textToNumber(std::string_view text);
