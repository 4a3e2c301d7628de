/*
 * Runs the chat window: channel tabs, message list, loudspeaker banner and input bar. The selected
 * channel lives in ChatManager, and setChannel is the hub that saves and restores the typed text,
 * rebuilds the list and refreshes bar and banner. New records pass through onNewMessage to
 * setMessage, which takes a cell from the pool, fills it and appends it. configUI has to run
 * before the rest, since it finds the widgets they use; active registers the model listeners, and
 * deactive removes them and pools the cells.
 */
#include "game/chat/view/PushToTalk.h"
#include "game/chat/view/ChatView.h"
#include "game/chat/view/ChatPaneParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampConst.h"
#include "game/chat/ChatHooks.h"
#include "game/chat/model/LinkPlaceholders.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/SdkXunfei.h"
#include "game/sdk/XunfeiUtil.h"
#include "game/setting/SettingsManager.h"
#include "game/team/TeamConsts.h"
#include "game/team/TeamEvents.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/TipsBaseView.h"

namespace {

using ChatConsts::Channels;
namespace WE = engine::WidgetEvents;

constexpr const char* kSelectedColour = "#ffe096";
constexpr const char* kUnselectedColour = "#aaacb1";
constexpr const char* kSystemColour = "#c6c4bb";
constexpr const char* kPlayerColour = "#412500";
using ChatPaneParts::kRestingVoiceIcon;
constexpr int64_t kLabaEffect = 2026;
constexpr double kVoiceBarMin = 70;

engine::Color4F colourOf(const char* text) {
    const Color::RGB c = Color::convertToRGB(text);
    return engine::Color4F{c.r, c.g, c.b, 1};
}

template <class T = engine::Widget>
std::shared_ptr<T> part(const engine::Widget& cell, std::string_view name) {
    return cell.seek<T>(name);
}

using ChatPaneParts::recordOf;
using ChatPaneParts::voiceSeconds;

bool isTeamBubble(const ChatVo& message) { return message.bubbleId == ChatConsts::id(ChatConsts::BubblesType::Team); }

} // namespace

// The guide targets are functions and not widgets, because the widgets are not found before
// configUI. mVoice keeps a reference to mMute and calls back into this view for the icons.
ChatView::ChatView(const ViewInit& init)
    : View(init), mMute(AppContext::current()),
      mGuidePart(*this,
                 {GuideParticipant::Step{.guides = {GuideConst::GuideType::CampChatFace},
                                         .step = GuideConst::GuideStep::One,
                                         .target = [this] { return getChannelBtn(ChatConsts::id(Channels::Camp)); },
                                         .direction = GuideConst::DirectionType::Left,
                                         .isContinue = std::nullopt},
                  GuideParticipant::Step{.guides = {GuideConst::GuideType::CampChatFace},
                                         .step = GuideConst::GuideStep::Two,
                                         .target = [this] { return mBtnFace; },
                                         .direction = GuideConst::DirectionType::Left,
                                         .isContinue = std::nullopt}}),
      mFacePicker([this](int type, const ShareData& data) { addLink(type, data); }),
      mVoice(
          *this, mMute, [this](const ChatParamList& playing) { animateVoice(playing); },
          [this] { ChatPaneParts::restVoiceIcons(mChatShowList); }) {}

ChatView::~ChatView() = default;

const char* ChatView::templateName(CellKind kind) {
    switch (kind) {
    case CellKind::System: return "templateChatSystemItem";
    case CellKind::My: return "templateChatMyItem";
    case CellKind::MyTeam: return "templateChatMyTeamItem";
    case CellKind::Other: return "templateChatOtherItem";
    case CellKind::OtherTeam: return "templateChatOtherTeamItem";
    }
    return "";
}

// A record without a player (id 0) becomes a system line in whatever channel it stands, and this
// is tested before the player's own id. For the rest two questions decide, own or not and team
// bubble or not: an own message with the team bubble gives MyTeam, another player's without it
// gives Other.
ChatView::CellKind ChatView::cellKindOf(const ChatVo& message, int64_t ownId) {
    if (message.channel == Channels::System || message.playerId == 0) {
        return CellKind::System;
    }
    const bool team = isTeamBubble(message);
    if (message.playerId == ownId) {
        return team ? CellKind::MyTeam : CellKind::My;
    }
    return team ? CellKind::OtherTeam : CellKind::Other;
}

