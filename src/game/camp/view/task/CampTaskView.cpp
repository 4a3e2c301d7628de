/*
 * Runs a task window: a two-column list of cards, a detail pane for the selected card, and areas
 * for refreshing, currencies and the week card. The managers hold the data; this window redraws on
 * their events, while its buttons check resources and send global events, so a card changes when
 * the update comes back. Cards move between mItems and mPool, and mSelected points at a card
 * without owning it. Delayed calls and tweens hold bare card pointers too, which is why recycle
 * cancels them before a card is pooled.
 */
#include "game/camp/view/task/CampTaskView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StatePicture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/bag/model/BagManager.h"
#include "game/base/ShopCurrency.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/camp/view/assist/CampAssistViewUtil.h"
#include "game/camp/view/task/CampTaskPrivilegeActiveView.h"
#include "game/camp/view/task/CampTaskPrivilegeView.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/event/AssetsEvents.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/AutoExecuteTaskManager.h"
#include "game/task/model/TaskManager.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using State = TaskConst::TaskState;
using CampTaskE = CampTaskManager::LocalEvent;
using Key = std::string_view;
namespace VK = CampConst::CampTaskValueKey;
namespace G = GuideConst;

constexpr int64_t kMustSText = 14254;
constexpr int64_t kMustAText = 14255;
constexpr int64_t kQsText = 14257;
constexpr int64_t kFreeRefreshText = 14259;
constexpr int64_t kFreeAcceptText = 14260;
constexpr int64_t kAcceptText = 14261;
constexpr int64_t kFreeFinishText = 14262;
constexpr int64_t kFinishText = 14263;
constexpr int64_t kInactiveText = 14264;
constexpr int64_t kHeldText = 14265;
constexpr int64_t kGiveUpText = 14268;
constexpr int64_t kPreciousText = 14269;
constexpr int64_t kLeftTimeText = 14276;
constexpr int64_t kGoToText = 14281;
constexpr int64_t kSubmitText = 14282;
constexpr int64_t kLockLimitText = 14286;
constexpr int64_t kRefreshLockText = 14287;
constexpr int64_t kCampTaskViewHelpText = 14288;
constexpr int64_t kBubbleText = 14289;
constexpr int64_t kPointItem = 10014;
constexpr int64_t kInactiveEffect = 8350;
constexpr int64_t kAcceptEffect = 8351;
constexpr int64_t kCompleteEffect = 8352;
constexpr int64_t kRefreshEffect = 8353;
constexpr int64_t kBoxEffect = 17101;
constexpr int64_t kCampTaskViewOneDay = 86400;
constexpr double kBubbleMove = 15;
constexpr double kBubbleSeconds = 0.3;
constexpr double kShakeMove = 10;
constexpr double kShakeSeconds = 0.05;
constexpr int kShakeCount = 3;
constexpr double kCampTaskViewAwardScale = 0.8;
constexpr const char* kActiveColour = "#74fd55";
constexpr const char* kInactiveColour = "#ff3636";
constexpr const char* kRewardView = "CampTaskRewardView";
constexpr const char* kActiveView = "CampTaskPrivilegeActiveView";

using CampAssistViewUtil::closeCampMain;
CampTaskManager& tasks() { return app().modules().get<CampTaskManager>(); }
RoleVo& role() { return app().modules().get<RoleManager>().getRoleVo(); }
int64_t points() { return role().getAmount(ShopConst::CurrencyType::CampTaskFightPoint); }
void campTaskViewToast(int64_t textId) { app().modules().get<Message>().show(LanguageUtil::getLanguage(textId)); }
template <class... A>
void send(const EventName<A...>& ev, const A&... args) {
    app().globalEvents().dispatchEvent(ev, args...);
}

// Lower ranks are listed first. A task without a state counts as Over and shares the last rank.
int stateRank(std::optional<State> s) {
    switch (s.value_or(State::Over)) {
    case State::Finish: return 0;
    case State::Revice: return 1;
    case State::Trigger: return 2;
    default: return 3;
    }
}

// Accepts a null item and an item whose task was cleared, answering false for both, so button
// handlers can pass mSelected unchecked.
bool isState(const CampTaskView::TaskItem* item, State s) { return item && item->task && item->task->getState() == s; }

// Seconds until the week card ends. Zero or less means no running card, and callers test for
// exactly that.
int64_t campTaskViewWeekCardLeft() { return tasks().getWeekCardTime() - app().gameManager().getClientTime(); }

void alert(int64_t textId, const Lifetime* sender, std::function<void()> yes) {
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(textId);
    data.sender = sender;
    data.yesCallback = std::move(yes);
    app().modules().get<Alert>().show(std::move(data));
}

} // namespace

CampTaskView::CampTaskView(const ViewInit& init) : View(init) {}

CampTaskView::~CampTaskView() = default;

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid.
const std::vector<ShopConst::CurrencyType>& CampTaskView::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> types{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::CampTaskFightPoint};
    return types;
}

std::string CampTaskView::getQsList() { return LanguageUtil::getLanguage(kQsText); }

// Orders by state, then by higher colour, then locked before unlocked. A Revice task of colour 2
// comes before a Trigger task of colour 5, because rank 1 beats rank 2. Equal tasks give false
// both ways, as a sort requires, and stable_sort then keeps their existing order.
bool CampTaskView::normalSortOn(const CampTaskVo& a, const CampTaskVo& b) {
    const int ra = stateRank(a.getState());
    const int rb = stateRank(b.getState());
    if (ra != rb) {
        return ra < rb;
    }
    if (a.getColor() != b.getColor()) {
        return a.getColor() > b.getColor();
    }
    return a.getIsLock() > b.getIsLock();
}

// Fills two columns row by row: index 3 lands in column 1 of row 1, index 4 in column 0 of row 2.
engine::Vector2 CampTaskView::itemPosition(size_t index) {
    return {static_cast<double>(index % 2) * kColumnPitch, static_cast<double>(index / 2) * kRowPitch};
}

// Five cards have their last one in row 2, giving three row pitches. An empty list still gets one
// row; without that case count - 1 would wrap round to a huge number.
double CampTaskView::contentHeight(size_t count) {
    const size_t lastRow = count == 0 ? 0 : (count - 1) / 2;
    return static_cast<double>(lastRow + 1) * kRowPitch;
}

