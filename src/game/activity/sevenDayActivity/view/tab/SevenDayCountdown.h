#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class View;
namespace engine {
class RichLabel;
}

// A one-second countdown of a seven-day tab, on the server clock: the seconds left are taken
// once at the start and lowered by one at once and then every second. The shown value stops at
// zero and so does the timer. Starting again kills the running timer first.
class SevenDayCountdown {
public:
    using Show = std::function<void(int64_t left)>;

    // The end countdown: the label shows the time left, after the grey prefix text when one is
    // given; it is hidden until the first tick, which comes at once.
    void startEnd(View& view, std::shared_ptr<engine::RichLabel> label, int64_t endTime,
                  std::optional<int64_t> prefixText);
    // A countdown whose ticks call `show`: the first call at once with the seconds left as they
    // are, then one second less each second.
    void startPlain(View& view, int64_t endTime, Show show);
    void stop();
    bool isRunning() const { return mTimer.has_value(); }
    int64_t getLeft() const { return mLeft; }

    // The time left as the tabs write it: hours, minutes and seconds below a day, else days
    // and hours; a negative time reads zero.
    static std::string timeText(int64_t seconds);
    // The end countdown's rich text.
    static std::string endText(int64_t seconds, std::optional<int64_t> prefixText);

private:
    void begin(View& view, int64_t endTime, Show show, bool lowerFirst);
    void tick();

    View* mView = nullptr;
    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
    bool mLowerFirst = true;
    Show mShow;
};
