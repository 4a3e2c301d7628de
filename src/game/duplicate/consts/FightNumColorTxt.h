#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

// The string helper that needs the dungeon's comparison of combat power, kept beside it.
namespace ExtendString {

// The recommended combat power, shortened and put into the language text `languageId` as
// "{0}" when one is given, in the colour of how the player's own power compares with it.
std::string formatFightNumColorTxt(double recommended, double change, std::optional<int64_t> languageId = std::nullopt,
                                   bool isLight = false);
template <class T>
    requires(!std::same_as<T, bool>)
std::string formatFightNumColorTxt(double, double, std::optional<int64_t>, T)
= delete;

} // namespace ExtendString