// Gives the new scroll offset, or nothing if the list should stay put. Take an item 100 high and a
// view of 400: an item at 500 ends at 600 and needs an offset of 200, so from 0 the list goes to
// 250, the extra 50 being half an item. Scrolling back works likewise: an item at 100 under an
// offset of 150 gives 50.
std::optional<double> CampTaskView::scrollTarget(double itemY, double scrollY) {
    const double bottom = itemY + kItemHeight;
    const double half = kItemHeight * 0.5;
    if (bottom > kVisibleHeight) {
        if (bottom - kVisibleHeight > scrollY) {
            return bottom - kVisibleHeight + half;
        }
        return std::nullopt;
    }
    if (scrollY != 0 && itemY <= scrollY) {
        return itemY - half;
    }
    return std::nullopt;
}

// An empty result tells refreshPrivilegeLeaveTimer that the card has run out. The comparison is
// strict, so exactly 86400 seconds still uses secondNormalTime, while 90000 uses
// secondChineseTime2.
std::optional<std::string> CampTaskView::privilegeTimeText(int64_t remaining) {
    if (remaining <= 0) {
        return std::nullopt;
    }
    const std::string time =
        remaining > kCampTaskViewOneDay ? TimeUtil::secondChineseTime2(remaining) : TimeUtil::secondNormalTime(remaining);
    return LanguageUtil::getLanguage(kLeftTimeText) + time;
}

void CampTaskView::configUI() {
    getWidget<engine::Picture>("imgBg")->loadTexture("unpack/campTask_Bg.png");
    mTemplate = getWidget("taskItemTemplete");
    // Cards are cloned from this hidden widget, and showTaskList makes each clone visible.
    mTemplate->setVisible(false);
    mSvList = getWidget<engine::ScrollView>("svList");
    mItemList = getWidget("itemList");
    mItemList->setPosition({0, 0});
    mNoTask = getWidget("noTask");
    mNoTask->setVisible(false);
    mLabCurTitle = getWidget<engine::Label>("labCurTitle");
    mTaskContent = getWidget("taskContent");
    mLabDes = getWidget<engine::Label>("labTaslDes");
    auto cell = getWidget("awardCell");
    cell->setVisible(false);
    mGvAwardList = getWidget<engine::GridView>("gvAwardList");
    mGvAwardList->setItemModel(cell);
    mAwardEnter = mGvAwardList->connect(engine::WidgetEvents::ItemEnter,
                                        [this](const engine::WidgetEvent& e) { onAwardEnter(e); });
    mAwardLeave = mGvAwardList->connect(engine::WidgetEvents::ItemLeave,
                                        [this](const engine::WidgetEvent& e) { onAwardLeave(e); });
    mBtnGoTo = getWidget("btnGoTo");
    mBtnGet = getWidget("btnGet");
    mBtnSubmit = getWidget("btnSubmit");
    mBtnQuickComplete = getWidget("btnQuickComplete");
    mBtnGiveUp = getWidget("btnGiveUp");
    // Gathered so that showCurSelectTaskData can hide all five before showing those that fit the
    // task's state.
    mTaskButtons = {mBtnGoTo, mBtnGet, mBtnSubmit, mBtnQuickComplete, mBtnGiveUp};
    mBtnGoTo->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kGoToText));
    mBtnSubmit->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kSubmitText));
    mBtnFresh = getWidget("btnFresh");
    mPrivilegeArea = getWidget("privilegeArea");
    mPrivilegeLabel = mPrivilegeArea->seek<engine::Label>("labText");
    mBubble = mPrivilegeArea->seekByName("privilegePaoPao");
    mBubble->seek<engine::Label>("labText")->setText(LanguageUtil::getLanguage(kBubbleText));
    mBubble->setVisible(false);
    mBtnBox = getWidget("btnBox");
    mBtnBox->setParam("scale_disabled", int64_t(1));
    mEffectArea = getWidget("effectArea");
}

void CampTaskView::active(const ViewArgs& args) {
    View::active(args);
    getUI()->setTouchEnabled(true);
    // Cleared before fullRefresh, which turns it on again through showPrivilegeArea if the week
    // card is running.
    mCountdown = false;
    fullRefresh();
    onBagUpdate();
    onFlags();
    Timer& timer = app().game().timer();
    // Ticks once a second as long as the window is open; a tick does nothing while mCountdown is
    // off. The handle is reset in deactive.
    mSecondTimer = TimerHandle(timer, timer.addTimer(1.0, [](CampTaskView& v) { v.refreshPrivilegeLeaveTimer(); }, this));
    // Comes after fullRefresh because it looks at the first card of the list.
    checkGuide();
}

// If the base refuses to close, nothing is torn down. Otherwise timers stop first, then the cards
// are pooled. Each card leaves mItems before recycle gets it, so it never sits in both containers.
bool CampTaskView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    mSecondTimer.reset();
    // A refresh closed within its delay is never sent.
    mRefreshCall.reset();
    setSelectTaskItem(nullptr, false);
    while (!mItems.empty()) {
        std::unique_ptr<TaskItem> item = std::move(mItems.back());
        mItems.pop_back();
        recycle(std::move(item));
    }
    getUI()->setTouchEnabled(true);
    UIEffectManager::disposeIfLive(mInactiveEffect);
    UIEffectManager::disposeIfLive(mBoxEffect);
    ThingTipIcon::hide(mBtnBox);
    showBubble(false);
    return true;
}

// Drops just the pooled cards; any still in mItems are left alone. Their calls are cleared first
// because those refer to the card by bare pointer.
void CampTaskView::clearCache() {
    for (auto& item : mPool) {
        clearItemCalls(*item);
    }
    mPool.clear();
}

