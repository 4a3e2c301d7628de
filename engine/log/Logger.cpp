/*
 * Wraps one spdlog logger behind integer levels, where a higher number means more detail.
 * Construction picks the sinks, and spdlog then does the filtering by the level set here.
 */
#include "engine/log/Logger.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

namespace {
spdlog::level::level_enum toSpd(int level) {
    // Out-of-range levels are clamped: -2 logs as an error, 7 as debug.
    switch (std::clamp(level, 0, 3)) {
    case 0: return spdlog::level::err;
    case 1: return spdlog::level::warn;
    case 2: return spdlog::level::info;
    default: return spdlog::level::debug;
    }
}
} // namespace

Logger::Logger(std::vector<SinkPtr> sinks) {
    if (sinks.empty()) {
        auto sink = std::make_shared<spdlog::sinks::stdout_color_sink_st>();
        sink->set_pattern("[%H:%M:%S.%e] [%l] %v");
        sinks.push_back(sink);
    }
    // Never registered with spdlog's registry: each engine owns its logger.
    mLogger = std::make_shared<spdlog::logger>("client", sinks.begin(), sinks.end());
    // Errors are flushed at once; lesser messages may stay buffered until flush() or the
    // destructor.
    mLogger->flush_on(spdlog::level::err);
    setLevel(3);
}

Logger::~Logger() { flush(); }

void Logger::setLevel(int level) {
    mLevel = std::clamp(level, 0, 3);
    mLogger->set_level(toSpd(mLevel));
}

void Logger::write(int level, std::string_view text) {
    // The view carries its own length, so the text needs no terminating zero.
    mLogger->log(toSpd(level), spdlog::string_view_t(text.data(), text.size()));
}

void Logger::flush() { mLogger->flush(); }

} // namespace engine
