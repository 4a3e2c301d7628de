#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "game/chat/model/vo/ChatVo.h"

class PetEquipVo;
class PlayerLivethingVo;
class PropsVo;

using ParamsPtr = ChatParamList;

// What a link or a share packs: a face index, a text, an item or equipment, a pet-equipment
// item.
using ShareData = std::variant<std::monostate, int64_t, std::string, std::shared_ptr<const PropsVo>,
                               std::shared_ptr<const PetEquipVo>>;
// A link to put into the chat window's input: a `Param_Types` number and what it packs.
struct LinkParam {
    int type = 0;
    ShareData data;
};
struct OpenChatArgs {
    std::optional<int> channel;
    std::optional<LinkParam> linkParam;
};
// A channel message to send.
struct ChatSendArgs {
    int channel = 0;
    int isVoice = 0;
    std::string content;
    ParamsPtr params;
};
struct ChatPrivateArgs {
    int isVoice = 0;
    int64_t playerId = 0;
    std::string content;
    ParamsPtr params;
};
// A voice message handed to sending; `playerId` for a private one.
struct ChatVoiceArgs {
    int channel = 0;
    int isVoice = 1;
    std::string content;
    ParamsPtr params;
    std::optional<int64_t> playerId;
};
// A line another feature has shown in the chat; a missing sender field is the own role's.
struct ChatFakeMsg {
    int channel = 0;
    std::string msg;
    std::optional<int> is_voice;
    std::optional<int64_t> player_id;
    std::optional<std::string> player_name;
    std::optional<int64_t> player_lvl;
    std::optional<int> sex;
    std::optional<int64_t> player_avatar;
    std::optional<int64_t> camp_noble;
};
// One link of a share: a `Param_Types` number and what it packs.
struct ShareEntry {
    int type = 0;
    ShareData param;
};
struct TalkBubbleArgs {
    int thingType = 0;
    int64_t thingId = 0;
    std::string content;
};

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

// Opens the chat window, or moves the open one to the channel and adds the link to its input.
inline constexpr EventName<OpenChatArgs> OPEN_CHAT_VIEW{"OPEN_CHAT_VIEW"};
inline constexpr EventName<> OPEN_CHAT_LABA_VIEW{"OPEN_CHAT_LABA_VIEW"};
inline constexpr EventName<ChatSendArgs> CHAT_SEND_MESSAGE{"CHAT_SEND_MESSAGE"};
inline constexpr EventName<ChatPrivateArgs> CHAT_SEND_PRIVATE_MESSAGE{"CHAT_SEND_PRIVATE_MESSAGE"};
// The loudspeaker text.
inline constexpr EventName<std::string> CHAT_SEND_LABA{"CHAT_SEND_LABA"};
inline constexpr EventName<int64_t> CHAT_BLOCK_PLAYER{"CHAT_BLOCK_PLAYER"};
inline constexpr EventName<int64_t> CHAT_UNBLOCK_PLAYER{"CHAT_UNBLOCK_PLAYER"};
// (language text id, the links, the channel or World)
inline constexpr EventName<int64_t, std::vector<ShareEntry>, std::optional<int>> CHAT_SHARE_MESSAGE{
    "CHAT_SHARE_MESSAGE"};
inline constexpr EventName<ChatFakeMsg> CHAT_FAKE_MSG{"CHAT_FAKE_MSG"};
// The params of the voice message to play.
inline constexpr EventName<ParamsPtr> CHAT_PLAY_VOICE{"CHAT_PLAY_VOICE"};
// Raised on the face picker: a pick, as (`Param_Types` number, what it packs).
inline constexpr EventName<int, ShareData> ADD_LINK_FROM_FACE_VIEW{"ADD_LINK_FROM_FACE_VIEW"};
// Sent by the chat.
inline constexpr EventName<TalkBubbleArgs> SHOW_TALK_BUBBLE{"SHOW_TALK_BUBBLE"};
inline constexpr EventName<ChatVoiceArgs> CHAT_SEND_VOICE{"CHAT_SEND_VOICE"};

} // namespace Event
