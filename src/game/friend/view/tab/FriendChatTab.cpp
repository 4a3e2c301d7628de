/*
 * Shows the friend chat tab's left side, a Recent page of private chat partners and a Contact page
 * of collapsible groups, and selects whose chat the pane shows. Page and group clicks go to
 * setPage and setGroup, which rebuild the rows from the managers; a row click goes to setChatId.
 * Both pages share one set of pooled rows, mItemList, inside one container, mContactItemArea,
 * which moves between the two lists. Manager events rebuild or patch what is on screen, mostly
 * after checking the page. configUI has to run before bindAllEvents, and active is undone by
 * resetView.
 */
#include "game/friend/view/tab/FriendChatTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/StatePicture.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/friend/model/FriendManager.h"
#include "game/queryInfo/QueryInfoConst.h"
#include "game/queryInfo/QueryInfoEvents.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace WE = engine::WidgetEvents;
namespace Page = FriendConsts::FriendPage;
namespace Group = FriendConsts::FriendGroup;

// Colour strings come both with and without a leading "#", and both forms go through the same
// Color::convertToRGB call.
constexpr const char* kPageSelected = "cab77a";
constexpr const char* kPageNotSelected = "c6c4bb";
constexpr const char* kFriendChatTabOfflineName = "#ffffff";
constexpr const char* kOtherFactionName = "#aa0000";
constexpr const char* kOwnFactionName = "#d6c1a5";
// Text ids looked up through LanguageUtil; the second is appended to the elapsed offline time in a
// row.
constexpr int64_t kNoRecentText = 2223;
constexpr int64_t kOfflineSuffixText = 60034;
// Above every other child of the left area.
constexpr int kPageEffectOrder = 999;

// Null while the client shuts down.

engine::Color4F friendChatTabColourOf(std::string_view text) {
    // The view is copied into a std::string for the converter; alpha is fixed at 1, so these
    // colours are opaque.
    const Color::RGB c = Color::convertToRGB(std::string(text));
    return engine::Color4F{c.r, c.g, c.b, 1};
}

template <class T = engine::Widget>
std::shared_ptr<T> friendChatTabPart(const engine::Widget& w, std::string_view name) {
    return w.seek<T>(name);
}

TeamManager& team() { return app().modules().get<TeamManager>(); }
int64_t ownCamp() { return app().modules().get<RoleManager>().getRoleBaseVo().getCampId(); }

} // namespace

// The callbacks capture this, so the helpers must not outlive the tab; as members they are
// destroyed with it. mVoice is built from mMute, so mMute has to be declared before it in the
// class, because members are initialised in declaration order and not in the order written here.
FriendChatTab::FriendChatTab(const ViewInit& init)
    : View(init), mFacePicker([this](int type, const ShareData& data) { addLink(type, data); }),
      mMute(AppContext::current()),
      mVoice(
          *this, mMute, [this](const ChatParamList& playing) { animateVoice(playing); },
          [this] { ChatPaneParts::restVoiceIcons(mChatShowList); }) {}

FriendChatTab::~FriendChatTab() = default;

// Gives the player bound to a row. removeAllItem overwrites "data" with an empty parameter when it
// pools a row, so callers test the result for null before using it.
std::shared_ptr<PlayerLivethingVo> FriendChatTab::recordOfRow(const engine::Widget& row) {
    return row.getParamObject<PlayerLivethingVo>("data");
}

// The page is not stored as a number: it is read from the "page" parameter that configUI puts on
// the two page buttons. No selected button means no page, which is the state resetView leaves
// behind.
std::optional<int> FriendChatTab::getNowPage() const {
    return mNowPageBtn ? std::optional<int>(static_cast<int>(mNowPageBtn->getParamInt("page"))) : std::nullopt;
}

std::optional<int> FriendChatTab::getNowGroup() const {
    return mNowGroupBtn ? std::optional<int>(static_cast<int>(mNowGroupBtn->getParamInt("type"))) : std::nullopt;
}

std::shared_ptr<engine::Button> FriendChatTab::getGroupBtn(int group) const {
    auto it = mGroupBtnList.find(group);
    return it == mGroupBtnList.end() ? nullptr : it->second;
}

// With no page selected the left side is an empty optional, which equals no page number, so the
// answer is false. The event handlers rely on this to stay quiet after resetView.
bool FriendChatTab::isPage(int page) const { return getNowPage() == std::optional<int>(page); }

bool FriendChatTab::isGroupOpen(int group) const { return getNowGroup() == std::optional<int>(group); }

