#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
} // namespace spdlog

namespace engine {

// The platform logger: levels 0 error, 1 warn, 2 info, 3 debug, with its own filter.
// Text is passed through as it stands, never used as a format string.
class Logger {
public:
    using SinkPtr = std::shared_ptr<spdlog::sinks::sink>;

    // With no sinks, logs to standard output with a time and level prefix.
    explicit Logger(std::vector<SinkPtr> sinks = {});
    ~Logger();

    void setLevel(int level);
    int getLevel() const { return mLevel; }
    void write(int level, std::string_view text);
    void flush();

private:
    std::shared_ptr<spdlog::logger> mLogger;
    int mLevel = 3;
};

} // namespace engine
