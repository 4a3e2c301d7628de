#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "core/global/Audio.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/vo/ChatVo.h"

class PlayerLivethingVo;
class PropsVo;

// Every chat message that reached the client since it started: one list per channel, the
// latest loudspeaker message, a short list for the HUD strip, the private conversations with
// their partners and unread counts, the block list, and the voice and window state the chat
// views share.
//
// A message is held by several lists at once and handed out as const; of its fields, views
// change only the two marks, through `markPlayed` and `markShown`.
//
// The partner list is not bounded: `PRIVATE_PLAYER_MAX_MUN` is declared and nothing applies
// it.
class ChatManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ChatManager";
    using LocalEvent = ChatEvents::LocalEvent;
    using Record = std::shared_ptr<const ChatVo>;
    using MessageList = std::deque<Record>;
    using Player = std::shared_ptr<PlayerLivethingVo>;
    struct RecentEntry {
        Record message;
        int64_t channel = 0;
    };
    // A received chat record, its fields as the server names them.
    struct ChatInfo {
        int64_t channel = 0;
        int64_t is_voice = 0;
        int64_t player_id = 0;
        std::string player_name;
        std::string player_career;
        int64_t player_lvl = 0;
        int64_t player_sex = 0;
        int64_t player_avatar = 0;
        int64_t target_id = 0;
        int64_t bubble_id = 0;
        int64_t time = 0;
        int64_t camp_noble = 0;
        int64_t camp = 0;
        std::string msg;
        std::vector<ChatParam> params;
    };
    struct BlockInfo {
        int64_t player_id = 0;
        std::string player_name;
        int64_t player_lvl = 0;
        int64_t player_avatar = 0;
        int64_t camp = 0;
    };
    struct OnlineState {
        int64_t player_id = 0;
        int64_t state = 0;
    };
    struct RecordingParam {
        int64_t channel = 0;
        std::optional<int64_t> friendId;
    };

    explicit ChatManager(AppContext& ctx);
    ~ChatManager() override;

    // Filling.
    void parseChatMsg(const ChatInfo& info);
    void parseSystemMsg(int64_t channel, std::string msg, int64_t location, bool is_cross_notice, int64_t min_lvl,
                        int64_t max_lvl, int64_t zs_lvl, std::vector<ChatParam> params);
    void parseSayHelloMsg(int64_t friendId, int64_t time);
    // A text that is not UTF-8 is refused with an error line.
    void saveNewMessage(std::shared_ptr<ChatVo> message, bool checkBlock = true);
    void parseBlockListMsg(int64_t type, std::vector<int64_t> idList);
    void parseBlockInfoMsg(int64_t type, const std::vector<BlockInfo>& list);
    void updateBlockState(int64_t command, int64_t playerId);
    void parsePrivatePlayerOnlineState(const std::vector<OnlineState>& list);
    void clearMessageByChannel(std::optional<int64_t> channel);
    void clearCampPrivate();
    void resetAllData();
    void reset() override { resetAllData(); }

    // Newest first; the live list. All builds a new merged list on every call.
    const MessageList& getMessageListByChannel(int64_t channel);
    const MessageList& getMessageListByChannel(ChatConsts::Channels c) {
        return getMessageListByChannel(ChatConsts::id(c));
    }
    const Record& getLabaMessage() const { return mLaba; }
    // Oldest first; none or All gives every channel.
    std::vector<RecentEntry> getRecentMessageList(std::optional<int64_t> channel = std::nullopt) const;
    std::vector<RecentEntry> getRecentMessageList(ChatConsts::Channels c) const {
        return getRecentMessageList(std::optional<int64_t>(ChatConsts::id(c)));
    }

    bool checkIsBlockMessage(const ChatVo& message) const;
    bool getChannelMessageIsCanBlock(int64_t channel) const;
    // None when not held; then GET_BLOCK_PLAYER_INFO asks for it.
    Player getBlockPlayerInfo(int64_t playerId);
    const std::vector<int64_t>& getBlockIdList() const { return mBlockList; }
    bool checkIsInBlockList(int64_t playerId) const;
    // Camp shows while the faction function is unlocked, Team while the team function is; every
    // other channel always.
    bool checkChannelIsShow(int64_t channel) const;
    bool checkChannelIsShow(ChatConsts::Channels c) const { return checkChannelIsShow(ChatConsts::id(c)); }

    // Private chat.
    const MessageList& getPrivateMessageById(int64_t partnerId) { return mPrivate[partnerId]; }
    void clearPrivateMessageById(int64_t partnerId);
    Player getPrivatePlayerById(int64_t partnerId) const;
    const std::deque<Player>& getPrivatePlayerList() const { return mPartners; }
    void savePrivatePlayerByMessage(const ChatVo& message);
    void savePrivatePlayerByVo(Player record, bool isNew);
    void deletePrivatePlayer(int64_t partnerId);
    void readPrivateMessage(int64_t partnerId);
    int getPrivateUnreadNum(int64_t partnerId) const;
    bool checkPrivateHasUnread() const;

    // The two marks views set on a held message.
    void markPlayed(const Record& message);
    void markShown(const Record& message);

    // Equipment tips. A linked item is held under its owner and item id joined by "#&".
    void saveLinkEquip(int64_t playerId, std::shared_ptr<const PropsVo> record);
    std::shared_ptr<const PropsVo> getLinkEquip(const std::string& key) const;
    void tryShowEquipTips(int64_t playerId, int64_t propsId);
    void setReadyShowEquipKey(std::optional<std::string> key) { mReadyEquipKey = std::move(key); }
    const std::optional<std::string>& getReadyShowEquipKey() const { return mReadyEquipKey; }

    // Voice.
    void setIsRecording(bool on, const RecordingParam& param);
    void setIsRecording(bool on) { setIsRecording(on, RecordingParam()); }
    void cancelRecording();
    bool getIsRecording() const { return mRecording; }
    void setNowPlayVoice(std::optional<Audio::Handle> handle = std::nullopt, ChatParamList params = nullptr);
    const std::optional<Audio::Handle>& getNowPlayVoice() const { return mNowVoice; }
    const ChatParamList& getNowVoiceParam() const { return mNowVoiceParam; }

    // Window state.
    void setNowSelectChannel(std::optional<int64_t> channel) { mSelectChannel = channel; }
    const std::optional<int64_t>& getNowSelectChannel() const { return mSelectChannel; }
    void setKeyboardUp(bool up);
    bool getKeyboardState() const { return mKeyboardUp.value_or(false); }
    // The screen Y of the window's input box, stored once when its layout is set up.
    void setKeyboardUpPosition(double y) { mKeyboardUpPosition = y; }
    const std::optional<double>& getKeyboardUpPosition() const { return mKeyboardUpPosition; }

private:
    void saveWelcome();
    void buildAllList();
    void trimRecent(int64_t channel);
    int64_t ownId() const;

    std::map<int64_t, MessageList> mChannels;
    MessageList mAll;
    using AllKey = std::pair<int64_t, const Record*>;
    std::vector<AllKey> mAllKeys;
    std::vector<AllKey> mAllSpare;
    Record mLaba;
    std::deque<RecentEntry> mRecent;
    std::map<int64_t, MessageList> mPrivate;
    std::deque<Player> mPartners;
    std::map<int64_t, int> mUnread;
    std::vector<int64_t> mBlockList;
    std::map<int64_t, Player> mBlockRecords;
    std::map<std::string, std::shared_ptr<const PropsVo>, std::less<>> mLinkEquips;
    std::optional<std::string> mReadyEquipKey;
    std::optional<int64_t> mSelectChannel;
    bool mRecording = false;
    std::optional<Audio::Handle> mNowVoice;
    ChatParamList mNowVoiceParam;
    std::optional<bool> mKeyboardUp;
    std::optional<double> mKeyboardUpPosition;
};