void ChatView::configUI() {
    mShowArea = getWidget("showArea");
    mLvChannel = getWidget<engine::ListView>("lvChannel");
    mTemplateChannelBtn = getWidget("templateChannelBtn");
    mLvChat = getWidget<engine::ListView>("lvChat");
    // The pool counts kinds from 0 and the casts turn each index back into a CellKind, so the
    // enum's values must run from 0 to kCellKinds - 1 without gaps.
    mCells.setTemplates(
        *this, kCellKinds, [](size_t kind) { return templateName(CellKind(kind)); },
        [this](const engine::Widget::Ptr& cell, size_t kind) { bindCell(cell, CellKind(kind)); });
    mNoListArea = getWidget("noListArea");
    mBtnNewMessage = getWidget("btnNewMessage");
    mLabaArea = getWidget("labaArea");
    mLabLaba = getWidget<engine::RichLabel>("labLaba");
    mRoleMenuArea = getWidget("roleMenuArea");
    mBottomArea = getWidget("bottomArea");
    mBtnHide = getWidget("btnHide");
    mSendArea = getWidget("sendArea");
    mEditBox = getWidget<engine::EditBox>("editBox");
    mBtnFace = getWidget("btnFace");
    mBtnSend = getWidget("btnSend");
    mBtnMic = getWidget("btnMic");
    // The cells have a `voiceArea` of their own: the bar's is the one under the bottom bar.
    mVoiceArea = mBottomArea->seekByName("voiceArea");
    GAME_ASSERT(mVoiceArea != nullptr, "the widget is nil! voiceArea");
    mBtnVoice = getWidget("btnVoice");
    mBtnKeyboard = getWidget("btnKeyboard");
    mLabSystemCantSend = getWidget("labSystemCantSend");
    mBtnJoin = getWidget("btnJoin");
    mCbxPlayVoice = getWidget<engine::CheckBox>("cbxPlayVoice");
    mBtnLaba = getWidget("btnLaba");
    mRecordingArea = getWidget("recordingArea");
    mImgVoiceSize = getWidget<engine::Picture>("imgVoiceSize");
    // Built after the recording area and the volume picture are found, since it takes both.
    mTalk = std::make_unique<PushToTalk>(*this, mMute, "chat.VoiceSize", mRecordingArea, mImgVoiceSize);
    mTemplateChannelBtn->setVisible(false);

    const std::vector<Channels> channels = ChatConsts::getViewShowList();
    for (size_t i = 0; i < channels.size(); ++i) {
        const int64_t id = ChatConsts::id(channels[i]);
        engine::Widget::Ptr btn = mTemplateChannelBtn->clone();
        // The template was hidden just above, so its copy is shown explicitly.
        btn->setVisible(true);
        btn->setParam("channel", id);
        if (auto lab = btn->seek<engine::Label>("btnLab")) {
            lab->setText(ChatConsts::getChannelName(id).value_or(""));
            lab->setTextColor(colourOf(kUnselectedColour));
        }
        if (auto line = btn->seekByName("imgLine")) {
            // A separator follows each tab but the last: with 3 channels, tabs 0 and 1 have one
            // and tab 2 has none.
            line->setVisible(i + 1 < channels.size());
        }
        if (auto bg = btn->seekByName("imgBg")) {
            bg->setVisible(false);
        }
        mLvChannel->pushBackItem(btn);
        mChannelBtnList[id] = btn;
    }
    // Measured before updateListHeight first moves the list; this is the top it returns to when no
    // extra area is set.
    mLvChatStartY = mLvChat->getScreenPosition().y;
    mLvChatHeight = mLvChat->getSize().height;
    mShowAreaPos = mShowArea->getPosition();

    mEditBox->setPlaceholder(LanguageUtil::getLanguage(60040));
    mEditBox->setMaxLength(ChatConsts::CHAT_MESSAGE_MAX_CHAT);
    // The hint goes to a label of that name inside the widget, or to the widget itself where it is
    // the label.
    if (auto lab = mLabSystemCantSend->seek<engine::Label>("labSystemCantSend")) {
        lab->setText(LanguageUtil::getLanguage(60041));
    } else if (auto self = std::dynamic_pointer_cast<engine::Label>(mLabSystemCantSend)) {
        self->setText(LanguageUtil::getLanguage(60041));
    }
    if (auto lab = mBtnJoin->seek<engine::Label>("labJoinType")) {
        lab->setText(LanguageUtil::getLanguage(60042));
    }
    AppContext::current().modules().get<ChatManager>().setKeyboardUpPosition(mEditBox->getScreenPosition().y);
}

// Null for a channel without a tab, which the highlight step in setChannel accepts.
engine::Widget::Ptr ChatView::getChannelBtn(int64_t channel) const {
    auto it = mChannelBtnList.find(channel);
    return it == mChannelBtnList.end() ? nullptr : it->second;
}

void ChatView::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& [id, btn] : mChannelBtnList) {
        const int64_t channel = id;
        // With `false` a tap on the tab already selected does nothing, so the list is not rebuilt
        // and keeps its scroll position.
        bindEvent(btn, WE::Clicked, [this, channel](const engine::WidgetEvent&) { setChannel(channel, false); });
    }
    bindEvent<&ChatView::onClickHide>(mBtnHide, WE::Clicked);
    bindEvent<&ChatView::onClickNewMessage>(mBtnNewMessage, WE::Clicked);
    bindEvent<&ChatView::onScrollToBottom>(mLvChat, WE::ScrollToBottom);
    bindEvent<&ChatView::onClickSend>(mBtnSend, WE::Clicked);
    bindEvent<&ChatView::onClickFace>(mBtnFace, WE::Clicked);
    bindEvent<&ChatView::onClickMic>(mBtnMic, WE::Clicked);
    bindEvent<&ChatView::onClickKeyboard>(mBtnKeyboard, WE::Clicked);
    bindEvent<&ChatView::onClickJoin>(mBtnJoin, WE::Clicked);
    bindEvent<&ChatView::onClickPlayVoice>(mCbxPlayVoice, WE::Clicked);
    bindEvent<&ChatView::onClickLaba>(mBtnLaba, WE::Clicked);
    mTalk->bindButton(mBtnVoice, [this] { onVoiceBegan(); });
    bindEvent<&ChatView::onInputBegan>(mEditBox, WE::InputBegan);
    bindEvent<&ChatView::onInputEnded>(mEditBox, WE::InputEnded);
}

void ChatView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&ChatView::onSendLaba>(Event::CHAT_SEND_LABA);
}

