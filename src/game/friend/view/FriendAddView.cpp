/*
 * Runs the add-friend window: one page finds players to ask, the other answers requests. Presses
 * are turned into global events, and results come back later as `FriendManager` events that redraw
 * the grids. The add page shows either search results or recommendations, chosen by `mIsSearch`,
 * through the copy in `mAddShowList`; the request page reads the manager's list directly. `active`
 * picks the starting page and asks for recommendations, and `deactive` resets search and page for
 * the next opening.
 */
#include "game/friend/view/FriendAddView.h"

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/camp/model/CampConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/friend/FriendEvents.h"
#include "game/friend/model/FriendConsts.h"
#include "game/message/Message.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kNoRequestText = 2205;
constexpr int64_t kOtherFactionText = 10519;
constexpr int64_t kRefreshTooSoonText = 60115;

// Callers dereference the result unchecked, so a missing child is asserted here, with its name in
// the message.
template <class T = engine::Widget>
std::shared_ptr<T> part(const engine::Widget& cell, std::string_view name) {
    auto w = cell.seek<T>(name);
    GAME_ASSERT(w != nullptr, "the widget is nil! " + std::string(name));
    return w;
}

} // namespace

void FriendAddView::configUI() {
    BaseViewT102::configUI();
    mBtnPageAdd = getWidget<engine::Button>("btnPageAdd");
    mBtnPageBeAdd = getWidget<engine::Button>("btnPageBeAdd");
    mAddArea = getWidget("addArea");
    mGvAdd = getWidget<engine::GridView>("gvAdd");
    mBtnRefreshRecommend = getWidget("btnRefreshRecommend");
    mEditBoxSearch = getWidget<engine::EditBox>("editBoxSearch");
    mBtnSearch = getWidget("btnSearch");
    mImgAddCantFind = getWidget("imgAddCantFind");
    mBeAddArea = getWidget("beAddArea");
    mGvBeAdd = getWidget<engine::GridView>("gvBeAdd");
    mImgNoBeAdd = getWidget("imgNoBeAdd");
    mLabNoBeAdd = getWidget<engine::Label>("labNoBeAdd");
    mBtnYes = getWidget("btnYes");
    mBtnAllRefuse = getWidget("btnAllRefuse");
    mBtnAllConfirm = getWidget("btnAllConfirm");
    for (const auto& button : {mBtnPageAdd, mBtnPageBeAdd}) {
        button->setParam("scale_disabled", int64_t(1));
        // Both tabs start unselected, because `setPage` later redraws only the tab it leaves and
        // the one it enters.
        setPageLook(button, false);
    }
    mLabNoBeAdd->setText(LanguageUtil::getLanguage(kNoRequestText));
    mImgAddCantFind->setVisible(false);
    // Rows are filled by the grid's own notice, not by input: it must not be dropped while
    // input is off.
    mAddEnter =
        mGvAdd->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onAddItemEnter(e); });
    mBeAddEnter = mGvBeAdd->connect(engine::WidgetEvents::ItemEnter,
                                    [this](const engine::WidgetEvent& e) { onBeAddItemEnter(e); });
    setTitle("addFriend");
}

void FriendAddView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent(mBtnPageAdd, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { setPage(mBtnPageAdd); });
    bindEvent(mBtnPageBeAdd, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { setPage(mBtnPageBeAdd); });
    bindEvent<&FriendAddView::onClickRefresh>(mBtnRefreshRecommend, engine::WidgetEvents::Clicked);
    bindEvent<&FriendAddView::onClickSearch>(mBtnSearch, engine::WidgetEvents::Clicked);
    bindEvent<&FriendAddView::onSearchTextChanged>(mEditBoxSearch, engine::WidgetEvents::TextChanged);
    // This button is visible only while there are no requests, so it has nothing to answer and
    // just closes the window.
    bindEvent(mBtnYes, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    bindEvent(mBtnAllRefuse, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { replyAll(FriendConsts::FriendReplyType::Refuse); });
    bindEvent(mBtnAllConfirm, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { replyAll(FriendConsts::FriendReplyType::Confirm); });
}

