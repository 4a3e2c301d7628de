#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/chat/view/ChatPaneParts.h"
#include "game/chat/view/PushToTalk.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/model/VoiceMute.h"
#include "game/chat/view/ChatWindow.h"
#include "game/guide/GuideParticipant.h"

struct ViewTargetRecord;

// The channel chat window: one tab per channel, the selected channel's messages as pooled
// speech-bubble cells, the loudspeaker banner on World, the playing voice animated, and the
// input bar (text with faces and item links, push-to-talk voice, team creation, loudspeaker).
class ChatView : public View, public ChatWindow {
public:
    GAME_VIEW(ChatView, View);
    static constexpr std::string_view kModuleName = "ChatView";
    static constexpr const char* UI_FILENAME = "ui/chat/chat.ui";

    struct Args {
        std::optional<int> channel;
    };
    // The cell kinds; each has its template and its pool.
    enum class CellKind { System, My, MyTeam, Other, OtherTeam };
    static constexpr size_t kCellKinds = 5;

    explicit ChatView(const ViewInit& init);
    ~ChatView() override;

    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    engine::Widget::Ptr getAnimWidget() override { return mShowArea; }
    std::optional<engine::Vector2> getAnimWidgetPosition() override { return mShowAreaPos; }

    // `force` false: nothing when the channel is already selected; none: refresh in any case.
    void setChannel(int64_t channel, std::optional<bool> force = std::nullopt);
    void updateMessageList();
    void setMessage(const ChatManager::Record& message, bool isNew);
    void checkGuide() override;
    void setTopExtraArea(const engine::Widget::Ptr& widget = nullptr);
    const engine::Widget::Ptr& getTopExtraArea() const { return mTopExtraArea; }
    std::optional<int64_t> getNowChannel() const;
    void addLink(int type, const ShareData& data) override;

    // For the tests and the faction quiz: what is shown.
    const std::vector<engine::Widget::Ptr>& getShownCells() const { return mChatShowList; }
    size_t pooledCount(CellKind kind) const { return mCells.pooled(static_cast<size_t>(kind)); }
    engine::Widget::Ptr getChannelBtn(int64_t channel) const;
    static CellKind cellKindOf(const ChatVo& message, int64_t ownId);
    static const char* templateName(CellKind kind);
    // A blocked or black-listed sender's cells go; the black list is heard through ChatHooks.
    void onBlockPlayer(const int64_t& playerId);

private:
    void bindCell(const engine::Widget::Ptr& cell, CellKind kind);
    void poolAllCells();
    void removeCellsOf(int64_t playerId);
    void fillPlayerCell(const engine::Widget::Ptr& cell, CellKind kind, const ChatVo& message);
    void updateListHeight();

    // Handlers.
    void onNewMessage(const ChatManager::Record& message, const int64_t& channel);
    void onClearChannel(const int64_t& channel);
    void onNowPlayVoiceChange();
    void onSendLaba(const std::string& text);
    void onTeamIdChange();
    void onClickHide();
    void onClickNewMessage();
    void onScrollToBottom();

    // The loudspeaker banner.
    void checkLaba();
    void stopLaba();
    // The voice-playback display.
    void animateVoice(const ChatParamList& playing);

    // The input bar.
    void updateBarState();
    void saveInput(int64_t channel);
    void restoreInput(int64_t channel);
    void onClickSend();
    void onClickFace();
    void onClickMic();
    void onClickKeyboard();
    void onClickJoin();
    void onClickPlayVoice();
    void onClickLaba();
    void onVoiceBegan();
    void onInputBegan();
    void onInputEnded();
    void stopRecording(bool send);
    void reportKeyboard(bool up);

    engine::Widget::Ptr mShowArea;
    std::shared_ptr<engine::ListView> mLvChannel;
    engine::Widget::Ptr mTemplateChannelBtn;
    std::shared_ptr<engine::ListView> mLvChat;
    engine::Widget::Ptr mNoListArea;
    engine::Widget::Ptr mBtnNewMessage;
    engine::Widget::Ptr mLabaArea;
    std::shared_ptr<engine::RichLabel> mLabLaba;
    engine::Widget::Ptr mRoleMenuArea;
    engine::Widget::Ptr mBottomArea;
    engine::Widget::Ptr mBtnHide;
    // The input bar.
    engine::Widget::Ptr mSendArea;
    std::shared_ptr<engine::EditBox> mEditBox;
    engine::Widget::Ptr mBtnFace;
    engine::Widget::Ptr mBtnSend;
    engine::Widget::Ptr mBtnMic;
    engine::Widget::Ptr mVoiceArea;
    engine::Widget::Ptr mBtnVoice;
    engine::Widget::Ptr mBtnKeyboard;
    engine::Widget::Ptr mLabSystemCantSend;
    engine::Widget::Ptr mBtnJoin;
    std::shared_ptr<engine::CheckBox> mCbxPlayVoice;
    engine::Widget::Ptr mBtnLaba;
    engine::Widget::Ptr mRecordingArea;
    std::shared_ptr<engine::Picture> mImgVoiceSize;

    std::map<int64_t, engine::Widget::Ptr> mChannelBtnList;
    engine::Widget::Ptr mNowSelectBtn;
    std::vector<engine::Widget::Ptr> mChatShowList;
    ChatCellPool mCells;
    engine::Widget::Ptr mTopExtraArea;
    double mLvChatStartY = 0;
    double mLvChatHeight = 0;
    engine::Vector2 mShowAreaPos{};
    std::optional<int64_t> mLabaTimer;
    engine::Widget::Ptr mEffectLaba;
    VoiceMute mMute;
    GuideParticipant mGuidePart;
    ChatFacePicker mFacePicker;
    ChatVoicePlayback mVoice;

    bool mShowKeyBoardArea = true;
    std::map<int64_t, std::string> mEditBoxStrCache;
    std::map<int64_t, LinkHelp::PackList> mEditBoxParamList;
    std::unique_ptr<PushToTalk> mTalk;
    // The taps of the pooled cells, bound once per cell for the life of the window.
    std::vector<engine::ScopedConnection> mCellConnections;
};