void ChatView::active(const ViewArgs& args) {
    View::active(args);
    AppContext& ctx = AppContext::current();
    ChatManager& chat = ctx.modules().get<ChatManager>();
    // The registrations are (event, handler, owner): a repeated activation adds none.
    chat.addEventListener<&ChatView::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
    chat.addEventListener<&ChatView::checkLaba>(ChatManager::LocalEvent::NEW_LABA, this);
    chat.addEventListener<&ChatView::onBlockPlayer>(ChatManager::LocalEvent::BLOCK_PLAYER, this);
    // The hook may be missing or unset. deactive asks in the same way and passes false, so the two
    // calls must stay a pair.
    if (const ChatHooks* hooks = ctx.modules().find<ChatHooks>(); hooks && hooks->hearBlackList) {
        hooks->hearBlackList(*this, true);
    }
    chat.addEventListener<&ChatView::onClearChannel>(ChatManager::LocalEvent::CLEAR_CHANNEL_MESSAGE, this);
    chat.addEventListener<&ChatView::onNowPlayVoiceChange>(ChatManager::LocalEvent::NOW_PLAY_VOICE_CHANGE, this);
    ctx.modules().get<RoleManager>().getRoleBaseVo().addEventListener<&ChatView::onTeamIdChange>(
        LivethingVoEvent::TEAM_ID_CHANGE, this);

    // Taken from the template, since a tab hidden by an earlier activation has its own height at
    // 0. That 0 keeps a hidden tab from leaving a gap in the column.
    const double tabHeight = mTemplateChannelBtn->getSize().height;
    for (const auto& [id, btn] : mChannelBtnList) {
        const bool shown = chat.checkChannelIsShow(id);
        btn->setVisible(shown);
        btn->setSize({btn->getSize().width, shown ? tabHeight : 0});
    }
    mLvChannel->doLayout();

    std::optional<int> requested;
    // The channel comes either as the first positional argument or in the Args struct. A
    // positional value of a different type leaves `requested` empty.
    if (args.has(0)) {
        if (const auto* channel = args.find<std::optional<int>>(0)) {
            requested = *channel;
        }
    } else {
        requested = args.as<Args>().channel;
    }
    // The channel is settled in three steps: the requested one if it is shown, else the one the
    // model still holds, else All. A request for Laba counts as World. A request for a channel
    // that is not shown falls back to the stored one first, not straight to All.
    std::optional<int64_t> chosen;
    if (requested) {
        const int64_t want = *requested == Channels::Laba ? ChatConsts::id(Channels::World) : *requested;
        if (chat.checkChannelIsShow(want)) {
            chosen = want;
        }
    }
    if (!chosen) {
        chosen = chat.getNowSelectChannel();
    }
    if (!chosen || !chat.checkChannelIsShow(*chosen)) {
        chosen = ChatConsts::id(Channels::All);
    }
    // Each opening starts with the keyboard bar, whatever was chosen last time. It is set before
    // setChannel because updateBarState reads it there.
    mShowKeyBoardArea = true;
    setChannel(*chosen);
    updateListHeight();
    checkGuide();
    ctx.game().audio().playEffect(URLManager::getAudioURL("ui_zhankai"), 1, 1);
}

bool ChatView::deactive() {
    const bool was = View::deactive();
    AppContext& ctx = AppContext::current();
    ChatManager& store = ctx.modules().get<ChatManager>();
    // The listeners go first, so that the changes made to the model further down no longer call
    // into this window.
    store.removeEventListener<&ChatView::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
    store.removeEventListener<&ChatView::checkLaba>(ChatManager::LocalEvent::NEW_LABA, this);
    store.removeEventListener<&ChatView::onBlockPlayer>(ChatManager::LocalEvent::BLOCK_PLAYER, this);
    if (const ChatHooks* hooks = ctx.modules().find<ChatHooks>(); hooks && hooks->hearBlackList) {
        hooks->hearBlackList(*this, false);
    }
    store.removeEventListener<&ChatView::onClearChannel>(ChatManager::LocalEvent::CLEAR_CHANNEL_MESSAGE, this);
    store.removeEventListener<&ChatView::onNowPlayVoiceChange>(ChatManager::LocalEvent::NOW_PLAY_VOICE_CHANGE, this);
    ctx.modules().get<RoleManager>().getRoleBaseVo().removeEventListener<&ChatView::onTeamIdChange>(
        LivethingVoEvent::TEAM_ID_CHANGE, this);
    mGuidePart.onDeactive();

    poolAllCells();
    // The texts kept per channel end here. The edit box itself is not emptied, so the next
    // setChannel saves its text again under the channel the model then holds.
    mEditBoxStrCache.clear();
    mFacePicker.close();
    // Closing the window in the middle of a recording ends it with `send` true, not as a discarded
    // one.
    stopRecording(true);
    setTopExtraArea();
    stopLaba();
    // stopPlaying clears the model's voice, but that change no longer reaches
    // onNowPlayVoiceChange, so the timer needs a stop of its own. The icons need none: the cells
    // are already pooled, and fillPlayerCell sets the icon when a cell is used again.
    mVoice.stopPlaying();
    mVoice.stopTimer();
    ctx.game().audio().playEffect(URLManager::getAudioURL("ui_shouhui"), 1, 1);
    // A window can close while the player is still typing; without this the model could go on
    // counting the keyboard as up.
    reportKeyboard(false);
    return was;
}

std::optional<int64_t> ChatView::getNowChannel() const {
    return AppContext::current().modules().get<ChatManager>().getNowSelectChannel();
}