void FriendAddView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    FriendManager& m = service<FriendManager>();
    m.addEventListener<&FriendAddView::onApplyListChange>(FriendManager::LocalEvent::APPLY_LIST_CHANGE, this);
    m.addEventListener<&FriendAddView::onFindPlayerBack>(FriendManager::LocalEvent::FIND_PLAYER_BACK, this);
    m.addEventListener<&FriendAddView::onRecommendListBack>(FriendManager::LocalEvent::RECOMMEND_LIST_BACK, this);
}

// Must name the same events and methods as `addAllGlobalEventHandler`; a listener added there
// needs its removal here.
void FriendAddView::removeAllGlobalEventHandler() {
    FriendManager& m = service<FriendManager>();
    m.removeEventListener<&FriendAddView::onApplyListChange>(FriendManager::LocalEvent::APPLY_LIST_CHANGE, this);
    m.removeEventListener<&FriendAddView::onFindPlayerBack>(FriendManager::LocalEvent::FIND_PLAYER_BACK, this);
    m.removeEventListener<&FriendAddView::onRecommendListBack>(FriendManager::LocalEvent::RECOMMEND_LIST_BACK, this);
    BaseViewT102::removeAllGlobalEventHandler();
}

void FriendAddView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Opens on the requests if any are waiting, otherwise on the search and recommendation page.
    setPage(service<FriendManager>().getApplyList().empty() ? mBtnPageAdd : mBtnPageBeAdd);
    // The request event reports only later changes, so the count already there has to be shown
    // now.
    checkBeAddThingtip();
    // Not a refresh press: the next press is accepted at once.
    app().globalEvents().dispatchEvent(Event::REQUEST_FRIEND_RECOMMEND);
}

bool FriendAddView::deactive() {
    // The base's answer is kept first and returned after the window's own cleanup.
    bool was = BaseViewT102::deactive();
    mEditBoxSearch->setText("");
    mIsSearch = false;
    // Forgets the page, so that the next `active` is not stopped by the same-page check in
    // `setPage` and fills the request list anew.
    setPage(nullptr);
    return was;
}

// 0 stands for no page, as after `deactive`.
int FriendAddView::getPage() const {
    if (!mNowPage) {
        return 0;
    }
    return mNowPage == mBtnPageAdd ? FriendConsts::FriendAddPage::Add : FriendConsts::FriendAddPage::BeAdd;
}

void FriendAddView::setPageLook(const std::shared_ptr<engine::Button>& button, bool selected) {
    button->loadTextures(selected ? "component2.Btn_20.png" : "component2.Btn_19.png");
    part(*button, "imgLight")->setVisible(selected);
    auto title = part<engine::Label>(*button, "labTitle");
    Color::setLabelColor(*title, selected ? "#412500" : "#a7a5a6");
    title->setParam("textStyle", std::string(selected ? "t4" : "t3"));
}

// A null button deselects the current tab and hides both areas.
void FriendAddView::setPage(const std::shared_ptr<engine::Button>& button) {
    if (button == mNowPage) {
        return;
    }
    if (mNowPage) {
        setPageLook(mNowPage, false);
    }
    mNowPage = button;
    if (button) {
        setPageLook(button, true);
        if (button == mBtnPageBeAdd) {
            // The request grid is filled on entering its page, since `onApplyListChange` leaves it
            // alone while the other page is shown.
            setBeAddList();
        }
    }
    mAddArea->setVisible(button && button == mBtnPageAdd);
    mBeAddArea->setVisible(button && button == mBtnPageBeAdd);
}

void FriendAddView::resetGvAddItem() {
    // A copy, so that row indexes keep matching the count given to the grid even if a source list
    // changes before the next reset.
    mAddShowList = mIsSearch ? mSearchList : mRecommendList;
    // An empty recommendation list does not show the picture; only a search without results does.
    mImgAddCantFind->setVisible(mIsSearch && mAddShowList.empty());
    mGvAdd->setItemCount(mAddShowList.size());
    mGvAdd->reloadData();
}