void CampTaskView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampTaskView::onBtnGoTo>(mBtnGoTo, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnGet>(mBtnGet, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnSubmit>(mBtnSubmit, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnQuickComplete>(mBtnQuickComplete, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnGiveUp>(mBtnGiveUp, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnFresh>(mBtnFresh, engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskView::onBtnProp>(getWidget("btnProp"), engine::WidgetEvents::Clicked);
    // currency2 shows the fight points and currency1 the gold, as showPoints and showGold fill
    // them. Their plus buttons lead to different places accordingly.
    bindEvent(getWidget("currency2")->seekByName("btnCurrencyAdd"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) {
                  app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::PlaceBoss);
              });
    bindEvent(getWidget("currency1")->seekByName("btnCurrencyAdd"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { ShopConst::jumpByType(ShopConst::CurrencyType::Gold); });
    bindEvent(mPrivilegeArea->seekByName("eventTarget"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) {
                  showBubble(false);
                  openTaskPrivilegeView();
              });
    bindEvent(mBtnBox, engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().game().ui().open(kRewardView); });
    bindEvent(getWidget("btnHelp"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                             std::vector<std::string>{LanguageUtil::getLanguage(kCampTaskViewHelpText)});
    });
    bindEvent(getWidget("btnClose"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// Every listener added directly to a manager or to the role needs its match in
// removeAllGlobalEventHandler, with the same method and the same event. The guide event goes
// through addGlobalEventHandler instead and is not removed by hand there.
void CampTaskView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampTaskView::checkGuide>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    CampTaskManager& m = tasks();
    m.addEventListener<&CampTaskView::fullRefresh>(CampTaskE::TaskInfo, this);
    m.addEventListener<&CampTaskView::onTaskListUpdate>(CampTaskE::TaskListUpdate, this);
    m.addEventListener<&CampTaskView::onTaskSingleUpdate>(CampTaskE::TaskSingleUpdate, this);
    m.addEventListener<&CampTaskView::onAttUpdate>(CampTaskE::AttUpdate, this);
    service<CampManager>().addEventListener<&CampTaskView::onFlags>(CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
    app().modules().get<BagManager>().addEventListener<&CampTaskView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    role().addEventListener<&CampTaskView::onGoldChange>(Event::GOLD_CHANGE, this);
    role().addEventListener<&CampTaskView::onPointChange>(Event::CAMP_TASK_FIGHT_POINT_CHANGE, this);
}

// Each lookup is checked for null, so removal also works when the modules, or one of the managers,
// can no longer be found. In that case there is nothing left to unsubscribe from.
void CampTaskView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        if (auto* t = m->find<CampTaskManager>()) {
            t->removeEventListener<&CampTaskView::fullRefresh>(CampTaskE::TaskInfo, this);
            t->removeEventListener<&CampTaskView::onTaskListUpdate>(CampTaskE::TaskListUpdate, this);
            t->removeEventListener<&CampTaskView::onTaskSingleUpdate>(CampTaskE::TaskSingleUpdate, this);
            t->removeEventListener<&CampTaskView::onAttUpdate>(CampTaskE::AttUpdate, this);
        }
        if (auto* c = m->find<CampManager>()) {
            c->removeEventListener<&CampTaskView::onFlags>(CampManager::LocalEvent::FLAG_VALUE_CHANGE, this);
        }
        if (auto* b = m->find<BagManager>()) {
            b->removeEventListener<&CampTaskView::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
        }
        if (auto* r = m->find<RoleManager>()) {
            r->getRoleVo().removeEventListener<&CampTaskView::onGoldChange>(Event::GOLD_CHANGE, this);
            r->getRoleVo().removeEventListener<&CampTaskView::onPointChange>(Event::CAMP_TASK_FIGHT_POINT_CHANGE,
                                                                              this);
        }
    }
    View::removeAllGlobalEventHandler();
}

// If the guide is on the camp task and moves from step Five to Six, the main camp window and the
// jump cache go as well. The move is tried just when that guide is current. This window is closed
// in either case.
void CampTaskView::close() {
    const GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() == G::GuideType::CampTask &&
        service<CampManager>().goToNextGuide(G::GuideStep::Five, G::GuideStep::Six, G::GuideType::CampTask)) {
        mGuide = false;
        app().game().ui().clearJumpCache();
        closeCampMain();
    }
    app().game().ui().close(kModuleName);
}

void CampTaskView::openTaskPrivilegeView() {
    showBubble(false);
    View* view = app().game().ui().open(CampTaskPrivilegeView::kModuleName);
    // The cast also covers a null result from open; the window is then simply not placed. Its
    // place is the privilege area's screen position shifted by 110 and 40.
    if (auto* privilege = dynamic_cast<CampTaskPrivilegeView*>(view)) {
        const engine::Vector2 at = mPrivilegeArea->convertToScreen({0, 0});
        privilege->setPos(at.x + 110, at.y + 40);
    }
    // Opening the window counts as having seen the hint: the flag cleared here is the one onFlags
    // reads to show the mark on the privilege area.
    tasks().setCardLimitTimeHasTip(true);
    service<CampManager>().setFlagValue(CampConst::FlagKey::CardLimitTime, false);
}

// ---------------------------------------------------------------- the list

void CampTaskView::fullRefresh() {
    showPoints();
    showGold();
    showPrivilegeArea();
    showRefreshArea();
    showTaskList();
}

// The guide check must follow the rebuild, since it reads the state of the new first card.
void CampTaskView::onTaskListUpdate() {
    showTaskList();
    checkGuide();
}

// The delayed calls capture the card by bare pointer, so they have to be cancelled before it is
// pooled or destroyed. The effects they would have ended are disposed of here instead.
void CampTaskView::clearItemCalls(TaskItem& item) {
    item.completeCall.reset();
    item.acceptEndCall.reset();
    UIEffectManager::disposeIfLive(item.acceptEffect);
    UIEffectManager::disposeIfLive(item.completeEffect);
}

// Returns a card to a neutral state for its next task. The caller must already have taken it out
// of mItems. The selection is dropped first because mSelected would otherwise keep pointing at a
// pooled card, and both clicks are unbound because they are bound again on reuse.
void CampTaskView::recycle(std::unique_ptr<TaskItem> item) {
    if (mSelected == item.get()) {
        mSelected = nullptr;
    }
    // A completion still pending gives the window its touches back at once.
    if (item->completeCall) {
        getUI()->setTouchEnabled(true);
    }
    clearItemCalls(*item);
    unbindEvent(item->ui, engine::WidgetEvents::Clicked);
    unbindEvent(item->ui->seekByName("btnLock"), engine::WidgetEvents::Clicked);
    // The fly-in moves the card itself and the shake moves its content, so both tweens must end.
    // The shake's completion handler also holds a bare pointer to the card.
    TweenLite::killTweenOf(item->ui);
    TweenLite::killTweenOf(item->ui->seekByName("content"));
    {
        // A shake stopped halfway leaves the content off to one side, so x goes back to 0.
        auto content = item->ui->seekByName("content");
        content->setPosition({0, content->getPositionY()});
    }
    item->ui->seekByName("imgSelect")->setVisible(false);
    item->task.reset();
    item->ui->removeFromParent();
    mPool.push_back(std::move(item));
}

// Rebuilds the whole list. The sort works on the manager's own vector, so the new order remains
// there too. All old cards are recycled before any is taken, which lets the new list reuse them.
void CampTaskView::showTaskList() {
    std::vector<CampTaskVo>& list = tasks().getTaskList();
    std::stable_sort(list.begin(), list.end(), &CampTaskView::normalSortOn);
    setSelectTaskItem(nullptr, false);
    while (!mItems.empty()) {
        std::unique_ptr<TaskItem> item = std::move(mItems.back());
        mItems.pop_back();
        recycle(std::move(item));
    }
    // Undoes what onRefreshAction did: the list was faded out and the refresh button switched off
    // until a new list came. Without these three lines the new cards would stay invisible and the
    // button dead.
    TweenLite::killTweenOf(mItemList);
    mItemList->setOpacity(1);
    mBtnFresh->setTouchEnabled(true);
    for (const CampTaskVo& task : list) {
        std::unique_ptr<TaskItem> item;
        if (!mPool.empty()) {
            // Taken from the front while recycle adds at the back, so the card pooled longest is
            // used first.
            item = std::move(mPool.front());
            mPool.pop_front();
        } else {
            item = std::make_unique<TaskItem>();
            item->ui = mTemplate->clone();
            // Held by its item, pooled or shown; `clearCache` lets it go.
            item->ui->setVisible(true);
        }
        item->ui->setParam("scale_disabled", int64_t(1));
        // Moving the unique_ptr into mItems doesn't move the card itself, so this pointer stays
        // valid in the click handler until recycle unbinds it.
        TaskItem* raw = item.get();
        bindEvent(item->ui, engine::WidgetEvents::Clicked,
                  [this, raw](const engine::WidgetEvent&) { setSelectTaskItem(raw, true); });
        mItemList->addChild(item->ui);
        item->task = task;
        renderItemData(*item);
        mItems.push_back(std::move(item));
    }
    // Sizes and scroll position are set before the selection, because selecting may scroll the
    // list. The first card in sorted order becomes the selected one.
    layOut(true);
    setSelectTaskItem(mItems.empty() ? nullptr : mItems.front().get(), false);
    checkEmpty();
}

// Starts each card 2.5 item heights below its place and transparent, then lets it rise and fade
// in. Delays grow with the index: card 0 starts at once, card 3 after three staggers. An older
// tween is stopped first so that two don't pull at the same card.
void CampTaskView::layOut(bool toTop) {
    for (size_t i = 0; i < mItems.size(); ++i) {
        const std::shared_ptr<engine::Widget>& ui = mItems[i]->ui;
        const engine::Vector2 at = itemPosition(i);
        TweenLite::killTweenOf(ui);
        ui->setPosition({at.x, at.y + 2.5 * kItemHeight});
        ui->setOpacity(0);
        TweenOptions o;
        o.delay = kFlyInStagger * static_cast<double>(i);
        o.y = at.y;
        o.alpha = 1;
        o.ease = Ease::In;
        TweenLite::to(ui, kFlyInSeconds, std::move(o));
    }
    const double height = contentHeight(mItems.size());
    // The item list and the scroll area get the same height, so the last row can be reached.
    mItemList->setSize({mItemList->getSize().width, height});
    mSvList->setInnerContainerSize({mSvList->getSize().width, height});
    if (toTop) {
        mSvList->jumpToTop();
    }
}

// Selecting nothing leaves the detail pane as it was, so an empty list has to clear it here.
void CampTaskView::checkEmpty() {
    if (!mItems.empty()) {
        mNoTask->setVisible(false);
        return;
    }
    mNoTask->setVisible(true);
    showCurSelectTaskData(nullptr);
}

// Choosing the selected card again does nothing. Otherwise the old card loses its highlight and
// its accept effect, along with the call that would have ended that effect. Passing null just
// deselects: it returns before the detail pane is touched, so callers select another card or call
// checkEmpty afterwards.
void CampTaskView::setSelectTaskItem(TaskItem* item, bool animated) {
    if (item == mSelected && item != nullptr) {
        return;
    }
    if (mSelected) {
        mSelected->ui->seekByName("imgSelect")->setVisible(false);
        mSelected->acceptEndCall.reset();
        UIEffectManager::disposeIfLive(mSelected->acceptEffect);
    }
    mSelected = item;
    if (!item) {
        return;
    }
    item->ui->seekByName("imgSelect")->setVisible(true);
    showCurSelectTaskData(item);
    scrollIntoView(*item, animated);
}

void CampTaskView::scrollIntoView(const TaskItem& item, bool animated) {
    const auto it = std::find_if(mItems.begin(), mItems.end(), [&](const auto& p) { return p.get() == &item; });
    if (it == mItems.end()) {
        return;
    }
    // Worked out from the index, not read from the widget, which may still be flying in and lie
    // well below its final place.
    const double y = itemPosition(static_cast<size_t>(it - mItems.begin())).y;
    if (const std::optional<double> target = scrollTarget(y, mSvList->getScrollOffset().y)) {
        mSvList->scrollTo({mSvList->getScrollOffset().x, *target}, animated);
    }
}

// Skips cards whose task has been cleared, so one that is playing its completion effect can't be
// found again by its id.
CampTaskView::TaskItem* CampTaskView::findItem(int64_t taskId) {
    for (const auto& item : mItems) {
        if (item->task && item->task->getTaskID() == taskId) {
            return item.get();
        }
    }
    return nullptr;
}

// Draws a card from its task and may run many times on the same card. The lock button is therefore
// hidden and unbound first; otherwise each redraw would add another click handler. A card without
// a task gets the plain background and returns early.
void CampTaskView::renderItemData(TaskItem& item) {
    const std::shared_ptr<engine::Widget>& ui = item.ui;
    auto bg = ui->seek<engine::Picture>("imgBg");
    auto frame = ui->seek<engine::Picture>("imgColor");
    auto summary = ui->seek<engine::Label>("labTaskDesc");
    auto lock = ui->seekByName("btnLock");
    unbindEvent(lock, engine::WidgetEvents::Clicked);
    lock->setVisible(false);
    if (!item.task) {
        bg->loadTexture("item_bg_normal.png");
        frame->loadTexture("");
        summary->setText("");
        return;
    }
    const CampTaskVo& task = *item.task;
    switch (task.getState().value_or(State::Over)) {
    case State::Trigger:
        bg->loadTexture("item_bg_normal.png");
        lock->setVisible(true);
        lock->seek<engine::StatePicture>("imgIcon")->setState(int(task.getIsLock()));
        // The lock shows on every Trigger task but reacts to clicks just when isActived holds.
        if (isActived()) {
            bindEvent(lock, engine::WidgetEvents::Clicked, [this, &item](const engine::WidgetEvent&) { onItemLock(item); });
        }
        break;
    case State::Revice: bg->loadTexture("item_bg_hasReceive.png"); break;
    case State::Finish: bg->loadTexture("item_bg_hasComplete.png"); break;
    default: break;
    }
    bg->sizeToImage();
    frame->loadTexture("campTask_itemBg_" + std::to_string(task.getColor()) + ".png");
    std::string title(task.getTitle());
    // Progress is shown just for tasks that need more than one: 2 of 5 adds (2/5) in size 18,
    // while a maximum of 1 leaves the title bare.
    if (task.getMaxProgerss() > 1) {
        title += HtmlUtil::size("(" + std::to_string(task.getCurProgress()) + "/" +
                                    std::to_string(task.getMaxProgerss()) + ")",
                                18);
    }
    ui->seek<engine::RichLabel>("labTitle")->setText(title);
    summary->setText(std::string(task.getTaskSummary()));
}

// The last argument of the event is the wanted state, 0 to unlock and 1 to lock. Unlocking has no
// limit; locking first asks canLockTask. The icon doesn't change here but when the card is next
// drawn from updated data.
void CampTaskView::onItemLock(TaskItem& item) {
    if (!item.task || item.task->getState() != State::Trigger) {
        return;
    }
    const int64_t id = item.task->getTaskID();
    if (item.task->getIsLock() == 1) {
        send(Event::CAMP_TASK_LOCK_OR_UNLOCK, id, 0);
    } else if (tasks().canLockTask().first) {
        send(Event::CAMP_TASK_LOCK_OR_UNLOCK, id, 1);
    } else {
        campTaskViewToast(kLockLimitText);
    }
}

// Fills the detail pane from a card. All buttons are hidden first, then the task's state picks
// which come back: Trigger offers accepting, Revice going there, finishing at once or giving up,
// and Finish submitting. Other states leave none. A null card or a cleared task empties the pane.
void CampTaskView::showCurSelectTaskData(TaskItem* item) {
    for (const auto& b : mTaskButtons) {
        b->setVisible(false);
    }
    const bool shown = item && item->task;
    mTaskContent->setVisible(shown);
    mGvAwardList->setVisible(shown);
    getWidget("imgContentTitle")->setVisible(shown);
    getWidget("imgRewardTitle")->setVisible(shown);
    if (!shown) {
        mLabCurTitle->setText("");
        mAwardList.clear();
        mGvAwardList->setItemCount(0);
        return;
    }
    const CampTaskVo& task = *item->task;
    mLabCurTitle->setText(std::string(task.getTitle()));
    mLabDes->setText(std::string(task.getDescribe()));
    // The rewards are sorted in the window's own vector, highest colour first, with equal colours
    // keeping their order. It must be ready before the grid reloads, because onAwardEnter reads it
    // by index.
    mAwardList = task.getRewardList();
    if (mAwardList.size() > 1) {
        std::stable_sort(mAwardList.begin(), mAwardList.end(),
                         [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    }
    mGvAwardList->setItemCount(mAwardList.size());
    mGvAwardList->reloadData();
    CampTaskManager& m = tasks();
    switch (task.getState().value_or(State::Over)) {
    case State::Trigger: {
        mBtnGet->setVisible(true);
        auto price = mBtnGet->seekByName("normal");
        auto free = mBtnGet->seek<engine::Label>("labText");
        // The button holds two alternatives. With 2 of 3 free accepts left the free label ends in
        // (2/3); with none left the price part is shown instead.
        const int64_t left = m.getFreeAcceptCount();
        price->setVisible(left <= 0);
        free->setVisible(left > 0);
        if (left > 0) {
            free->setText(LanguageUtil::getLanguage(kFreeAcceptText) + "(" + std::to_string(left) + "/" +
                          std::to_string(m.getMaxFreeAcceptCount().value_or(0)) + ")");
        } else {
            price->seek<engine::Label>("labText")->setText(std::to_string(m.getAcceptPrice()) +
                                                           LanguageUtil::getLanguage(kAcceptText));
        }
        break;
    }
    case State::Revice: {
        mBtnGoTo->setVisible(true);
        mBtnQuickComplete->setVisible(true);
        mBtnGiveUp->setVisible(true);
        auto price = mBtnQuickComplete->seekByName("normal");
        auto free = mBtnQuickComplete->seek<engine::Label>("labText");
        const bool freeLeft = m.getFreeFinishCount() > 0;
        price->setVisible(!freeLeft);
        free->setVisible(freeLeft);
        if (freeLeft) {
            free->setText(LanguageUtil::getLanguage(kFreeFinishText));
        } else {
            price->seek<engine::Label>("labText")->setText(std::to_string(m.getFinishPrice()) +
                                                           LanguageUtil::getLanguage(kFinishText));
        }
        break;
    }
    case State::Finish: mBtnSubmit->setVisible(true); break;
    default: break;
    }
}

// Grid items are reused, so one may arrive with a reward cell from before. An index past the end
// of the rewards gives that cell back to its cache.
void CampTaskView::onAwardEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item) {
        return;
    }
    e.item->setVisible(true);
    const auto index = static_cast<size_t>(e.index);
    if (index >= mAwardList.size()) {
        if (PropsGrid* cell = PropsGrid::findItem(*e.item)) {
            cell->cache();
        }
        return;
    }
    // Has to be asked before getItem, which would supply a cell and hide the difference. A cell
    // found in place was already scaled.
    const bool fresh = PropsGrid::findItem(*e.item) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(e.item);
    if (fresh) {
        cell.setScale(kCampTaskViewAwardScale);
    }
    cell.setDataByPropsVo(mAwardList[index], std::nullopt);
}

void CampTaskView::onAwardLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        if (PropsGrid* cell = PropsGrid::findItem(*e.item)) {
            cell->cache();
        }
    }
}

// ---------------------------------------------------------------- updates

void CampTaskView::onTaskSingleUpdate(const std::optional<CampTaskVo>& task) {
    if (!task) {
        return;
    }
    TaskItem* item = findItem(task->getTaskID());
    if (task->getPreState() == State::Trigger && task->getState() == State::Revice) {
        if (item) {
            UIEffectManager::disposeIfLive(item->acceptEffect);
            item->acceptEffect = app().modules().get<UIEffectManager>().play(kAcceptEffect, item->ui->seekByName("effectArea"));
            playSound("ui_zm_lingqu");
            Timer& timer = app().game().timer();
            // The card owns this handle, so clearItemCalls, or selecting another card, cancels the
            // call before its pointer could go stale.
            item->acceptEndCall = TimerHandle(
                timer, timer.delayCallback(
                           kAcceptEffectSeconds,
                           [item](CampTaskView&) { UIEffectManager::disposeIfLive(item->acceptEffect); }, this));
            item->task = task;
            renderItemData(*item);
        }
        // Redraws the selected card, which need not be the updated one. It happens even if the
        // updated task has no card, since the free counts and prices on the buttons may differ
        // now.
        showCurSelectTaskData(mSelected);
        return;
    }
    if (!item) {
        return;
    }
    if (task->getState() == State::Over) {
        taskCompleteOption(*item);
        return;
    }
    item->task = task;
    renderItemData(*item);
    showCurSelectTaskData(mSelected);
}

// Plays the completion effect on a blank card and removes the card when it ends. Window touches
// are off in the meantime, so no other card can be pressed. If the list is rebuilt or the window
// closes first, recycle cancels the call and restores the touches.
void CampTaskView::taskCompleteOption(TaskItem& item) {
    clearItemCalls(item);
    item.task.reset();
    renderItemData(item);
    item.completeEffect = app().modules().get<UIEffectManager>().play(kCompleteEffect, item.ui->seekByName("effectArea"));
    getUI()->setTouchEnabled(false);
    playSound("ui_zm_wancheng");
    Timer& timer = app().game().timer();
    TaskItem* raw = &item;
    item.completeCall = TimerHandle(
        timer, timer.delayCallback(
                   kCompleteSeconds,
                   [raw](CampTaskView& v) {
                       v.getUI()->setTouchEnabled(true);
                       // Cleared first, because recycle takes a set completeCall to mean that the
                       // completion is still pending.
                       raw->completeCall.reset();
                       const auto it = std::find_if(v.mItems.begin(), v.mItems.end(),
                                                    [raw](const auto& p) { return p.get() == raw; });
                       if (it != v.mItems.end()) {
                           // Ownership is taken out before the erase; erasing first would destroy
                           // the card that recycle is about to pool.
                           std::unique_ptr<TaskItem> done = std::move(*it);
                           v.mItems.erase(it);
                           v.recycle(std::move(done));
                       }
                       // Deselecting first makes the next call take full effect. If the first card
                       // were already selected, it would return early and leave the detail pane
                       // without a redraw.
                       v.setSelectTaskItem(nullptr, false);
                       v.setSelectTaskItem(v.mItems.empty() ? nullptr : v.mItems.front().get(), true);
                       // The remaining cards have moved up by one index from the gap on, so all of
                       // them fly in again at their new places.
                       v.layOut(true);
                       v.checkEmpty();
                   },
                   this));
}

// Redraws just the areas that depend on the changed key; unknown keys do nothing. A changed week
// card time touches the privilege area, the refresh hint and the buttons.
void CampTaskView::onAttUpdate(const int& key) {
    switch (key) {
    case VK::FreeRefresh:
    case VK::CardRefreshNum: showRefreshArea(); break;
    case VK::FreeFinish:
        showPoints();
        showCurSelectTaskData(mSelected);
        break;
    case VK::WeekCardTime: {
        showPrivilegeArea();
        showRefreshArea();
        showCurSelectTaskData(mSelected);
        // While the card is running, an open privilege window is closed and the activation window
        // is queued, not opened directly, so it takes its turn among other queued items. The cast
        // in updateFunc guards against a window of another type.
        if (campTaskViewWeekCardLeft() > 0) {
            UI& ui = app().game().ui();
            if (ui.isOpened(CampTaskPrivilegeView::kModuleName)) {
                ui.close(CampTaskPrivilegeView::kModuleName);
            }
            using Q = UIEffectPlayQueueHelper;
            Q::QueueItem item;
            item.action = Q::ActionType::View;
            item.playPriority = Q::PlayPriority::GetProp;
            item.view = kActiveView;
            item.updateFunc = [](View& window, const DynValue&) {
                if (auto* active = dynamic_cast<CampTaskPrivilegeActiveView*>(&window)) {
                    active->setData();
                }
            };
            app().modules().get<Q>().addQueue(std::move(item));
        }
        break;
    }
    default: break;
    }
}

// Runs on opening and on each flag change. The box effect is disposed of every time and played
// anew if its flag is set, so repeated changes don't stack effects. It sits at the centre of the
// button less 1 in x: a width of 100 gives 49.
void CampTaskView::onFlags() {
    if (service<CampManager>().getFlagValue(CampConst::FlagKey::CardLimitTime)) {
        ThingTipIcon::show(mPrivilegeArea, 140, 20);
    } else {
        ThingTipIcon::hide(mPrivilegeArea);
    }
    UIEffectManager::disposeIfLive(mBoxEffect);
    if (service<CampManager>().getFlagValue(CampConst::FlagKey::TaskAward)) {
        mBoxEffect = app().modules().get<UIEffectManager>().play(kBoxEffect, mBtnBox);
        mBoxEffect->setPosition({mBtnBox->getSize().width / 2 - 1, mBtnBox->getSize().height / 2});
        ThingTipIcon::show(mBtnBox, 85, 5);
    } else {
        ThingTipIcon::hide(mBtnBox);
    }
}

// The refresh button depends on this count as well: the first item gained, or the last one used,
// switches it between item and price.
void CampTaskView::onBagUpdate() {
    updateRefreshBtn();
    getWidget<engine::Label>("txtRefreshPropCount")
        ->setText(std::to_string(app().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::CampTaskRefresh)));
}