// Both refusals come before any change, so a channel that is not shown leaves the window as it
// was. After them the order matters: the old text is saved before restoreInput overwrites the box,
// and the model gets the new channel before updateMessageList, updateBarState and checkLaba, which
// read it from there.
void ChatView::setChannel(int64_t channel, std::optional<bool> force) {
    ChatManager& chat = AppContext::current().modules().get<ChatManager>();
    const std::optional<int64_t> selected = chat.getNowSelectChannel();
    // An explicit false skips the channel already selected. An empty or true `force` goes on: the
    // text is saved and restored unchanged and the list is rebuilt.
    if (force == std::optional<bool>(false) && selected == channel) {
        return;
    }
    if (!chat.checkChannelIsShow(channel)) {
        return;
    }
    if (selected) {
        saveInput(*selected);
    }
    chat.setNowSelectChannel(channel);
    auto highlight = [](const engine::Widget::Ptr& btn, bool on) {
        if (!btn) {
            return;
        }
        if (auto bg = btn->seekByName("imgBg")) {
            bg->setVisible(on);
        }
        if (auto lab = btn->seek<engine::Label>("btnLab")) {
            lab->setTextColor(colourOf(on ? kSelectedColour : kUnselectedColour));
        }
    };
    // Old tab off, then new tab on: in this order a channel chosen again still ends up
    // highlighted.
    highlight(mNowSelectBtn, false);
    mNowSelectBtn = getChannelBtn(channel);
    highlight(mNowSelectBtn, true);
    restoreInput(channel);
    updateMessageList();
    updateBarState();
    const bool team = channel == Channels::Team;
    mCbxPlayVoice->setVisible(team);
    if (team) {
        // Read from the settings on every entry to Team, since the box is not told when the
        // setting changes.
        mCbxPlayVoice->setSelected(AppContext::current().modules().get<SettingsManager>().getTeamVoiceAutoPlay());
    }
    checkLaba();
    if (mGuide) {
        checkGuide();
    }
    // Sent last, when list, bar and input already match the new channel.
    chat.dispatchEvent(ChatManager::LocalEvent::NOW_SHOW_CHANNEL_CHANGE);
}

// The list.

void ChatView::poolAllCells() {
    // give() leaves mChatShowList alone, so the loop can walk it safely and the clearing follows.
    for (const engine::Widget::Ptr& cell : mChatShowList) {
        mCells.give(*mLvChat, cell);
    }
    mChatShowList.clear();
    // setMessage hides this again with the first cell, so it stays up for a channel without
    // messages.
    mNoListArea->setVisible(true);
}

void ChatView::updateMessageList() {
    poolAllCells();
    ChatManager& chat = AppContext::current().modules().get<ChatManager>();
    const std::optional<int64_t> selected = chat.getNowSelectChannel();
    if (selected) {
        // A copy: All builds its list afresh on every call.
        const ChatManager::MessageList list = chat.getMessageListByChannel(*selected);
        // Walked from the back: each message is appended at the bottom, so the list's first entry
        // ends up lowest, where the jump below leads.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            setMessage(*it, false);
        }
    }
    mLvChat->jumpToBottom();
    mBtnNewMessage->setVisible(false);
}

void ChatView::bindCell(const engine::Widget::Ptr& cell, CellKind kind) {
    // Bound once per cell, kept while the window lives; every handler reads the record the
    // cell shows at the tap.
    std::weak_ptr<engine::Widget> weak = cell;
    auto onLink = [](const engine::WidgetEvent& e) { LinkHelp::parseLinkValue(e.value); };
    if (auto content = part<engine::RichLabel>(*cell, "labContent")) {
        content->setTouchEnabled(true);
        // The full width is kept on the cell because fillPlayerCell narrows the label to its text,
        // and a reused cell has to start from the full width again.
        cell->setParam("contentWidth", content->getSize().width);
        mCellConnections.push_back(content->connect(WE::LinkTouched, onLink));
    }
    if (auto toText = part<engine::RichLabel>(*cell, "labVoiceToText")) {
        cell->setParam("toTextWidth", toText->getSize().width);
    }
    if (kind == CellKind::System) {
        // System lines keep their links, but have no player, voice or team to tap.
        return;
    }
    // The cell is captured weakly: a shared pointer would let the handler keep alive the very cell
    // it is attached to.
    auto roleMenu = [this, weak](const engine::WidgetEvent&) {
        auto c = weak.lock();
        const ChatManager::Record message = c ? recordOf(*c) : nullptr;
        if (!message) {
            return;
        }
        RoleMenuTipsVo vo;
        vo.isShowSkillArea = false;
        vo.module = RoleMenuTipsConst::Module::Chat;
        vo.playerId = message->playerId;
        vo.campKnighthood = message->campKnighthood;
        // The menu opens without an anchor and is then put where the window keeps its place.
        if (auto* menu = dynamic_cast<TipsBaseView*>(TipsHelper::showTips(TipsConst::TipsType::RoleMenu, nullptr, vo))) {
            const engine::Vector2 at = mRoleMenuArea->getScreenPosition();
            menu->setPos(at.x, at.y);
        }
    };
    for (const char* name : {"imgHeadIcon", "labName"}) {
        if (auto w = part(*cell, name)) {
            w->setTouchEnabled(true);
            mCellConnections.push_back(w->connect(WE::Clicked, roleMenu));
        }
    }
    if (auto bar = part(*cell, "imgVoice")) {
        bar->setTouchEnabled(true);
        cell->setParam("voiceWidth", bar->getSize().width);
        mCellConnections.push_back(bar->connect(WE::Clicked, [weak](const engine::WidgetEvent&) {
            auto c = weak.lock();
            if (const ChatManager::Record message = c ? recordOf(*c) : nullptr) {
                // The event carries the message's own parameter list, and animateVoice recognises
                // the playing message by such a list.
                AppContext::current().globalEvents().dispatchEvent(Event::CHAT_PLAY_VOICE, message->params);
            }
        }));
    }
    if (kind == CellKind::MyTeam || kind == CellKind::OtherTeam) {
        if (auto bubble = part(*cell, "imgBubble")) {
            bubble->setTouchEnabled(true);
            cell->setParam("bubbleWidth", bubble->getSize().width);
            mCellConnections.push_back(bubble->connect(WE::Clicked, [weak](const engine::WidgetEvent&) {
                auto c = weak.lock();
                const ChatManager::Record message = c ? recordOf(*c) : nullptr;
                if (!message) {
                    return;
                }
                // The last parameter has to hold the team id and a second part, joined by
                // SERVER_OPERATOR: "15", the separator and "3" send "15" and "3" with the event.
                // The id must be a number to its end, so "15x" is refused with a warning. The
                // parsed number serves for this test alone; the event gets the texts.
                const std::string last =
                    message->params && !message->params->empty() ? message->params->back().value : std::string();
                const std::vector<std::string> pieces = ExtendString::splitstring(last, ChatConsts::SERVER_OPERATOR);
                int64_t teamId = 0;
                const bool numeric = pieces.size() >= 2 && [&] {
                    auto [end, ec] = std::from_chars(pieces[0].data(), pieces[0].data() + pieces[0].size(), teamId);
                    return ec == std::errc() && end == pieces[0].data() + pieces[0].size();
                }();
                if (!numeric) {
                    log_warn("ChatView: a team message without a team id and mission: ", last);
                    return;
                }
                AppContext::current().globalEvents().dispatchEvent(Event::TEAM_APPLY_IN_CHAT, pieces[0], pieces[1]);
            }));
        }
    }
}

