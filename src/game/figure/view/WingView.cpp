/*
 * Runs the wing page, which has a level-up tab and a skin tab around one shared 3D stage. The wing
 * on show is a tid kept in `WingManager`; the page holds only its position in the current list,
 * counted from 1, with 0 for none. Choosing a tab sets that tid first, and then the skills, right
 * panel, wear button and stage are drawn from it. Requests go to the manager, and the page redraws
 * when the manager's events arrive. Timers and tweens run beside this, so hiding the page stops
 * its pending delays.
 */
#include "game/figure/view/WingView.h"

#include <algorithm>
#include <any>

#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/vo/FigureVo.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/figure/view/WingViewKit.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace wingview {

int64_t bagCount(int64_t tid) { return app().modules().get<BagManager>().getPropsNumByTid(tid); }

std::string attValue(int64_t type, int64_t value) { return AttConst::autoConvertAttValueStr(type, double(value)); }

// Joins name and value with a colon, the value in the display form `attValue` gives for that type.
std::string attText(const KeyValueVo& kv) {
    return AttConst::getAttStr(kv.getKey()) + ":" + attValue(kv.getKey(), kv.getValue());
}

// Only the owned number is coloured. With 3 of 5 the 3 is red and "/5" stays plain; 5 of 5 already
// counts as enough and is green.
std::string countText(int64_t have, int64_t need) {
    const std::string_view colour = need <= have ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr();
    return "<font color = '" + std::string(colour) + "'>" + std::to_string(have) + "</font>/" + std::to_string(need);
}

} // namespace wingview

using namespace wingview;

namespace {

namespace F = ModuleOpenConst::FunctionId;
using WingWE = WingManager::LocalEvent;
using SE = View3DModelComponent::LocalEvent;

// Uses `find`, so a missing unlock manager reads as "not open" instead of failing.
bool wingViewIsOpen(int64_t functionId) {
    const auto* unlock = app().modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(functionId);
}
Timer& timer() { return app().game().timer(); }
// An id of 0 means no delay is pending. The id is taken by reference and zeroed, so stopping twice
// is harmless and a later stop cannot hit an old id.
void stop(int64_t& id) {
    if (id != 0) {
        timer().stopDelayCallback(id);
        id = 0;
    }
}

} // namespace

WingView::WingView(const ViewInit& init) : View(init) {}

WingView::~WingView() = default;

WingManager& WingView::model() const { return wings(); }

// Null stands for "not owned" throughout the page. Tid 0 means no wing and is not looked up.
const FigureVo* WingView::ownedOf(int64_t tid) const { return tid ? model().getFigureVoById(tid) : nullptr; }

std::optional<std::string> WingView::getViewTitle() { return std::string(model().getViewTitle()); }

void WingView::configUI() {
    View::configUI();
    mRightCon = getWidget("rightCon");
    mAttGv = mRightCon->seek<engine::GridView>("attGv");
    mWingGv = getWidget("wingCon")->seek<engine::GridView>("wingGv");
    mSkillGv = getWidget("skillCon")->seek<engine::GridView>("skillGv");
    mOverLook = getWidget("overLookTips");
    mOverLook->setVisible(false);
    child(mOverLook, "conRareAtt")->setVisible(false);

    bool fresh = false;
    mLvGrid.take(app(), getWidget("conLvBtn")->seekByName("conGrid"), fresh).setScale(0.68);
    mStepGrid.take(app(), getWidget("conStarBtn")->seekByName("grid"), fresh).setScale(0.6);
    mStepGrid.grid->setIsShowNumLabel(false);
    engine::ButtonRepeat::setEnabled(getWidget<engine::Button>("lvUpBtn"), true);
    getWidget("conTipsClickMask")->setOrder(9999);
    getWidget("emptyNode")->setVisible(false);

    auto* host = dynamic_cast<BaseFullScreenViewT*>(getParent());
    StageParams params;
    // The stage sits in the parent's model area when the parent is a full-screen view that has
    // one, otherwise in this page's own `conModel`.
    params.parent = host && host->getModelArea() ? host->getModelArea() : getWidget("conModel");
    params.scene = URLManager::getMapResURL("wing_simple");
    params.showRP = false;
    // The node in the scene is chosen by the role's sex: a value of 1 gives "Node1".
    params.node = "Node" + std::to_string(app().modules().get<RoleManager>().getRoleBaseVo().getSex());
    mStage = framework::make<View3DModelComponent>(app(), params);

    // The list reaches the marker whatever the screen width.
    const double width = getWidget("posLine")->convertToScreen({0, 0}).x - mWingGv->convertToScreen({0, 0}).x;
    // With the marker at x 900 and the list at x 200, the list becomes 700 wide and keeps its
    // height. A zero or negative distance leaves the width from the layout.
    if (width > 0) {
        mWingGv->setSize({width, mWingGv->getSize().height});
    }
}

