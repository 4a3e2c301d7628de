#pragma once
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <string>
#include <vector>

// Keeps what reaches the logger: the level number (0 error .. 3 debug) and the text.
class CaptureSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    struct Line {
        int level;
        std::string text;
    };
    std::vector<Line> lines;

    void clear() { lines.clear(); }
    // The lines at one level.
    std::vector<std::string> at(int level) const;
    bool contains(const std::string& part) const;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}
};