void ChatView::setMessage(const ChatManager::Record& message, bool isNew) {
    if (!message) {
        return;
    }
    AppContext& ctx = AppContext::current();
    const int64_t ownId = ctx.modules().get<RoleManager>().getRoleBaseVo().getID();
    bool follow = true;
    // Asked before the cell is added, because the new cell adds to the content below. The player's
    // own messages and a list being filled (`isNew` false) scroll down regardless. Another
    // player's message leaves a reader who has scrolled up where they are and shows the
    // new-message button instead.
    if (isNew && message->playerId != ownId) {
        follow = ChatPaneParts::nearEnd(*mLvChat);
    }
    const CellKind kind = cellKindOf(*message, ownId);
    engine::Widget::Ptr cell = mCells.take(static_cast<size_t>(kind));
    // Held as const everywhere; the widget parameter only stores it.
    cell->setParamObject<ChatVo>("data", std::const_pointer_cast<ChatVo>(message));

    const std::optional<int64_t> selected = ctx.modules().get<ChatManager>().getNowSelectChannel();
    const bool onAll = selected == std::optional<int64_t>(ChatConsts::id(Channels::All));
    const int64_t iconChannel = message->channel == Channels::Laba ? ChatConsts::id(Channels::World) : message->channel;
    const std::string channelIcon = URLManager::getChatChannelIconURL(std::to_string(iconChannel));

    auto content = part<engine::RichLabel>(*cell, "labContent");
    if (content) {
        // A pooled label may still have the narrow width of its last message, so the full width
        // must be back before the new text is set and measured.
        content->setSize({cell->getParamReal("contentWidth"), content->getSize().height});
    }
    if (kind == CellKind::System) {
        auto icon = part<engine::Picture>(*cell, "imgSystemChannel");
        icon->setVisible(true);
        icon->loadTexture(channelIcon);
        content->setVisible(true);
        content->setTextColor(colourOf(kSystemColour));
        content->setText(message->getContent(false));
        // The cell grows with the text but not below the label's own height: a label at y 5 and 24
        // high gives a cell of 53 for 48 of text, and of 29 for 20 of text.
        const double h = std::max(content->getContentSize().height, content->getSize().height);
        cell->setSize({cell->getSize().width, content->getPosition().y + h});
    } else {
        if (auto icon = part<engine::Picture>(*cell, "imgChannel")) {
            // On All the messages of several channels stand together and the icon tells them
            // apart. It is set either way, since a pooled cell may have been used on another tab.
            icon->setVisible(onAll);
            icon->loadTexture(channelIcon);
        }
        fillPlayerCell(cell, kind, *message);
    }

    // The cell's size must be final by now, because append lays out the list and may scroll to its
    // end.
    ChatPaneParts::append(*mLvChat, mChatShowList, cell, follow);
    mBtnNewMessage->setVisible(!follow);
    mNoListArea->setVisible(false);
}