void WingView::active(const ViewArgs& args) {
    View::active(args);
    // After a clear the page starts over on the level-up tab. `mCurTab` goes to `None` first
    // because `setTabBtn` returns at once for the tab already set. Without a clear, the tab and
    // the chosen wing stay and only the contents are redrawn.
    if (mCleared) {
        mCurTab = None;
        setTabBtn(LvUp);
        mCleared = false;
    } else {
        updateView();
    }
    checkRedPoints();
    checkFunOpen();
    // `onSoulBtn` sets this flag, so a page that comes back with it still set asks for the soul
    // window again.
    if (mSoulOpen) {
        app().globalEvents().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
    }
}

bool WingView::deactive() {
    const bool was = View::deactive();
    // The stage is switched off with the page; `updateStage` switches it on again at the next
    // draw.
    if (mStage && mStage->isActived()) {
        mStage->deactive();
    }
    hideOverLook();
    cancelDelays();
    return was;
}

void WingView::onHide() {
    TipsHelper::hideTips(TipsConst::TipsType::WingSkill);
    View::onHide();
}

void WingView::clearCache() { releaseRareRows(); }

// Every delay started by this page has to be stopped here, since the callbacks work on the page. A
// dropped function check is not lost: `active` calls `checkFunOpen` itself.
void WingView::cancelDelays() {
    stop(mTabEffectTimer);
    stop(mFunCheckTimer);
    stop(mRevertTimer);
    stop(mLvRefreshTimer);
    cancelAttEffects();
}

