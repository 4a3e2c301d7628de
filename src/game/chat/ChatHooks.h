#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class ChatView;
class PlayerLivethingVo;

// What the chat asks of the friend lists, which sit above it: `registerFriend` publishes the
// hooks. Without them the chat knows no friend and no black list.
struct ChatHooks {
    static constexpr std::string_view kModuleName = "ChatHooks";
    // The friend's record; null for one who is not a friend.
    std::function<std::shared_ptr<PlayerLivethingVo>(int64_t playerId)> friendRecord;
    // Whether the player is on the friend black list.
    std::function<bool(int64_t playerId)> isBlackListed;
    // The chat window starts (true) or stops (false) hearing who is put on the black list.
    std::function<void(ChatView& view, bool hear)> hearBlackList;
};