void CampTaskView::onGoldChange(const CurrencyChangeRecord&) { showGold(); }

void CampTaskView::onPointChange(const CurrencyChangeRecord&) {
    showPoints();
    showCurSelectTaskData(mSelected);
}

void CampTaskView::showGold() {
    getWidget("currency1")->seek<engine::Label>("txtMoney")->setText(std::to_string(role().getGold()));
}

void CampTaskView::showPoints() {
    getWidget("currency2")->seek<engine::Label>("txtMoney")->setText(std::to_string(points()));
}

// Shows one way to pay, in a fixed order: free refreshes, then the refresh item, then the price.
// With 0 free and 2 items just the item part is visible; with neither the price appears.
void CampTaskView::updateRefreshBtn() {
    const bool free = tasks().getFreeRefreshCount() > 0;
    const bool item =
        !free && app().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::CampTaskRefresh) > 0;
    auto freeLabel = mBtnFresh->seek<engine::Label>("labTxt");
    freeLabel->setVisible(free);
    mBtnFresh->seekByName("propArea")->setVisible(item);
    auto price = mBtnFresh->seekByName("normal");
    price->setVisible(!free && !item);
    if (free) {
        freeLabel->setText(LanguageUtil::getLanguage(kFreeRefreshText) + "x" +
                           std::to_string(tasks().getFreeRefreshCount()));
    } else if (!item) {
        price->seek<engine::Label>("labText")->setText(std::to_string(tasks().getRefreshPrice()));
    }
}

