#include "core/utils/JsonValue.h"

#include <cmath>

#include "core/utils/NumberText.h"

namespace JsonValue {

std::optional<double> number(const nlohmann::json& v) {
    if (v.is_number()) {
        return v.get<double>();
    }
    if (v.is_string()) {
        return textToNumber(v.get<std::string>());
    }
    return std::nullopt;
}

std::optional<int64_t> integer(const nlohmann::json& v) {
    if (v.is_number_integer()) {
        return v.get<int64_t>();
    }
    if (v.is_string()) {
        // Whole digits are read exactly, not through a double.
        const std::string& s = v.get_ref<const std::string&>();
        size_t used = 0;
        try {
            int64_t n = std::stoll(s, &used);
            if (used == s.size()) {
                return n;
            }
        } catch (const std::exception&) {
        }
    }
    std::optional<double> d = number(v);
    if (!d || !std::isfinite(*d) || std::fabs(*d) >= 9.2e18) {
        return std::nullopt;
    }
    return static_cast<int64_t>(*d);
}

std::optional<int64_t> integerAt(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    auto it = record.find(key);
    return it == record.end() ? std::nullopt : integer(*it);
}

std::string text(const nlohmann::json& v) {
    if (v.is_string()) {
        return v.get<std::string>();
    }
    if (v.is_number_integer()) {
        return numberToText(v.get<int64_t>());
    }
    if (v.is_number()) {
        return numberToText(v.get<double>());
    }
    if (v.is_boolean()) {
        return v.get<bool>() ? "true" : "false";
    }
    return v.is_null() ? "" : v.dump();
}

bool withinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace JsonValue
