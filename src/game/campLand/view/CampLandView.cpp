/*
 * Runs the frame that lies over the territory map: the side menu, the sliding list of station
 * progress, the shop and profit buttons and the station editor's controls. The territory model is
 * the shared state; its events refresh the list, the red points and the shop button, and taps
 * mostly go back out as events or model calls. The list is sorted inside the model, so a row's
 * index is also its index there. While certain guide steps run, taps are diverted to the guide.
 * The slides call back into the view and are therefore stopped when it closes.
 */
#include "game/campLand/view/CampLandView.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/framework/ViewArgs.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/CampLandEvents.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/shop/ShopConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
namespace Flag = CampLandConst::FlagKey;

// Without a faction module the flag reads as unset.
bool flagValue(int key) {
    CampHallFaction* faction = app().modules().find<CampHallFaction>();
    return faction && faction->getFlagValue(key);
}

// value / max of a progress record; none without a maximum above 0.
std::optional<long double> ratioOf(const StationRemoteVo& vo) {
    const std::optional<int64_t> max = vo.getMaxValue();
    if (!max || *max <= 0) {
        return std::nullopt;
    }
    return static_cast<long double>(vo.getValue()) / static_cast<long double>(*max);
}

// The edit box holds a station id only when all of it, spaces aside, is one whole number.
std::optional<int64_t> wholeNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int64_t value = 0;
    // The parse has to reach the end of the trimmed text: " 42 " gives 42, while "42a" stops at
    // the letter and gives none. A number too large for 64 bits fails through ec, a leading plus
    // sign is not accepted, and a minus sign is.
    const auto [at, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}
} // namespace

// Sorts by highest ratio first, with records lacking a usable maximum at the end. 30 of 120, no
// maximum, 90 of 100 becomes 90 of 100, 30 of 120, no maximum. Two records without a ratio compare
// as equal, which keeps the ordering valid, and the stable sort leaves ties in their previous
// order.
void CampLandView::sortProgress(std::vector<StationRemoteVo>& list) {
    std::stable_sort(list.begin(), list.end(), [](const StationRemoteVo& a, const StationRemoteVo& b) {
        const std::optional<long double> ra = ratioOf(a);
        const std::optional<long double> rb = ratioOf(b);
        if (ra && rb) {
            return *ra > *rb;
        }
        return ra.has_value() && !rb.has_value();
    });
}

void CampLandView::configUI() {
    BaseFullScreenViewT::configUI();
    // The map lies under the frame: with the background off, the base's full-screen root would
    // still take every touch that misses a control, so the map would neither drag nor be tapped.
    setBgIsShow(false);
    if (const engine::Widget::Ptr& master = getUI()->masterUI()) {
        master->setTouchEnabled(false);
    }
    mViewTitleArea->setVisible(false);
    mBtnQs->setVisible(false);
    mModelArea->setVisible(false);
    // No tabs: their column would lie over the side menu.
    mTabBtnArea->setVisible(false);
    mSubTabBtnArea->setVisible(false);
    mImgFunc = getWidget("imgFunc");
    mArrow = getWidget("btnState")->seekByName("imgArrow");
    mWtProject = getWidget("wtProject");
    mWtShow = getWidget("wtShow");
    mGvProject = getWidget<engine::GridView>("gvProject");
    // An empty list over the map would swallow the drags meant for the map; rows bring it back.
    mGvProject->setTouchEnabled(false);
    mBtnShop = getWidget("btnShop");
    mBtnProfit = getWidget("btnProfit");
    mWtEdit = getWidget("wtEdit");
    mEditBox = getWidget<engine::EditBox>("editbox");
    mEditBox->setPlaceholder(LanguageUtil::getLanguage(kEditPlaceholderText));
    // Rows are filled as they enter the grid, not when the data arrives, so the handlers look the
    // record up by index at that moment.
    mEnter = mGvProject->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onProjectEnter(e); });
    mLeave = mGvProject->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onProjectLeave(e); });
}