void FriendChatTab::configUI() {
    mLeftArea = getWidget("leftArea");
    mBtnPageRecent = getWidget<engine::Button>("btnPageRecent");
    mBtnPageContact = getWidget<engine::Button>("btnPageContact");
    mBtnAddFriend = getWidget<engine::Button>("btnAddFriend");
    mContactArea = getWidget("contactArea");
    mLvContact = getWidget<engine::ListView>("lvContact");
    mTemplateGroupItem = getWidget<engine::Button>("templateGroupItem");
    mRecentArea = getWidget("recentArea");
    mLvRecent = getWidget<engine::ListView>("lvRecent");
    mNoRecentArea = getWidget("noRecentArea");
    mContactItemArea = getWidget("contactItemArea");
    mTemplateItem = getWidget("templateItem");
    mRoleMenuLeftArea = getWidget("roleMenuLeftArea");
    mRoleMenuMidArea = getWidget("roleMenuMidArea");
    configPaneUI();

    // Templates are hidden but kept for cloning. Their clones are switched to visible explicitly,
    // here for groups and in getItem for rows.
    mTemplateItem->setVisible(false);
    mTemplateGroupItem->setVisible(false);
    // getNowPage reads this parameter back, so it must be set before either button is handed to
    // setPage.
    mBtnPageRecent->setParam("page", int64_t{Page::Recent});
    mBtnPageContact->setParam("page", int64_t{Page::Contact});
    for (const auto& button : {mBtnPageRecent, mBtnPageContact}) {
        button->setParam("scale_disabled", int64_t{1});
        friendChatTabPart(*button, "imgLight")->setVisible(false);
    }
    // Both lists end above the add-friend button.
    const double bottom = mBtnAddFriend->getScreenPosition().y;
    // Each list's height is the gap between its own top and the top of the add-friend button. For
    // example, a list at y 180 with the button at y 620 becomes 440 high; if the list started
    // below the button, the result would be clamped to 0.
    for (const auto& list : {mLvContact, mLvRecent}) {
        list->setSize({list->getSize().width, std::max(0.0, bottom - list->getScreenPosition().y)});
    }
    friendChatTabPart<engine::Label>(*mNoRecentArea, "labNoRecent")->setText(LanguageUtil::getLanguage(kNoRecentText));
    // One header button is cloned per group, in the order getGroupList gives, and that is also the
    // order on screen. The "type" parameter is what getNowGroup later returns and what
    // getListByGroup is asked for.
    for (int group : FriendConsts::getGroupList()) {
        auto button = std::dynamic_pointer_cast<engine::Button>(mTemplateGroupItem->clone());
        button->setVisible(true);
        button->setParam("type", int64_t{group});
        button->setParam("scale_disabled", int64_t{1});
        friendChatTabPart<engine::Label>(*button, "labTitle")->setText(FriendConsts::getGroupTitle(group));
        friendChatTabPart<engine::Label>(*button, "labTitle")->setTextColor(friendChatTabColourOf(BtnLblColor::NotSelected));
        mLvContact->pushBackItem(button);
        mGroupBtnList[group] = button;
    }
    mLvContact->doLayout();
    // The row container starts in neither list.
    mContactItemArea->removeFromParent();
}

// Walks mGroupBtnList, which configUI fills, so binding before configUI would leave the group
// headers without a click handler.
void FriendChatTab::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& button : {mBtnPageRecent, mBtnPageContact}) {
        // The handler is stored with the button's own event, so it keeps a weak pointer; a strong
        // one would make the button keep itself alive.
        bindEvent(button, WE::Clicked,
                  [this, weak = std::weak_ptr<engine::Button>(button)](const engine::WidgetEvent&) {
                      if (auto b = weak.lock()) {
                          onClickPage(b);
                      }
                  });
    }
    for (const auto& [group, button] : mGroupBtnList) {
        bindEvent(button, WE::Clicked,
                  [this, weak = std::weak_ptr<engine::Button>(button)](const engine::WidgetEvent&) {
                      if (auto b = weak.lock()) {
                          setGroup(b);
                      }
                  });
    }
    bindEvent<&FriendChatTab::onClickAddFriend>(mBtnAddFriend, WE::Clicked);
    bindPaneEvents();
}

