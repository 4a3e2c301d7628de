#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/EventName.h"

class ChatVo;
class PlayerLivethingVo;

// The chat model's own events, raised on `ChatManager`, by the numbers the chat gives them
// (4, 17 and 19 carry none).
namespace ChatEvents {
struct LocalEvent {
    using Record = std::shared_ptr<const ChatVo>;
    // 1: a message of any channel but Private was stored; (message, the channel it is under)
    static constexpr EventName<Record, int64_t> NEW_MESSAGE{"NEW_MESSAGE"};
    // 2
    static constexpr EventName<> NEW_LABA{"NEW_LABA"};
    // 3
    static constexpr EventName<Record> NEW_SYSTEM_NOTICE{"NEW_SYSTEM_NOTICE"};
    // 5
    static constexpr EventName<> BLOCK_LIST_CHANGE{"BLOCK_LIST_CHANGE"};
    // 6: the player id
    static constexpr EventName<int64_t> BLOCK_PLAYER{"BLOCK_PLAYER"};
    // 7: the player id whose record is not held
    static constexpr EventName<int64_t> GET_BLOCK_PLAYER_INFO{"GET_BLOCK_PLAYER_INFO"};
    // 8
    static constexpr EventName<std::shared_ptr<const PlayerLivethingVo>> BLOCK_PLAYER_INFO_BACK{
        "BLOCK_PLAYER_INFO_BACK"};
    // 9
    static constexpr EventName<Record> NEW_TEAM_MESSAGE{"NEW_TEAM_MESSAGE"};
    // 10: the channel
    static constexpr EventName<int64_t> CLEAR_CHANNEL_MESSAGE{"CLEAR_CHANNEL_MESSAGE"};
    // 11: (owner player id, item id), raised by a reader that needs a linked item's details
    static constexpr EventName<int64_t, int64_t> GET_LINK_EQUIP_INFO{"GET_LINK_EQUIP_INFO"};
    // 12
    static constexpr EventName<> SHOW_EQUIP_TIPS{"SHOW_EQUIP_TIPS"};
    // 13
    static constexpr EventName<Record> NEW_PRIVATE_MESSAGE{"NEW_PRIVATE_MESSAGE"};
    // 14
    static constexpr EventName<> PRIVATE_PLAYER_LIST_CHANGE{"PRIVATE_PLAYER_LIST_CHANGE"};
    // 15
    static constexpr EventName<> PRIVATE_UNREAD_CHANGE{"PRIVATE_UNREAD_CHANGE"};
    // 16
    static constexpr EventName<> PRIVATE_PLAYER_ONLINE_STATE_CHANGE{"PRIVATE_PLAYER_ONLINE_STATE_CHANGE"};
    // 18: raised by the chat window when it shows another channel page
    static constexpr EventName<> NOW_SHOW_CHANNEL_CHANGE{"NOW_SHOW_CHANNEL_CHANGE"};
    // 20
    static constexpr EventName<> NOW_PLAY_VOICE_CHANGE{"NOW_PLAY_VOICE_CHANGE"};
};
} // namespace ChatEvents

// The chat's global events.
namespace Event {

// The chat input keyboard went up or down.
inline constexpr EventName<> CHAT_KEYBOARD_CHNAGE{"CHAT_KEYBOARD_CHNAGE"};
// Link taps whose listeners come with their features: (team id, mission), the two fields of
// a boss-home invitation, and the treasure-map boss.
inline constexpr EventName<std::string, std::string> TEAM_APPLY_IN_CHAT{"TEAM_APPLY_IN_CHAT"};
inline constexpr EventName<std::string, std::string> BOSS_HOME_BE_INVITE{"BOSS_HOME_BE_INVITE"};
inline constexpr EventName<int64_t> FLY_TREASURE_MAP_BOSS_POS{"FLY_TREASURE_MAP_BOSS_POS"};

} // namespace Event
