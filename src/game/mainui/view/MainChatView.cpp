/*
 * Shows the latest chat messages in a fixed set of line widgets, with a channel menu, a fold
 * button, a scrolling laba strip and an assist button. The widgets are cloned once in configUI and
 * refilled afterwards: a new message or a new channel leads to updateChatList, which clears every
 * line and fills those it needs from pickLines. mSelectChannel holds the filter and outlives a
 * closing of the view. The laba strip runs on two timers and a tween, which startLaba sets up and
 * stopLaba cancels.
 */
#include "game/mainui/view/MainChatView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/LinkHelp.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

namespace {

namespace WE = engine::WidgetEvents;
using ChatConsts::Channels;

// Room for the channel icon, then for the faction icon.
constexpr const char* kIconRoom = "           ";
constexpr const char* kCampRoom = "            ";
// The faction picture is drawn at nine tenths of 58 by 27, that is 52.2 by 24.3.
constexpr double kLabaCampWidth = 58 * 0.9;
constexpr double kLabaCampHeight = 27 * 0.9;

// System messages and messages with player id 0 show no sender. lineText and fillLine both ask
// here, so the room left in the text and the faction picture appear together.
bool showsSender(const ChatVo& message) {
    return message.channel != ChatConsts::id(Channels::System) && message.playerId != 0;
}

// The name is the player's own text, so it is escaped before it enters the markup; the entities
// around it are added outside the escape so that they keep their meaning.
std::string senderName(const ChatVo& message, const char* colour) {
    return HtmlUtil::color("&lb;" + HtmlUtil::escape(message.playerName) + "&rb;", colour);
}

} // namespace

// Walks from the end of the list so that the limit keeps the last entries, then reverses them back
// into list order. With a limit of 3 and A, B, C, D, where C belongs to the system box, it
// collects D, B, A and returns A, B, D. Entries without a message are dropped, which lets fillLine
// dereference the message unchecked.
std::vector<ChatManager::RecentEntry> MainChatView::pickLines(const std::vector<ChatManager::RecentEntry>& recent) {
    std::vector<ChatManager::RecentEntry> picked;
    for (auto it = recent.rbegin(); it != recent.rend() && picked.size() < ChatConsts::MAIN_SHOW_MAX_NUM; ++it) {
        if (it->message && it->message->location != ChatConsts::id(ChatConsts::ChatLocation::SystemBox)) {
            picked.push_back(*it);
        }
    }
    std::reverse(picked.begin(), picked.end());
    return picked;
}

// The leading blanks keep the text clear of the icons, which are separate widgets lying on the
// line; the second stretch is added only when a sender is shown.
std::string MainChatView::lineText(const ChatVo& message) {
    std::string text = kIconRoom;
    if (showsSender(message)) {
        text += kCampRoom;
        text += senderName(message, kNameColour);
    }
    return text + message.getContent(true);
}

// Here the faction picture is part of the text itself, so no blanks are needed, and the sender is
// always named.
std::string MainChatView::labaText(const ChatVo& message) {
    return HtmlUtil::imgSize(CampConst::CampIcon(message.camp), kLabaCampWidth, kLabaCampHeight) +
           senderName(message, kLabaNameColour) + message.getContent(true);
}

// Changes the widths of the list, the line template and the background. It has to run before
// configUI clones the template, since lines that already exist are not touched.
void MainChatView::narrowToStrip() {
    constexpr double kListWidth = 468;
    constexpr double kContentWidth = 464;
    constexpr double kBgWidth = 478;
    constexpr double kChatAreaY = -2;
    auto setWidth = [](engine::Widget& w, double width) { w.setSize({width, w.getSize().height}); };
    setWidth(*getWidget("lvChat"), kListWidth);
    engine::Widget::Ptr line = getWidget("templateChatItem");
    setWidth(*line, kListWidth);
    setWidth(*line->seek<engine::Widget>("labContent"), kContentWidth);
    setWidth(*getWidget("imgChatBg"), kBgWidth);
    engine::Widget::Ptr area = getWidget("chatArea");
    area->setPosition(area->getPositionX(), kChatAreaY);
}

