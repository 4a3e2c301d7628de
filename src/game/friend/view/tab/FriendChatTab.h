/*
 * Declares the state and entry points of a friend window tab that joins a set of partner lists to
 * one conversation pane. The two halves meet in mNowChatPlayerId, which is empty while no partner
 * is chosen. Model events arrive at the private handlers; two of them go straight to a tip check
 * and leave the lists alone. List rows and chat cells are kept for reuse, so the code that fills a
 * widget is separate from the code that connects its taps.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/chat/view/ChatPaneParts.h"
#include "game/chat/view/PushToTalk.h"
#include "game/base/view/ITabPage.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"
#include "game/chat/model/VoiceMute.h"

// The header handles these types through shared pointers and references, for which a declaration
// is enough. A source file that calls their members has to include the full headers.
class FriendVo;
class PlayerLivethingVo;
struct ViewTargetRecord;
namespace engine {
class Button;
class EditBox;
class Label;
class ListView;
class Picture;
} // namespace engine

// The friend window's private chat tab. On the left the partner lists: the recent partners,
// and the friends, recent teammates and black list as fold-out groups. In the middle the
// conversation with the selected partner: text with faces and item links, push-to-talk voice,
// playback of voice messages, and clearing. The lists are rebuilt from the chat, friend and
// team models; the tab sends requests as global events.
class FriendChatTab : public View, public ITabPage {
public:
    GAME_VIEW(FriendChatTab, View);
    static constexpr std::string_view kModuleName = "FriendChatTab";
    static constexpr const char* UI_FILENAME = "ui/friend/friendChat.ui";

    // Six hex digits without a leading '#', unlike the colour strings in FriendMailTab.cpp, so
    // check which form a helper takes before moving a value from one tab to the other.
    struct BtnLblColor {
        static constexpr const char* Selected = "e8d4a4";
        static constexpr const char* NotSelected = "a7a5a6";
    };
    // Plain int constants, since setNowSendType and mNowSendType carry an int. The compiler
    // therefore does not stop a number other than 1 or 2.
    struct SendType {
        static constexpr int Text = 1;
        static constexpr int Voice = 2;
    };
    enum class CellKind { My, Other, Hello };
    // Has to equal the number of CellKind enumerators by hand: My, Other and Hello are 0, 1 and 2,
    // which makes 3. A new kind needs this raised with it.
    static constexpr size_t kCellKinds = 3;
    static constexpr double kOnlineQuerySeconds = 30;
    static constexpr double kVoiceCheckSeconds = 0.5;
    static constexpr int64_t kToContactEffect = 8129;
    static constexpr int64_t kToRecentEffect = 8130;

    explicit FriendChatTab(const ViewInit& init);
    ~FriendChatTab() override;

    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    // The title is a fixed string, so the optional demanded by the interface has a value here in
    // every state of the tab.
    std::optional<std::string> getViewTitle() override { return std::string("friend"); }

    // The partner lists.
    void setPage(const std::shared_ptr<engine::Button>& button, bool cusShowEffect = false);
    void setRecentList();
    void setGroup(const std::shared_ptr<engine::Button>& button);
    void setGroupDataList();
    void setGroupBtnTitle();
    void setFriendGroupTitle();
    void setTeamGroupTitle();
    void setBlackGroupTitle();
    engine::Widget::Ptr getItem();
    void removeAllItem();
    void setItemInfo(const engine::Widget::Ptr& row, bool cusShowOfflineTime);
    void setItemListSelectState();
    // The id is optional like mNowChatPlayerId, so having no partner is expressed by an empty
    // value and not by a reserved number such as 0.
    void setChatId(std::optional<int64_t> id, bool cusShowHistroyItem = false);
    void checkMessageUnreadTip();
    void checkAddFriendThingtip();
    void getOnlineState(std::optional<int> sourceType = std::nullopt);
    void showRoleMenu(int64_t playerId, const engine::Widget::Ptr& anchor);
    void resetView();

    // The conversation pane.
    void setChatShow(bool cusNeedResetText, bool cusShowHistroyItem = false);
    void setMessage(const ChatManager::Record& record, bool cusIsNew);
    void cacheChatList();
    void cacheChatItem(const engine::Widget::Ptr& cell);
    void checkChatPlayerIsOnline();
    void setChatPlayerIsOnline(bool online);
    void addLink(int type, const ShareData& data);
    void closeFaceView();
    void setNowSendType(int type);

    // What is shown, for the window and the tests.
    std::optional<int> getNowPage() const;
    // The tab remembers its page and group as buttons, not as numbers, so the result may be empty.
    // Test it before use; an empty result is not group 0.
    std::optional<int> getNowGroup() const;
    // Hands out the live vector, not a copy. Rebuilding the lists changes it under the caller, so
    // copy it before calling something that may rebuild while you iterate.
    const std::vector<engine::Widget::Ptr>& getItemList() const { return mItemList; }
    const std::vector<engine::Widget::Ptr>& getChatShowList() const { return mChatShowList; }
    // Refers to the member itself and follows later changes of partner. Copy the optional to
    // remember who was selected at this moment.
    const std::optional<int64_t>& getNowChatPlayerId() const { return mNowChatPlayerId; }
    int getNowSendType() const { return mNowSendType; }
    std::shared_ptr<engine::Button> getGroupBtn(int group) const;
    // Static, so it has no tab members to look in: the row passed in must itself carry what leads
    // to its record. The same holds for recordOfCell.
    static std::shared_ptr<PlayerLivethingVo> recordOfRow(const engine::Widget& row);
    static ChatManager::Record recordOfCell(const engine::Widget& cell);

private:
    // Lists.
    void onClickPage(const std::shared_ptr<engine::Button>& button);
    void onClickAddFriend();
    void onOnlineTimer();
    void placeRows(const std::vector<engine::Widget::Ptr>& rows);
    bool isPage(int page) const;
    bool isGroupOpen(int group) const;
    std::vector<std::shared_ptr<PlayerLivethingVo>> pageList() const;

    // Model events.
    void onFriendListChange();
    void onFriendOnlineChange(const std::shared_ptr<FriendVo>& vo);
    void onBlackListChange();
    // A changed application list touches the tip and rebuilds no rows.
    void onApplyListChange() { checkAddFriendThingtip(); }
    void onFriendAttChange(const int64_t& playerId);
    void onBlackPlayer(const int64_t& playerId);
    void onUnblackPlayer(const int64_t& playerId);
    void onFriendInfoChange(const int64_t& playerId);
    void onTeammateListChange();
    void onTeammateOnlineChange();
    void onPrivatePlayerListChange();
    void onPrivateOnlineChange();
    void onPrivateUnreadChange() { checkMessageUnreadTip(); }
    void onNewPrivateMessage(const ChatManager::Record& record);
    void onNowPlayVoiceChange();

    // Pane.
    void configPaneUI();
    void bindPaneEvents();
    // The pane's share of the reset at deactivation.
    void resetPane();
    void bindCell(const engine::Widget::Ptr& cell, CellKind kind);
    void fillPlayerCell(const engine::Widget::Ptr& cell, const ChatVo& record);
    void placeHistoryItem(size_t index);
    void refreshWordCount();
    void resetInput();
    void onClickSend();
    void onClickFace();
    void onClickClear();
    void clearConversation();
    void onClickMic();
    void onVoiceBegan();
    void stopRecording(bool send);
    void animateVoice(const ChatParamList& playing);

    // Lists.
    engine::Widget::Ptr mLeftArea;
    std::shared_ptr<engine::Button> mBtnPageRecent;
    std::shared_ptr<engine::Button> mBtnPageContact;
    std::shared_ptr<engine::Button> mBtnAddFriend;
    engine::Widget::Ptr mContactArea;
    std::shared_ptr<engine::ListView> mLvContact;
    std::shared_ptr<engine::Button> mTemplateGroupItem;
    engine::Widget::Ptr mRecentArea;
    std::shared_ptr<engine::ListView> mLvRecent;
    engine::Widget::Ptr mNoRecentArea;
    engine::Widget::Ptr mContactItemArea;
    engine::Widget::Ptr mTemplateItem;
    engine::Widget::Ptr mRoleMenuLeftArea;
    engine::Widget::Ptr mRoleMenuMidArea;

    std::shared_ptr<engine::Button> mNowPageBtn;
    // Iteration runs by ascending group number, not by order of insertion. Look numbers up with
    // find, because operator[] on an absent one would insert a null button.
    std::map<int, std::shared_ptr<engine::Button>> mGroupBtnList;
    std::shared_ptr<engine::Button> mNowGroupBtn;
    std::vector<engine::Widget::Ptr> mItemList;
    // The shared pointers keep unused rows alive between rebuilds. A row taken from here has its
    // tap connected already; connecting it again would run the handler twice for one tap.
    std::vector<engine::Widget::Ptr> mItemCachePool;
    std::optional<int64_t> mNowChatPlayerId;
    // Empty means that no timer id is held, which keeps an id of 0 distinguishable from no timer.
    std::optional<int64_t> mTimer;
    engine::Widget::Ptr mPageEffect;

    // Pane.
    engine::Widget::Ptr mMidArea;
    engine::Widget::Ptr mChatArea;
    engine::Widget::Ptr mNoChatArea;
    std::shared_ptr<engine::Label> mLabNoChat;
    std::shared_ptr<engine::Label> mLabChatPlayerName;
    std::shared_ptr<engine::ListView> mLvChat;
    engine::Widget::Ptr mHistoryItem;
    engine::Widget::Ptr mSendArea;
    std::shared_ptr<engine::EditBox> mEditBoxChat;
    std::shared_ptr<engine::Label> mLabChatWordCount;
    engine::Widget::Ptr mBtnChatFace;
    engine::Widget::Ptr mBtnChatSend;
    engine::Widget::Ptr mBtnChatClear;
    std::shared_ptr<engine::Button> mBtnChatMic;
    engine::Widget::Ptr mVoiceArea;
    engine::Widget::Ptr mBtnVoice;
    engine::Widget::Ptr mRecordingArea;
    std::shared_ptr<engine::Picture> mImgVoiceSize;

    std::vector<engine::Widget::Ptr> mChatShowList;
    ChatCellPool mCells;
    LinkHelp::PackList mEditBoxParamList;
    ChatFacePicker mFacePicker;
    int mNowSendType = SendType::Text;
    // Members are destroyed in reverse order of declaration, so mWidgetConnections, declared last,
    // goes before this one and before the cell pool. Keep new members that a tap handler uses
    // above the connections.
    std::unique_ptr<PushToTalk> mTalk;
    VoiceMute mMute;
    ChatVoicePlayback mVoice;
    // The taps of pooled rows and cells, bound once per widget for the life of the tab.
    std::vector<engine::ScopedConnection> mWidgetConnections;
};