// Each registration here has a counterpart in removeAllGlobalEventHandler with the same event and
// method. Change the two together, or a manager will go on calling a tab that is gone.
void FriendChatTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    using FE = FriendManager::LocalEvent;
    using CE = ChatManager::LocalEvent;
    // The INIT and CHANGE events of a list share a handler, because the handlers rebuild from the
    // manager's whole list and need no details of what changed.
    FriendManager& f = service<FriendManager>();
    f.addEventListener<&FriendChatTab::onFriendListChange>(FE::FRIEND_LIST_INIT, this);
    f.addEventListener<&FriendChatTab::onFriendListChange>(FE::FRIEND_LIST_CHANGE, this);
    f.addEventListener<&FriendChatTab::onFriendOnlineChange>(FE::FRIEND_ONLINE_CHANGE, this);
    f.addEventListener<&FriendChatTab::onBlackListChange>(FE::BLACK_LIST_INIT, this);
    f.addEventListener<&FriendChatTab::onBlackListChange>(FE::BLACK_LIST_CHANGE, this);
    f.addEventListener<&FriendChatTab::onApplyListChange>(FE::APPLY_LIST_CHANGE, this);
    f.addEventListener<&FriendChatTab::onFriendAttChange>(FE::FRIEND_ATT_CHANGE, this);
    f.addEventListener<&FriendChatTab::onBlackPlayer>(FE::BLACK_PLAYER, this);
    f.addEventListener<&FriendChatTab::onUnblackPlayer>(FE::UNBLACK_PLAYER, this);
    f.addEventListener<&FriendChatTab::onFriendInfoChange>(FE::FRIEND_INFO_CHANGE, this);
    TeamManager& t = team();
    t.addEventListener<&FriendChatTab::onTeammateListChange>(TeamManager::LocalEvent::TEAMMATE_TOTAL_LIST_CHANGE, this);
    t.addEventListener<&FriendChatTab::onTeammateOnlineChange>(TeamManager::LocalEvent::TEAMMATE_ONLINE_STATE_CHANGE,
                                                               this);
    ChatManager& c = service<ChatManager>();
    c.addEventListener<&FriendChatTab::onPrivatePlayerListChange>(CE::PRIVATE_PLAYER_LIST_CHANGE, this);
    c.addEventListener<&FriendChatTab::onPrivateOnlineChange>(CE::PRIVATE_PLAYER_ONLINE_STATE_CHANGE, this);
    c.addEventListener<&FriendChatTab::onPrivateUnreadChange>(CE::PRIVATE_UNREAD_CHANGE, this);
    c.addEventListener<&FriendChatTab::onNewPrivateMessage>(CE::NEW_PRIVATE_MESSAGE, this);
    c.addEventListener<&FriendChatTab::onNowPlayVoiceChange>(CE::NOW_PLAY_VOICE_CHANGE, this);
}

void FriendChatTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // During shutdown the modules may already be gone, and their listener lists with them. That is
    // why this path uses liveModules and find, and checks each pointer, where the registering side
    // takes references.
    ModulesDefine* modules = liveModules();
    if (!modules) {
        return;
    }
    using FE = FriendManager::LocalEvent;
    using CE = ChatManager::LocalEvent;
    if (FriendManager* f = modules->find<FriendManager>()) {
        f->removeEventListener<&FriendChatTab::onFriendListChange>(FE::FRIEND_LIST_INIT, this);
        f->removeEventListener<&FriendChatTab::onFriendListChange>(FE::FRIEND_LIST_CHANGE, this);
        f->removeEventListener<&FriendChatTab::onFriendOnlineChange>(FE::FRIEND_ONLINE_CHANGE, this);
        f->removeEventListener<&FriendChatTab::onBlackListChange>(FE::BLACK_LIST_INIT, this);
        f->removeEventListener<&FriendChatTab::onBlackListChange>(FE::BLACK_LIST_CHANGE, this);
        f->removeEventListener<&FriendChatTab::onApplyListChange>(FE::APPLY_LIST_CHANGE, this);
        f->removeEventListener<&FriendChatTab::onFriendAttChange>(FE::FRIEND_ATT_CHANGE, this);
        f->removeEventListener<&FriendChatTab::onBlackPlayer>(FE::BLACK_PLAYER, this);
        f->removeEventListener<&FriendChatTab::onUnblackPlayer>(FE::UNBLACK_PLAYER, this);
        f->removeEventListener<&FriendChatTab::onFriendInfoChange>(FE::FRIEND_INFO_CHANGE, this);
    }
    if (TeamManager* t = modules->find<TeamManager>()) {
        t->removeEventListener<&FriendChatTab::onTeammateListChange>(
            TeamManager::LocalEvent::TEAMMATE_TOTAL_LIST_CHANGE, this);
        t->removeEventListener<&FriendChatTab::onTeammateOnlineChange>(
            TeamManager::LocalEvent::TEAMMATE_ONLINE_STATE_CHANGE, this);
    }
    if (ChatManager* c = modules->find<ChatManager>()) {
        c->removeEventListener<&FriendChatTab::onPrivatePlayerListChange>(CE::PRIVATE_PLAYER_LIST_CHANGE, this);
        c->removeEventListener<&FriendChatTab::onPrivateOnlineChange>(CE::PRIVATE_PLAYER_ONLINE_STATE_CHANGE, this);
        c->removeEventListener<&FriendChatTab::onPrivateUnreadChange>(CE::PRIVATE_UNREAD_CHANGE, this);
        c->removeEventListener<&FriendChatTab::onNewPrivateMessage>(CE::NEW_PRIVATE_MESSAGE, this);
        c->removeEventListener<&FriendChatTab::onNowPlayVoiceChange>(CE::NOW_PLAY_VOICE_CHANGE, this);
    }
}

