// The conversation pane of the private chat tab.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/chat/view/ChatPaneParts.h"
#include "game/chat/view/PushToTalk.h"
#include "game/chat/model/LinkPlaceholders.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/FriendManager.h"
#include "game/friend/view/tab/FriendChatTab.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/SdkXunfei.h"
#include "game/sdk/XunfeiUtil.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"

namespace {

namespace WE = engine::WidgetEvents;
namespace Page = FriendConsts::FriendPage;
using ChatConsts::Channels;

constexpr const char* kHelloColour = "c6c4bb";
constexpr const char* kTextColour = "3a372e";
constexpr const char* kOnlineName = "f1d593";
constexpr const char* kOfflineName = "aeaeae";
using ChatPaneParts::kRestingVoiceIcon;
constexpr const char* kTextStyle = "component2.Btn_23.png";
constexpr const char* kVoiceStyle = "component2.Btn_80.png";
// Width of the voice bar at zero seconds; it grows from here to the template's full width at 60
// seconds.
constexpr double kVoiceBarMin = 70;
constexpr int64_t kNoPartnerText = 60116;
constexpr int64_t kBlackText = 60117;
constexpr int64_t kFriendPrefixText = 60118;
constexpr int64_t kEmptyInputText = 2219;
constexpr int64_t kTooLongText = 2303;
constexpr int64_t kClearAskText = 2217;
constexpr int64_t kNoRemindText = 202;

engine::Color4F colourOf(std::string_view text) {
    const Color::RGB c = Color::convertToRGB(std::string(text));
    return engine::Color4F{c.r, c.g, c.b, 1};
}

// The result can be null where a template lacks the named part. bindCell() tests for that, which
// lets one routine serve all cell kinds.
template <class T = engine::Widget>
std::shared_ptr<T> friendChatPanePart(const engine::Widget& w, std::string_view name) {
    return w.seek<T>(name);
}

int64_t ownId() { return app().modules().get<RoleManager>().getRoleBaseVo().getID(); }

using ChatPaneParts::voiceSeconds;

FriendChatTab::CellKind kindOf(const ChatVo& message) {
    if (message.playerId == ChatConsts::SAY_HELLO_ID) {
        return FriendChatTab::CellKind::Hello;
    }
    return message.playerId == ownId() ? FriendChatTab::CellKind::My : FriendChatTab::CellKind::Other;
}

// The cell pool numbers its templates from 0 up to kCellKinds and casts each number to a CellKind,
// so a new kind needs both a case here and a matching count.
const char* templateName(FriendChatTab::CellKind kind) {
    switch (kind) {
    case FriendChatTab::CellKind::My: return "templateChatMyItem";
    case FriendChatTab::CellKind::Other: return "templateChatOtherItem";
    case FriendChatTab::CellKind::Hello: return "templateChatHelloItem";
    }
    return "";
}

} // namespace

ChatManager::Record FriendChatTab::recordOfCell(const engine::Widget& cell) { return ChatPaneParts::recordOf(cell); }

