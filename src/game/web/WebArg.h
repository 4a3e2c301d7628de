#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// One argument of a request: a key and a value (text, whole number or real), or no value,
// which leaves the key out of the argument string.
struct WebArg {
    using Value = std::variant<std::string, int64_t, double>;

    WebArg(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    WebArg(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    WebArg(std::string k, T v) : key(std::move(k)), value(static_cast<int64_t>(v)) {}
    WebArg(std::string k, double v) : key(std::move(k)), value(v) {}
    template <class T>
    WebArg(std::string k, const std::optional<T>& v) : key(std::move(k)) {
        if (v) {
            value = WebArg(key, *v).value;
        }
    }
    WebArg(std::string k, std::nullopt_t) : key(std::move(k)) {}

    std::string key;
    std::optional<Value> value;
};

// The arguments in the order they are written into the argument string.
using WebArgs = std::vector<WebArg>;