void WingView::bindAllEvents() {
    View::bindAllEvents();
    for (int tab : {LvUp, StepUp}) {
        // `tab` is captured by value, so each button keeps its own number after the loop moves on.
        bindEvent(getWidget("tabBtn_" + std::to_string(tab)), engine::WidgetEvents::Clicked,
                  [this, tab](const engine::WidgetEvent&) { onTabBtn(tab); });
    }
    bindEvent(getWidget("normalBtn"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onListBtn(FigureConst::ADV_SKIN); });
    bindEvent(getWidget("speBtn"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onListBtn(FigureConst::SPE_SKIN); });
    bindEvent<&WingView::onItemEnter>(mWingGv, engine::WidgetEvents::ItemEnter);
    bindEvent<&WingView::onItemLeave>(mWingGv, engine::WidgetEvents::ItemLeave);
    bindEvent<&WingView::onSkillRowEnter>(mSkillGv, engine::WidgetEvents::ItemEnter);
    bindEvent<&WingView::onFigureBtn>(getWidget("figureBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onSoulBtn>(getWidget("jingpoBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onLvUpBtn>(getWidget("lvUpBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onStepUpBtn>(getWidget("stepUpBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onActiveBtn>(getWidget("activeBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onGoLvBtn>(getWidget("goLvBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&WingView::onClickOverLookTipsHandler>(getWidget("overLookBtn"), engine::WidgetEvents::Clicked);
    auto masks = getWidget("conTipsClickMask");
    // A click on any of the three masks closes the skill tip.
    for (int i = 1; i <= 3; ++i) {
        bindEvent(masks->seekByName("imgMask_" + std::to_string(i)), engine::WidgetEvents::Clicked,
                  [](const engine::WidgetEvent&) { TipsHelper::hideTips(TipsConst::TipsType::WingSkill); });
    }
    // Each listener added from here on has its counterpart in `unbindAllEvents`; the two lists
    // must be changed together.
    WingManager& m = model();
    m.addEventListener<&WingView::onCurShowTidHandler>(WingWE::UPDATE_CUR_SHOW_TID, this);
    m.addEventListener<&WingView::onWingListHandler>(WingWE::UPDATE_WING_LIST, this);
    m.addEventListener<&WingView::onInfoHandler>(WingWE::UPDATE_INFO, this);
    m.addEventListener<&WingView::onFigureSkinHandler>(WingWE::UPDATE_FIGURE_SKIN, this);
    m.addEventListener<&WingView::onCloseGainHandler>(WingWE::CLOSE_GAIN_VIEW, this);
    m.addEventListener<&WingView::onAdvInfoHandler>(WingWE::UPDATE_ADV_INFO, this);
    m.addEventListener<&WingView::onNextFightHandler>(WingWE::UPDATE_NEXT_FIGHT, this);
    m.addEventListener<&WingView::onStepUpHandler>(WingWE::UPDATE_STEP_UP, this);
    m.addEventListener<&WingView::onSkillHandler>(WingWE::UPDATE_SKILL, this);
    m.addEventListener<&WingView::onRedPointHandler>(WingWE::UPDATE_REDPOINT_DATA, this);
    app().modules().get<BagManager>().addEventListener<&WingView::onBagHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    app().modules().get<ModuleOpenManager>().addEventListener<&WingView::onModuleOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    addGlobalEventHandler<&WingView::onCloseSoulHandler>(Event::CLOSE_WING_SOUL_VIEW);
    if (mStage) {
        // Begin and move share one handler, as both only have to hold back the model's turn back
        // to the front.
        mStage->addEventListener<&WingView::onStageTouchBegin>(SE::TOUCH_BEGIN, this);
        mStage->addEventListener<&WingView::onStageTouchBegin>(SE::TOUCH_MOVE, this);
        mStage->addEventListener<&WingView::onStageTouchEnd>(SE::TOUCH_END, this);
    }
}

void WingView::unbindAllEvents() {
    // The context, the module table and each manager are tested before use, so unbinding also
    // works when some of them are already gone. That is why `model()` is not used here.
    ModulesDefine* modules = AppContext::currentOrNull() ? AppContext::current().modulesOrNull() : nullptr;
    if (modules) {
        if (auto* m = modules->find<WingManager>()) {
            m->removeEventListener<&WingView::onCurShowTidHandler>(WingWE::UPDATE_CUR_SHOW_TID, this);
            m->removeEventListener<&WingView::onWingListHandler>(WingWE::UPDATE_WING_LIST, this);
            m->removeEventListener<&WingView::onInfoHandler>(WingWE::UPDATE_INFO, this);
            m->removeEventListener<&WingView::onFigureSkinHandler>(WingWE::UPDATE_FIGURE_SKIN, this);
            m->removeEventListener<&WingView::onCloseGainHandler>(WingWE::CLOSE_GAIN_VIEW, this);
            m->removeEventListener<&WingView::onAdvInfoHandler>(WingWE::UPDATE_ADV_INFO, this);
            m->removeEventListener<&WingView::onNextFightHandler>(WingWE::UPDATE_NEXT_FIGHT, this);
            m->removeEventListener<&WingView::onStepUpHandler>(WingWE::UPDATE_STEP_UP, this);
            m->removeEventListener<&WingView::onSkillHandler>(WingWE::UPDATE_SKILL, this);
            m->removeEventListener<&WingView::onRedPointHandler>(WingWE::UPDATE_REDPOINT_DATA, this);
        }
        if (auto* bag = modules->find<BagManager>()) {
            bag->removeEventListener<&WingView::onBagHandler>(BagBaseManager::EventName::UPDATE_COMPLETE, this);
        }
        if (auto* unlock = modules->find<ModuleOpenManager>()) {
            unlock->removeEventListener<&WingView::onModuleOpenHandler>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                        this);
        }
    }
    if (mStage) {
        mStage->removeEventListener<&WingView::onStageTouchBegin>(SE::TOUCH_BEGIN, this);
        mStage->removeEventListener<&WingView::onStageTouchBegin>(SE::TOUCH_MOVE, this);
        mStage->removeEventListener<&WingView::onStageTouchEnd>(SE::TOUCH_END, this);
    }
    // The records of bound cells go together with the bindings. If they stayed, cells entering
    // after the next bind would still be marked as bound.
    mBoundItems.clear();
    mBoundSkillRows.clear();
    View::unbindAllEvents();
}

// ---- tabs

void WingView::setTabBtn(int tab) {
    // Choosing the current tab again does nothing, so the selection and scroll position survive a
    // repeated click.
    if (tab == mCurTab) {
        return;
    }
    mCurTab = tab;
    for (int t : {LvUp, StepUp}) {
        getWidget("conTab_" + std::to_string(t))->seekByName("imgSelected")->setVisible(t == mCurTab);
    }
    // Must come before `updateView`: it sets the shown tid that the right panel, wear button and
    // stage depend on.
    updateTabView();
    updateView();
}

void WingView::updateTabView() {
    const bool lv = mCurTab == LvUp;
    if (lv) {
        // The level-up tab shows the worn skin. With nothing worn it takes the first advance skin,
        // and with an empty list it passes 0, meaning no wing.
        int64_t tid = model().getFigureSkinId();
        if (tid == 0) {
            const auto* adv = model().getSkinListByTabType(FigureConst::ADV_SKIN);
            tid = adv && !adv->empty() ? adv->front()->getTid() : 0;
        }
        model().setCurShowTid(tid);
    } else {
        // Both sets are refreshed before `showList`, because the automatic choice and the item
        // badges read them.
        mCanActive = model().getCanActiveList();
        mCanStarUp = model().getCanStarUpList();
        // The special list opens if any wing can gain a star or a special wing can be activated.
        // If the only candidate is an advance wing that can be activated, the advance list opens.
        const bool special =
            !mCanStarUp.empty() || std::any_of(mCanActive.begin(), mCanActive.end(),
                                               [](const auto& e) { return e.second == FigureConst::SPE_SKIN; });
        showList(special ? FigureConst::SPE_SKIN : FigureConst::ADV_SKIN, true);
    }
    for (const char* name : {"lvUpCon", "conLvBtn", "skillCon", "overLookBtn"}) {
        getWidget(name)->setVisible(lv);
    }
    for (const char* name : {"stepUpCon", "conStarBtn", "wingCon"}) {
        getWidget(name)->setVisible(!lv);
    }
}

// The "new" flag of the function is cleared on every click, even when the tab was already chosen
// and `setTabBtn` does nothing.
void WingView::onTabBtn(int tab) {
    setTabBtn(tab);
    service<NewOpenTipManager>().setFlagValue(int(tab == LvUp ? F::WingLvUp : F::WingSkin), false);
}

void WingView::updateView() {
    updateSkillGv();
    updateRightCon();
    updateFigureBtn();
    updateStage();
}

// ---- wing lists

void WingView::showList(int type, bool autoChoose) {
    // Switches lists at once, without the slide of `onListBtn`. Recording the type is what lets
    // `onListBtn` ignore a click on the list already shown.
    updateWingListByType(type, autoChoose);
    mShownType = type;
    setListStyle(type);
}

void WingView::setListStyle(int type) {
    const bool spe = type == FigureConst::SPE_SKIN;
    mRightCon->seek<engine::Picture>("speBg")->loadTexture(spe ? "figure.wing.stepBg.png" : "figure.wing.lvUpBg.png");
    getWidget<engine::Button>("speBtn")->loadTextures(spe ? "figure.wing.speBtn_2.png" : "figure.wing.speBtn_1.png");
    getWidget<engine::Button>("normalBtn")
        ->loadTextures(spe ? "figure.wing.normalBtn_1.png" : "figure.wing.normalBtn_2.png");
}

// Positions count from 1, so the first wing gives 1 and 0 is left free to mean "no item" in
// `mSelectedIndex`. The grid itself counts from 0.
std::optional<size_t> WingView::positionOf(int64_t tid) const {
    for (size_t i = 0; i < mWingList.size(); ++i) {
        if (mWingList[i]->getTid() == tid) {
            return i + 1;
        }
    }
    return std::nullopt;
}

void WingView::updateWingListByType(int type, bool autoChoose) {
    mWingList.clear();
    if (const auto* list = model().getSkinListByTabType(type)) {
        for (const FigureBaseVo* w : *list) {
            // An owned wing is listed by its owned record, any other by its base record. The list
            // holds pointers obtained from the manager, not copies.
            const FigureVo* owned = ownedOf(w->getTid());
            mWingList.push_back(owned ? static_cast<const FigureBaseVo*>(owned) : w);
        }
    }
    size_t target = 1;
    // The worn wing is the default choice, or the first one if the worn wing is not in this list.
    // The first wing that can be activated or starred up overrides both: in a list 11, 12, 13 with
    // only 13 ready, 13 is chosen, `target` is 3 and the grid jumps to item 2.
    if (autoChoose && !mWingList.empty()) {
        const int64_t worn = model().getFigureSkinId();
        int64_t tid = positionOf(worn) ? worn : mWingList.front()->getTid();
        for (size_t i = 0; i < mWingList.size(); ++i) {
            const int64_t t = mWingList[i]->getTid();
            if (mCanActive.count(t) || mCanStarUp.count(t)) {
                tid = t;
                target = i + 1;
                break;
            }
        }
        // Stored before the position is worked out below, which reads the tid back from the
        // manager.
        model().setCurShowTid(tid);
    }
    // A selection outside this list frames no item.
    mSelectedIndex = positionOf(model().getCurShowTid()).value_or(0);
    mWingGv->setItemCount(mWingList.size());
    mWingGv->reloadData();
    // Draws the cells on screen with the new list; the others are drawn as they enter.
    redrawAllItems();
    // An empty list has no item to jump to.
    if (!mWingList.empty()) {
        mWingGv->jumpToItem(target - 1);
    }
}

void WingView::redrawAllItems() {
    for (size_t i : mWingGv->getVisibleIndices()) {
        drawItem(i + 1, mWingGv->getCell(i));
    }
}

// Quietly skips position 0 and any item without a cell. Such an item needs no redraw now, because
// `onItemEnter` draws it when it appears.
void WingView::redrawItem(size_t index) {
    if (index < 1 || index > mWingList.size()) {
        return;
    }
    if (auto cell = mWingGv->getCell(index - 1)) {
        drawItem(index, cell);
    }
}

void WingView::drawItem(size_t index, const std::shared_ptr<engine::Widget>& item) {
    if (!item || index < 1 || index > mWingList.size()) {
        return;
    }
    const FigureBaseVo* w = mWingList[index - 1];
    const int64_t tid = w->getTid();
    // Ownership is asked of the manager at each draw, so the lock goes away on the first redraw
    // after activation.
    const bool owned = ownedOf(tid) != nullptr;
    const bool selected = tid == model().getCurShowTid();
    child<engine::Label>(item, "wingNameLab")->setText(std::string(w->getName()));
    child(item, "maskImg")->setVisible(!owned);
    child(item, "lockIcon")->setVisible(!owned);
    child(item, "selectedImg")->setVisible(selected);
    // The selected item's content and badge move together to their own height, and return to the
    // normal one when the selection leaves.
    for (const char* part : {"content", "conRedPoint"}) {
        auto p = child(item, part);
        p->setPosition(p->getPosition().x, selected ? kSelectedItemY : kItemY);
    }
    child(item, "wearImg")->setVisible(tid == model().getFigureSkinId());
    child<engine::Picture>(item, "bg")->loadTexture(URLManager::getFigureItemBgURL(std::to_string(w->getColor())));
    child<engine::Picture>(item, "icon")->loadTexture(URLManager::getWingIconURL(std::to_string(tid)));
    // A badge means something can be done: an unowned wing can be activated, or an owned wing can
    // gain a star. An owned advance wing shows none, even if it is in the star-up set.
    const bool red = (!owned && mCanActive.count(tid)) ||
                     (owned && w->getType() != FigureConst::ADV_SKIN && mCanStarUp.count(tid));
    setBadge(child(item, "conRedPoint"), red);
    // Rewritten at each draw, so a cell that now shows another wing carries that wing's position.
    item->setParam("index", int64_t(index));
    if (selected) {
        mSelectedIndex = index;
    }
}

void WingView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0) {
        return;
    }
    // The event counts from 0 and the page from 1: index 0 draws wing 1. Events with no item or a
    // negative index were turned away above.
    drawItem(size_t(e.index) + 1, e.item);
    FigureViewKit::bindCellClickOnce(*this, mBoundItems, e.item, [this](int64_t index) { onItemClick(size_t(index)); });
}

void WingView::onItemLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        // The badge is taken down as the cell leaves; `drawItem` sets it afresh on the next entry.
        ThingTipIcon::hide(child(e.item, "conRedPoint"));
    }
}

void WingView::onItemClick(size_t index) {
    if (!isActived() || index == mSelectedIndex || index < 1 || index > mWingList.size()) {
        return;
    }
    // The old position is kept so that both items can be redrawn, one losing its frame and one
    // gaining it. If nothing was selected it is 0, which `redrawItem` ignores.
    const size_t old = mSelectedIndex;
    // Has to precede the redraws, since `drawItem` compares each tid with the manager's shown tid,
    // not with `mSelectedIndex`.
    model().setCurShowTid(mWingList[index - 1]->getTid());
    mSelectedIndex = index;
    redrawItem(old);
    redrawItem(index);
}

void WingView::onListBtn(int type) {
    if (type == mShownType) {
        return;
    }
    // The type and button style change at once, while the items are swapped only when the old list
    // has slid out.
    mShownType = type;
    setListStyle(type);
    // A second click may come in mid-slide. The running tween is ended and the list put back to
    // its resting place and full opacity, so every slide starts from the same point.
    TweenLite::killTweenOf(mWingGv);
    mWingGv->setPosition(mWingGv->getPosition().x, kListY);
    mWingGv->setOpacity(1);
    TweenOptions away;
    away.y = kListAwayY;
    away.alpha = kListAwayAlpha;
    // Held weakly so that the tween does not keep the grid alive; if the grid is gone, the
    // callback returns before touching the page.
    std::weak_ptr<engine::GridView> weak = mWingGv;
    away.onComplete = [this, weak, type](const std::vector<std::any>&) {
        auto list = weak.lock();
        if (!list) {
            return;
        }
        // The list is refilled while away and faded, then slides back in. This path chooses a wing
        // automatically, as entering the tab does.
        updateWingListByType(type, true);
        list->setPosition(list->getPosition().x, kListAwayY);
        list->setOpacity(kListAwayAlpha);
        TweenOptions back;
        back.y = kListY;
        back.alpha = 1;
        TweenLite::to(list, kSlide, std::move(back));
    };
    TweenLite::to(mWingGv, kSlide, std::move(away));
}

// ---- model updates

void WingView::onWingListHandler() {
    // The level-up tab has no list to update, and choosing the skin tab rebuilds it anyway.
    // `false` keeps the player's current choice.
    if (mCurTab == StepUp) {
        updateWingListByType(mShownType, false);
    }
}

void WingView::onInfoHandler(const FigureVo& skin, const int&) {
    // The record is fetched from the manager instead of keeping the event's argument, as the list
    // stores pointers beyond this call.
    const FigureVo* owned = ownedOf(skin.getTid());
    for (size_t i = 0; i < mWingList.size(); ++i) {
        if (owned && mWingList[i]->getTid() == skin.getTid()) {
            // A wing just activated was listed by its base record; from here on its entry points
            // to the owned one.
            mWingList[i] = owned;
            redrawItem(i + 1);
        }
    }
    // On the level-up tab the skin panel's title and the power box are the advance line's:
    // the skin panel is refreshed when its tab is chosen.
    if (mCurTab == StepUp) {
        updateStepUpCon(true);
    }
    updateFigureBtn();
}

void WingView::onFigureSkinHandler(const int64_t&) {
    redrawItem(mSelectedIndex);
    updateFigureBtn();
}

// ---- wear, soul, stage

void WingView::updateFigureBtn() {
    auto btn = getWidget<engine::Button>("figureBtn");
    const int64_t tid = model().getCurShowTid();
    // The test for 0 matters when nothing is shown and nothing is worn: both ids are then 0 and
    // would otherwise match.
    const bool worn = tid != 0 && tid == model().getFigureSkinId();
    btn->loadTextures(worn ? "figure.weapon.unwear.png" : "figure.weapon.wear.png");
    // Runs after the texture change so that the button takes the size of the image now loaded.
    btn->sizeToImage();
    btn->setVisible(mCurTab == StepUp && ownedOf(tid) != nullptr);
}

void WingView::onFigureBtn() {
    const int64_t tid = model().getCurShowTid();
    if (!ownedOf(tid)) {
        return;
    }
    // The button toggles: asking for 0 takes the worn wing off, any other tid puts that wing on.
    // The picture changes only when the manager reports the new skin.
    model().reqFigureSkin(tid == model().getFigureSkinId() ? 0 : tid);
}

void WingView::onSoulBtn() {
    app().globalEvents().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
    // Remembered for `active`, which reopens the soul window while this flag is set.
    mSoulOpen = true;
    service<NewOpenTipManager>().setFlagValue(int(F::WingSoul), false);
}

void WingView::updateStage() {
    if (!mStage) {
        return;
    }
    // Needed at each update, because `deactive` may have switched the stage off.
    mStage->active();
    AvatarAppearance look = ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>());
    // The preview starts from the role's real look, drops both weapons and replaces the worn wing
    // with the shown one, so a wing not owned can be viewed too.
    look.leftWeapon = 0;
    look.rightWeapon = 0;
    look.wing = model().getCurShowTid();
    mStage->update(look);
}