// Fetches the widgets and builds what depends on them. It has to run before bindPaneEvents(),
// which uses mTalk, and mTalk itself can only be made once the recording area and the volume
// picture have been fetched.
void FriendChatTab::configPaneUI() {
    mMidArea = getWidget("midArea");
    mChatArea = getWidget("chatArea");
    mNoChatArea = getWidget("noChatArea");
    mLabNoChat = getWidget<engine::Label>("labNoChat");
    mLabChatPlayerName = getWidget<engine::Label>("labChatPlayerName");
    mLvChat = getWidget<engine::ListView>("lvChat");
    mCells.setTemplates(
        *this, kCellKinds, [](size_t kind) { return templateName(CellKind(kind)); },
        [this](const engine::Widget::Ptr& cell, size_t kind) { bindCell(cell, CellKind(kind)); });
    mHistoryItem = getWidget("historyItem");
    mSendArea = getWidget("sendArea");
    mEditBoxChat = getWidget<engine::EditBox>("editBoxChat");
    mLabChatWordCount = getWidget<engine::Label>("labChatWordCount");
    mBtnChatFace = getWidget("btnChatFace");
    mBtnChatSend = getWidget("btnChatSend");
    mBtnChatClear = getWidget("btnChatClear");
    mBtnChatMic = getWidget<engine::Button>("btnChatMic");
    mVoiceArea = getWidget("voiceArea");
    mBtnVoice = getWidget("btnVoice");
    mRecordingArea = getWidget("recordingArea");
    mImgVoiceSize = getWidget<engine::Picture>("imgVoiceSize");
    mTalk = std::make_unique<PushToTalk>(*this, mMute, "friend.VoiceSize", mRecordingArea, mImgVoiceSize);
    // The list ends at the line above the input.
    const double line = getWidget("imgLine1")->getScreenPosition().y;
    // With the line at screen y 620 and the top of the list at 140 the list becomes 480 high. The
    // floor of 0 keeps a line above the list from giving a negative height.
    mLvChat->setSize({mLvChat->getSize().width, std::max(0.0, line - mLvChat->getScreenPosition().y)});
    mEditBoxChat->setMaxLength(FriendConsts::CHAT_WORD_COUNT);
    mHistoryItem->setVisible(false);
    // The separator is kept out of the layout until placeHistoryItem() inserts it; mHistoryItem
    // keeps the widget alive while it has no parent.
    mHistoryItem->removeFromParent();
    mRecordingArea->setVisible(false);
    refreshWordCount();
}

void FriendChatTab::bindPaneEvents() {
    bindEvent<&FriendChatTab::onClickSend>(mBtnChatSend, WE::Clicked);
    bindEvent<&FriendChatTab::onClickFace>(mBtnChatFace, WE::Clicked);
    bindEvent<&FriendChatTab::onClickClear>(mBtnChatClear, WE::Clicked);
    bindEvent<&FriendChatTab::onClickMic>(mBtnChatMic, WE::Clicked);
    mTalk->bindButton(mBtnVoice, [this] { onVoiceBegan(); });
    bindEvent<&FriendChatTab::refreshWordCount>(mEditBoxChat, WE::TextChanged);
}

// Stops the voice timer, a running recording and playback, closes the face picker and hands the
// cells back to the pool. The list is empty afterwards, so the conversation must be filled again
// by setChatShow().
void FriendChatTab::resetPane() {
    mVoice.stopTimer();
    cacheChatList();
    stopRecording(false);
    mVoice.stopPlaying();
    closeFaceView();
}

// Showing the conversation.

void FriendChatTab::setChatShow(bool cusNeedResetText, bool cusShowHistroyItem) {
    mHistoryItem->setVisible(false);
    mHistoryItem->removeFromParent();
    const bool black = mNowChatPlayerId && service<FriendManager>().checkWasBlack(*mNowChatPlayerId);
    if (!mNowChatPlayerId || black) {
        cacheChatList();
        mChatArea->setVisible(false);
        mNoChatArea->setVisible(true);
        mLabNoChat->setText(LanguageUtil::getLanguage(black ? kBlackText : kNoPartnerText));
        closeFaceView();
        return;
    }
    const int64_t id = *mNowChatPlayerId;
    std::shared_ptr<PlayerLivethingVo> record;
    std::string prefix;
    // The friend record is tried first and is the only one that brings a prefix before the name.
    // Then come the private chat partners and last the teammates, so one can also talk to a player
    // who is no friend.
    if (auto friendVo = service<FriendManager>().getFriendDataById(id)) {
        record = friendVo;
        prefix = LanguageUtil::getLanguage(kFriendPrefixText);
    } else if (auto partner = service<ChatManager>().getPrivatePlayerById(id)) {
        record = partner;
    } else {
        record = app().modules().get<TeamManager>().getTeammateTotalDataById(id);
    }
    // No model knows this id, so the partner is given up instead of showing a conversation without
    // a name.
    if (!record) {
        setChatId(std::nullopt);
        return;
    }
    mNoChatArea->setVisible(false);
    mChatArea->setVisible(true);
    // A plain label: the partner's name shows as written.
    mLabChatPlayerName->setText(prefix + record->getName());
    setChatPlayerIsOnline(record->getIsOnline());

    cacheChatList();
    // A copy: showing a message may not change the list under the walk.
    const ChatManager::MessageList messages = service<ChatManager>().getPrivateMessageById(id);
    // True once the place of the separator is decided, and from the start when none is wanted.
    // With three messages shown before and two new ones, the fourth step finds the first unshown
    // message while three cells stand in the list, so the separator gets index 3.
    bool settled = !cusShowHistroyItem;
    std::optional<size_t> separator;
    // Cells are appended at the bottom, so the walk from the back leaves the front record of the
    // list lowest.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        const ChatManager::Record& message = *it;
        // wasShow has to be read before setMessage(), which marks the record as shown. The
        // separator is left out when nothing stands above it or when the cell above is the
        // greeting.
        if (!settled && !message->wasShow) {
            settled = true;
            const size_t index = mChatShowList.size();
            if (index > 0 && recordOfCell(*mChatShowList.back())->playerId != ChatConsts::SAY_HELLO_ID) {
                separator = index;
            }
        }
        setMessage(message, false);
    }
    // Every message was shown before, so the separator goes below the last one. An empty
    // conversation, or one holding just the greeting, gets none.
    if (!settled &&
        (messages.size() >= 2 || (messages.size() == 1 && messages.front()->playerId != ChatConsts::SAY_HELLO_ID))) {
        separator = mChatShowList.size();
    }
    // The separator goes in after the walk: until then the list holds message cells alone, and an
    // index counted in mChatShowList fits the list view too.
    if (separator) {
        placeHistoryItem(*separator);
    }
    mLvChat->jumpToBottom();
    if (cusNeedResetText) {
        resetInput();
    }
    refreshWordCount();
    closeFaceView();
}