// With three requests the two reply-to-all buttons show; with none, the empty picture and
// `mBtnYes` take their place.
void FriendAddView::setBeAddList() {
    const FriendManager::List& list = service<FriendManager>().getApplyList();
    mGvBeAdd->setItemCount(list.size());
    mGvBeAdd->reloadData();
    const bool none = list.empty();
    mImgNoBeAdd->setVisible(none);
    mBtnYes->setVisible(none);
    mBtnAllRefuse->setVisible(!none);
    mBtnAllConfirm->setVisible(!none);
}

void FriendAddView::checkBeAddThingtip() {
    const size_t n = service<FriendManager>().getApplyList().size();
    if (n == 0) {
        ThingTipIcon::hide(mBtnPageBeAdd);
    } else {
        // Placed 10 in from the button's right edge: on a button 120 wide, x is 110. The number
        // shown is the count of requests.
        ThingTipIcon::show(mBtnPageBeAdd, mBtnPageBeAdd->getSize().width - 10, 5, static_cast<int64_t>(n));
    }
}

// Names and levels go to plain labels: a name is shown as the characters it is.
void FriendAddView::fillPlayer(const engine::Widget::Ptr& cell, const FriendVo& vo) {
    part<engine::Label>(*cell, "labName")->setText(vo.getName());
    part<engine::Label>(*cell, "labLv")->setText(std::to_string(vo.getLevel()));
    part<engine::Picture>(*cell, "imgCamp")->loadTexture(std::string(CampConst::CampIcon(vo.getCamp())));
    part<engine::Picture>(*cell, "imgSex")->loadTexture(URLManager::getSexIconURL(vo.getSex()));
    // The record holds a head icon id, which has to be turned into a resource id before a picture
    // address can be made from it.
    const int64_t head = app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(vo.getHeadIcon());
    part<engine::Picture>(*cell, "imgHead")->loadTexture(URLManager::getHeadIconURL(head));
}

void FriendAddView::onAddItemEnter(const engine::WidgetEvent& e) {
    // Valid indexes run from 0 to size minus one: with 6 players, index 6 is ignored.
    if (e.index < 0 || static_cast<size_t>(e.index) >= mAddShowList.size() || !e.item) {
        return;
    }
    // The click handler below shares this record, so the press still means this player after the
    // list has been replaced.
    std::shared_ptr<FriendVo> vo = mAddShowList[static_cast<size_t>(e.index)];
    engine::Widget::Ptr cell = e.item;
    fillPlayer(cell, *vo);
    // A cell may have served another player before, so both widgets that `onClickAdd` switches are
    // put back.
    part(*cell, "labWasAdd")->setVisible(false);
    auto btnAdd = part(*cell, "btnAdd");
    btnAdd->setVisible(true);
    // Without this a reused cell would keep its earlier handler, and one press would also ask the
    // previous player.
    unbindEvent(btnAdd, engine::WidgetEvents::Clicked);
    bindEvent(btnAdd, engine::WidgetEvents::Clicked,
              [this, vo, weak = std::weak_ptr<engine::Widget>(cell)](const engine::WidgetEvent&) {
                  // The cell is held weakly, so the handler of its own button does not keep it
                  // alive; if the cell is gone, the press does nothing.
                  if (auto c = weak.lock()) {
                      onClickAdd(vo, c);
                  }
              });
}

void FriendAddView::onClickAdd(const std::shared_ptr<FriendVo>& vo, const engine::Widget::Ptr& cell) {
    // A player of another faction gets a message and no request, and the button stays.
    if (vo->getCamp() != app().modules().get<RoleManager>().getRoleBaseVo().getCampId()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kOtherFactionText));
        return;
    }
    // Marks the cell as asked without waiting for the server. The mark lives only in the cell, so
    // filling the row again brings the button back.
    part(*cell, "btnAdd")->setVisible(false);
    part(*cell, "labWasAdd")->setVisible(true);
    app().globalEvents().dispatchEvent(Event::ADD_FRIEND, vo->getID());
}