void CampLandView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    // Routes the buttons bound here through guarded, so a running guide step can intercept them. A
    // button bound directly would escape that check.
    const auto tap = [this](const char* name, void (CampLandView::*fn)()) {
        bindEvent(getWidget(name), engine::WidgetEvents::Clicked, [this, fn](const engine::WidgetEvent&) { guarded(fn); });
    };
    tap("btnInfo", &CampLandView::onClickInfo);
    tap("btnShop", &CampLandView::onClickShop);
    tap("btnArmy", &CampLandView::onClickArmy);
    tap("btnProfit", &CampLandView::onClickProfit);
    tap("btnState", &CampLandView::onClickState);
    tap("btnHide", &CampLandView::onClickHide);
    tap("btnShow", &CampLandView::onClickShow);
    tap("btnHelp", &CampLandView::onClickHelp);
    tap("btnStation", &CampLandView::onClickStation);
    tap("btnFinish", &CampLandView::onClickFinish);
    tap("btnFile", &CampLandView::onClickFile);
    tap("btnConfig", &CampLandView::onClickConfig);
}

void CampLandView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    land().dispatchEvent(E::CS_STATION_PROGRESS);
    // Lets the first row move the map once more in this opening; onProjectEnter sets it again.
    mLocated = false;
    // Opened without arguments, the view counts as not being in the dup case, and the first row
    // may then move the map.
    mIsDup = !args.none() && args.as<CampLandMapView::Args>().isDup;
    mGvProject->jumpToTop();
    land().setLandViewFlagState(true);
    // Places the menu at once, without a slide.
    setMenuExtended(true, false);
    mWtEdit->setVisible(app().modules().get<CampLandEditModelManager>().isEditModel());
    // The list gets its rows when this slide ends, through onProjectHandler.
    showProject();
    onUpdateShopListHandler();
    // Flag events report later changes only, so the two red points are set from the current values
    // here.
    updateRedPoint(Flag::CampLandAward);
    updateRedPoint(Flag::CampLandShop);
}

bool CampLandView::deactive() {
    if (!BaseFullScreenViewT::deactive()) {
        return false;
    }
    // The tweens' completion callbacks capture this view and touch its widgets, so none may finish
    // after closing.
    TweenLite::killTweenOf(mImgFunc);
    TweenLite::killTweenOf(mWtProject);
    UI& ui = app().game().ui();
    // The map view goes down together with this frame; the check covers the case that it is
    // already closed.
    if (ui.isOpened(kMapView)) {
        ui.close(kMapView);
    }
    disposeEffect();
    closeGuideEffect();
    return true;
}

void CampLandView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    // The registrations are recorded on the first call and merely restarted on later ones; adding
    // them again would make the handlers run twice per event.
    if (!mLand.empty()) {
        mLand.startAll(land());
        return;
    }
    CampLandManager& m = land();
    mLand.addEvent<&CampLandView::onCampInfoUpdate>(m, E::CAMP_INFO_UPDATE, this);
    mLand.addEvent<&CampLandView::onFlagValueChange>(m, E::FLAG_VALUE_CHANGE, this);
    mLand.addEvent<&CampLandView::onProjectHandler>(m, E::STATION_PROGRESS_CHANGE, this);
    mLand.addEvent<&CampLandView::onStationInfoChange>(m, E::STATION_INFO_CHANGE, this);
    mLand.addEvent<&CampLandView::onUpdateShopListHandler>(m, E::SHOP_INFO_CHANGE, this);
    mLand.addEvent<&CampLandView::onAddShopEffectHandler>(m, E::ADD_SHOP_EFFECT, this);
    mLand.addEvent<&CampLandView::onLandViewFlagChange>(m, E::LAND_VIEW_FLAG_STATE_CHANGE, this);
}

void CampLandView::removeAllGlobalEventHandler() {
    mLand.stopAll();
    BaseFullScreenViewT::removeAllGlobalEventHandler();
}