void FriendChatTab::placeHistoryItem(size_t index) {
    mHistoryItem->setVisible(true);
    mLvChat->insertItem(mHistoryItem, index);
    mLvChat->doLayout();
}

// Prepares a cell for reuse. The template's widths are stored as cell parameters because filling a
// cell resizes its label and voice bar, and the next fill has to start from the original widths.
// The click handlers look up the cell's record when pressed, since a pooled cell carries different
// messages over time.
void FriendChatTab::bindCell(const engine::Widget::Ptr& cell, CellKind kind) {
    if (auto content = friendChatPanePart<engine::RichLabel>(*cell, "labContent")) {
        cell->setParam("contentWidth", content->getSize().width);
    }
    if (kind == CellKind::Hello) {
        return;
    }
    // The handlers sit on the cell's own children, so a strong pointer in them could keep the cell
    // alive through itself.
    std::weak_ptr<engine::Widget> weak = cell;
    if (auto content = friendChatPanePart<engine::RichLabel>(*cell, "labContent")) {
        content->setTouchEnabled(true);
        mWidgetConnections.push_back(
            content->connect(WE::LinkTouched, [](const engine::WidgetEvent& e) { LinkHelp::parseLinkValue(e.value); }));
    }
    if (auto toText = friendChatPanePart<engine::RichLabel>(*cell, "labVoiceToText")) {
        cell->setParam("toTextWidth", toText->getSize().width);
    }
    if (auto head = friendChatPanePart(*cell, "imgHead")) {
        head->setParam("scale_disabled", int64_t{1});
        if (kind == CellKind::Other) {
            head->setTouchEnabled(true);
            mWidgetConnections.push_back(head->connect(WE::Clicked, [this, weak](const engine::WidgetEvent&) {
                auto c = weak.lock();
                if (const ChatManager::Record message = c ? recordOfCell(*c) : nullptr) {
                    showRoleMenu(message->playerId, mRoleMenuMidArea);
                }
            }));
        }
    }
    if (auto bar = friendChatPanePart(*cell, "imgVoice")) {
        bar->setTouchEnabled(true);
        cell->setParam("voiceWidth", bar->getSize().width);
        mWidgetConnections.push_back(bar->connect(WE::Clicked, [weak](const engine::WidgetEvent&) {
            auto c = weak.lock();
            const ChatManager::Record message = c ? recordOfCell(*c) : nullptr;
            if (!message || !message->isVoice) {
                return;
            }
            service<ChatManager>().markPlayed(message);
            // The controller fetches the file by its checked name; nothing is read here.
            app().globalEvents().dispatchEvent(Event::CHAT_PLAY_VOICE, message->params);
        }));
    }
}

