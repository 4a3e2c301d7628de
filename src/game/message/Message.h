#pragma once
#include <string_view>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"

class MessageView;

// The toast service: queues short texts for the player, drops a text repeated within
// 500 ms, and releases the first toast at once and the next ones one every 0.4 seconds to
// the toast window "MessageView", which it opens on first use.
class Message : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "Message";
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
    virtual ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // With `check` off the duplicate test is skipped, but the text still blocks itself.
    void show(const std::string& text, std::optional<std::string> colour = std::nullopt, bool check = true);

    // The toast window held, while it lives.
    MessageView* view() const;
    bool hasView() const { return view() != nullptr; }
    size_t waitingCount() const { return mReadyList.size(); }
    bool releasing() const { return static_cast<bool>(mMessageTimerID); }

private:
    struct Recent {
        std::string str;
        int64_t time;
    };

    virtual void initMessageView();
    void releaseStep();
    void onViewClose(const ViewTargetRecord& record);

    AppContext& mCtx;
    std::deque<Toast> mReadyList;
    std::deque<Recent> mCheckList;
    MessageView* mView = nullptr;
    LifetimeToken mViewToken;
    TimerHandle mMessageTimerID;
};
