#pragma once
#include <optional>
#include <string>
#include <string_view>

// Small UI utilities.
class UIUtil {
public:
    // The text as the engine's word filter returns it.
    static std::string checkWords(std::string_view text);
    // The numeral of a whole number from 0 to 20 ("十五"); nothing for any other value.
    static std::optional<std::string> toChineseNumber(double n);
    static std::optional<std::string> toChineseNumber(std::string_view numericText);
};
