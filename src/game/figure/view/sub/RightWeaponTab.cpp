/*
 * Runs the page on which the player picks a weapon of the right or left hand, activates it, raises
 * its level or star, and wears it. Choosing a hand sets mModel and mList, refreshes the sets of
 * possible upgrades, picks a weapon and fills the panel of the current sub-tab. mSelectedIndex
 * counts from 1, and getSelected turns it into a record or null. Buttons send requests to the
 * hand's manager, and the page changes when the manager's events come back. The order hand, list,
 * upgrade sets, selection, panel must be kept, since each stage reads what the one before it
 * stored.
 */
#include "game/figure/view/sub/RightWeaponTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/view3D/View3DWeaponModelComponent.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/GrowLeftWeaponManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/vo/GrowSkillTipsVo.h"
#include "game/figure/model/vo/WeaponVo.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/message/Message.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace F = ModuleOpenConst::FunctionId;
using WE = GrowWeaponManager::LocalEvent;
using RE = GrowRightWeaponManager::LocalEvent;

// Uses find and tests the result, so with no unlock module the function counts as closed instead
// of failing. selectShowTab then hides the panels.
bool rightWeaponTabIsOpen(int64_t functionId) {
    const auto* unlock = app().modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(functionId);
}
int64_t rightWeaponTabBagCount(int64_t tid) { return app().modules().get<BagManager>().getPropsNumByTid(tid); }

std::string attName(const KeyValueVo& kv) { return AttConst::getAttStr(kv.getKey()); }
std::string rightWeaponTabAttValue(int64_t type, int64_t value) { return AttConst::autoConvertAttValueStr(type, double(value)); }
// A special attribute as "name:value" in the special colour.
std::string speText(const KeyValueVo& kv) {
    return HtmlUtil::color(attName(kv) + ":" + rightWeaponTabAttValue(kv.getKey(), kv.getValue()), RightWeaponTab::kSpeColor);
}
std::string levelWord() { return LanguageUtil::getLanguage(RightWeaponTab::kLevelWord); }
// The bag count green when it covers the need, red otherwise, then "/" and the need.
std::string rightWeaponTabCountText(int64_t have, int64_t need) {
    // Equal counts are enough: 5 of 5 gives a green 5 followed by "/5", while 4 of 5 gives a red
    // 4. The need itself stays in the label's normal colour. A need of 0, which callers pass when
    // a table row is missing, turns a count of 0 green.
    const std::string_view colour = have >= need ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr();
    return HtmlUtil::color(std::to_string(have), colour) + "/" + std::to_string(need);
}

// A grey button still takes presses: its handler decides.
void setGray(engine::Widget& w, bool gray) {
    // Both the flag and the tint are written in either case, so a call with false fully undoes an
    // earlier call with true.
    w.setParam("gray", int64_t(gray));
    w.setColor(gray ? engine::Color4F{0.5f, 0.5f, 0.5f, 1.f} : engine::Color4F{1.f, 1.f, 1.f, 1.f});
}

// A null parent gives null, so lookups can be chained. Many callers use the result at once without
// a test; renaming a child in the layout therefore has to be matched here in the code.
template <class T = engine::Widget>
std::shared_ptr<T> rightWeaponTabChild(const std::shared_ptr<engine::Widget>& parent, const std::string& name) {
    return parent ? parent->seek<T>(name) : nullptr;
}

} // namespace

RightWeaponTab::RightWeaponTab(const ViewInit& init) : View(init), mOverview(*this) {}

RightWeaponTab::~RightWeaponTab() = default;

int RightWeaponTab::career() const { return app().modules().get<RoleManager>().getRoleBaseVo().getCareer(); }

// Every read of W goes through here: a position outside the list (a shorter list after the
// tables changed, or no hand) answers none.
const WeaponBaseVo* RightWeaponTab::getSelected() const {
    // Positions count from 1, so 0 is as invalid as a number past the end. In a list of 4,
    // position 4 reads element 3 and position 5 gives null. The limits are tested before the
    // subtraction, because 0 - 1 would wrap round to a huge size_t.
    if (!mModel || !mList || mSelectedIndex < 1 || mSelectedIndex > mList->size()) {
        return nullptr;
    }
    return (*mList)[mSelectedIndex - 1];
}

// Null stands for "not owned", for "no weapon" and for "no hand" alike. Callers can pass
// getSelected() straight in, and a non-null answer also proves that the weapon itself was not
// null.
const WeaponVo* RightWeaponTab::ownedOf(const WeaponBaseVo* w) const {
    return w && mModel ? mModel->getWeaponVoByTid(w->getTid()) : nullptr;
}

// The answer counts from 1, like mSelectedIndex, and can be assigned to it directly. The grid
// counts from 0, so 1 has to be taken off before asking it for a cell.
std::optional<size_t> RightWeaponTab::positionOf(int64_t tid) const {
    if (!mList) {
        return std::nullopt;
    }
    for (size_t i = 0; i < mList->size(); ++i) {
        if ((*mList)[i]->getTid() == tid) {
            return i + 1;
        }
    }
    return std::nullopt;
}

void RightWeaponTab::configUI() {
    View::configUI();
    // The cast fails when the page does not stand in a full-screen frame. The stage then goes into
    // the page's own conModel, and bindAllEvents takes over no frame area either.
    auto* host = dynamic_cast<BaseFullScreenViewT*>(getParent());
    StageParams params;
    params.parent = host ? host->getModelArea() : getWidget("conModel");
    params.scene = URLManager::getMapResURL("magicweapon_simple");
    params.showRP = false;
    // The stage takes no touch by itself: taps are caught on the frame's model area and handed on
    // by onModelAreaTap.
    params.touch = false;
    mStage = framework::make<View3DWeaponModelComponent>(app(), params);

    mGvWeapon = getWidget<engine::GridView>("gvWeapon");
    mOverview.configUI();
    mGvAtt = getWidget<engine::GridView>("gvAtt");
    // The list reaches the marker whatever the screen width. The marker and the list stand in
    // different holders: both are measured on the screen, in the list's units.
    auto line = getWidget("posLine");
    const engine::Vector2 lineAt = line->getParent()->convertToScreen(line->getPosition());
    const engine::Vector2 listAt = mGvWeapon->convertToScreen({0, 0});
    // The screen length of one list unit, found by converting two points that lie one unit apart.
    // It turns a screen distance into list units: with the marker at x 900, the list at 100 and a
    // unit of 0.8, the width becomes 800 / 0.8 = 1000.
    const double unit = mGvWeapon->convertToScreen({1, 0}).x - listAt.x;
    // A unit of 0 would divide by zero, so it gives width 0. That, like the negative width of a
    // marker left of the list, fails the next test and leaves the layout's own size.
    const double width = unit > 0 ? (lineAt.x - listAt.x) / unit : 0;
    if (width > 0) {
        mGvWeapon->setSize({width, mGvWeapon->getSize().height});
    }
    bool fresh = false;
    mStarGrid.take(app(), getWidget("conStarBtn")->seekByName("conGrid"), fresh).setScale(0.6);
    // The count next to the grid is written by updateStarUpMaterial as "have/need", so the grid's
    // own number is switched off. It is switched off again after each new item is set.
    mStarGrid.grid->setIsShowNumLabel(false);
    mLvGrid.take(app(), getWidget("conLvBtn")->seekByName("conGrid"), fresh).setScale(0.68);
    // Holding the level button repeats its steps, one request per repeat.
    engine::ButtonRepeat::setEnabled(getWidget<engine::Button>("btnLvUp"), true);
    // This node is the hidden place to which clearEffectLayer moves old effects. If it were
    // visible, those effects would show up again there.
    getWidget("emptyNode")->setVisible(false);
}