// Puts one record into a pooled cell and appends it. A refill passes false and scrolls once by
// itself; true is for a message arriving in the open conversation, which may scroll the list and
// counts as read at once.
void FriendChatTab::setMessage(const ChatManager::Record& record, bool cusIsNew) {
    if (!record) {
        return;
    }
    bool follow = false;
    if (cusIsNew) {
        // Decided before the append, which changes the distance to the end. One's own message is
        // followed; another player's leaves a reader who has scrolled up where they are.
        follow = record->playerId == ownId() || ChatPaneParts::nearEnd(*mLvChat);
    }
    const CellKind kind = kindOf(*record);
    engine::Widget::Ptr cell = mCells.take(static_cast<size_t>(kind));
    // Held as const everywhere; the widget parameter only stores it.
    cell->setParamObject<ChatVo>("data", std::const_pointer_cast<ChatVo>(record));
    service<ChatManager>().markShown(record);
    if (kind == CellKind::Hello) {
        auto content = friendChatPanePart<engine::RichLabel>(*cell, "labContent");
        content->setSize({cell->getParamReal("contentWidth"), content->getSize().height});
        content->setTextColor(colourOf(kHelloColour));
        content->setText(record->getContent(false));
        // The cell never gets lower than its label: with the label at y 5 and 20 high, a text of
        // 44 gives 5 + 44 + 10 = 59.
        const double h = std::max(content->getContentSize().height, content->getSize().height);
        cell->setSize({cell->getSize().width, content->getPosition().y + h + 10});
    } else {
        fillPlayerCell(cell, *record);
    }
    ChatPaneParts::append(*mLvChat, mChatShowList, cell, follow);
    if (cusIsNew && mNowChatPlayerId) {
        service<ChatManager>().readPrivateMessage(*mNowChatPlayerId);
    }
}

// Fills a cell of either player. Voice and text share the template, so both parts are switched on
// every fill, and the bubble and cell heights are worked out last from the content.
void FriendChatTab::fillPlayerCell(const engine::Widget::Ptr& cell, const ChatVo& record) {
    auto content = friendChatPanePart<engine::RichLabel>(*cell, "labContent");
    auto voiceArea = friendChatPanePart(*cell, "voiceInfoArea");
    auto bubble = friendChatPanePart(*cell, "imgBubble");
    voiceArea->setVisible(record.isVoice);
    content->setVisible(!record.isVoice);
    friendChatPanePart<engine::Picture>(*cell, "imgHead")
        ->loadTexture(URLManager::getHeadIconURL(
            app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(record.playerHeadId)));
    double bubbleW = 0;
    double bubbleH = 0;
    if (record.isVoice) {
        const double full = cell->getParamReal("voiceWidth");
        const int64_t seconds = voiceSeconds(record);
        // With a full width of 270, 30 seconds give 0.5 * 200 + 70 = 170 and 60 seconds give 270.
        const double width =
            std::max(kVoiceBarMin, static_cast<double>(seconds) / 60.0 * (full - kVoiceBarMin) + kVoiceBarMin);
        auto bar = friendChatPanePart(*cell, "imgVoice");
        bar->setSize({width, bar->getSize().height});
        friendChatPanePart<engine::Label>(*cell, "labVoiceTime")->setText(std::to_string(seconds) + "''");
        auto toText = friendChatPanePart<engine::RichLabel>(*cell, "labVoiceToText");
        toText->setSize({cell->getParamReal("toTextWidth"), toText->getSize().height});
        toText->setText(record.getContent(false));
        if (auto icon = friendChatPanePart<engine::Picture>(*cell, "imgVoiceIcon")) {
            const ChatParamList& playing = service<ChatManager>().getNowVoiceParam();
            // A reused cell may still show a frame from its former message, so it is put to rest.
            // The message now playing keeps its icon for animateVoice() to drive.
            if (!(playing && playing == record.params)) {
                icon->loadTexture(kRestingVoiceIcon);
            }
        }
        // The wider of bar and transcript decides: a bar of 170 and a transcript at x 12 that is
        // 200 wide give 212 + 11 = 223.
        bubbleW = std::max(width, toText->getPosition().x + toText->getContentSize().width) + 11;
        bubbleH = toText->getPosition().y + toText->getContentSize().height + 12;
    } else {
        // The width is restored before the text is set, as the label is shrunk to its text below.
        // With a template width of 300, a text of 120 leaves the label at 120 and the bubble at
        // 150; without this line the next message in the cell would wrap at 120.
        content->setSize({cell->getParamReal("contentWidth"), content->getSize().height});
        content->setTextColor(colourOf(kTextColour));
        content->setText(record.getContent(false));
        const engine::Size size = content->getContentSize();
        content->setSize({size.width, content->getSize().height});
        bubbleW = size.width + 30;
        bubbleH = size.height + 19;
    }
    bubble->setSize({bubbleW, bubbleH});
    cell->setSize({cell->getSize().width, bubble->getPosition().y + bubbleH + 10});
}

