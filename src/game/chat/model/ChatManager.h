#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/chat/model/vo/ChatVo.h"

// The chat store, as far as the HUD reads it so far: the recent public messages per channel
// and the latest loudspeaker message. The chat feature hands the messages in.
class ChatManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ChatManager";
    using Record = std::shared_ptr<const ChatVo>;
    struct LocalEvent {
        // (message, the channel it was stored in)
        static constexpr EventName<Record, int64_t> NEW_MESSAGE{"NEW_MESSAGE"};
        static constexpr EventName<int64_t> CLEAR_CHANNEL_MESSAGE{"CLEAR_CHANNEL_MESSAGE"};
        static constexpr EventName<> NEW_LABA{"NEW_LABA"};
    };
    struct RecentEntry {
        Record message;
        int64_t channel = 0;
    };
    explicit ChatManager(AppContext& ctx) : Model(ctx) {}

    // Stores a public message under its channel, a loudspeaker message under World, keeping
    // the latest `MAIN_SHOW_MAX_NUM` per channel.
    void addMessage(Record message);
    void clearChannelMessage(int64_t channel);
    // Oldest first; none or All gives every channel.
    std::vector<RecentEntry> getRecentMessageList(std::optional<int64_t> channel = std::nullopt) const;
    const Record& getLabaMessage() const { return mLaba; }
    // Camp shows while the faction function is unlocked, Team while the team function is; every
    // other channel always.
    bool checkChannelIsShow(int64_t channel) const;

    void reset() override;

private:
    std::deque<RecentEntry> mRecent;
    Record mLaba;
};
