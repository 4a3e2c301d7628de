#pragma once
#include <optional>
#include <string>
#include <string_view>

// The asset paths, built from the names that configuration rows and records carry.
namespace URLManager {

// "effect/bin/{res}.effect"
std::string getEffectURL(std::string_view res);
// "avatar/{res}.avatar"; nothing without a name.
std::optional<std::string> getModelURL(const std::optional<std::string>& res);

} // namespace URLManager
