#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading the values of JSON records from peers that send a number either as a number or as
// its decimal text.
namespace JsonValue {

// A number, or a text that holds one decimal number; nothing otherwise.
std::optional<double> number(const nlohmann::json& v);
// The same, whole: a fraction is cut off; nothing outside the 64-bit range.
std::optional<int64_t> integer(const nlohmann::json& v);
// The member's number, or nothing when the record lacks it.
std::optional<int64_t> integerAt(const nlohmann::json& record, const char* key);
// A text as it stands, a number in the one number-text rule, a boolean as "true" or
// "false", null as ""; anything else as its JSON text.
std::string text(const nlohmann::json& v);

// Whether no array or object of the JSON text nests deeper than the limit (the outermost
// value is depth 1). A linear scan that reads strings and escapes but checks nothing else.
bool withinDepth(std::string_view text, int maxDepth);

} // namespace JsonValue