void WingView::onStageTouchBegin(const engine::WidgetEvent&) { stop(mRevertTimer); }

void WingView::onStageTouchEnd(const engine::WidgetEvent&) {
    // Each release restarts the wait, so at most one turn back is pending; touching the model
    // again within the delay cancels it.
    stop(mRevertTimer);
    mRevertTimer = timer().delayCallback(
        kRevertDelay,
        [](WingView& s) {
            // The delay has fired, so its id is cleared before anything else and a later `stop`
            // has nothing to cancel.
            s.mRevertTimer = 0;
            if (s.mStage) {
                s.mStage->dirRevert(true);
            }
        },
        this);
}

// ---- functions and the new-function flow

void WingView::checkFunOpen() {
    getWidget("jingpoBtn")->setVisible(wingViewIsOpen(F::WingSoul));
    // The tabs stay hidden while a newly opened function awaits its effect, even though the
    // function already counts as open.
    const bool tabs = wingViewIsOpen(F::WingLvUp) && !mNewFunPending;
    getWidget("tabBtn_1")->setVisible(tabs);
    getWidget("tabBtn_2")->setVisible(tabs);
}

void WingView::onModuleOpenHandler(const std::vector<int64_t>& ids) {
    if (std::find(ids.begin(), ids.end(), F::WingLvUp) != ids.end()) {
        // Set before `checkFunOpen`, which would otherwise show the tabs ahead of the effect.
        mNewFunPending = true;
    }
    checkFunOpen();
}