void ChatView::fillPlayerCell(const engine::Widget::Ptr& cell, CellKind kind, const ChatVo& message) {
    AppContext& ctx = AppContext::current();
    const bool other = kind == CellKind::Other || kind == CellKind::OtherTeam;
    const bool team = kind == CellKind::MyTeam || kind == CellKind::OtherTeam;
    auto content = part<engine::RichLabel>(*cell, "labContent");
    auto voiceArea = part(*cell, "voiceArea");
    auto bubble = part(*cell, "imgBubble");
    // Both parts are switched each time, as a pooled cell may last have shown the other sort of
    // message.
    voiceArea->setVisible(message.isVoice);
    content->setVisible(!message.isVoice);
    content->setTextColor(colourOf(kPlayerColour));

    if (auto head = part<engine::Picture>(*cell, "imgHeadIcon")) {
        head->loadTexture(URLManager::getHeadIconURL(
            ctx.modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(message.playerHeadId)));
    }
    auto name = part<engine::Label>(*cell, "labName");
    // A plain label: the name shows as written.
    name->setText(other ? message.playerName : LanguageUtil::getLanguage(60043));
    if (other) {
        if (auto camp = part<engine::Picture>(*cell, "imgCamp")) {
            camp->loadTexture(std::string(CampConst::CampIcon(message.camp)));
        }
        if (auto sex = part<engine::Picture>(*cell, "imgSexIcon")) {
            sex->loadTexture(URLManager::getSexIconURL(message.playerSex));
        }
        if (auto time = part<engine::Label>(*cell, "labTime")) {
            time->setText("(" + TimeUtil::timeConversion(message.sendTime, "hh:MM", TimeUtil::Zone::Device) + ")");
        }
    }
    if (team) {
        int64_t mission = 0;
        if (message.params && !message.params->empty()) {
            const std::string& v = message.params->front().value;
            // Text that does not begin with a number leaves `mission` at 0. This reads the first
            // parameter, while the tap on the bubble in bindCell reads the last.
            std::from_chars(v.data(), v.data() + v.size(), mission);
        }
        if (auto type = part<engine::Label>(*cell, "labType")) {
            type->setText(TeamConsts::getMissionStr(mission).value_or(""));
        }
    }

    double bubbleW = 0;
    double bubbleH = 0;
    if (message.isVoice) {
        const double full = cell->getParamReal("voiceWidth");
        const double seconds = static_cast<double>(voiceSeconds(message));
        // The bar grows from 70 to its full width over 60 seconds: with a full width of 270, 0
        // seconds give 70, 30 give 170, and 60 or more give 270. The inner max keeps the upper
        // bound from falling below the lower one, which std::clamp does not allow.
        const double width = std::clamp(seconds / 60.0 * (full - kVoiceBarMin) + kVoiceBarMin, kVoiceBarMin,
                                        std::max(full, kVoiceBarMin));
        auto bar = part(*cell, "imgVoice");
        bar->setSize({width, bar->getSize().height});
        part<engine::Label>(*cell, "labVoiceTime")->setText(std::to_string(voiceSeconds(message)) + "''");
        auto toText = part<engine::RichLabel>(*cell, "labVoiceToText");
        // The full width comes back before the text is set, since the bubble is sized from the
        // measured text further down.
        toText->setSize({cell->getParamReal("toTextWidth"), toText->getSize().height});
        toText->setText(message.getContent(false));
        if (auto icon = part<engine::Picture>(*cell, "imgVoiceIcon")) {
            const ChatManager& chat = ctx.modules().get<ChatManager>();
            // A reused cell may still show a frame of the animation, so it is put to rest unless
            // its voice is the one playing. The first test keeps a message without parameters from
            // matching when nothing plays.
            if (!(chat.getNowVoiceParam() && chat.getNowVoiceParam() == message.params)) {
                icon->loadTexture(kRestingVoiceIcon);
            }
        }
        bubbleW = std::max(width, toText->getContentSize().width);
        bubbleH = toText->getPosition().y + toText->getContentSize().height;
    } else {
        content->setText(message.getContent(false));
        const engine::Size size = content->getContentSize();
        if (team) {
            // A team bubble keeps its full width however short its text is.
            bubbleW = cell->getParamReal("bubbleWidth");
        } else {
            // The label shrinks to its text and the bubble adds a margin: a text of 100 by 24
            // gives a bubble of 120 by 40.
            content->setSize({size.width, content->getSize().height});
            bubbleW = size.width + 20;
        }
        bubbleH = size.height + 16;
    }
    bubble->setSize({bubbleW, bubbleH});
    // The cell is at least 60 high: a bubble at y 10 and 40 high would give 50 and is raised to
    // 60, while one at y 25 gives 65.
    cell->setSize({cell->getSize().width, std::max(bubble->getPosition().y + bubbleH, 60.0)});
}