void MainChatView::configUI() {
    mLvChat = getWidget<engine::ListView>("lvChat");
    mLineTemplate = getWidget("templateChatItem");
    mChatBg = getWidget("imgChatBg");
    mBtnExtend = getWidget("btnExtend");
    mImgArrow = getWidget("imgArrow");
    mBtnNowChannel = getWidget("btnNowChannel");
    mBtnLab = getWidget<engine::Label>("btnLab");
    mChannelArea = getWidget("channelArea");
    mChannelTemplate = getWidget("tempalteChannelItem");
    mBtnAssist = getWidget("btnAssist");
    mImgHelp = getWidget("imgHelp");
    mLabaArea = getWidget("labaArea");
    mLabaClipArea = getWidget("labaClipArea");
    mLabaContent = getWidget<engine::RichLabel>("labLabaContent");
    getWidget("chatArea");

    // Cloned here, after a subclass has sized the templates.
    mLineTemplate->setVisible(false);
    // As many lines as pickLines can return, so every picked entry has a widget and mLines needs
    // no range check later.
    for (size_t i = 0; i < ChatConsts::MAIN_SHOW_MAX_NUM; ++i) {
        engine::Widget::Ptr line = mLineTemplate->clone();
        line->setParam("scale_disabled", int64_t{1});
        mLvChat->pushBackItem(line);
        mLines.push_back(line);
    }
    mChannelTemplate->setVisible(false);
    // One item fewer than there are channels, because the menu leaves out the selected one. The
    // list must not be empty: the size is unsigned, and taking 1 from 0 would wrap around.
    const size_t items = ChatConsts::getViewShowList().size() - 1;
    const double itemHeight = mChannelTemplate->getSize().height;
    for (size_t i = 0; i < items; ++i) {
        engine::Widget::Ptr item = mChannelTemplate->clone();
        item->setParam("scale_disabled", int64_t{1});
        // Items are stacked from the template's position in steps of its height: with a height of
        // 40 the third one is offset by 80.
        item->setPosition(mChannelTemplate->getPositionX(),
                          mChannelTemplate->getPositionY() + static_cast<double>(i) * itemHeight);
        if (auto line = item->seek<engine::Widget>("imgBottomLine")) {
            line->setVisible(i > 0);
        }
        mChannelArea->addChild(item);
        mChannelItems.push_back(item);
    }
    mChannelArea->setVisible(false);
    mBtnExtend->setParam("scale_disabled", int64_t{1});
    mBtnAssist->setParam("scale_disabled", int64_t{1});
    // onClickAssist plays a sound of its own.
    mBtnAssist->setParam("audio_enable", int64_t{0});
}

// Needs the lines and menu items made by configUI, as it binds a handler to each of them.
void MainChatView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MainChatView::onClickChatAreaHandler>(mLvChat, WE::Clicked);
    bindEvent(mBtnExtend, WE::Clicked, [this](const engine::WidgetEvent&) { setChatIsExend(!mIsExtend, true); });
    bindEvent<&MainChatView::openChannelMenu>(mBtnNowChannel, WE::Clicked);
    bindEvent<&MainChatView::onClickAssist>(mBtnAssist, WE::Clicked);
    bindEvent<&MainChatView::onClickAssist>(mImgHelp, WE::Clicked);
    for (const auto& item : mChannelItems) {
        // A handler holding its own item by shared pointer could keep that item alive for good;
        // the weak pointer avoids the cycle.
        std::weak_ptr<engine::Widget> weak = item;
        bindEvent(item, WE::Clicked, [this, weak](const engine::WidgetEvent&) {
            auto it = weak.lock();
            closeChannelMenu();
            // Items left over when the menu was filled carry no type, so a click on one only
            // closes the menu.
            if (it && it->hasParam("type")) {
                selectChannel(it->getParamInt("type"));
            }
        });
    }
    for (const auto& line : mLines) {
        if (auto content = line->seek<engine::RichLabel>("labContent")) {
            content->setTouchEnabled(true);
            bindEvent(content, WE::LinkTouched,
                      [](const engine::WidgetEvent& e) { LinkHelp::parseLinkValue(e.value); });
        }
    }
}

void MainChatView::unbindAllEvents() { View::unbindAllEvents(); }