void WingView::playTabEffect(const char* frame) {
    auto holder = getWidget(frame);
    // The effect may come back null. Otherwise it is centred on its holder: a 120 by 40 holder
    // puts it at 60, 20.
    if (auto e = app().modules().get<UIEffectManager>().play(kTabEffect, holder)) {
        e->setPosition(holder->getSize().width / 2, holder->getSize().height / 2);
    }
}

void WingView::onCloseGainHandler() {
    // Closing the gain window matters only after `onModuleOpenHandler` has marked a new function;
    // other closings are ignored.
    if (!mNewFunPending) {
        return;
    }
    stop(mTabEffectTimer);
    // The second tab's effect plays at once and the first tab's follows after `kTabEffectDelay`.
    // Old delays are stopped first, so a repeat cannot run two sequences.
    playTabEffect("conTab_2");
    mTabEffectTimer = timer().delayCallback(
        kTabEffectDelay,
        [](WingView& s) {
            s.mTabEffectTimer = 0;
            s.playTabEffect("conTab_1");
        },
        this);
    // Cleared now, but the tabs appear when `checkFunOpen` next runs, normally through the delay
    // started below.
    mNewFunPending = false;
    stop(mFunCheckTimer);
    mFunCheckTimer = timer().delayCallback(
        kFunCheckDelay,
        [](WingView& s) {
            s.mFunCheckTimer = 0;
            s.checkFunOpen();
        },
        this);
}