void FriendChatTab::cacheChatItem(const engine::Widget::Ptr& cell) { mCells.give(*mLvChat, cell); }

// Returns the cells from last to first and lays the list out once at the end. mChatShowList is
// cleared after the walk, so no cell stays listed here once it is back in the pool.
void FriendChatTab::cacheChatList() {
    for (auto it = mChatShowList.rbegin(); it != mChatShowList.rend(); ++it) {
        cacheChatItem(*it);
    }
    mChatShowList.clear();
    mLvChat->doLayout();
}

void FriendChatTab::onNewPrivateMessage(const ChatManager::Record& record) {
    if (!record || !mNowChatPlayerId) {
        return;
    }
    // One's own messages and the greeting belong to the player they are addressed to, others to
    // their sender. If player 7 writes to 9, the target 9 names the conversation; when 9 answers,
    // the sender 9 does. Records of other conversations are not drawn here.
    const bool toOther = record->playerId == ownId() || record->playerId == ChatConsts::SAY_HELLO_ID;
    const int64_t conversation = toOther ? record->targetId : record->playerId;
    if (conversation == *mNowChatPlayerId) {
        setMessage(record, true);
    }
}

// The header.

void FriendChatTab::setChatPlayerIsOnline(bool online) {
    mLabChatPlayerName->setTextColor(colourOf(online ? kOnlineName : kOfflineName));
}

// Recolours the name from the list of the current page, for partners who are not friends. A
// partner missing from that list is shown as online.
void FriendChatTab::checkChatPlayerIsOnline() {
    if (!mNowChatPlayerId || !getNowPage() || service<FriendManager>().checkIsFriend(*mNowChatPlayerId)) {
        return;
    }
    bool online = true;
    for (const auto& vo : pageList()) {
        if (vo->getID() == *mNowChatPlayerId) {
            online = vo->getIsOnline();
            break;
        }
    }
    setChatPlayerIsOnline(online);
}

// The input line.

void FriendChatTab::refreshWordCount() {
    mLabChatWordCount->setText(std::to_string(ExtendString::GetStringLen(mEditBoxChat->getText())) + "/" +
                               std::to_string(FriendConsts::CHAT_WORD_COUNT));
}

void FriendChatTab::resetInput() {
    mEditBoxChat->setText("");
    mEditBoxParamList.clear();
    refreshWordCount();
}

// Appends the link's display text to the input and files its parameter under that same text, which
// is how onClickSend() finds it again. If the joined text is too long it returns before either is
// stored. A link without a parameter value is added as mere text.
void FriendChatTab::addLink(int type, const ShareData& data) {
    const LinkHelp::Packed packed = LinkHelp::packageParam(static_cast<ChatConsts::Param_Types>(type),
                                                           ChatPaneParts::packDataOf(data), mEditBoxParamList);
    const std::string text = mEditBoxChat->getText() + packed.display;
    if (ExtendString::GetStringLen(text) > FriendConsts::CHAT_WORD_COUNT) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kTooLongText));
        return;
    }
    mEditBoxChat->setText(text);
    if (packed.param && !packed.param->value.empty()) {
        mEditBoxParamList[packed.display] = *packed.param;
    }
    refreshWordCount();
}