// These listeners sit on the managers, not on the global bus, so the base class does not know
// them; each one added here needs its counterpart in removeAllGlobalEventHandler.
void MainChatView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& chat = app().modules().get<ChatManager>();
    chat.addEventListener<&MainChatView::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
    chat.addEventListener<&MainChatView::onClearChannel>(ChatManager::LocalEvent::CLEAR_CHANNEL_MESSAGE, this);
    chat.addEventListener<&MainChatView::startLaba>(ChatManager::LocalEvent::NEW_LABA, this);
    app().modules().get<CampAssistManager>().addEventListener<&MainChatView::updateAssistRedPoint>(
        CampAssistManager::LocalEvent::ASSIST_REPPOINT_CHANGE, this);
    auto& unlock = app().modules().get<ModuleOpenManager>();
    unlock.addEventListener<&MainChatView::updateAssistVisible>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    unlock.addEventListener<&MainChatView::updateAssistVisible>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                                this);
}

// Uses find so that a manager already gone is skipped, and leaves the base class's own handlers to
// the last.
void MainChatView::removeAllGlobalEventHandler() {
    if (auto* chat = app().modules().find<ChatManager>()) {
        chat->removeEventListener<&MainChatView::onNewMessage>(ChatManager::LocalEvent::NEW_MESSAGE, this);
        chat->removeEventListener<&MainChatView::onClearChannel>(ChatManager::LocalEvent::CLEAR_CHANNEL_MESSAGE, this);
        chat->removeEventListener<&MainChatView::startLaba>(ChatManager::LocalEvent::NEW_LABA, this);
    }
    if (auto* assist = app().modules().find<CampAssistManager>()) {
        assist->removeEventListener<&MainChatView::updateAssistRedPoint>(
            CampAssistManager::LocalEvent::ASSIST_REPPOINT_CHANGE, this);
    }
    if (auto* unlock = app().modules().find<ModuleOpenManager>()) {
        unlock->removeEventListener<&MainChatView::updateAssistVisible>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                        this);
        unlock->removeEventListener<&MainChatView::updateAssistVisible>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    }
    View::removeAllGlobalEventHandler();
}

void MainChatView::active(const ViewArgs& args) {
    View::active(args);
    // Needed even though selectChannel also refreshes: on a later activation the channel is
    // already chosen and selectChannel is not called.
    updateChatList();
    checkLaba();
    // Expanded at every activation: the flag is turned so that the call below acts.
    mIsExtend = false;
    setChatIsExend(true, false);
    // Only the first activation falls back to the All channel; after that the player's choice is
    // kept.
    if (!mSelectChannel) {
        selectChannel(ChatConsts::id(Channels::All));
    }
    updateAssistRedPoint();
    updateAssistVisible();
}

bool MainChatView::deactive() {
    if (mMenuOpen) {
        closeChannelMenu();
    }
    // Stops the timers and the tween but not the effect, which is disposed separately on the next
    // line. Whether the strip shows again is decided by checkLaba at the next activation.
    stopLaba();
    UIEffectManager::disposeIfLive(mLabaEffect);
    return View::deactive();
}

void MainChatView::onClickChatAreaHandler() {
    app().globalEvents().dispatchEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{});
}

void MainChatView::clearLine(const engine::Widget::Ptr& line) {
    if (auto icon = line->seek<engine::Picture>("imgChannel")) {
        icon->loadTexture("");
    }
    if (auto content = line->seek<engine::RichLabel>("labContent")) {
        content->setText("");
    }
    line->removeParam("data");
    // The height goes to zero as well, so that an unused line takes up no room of its own in the
    // list; fillLine gives it back.
    line->setSize({line->getSize().width, 0});
    line->setVisible(false);
}

// Expects an entry with a message, as pickLines delivers. The channel icon follows the entry's
// channel, not the one stored in the message.
void MainChatView::fillLine(const engine::Widget::Ptr& line, const ChatManager::RecentEntry& entry) {
    const ChatVo& message = *entry.message;
    if (auto icon = line->seek<engine::Picture>("imgChannel")) {
        icon->loadTexture(URLManager::getChatChannelIconURL(std::to_string(entry.channel)));
    }
    if (auto camp = line->seek<engine::Picture>("imgCamp")) {
        camp->setVisible(showsSender(message));
        if (showsSender(message)) {
            camp->loadTexture(std::string(CampConst::CampIcon(message.camp)));
        }
    }
    auto content = line->seek<engine::RichLabel>("labContent");
    // The text comes first because the height is measured from it: content 40 high makes a line of
    // 44.
    content->setText(lineText(message));
    const double height = content->getContentSize().height;
    content->setSize({content->getSize().width, height});
    line->setSize({line->getSize().width, height + 4});
    // The line gets its own copy of the entry, independent of the picked list, which ends with
    // updateChatList.
    line->setParamObject("data", std::make_shared<ChatManager::RecentEntry>(entry));
    line->setVisible(true);
}