// Shows a hint about the next refreshes, just while the week card runs. If the S count is 10 and 9
// are done, the S text appears, and it is tested first. Otherwise, with an A count of 5 and 3
// done, the A text appears with the remaining 2. In all other cases the label stays hidden.
void CampTaskView::showRefreshArea() {
    updateRefreshBtn();
    auto label = getWidget("refreshArea")->seek<engine::Label>("labDesc");
    label->setVisible(false);
    if (campTaskViewWeekCardLeft() <= 0) {
        return;
    }
    const CampTaskManager& m = tasks();
    // Before the server's counts arrive nothing is promised.
    if (!m.getCurFreshCount()) {
        return;
    }
    const int64_t n = *m.getCurFreshCount();
    if (m.getMustSCount() && n == *m.getMustSCount() - 1) {
        label->setVisible(true);
        label->setText(LanguageUtil::getLanguage(kMustSText));
    } else if (m.getMustACount() && n < *m.getMustACount()) {
        label->setVisible(true);
        label->setText(LanguageUtil::getLanguage(kMustAText, *m.getMustACount() - n));
    }
}

// Switches the area between countdown and inactive look according to the time left.
void CampTaskView::showPrivilegeArea() {
    if (campTaskViewWeekCardLeft() > 0) {
        UIEffectManager::disposeIfLive(mInactiveEffect);
        Color::setLabelColor(*mPrivilegeLabel, kActiveColour);
        // Must be set before the call below, which returns at once while the countdown is off and
        // would leave the old text standing.
        mCountdown = true;
        refreshPrivilegeLeaveTimer();
        showBubble(false);
        return;
    }
    mCountdown = false;
    // The bubble is for the first opening; clearing the manager's mark keeps it from coming up
    // again on the next redraw.
    if (tasks().getIsFirstOpenTask()) {
        tasks().setIsFirstOpenTask(false);
        showBubble(true);
    }
    // This branch can run repeatedly while the card is inactive, so an effect that is already
    // playing is kept.
    if (!mInactiveEffect) {
        mInactiveEffect = app().modules().get<UIEffectManager>().play(kInactiveEffect, mPrivilegeArea);
        mInactiveEffect->setPosition({83, 56});
    }
    mPrivilegeLabel->setText(LanguageUtil::getLanguage(kInactiveText));
    Color::setLabelColor(*mPrivilegeLabel, kInactiveColour);
}