void FriendAddView::onBeAddItemEnter(const engine::WidgetEvent& e) {
    const FriendManager::List& list = service<FriendManager>().getApplyList();
    if (e.index < 0 || static_cast<size_t>(e.index) >= list.size() || !e.item) {
        return;
    }
    // Kept by value, since the request list may have changed by the time a button is pressed.
    const int64_t id = list[static_cast<size_t>(e.index)]->getID();
    fillPlayer(e.item, *list[static_cast<size_t>(e.index)]);
    for (auto [name, type] : {std::pair{"btnRefuse", FriendConsts::FriendReplyType::Refuse},
                              std::pair{"btnConfirm", FriendConsts::FriendReplyType::Confirm}}) {
        auto button = part(*e.item, name);
        // The old handler goes first, or a reused row would also answer for the player it showed
        // before.
        unbindEvent(button, engine::WidgetEvents::Clicked);
        bindEvent(button, engine::WidgetEvents::Clicked,
                  [this, id, type](const engine::WidgetEvent&) { reply({id}, type); });
    }
}

void FriendAddView::onClickRefresh() {
    const int64_t now = app().gameManager().getClientTime();
    // A press exactly `kRefreshSeconds` after the last accepted one passes. A refused press does
    // not move the stored time, so pressing repeatedly does not lengthen the wait.
    if (now - mLastRefreshTime < kRefreshSeconds) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kRefreshTooSoonText));
        return;
    }
    mLastRefreshTime = now;
    // Search must be left before the reply comes, because `onRecommendListBack` does not draw new
    // recommendations during a search.
    mIsSearch = false;
    mEditBoxSearch->setText("");
    app().globalEvents().dispatchEvent(Event::REQUEST_FRIEND_RECOMMEND);
}

void FriendAddView::onClickSearch() {
    // Set before any result is here, so recommendations that arrive meanwhile are stored but do
    // not redraw the grid.
    mIsSearch = true;
    app().globalEvents().dispatchEvent(Event::SEARCH_FRIEND, mEditBoxSearch->getText());
}

void FriendAddView::onSearchTextChanged() {
    // Emptying the box during a search brings back the recommendations already held, without a new
    // request.
    if (mIsSearch && mEditBoxSearch->getText().empty()) {
        mSearchList.clear();
        mIsSearch = false;
        resetGvAddItem();
    }
}

// Only asks: the rows stay until the manager's list changes and `onApplyListChange` redraws them.
void FriendAddView::reply(std::vector<int64_t> ids, int type) {
    app().globalEvents().dispatchEvent(Event::REPLY_FRIEND_ADD, ids, type);
}

void FriendAddView::replyAll(int type) {
    const FriendManager::List& list = service<FriendManager>().getApplyList();
    if (list.empty()) {
        return;
    }
    // The ids are collected first because `list` refers to the manager's own data. Requests from
    // players 7 and 9 with `Refuse` become one event with ids 7, 9 and type 0.
    std::vector<int64_t> ids;
    for (const auto& vo : list) {
        ids.push_back(vo->getID());
    }
    reply(std::move(ids), type);
}

void FriendAddView::onApplyListChange() {
    if (mNowPage == mBtnPageBeAdd) {
        setBeAddList();
    }
    // The count sits on the tab button, so it is updated whichever page is shown.
    checkBeAddThingtip();
}

void FriendAddView::onFindPlayerBack(const FriendManager::List& list) {
    // Stored even if the search has been left meanwhile; the reset then draws the recommendations,
    // as `mIsSearch` decides.
    mSearchList = list;
    resetGvAddItem();
}

void FriendAddView::onRecommendListBack(const FriendManager::List& list) {
    // Kept during a search too, so that emptying the search box has the newest recommendations to
    // show.
    mRecommendList = list;
    if (!mIsSearch) {
        mImgAddCantFind->setVisible(false);
        resetGvAddItem();
    }
}