void CampLandView::close() {
    // Until the map has reported itself initialised, closing is refused with a message and the
    // view stays open.
    if (land().getMapInitState() != true) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kMapNotReadyText));
        return;
    }
    BaseFullScreenViewT::close();
}

// True only during steps Three and Five of the territory-map guide; in its other steps, or with
// another guide or none, taps work as usual.
bool CampLandView::isGuiding() const {
    const GuideManager* g = app().modules().find<GuideManager>();
    if (!g || g->getCurrentGuideTid() != GuideConst::GuideType::CampLandMap) {
        return false;
    }
    const int64_t step = g->getCurrentGuideStepId();
    return step == GuideConst::GuideStep::Three || step == GuideConst::GuideStep::Five;
}

// During a guided step the tap is dropped and the guide is told of it instead, so the button's own
// action does not run.
void CampLandView::guarded(void (CampLandView::*tap)()) {
    if (isGuiding()) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    (this->*tap)();
}

// --- the progress list ------------------------------------------------------------------------

void CampLandView::onProjectHandler() {
    // A non-const reference on purpose: the sort below reorders the model's own list, and
    // onProjectEnter and onProjectTap later read it by row index. Sorting a copy would make rows
    // and taps point at different stations.
    std::optional<CampLandManager::ProgressInfo>& info = land().getProgressInfo();
    if (!info) {
        return;
    }
    if (info->list.size() >= 2) {
        sortProgress(info->list);
    }
    const bool any = !info->list.empty();
    getWidget("imgLiving")->setVisible(any);
    getWidget("imgNone")->setVisible(!any);
    // Follows the rule from configUI: the grid takes touches only while it has rows, so drags over
    // an empty list reach the map.
    mGvProject->setTouchEnabled(any);
    mGvProject->setItemCount(info->list.size());
    mGvProject->reloadData();
}

void CampLandView::onStationInfoChange(const StationRemoteVo&) { onProjectHandler(); }

void CampLandView::onProjectEnter(const engine::WidgetEvent& e) {
    const std::optional<CampLandManager::ProgressInfo>& info = land().getProgressInfo();
    // The grid may ask for a row after the list has shrunk or gone, so the index is checked
    // against the current list.
    if (!e.item || e.index < 0 || !info || size_t(e.index) >= info->list.size()) {
        return;
    }
    const StationRemoteVo& record = info->list[size_t(e.index)];
    const StationVo* station = land().getStationVo(record.getId());
    const StationRemoteVo* live = land().getRemoteStation(record.getId());
    // The model's current station record is preferred over the list's, which may be older; the
    // list's value serves when there is none.
    const int64_t current = live ? live->getValue() : record.getValue();
    // A station missing from the model is passed on with a maximum of 0 and shown with an empty
    // name.
    const int64_t value = CampLandMapView::progressValue(current, station ? station->getMaxValue() : 0);
    e.item->setVisible(true);
    e.item->seek<engine::Label>("labName")->setText(station ? std::string(station->getName()) : std::string());
    e.item->seek<engine::Label>("labPro")->setText(CampLandMapView::progressLabel(value));
    // The progress value counts in hundredths of a percent: 2550 sets the bar to 25.5.
    e.item->seek<engine::ProgressBar>("pb")->setPercent(double(value) / 100);
    mEntryTaps.bind(e.item, size_t(e.index), {"btnItem"}, [this](size_t index) { onProjectTap(index); });
    if (e.index != 0) {
        return;
    }
    if (!mIsDup && !mLocated) {
        // Marked before the flag is read, so the one attempt per opening is used up even when the
        // flag is off; a flag set later does not make the map jump.
        mLocated = true;
        if (flagValue(Flag::CampLandDup)) {
            land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{record.getId(), true});
        }
    }
    // The first row has just received its item, so the effect is started afresh on it.
    onLandDupStateChange(e.item);
}

void CampLandView::onProjectLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        mEntryTaps.leave(e.item.get());
    }
    // The effect is attached to the first row's item and must end when that item leaves the grid.
    if (e.index == 0) {
        disposeEffect();
    }
}

