#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"

class AppContext;

// The toast service: queues short texts for the player, drops a text repeated within
// 500 ms, and releases the first toast at once and the next ones one every 0.4 seconds.
// The toast window comes with the UI manager; until then `released` keeps, in order, what
// the release step hands to it, and `onViewClosed` stands for the window's closing.
class Message : public Lifetime {
public:
    static constexpr const char* COLOR_TYPE_1 = "#FFFFFF";
    static constexpr const char* COLOR_TYPE_2 = "#FF0000";
    static constexpr const char* COLOR_TYPE_3 = "#00FF00";
    static constexpr size_t MAX_READY_NUM = 20;

    struct Toast {
        std::string str;
        std::string color;
        bool operator==(const Toast&) const = default;
    };

    explicit Message(AppContext& ctx);
    ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // With `check` off the duplicate test is skipped, but the text still blocks itself.
    void show(const std::string& text, std::optional<std::string> colour = std::nullopt, bool check = true);

    const std::vector<Toast>& released() const { return mReleased; }
    bool hasView() const { return mHasView; }
    void onViewClosed() { mHasView = false; }
    size_t waitingCount() const { return mReadyList.size(); }
    bool releasing() const { return mMessageTimerID != 0; }

private:
    struct Recent {
        std::string str;
        int64_t time;
    };

    void initMessageView();
    void releaseStep();

    AppContext& mCtx;
    std::deque<Toast> mReadyList;
    std::deque<Recent> mCheckList;
    bool mHasView = false;
    int64_t mMessageTimerID = 0;
    std::vector<Toast> mReleased;
};