void CampTaskView::refreshPrivilegeLeaveTimer() {
    if (!mCountdown) {
        return;
    }
    if (const std::optional<std::string> text = privilegeTimeText(campTaskViewWeekCardLeft())) {
        mPrivilegeLabel->setText(*text);
        return;
    }
    mCountdown = false;
    // The time left is now zero or less, so showPrivilegeArea takes its inactive branch and
    // doesn't call back here.
    showPrivilegeArea();
}

// The running tween is stopped first, both to end the motion when hiding and to keep a second show
// from starting two at once.
void CampTaskView::showBubble(bool show) {
    TweenLite::killTweenOf(mBubble);
    mBubble->setVisible(show);
    if (show) {
        moveBubble(kBubbleMove);
    }
}

// Each step starts the next one in the opposite direction: +15, -15, +15 and so on. It has no end
// of its own and stops when the bubble is hidden or its tween killed.
void CampTaskView::moveBubble(double by) {
    TweenOptions o;
    o.offX = by;
    o.onComplete = [this, by](const std::vector<std::any>&) {
        if (mBubble->isVisible()) {
            moveBubble(-by);
        }
    };
    TweenLite::to(mBubble, kBubbleSeconds, std::move(o));
}

// Shakes the card's content instead of the card, so it doesn't clash with the fly-in tween on the
// card itself. The counter starts at 6, which makes three pairs of +10 and -10 and ends where it
// began.
void CampTaskView::showItemShake(TaskItem& item) {
    auto content = item.ui->seekByName("content");
    TweenLite::killTweenOf(content);
    content->setPosition({0, content->getPositionY()});
    item.shakeLeft = 2 * kShakeCount;
    shakeStep(item, kShakeMove);
}