// Opens the page in one of two ways. After its choices were cleared it picks hand and weapon
// afresh; otherwise it keeps both, redraws the current panel at once and follows with a full
// refresh of the selected weapon a little later.
void RightWeaponTab::active(const ViewArgs& args) {
    View::active(args);
    // The player's choice of sub-tab counts for one visit. Once it is dropped, autoSelcetedTab
    // falls back on whether the weapon is owned.
    mUserChoseSubTab = false;
    if (mStage) {
        mStage->active();
    }
    // An effect left from an earlier activation is ended first, or two of them would lie over the
    // buttons.
    UIEffectManager::disposeIfLive(mSubTabEffect);
    mSubTabEffect = app().modules().get<UIEffectManager>().play(kSubTabEffect, getWidget("conBtns"));
    if (mSubTabEffect) {
        mSubTabEffect->setOrder(99);
    }
    if (mCleared) {
        selectShowTab();
        mCleared = false;
    } else if (mModel) {
        // Passing the current sub-tab redraws its panel without the switching effect, since setTab
        // plays that effect when the tab really changes.
        setTab(mSubTab);
        // The old delay is stopped before its id is overwritten. Otherwise it could no longer be
        // cancelled, and deactive would miss it.
        app().game().timer().stopDelayCallback(mDelayedRefresh);
        mDelayedRefresh = app().game().timer().delayCallback(
            kDelayedRefresh,
            [](RightWeaponTab& s) {
                // The delay has fired, so its id is cleared before the work starts.
                s.mDelayedRefresh = 0;
                s.updateSelectedWeapon();
            },
            this);
    }
    checkRedPoints();
    updateLeftBtnsStatus();
    updateSoulBtnStatus();
}

// Stops what could still act on a closed page: the delayed refreshes, the row flashes, the button
// effect and the list's slide. The return value is the base class's answer, taken before this
// clean-up.
bool RightWeaponTab::deactive() {
    const bool was = View::deactive();
    app().game().timer().stopDelayCallback(mDelayedRefresh);
    mDelayedRefresh = 0;
    if (mStage && mStage->isActived()) {
        mStage->deactive();
    }
    UIEffectManager::disposeIfLive(mSubTabEffect);
    cancelFlashes();
    app().game().timer().stopDelayCallback(mLvRefreshTimer);
    mLvRefreshTimer = 0;
    mOverview.hide();
    TweenLite::killTweenOf(mGvWeapon);
    // A slide stopped half-way leaves the list low and partly transparent. Position and opacity
    // are put back after the tween is killed, so that the tween cannot move them again.
    mGvWeapon->setPosition(mGvWeapon->getPosition().x, kListY);
    mGvWeapon->setOpacity(1);
    return was;
}

void RightWeaponTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("btnTabRight"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onHandBtn(Hand::Right); });
    bindEvent(getWidget("btnTabLeft"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onHandBtn(Hand::Left); });
    bindEvent<&RightWeaponTab::onCellEnter>(mGvWeapon, engine::WidgetEvents::ItemEnter);
    bindEvent<&RightWeaponTab::onCellLeave>(mGvWeapon, engine::WidgetEvents::ItemLeave);
    bindEvent<&RightWeaponTab::onFigureBtn>(getWidget("figureBtn"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("btnTabLvUp"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onSubTabBtn(FigureConst::LV_UP); });
    bindEvent(getWidget("btnTabStarUp"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { onSubTabBtn(FigureConst::STAR_UP); });
    bindEvent<&RightWeaponTab::onBtnLvUpHandler>(getWidget("btnLvUp"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onBtnStarUpHandler>(getWidget("btnStarUp"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onImgSkillClickHandler>(getWidget("imgSkill"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onBtnOverLookTipsHandler>(getWidget("btnOverView"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onBtnSpiritClickHandler>(getWidget("btnSpirit"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onBtnSoulClickHandler>(getWidget("btnSoul"), engine::WidgetEvents::Clicked);
    bindEvent<&RightWeaponTab::onBtnMergeClickHandler>(getWidget("btnMerge"), engine::WidgetEvents::Clicked);
    // Both managers are listened to, whichever hand is shown, so a change of hand needs no new
    // binding. The red points on the two hand buttons depend on this, as checkRedPoints reads both
    // hands. Handlers get no hint of which hand sent the event.
    for (GrowWeaponManager* hand :
         {static_cast<GrowWeaponManager*>(&service<GrowRightWeaponManager>()), static_cast<GrowWeaponManager*>(&service<GrowLeftWeaponManager>())}) {
        hand->addEventListener<&RightWeaponTab::onFightCompareHandler>(WE::UPDATE_WEAPON_COMPARE, this);
        hand->addEventListener<&RightWeaponTab::onUpdateWeaponStarInfoHandler>(WE::UPDATE_WEAPON_STAR_INFO, this);
        hand->addEventListener<&RightWeaponTab::onUpdateWeaponLvInfoHandler>(WE::UPDATE_WEAPON_LV_INFO, this);
        hand->addEventListener<&RightWeaponTab::onFigureWeaponHandler>(WE::UPDATE_FIGURE_WEAPON, this);
        hand->addEventListener<&RightWeaponTab::onRedPointHandler>(FigureBaseManager::EventName::UPDATE_REDPOINT_DATA,
                                                                   this);
        hand->addEventListener<&RightWeaponTab::onWeaponListHandler>(WE::UPDATE_WEAPON_LIST, this);
    }
    // The closing events of the soul and spirit windows are taken from the right hand's manager
    // alone, even while the left hand is shown. One handler serves both, because either closing
    // calls for the same new fight comparison.
    service<GrowRightWeaponManager>().addEventListener<&RightWeaponTab::onSubViewCloseHandler>(RE::CLOSE_SOUL_VIEW, this);
    service<GrowRightWeaponManager>().addEventListener<&RightWeaponTab::onSubViewCloseHandler>(RE::CLOSE_SPIRIT_VIEW, this);
    app().modules().get<BagManager>().addEventListener<&RightWeaponTab::onBagUpdateHandler>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
    app().modules().get<ModuleOpenManager>().addEventListener<&RightWeaponTab::onModuleOpenHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    if (auto* host = dynamic_cast<BaseFullScreenViewT*>(getParent()); host && host->getModelArea()) {
        // The frame's model area takes no touch of its own: a tap on the weapon would pass it.
        mModelArea = host->getModelArea();
        // The frame's own setting is remembered so that unbindAllEvents can give it back. A second
        // bind without an unbind between them would store the page's own true and lose the
        // original.
        mModelAreaWasTouchable = mModelArea->isTouchEnabled();
        mModelArea->setTouchEnabled(true);
        bindEvent<&RightWeaponTab::onModelAreaTap>(mModelArea, engine::WidgetEvents::Clicked);
    }
}

// Mirrors bindAllEvents: a listener added there needs its line here, or the manager would go on
// calling this page.
void RightWeaponTab::unbindAllEvents() {
    // Unbinding may run while the application is being taken down, so the context, the module set
    // and each manager are tested before use instead of being taken for granted.
    ModulesDefine* modules = AppContext::currentOrNull() ? AppContext::current().modulesOrNull() : nullptr;
    if (modules) {
        for (GrowWeaponManager* hand : {static_cast<GrowWeaponManager*>(modules->find<GrowRightWeaponManager>()),
                                        static_cast<GrowWeaponManager*>(modules->find<GrowLeftWeaponManager>())}) {
            if (!hand) {
                continue;
            }
            hand->removeEventListener<&RightWeaponTab::onFightCompareHandler>(WE::UPDATE_WEAPON_COMPARE, this);
            hand->removeEventListener<&RightWeaponTab::onUpdateWeaponStarInfoHandler>(WE::UPDATE_WEAPON_STAR_INFO,
                                                                                      this);
            hand->removeEventListener<&RightWeaponTab::onUpdateWeaponLvInfoHandler>(WE::UPDATE_WEAPON_LV_INFO, this);
            hand->removeEventListener<&RightWeaponTab::onFigureWeaponHandler>(WE::UPDATE_FIGURE_WEAPON, this);
            hand->removeEventListener<&RightWeaponTab::onRedPointHandler>(
                FigureBaseManager::EventName::UPDATE_REDPOINT_DATA, this);
            hand->removeEventListener<&RightWeaponTab::onWeaponListHandler>(WE::UPDATE_WEAPON_LIST, this);
        }
        if (auto* right = modules->find<GrowRightWeaponManager>()) {
            right->removeEventListener<&RightWeaponTab::onSubViewCloseHandler>(RE::CLOSE_SOUL_VIEW, this);
            right->removeEventListener<&RightWeaponTab::onSubViewCloseHandler>(RE::CLOSE_SPIRIT_VIEW, this);
        }
        if (auto* bag = modules->find<BagManager>()) {
            bag->removeEventListener<&RightWeaponTab::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                          this);
        }
        if (auto* unlock = modules->find<ModuleOpenManager>()) {
            unlock->removeEventListener<&RightWeaponTab::onModuleOpenHandler>(
                ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
        }
    }
    // The record of bound cells is emptied together with the bindings, so cells entering after the
    // next bind are treated as new.
    mBoundCells.clear();
    if (mModelArea) {
        // The area belongs to the frame, so its touch setting is put back and the reference
        // dropped. The test covers a page that had no such frame when it was bound.
        mModelArea->setTouchEnabled(mModelAreaWasTouchable);
        mModelArea.reset();
    }
    View::unbindAllEvents();
}

// ---- hand, list and selection

void RightWeaponTab::selectShowTab() {
    // With both hands open, the two hand buttons replace the plain label, and the left hand comes
    // first if it has something to do; otherwise the right hand is shown. With one hand open, that
    // one is taken and the label stands in for the buttons.
    const bool right = rightWeaponTabIsOpen(F::RightWeapon);
    const bool left = rightWeaponTabIsOpen(F::LeftWeapon);
    getWidget("conTabBtns")->setVisible(right && left);
    getWidget("conItem")->seekByName("lab")->setVisible(!(right && left));
    if (right && left) {
        setWeapnTab(service<GrowLeftWeaponManager>().getIsHasCanOptWeapon() ? Hand::Left : Hand::Right);
    } else if (right) {
        setWeapnTab(Hand::Right);
    } else if (left) {
        setWeapnTab(Hand::Left);
    } else {
        // Nothing is chosen: the panels stay hidden and the handlers do nothing.
        mModel = nullptr;
        // List and manager are cleared together. getSelected then answers null, and the handlers
        // that begin by testing mModel or the selection return early.
        mList = nullptr;
        getWidget("conLvUp")->setVisible(false);
        getWidget("conStarUp")->setVisible(false);
        getWidget("conLvBtn")->setVisible(false);
        getWidget("conStarBtn")->setVisible(false);
        getWidget("figureBtn")->setVisible(false);
    }
}

// Switches the page to one hand. The manager is set first because updateView reads it;
// checkRedPoints then fills the three upgrade sets, and chooseSelectedTid picks from those sets.
// Swapping the last two calls would choose a weapon by the other hand's sets.
void RightWeaponTab::setWeapnTab(Hand hand) {
    mHand = hand;
    mModel = hand == Hand::Left ? static_cast<GrowWeaponManager*>(&service<GrowLeftWeaponManager>())
                                : static_cast<GrowWeaponManager*>(&service<GrowRightWeaponManager>());
    const bool right = hand == Hand::Right;
    getWidget<engine::Button>("btnTabRight")->loadTextures(right ? "figure.weapon.tab1_2.png" : "figure.weapon.tab1_1.png");
    getWidget<engine::Button>("btnTabLeft")->loadTextures(right ? "figure.weapon.tab2_1.png" : "figure.weapon.tab2_2.png");
    // Opening the hand uses up its "new" mark. It is cleared before checkRedPoints runs, so the
    // badge drawn there no longer counts it.
    service<NewOpenTipManager>().setFlagValue(int(right ? F::RightWeapon : F::LeftWeapon), false);
    updateView();
    checkRedPoints();
    chooseSelectedTid();
}

// Needs a chosen hand, as mModel is used without a test. mList points at the manager's own list
// and is not a copy, so it must be fetched again when the list is replaced.
void RightWeaponTab::updateView() {
    mList = &mModel->getWeaponBaseVoList();
    mGvWeapon->setItemCount(mList->size());
    redrawCells();
    // Remembers which weapon was worn when the list was last drawn. updateFigureBtn later uses it
    // to repaint the cell that lost the mark.
    mLastWornTid = mModel->getFigureTid();
}

// Prefers the worn weapon if it is in the set, and otherwise takes the lowest tid, as the set is
// sorted. With the set {3, 7}, a worn 7 gives 7 and a worn 5 gives 3. The result is empty for an
// empty set or a tid missing from the list, and the caller then tries its next set.
std::optional<size_t> RightWeaponTab::calSelectedIndex(const std::set<int64_t>& set) const {
    if (set.empty()) {
        return std::nullopt;
    }
    const int64_t worn = mModel->getFigureTid();
    const int64_t tid = set.count(worn) ? worn : *set.begin();
    return positionOf(tid);
}

// Picks the weapon that most needs attention: one that can be activated, then one that can gain a
// star, then one that can gain a level. Failing these it takes the worn weapon, and last the first
// in the list.
void RightWeaponTab::chooseSelectedTid() {
    std::optional<size_t> pick = calSelectedIndex(mActiveSet);
    if (!pick) {
        pick = calSelectedIndex(mStarSet);
    }
    if (!pick) {
        pick = calSelectedIndex(mLvSet);
    }
    if (!pick && mLastWornTid != 0) {
        pick = positionOf(mLastWornTid);
    }
    // Position 1 is stored even when the list is empty. That is allowed because getSelected checks
    // the range and answers null, and updateSelectedWeapon then hides the panels.
    mSelectedIndex = pick.value_or(1);
    mGvWeapon->reloadData();
    scrollToSelected();
    updateSelectedWeapon();
}

void RightWeaponTab::scrollToSelected() {
    if (mSelectedIndex < 1 || mSelectedIndex > mGvWeapon->getItemCount()) {
        return;
    }
    // The grid counts from 0. After the jump the view is moved back by kWeaponOffset, so the
    // chosen cell is not pressed against the edge. The limit of 0 keeps the first cells from being
    // scrolled past the start.
    mGvWeapon->jumpToItem(mSelectedIndex - 1);
    const engine::Vector2 at = mGvWeapon->getScrollOffset();
    mGvWeapon->setScrollOffset({std::max(0.0, at.x - kWeaponOffset), at.y});
}

// Redraws what depends on the chosen weapon: name, stage, sub-tab, wear button and badges. Callers
// store mSelectedIndex first. A selection that answers null hides the panels and leaves the name
// and the stage as they were.
void RightWeaponTab::updateSelectedWeapon() {
    const WeaponBaseVo* w = getSelected();
    getWidget("conLvUp")->setVisible(w != nullptr && mSubTab == FigureConst::LV_UP);
    if (!w) {
        getWidget("conStarUp")->setVisible(false);
        getWidget("conLvBtn")->setVisible(false);
        getWidget("conStarBtn")->setVisible(false);
        getWidget("figureBtn")->setVisible(false);
        return;
    }
    const std::string job = std::to_string(career());
    getWidget<engine::Picture>("imgName")->loadTexture(
        URLManager::getRightWeaponNameURL(job, std::to_string(w->getTid())));
    showStage();
    getWidget("btnTabLvUp")->setVisible(true);
    // An unowned weapon is activated from the star sub-tab, so the button there is labelled for
    // activation until the weapon is owned.
    rightWeaponTabChild<engine::Label>(getWidget("btnTabStarUp"), "lab")
        ->setText(LanguageUtil::getLanguage(ownedOf(w) ? kAdvanceText : kActivateText));
    // Must come before setTab, because updateLvUpCon reads the two special levels this stores.
    calShowSpeLv();
    // The sub-tab is stored before setTab is called. setTab then sees no change and skips the
    // switching effect, so a tab chosen by the page itself changes quietly, while a press on a
    // sub-tab button shows the effect.
    mSubTab = autoSelcetedTab();
    setTab(mSubTab);
    updateFigureBtn();
    checkRedPoints();
}

// Goes to the side that has something to do. If both have, the current sub-tab stays, so that an
// upgrade does not throw the player to the other side. If neither has, the player's own choice is
// kept, and without one an owned weapon opens on levels and an unowned one on stars.
int RightWeaponTab::autoSelcetedTab() const {
    const WeaponBaseVo* w = getSelected();
    const int64_t tid = w ? w->getTid() : 0;
    const bool starSide = mActiveSet.count(tid) || mStarSet.count(tid);
    const bool lvSide = mLvSet.count(tid) > 0;
    if (starSide && lvSide) {
        return mSubTab;
    }
    if (starSide) {
        return FigureConst::STAR_UP;
    }
    if (lvSide) {
        return FigureConst::LV_UP;
    }
    if (mUserChoseSubTab) {
        return mSubTab;
    }
    return ownedOf(w) ? FigureConst::LV_UP : FigureConst::STAR_UP;
}

void RightWeaponTab::redrawCells() {
    if (!mList) {
        return;
    }
    // The manager's list may have grown or shrunk since the last draw, so the count is matched
    // first. Otherwise new weapons would have no cell.
    if (mGvWeapon->getItemCount() != mList->size()) {
        mGvWeapon->setItemCount(mList->size());
    }
    // Cells out of view are skipped, as onCellEnter draws them when they scroll in. The + 1 turns
    // the grid's index into the page's own numbering.
    for (size_t i : mGvWeapon->getVisibleIndices()) {
        drawCell(i + 1, mGvWeapon->getCell(i));
    }
}

// Takes an optional so that the result of positionOf can be passed in directly. An unknown weapon
// or a cell that does not exist just now is passed over.
void RightWeaponTab::redrawCellOf(std::optional<size_t> index) {
    if (!index || *index < 1 || *index > mGvWeapon->getItemCount()) {
        return;
    }
    if (auto cell = mGvWeapon->getCell(*index - 1)) {
        drawCell(*index, cell);
    }
}

// Draws one cell completely from the current state. Cells are reused for different weapons, so
// each part is set for both cases, shown or hidden, and nothing remains from the weapon drawn
// before.
void RightWeaponTab::drawCell(size_t index, const std::shared_ptr<engine::Widget>& cell) {
    if (!cell || !mList || index < 1 || index > mList->size()) {
        return;
    }
    const WeaponBaseVo* c = (*mList)[index - 1];
    const bool owned = mModel->getWeaponVoByTid(c->getTid()) != nullptr;
    const bool selected = index == mSelectedIndex;
    const int job = career();
    auto name = rightWeaponTabChild<engine::Label>(cell, "lblName");
    name->setText(std::string(c->getNameByCareer(job).value_or("")));
    Color::setLabelColor(*name, owned ? kOwnedNameColor : kLockedNameColor);
    const std::string icon = URLManager::getRightWeaponIconURL(std::to_string(job), std::to_string(c->getTid()));
    const double flip = mHand == Hand::Left ? -1 : 1;
    for (const char* pic : {"imgWeaponIcon", "imgMask"}) {
        auto p = rightWeaponTabChild<engine::Picture>(cell, pic);
        p->loadTexture(icon);
        // The left hand mirrors the picture. Taking the absolute value first keeps repeated draws
        // stable: a scale of -0.8 becomes -0.8 again for the left hand and 0.8 for the right.
        // Multiplying the stored scale directly would turn the picture round at each redraw.
        p->setScaleX(flip * std::abs(p->getScale().x));
    }
    rightWeaponTabChild(cell, "imgMask")->setVisible(!owned);
    rightWeaponTabChild(cell, "lockIcon")->setVisible(!owned);
    rightWeaponTabChild(cell, "selectedImg")->setVisible(selected);
    for (const char* part : {"content", "conRedPoint"}) {
        auto p = rightWeaponTabChild(cell, part);
        // Fixed heights instead of a shift, so drawing the same cell twice does not move it
        // further.
        p->setPosition(p->getPosition().x, selected ? -5 : 10);
    }
    rightWeaponTabChild(cell, "wearImg")->setVisible(c->getTid() == mModel->getFigureTid());
    setBadge(rightWeaponTabChild(cell, "conRedPoint"), mLvSet.count(c->getTid()) || mStarSet.count(c->getTid()));
    // Counted from 1, like mSelectedIndex, and rewritten on each draw because the cell may have
    // changed its weapon.
    cell->setParam("index", int64_t(index));
}

void RightWeaponTab::onCellEnter(const engine::WidgetEvent& e) {
    // A negative index has to be caught before the conversion to size_t, which would turn it into
    // a huge number.
    if (!e.item || e.index < 0) {
        return;
    }
    drawCell(size_t(e.index) + 1, e.item);
    // The tap handler receives the index as an argument and does not capture e.index: the same
    // cell may stand for another weapon by the time it is tapped.
    FigureViewKit::bindCellClickOnce(*this, mBoundCells, e.item, [this](int64_t index) { onCellTap(size_t(index)); });
}

void RightWeaponTab::onCellLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        // The badge is taken off when the cell leaves, and drawCell decides on it afresh when the
        // cell is used again.
        ThingTipIcon::hide(rightWeaponTabChild(e.item, "conRedPoint"));
    }
}

// Tapping the selected weapon does nothing, which saves a full redraw and another fight request.
// Otherwise two cells are repainted, the one losing the mark and the one gaining it. This works
// because the new index is stored before either is drawn.
void RightWeaponTab::onCellTap(size_t index) {
    if (!isActived() || !mModel || index == mSelectedIndex) {
        return;
    }
    const size_t old = mSelectedIndex;
    mSelectedIndex = index;
    redrawCellOf(old);
    redrawCellOf(index);
    updateSelectedWeapon();
}

void RightWeaponTab::onHandBtn(Hand hand) {
    if (!mModel || hand == mHand) {
        return;
    }
    // The data changes at once, so the panels already show the new hand while the list is still
    // sliding. The slide is decoration and the page's state does not wait for it.
    setWeapnTab(hand);
    // The list drops away and comes back with the new hand's weapons.
    TweenLite::killTweenOf(mGvWeapon);
    // A quick second switch can come in the middle of a slide. After the old tween is stopped the
    // list is put back at rest, so the new one starts from the same place as the first.
    mGvWeapon->setPosition(mGvWeapon->getPosition().x, kListY);
    mGvWeapon->setOpacity(1);
    TweenOptions away;
    away.y = kListAwayY;
    away.alpha = kListAwayAlpha;
    // The callback holds the list weakly, so the tween's end does not keep a discarded list alive.
    // It also captures the page itself, which is why deactive has to stop this tween.
    std::weak_ptr<engine::GridView> weak = mGvWeapon;
    away.onComplete = [this, weak](const std::vector<std::any>&) {
        auto list = weak.lock();
        if (!list || !mModel) {
            return;
        }
        // The list is read again at the turning point, because the manager may have replaced it
        // during the slide. The hand is tested just above, since updateView needs one.
        updateView();
        TweenOptions back;
        back.y = kListY;
        back.alpha = 1;
        TweenLite::to(list, kListTween, std::move(back));
    };
    TweenLite::to(mGvWeapon, kListTween, std::move(away));
}

// Opens the page on the weapon belonging to an item. The first argument must be a table with a
// whole number under "tid"; anything else, or an unknown item, leaves the page as it is. An item
// of neither hand keeps the current hand.
void RightWeaponTab::setParam(const ViewArgs& args) {
    const DynValue* v = args.find<DynValue>(0);
    if (!v || !v->isTable() || !v->tableValue()->get("tid").isInt()) {
        return;
    }
    const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(v->tableValue()->get("tid").intValue());
    if (!item) {
        return;
    }
    if (item->getIsRightWeaponActiveItem()) {
        setWeapnTab(Hand::Right);
    } else if (item->getIsLeftWeaponActiveItem()) {
        setWeapnTab(Hand::Left);
    }
    // The item's getSubSubType is the tid of the weapon it activates: an item answering 7 selects
    // the weapon with tid 7. If that weapon is not in the list, the choice already made, by
    // setWeapnTab or earlier, stands.
    const std::optional<size_t> at = mModel ? positionOf(item->getSubSubType()) : std::nullopt;
    if (!at) {
        return;
    }
    const size_t old = mSelectedIndex;
    mSelectedIndex = *at;
    redrawCellOf(old);
    redrawCellOf(*at);
    scrollToSelected();
    updateSelectedWeapon();
}

// ---- wear, fight, stage

void RightWeaponTab::updateFigureBtn() {
    const WeaponBaseVo* w = getSelected();
    auto btn = getWidget<engine::Button>("figureBtn");
    if (!w) {
        btn->setVisible(false);
        return;
    }
    const int64_t worn = mModel->getFigureTid();
    btn->loadTextures(w->getTid() == worn ? "figure.weapon.unwear.png" : "figure.weapon.wear.png");
    btn->setVisible(ownedOf(w) != nullptr);
    // The worn mark is drawn from the manager's current answer, so repainting the old cell removes
    // it and repainting the new one adds it. mLastWornTid may be overwritten only afterwards, or
    // the old cell could not be found any more.
    redrawCellOf(positionOf(mLastWornTid));
    redrawCellOf(positionOf(worn));
    mLastWornTid = worn;
}

void RightWeaponTab::onFigureBtn() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    // A request for tid 0 takes the weapon off. The button and the marks do not change here but in
    // onFigureWeaponHandler, when the manager reports the new state.
    mModel->reqWeaponFigure(w->getTid() == mModel->getFigureTid() ? 0 : w->getTid());
}

void RightWeaponTab::onFigureWeaponHandler(const int64_t&) {
    if (!mModel) {
        return;
    }
    if (mModel->getFigureTid() == 0) {
        // After taking a weapon off, that weapon is looked up again and stays selected, even if
        // its place in the list has changed. This needs the old mLastWornTid, so updateFigureBtn,
        // which overwrites it, runs later. After putting one on, position 1 is selected, and the
        // list is moved to its left end to show it.
        mSelectedIndex = positionOf(mLastWornTid).value_or(mSelectedIndex);
    } else {
        mSelectedIndex = 1;
    }
    updateFigureBtn();
    redrawCells();
    mGvWeapon->jumpToLeft();
}

// Receives the answer to reqFightCompare. An owned weapon shows its present value and an unowned
// one the value it would bring. The increase appears when next is higher and cur is not 0: 1000
// and 1200 show an increase of 200, while 0 and 1200 show none.
void RightWeaponTab::onFightCompareHandler(const int64_t& tid, const int64_t& cur, const int64_t& next) {
    if (!mModel) {
        return;
    }
    // The overview has a fight label of the same name: these are the page's own.
    auto con = getWidget("fightCon");
    auto upLab = con->seek<engine::Label>("fightUpLab");
    auto lab = con->seek<engine::Label>("fightLab");
    upLab->setText(ExtendString::convertFightNumber(double(next - cur)));
    lab->setText(ExtendString::convertFightNumber(double(mModel->getWeaponVoByTid(tid) ? cur : next)));
    const bool up = next > cur && cur != 0;
    auto icon = con->seekByName("fightIcon");
    auto upIcon = con->seekByName("fightUpIcon");
    upIcon->setVisible(up);
    upLab->setVisible(up);
    // Icon, number and increase centred together.
    const double w = icon->getSize().width + lab->getContentSize().width +
                     (up ? upIcon->getSize().width + upLab->getContentSize().width : 0);
    // In a holder 300 wide, parts of 40, 60, 20 and 50 add up to 170, so the row starts at 65 and
    // the parts stand at 65, 105, 165 and 185. A row wider than the holder starts below 0 and
    // sticks out equally on both sides.
    double x = (con->getSize().width - w) / 2;
    for (const auto& part : std::vector<std::shared_ptr<engine::Widget>>{icon, lab, upIcon, upLab}) {
        if (!part->isVisible()) {
            continue;
        }
        part->setPosition(x, part->getPosition().y);
        auto* label = dynamic_cast<engine::Label*>(part.get());
        x += label ? label->getContentSize().width : part->getSize().width;
    }
}

// Shows the selected weapon's model. When the career has no model id or the id has no record, the
// method returns early and the stage keeps what it showed before.
void RightWeaponTab::showStage() {
    const WeaponBaseVo* w = getSelected();
    if (!mStage || !w) {
        return;
    }
    const int job = career();
    const auto modelId = w->getModelIdByCareer(job);
    const std::optional<ModelVo> record = modelId ? ModelManager::getWeaponModelVo(*modelId) : std::nullopt;
    if (!record) {
        return;
    }
    ModelUpdate update;
    update.modelType = ViewModelConst::ModelType::Player;
    update.url = std::string(record->getViewRes());
    // The node name joins hand and career number: the right hand of career 2 uses "rightNode2".
    // The model's nodes have to follow this pattern.
    update.subNodeStr = (mHand == Hand::Right ? "rightNode" : "leftNode") + std::to_string(job);
    update.effectId = record->getViewLightEffect();
    mStage->update(update);
    // Strikers are left out, so the stage keeps its present animation direction for them. For
    // other careers the flag is set for the left hand and cleared for the right.
    if (job != LivethingConst::Career::Striker) {
        mStage->setIsOppositeAnim(mHand != Hand::Right);
    }
}

void RightWeaponTab::onModelAreaTap(const engine::WidgetEvent& e) {
    if (mStage) {
        mStage->injectTouch(e.point);
    }
}

// ---- red points

void RightWeaponTab::setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text) {
    FigureViewKit::setBadge(w, on, text);
}

// Refreshes mStarSet, mLvSet and mActiveSet from the shown hand and redraws the badges from them.
// Weapon choice, automatic sub-tab and cell drawing all read these copies, so this must run after
// a change of hand or data and before code that depends on it.
void RightWeaponTab::checkRedPoints() {
    if (!mModel) {
        return;
    }
    mStarSet = mModel->getCanStarUpDic();
    mLvSet = mModel->getIsCanLvUpDic();
    mActiveSet = mModel->getCanActiveDic();
    const WeaponBaseVo* w = getSelected();
    const int64_t tid = w ? w->getTid() : 0;
    // The badges for a single weapon are left alone when there is no list. The hand, soul and
    // spirit buttons do not depend on the selection and are updated in either case.
    const bool hasList = mList && !mList->empty();
    if (hasList) {
        setBadge(getWidget("btnTabLvUp"), mLvSet.count(tid) > 0);
        setBadge(getWidget("btnTabStarUp"), mStarSet.count(tid) > 0);
    }
    // Asks each manager directly and not through the copied sets, which cover the shown hand
    // alone. This way the button of the hidden hand gets its badge too.
    auto anyOf = [](GrowWeaponManager& m) {
        return !m.getCanStarUpDic().empty() || !m.getIsCanLvUpDic().empty() || !m.getCanActiveDic().empty();
    };
    setBadge(getWidget("btnTabRight"), anyOf(service<GrowRightWeaponManager>()));
    setBadge(getWidget("btnTabLeft"), anyOf(service<GrowLeftWeaponManager>()) || service<NewOpenTipManager>().getFlagValue(int(F::LeftWeapon)),
             service<NewOpenTipManager>().getNewStr(int(F::LeftWeapon)));
    // Comes after the three sets are replaced, because drawCell decides on its badges from them.
    redrawCells();
    setBadge(getWidget("btnSoul"), !service<GrowRightWeaponManager>().getCanUseSoulDic().empty() || service<NewOpenTipManager>().getFlagValue(int(F::RightWeaponSoul)),
             service<NewOpenTipManager>().getNewStr(int(F::RightWeaponSoul)));
    setBadge(getWidget("btnSpirit"),
             !service<GrowLeftWeaponManager>().getCanSpiritDic().empty() || !service<GrowRightWeaponManager>().getCanSpiritDic().empty() ||
                 service<NewOpenTipManager>().getFlagValue(int(F::RightWeaponSprit)),
             service<NewOpenTipManager>().getNewStr(int(F::RightWeaponSprit)));
    if (hasList) {
        // The same button activates an unowned weapon and raises the star of an owned one, so
        // being in either set lights it.
        setBadge(getWidget("btnStarUp"), mStarSet.count(tid) || mActiveSet.count(tid));
        setBadge(getWidget("btnLvUp"), mLvSet.count(tid) > 0);
    }
}

// ---- sub-tabs and panels

void RightWeaponTab::onSubTabBtn(int subTab) {
    if (!mModel) {
        return;
    }
    // Set before the switch, so that later refreshes keep the player's choice when neither side
    // has something to do. It lasts until the page is opened again.
    mUserChoseSubTab = true;
    setTab(subTab);
}

// Shows the panel of one sub-tab and hides the other. It may be called with the current sub-tab
// just to redraw it. Filling the panel also sends a new fight request, as both update methods end
// with one.
void RightWeaponTab::setTab(int subTab) {
    const int previous = mSubTab;
    mSubTab = subTab;
    const bool lv = subTab == FigureConst::LV_UP;
    const bool shown = getSelected() != nullptr;
    getWidget("conStarUp")->setVisible(shown && !lv);
    getWidget("conStarBtn")->setVisible(shown && !lv);
    getWidget("conLvUp")->setVisible(shown && lv);
    getWidget("conLvBtn")->setVisible(shown && lv);
    auto att = getWidget("conAtt");
    // Both sub-tabs share one attribute block, which is moved to fit the panel above it.
    att->setPosition(att->getPosition().x, lv ? kLvAttY : kStarAttY);
    auto lvBtn = getWidget("btnTabLvUp");
    auto starBtn = getWidget("btnTabStarUp");
    if (shown) {
        if (lv) {
            updateLvUpCon();
        } else {
            updateStarUpCon();
        }
    }
    const auto& on = lv ? lvBtn : starBtn;
    if (mSubTabEffect) {
        mSubTabEffect->setPosition(on->getPosition().x, on->getPosition().y + kSubTabEffectDy);
    }
    Color::setLabelColor(*rightWeaponTabChild<engine::Label>(lvBtn, "lab"), lv ? kSelectedColor : kNotSelectedColor);
    Color::setLabelColor(*rightWeaponTabChild<engine::Label>(starBtn, "lab"), lv ? kNotSelectedColor : kSelectedColor);
    if (subTab != previous) {
        if (auto e = app().modules().get<UIEffectManager>().play(lv ? kToLvEffect : kToStarEffect,
                                                                 getWidget("conBtns"))) {
            e->setPosition(125, 58);
        }
    }
    checkRedPoints();
}

// Writes the rows from mCurAttList and mNextAttList, so both must be set before the call. A stale
// mNextAttList would show a false increase, which is why the update methods clear it first.
void RightWeaponTab::drawAttRows() {
    mGvAtt->setItemCount(mCurAttList.size());
    mGvAtt->reloadData();
    for (size_t i : mGvAtt->getVisibleIndices()) {
        auto row = mGvAtt->getCell(i);
        if (!row || i >= mCurAttList.size()) {
            continue;
        }
        const KeyValueVo& cur = mCurAttList[i];
        rightWeaponTabChild<engine::Label>(row, "lblAttType")->setText(attName(cur));
        rightWeaponTabChild<engine::Label>(row, "lblAttVal")->setText(rightWeaponTabAttValue(cur.getKey(), cur.getValue()));
        const bool next = i < mNextAttList.size();
        rightWeaponTabChild(row, "imgNext")->setVisible(next);
        auto nextLab = rightWeaponTabChild<engine::Label>(row, "lblNextAttVal");
        nextLab->setVisible(next);
        if (next) {
            // Rows are paired by position and not by key, so both lists must name their attributes
            // in the same order. The label shows the difference: 120 now and 150 next gives 30. A
            // row without a partner hides the arrow and the increase.
            nextLab->setText(rightWeaponTabAttValue(cur.getKey(), mNextAttList[i].getValue() - cur.getValue()));
        }
    }
}

// Finds the special level to show and the next one, from a list that must be in rising order. With
// 10, 20, 40: level 5 gives 10 and 10, level 15 gives 10 and 20, level 20 gives 20 and 40, level
// 40 gives 40 and 40. Above the last entry both stay 0.
void RightWeaponTab::calShowSpeLv() {
    const WeaponVo* v = ownedOf(getSelected());
    const int64_t lv = v ? v->getLevel() : kDefaultLv;
    const auto& L = FigureConst::SpeAttLvList;
    mShowSpeLv = 0;
    mNextSpeLv = 0;
    for (size_t i = 0; i < L.size(); ++i) {
        if (lv < L[i]) {
            mShowSpeLv = i == 0 ? L[0] : L[i - 1];
            mNextSpeLv = L[i];
            break;
        }
        if (lv == L[i]) {
            mShowSpeLv = L[i];
            mNextSpeLv = i + 1 < L.size() ? L[i + 1] : L[i];
            break;
        }
    }
}

void RightWeaponTab::updateLvUpCon() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    const WeaponVo* v = ownedOf(w);
    // An unowned weapon has no level yet, so the values of kDefaultLv are shown as a preview.
    const int64_t lv = v ? v->getLevel() : kDefaultLv;
    const WeaponLvUpBaseVo* row = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), lv);
    auto btnArea = getWidget("conLvBtn");
    auto btn = getWidget<engine::Button>("btnLvUp");
    // A missing row is logged and the method goes on: the attribute list becomes empty and the
    // button is hidden, so nothing of the previous weapon stays on display.
    if (!row) {
        log_error("RightWeaponTab: no level row for", w->getTid(), lv);
    }
    mCurAttList = row ? row->getAttList() : std::vector<KeyValueVo>{};
    mNextAttList.clear();
    // The next row is read for an owned weapon below its highest level. For an unowned or finished
    // weapon the list stays empty and drawAttRows shows no increase.
    if (v && v->getLevel() < w->getLvMax()) {
        if (const WeaponLvUpBaseVo* next = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), v->getLevel() + 1)) {
            mNextAttList = next->getAttList();
        }
    }
    drawAttRows();
    getWidget<engine::Label>("lblLv")->setText(std::to_string(lv) + levelWord());
    auto material = btnArea->seekByName("conMaterial");
    auto imgMax = btnArea->seekByName("imgMax");
    getWidget("lblActive")->setVisible(!v);
    btn->setVisible(row != nullptr);
    if (v) {
        const bool atMax = v->getLevel() >= w->getLvMax();
        material->setVisible(!atMax);
        imgMax->setVisible(atMax);
        if (!atMax) {
            const WeaponStarUpBaseVo* star = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), v->getStar());
            // The star limits the level. With star 2 allowing up to 40, a weapon at level 40 gets
            // a grey button asking for star 3. The button still reacts, and onBtnLvUpHandler then
            // leads to the star sub-tab.
            const bool capped = star && v->getLevel() == star->getCanMaxLimit();
            setGray(*btn, capped);
            rightWeaponTabChild<engine::Label>(btn, "lab")->setText(capped ? LanguageUtil::getLanguage(kNeedStarText, v->getStar() + 1)
                                                             : LanguageUtil::getLanguage(kLvUpText));
        }
    } else {
        material->setVisible(false);
        imgMax->setVisible(false);
    }
    // The special block.
    auto spe = getWidget("conLvUp")->seekByName("conSpe");
    // The row at the first special level tells whether this weapon has a special attribute.
    // Without one the whole block is hidden.
    const WeaponLvUpBaseVo* lv10 = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), FigureConst::SpeAttLvList.front());
    if (!lv10 || lv10->getSpeAttList().empty()) {
        spe->setVisible(false);
    } else if (const WeaponLvUpBaseVo* shown = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), mShowSpeLv);
               shown && !shown->getSpeAttList().empty()) {
        const KeyValueVo& k = shown->getSpeAttList().front();
        spe->setVisible(true);
        spe->seek<engine::RichLabel>("lblSpe")->setText(
            speText(k));
        std::string add;
        // Below the first special level the text names the level at which the attribute opens.
        // Past it, the text gives the next level and its value. At the last one neither case
        // applies, so the added text is cleared.
        if (mShowSpeLv == FigureConst::SpeAttLvList.front() && lv < mShowSpeLv) {
            add = HtmlUtil::color(LanguageUtil::getLanguage(kOpensAtText, mShowSpeLv), kSpeAddColor);
        } else if (mShowSpeLv < FigureConst::SpeAttLvList.back()) {
            const WeaponLvUpBaseVo* next = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), mNextSpeLv);
            const std::string value = next && !next->getSpeAttList().empty()
                                          ? rightWeaponTabAttValue(next->getSpeAttList().front().getKey(),
                                                     next->getSpeAttList().front().getValue())
                                          : std::string();
            add = LanguageUtil::getLanguage(kRisesAtText, mNextSpeLv, value);
        }
        spe->seek<engine::RichLabel>("lblSpeAdd")->setText(add);
    }
    updateLvUpMaterial();
    // The answer comes back through onFightCompareHandler, which fills the fight labels; they are
    // not touched here.
    mModel->reqFightCompare(w->getTid(), mSubTab);
}

