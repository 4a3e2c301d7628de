#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"
#include "game/att/AttKeyValue.h"
#include "game/props/PropsGainRecord.h"

class MessageView;
struct ViewTargetRecord;

// The toast service: queues short texts for the player, drops a text repeated within
// 500 ms, and releases the first toast at once and the next ones one every 0.4 seconds to
// the toast window "MessageView", which it opens on first use. It also writes the item-gain
// lines and hands attribute gains to the HUD's fly-up.
class Message : public Controller {
public:
    static constexpr std::string_view kModuleName = "Message";
    static constexpr const char* COLOR_TYPE_1 = "#FFFFFF";
    static constexpr const char* COLOR_TYPE_2 = "#FF0000";
    static constexpr const char* COLOR_TYPE_3 = "#00FF00";
    static constexpr size_t MAX_READY_NUM = 20;
    static constexpr int64_t kRepeatMs = 500;
    static constexpr double kReleaseSeconds = 0.4;

    struct Toast {
        std::string str;
        std::string color;
        bool operator==(const Toast&) const = default;
    };

    explicit Message(AppContext& ctx);
    ~Message() override;

    // The text is markup: a caller that puts in text from outside (player names, server
    // parameters) escapes it with `HtmlUtil::escape`. The colour is "#" and six hexadecimal
    // digits; any other gives the default colour and a warning. With `check` off the
    // duplicate test is skipped, but the text still blocks itself.
    void show(const std::string& text, std::optional<std::string> colour = std::nullopt, bool check = true);
    // One toast per item gain: the item's picture, its name in the gain's quality colour, the
    // count and the bonuses above 0.
    void showPropsList(const std::vector<PropsGainRecord>& list);
    // Opens the HUD's attribute fly-up and flies the list there.
    void flyAttList(const std::vector<AttKeyValue>& list);

    // A return to login, and a reconnection through the base, forget the window.
    void onGameRestartedHandler() override;

    // The toast window held, while it lives.
    MessageView* view() const;
    bool hasView() const { return view() != nullptr; }
    size_t waitingCount() const { return mReadyList.size(); }
    size_t recentCount() const { return mCheckList.size(); }
    bool releasing() const { return static_cast<bool>(mMessageTimerID); }

protected:
    // Opens the toast window and keeps it; a variant with a window of its own overrides it.
    virtual void initMessageView();
    // Keeps the window and hears its closing.
    void keepView(MessageView* view);

private:
    struct Recent {
        std::string str;
        int64_t time;
    };

    void releaseStep();
    void onViewClose(const ViewTargetRecord& record);
    void forgetView();

    std::deque<Toast> mReadyList;
    std::deque<Recent> mCheckList;
    ViewRef<MessageView> mView;
    TimerHandle mMessageTimerID;
};