// Opens on the newest state of the managers: with private partners it selects the first one and
// the Recent page, otherwise it shows Contact with the friend group unfolded if there are friends.
void FriendChatTab::active(const ViewArgs& args) {
    View::active(args);
    const auto& partners = service<ChatManager>().getPrivatePlayerList();
    if (!partners.empty()) {
        // Selecting the partner before the page matters for the highlight: setPage builds the
        // rows, and setRecentList then marks the one whose id equals mNowChatPlayerId.
        setChatId(partners.front()->getID(), true);
        setPage(mBtnPageRecent);
    } else {
        setPage(mBtnPageContact);
        // setPage has just drawn Contact with no group open; setGroup unfolds the friend group and
        // draws it again with rows.
        if (!service<FriendManager>().getFriendList().empty()) {
            setGroup(getGroupBtn(Group::Friend));
        }
        // No partner was chosen, so setChatId, which normally redraws the pane, was not called and
        // the pane is drawn directly.
        setChatShow(true, true);
    }
    // A second activation without a reset in between keeps the running timer instead of starting
    // another one.
    if (!mTimer) {
        mTimer = setTimer(kOnlineQuerySeconds, [this] { onOnlineTimer(); });
    }
    checkAddFriendThingtip();
    setGroupBtnTitle();
    setNowSendType(SendType::Text);
}

bool FriendChatTab::deactive() {
    // Cleanup depends on the base class reporting true, and the same value is passed on to the
    // caller.
    const bool was = View::deactive();
    if (was) {
        resetView();
    }
    return was;
}

void FriendChatTab::resetView() {
    // Passing the open group's own button to setGroup closes it, which also returns its rows to
    // the pool. The next activation therefore starts with all groups folded.
    if (mNowGroupBtn) {
        setGroup(mNowGroupBtn);
    }
    if (mTimer) {
        killTimer(*mTimer);
        // Clearing the handle is what lets active start the timer again.
        mTimer.reset();
    }
    mVoice.stopTimer();
    // With no page selected, the page-bound event handlers return early, and the next setPage call
    // is not taken for a repeat of the current page.
    setPage(nullptr);
    setChatId(std::nullopt);
    resetPane();
}

// Pages.

void FriendChatTab::onClickPage(const std::shared_ptr<engine::Button>& button) { setPage(button, true); }

// Switches page, or with a null button selects none and hides both areas. Choosing the current
// page again does nothing, so it neither rebuilds rows nor sends a query.
void FriendChatTab::setPage(const std::shared_ptr<engine::Button>& button, bool cusShowEffect) {
    if (button == mNowPageBtn) {
        return;
    }
    auto look = [](const std::shared_ptr<engine::Button>& b, bool on) {
        if (!b) {
            return;
        }
        friendChatTabPart(*b, "imgLight")->setVisible(on);
        friendChatTabPart<engine::Label>(*b, "labTitle")->setTextColor(friendChatTabColourOf(on ? kPageSelected : kPageNotSelected));
    };
    look(mNowPageBtn, false);
    // The old button must lose its look before this assignment and the new one gets it afterwards,
    // since both calls go through mNowPageBtn. The page number below is read from the new button.
    mNowPageBtn = button;
    look(mNowPageBtn, true);
    const std::optional<int> page = getNowPage();
    mContactArea->setVisible(page == std::optional<int>(Page::Contact));
    mRecentArea->setVisible(page == std::optional<int>(Page::Recent));
    if (!page) {
        return;
    }
    // The rows are drawn at once from the data at hand, then a state query goes out; changed
    // states come back through onPrivateOnlineChange or onTeammateOnlineChange, which redraw.
    if (*page == Page::Recent) {
        setRecentList();
        getOnlineState(QueryInfoConst::OnlineSouceType::FriendRecent);
    } else {
        // mNowGroupBtn survives a visit to the Recent page, so a group left open is unfolded again
        // here.
        setGroupDataList();
        setGroupBtnTitle();
        getOnlineState(QueryInfoConst::OnlineSouceType::TeammateTotal);
    }
    if (cusShowEffect) {
        // The previous effect is disposed of first, so quick switching between pages does not
        // stack effects on the left area.
        UIEffectManager::disposeIfLive(mPageEffect);
        mPageEffect =
            app().modules().get<UIEffectManager>().play(*page == Page::Contact ? kToContactEffect : kToRecentEffect,
                                                        mLeftArea);
        if (mPageEffect) {
            mPageEffect->setOrder(kPageEffectOrder);
        }
    }
}

// Rows.

engine::Widget::Ptr FriendChatTab::getItem() {
    // Pooled rows come back with their click handlers still connected, so they are returned as
    // they are. The caller has to set "data" and call setItemInfo before the row shows anything
    // meaningful.
    if (!mItemCachePool.empty()) {
        engine::Widget::Ptr row = mItemCachePool.back();
        mItemCachePool.pop_back();
        return row;
    }
    engine::Widget::Ptr row = mTemplateItem->clone();
    row->setVisible(true);
    // The handlers below are stored on the row and its head picture, so they hold the row weakly
    // to avoid an ownership cycle.
    std::weak_ptr<engine::Widget> weak = row;
    auto head = friendChatTabPart(*row, "imgHead");
    head->setParam("scale_disabled", int64_t{1});
    row->setTouchEnabled(true);
    // Bound once; each tap acts on the player the row shows at that moment.
    mWidgetConnections.push_back(row->connect(WE::Clicked, [this, weak](const engine::WidgetEvent&) {
        auto r = weak.lock();
        if (auto vo = r ? recordOfRow(*r) : nullptr) {
            setChatId(vo->getID());
        }
    }));
    mWidgetConnections.push_back(head->connect(WE::Clicked, [this, weak](const engine::WidgetEvent&) {
        auto r = weak.lock();
        if (auto vo = r ? recordOfRow(*r) : nullptr) {
            // The id is copied before setChatId runs, so the menu opens for the tapped player even
            // if the selection change redraws the rows and rebinds this one.
            const int64_t id = vo->getID();
            setChatId(id);
            showRoleMenu(id, mRoleMenuLeftArea);
        }
    }));
    return row;
}