void FriendChatTab::onClickSend() {
    const std::string text = mEditBoxChat->getText();
    if (text.empty()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kEmptyInputText));
        return;
    }
    if (!mNowChatPlayerId) {
        return;
    }
    // This must come before resetInput(), which empties the link map the placeholders are built
    // from.
    PlaceholderText out = replaceLinksWithPlaceholders(text, mEditBoxParamList);
    ChatPrivateArgs send;
    // Despite its name the field carries a chat type id, not a flag.
    send.isVoice = ChatConsts::id(ChatConsts::ChatType::Normal);
    send.playerId = *mNowChatPlayerId;
    send.content = std::move(out.text);
    send.params = std::make_shared<const std::vector<ChatParam>>(std::move(out.params));
    resetInput();
    app().globalEvents().dispatchEvent(Event::CHAT_SEND_PRIVATE_MESSAGE, send);
}

void FriendChatTab::onClickFace() { mFacePicker.open(app().game().ui(), mMidArea); }

void FriendChatTab::closeFaceView() { mFacePicker.close(); }

// Clearing.

void FriendChatTab::onClickClear() {
    // The alert's checkbox sets the flag read here, so once it is ticked later presses clear
    // without asking.
    if (service<FriendManager>().getNoRemindClear()) {
        clearConversation();
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kClearAskText);
    data.showCheckbox = true;
    data.checkBoxLabel = LanguageUtil::getLanguage(kNoRemindText);
    data.sender = this;
    data.yesCallback = [this] { clearConversation(); };
    data.checkBoxCallback = [](bool ticked) { service<FriendManager>().setNoRemindClear(ticked); };
    app().modules().get<Alert>().show(std::move(data));
}

// Also runs as the alert's answer, when the partner may be gone, so the id is tested here again.
// The pane is then rebuilt from the model, and passing false keeps what has been typed.
void FriendChatTab::clearConversation() {
    if (!mNowChatPlayerId) {
        return;
    }
    service<ChatManager>().clearPrivateMessageById(*mNowChatPlayerId);
    setChatShow(false);
}

// Text or voice.

void FriendChatTab::onClickMic() { setNowSendType(mNowSendType == SendType::Text ? SendType::Voice : SendType::Text); }

// Exactly one of the two input areas is visible. Any type other than Text counts as voice.
void FriendChatTab::setNowSendType(int type) {
    mNowSendType = type;
    const bool text = type == SendType::Text;
    mSendArea->setVisible(text);
    mVoiceArea->setVisible(!text);
    mBtnChatMic->loadTextures(text ? kTextStyle : kVoiceStyle);
}

// Recording.

void FriendChatTab::onVoiceBegan() {
    // The recording permission is checked before the partner, and without either nothing starts.
    if (!PushToTalk::permitted(app()) || !mNowChatPlayerId) {
        return;
    }
    ChatManager::RecordingParam param;
    param.channel = ChatConsts::id(Channels::Private);
    // The model writes the id as a whole number into the recogniser's sign.
    param.friendId = *mNowChatPlayerId;
    mTalk->start(param);
}

// mTalk exists only after configPaneUI(), hence the test.
void FriendChatTab::stopRecording(bool send) {
    if (mTalk) {
        mTalk->stop(send);
    }
}

// Playback.

void FriendChatTab::onNowPlayVoiceChange() { mVoice.onNowPlayVoiceChange(); }

// Each call moves the icon of the playing message on by one frame and sets all other voice icons
// to rest, so a message that has stopped playing falls back on the next call. Cells without a
// visible voice part, such as text messages, are passed over.
void FriendChatTab::animateVoice(const ChatParamList& playing) {
    for (const engine::Widget::Ptr& cell : mChatShowList) {
        const ChatManager::Record message = recordOfCell(*cell);
        auto area = friendChatPanePart(*cell, "voiceInfoArea");
        auto icon = friendChatPanePart<engine::Picture>(*cell, "imgVoiceIcon");
        if (!message || !area || !area->isVisible() || !icon || !icon->isVisible()) {
            continue;
        }
        int64_t frame = 3;
        if (playing && message->params == playing) {
            frame = ChatPaneParts::nextVoiceFrame(*cell);
        } else {
            // Storing the resting frame makes the cell's next playback start from the same point.
            cell->setParam("voiceIconIndex", frame);
        }
        // Frame 3 is the resting icon; a frame of 1 loads friend.VoiceIcon1.png.
        icon->loadTexture(frame == 3 ? std::string(kRestingVoiceIcon)
                                     : "friend.VoiceIcon" + std::to_string(frame) + ".png");
    }
}