void MainChatView::updateChatList() {
    for (const auto& line : mLines) {
        clearLine(line);
    }
    std::optional<int64_t> channel = mSelectChannel;
    // All is not a filter of its own; it is turned into an empty optional before the manager is
    // asked.
    if (channel == ChatConsts::id(Channels::All)) {
        channel.reset();
    }
    const auto picked = pickLines(app().modules().get<ChatManager>().getRecentMessageList(channel));
    for (size_t i = 0; i < picked.size(); ++i) {
        fillLine(mLines[i], picked[i]);
    }
    // The lines have just changed height, so the list is laid out before the jump; otherwise the
    // bottom would be that of the old layout.
    mLvChat->doLayout();
    mLvChat->jumpToBottom();
}

void MainChatView::setChatIsExend(bool extend, bool animate) {
    // Nothing happens when the state is already right, which is why active turns the flag before
    // calling.
    if (mIsExtend == extend) {
        return;
    }
    mIsExtend = extend;
    // A fold still in progress would go on moving the background after the new position is set.
    TweenLite::killTweenOf(mChatBg);
    // Both are anchored at their middle, so the mirror leaves the button where it stands.
    const double mirror = extend ? 1 : -1;
    // Taking the absolute value first makes the sign depend on the state alone: a scale of 0.8
    // becomes -0.8 when folded, however often it is flipped.
    mBtnExtend->setScaleX(std::abs(mBtnExtend->getScale().x) * mirror);
    mImgArrow->setScaleX(std::abs(mImgArrow->getScale().x) * mirror);
    // Folded, the background sits one full width to the left, at -478 for a width of 478, and is
    // transparent. Both branches below end at these same values.
    const double x = extend ? kExpandedBgX : -mChatBg->getSize().width;
    const double opacity = extend ? 1 : 0;
    if (animate) {
        TweenOptions o;
        o.x = x;
        o.alpha = opacity;
        TweenLite::to(mChatBg, kFoldTime, std::move(o));
    } else {
        mChatBg->setPosition(x, mChatBg->getPositionY());
        mChatBg->setOpacity(opacity);
    }
}

void MainChatView::selectChannel(int64_t channel) {
    if (mSelectChannel == channel) {
        return;
    }
    // Stored before the refresh, since updateChatList reads the filter from this field.
    mSelectChannel = channel;
    mBtnLab->setText(ChatConsts::getChannelName(channel).value_or(""));
    updateChatList();
}

// Fills the menu from the end of the channel list, leaving out the selected channel and those the
// manager says not to show. With 5 items and 3 channels left, the first three get a type and a
// name, the area becomes three items high, and the other two are hidden.
void MainChatView::openChannelMenu() {
    if (!mSelectChannel) {
        return;
    }
    const auto& chat = app().modules().get<ChatManager>();
    const auto list = ChatConsts::getViewShowList();
    size_t filled = 0;
    for (auto it = list.rbegin(); it != list.rend() && filled < mChannelItems.size(); ++it) {
        const int64_t channel = ChatConsts::id(*it);
        if (channel == *mSelectChannel || !chat.checkChannelIsShow(channel)) {
            continue;
        }
        const auto& item = mChannelItems[filled++];
        item->setParam("type", channel);
        if (auto label = item->seek<engine::Label>("labChannel")) {
            label->setText(ChatConsts::getChannelName(channel).value_or(""));
        }
        item->setVisible(true);
    }
    const double itemHeight = mChannelTemplate->getSize().height;
    mChannelArea->setSize({mChannelArea->getSize().width, static_cast<double>(filled) * itemHeight});
    for (size_t i = filled; i < mChannelItems.size(); ++i) {
        // Removes the type of an earlier opening, which the click handler would otherwise take as
        // a choice.
        mChannelItems[i]->removeParam("type");
        mChannelItems[i]->setVisible(false);
    }
    mMenuOpen = true;
    showFullScreenMaskView(mChannelArea, nullptr, std::nullopt, true, true, [this] { closeChannelMenu(); });
}