void RightWeaponTab::updateLvUpMaterial() {
    const WeaponBaseVo* w = getSelected();
    const WeaponVo* v = ownedOf(w);
    // An unowned or finished weapon has no material on show, so there is nothing to update. A
    // non-null v also means that w is not null, since ownedOf answers null for a null weapon.
    if (!v || v->getLevel() >= w->getLvMax()) {
        return;
    }
    const WeaponLvUpBaseVo* row = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), v->getLevel());
    const int64_t have = rightWeaponTabBagCount(w->getMaterialTid());
    if (mLvGrid.grid) {
        mLvGrid.grid->setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(w->getMaterialTid()),
                                           have);
        mLvGrid.grid->setIsShowNumLabel(false);
    }
    getWidget("conLvBtn")->seek<engine::RichLabel>("lblCout")->setText(rightWeaponTabCountText(have, row ? row->getNeedCount() : 0));
}

void RightWeaponTab::updateStarUpCon() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    const WeaponVo* v = ownedOf(w);
    // An unowned weapon is shown with the row of star 1. It serves as a preview for attributes,
    // skill and material.
    const int64_t s = v ? v->getStar() : 1;
    const WeaponStarUpBaseVo* row = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), s);
    auto panel = getWidget("conStarUp");
    auto area = getWidget("conStarBtn");
    auto btn = getWidget<engine::Button>("btnStarUp");
    // Without a row the attribute list is emptied and the button hidden, and no fight request is
    // sent. The rest of the panel needs the row, so the method stops here.
    if (!row) {
        log_error("RightWeaponTab: no star row for", w->getTid(), s);
        mCurAttList.clear();
        mNextAttList.clear();
        drawAttRows();
        btn->setVisible(false);
        return;
    }
    panel->seekByName("lblCurStar")->setVisible(v != nullptr);
    panel->seekByName("lblEnable")->setVisible(v == nullptr);
    auto spe = panel->seekByName("conSpe");
    auto title = panel->seekByName("titleCon_2");
    auto lblAdd = spe->seek<engine::RichLabel>("lblAdd");
    auto lblSpeAtt = spe->seek<engine::RichLabel>("lblSpeAtt");
    // Points into the row's own list, and is null when this star has no rare attribute. It is used
    // within this call and not kept.
    const KeyValueVo* r = row->getRareAttList().empty() ? nullptr : &row->getRareAttList().front();
    const bool atMax = s >= w->getStarMax();
    mNextAttList.clear();
    panel->seek<engine::Label>("lblCurStar")->setText(std::to_string(row->getSkillLv()) + levelWord());
    // Either there is no star yet or no higher one, so no next star is shown. The added text then
    // appears for an unowned weapon alone, saying that the attribute comes with activation.
    if (!v || atMax) {
        panel->seekByName("conNextStar")->setVisible(false);
        spe->setVisible(r != nullptr);
        title->setVisible(r != nullptr);
        lblAdd->setVisible(!v);
        if (r) {
            lblSpeAtt->setText(speText(*r));
            lblAdd->setText(LanguageUtil::getLanguage(kGainedOnActiveText));
        }
    } else {
        lblAdd->setVisible(true);
        const WeaponStarUpBaseVo* next = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), s + 1);
        if (next) {
            mNextAttList = next->getAttList();
        }
        panel->seekByName("conNextStar")->setVisible(true);
        panel->seek<engine::Label>("lblNextStar")->setText(std::to_string(s + 1) + levelWord());
        if (r) {
            lblSpeAtt->setText(speText(*r));
        }
        // The next rare value is read from the row of s + 1: a weapon at star 3 shows what star 4
        // brings.
        if (next && !next->getRareAttList().empty()) {
            const KeyValueVo& nr = next->getRareAttList().front();
            lblAdd->setText("(" + LanguageUtil::getLanguage(kNextRareText, rightWeaponTabAttValue(nr.getKey(), nr.getValue())) + ")");
        }
    }
    mCurAttList = row->getAttList();
    drawAttRows();
    auto stars = panel->seek<engine::GridView>("gvStar");
    // One cell for each star reached, and none for an unowned weapon, although s is 1 in that case
    // for the preview.
    stars->setItemCount(v ? size_t(s) : 0);
    stars->reloadData();
    setGray(*btn, false);
    auto imgMax = area->seekByName("imgMax");
    auto grid = area->seekByName("conGrid");
    if (!v) {
        imgMax->setVisible(false);
        btn->setVisible(true);
        grid->setVisible(true);
        rightWeaponTabChild<engine::Label>(btn, "lab")->setText(LanguageUtil::getLanguage(kActivateText));
    } else {
        imgMax->setVisible(atMax);
        btn->setVisible(!atMax);
        grid->setVisible(!atMax);
        rightWeaponTabChild<engine::Label>(btn, "lab")->setText(LanguageUtil::getLanguage(kAdvanceText));
    }
    const std::optional<int64_t> skillId = row->getSkillId(career());
    // The skill depends on the career and may be missing. Icon and name are then emptied, so the
    // previous weapon's skill does not remain.
    const SkillBaseVo* skill = skillId ? app().modules().get<SkillManager>().getSkillBaseVoByTid(*skillId) : nullptr;
    panel->seek<engine::Picture>("imgSkill")->loadTexture(skill ? URLManager::getSkillIconByURL(skill->getIcon())
                                                                : std::string());
    panel->seek<engine::Label>("lblSkillName")->setText(skill ? skill->getName() : std::string());
    updateStarUpMaterial();
    mModel->reqFightCompare(w->getTid(), mSubTab);
}