// ---- opening parameter

void WingView::setParam(const ViewArgs& args) {
    const DynValue* v = args.find<DynValue>(0);
    // An opening without an integer "tid" in a table as its first argument leaves the tab and
    // selection as they are.
    if (!v || !v->isTable() || !v->tableValue()->get("tid").isInt()) {
        return;
    }
    // The tid passed in belongs to the item a wing costs, so the wing is looked up from it; an
    // item that matches no wing changes nothing.
    const FigureBaseVo* wing = model().getWingBaseVoByCostTid(v->tableValue()->get("tid").intValue());
    if (!wing) {
        return;
    }
    // The tab goes first because entering it chooses a wing automatically; the requested wing then
    // replaces that choice.
    setTabBtn(StepUp);
    model().setCurShowTid(wing->getTid());
    // The list follows: the wing's own list, scrolled to it.
    if (wing->getType() != mShownType) {
        // `false` keeps the tid just set instead of choosing again.
        showList(wing->getType(), false);
    } else {
        // The right list is already up, so only the position and the frames change, with no
        // reload.
        mSelectedIndex = positionOf(wing->getTid()).value_or(0);
        redrawAllItems();
    }
    // Position 0 means the wing is not in the list, so there is nowhere to scroll.
    if (mSelectedIndex > 0) {
        mWingGv->jumpToItem(mSelectedIndex - 1);
    }
}
