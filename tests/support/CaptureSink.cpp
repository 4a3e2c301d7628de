/*
 * Stores log messages as a level number and a text, which tests then search by exact level or by
 * substring.
 */
#include "support/CaptureSink.h"

std::vector<std::string> CaptureSink::at(int level) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.level == level) {
            out.push_back(l.text);
        }
    }
    return out;
}

bool CaptureSink::contains(const std::string& part) const {
    for (const auto& l : lines) {
        if (l.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void CaptureSink::sink_it_(const spdlog::details::log_msg& msg) {
    // Trace and debug messages reach the default branch and count as 3.
    int level = 3;
    switch (msg.level) {
    case spdlog::level::err:
    case spdlog::level::critical: level = 0; break;
    case spdlog::level::warn: level = 1; break;
    case spdlog::level::info: level = 2; break;
    default: level = 3; break;
    }
    // The payload is a view into the message being logged, so its bytes are copied here to outlive
    // the call.
    lines.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
}