void CampLandView::onProjectTap(size_t index) {
    // The same check as in guarded, repeated because that one takes handlers without a parameter
    // and this tap carries its row.
    if (isGuiding()) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    const std::optional<CampLandManager::ProgressInfo>& info = land().getProgressInfo();
    if (!info || index >= info->list.size()) {
        return;
    }
    // The id is copied out before the calls below, whose listeners may reorder or replace the
    // list.
    const int64_t stationId = info->list[index].getId();
    land().setLandViewFlagState(false);
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true});
}

void CampLandView::onLandDupStateChange(const std::shared_ptr<engine::Widget>& entry) {
    // Ending the old effect first keeps at most one alive and also covers the flag having just
    // gone off.
    disposeEffect();
    if (!flagValue(Flag::CampLandDup) || land().getLandViewFlagState() != true) {
        return;
    }
    std::shared_ptr<engine::Widget> target = entry;
    // A flag change arrives without an item, so the first cell is looked up. If the grid has none
    // at the moment, no effect plays; onProjectEnter starts it when the row comes in.
    if (!target && mGvProject->getItemCount() > 0) {
        target = mGvProject->getCell(0);
    }
    if (target) {
        mEffect = app().modules().get<UIEffectManager>().play(kFirstEntryEffect, target);
    }
}

void CampLandView::disposeEffect() { UIEffectManager::disposeIfLive(mEffect); }

void CampLandView::onLandViewFlagChange() {
    if (land().getLandViewFlagState() != true) {
        disposeEffect();
    }
}

// --- faction, shop and red points --------------------------------------------------------------

void CampLandView::onCampInfoUpdate() { land().dispatchEvent(E::CS_STATION_PROGRESS); }

void CampLandView::onFlagValueChange(const int& key) {
    if (key == Flag::CampLandAward || key == Flag::CampLandShop) {
        updateRedPoint(key);
    } else if (key == Flag::CampLandDup) {
        // No row is at hand here, so the null makes the method find the first one itself.
        onLandDupStateChange(nullptr);
    }
}

// Any key other than CampLandAward lands on the shop button, so callers must pass one of the two
// keys handled here.
void CampLandView::updateRedPoint(int key) {
    const std::shared_ptr<engine::Widget>& button = key == Flag::CampLandAward ? mBtnProfit : mBtnShop;
    if (flagValue(key)) {
        ThingTipIcon::show(button, button->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(button);
    }
}

void CampLandView::onUpdateShopListHandler() {
    const auto& goods = land().getShopInfo().goodsDic;
    // One purchasable item is enough to show the button; an empty shop hides it.
    mBtnShop->setVisible(std::any_of(goods.begin(), goods.end(), [](const auto& entry) {
        return entry.second.getState() == CampLandConst::GoodsState::Buy;
    }));
}

void CampLandView::onAddShopEffectHandler() {
    UI& ui = app().game().ui();
    // An effect view that is already open is left alone, whoever opened it.
    if (ui.isOpened(kGuideEffectView)) {
        return;
    }
    // The cast gives null both when nothing was opened and when the opened view is of another
    // type.
    auto* view = dynamic_cast<GuideEffectView*>(ui.open(kGuideEffectView));
    if (!view) {
        return;
    }
    GuideEffectData data;
    data.adjustSize = {engine::Vector2{-18, -10}, engine::Vector2{10, -8}, engine::Vector2{8, 10},
                       engine::Vector2{-20, 8}, engine::Vector2{-40, 5}};
    view->show(data, mBtnShop, true, false, false);
}

// Closes the effect view by its name. It runs on closing the frame and after a tap on the shop
// button, which is what the effect points at.
void CampLandView::closeGuideEffect() {
    UI& ui = app().game().ui();
    if (ui.isOpened(kGuideEffectView)) {
        ui.close(kGuideEffectView);
    }
}

// --- buttons ------------------------------------------------------------------------------------

void CampLandView::onClickInfo() { app().globalEvents().dispatchEvent(Event::CAMP_LAND_OPEN_INFORMATION_VIEW); }

void CampLandView::onClickShop() {
    TablePtr params = DynTable::make();
    params->set("subType", ShopConst::ShopSubType::CAMPLAND);
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::CampScoreShop, params);
    closeGuideEffect();
}