// Uses up one count per move and continues from the tween's completion with the direction
// reversed. At 0 it puts x back to exactly 0. Recycling the card kills the tween, which keeps the
// bare pointer from being used later.
void CampTaskView::shakeStep(TaskItem& item, double by) {
    auto content = item.ui->seekByName("content");
    if (item.shakeLeft <= 0) {
        TweenLite::killTweenOf(content);
        content->setPosition({0, content->getPositionY()});
        return;
    }
    --item.shakeLeft;
    TweenOptions o;
    o.offX = by;
    o.ease = Ease::InOut;
    TaskItem* raw = &item;
    o.onComplete = [this, raw, by](const std::vector<std::any>&) { shakeStep(*raw, -by); };
    TweenLite::to(content, kShakeSeconds, std::move(o));
}

void CampTaskView::playSound(const char* id) { app().game().audio().playEffect(URLManager::getAudioURL(id), 1, 1); }

// ---------------------------------------------------------------- the guide

void CampTaskView::checkGuide() {
    const GuideManager& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() != G::GuideType::CampTask || !guide.getGuideBaseDicByGuideTid(G::GuideType::CampTask)) {
        return;
    }
    const int64_t step = guide.getCurrentGuideStepId();
    if (step == G::GuideStep::Three) {
        // Step Three asks for accepting a task. If the first card is already accepted, the guide
        // moves on to Four and the check runs again to point at the next button. If the move is
        // refused, it stops here.
        if (!mItems.empty() && isState(mItems.front().get(), State::Revice)) {
            if (service<CampManager>().goToNextGuide(G::GuideStep::Three, G::GuideStep::Four, G::GuideType::CampTask)) {
                checkGuide();
            }
            return;
        }
        mGuide = true;
        app().modules().get<Guide>().showGuideView(mBtnGet, G::DirectionType::Right);
    } else if (step == G::GuideStep::Four) {
        mGuide = true;
        app().modules().get<Guide>().showGuideView(mBtnGoTo, G::DirectionType::Right);
    }
}

// ---------------------------------------------------------------- the buttons