void RightWeaponTab::updateStarUpMaterial() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    const WeaponVo* v = ownedOf(w);
    // The activating item differs by career and may not exist. The grid is then given no item and
    // the count is 0, which keeps the display in step with onBtnStarUpHandler.
    const std::optional<int64_t> item = w->getActiveItemByCareer(career());
    const int64_t have = item ? rightWeaponTabBagCount(*item) : 0;
    const WeaponStarUpBaseVo* row = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), v ? v->getStar() : 1);
    if (mStarGrid.grid) {
        mStarGrid.grid->setDataByPropsBaseVo(item ? app().modules().get<PropsManager>().getPropsBaseVoByTid(*item) : nullptr,
                                             have);
        mStarGrid.grid->setIsShowNumLabel(false);
    }
    getWidget("conStarBtn")->seek<engine::RichLabel>("lblCout")->setText(rightWeaponTabCountText(have, row ? row->getStarNum() : 0));
}

// Checks in turn whether the weapon is owned, whether its star limits the level and whether there
// is enough material. A held button repeats this call, so each repeat goes through the same checks
// before a request is sent.
void RightWeaponTab::onBtnLvUpHandler() {
    const WeaponBaseVo* w = getSelected();
    const WeaponVo* v = ownedOf(w);
    if (!v) {
        return;
    }
    const WeaponStarUpBaseVo* star = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), v->getStar());
    if (star && v->getLevel() == star->getCanMaxLimit()) {
        // The limit is tested before the material, because more material would not help here. This
        // switch does not set mUserChoseSubTab, so it does not count as the player's own choice.
        setTab(FigureConst::STAR_UP);
        return;
    }
    const WeaponLvUpBaseVo* row = mModel->getLvUpBaseVoByTidAndLv(w->getTid(), v->getLevel());
    if (!row) {
        return;
    }
    if (rightWeaponTabBagCount(w->getMaterialTid()) < row->getNeedCount()) {
        // Too little material opens the item's tip instead of sending a request.
        PropsConst::openPropsTipsAndAccess(w->getMaterialTid());
        return;
    }
    mModel->reqWeaponLvUp(w->getTid());
}