// Takes the rows off screen and into the pool. It runs before each rebuild, because both pages use
// the same mItemList and container.
void FriendChatTab::removeAllItem() {
    // Going backwards makes the pool hand rows out in their old order: rows A, B, C are pushed as
    // C, B, A, and getItem pops A first. A list that has barely changed thus tends to get the same
    // widget for the same position.
    for (auto it = mItemList.rbegin(); it != mItemList.rend(); ++it) {
        (*it)->removeFromParent();
        (*it)->setParam("data", engine::WidgetParam{});
        ThingTipIcon::hide(*it);
        mItemCachePool.push_back(*it);
    }
    mItemList.clear();
    // The height goes back to zero so that an empty container takes up no room; placeRows sets it
    // again.
    mContactItemArea->setSize({mContactItemArea->getSize().width, 0});
}

// Stacks the rows from the top without gaps and then fits the container to them. Three rows of
// height 80 land at y 0, 80 and 160, and the container becomes 240 high; no rows give height 0.
void FriendChatTab::placeRows(const std::vector<engine::Widget::Ptr>& rows) {
    double y = 0;
    for (const engine::Widget::Ptr& row : rows) {
        row->setAnchorPoint({0, 0});
        row->setPosition(0, y);
        mContactItemArea->addChild(row);
        y += row->getSize().height;
    }
    mContactItemArea->setSize({mContactItemArea->getSize().width, y});
}

// Fills a row from its "data" record, so that parameter must be set first. It can be called again
// on a row in place, as onFriendAttChange does. cusShowOfflineTime is false for blacklisted
// players, which hides how long they have been away.
void FriendChatTab::setItemInfo(const engine::Widget::Ptr& row, bool cusShowOfflineTime) {
    const auto vo = recordOfRow(*row);
    if (!vo) {
        return;
    }
    friendChatTabPart<engine::Picture>(*row, "imgHead")
        ->loadTexture(URLManager::getHeadIconURL(
            app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(vo->getHeadIcon())));
    friendChatTabPart<engine::Picture>(*row, "imgSex")->loadTexture(URLManager::getSexIconURL(vo->getSex()));
    auto name = friendChatTabPart<engine::Label>(*row, "labName");
    // A plain label: another player's name shows as written.
    name->setText(vo->getName());
    friendChatTabPart<engine::Label>(*row, "labLv")->setText(std::to_string(vo->getLevel()));
    friendChatTabPart<engine::Picture>(*row, "imgCamp")->loadTexture(std::string(CampConst::CampIcon(vo->getCampId())));
    const bool online = vo->getIsOnline();
    // Being offline is tested first and overrides faction. Among online players, one whose camp id
    // is 2 gets kOtherFactionName when our own is 1, and kOwnFactionName when ours is 2.
    name->setTextColor(
        friendChatTabColourOf(!online ? kFriendChatTabOfflineName : (vo->getCampId() == ownCamp() ? kOwnFactionName : kOtherFactionName)));
    friendChatTabPart(*row, "showArea")->setGrey(!online);
    // Only FriendVo carries an offline time. Other records, such as a recent partner that is not a
    // FriendVo, yield 0, which counts as unknown and hides the label.
    const auto* friendVo = dynamic_cast<const FriendVo*>(vo.get());
    const int64_t offlineTime = friendVo ? friendVo->getOfflineTime() : 0;
    auto last = friendChatTabPart<engine::Label>(*row, "labLastOnline");
    const bool showLast = !online && cusShowOfflineTime && offlineTime != 0;
    // Visibility is set in both directions because a pooled row may still show the label from its
    // previous player.
    last->setVisible(showLast);
    if (showLast) {
        // An offline time ahead of the client clock is clamped: with the clock at 1000, a time of
        // 940 gives 60, while 1010 gives 0 instead of a negative duration.
        const int64_t since = std::max<int64_t>(0, app().gameManager().getClientTime() - offlineTime);
        last->setText(TimeUtil::secondChineseTime1(since) + LanguageUtil::getLanguage(kOfflineSuffixText));
    }
}

void FriendChatTab::setItemListSelectState() {
    for (const engine::Widget::Ptr& row : mItemList) {
        const auto vo = recordOfRow(*row);
        // mNowChatPlayerId is optional and, when empty, equals no id, so with nobody selected all
        // rows lose their highlight.
        friendChatTabPart(*row, "imgSelectBg")->setVisible(vo && mNowChatPlayerId == vo->getID());
    }
}