void CampTaskView::onBtnGet() {
    if (mGuide) {
        mGuide = false;
        const int64_t step = app().modules().get<GuideManager>().getCurrentGuideStepId();
        send(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, step + 1, std::optional<bool>(true), std::optional<bool>(true),
             std::optional<bool>());
    }
    if (!isState(mSelected, State::Trigger)) {
        return;
    }
    const int64_t price = tasks().getAcceptPrice();
    if (points() >= price || tasks().getFreeAcceptCount() > 0) {
        const auto held = app().modules().get<TaskManager>().getTaskListByType(TaskConst::TaskType::Camp);
        // At the limit no request is sent. Instead the first accepted or finished card is selected
        // and shaken, to show what is in the way.
        if (held.size() >= size_t(CampConst::MAX_CAN_ACCEPT_TASK_NUM)) {
            campTaskViewToast(kHeldText);
            for (const auto& item : mItems) {
                if (isState(item.get(), State::Revice) || isState(item.get(), State::Finish)) {
                    setSelectTaskItem(item.get(), false);
                    showItemShake(*item);
                    break;
                }
            }
            return;
        }
        send(Event::CAMP_TASK_ACCEPT, mSelected->task->getTaskID());
        return;
    }
    // Reached with neither enough points nor a free accept; it opens the tips for the point item
    // with the price.
    PropsConst::openPropsTipsAndAccess(kPointItem, price, false);
}

void CampTaskView::onBtnGoTo() {
    if (!isState(mSelected, State::Revice)) {
        return;
    }
    // The quest comes from TaskManager by type, not from the selected card, and may be missing
    // even if the card says Revice.
    const TaskVo* quest = app().modules().get<TaskManager>().getTaskVoByType(TaskConst::TaskType::Camp);
    if (quest == nullptr) {
        return;
    }
    UI& ui = app().game().ui();
    // A quest without goals is no dungeon: it goes the ordinary way.
    const auto& subs = quest->getSubTaskList();
    if (!subs.empty() && subs.front().getEventType() == TaskConst::TaskEvent::DupIdDonw) {
        // Stores a copy, so later changes to TaskManager's quest don't reach it. This path ends
        // here without closing the window.
        tasks().setAssistDupTaskVo(std::make_shared<TaskVo>(*quest));
        ui.clearJumpCache();
        return;
    }
    // Read once up front, so the calls below don't depend on the quest pointer after an event has
    // been handled.
    const int64_t id = quest->getTaskId();
    send(Event::DO_TASK, Event::DoTaskRecord{id, true});
    send(Event::TASK_ITEM_SELECT, id);
    app().modules().get<AutoExecuteTaskManager>().setAutoExecute(id, AutoExecuteTaskManager::State::Auto);
    ui.clearJumpCache();
    mGuide = false;
    closeCampMain();
    close();
}

// Sends the quest's own id and state. The card stays as it is until an update arrives for it.
void CampTaskView::onBtnSubmit() {
    if (!isState(mSelected, State::Finish)) {
        return;
    }
    if (const TaskVo* quest = app().modules().get<TaskManager>().getTaskVoByType(TaskConst::TaskType::Camp)) {
        send(Event::TASK_CLIENT_UPDATE, quest->getTaskId(), quest->getState());
    }
}

// Checks for a task but not its state; the button is shown for Revice tasks alone. A free finish
// is enough even without gold, and if both are lacking the gold alert comes up.
void CampTaskView::onBtnQuickComplete() {
    if (!mSelected || !mSelected->task) {
        return;
    }
    const int64_t id = mSelected->task->getTaskID();
    if (tasks().getFreeFinishCount() > 0 || role().getGold() >= tasks().getFinishPrice()) {
        send(Event::CAMP_TASK_QUICK_FINISH, id);
        return;
    }
    send(Event::ASSETS_ALERT, int(ShopConst::CurrencyType::Gold));
}

void CampTaskView::onBtnGiveUp() {
    if (!isState(mSelected, State::Revice)) {
        return;
    }
    const int64_t id = mSelected->task->getTaskID();
    // The id is copied into the callback, since the selection may have changed by the time the
    // player confirms.
    alert(kGiveUpText, this, [id] { send(Event::CAMP_TASK_GIVE_UP, id); });
}

// Checks run in order: some means to pay, then the number of locked tasks, then a confirmation if
// a precious task would be at stake. Payment is judged from free refreshes, items and gold, the
// same three that updateRefreshBtn shows. The refresh itself begins in onRefreshAction.
void CampTaskView::onBtnFresh() {
    CampTaskManager& m = tasks();
    if (m.getFreeRefreshCount() <= 0 &&
        app().modules().get<BagManager>().getPropsNumByTid(PropsConst::PropsTid::CampTaskRefresh) <= 0 &&
        role().getGold() < m.getRefreshPrice()) {
        send(Event::ASSETS_ALERT, int(ShopConst::CurrencyType::Gold));
        return;
    }
    if (m.canLockTask().second >= CampConst::CAMP_TASK_MAX_LOCK_NUM) {
        campTaskViewToast(kRefreshLockText);
        return;
    }
    if (m.getHasPreciousTask()) {
        alert(kPreciousText, this, [this] {
            mGuide = false;
            onRefreshAction();
        });
        return;
    }
    mGuide = false;
    onRefreshAction();
}

// Fades the list out and sends the request after the same time, so the old cards are gone from
// view before new ones can arrive. The button is off meanwhile to prevent a second request;
// showTaskList switches it on again and brings back the opacity.
void CampTaskView::onRefreshAction() {
    mRefreshCall.reset();
    TweenLite::killTweenOf(mItemList);
    mItemList->setOpacity(1);
    TweenOptions o;
    o.alpha = 0;
    TweenLite::to(mItemList, kRefreshSeconds, std::move(o));
    mBtnFresh->setTouchEnabled(false);
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    auto effect = effects.play(kRefreshEffect, mEffectArea);
    effect->setPosition({mEffectArea->getSize().width / 2, mEffectArea->getSize().height / 2});
    playSound("ui_zm_shuaxin");
    Timer& timer = app().game().timer();
    // Kept in a member so that deactive can cancel it.
    mRefreshCall = TimerHandle(timer, timer.delayCallback(
                                          kRefreshSeconds,
                                          [](CampTaskView& v) {
                                              v.mRefreshCall.reset();
                                              send(Event::CAMP_TASK_REFRESH);
                                          },
                                          this));
}

// Builds a stand-alone item with a count of 0, just to feed the tips window, so the player need
// not own one. Without base data for the item nothing opens.
void CampTaskView::onBtnProp() {
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(PropsConst::PropsTid::CampTaskRefresh);
    if (base == nullptr) {
        return;
    }
    auto item = std::make_shared<PropsVo>();
    item->setBaseData(*base);
    item->setCount(0);
    item->setIsBind(0);
    TipsConst::NormalPropsData data{item, 0, 0};
    data.isShowAccessBtn = true;
    TipsHelper::showTips(PropsConst::getPropsTipsTypeByVo(*item), nullptr, std::move(data));
}