// Serves as two buttons: an owned weapon asks for its next star, an unowned one for activation.
// The weapon's panel is redrawn when the manager reports the result.
void RightWeaponTab::onBtnStarUpHandler() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    const WeaponVo* v = ownedOf(w);
    const std::optional<int64_t> item = w->getActiveItemByCareer(career());
    const int64_t count = item ? rightWeaponTabBagCount(*item) : 0;
    if (v) {
        // The button is hidden at the highest star, but the limit is tested here as well, so a
        // late press sends nothing.
        if (v->getStar() >= w->getStarMax()) {
            return;
        }
        const WeaponStarUpBaseVo* row = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), v->getStar());
        if (!row) {
            return;
        }
        if (count < row->getStarNum()) {
            if (item) {
                PropsConst::openPropsTipsAndAccess(*item);
            }
            return;
        }
        mModel->reqWeaponStarUp(w->getTid());
    } else if (count <= 0) {
        if (item) {
            PropsConst::openPropsTipsAndAccess(*item);
        }
    } else {
        mModel->reqWeaponActive(w->getTid());
    }
}

void RightWeaponTab::onImgSkillClickHandler() {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    const WeaponVo* v = ownedOf(w);
    // Star 0 marks an unowned weapon in the tip, unlike the panel, which previews star 1. The text
    // for the next step then names star 1; for a weapon at star 3 it names star 4.
    const int64_t star = v ? v->getStar() : 0;
    const int job = career();
    // The skill id is taken from the row of star 1 whatever the weapon's star, so the tip also
    // works before activation.
    const WeaponStarUpBaseVo* row1 = mModel->getStarUpBaseVoByTidAndStar(w->getTid(), 1);
    const std::optional<int64_t> skillId = row1 ? row1->getSkillId(job) : std::nullopt;
    if (!skillId) {
        return;
    }
    const SkillBaseVo* skill = app().modules().get<SkillManager>().getSkillBaseVoByTid(*skillId);
    const WeaponSkillBaseVo* record = mModel->getSkillBaseVoById(*skillId);
    const std::string name = HtmlUtil::color(std::string(w->getNameByCareer(job).value_or("")),
                                             Color::getPropsColorStr(skill ? skill->getColor() : 0));
    TipsConst::GrowSkillTipsData d = FigureViewKit::weaponSkillTips(*skillId, star, w->getStarMax(), skill, record);
    d.lvUpDec = LanguageUtil::getLanguage(kSkillLvUpText, name, star + 1);
    d.activeDec = LanguageUtil::getLanguage(kSkillActiveText, name);
    TipsHelper::showTips(TipsConst::TipsType::GrowSkill, getWidget("imgSkill"),
                         GrowSkillTipsVo(std::move(d)).getData());
}