// Rebuilds the Recent page in the order of the private partner list. The rows must be in mItemList
// before the selection and unread passes at the end, since both walk that member.
void FriendChatTab::setRecentList() {
    removeAllItem();
    std::vector<engine::Widget::Ptr> rows;
    for (const ChatManager::Player& partner : service<ChatManager>().getPrivatePlayerList()) {
        engine::Widget::Ptr row = getItem();
        row->setParamObject<PlayerLivethingVo>("data", partner);
        const bool black = service<FriendManager>().checkWasBlack(partner->getID());
        if (black) {
            // This writes to the shared record, not to a copy, so other holders of it also see the
            // player as offline. It must come before setItemInfo, which reads the flag for the
            // grey look and the name colour.
            partner->setIsOnline(false);
        }
        setItemInfo(row, !black);
        rows.push_back(row);
    }
    mItemList = rows;
    placeRows(rows);
    // The container may still sit in the contact list or in this one, so it is detached before
    // being added.
    mContactItemArea->removeFromParent();
    mLvRecent->pushBackItem(mContactItemArea);
    mLvRecent->doLayout();
    setItemListSelectState();
    checkMessageUnreadTip();
    // The placeholder and the list exclude each other: exactly one of them is visible, depending
    // on whether there are rows.
    mNoRecentArea->setVisible(rows.empty());
    mLvRecent->setVisible(!rows.empty());
}

// Groups.

void FriendChatTab::setGroup(const std::shared_ptr<engine::Button>& button) {
    // Works as a toggle with at most one open group: a click on the open header folds it, a click
    // on another folds the old and unfolds the new. A null button, which getGroupBtn returns for
    // an unknown group, is ignored.
    if (!button) {
        return;
    }
    auto look = [](const std::shared_ptr<engine::Button>& b, bool open) {
        b->setState(open ? 1 : 0);
        if (auto arrow = friendChatTabPart<engine::StatePicture>(*b, "imgArrow")) {
            arrow->setState(open ? 1 : 0);
        }
        friendChatTabPart<engine::Label>(*b, "labTitle")
            ->setTextColor(friendChatTabColourOf(open ? BtnLblColor::Selected : BtnLblColor::NotSelected));
    };
    // Must be decided before mNowGroupBtn changes. resetView passes that very member by reference,
    // so after the assignment below the parameter itself may be null.
    const bool wasOpen = button == mNowGroupBtn;
    if (mNowGroupBtn) {
        look(mNowGroupBtn, false);
    }
    mNowGroupBtn = wasOpen ? nullptr : button;
    if (mNowGroupBtn) {
        look(mNowGroupBtn, true);
    }
    // Runs for closing as well: with no open group it just removes the rows and the container.
    setGroupDataList();
}

void FriendChatTab::setGroupDataList() {
    removeAllItem();
    // Detaching before the index lookup below keeps the container from shifting the headers'
    // positions. It stays detached when no group is open or the group is empty, leaving just the
    // headers.
    mContactItemArea->removeFromParent();
    if (const std::optional<int> group = getNowGroup()) {
        const std::vector<std::shared_ptr<PlayerLivethingVo>> list = service<FriendManager>().getListByGroup(*group);
        if (!list.empty()) {
            const int64_t camp = ownCamp();
            std::vector<engine::Widget::Ptr> rows;
            // Each pass walks the list once and appends the players its test accepts, so manager
            // order is kept within a pass. The three tests exclude each other and cover all cases,
            // so a player gets one row. For a list of A offline, B online ours, C online other and
            // D online ours, the rows come out as B, D, C, A.
            auto pass = [&](auto keep) {
                for (const auto& vo : list) {
                    if (!keep(*vo)) {
                        continue;
                    }
                    engine::Widget::Ptr row = getItem();
                    row->setParamObject<PlayerLivethingVo>("data", vo);
                    setItemInfo(row, !service<FriendManager>().checkWasBlack(vo->getID()));
                    rows.push_back(row);
                }
            };
            pass([&](const PlayerLivethingVo& v) { return v.getIsOnline() && v.getCampId() == camp; });
            pass([&](const PlayerLivethingVo& v) { return v.getIsOnline() && v.getCampId() != camp; });
            pass([&](const PlayerLivethingVo& v) { return !v.getIsOnline(); });
            mItemList = rows;
            placeRows(rows);
            const std::optional<size_t> at = mLvContact->getIndex(mNowGroupBtn.get());
            // The container goes right below its header: with the header at index 1 it is inserted
            // at 2, and later headers move down. If the header is not found, it goes to the end.
            mLvContact->insertItem(mContactItemArea, at ? *at + 1 : mLvContact->getItemCount());
        }
    }
    mLvContact->doLayout();
    setItemListSelectState();
    checkMessageUnreadTip();
}

// Titles are counted separately from the rows, so folded groups show current numbers too.
void FriendChatTab::setGroupBtnTitle() {
    setFriendGroupTitle();
    setTeamGroupTitle();
    setBlackGroupTitle();
}

