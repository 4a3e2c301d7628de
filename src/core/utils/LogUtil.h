#pragma once
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/utils/NumberText.h"

// Which of the four level functions still log; log_error always does.
struct LogState {
    bool warn = true;
    bool info = true;
    bool debug = true;
};

namespace logdetail {

// A type can take part in a log line by giving `std::string toLogText(const T&)`.
template <class T>
concept HasLogText = requires(const T& v) {
    { toLogText(v) } -> std::convertible_to<std::string>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Appends one piece; answers false when the value is absent, which ends the line.
template <class T>
bool appendPiece(std::string& out, bool first, const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::nullopt_t> || std::is_same_v<D, std::nullptr_t>) {
        return false;
    } else if constexpr (IsOptional<D>::value) {
        if (!v) {
            return false;
        }
        return appendPiece(out, first, *v);
    } else if constexpr (std::is_array_v<T>) {
        if (!first) {
            out += '\t';
        }
        out += std::string_view(v);
        return true;
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        if (!v) {
            return false;
        }
        if (!first) {
            out += '\t';
        }
        out += v;
        return true;
    } else {
        if (!first) {
            out += '\t';
        }
        if constexpr (std::is_same_v<D, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<D, char>) {
            out += v;
        } else if constexpr (std::is_arithmetic_v<D>) {
            out += numberToText(v);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            out += std::string_view(v);
        } else if constexpr (std::is_enum_v<D>) {
            out += numberToText(static_cast<std::underlying_type_t<D>>(v));
        } else if constexpr (HasLogText<D>) {
            out += toLogText(v);
        } else {
            static_assert(sizeof(D) == 0, "this type has no log text; give it toLogText");
        }
        return true;
    }
}

bool levelOn(int level);
void write(int level, const std::string& text);

} // namespace logdetail

// The values joined by tabs, up to the first absent one.
template <class... Args>
std::string logFormat(const Args&... args) {
    std::string out;
    [[maybe_unused]] bool going = true;
    [[maybe_unused]] bool first = true;
    (
        [&] {
            if (going) {
                going = logdetail::appendPiece(out, first, args);
                first = false;
            }
        }(),
        ...);
    return out;
}

template <class... Args>
void log_error(const Args&... args) {
    logdetail::write(0, logFormat(args...));
}
template <class... Args>
void log_warn(const Args&... args) {
    if (logdetail::levelOn(1)) {
        logdetail::write(1, logFormat(args...));
    }
}
template <class... Args>
void log_info(const Args&... args) {
    if (logdetail::levelOn(2)) {
        logdetail::write(2, logFormat(args...));
    }
}
template <class... Args>
void log_debug(const Args&... args) {
    if (logdetail::levelOn(3)) {
        logdetail::write(3, logFormat(args...));
    }
}

// Logs the message followed directly by the current call stack, one call per line.
void log_traceback(std::string_view msg);
// Applies `LogLevel` of the settings: switches off the more verbose functions for good.
void initLogLevel();