void MainChatView::closeChannelMenu() {
    if (!mMenuOpen) {
        return;
    }
    // Cleared before the mask is hidden, so if hiding were to call back into this method, the
    // guard above would end it.
    mMenuOpen = false;
    hideFullScreenMaskView(mChannelArea);
    mChannelArea->setVisible(false);
}

// Decides at activation whether the last laba is still fresh. One younger than kLabaShowTime is
// started again from the beginning, with its full showing time; an older one, or none, hides the
// strip.
void MainChatView::checkLaba() {
    const ChatManager::Record& laba = app().modules().get<ChatManager>().getLabaMessage();
    if (laba && app().gameManager().getClientTime() - laba->sendTime < static_cast<int64_t>(kLabaShowTime)) {
        startLaba();
        return;
    }
    hideLaba();
}

// Cancels whatever is running but leaves the strip and its effect as they are, because startLaba
// calls this just before showing the next one.
void MainChatView::stopLaba() {
    TweenLite::killTweenOf(mLabaContent);
    if (mLabaHideTimer) {
        killTimer(*mLabaHideTimer);
        mLabaHideTimer.reset();
    }
    if (mLabaScrollTimer) {
        killTimer(*mLabaScrollTimer);
        mLabaScrollTimer.reset();
    }
}

void MainChatView::hideLaba() {
    mLabaArea->setVisible(false);
    UIEffectManager::disposeIfLive(mLabaEffect);
}

void MainChatView::startLaba() {
    const ChatManager::Record& laba = app().modules().get<ChatManager>().getLabaMessage();
    if (!laba) {
        return;
    }
    // Without this, the previous laba's hide timer would cut the new one short.
    stopLaba();
    // Starts at the clip area's right edge and ends at minus the text width: with a clip of 400
    // and a text of 300, x runs from 400 to -300.
    mLabaContent->setPosition(mLabaClipArea->getSize().width, mLabaContent->getPositionY());
    mLabaContent->setText(labaText(*laba));
    // Measured after the text is set, and captured by value for the delayed scroll.
    const double width = mLabaContent->getContentSize().width;
    mLabaContent->setSize({width, mLabaContent->getSize().height});
    mLabaArea->setVisible(true);
    // An effect still playing from the previous laba is kept, so messages in quick succession do
    // not stack effects.
    if (!mLabaEffect) {
        mLabaEffect = app().modules().get<UIEffectManager>().play(kLabaEffect, mLabaArea);
        if (mLabaEffect) {
            mLabaEffect->setOrder(999);
            const auto size = mLabaArea->getSize();
            mLabaEffect->setPosition(size.width / 2, size.height / 2);
        }
    }
    if (width > 0) {
        mLabaScrollTimer = setTimer(kLabaScrollDelay, [this, width] {
            // The timer repeats, so it is killed on its first call; resetting the id keeps
            // stopLaba from killing it a second time.
            killTimer(*mLabaScrollTimer);
            mLabaScrollTimer.reset();
            TweenOptions o;
            o.x = -width;
            TweenLite::to(mLabaContent, kLabaScrollTime, std::move(o));
        });
    }
    // Starts together with the scroll delay, so the showing time includes that delay. An empty
    // text gets no scroll but is hidden all the same.
    mLabaHideTimer = setTimer(kLabaShowTime, [this] {
        killTimer(*mLabaHideTimer);
        mLabaHideTimer.reset();
        hideLaba();
    });
}

// The two states are independent: one shows the help picture, the other puts a tip icon near the
// button's right edge.
void MainChatView::updateAssistRedPoint() {
    const auto& assist = app().modules().get<CampAssistManager>();
    mImgHelp->setVisible(assist.getRedPointState(CampAssistManager::RedPointType::HasData));
    if (assist.getRedPointState(CampAssistManager::RedPointType::Award)) {
        ThingTipIcon::show(mBtnAssist, mBtnAssist->getSize().width - 5, 10);
    } else {
        ThingTipIcon::hide(mBtnAssist);
    }
}

// Runs at activation and whenever modules are unlocked, so the button appears without reopening
// the view.
void MainChatView::updateAssistVisible() {
    mBtnAssist->setVisible(
        app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForcesAssist));
}

// Shared by the assist button and the help picture, so both give the same sound and open the same
// module.
void MainChatView::onClickAssist() {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kAssistSound)), 1, 1);
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::ForcesAssist);
}