// Builds "title online/total", for instance 3 online out of 12 friends gives "3/12".
void FriendChatTab::setFriendGroupTitle() {
    if (auto b = getGroupBtn(Group::Friend)) {
        friendChatTabPart<engine::Label>(*b, "labTitle")
            ->setText(FriendConsts::getGroupTitle(Group::Friend) + " " +
                      std::to_string(service<FriendManager>().getTotalOnlineFriend()) + "/" +
                      std::to_string(service<FriendManager>().getFriendList().size()));
    }
}

void FriendChatTab::setTeamGroupTitle() {
    if (auto b = getGroupBtn(Group::RecentTeammate)) {
        const auto list = team().getTeammateTotalList();
        // The online number is counted from the records on each call, so it is as fresh as their
        // last state update.
        const auto online = std::count_if(list.begin(), list.end(), [](const auto& vo) { return vo->getIsOnline(); });
        friendChatTabPart<engine::Label>(*b, "labTitle")
            ->setText(FriendConsts::getGroupTitle(Group::RecentTeammate) + " " + std::to_string(online) + "/" +
                      std::to_string(list.size()));
    }
}

void FriendChatTab::setBlackGroupTitle() {
    if (auto b = getGroupBtn(Group::Black)) {
        friendChatTabPart<engine::Label>(*b, "labTitle")
            ->setText(FriendConsts::getGroupTitle(Group::Black) + " 0/" +
                      std::to_string(service<FriendManager>().getBlackList().size()));
    }
}

// Selection and marks.

void FriendChatTab::setChatId(std::optional<int64_t> id, bool cusShowHistroyItem) {
    // Repeating the current id changes nothing, so a second tap on a row neither redraws the pane
    // nor marks messages read again. An empty id clears the selection.
    if (id == mNowChatPlayerId) {
        return;
    }
    // Has to be set before the two calls below; setItemListSelectState compares the rows against
    // it.
    mNowChatPlayerId = id;
    setItemListSelectState();
    setChatShow(true, cusShowHistroyItem);
    // Checked again after setChatShow, so messages are marked read only if this player is still
    // the selected one. An empty id has nothing to mark.
    if (id && mNowChatPlayerId == id) {
        service<ChatManager>().readPrivateMessage(*id);
    }
}

// Puts unread marks on the Recent button and on the current rows. The button reflects unread
// messages from anyone, so it also works while the Contact page is shown.
void FriendChatTab::checkMessageUnreadTip() {
    if (service<ChatManager>().checkPrivateHasUnread()) {
        // The mark sits 12 units in from the right edge and 12 down: a button 120 wide gets it at
        // x 108. Rows use 16 in the same way.
        ThingTipIcon::show(mBtnPageRecent, mBtnPageRecent->getSize().width - 12, 12);
    } else {
        ThingTipIcon::hide(mBtnPageRecent);
    }
    for (const engine::Widget::Ptr& row : mItemList) {
        const auto vo = recordOfRow(*row);
        if (vo && service<ChatManager>().getPrivateUnreadNum(vo->getID()) > 0) {
            ThingTipIcon::show(row, row->getSize().width - 16, 16);
        } else {
            // Hiding matters as much as showing, because a partner whose messages have been read
            // must lose the mark on a row that stays.
            ThingTipIcon::hide(row);
        }
    }
}

void FriendChatTab::checkAddFriendThingtip() {
    const size_t pending = service<FriendManager>().getApplyList().size();
    if (pending > 0) {
        // Unlike the unread marks, this one also passes the number of pending applications.
        ThingTipIcon::show(mBtnAddFriend, mBtnAddFriend->getSize().width - 12, 12, static_cast<int64_t>(pending));
    } else {
        ThingTipIcon::hide(mBtnAddFriend);
    }
}

void FriendChatTab::onClickAddFriend() { app().globalEvents().dispatchEvent(Event::OPEN_FRIEND_ADD_VIEW); }

// Online states.

void FriendChatTab::getOnlineState(std::optional<int> sourceType) {
    namespace Source = QueryInfoConst::OnlineSouceType;
    // Without an explicit source the current page decides: private partners for Recent, teammates
    // otherwise. Friends are not queried here; their changes arrive through onFriendOnlineChange.
    const int type = sourceType.value_or(isPage(Page::Recent) ? Source::FriendRecent : Source::TeammateTotal);
    std::vector<int64_t> ids;
    if (type == Source::FriendRecent) {
        for (const ChatManager::Player& p : service<ChatManager>().getPrivatePlayerList()) {
            ids.push_back(p->getID());
        }
    } else {
        for (const auto& p : team().getTeammateTotalList()) {
            ids.push_back(p->getID());
        }
    }
    // The type travels with the ids, so the receiver can tell which list the query was made for.
    app().globalEvents().dispatchEvent(Event::QUERY_PLAYER_ONLINE_STATE, ids, type);
}

void FriendChatTab::onOnlineTimer() {
    if (getNowPage()) {
        getOnlineState();
    }
}

