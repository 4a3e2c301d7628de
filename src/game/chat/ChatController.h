#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/queryInfo/model/QueryInfoManager.h"
#include "game/sdk/SdkEvents.h"

namespace ChatProtocol {
class SC_CHAT;
class SC_CHAT_SYSTEM;
class SC_CHAT_SETTING;
class SC_CHAT_UPDATE_BLACK;
class SC_CHAT_BLACK_INFO;
class SC_CHAT_ITEM;
class SC_FRIEND_NEW_FRIEND;
} // namespace ChatProtocol
class View;
struct ViewTargetRecord;

// The chat over the wire: hands received chat packets to `ChatManager`, sends the player's
// channel, private and loudspeaker messages, blocks and shares, runs the voice road (a
// recognised recording is uploaded and then sent; a voice message is downloaded and played on
// request, team voice by itself), raises talk bubbles, and opens the chat and loudspeaker
// windows. Other features reach it through global events only.
//
// Voice files are matched by their whole name, the voice id and ".ogg", and a voice id from
// the wire must be a voice-file name before it is downloaded.
class ChatController : public Controller {
public:
    static constexpr std::string_view kModuleName = "ChatController";
    using VoiceRecord = ChatVoiceAnnouncement;

    explicit ChatController(AppContext& ctx) : Controller(ctx) {}
    ~ChatController() override;

    void init() override;

    // The recordings waiting for their upload, oldest first, and the voice asked to play.
    const std::deque<VoiceRecord>& getPendingUploads() const { return mPendingUploads; }
    const ParamsPtr& getPendingPlay() const { return mPendingPlay; }
    View* getChatView() const;
    View* getLabaView() const;

    // Whether the text holds nothing but white space (ASCII and the ideographic space).
    static bool isBlank(std::string_view text);

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    // Packets.
    void onChatHandler(const ChatProtocol::SC_CHAT& msg);
    void onChatSystemHandler(const ChatProtocol::SC_CHAT_SYSTEM& msg);
    void onChatSettingHandler(const ChatProtocol::SC_CHAT_SETTING& msg);
    void onUpdateBlackHandler(const ChatProtocol::SC_CHAT_UPDATE_BLACK& msg);
    void onBlackInfoHandler(const ChatProtocol::SC_CHAT_BLACK_INFO& msg);
    void onChatItemHandler(const ChatProtocol::SC_CHAT_ITEM& msg);
    void onNewFriendHandler(const ChatProtocol::SC_FRIEND_NEW_FRIEND& msg);

    // Global events.
    void onOpenChatViewHandler(const OpenChatArgs& args);
    void onOpenLabaViewHandler();
    void onGuideCampChatFaceHandler();
    void onMainHideHandler();
    void onSendMessageHandler(const ChatSendArgs& args);
    void onSendPrivateMessageHandler(const ChatPrivateArgs& args);
    void onSendLabaHandler(const std::string& text);
    void onBlockPlayerHandler(const int64_t& playerId);
    void onUnblockPlayerHandler(const int64_t& playerId);
    void onShareMessageHandler(const int64_t& languageId, const std::vector<ShareEntry>& entries,
                               const std::optional<int>& channel);
    void onChatFakeMsgHandler(const ChatFakeMsg& msg);
    void onCampChangeHandler();
    void onVoiceTranslateHandler(const VoiceRecord& record);
    void onVoiceUploadHandler(const std::string& fileName);
    void onPlayVoiceHandler(const ParamsPtr& params);
    void onVoiceDownloadHandler(const std::string& fileName);

    // Model and role events.
    void onGetBlockPlayerInfo(const int64_t& playerId);
    void onGetLinkEquipInfo(const int64_t& playerId, const int64_t& itemId);
    void onNewMessage(const std::shared_ptr<const ChatVo>& message, const int64_t& channel);
    void onTeamIdChange();
    void onOnlineStateBack(const int& type, const std::vector<QueryInfoManager::OnlineState>& list);
    void onChatViewClose(const ViewTargetRecord& record);
    void onLabaViewClose(const ViewTargetRecord& record);

    void listenRole();
    ParamsPtr storedParams(const ChatManager::ChatInfo& info);
    // A stored message of the team channel plays at once when it is another's fresh voice.
    void checkAutoPlay(int64_t channel, bool isVoice, int64_t playerId, int64_t time, const ParamsPtr& params);
    void openChatView(const std::optional<int>& channel);
    void forgetChatView();
    void forgetLabaView();

    std::deque<VoiceRecord> mPendingUploads;
    ParamsPtr mPendingPlay;
    ViewRef<View> mChatView;
    ViewRef<View> mLabaView;
};