void CampLandView::onClickArmy() { land().dispatchEvent(E::OPEN_WAR_INFO_VIEW); }

void CampLandView::onClickProfit() { land().dispatchEvent(E::OPEN_PROFIT_VIEW); }

void CampLandView::onClickState() { setMenuExtended(!mMenuExtended, true); }

void CampLandView::onClickHide() { hideProject(); }

void CampLandView::onClickShow() { showProject(); }

void CampLandView::onClickHelp() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                         std::vector<std::string>{LanguageUtil::getLanguage(kHelpText)});
}

void CampLandView::onClickStation() {
    const std::optional<int64_t> id = wholeNumber(mEditBox->getText());
    if (!id) {
        // Rejected input stays in the box, so it can be corrected, and the editor's selection is
        // left as it was.
        log_warn("territory editor: the station id is not a whole number", mEditBox->getText());
        return;
    }
    app().modules().get<CampLandEditModelManager>().setSelectStation(*id);
}

void CampLandView::onClickFinish() {
    app().modules().get<CampLandEditModelManager>().finishOpt();
    mEditBox->setText("");
}

void CampLandView::onClickFile() { app().modules().get<CampLandEditModelManager>().finishFile(); }

void CampLandView::onClickConfig() { app().modules().get<CampLandEditModelManager>().exprotConfigNeighbor(); }

// --- slides -------------------------------------------------------------------------------------

void CampLandView::setMenuExtended(bool extended, bool slide) {
    mMenuExtended = extended;
    // Stops a slide under way, so that a quick second tap does not leave two tweens pulling the
    // menu to different places.
    TweenLite::killTweenOf(mImgFunc);
    const double x = extended ? kMenuExtendedX : kMenuCollapsedX;
    // The arrow turns at once on extending but only at the end of the slide on collapsing.
    // Mirroring it shifts the image, hence the separate x for either direction.
    if (extended) {
        mArrow->setScaleX(-1);
        mArrow->setPosition(kArrowMirroredX, mArrow->getPosition().y);
    }
    // This path does not turn the arrow back, so it suits extending only; active, the one caller
    // without a slide, passes true.
    if (!slide) {
        mImgFunc->setPosition(x, mImgFunc->getPosition().y);
        return;
    }
    TweenOptions o;
    o.x = x;
    if (!extended) {
        o.onComplete = [this](const std::vector<std::any>&) {
            mArrow->setScaleX(1);
            mArrow->setPosition(kArrowPlainX, mArrow->getPosition().y);
        };
    }
    TweenLite::to(mImgFunc, kSlideSeconds, std::move(o));
}

void CampLandView::showProject() {
    // A hide still running would make the panel invisible on completion, after it had been shown
    // again.
    TweenLite::killTweenOf(mWtProject);
    mWtProject->setVisible(true);
    mWtShow->setVisible(false);
    TweenOptions o;
    o.x = 0;
    // The list is reloaded once the panel has arrived, which also brings the first row in again
    // and with it its effect.
    o.onComplete = [this](const std::vector<std::any>&) { onProjectHandler(); };
    TweenLite::to(mWtProject, kSlideSeconds, std::move(o));
}

void CampLandView::hideProject() {
    TweenLite::killTweenOf(mWtProject);
    // The effect goes before the panel moves; showing the list again restores it if its flag is
    // still set.
    disposeEffect();
    TweenOptions o;
    // Slides the panel left by its own width: 300 wide ends at x -300. Only then does the show
    // button appear, and the panel is hidden.
    o.x = -mWtProject->getSize().width;
    o.onComplete = [this](const std::vector<std::any>&) {
        mWtShow->setVisible(true);
        mWtProject->setVisible(false);
    };
    TweenLite::to(mWtProject, kSlideSeconds, std::move(o));
}