// Returns a copy, so a caller can walk it while the managers change their lists; the records
// themselves remain shared. Anything but the Recent page, including no page at all, gives the
// teammates.
std::vector<std::shared_ptr<PlayerLivethingVo>> FriendChatTab::pageList() const {
    if (isPage(Page::Recent)) {
        const auto& partners = service<ChatManager>().getPrivatePlayerList();
        return {partners.begin(), partners.end()};
    }
    return team().getTeammateTotalList();
}

void FriendChatTab::showRoleMenu(int64_t playerId, const engine::Widget::Ptr& anchor) {
    RoleMenuTipsVo vo;
    vo.isShowSkillArea = false;
    vo.module = RoleMenuTipsConst::Module::Friend;
    vo.playerId = playerId;
    // The menu opens at the anchor's place.
    TipsHelper::showTips(TipsConst::TipsType::RoleMenu, anchor, vo);
}

// Model events.

void FriendChatTab::onFriendListChange() {
    // On the Recent page a rebuild would pull the shared container and rows out from under the
    // partner list. Nothing is lost by skipping it, as setPage redraws groups and titles when
    // Contact opens.
    if (!isPage(Page::Contact)) {
        return;
    }
    if (isGroupOpen(Group::Friend)) {
        setGroupDataList();
    }
    // The title is updated even if the group is folded, since its header is still on screen.
    setFriendGroupTitle();
}

void FriendChatTab::onFriendOnlineChange(const std::shared_ptr<FriendVo>& vo) {
    onFriendListChange();
    // Placed outside the page check in onFriendListChange, so the open chat follows the friend's
    // state on the Recent page too.
    if (vo && mNowChatPlayerId == vo->getID()) {
        setChatPlayerIsOnline(vo->getIsOnline());
    }
}

void FriendChatTab::onBlackListChange() {
    if (!isPage(Page::Contact)) {
        return;
    }
    if (isGroupOpen(Group::Black)) {
        setGroupDataList();
    }
    setBlackGroupTitle();
}

// Patches the one matching row in place instead of rebuilding, which keeps row order and layout.
// It works on either page, because mItemList holds whichever rows are current.
void FriendChatTab::onFriendAttChange(const int64_t& playerId) {
    for (const engine::Widget::Ptr& row : mItemList) {
        const auto vo = recordOfRow(*row);
        if (vo && vo->getID() == playerId) {
            setItemInfo(row, !service<FriendManager>().checkWasBlack(playerId));
            break;
        }
    }
    if (mNowChatPlayerId == playerId) {
        setChatShow(false);
    }
}

void FriendChatTab::onBlackPlayer(const int64_t& playerId) {
    if (mNowChatPlayerId != playerId) {
        return;
    }
    // The messages are cleared before the redraw, otherwise the pane would be drawn from the old
    // conversation. Players other than the selected one are left to the list events.
    service<ChatManager>().clearPrivateMessageById(playerId);
    setChatShow(true);
}

void FriendChatTab::onUnblackPlayer(const int64_t& playerId) {
    if (mNowChatPlayerId != playerId) {
        return;
    }
    // The page switch rebuilds the partner rows, and the pane is then redrawn for the same player,
    // whose id has not changed; setChatId would have returned early.
    if (!isPage(Page::Recent)) {
        setPage(mBtnPageRecent);
    }
    setChatShow(true);
}

void FriendChatTab::onFriendInfoChange(const int64_t& playerId) {
    if (mNowChatPlayerId == playerId) {
        setChatShow(false);
    }
}

void FriendChatTab::onTeammateListChange() {
    if (!isPage(Page::Contact)) {
        return;
    }
    if (isGroupOpen(Group::RecentTeammate)) {
        setGroupDataList();
    }
    // The new list may contain players of unknown state, so their states are requested;
    // onTeammateOnlineChange then updates the rows and the group title.
    getOnlineState(QueryInfoConst::OnlineSouceType::TeammateTotal);
}

// Redraws without sending a query. A query from here could answer itself with another change event
// and go round in a loop.
void FriendChatTab::onTeammateOnlineChange() {
    if (!isPage(Page::Contact)) {
        return;
    }
    if (isGroupOpen(Group::RecentTeammate)) {
        setGroupDataList();
    }
    setTeamGroupTitle();
    // Rows and title are refreshed first, then the open chat is matched against the new states.
    checkChatPlayerIsOnline();
}

// A changed partner list means possibly new ids, so rows are rebuilt and their states requested.
// Off the Recent page this is skipped, and setPage does both when that page opens.
void FriendChatTab::onPrivatePlayerListChange() {
    if (!isPage(Page::Recent)) {
        return;
    }
    setRecentList();
    getOnlineState(QueryInfoConst::OnlineSouceType::FriendRecent);
}

// The counterpart to the query above: it rebuilds the rows and updates the open chat, but sends no
// further query. The rebuild also puts blacklisted partners back to offline if the update had
// marked them online.
void FriendChatTab::onPrivateOnlineChange() {
    if (!isPage(Page::Recent)) {
        return;
    }
    setRecentList();
    checkChatPlayerIsOnline();
}