void ChatView::removeCellsOf(int64_t playerId) {
    // Walked backwards, so that erasing an entry does not shift those still to be visited. `cell`
    // is a copy of the pointer and so outlasts the erased entry.
    for (size_t i = mChatShowList.size(); i-- > 0;) {
        const engine::Widget::Ptr cell = mChatShowList[i];
        const ChatManager::Record message = recordOf(*cell);
        if (message && message->playerId == playerId) {
            mCells.give(*mLvChat, cell);
            mChatShowList.erase(mChatShowList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // One layout after the loop covers all the removed cells.
    mLvChat->doLayout();
    mNoListArea->setVisible(mChatShowList.empty());
}

void ChatView::onNewMessage(const ChatManager::Record& message, const int64_t& channel) {
    const std::optional<int64_t> selected = getNowChannel();
    // With All selected a message of any channel is added; otherwise its channel must be the
    // selected one.
    if (selected && (*selected == channel || *selected == Channels::All)) {
        setMessage(message, true);
    }
}

void ChatView::onBlockPlayer(const int64_t& playerId) { removeCellsOf(playerId); }

void ChatView::onClearChannel(const int64_t& channel) {
    if (const std::optional<int64_t> selected = getNowChannel(); selected && *selected == channel) {
        // Choosing the channel again reloads its list from the model, and the text being typed is
        // saved and put back on the way.
        setChannel(*selected);
    }
}

// The event's text is not used; the window just moves to World, which also stands in for Laba in
// active and in the channel icons.
void ChatView::onSendLaba(const std::string&) { setChannel(ChatConsts::id(Channels::World)); }

void ChatView::onClickHide() { close(); }

void ChatView::onClickNewMessage() {
    mLvChat->jumpToBottom();
    mBtnNewMessage->setVisible(false);
}

void ChatView::onScrollToBottom() { mBtnNewMessage->setVisible(false); }

void ChatView::setTopExtraArea(const engine::Widget::Ptr& widget) {
    // A null widget takes the extra area away and the list returns to mLvChatStartY.
    mTopExtraArea = widget;
    updateListHeight();
}

void ChatView::updateListHeight() {
    AppContext& ctx = AppContext::current();
    const double screenH = ctx.game().getScreenSize().height;
    double top = mLvChatStartY;
    if (mTopExtraArea) {
        mTopExtraArea->setPosition(mTopExtraArea->getPositionX(), 0);
        top = mTopExtraArea->getScreenPosition().y + mTopExtraArea->getSize().height;
    }
    // On a screen 800 high with a bottom bar of 100 and a top of 160, the list gets 540. A top
    // that reaches below the bar's upper edge gives 0 instead of a negative height.
    const double height = std::max(0.0, screenH - mBottomArea->getSize().height - top);
    const engine::Vector2 at = mLvChat->getPosition();
    // `top` is a screen position, while setPosition counts from the parent, so the list moves by
    // the difference: at y 10, seen on screen at 110, a top of 160 moves it to 60.
    mLvChat->setPosition(at.x, at.y + (top - mLvChat->getScreenPosition().y));
    mLvChat->setSize({mLvChat->getSize().width, height});
    mLvChat->jumpToBottom();
}

// The loudspeaker banner.

void ChatView::checkLaba() {
    AppContext& ctx = AppContext::current();
    // checkLaba runs on a new loudspeaker message, on each change of channel and every second from
    // its own timer, so the banner goes by itself when its time is up. The old effect is disposed
    // of first, which keeps repeated runs from piling up effects.
    UIEffectManager::disposeIfLive(mEffectLaba);
    const ChatManager& chat = ctx.modules().get<ChatManager>();
    const ChatManager::Record& laba = chat.getLabaMessage();
    const std::optional<int64_t> selected = chat.getNowSelectChannel();
    // The end is exclusive: were the duration 10, a message sent at 1000 would still show at 1009
    // and be gone at 1010. The selected channel must also be one that shows the banner.
    const bool show = laba && laba->sendTime + ChatConsts::LABA_DURATION_TIME > ctx.gameManager().getServerTime() &&
                      selected && ChatConsts::checkChannelIsShowLaba(*selected);
    if (!show) {
        stopLaba();
        return;
    }
    mLabaArea->setVisible(true);
    // checkLaba comes back here every second, so the timer is created just once. stopLaba empties
    // mLabaTimer, which lets the next banner start a new one.
    if (!mLabaTimer) {
        mLabaTimer = setTimer(1.0, [this] { checkLaba(); });
    }
    // The sender's name is another player's text: escaped before it joins the markup.
    mLabLaba->setText(HtmlUtil::escape(CampConst::getCampNameForLog(laba->camp).name) +
                      HtmlUtil::escape(laba->playerName) + "：" + laba->getContent(false));
    mEffectLaba = ctx.modules().get<UIEffectManager>().play(kLabaEffect, mLabaArea);
    if (mEffectLaba) {
        const engine::Size s = mLabaArea->getSize();
        mEffectLaba->setPosition(s.width / 2, s.height / 2);
        mEffectLaba->setOrder(999);
    }
}

void ChatView::stopLaba() {
    // Works with no banner up as well, as timer and effect are each checked; deactive relies on
    // this.
    mLabaArea->setVisible(false);
    if (mLabaTimer) {
        killTimer(*mLabaTimer);
        mLabaTimer.reset();
    }
    UIEffectManager::disposeIfLive(mEffectLaba);
}

// The voice-playback display.

void ChatView::onNowPlayVoiceChange() { mVoice.onNowPlayVoiceChange(); }

void ChatView::animateVoice(const ChatParamList& playing) {
    for (const engine::Widget::Ptr& cell : mChatShowList) {
        const ChatManager::Record message = recordOf(*cell);
        auto area = part(*cell, "voiceArea");
        auto icon = part<engine::Picture>(*cell, "imgVoiceIcon");
        // fillPlayerCell hides the voice area of text messages, so these are passed over, as are
        // cells without such parts.
        if (!message || !area || !area->isVisible() || !icon) {
            continue;
        }
        // An empty `playing` matches no cell, not even a message without parameters, and so puts
        // every voice icon to rest.
        if (playing && message->params == playing) {
            // The cell moves on one frame per call: 1, then 2, then 3, which is drawn with the
            // resting icon, then 1 again.
            const int64_t frame = ChatPaneParts::nextVoiceFrame(*cell);
            icon->loadTexture(frame == 3 ? std::string(kRestingVoiceIcon)
                                         : "chat.VoiceIcon" + std::to_string(frame) + ".png");
        } else {
            icon->loadTexture(kRestingVoiceIcon);
        }
    }
}

// The tutorial.

void ChatView::checkGuide() {
    AppContext& ctx = AppContext::current();
    GuideManager& guide = ctx.modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != GuideConst::GuideType::CampChatFace) {
        return;
    }
    if (const std::optional<int64_t> selected = getNowChannel()) {
        // Step One points at the Camp tab and step Two at the face button. With Camp already
        // selected the guide therefore goes straight to Two, and on any other channel it goes back
        // to One.
        const int64_t step = *selected == Channels::Camp ? GuideConst::GuideStep::Two : GuideConst::GuideStep::One;
        if (guide.getCurrentGuideStepId() != step) {
            guide.setCurrentGuideStepId(step, true);
        }
    }
    mGuidePart.onActive();
}

// The input bar.

void ChatView::updateBarState() {
    // All six parts are hidden first and one branch then shows its own, so that two states of the
    // bar cannot overlap.
    for (const engine::Widget::Ptr& w : {mSendArea, mBtnMic, mLabSystemCantSend, mBtnJoin, mVoiceArea, mBtnKeyboard}) {
        w->setVisible(false);
    }
    const std::optional<int64_t> selected = getNowChannel();
    // No selection is treated as All, which ends in the hint and not in an input.
    const int64_t channel = selected.value_or(ChatConsts::id(Channels::All));
    if (channel == Channels::System || channel == Channels::Recruit || channel == Channels::All) {
        mLabSystemCantSend->setVisible(true);
    } else if (channel == Channels::Team &&
               !AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getHasTeam()) {
        mBtnJoin->setVisible(true);
    } else if (mShowKeyBoardArea) {
        mSendArea->setVisible(true);
        mBtnMic->setVisible(true);
    } else {
        mVoiceArea->setVisible(true);
        mBtnKeyboard->setVisible(true);
    }
}

// This keeps the text alone; the link parameters are already held per channel in mEditBoxParamList
// and need no saving on a switch.
void ChatView::saveInput(int64_t channel) { mEditBoxStrCache[channel] = mEditBox->getText(); }

void ChatView::restoreInput(int64_t channel) {
    auto it = mEditBoxStrCache.find(channel);
    mEditBox->setText(it == mEditBoxStrCache.end() ? std::string() : it->second);
}

void ChatView::addLink(int type, const ShareData& data) {
    std::optional<int64_t> selected = getNowChannel();
    // These three channels show a hint in place of the input, so the link is taken to World.
    // setChannel has then put World's saved text in the box, and the link is joined to that text
    // below.
    if (!selected || *selected == Channels::System || *selected == Channels::Recruit || *selected == Channels::All) {
        setChannel(ChatConsts::id(Channels::World));
        selected = getNowChannel();
        if (!selected) {
            return;
        }
    }
    LinkHelp::PackList& links = mEditBoxParamList[*selected];
    const LinkHelp::Packed packed =
        LinkHelp::packageParam(static_cast<ChatConsts::Param_Types>(type), ChatPaneParts::packDataOf(data), links);
    const std::string text = mEditBox->getText() + packed.display;
    // Text and link are counted together. A link that does not fit is refused whole: the box stays
    // as it was and nothing is recorded under its display text.
    if (ExtendString::GetStringLen(text) > ChatConsts::CHAT_MESSAGE_MAX_CHAT) {
        AppContext::current().modules().get<Message>().show(LanguageUtil::getLanguage(2303));
        return;
    }
    mEditBox->setText(text);
    // The display text is the key under which the link's parameter waits until onClickSend swaps
    // it for a placeholder. A pick without a parameter stays plain text.
    if (packed.param && !packed.param->value.empty()) {
        links[packed.display] = *packed.param;
    }
}

void ChatView::onClickSend() {
    AppContext& ctx = AppContext::current();
    const std::string text = mEditBox->getText();
    if (text.empty()) {
        ctx.modules().get<Message>().show(LanguageUtil::getLanguage(2300));
        return;
    }
    const std::optional<int64_t> selected = getNowChannel();
    if (!selected) {
        return;
    }
    LinkHelp::PackList& links = mEditBoxParamList[*selected];
    // The links must still be there for this step, so they are cleared further down.
    PlaceholderText out = replaceLinksWithPlaceholders(text, links);
    ChatSendArgs send;
    send.channel = static_cast<int>(*selected);
    send.isVoice = ChatConsts::id(ChatConsts::ChatType::Normal);
    send.content = std::move(out.text);
    send.params = std::make_shared<const std::vector<ChatParam>>(std::move(out.params));
    // Box and links are emptied once both have been read and before the event goes out, so a
    // handler already finds the input ready for the next message.
    mEditBox->setText("");
    links.clear();
    ctx.globalEvents().dispatchEvent(Event::CHAT_SEND_MESSAGE, send);
}

void ChatView::onClickFace() {
    if (mGuide) {
        AppContext::current().modules().get<Guide>().closeGuideView();
        // Cleared so that a later setChannel does not take the guide up again through this flag.
        mGuide = false;
    }
    mFacePicker.open(AppContext::current().game().ui(), mShowArea);
}

void ChatView::onClickMic() {
    // The choice holds across channels until the keyboard button or the next activation sets it
    // back.
    mShowKeyBoardArea = false;
    updateBarState();
}

void ChatView::onClickKeyboard() {
    mShowKeyBoardArea = true;
    updateBarState();
}

void ChatView::onClickJoin() {
    if (getNowChannel() != std::optional<int64_t>(ChatConsts::id(Channels::Team))) {
        return;
    }
    AppContext& ctx = AppContext::current();
    // The join button raises TEAM_CREATE without a mission, and the notice follows at once,
    // whatever comes of the request.
    ctx.globalEvents().dispatchEvent(Event::TEAM_CREATE, TeamConsts::MissionType::None, int64_t(0), int64_t(0),
                                     TeamCreateParams{});
    ctx.modules().get<Message>().show(LanguageUtil::getLanguage(2302));
}

void ChatView::onClickPlayVoice() {
    // setChannel reads this setting back when Team is next selected.
    AppContext::current().modules().get<SettingsManager>().setTeamVocieAutoPlay(mCbxPlayVoice->isSelected());
}

void ChatView::onClickLaba() { AppContext::current().globalEvents().dispatchEvent(Event::OPEN_CHAT_LABA_VIEW); }

void ChatView::onTeamIdChange() {
    // Having a team decides the bar on Team alone, so other channels need no refresh.
    if (getNowChannel() == std::optional<int64_t>(ChatConsts::id(Channels::Team))) {
        updateBarState();
    }
}

void ChatView::onVoiceBegan() {
    if (!PushToTalk::permitted(AppContext::current())) {
        return;
    }
    ChatManager::RecordingParam param;
    // The channel is noted as the recording starts, so changing tabs while speaking does not alter
    // `param`. Without a selection it is 0.
    param.channel = getNowChannel().value_or(0);
    mTalk->start(param);
}

void ChatView::stopRecording(bool send) {
    // mTalk is empty until configUI has created it.
    if (mTalk) {
        mTalk->stop(send);
    }
}

void ChatView::reportKeyboard(bool up) {
    AppContext& ctx = AppContext::current();
    ctx.modules().get<ChatManager>().setKeyboardUp(up);
    const char* text = up ? "ChatView: the keyboard rose" : "ChatView: the keyboard fell";
    // Error level on purpose: the faction quiz reads these lines on devices.
    log_error(text);
    ctx.modules().get<DebugManager>().addLog(DebugManager::DebugLogType::System, text);
}

// Paired with onInputEnded; deactive reports the fall as well, for a window closed while typing.
void ChatView::onInputBegan() { reportKeyboard(true); }

void ChatView::onInputEnded() { reportKeyboard(false); }
