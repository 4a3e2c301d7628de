#pragma once
#include <concepts>
#include <string_view>

// The colour helper that needs the attribute model, kept beside it.
namespace Color {

// How a compared combat power looks beside the own one, by the factors of the own role's
// level (`getFightComRange` of the attribute model): green when own x less exceeds it (clearly
// weaker), red when own x more stays below it (clearly stronger), else yellow; the light
// palette is for light backgrounds.
std::string_view getFightComColor(double own, double compared, bool isLight = false);
template <class T>
    requires(!std::same_as<T, bool>)
std::string_view getFightComColor(double, double, T)
= delete;

} // namespace Color