// ---- updates, effects

void RightWeaponTab::clearEffectLayer() {
    auto layer = getWidget("conEffect");
    auto holder = getWidget("emptyNode");
    // Loops over a copy, because removeFromParent changes the layer's child list during the loop.
    // The copied shared pointers also keep each child alive between leaving one parent and joining
    // the other.
    for (const auto& c : std::vector<std::shared_ptr<engine::Widget>>(layer->getChildren())) {
        c->removeFromParent();
        holder->addChild(c);
    }
}

// Stops the flashes still waiting. Ids of flashes that have already run are in the list as well,
// since the callbacks do not remove their own.
void RightWeaponTab::cancelFlashes() {
    for (int64_t id : mFlashTimers) {
        app().game().timer().stopDelayCallback(id);
    }
    mFlashTimers.clear();
}

void RightWeaponTab::playAttFlashes() {
    cancelFlashes();
    for (size_t i = 0; i < mCurAttList.size(); ++i) {
        mFlashTimers.push_back(app().game().timer().delayCallback(
            kFlashStep * double(i),
            [i](RightWeaponTab& s) {
                // The cell is fetched when the flash fires and not when it is planned, because the
                // rows may have been rebuilt or become fewer meanwhile.
                auto cell = s.mGvAtt->getCell(i);
                if (!cell) {
                    return;
                }
                auto layer = s.getWidget("conEffect");
                if (auto e = app().modules().get<UIEffectManager>().play(kFlashEffect, layer)) {
                    // Cell and effect layer have different parents, so they are compared on the
                    // screen. With the cell at (300, 200) and the layer at (100, 50) the
                    // difference is (200, 150), and the effect goes to (300, 160) after the fixed
                    // shift.
                    const engine::Vector2 at = cell->convertToScreen({0, 0}) - layer->convertToScreen({0, 0});
                    e->setPosition(at.x + 100, at.y + 10);
                }
            },
            this));
    }
}

void RightWeaponTab::playSpecialFlash(const char* block, const char* label) {
    // Both panels contain a block named conSpe, so it is looked up inside the given panel. The
    // effect is added to that same block, which lets the label's position be used without
    // conversion.
    auto spe = getWidget(block)->seekByName("conSpe");
    auto lab = spe ? spe->seekByName(label) : nullptr;
    if (!lab) {
        return;
    }
    if (auto e = app().modules().get<UIEffectManager>().play(kFlashEffect, spe)) {
        e->setPosition(lab->getPosition().x, lab->getPosition().y);
        e->setOrder(99);
    }
}

void RightWeaponTab::onUpdateWeaponLvInfoHandler(const int64_t&) {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    // The new level may have passed a special level. The pair has to be current before
    // updateLvUpCon reads it, either below or in the delay.
    calShowSpeLv();
    const WeaponVo* v = ownedOf(w);
    // No experience left over is taken as the sign that a level was just reached. Updates that
    // merely add experience skip the effects and the sound.
    if (v && v->getExp() == 0) {
        clearEffectLayer();
        if (auto e = app().modules().get<UIEffectManager>().play(kLvUpEffect, getWidget("conEffect"))) {
            e->setPosition(getWidget("conEffect")->getSize().width / 2, -40);
        }
        playAttFlashes();
        // The special attribute flashes on levels divisible by 20: 40 does, 45 does not.
        if (v->getLevel() % 20 == 0) {
            playSpecialFlash("conLvUp", "lblSpe");
        }
        app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_sb_shengji")), 1, 1);
    }
    // A second update during the wait draws the panel at once and then starts a new wait. Simply
    // restarting the delay would leave the panel unchanged for as long as a held button keeps
    // sending updates.
    if (mLvRefreshTimer != 0) {
        app().game().timer().stopDelayCallback(mLvRefreshTimer);
        mLvRefreshTimer = 0;
        updateLvUpCon();
    }
    mLvRefreshTimer = app().game().timer().delayCallback(
        kLvRefresh,
        [](RightWeaponTab& s) {
            s.mLvRefreshTimer = 0;
            s.updateLvUpCon();
        },
        this);
}

void RightWeaponTab::onUpdateWeaponStarInfoHandler(const int64_t&) {
    const WeaponBaseVo* w = getSelected();
    if (!w) {
        return;
    }
    // Drawn before the effects, because playAttFlashes plans one flash for each entry of
    // mCurAttList, which this call refills.
    updateStarUpCon();
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_sb_jinjie")), 1, 1);
    if (const WeaponVo* v = ownedOf(w)) {
        clearEffectLayer();
        auto& fx = app().modules().get<UIEffectManager>();
        if (auto e = fx.play(kStarPointEffect, getWidget("conStarEffect"))) {
            // Places the effect on the star just gained, with 37 units from one star to the next:
            // star 1 is at 13, star 2 at 50 and star 3 at 87.
            e->setPosition(double(v->getStar()) * 37 - 24, 16);
        }
        if (auto e = fx.play(kStarUpEffect, getWidget("conEffect"))) {
            e->setPosition(100, 240);
        }
        playAttFlashes();
        playSpecialFlash("conStarUp", "lblSpeAtt");
    }
}

// A change in the bag affects the count of the material, so just that part of the open sub-tab is
// redrawn. Attributes stay as they are and no fight request is sent.
void RightWeaponTab::onBagUpdateHandler() {
    if (!getSelected()) {
        return;
    }
    if (mSubTab == FigureConst::LV_UP) {
        updateLvUpMaterial();
    } else {
        updateStarUpMaterial();
    }
}

// ---- overview and side buttons

void RightWeaponTab::onBtnOverLookTipsHandler() { mOverview.show(); }
// The overview part does the work for the side buttons. These forwarding methods remain on the
// page because active calls them and bindAllEvents binds the click handlers by member pointer.
void RightWeaponTab::updateLeftBtnsStatus() { mOverview.updateLeftBtnsStatus(); }
void RightWeaponTab::updateSoulBtnStatus() { mOverview.updateSoulBtnStatus(); }
void RightWeaponTab::onBtnSpiritClickHandler() { mOverview.onBtnSpiritClickHandler(); }
void RightWeaponTab::onBtnSoulClickHandler() { mOverview.onBtnSoulClickHandler(); }
void RightWeaponTab::onBtnMergeClickHandler() { mOverview.onBtnMergeClickHandler(); }

// The soul or spirit window may have changed the fight value, so a new comparison is requested for
// the selected weapon. The rest of the page is left alone.
void RightWeaponTab::onSubViewCloseHandler() {
    if (const WeaponBaseVo* w = getSelected()) {
        mModel->reqFightCompare(w->getTid(), mSubTab);
    }
}
