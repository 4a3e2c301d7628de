/*
 * Drives the tower tab: a scrolling list of floors beside the details of the selected one.
 * refreshFloorGrid takes the model's list into mListed, and cells are filled from it as they enter
 * the grid. Clicks and jump buttons set the selection in TowersManager; its FLOOR_CHANGE event
 * then brings refreshSelected, which redraws the labels, stars, awards and enter button and sends
 * the boss model to TowerMainManager as an event. One selection frame, mIconSelect, moves between
 * cells. The list has to be loaded before scrollToFloor can find a floor in it, and deactive ends
 * the timers, flash and effects that active and the refreshes start.
 */
#include "game/dup/tower/view/TowersView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/actions/Actions.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/att/FightComColor.h"
#include "game/att/model/AttManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/model/vo/TowerVo.h"
#include "game/duplicate/model/vo/DupStarVo.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/shop/ShopEvents.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace Fn = ModuleOpenConst::FunctionId;
using TowersLE = TowersManager::LocalEvent;
namespace WE = engine::WidgetEvents;

TowerMainManager& hub() { return app().modules().get<TowerMainManager>(); }
bool isOpen(int64_t functionId) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId); }

std::string levelText(int64_t floor) {
    return std::to_string(floor) + LanguageUtil::getLanguage(TowersView::kLevelText);
}

engine::Label& label(const engine::Widget::Ptr& in, std::string_view name) { return *in->seek<engine::Label>(name); }

// The floor a floor item shows; 0 for an item not filled.
int64_t itemFloor(const engine::Widget& item) { return item.hasParam("floor") ? item.getParamInt("floor") : 0; }

} // namespace

TowersView::~TowersView() = default;

// Looks through the visible cells alone, so a floor scrolled out of view gives nullptr and callers
// have to test for it.
engine::Widget::Ptr TowersView::floorItem(int64_t floor) const {
    const auto grid = floorGrid();
    for (size_t index : grid->getVisibleIndices()) {
        if (auto cell = grid->getCell(index); cell && itemFloor(*cell) == floor) {
            return cell;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::GridView> TowersView::floorGrid() const { return getWidget<engine::GridView>("gvFloor"); }

std::shared_ptr<engine::GridView> TowersView::awardGrid(int k) const {
    return getWidget<engine::GridView>("gvStar" + std::to_string(k));
}

// Building.

void TowersView::configUI() {
    // The template itself stays hidden, which is why onFloorItemEnter makes each filled item
    // visible.
    mFloorTemplate = getWidget("floorTemplate");
    mFloorTemplate->setVisible(false);
    // The frame lives detached from every item in between; this reference keeps it.
    mIconSelect = getWidget("iconSelect");
    mIconSelect->setPosition(0, 0);
    mIconSelect->setVisible(true);
    // Asks for the list; when FLOOR_LIST_UPDATE arrives, refreshFloorGrid redraws from it.
    service<TowersManager>().dispatchEvent(TowersLE::CS_REQUEST_LIST);

    // The list sits between the top bar and the bottom buttons, whatever the screen's height.
    const double scale = app().game().getUIScale();
    const double height = app().game().getScreenSize().height;
    const auto grid = floorGrid();
    grid->setPosition(grid->getPosition().x, kTopBand * scale);
    // With bands of 100 and 50, a scale of 2 and a screen height of 1000, the list would start at
    // 200 and be 700 high. On a screen shorter than both bands the height stops at 0 instead of
    // going negative.
    grid->setSize({grid->getSize().width, std::max(0.0, height - (kTopBand + kBottomBand) * scale)});
    const auto history = getWidget("btnHistory");
    history->setPosition(history->getPosition().x, height - kBottomBand * scale);
    getWidget("iconItem1_1")->setVisible(false);
    // Nothing shows it again: the tab offers no way to the attribute shop.
    getWidget("btnAtt")->setVisible(false);

    // The award templates are set once here; refreshAwards later changes the count, columns and
    // scrolling of the same grids.
    for (int k = 1; k <= kAwardGrids; ++k) {
        awardGrid(k)->setItemModel(getWidget("awardTemplate" + std::to_string(k)));
    }
}

// Lets go of the reference that keeps the detached frame alive. refreshSelected and
// onFloorItemLeave therefore test mIconSelect before using it.
void TowersView::clearCache() { mIconSelect.reset(); }

void TowersView::active(const ViewArgs& args) {
    View::active(args);
    hub().dispatchEvent(TowerMainManager::LocalEvent::TOWER_SCENE_CHANGE);
    // First, because it fills mListed, which scrollToFloor searches; with an empty list the scroll
    // would do nothing.
    refreshFloorGrid();
    refreshSelected();
    scrollToFloor(service<TowersManager>().getSelectFloor(), false);
    refreshAttRedPoint();
    refreshShopEffect();
    refreshInvestButton();
    refreshInvestRedPoint();
    // The tab always ends on the next playable floor.
    if (mJumpTimer != 0) {
        killTimer(mJumpTimer);
    }
    // setTimer repeats, so the callback kills its own timer to run once. Zeroing the id keeps
    // deactive from killing it a second time.
    mJumpTimer = setTimer(kJumpDelay, [this] {
        killTimer(mJumpTimer);
        mJumpTimer = 0;
        onBtnNew();
    });
    checkGuide();
    refreshActivityButton();
}

bool TowersView::deactive() {
    const bool result = View::deactive();
    hub().dispatchEvent(TowerMainManager::LocalEvent::DEL_MODEL);
    // Without this a tab closed within the delay would still change the selected floor afterwards.
    if (mJumpTimer != 0) {
        killTimer(mJumpTimer);
        mJumpTimer = 0;
    }
    stopActivityCountdown();
    // The flash repeats forever, so it has to be ended by hand. It is looked up by the selected
    // floor, the one that jumpTo made flash.
    if (auto item = floorItem(service<TowersManager>().getSelectFloor())) {
        stopFlash(item);
    }
    disposeShopEffect();
    disposeActivityEffect();
    return result;
}

void TowersView::bindAllEvents() {
    View::bindAllEvents();
    // Grid notices are connected directly: they must not be dropped while input is off.
    mGridConnections.clear();
    const auto grid = floorGrid();
    mGridConnections.push_back(
        grid->connect(WE::ItemEnter, [this](const engine::WidgetEvent& e) { onFloorItemEnter(e.index, e.item); }));
    mGridConnections.push_back(
        grid->connect(WE::ItemLeave, [this](const engine::WidgetEvent& e) { onFloorItemLeave(e.item); }));
    // The grid's number k is captured so that one handler serves the award grids; onAwardEnter
    // uses it both to pick the award list and to compare it with the stars earned.
    for (int k = 1; k <= kAwardGrids; ++k) {
        const auto awards = awardGrid(k);
        mGridConnections.push_back(awards->connect(WE::ItemEnter, [this, k](const engine::WidgetEvent& e) {
            onAwardEnter(k, e.index, e.item);
        }));
        mGridConnections.push_back(
            awards->connect(WE::ItemLeave, [this](const engine::WidgetEvent& e) { onAwardLeave(e.item); }));
    }
    bindEvent<&TowersView::onBtnEnter>(getWidget("btnEnter"), WE::Clicked);
    bindEvent<&TowersView::onBtnRank>(getWidget("btnRank"), WE::Clicked);
    bindEvent<&TowersView::onBtnAtt>(getWidget("btnAtt"), WE::Clicked);
    bindEvent<&TowersView::onBtnShop>(getWidget("btnShop"), WE::Clicked);
    bindEvent<&TowersView::onBtnActivity>(getWidget("btnActivity"), WE::Clicked);
    bindEvent<&TowersView::onBtnActivityLimiTime>(getWidget("btnActivityLimiTime"), WE::Clicked);
    bindEvent<&TowersView::onBtnInfo>(getWidget("btnInfo"), WE::Clicked);
    bindEvent<&TowersView::onBtnNew>(getWidget("btnNew"), WE::Clicked);
    bindEvent<&TowersView::onBtnHistory>(getWidget("btnHistory"), WE::Clicked);
}

void TowersView::unbindAllEvents() {
    mGridConnections.clear();
    // These connections are made as cells enter, not in bindAllEvents. Emptying the list makes
    // onFloorItemEnter treat the next cell as new and connect its click again.
    mItemClicks.clear();
    View::unbindAllEvents();
}

// Listeners added on the managers here need a matching removal in removeAllGlobalEventHandler,
// with the same method, event and object. A manager outlives a closed tab, and a listener left
// behind would call into it.
void TowersView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&TowersView::refreshShopEffectBy>(Event::SHOP_ITEM_UPDATE);
    addGlobalEventHandler<&TowersView::refreshShopEffectBy>(Event::ALL_SHOP_ITEM_UPDATE);
    addGlobalEventHandler<&TowersView::onGuideUpdate>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    auto& m = app().modules();
    auto& model = service<TowersManager>();
    model.addEventListener<&TowersView::refreshFloorGrid>(TowersLE::FLOOR_LIST_UPDATE, this);
    model.addEventListener<&TowersView::refreshSelected>(TowersLE::FLOOR_CHANGE, this);
    model.addEventListener<&TowersView::refreshAttRedPoint>(TowersLE::ATT_CHANGE, this);
    m.get<TowerShopRedPointManager>().addEventListener<&TowersView::refreshShopEffect>(
        TowerShopRedPointManager::LocalEvent::RED_POINT_CHANGE, this);
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&TowersView::onFightChange>(LivethingVoEvent::FIGHT_CHANGE,
                                                                                      this);
    m.get<ModuleOpenManager>().addEventListener<&TowersView::refreshInvestButton>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    m.get<TowersActivityManager>().addEventListener<&TowersView::refreshActivityButton>(
        TowersActivityManager::LocalEvent::DATA_UPDATE, this);
}

void TowersView::removeAllGlobalEventHandler() {
    // Each step is tested for null, so a module set or manager that no longer exists is skipped
    // during teardown.
    if (ModulesDefine* m = liveModules()) {
        if (auto* model = m->find<TowersManager>()) {
            model->removeEventListener<&TowersView::refreshFloorGrid>(TowersLE::FLOOR_LIST_UPDATE, this);
            model->removeEventListener<&TowersView::refreshSelected>(TowersLE::FLOOR_CHANGE, this);
            model->removeEventListener<&TowersView::refreshAttRedPoint>(TowersLE::ATT_CHANGE, this);
        }
        if (auto* shop = m->find<TowerShopRedPointManager>()) {
            shop->removeEventListener<&TowersView::refreshShopEffect>(
                TowerShopRedPointManager::LocalEvent::RED_POINT_CHANGE, this);
        }
        if (auto* role = m->find<RoleManager>()) {
            role->getRoleBaseVo().removeEventListener<&TowersView::onFightChange>(LivethingVoEvent::FIGHT_CHANGE, this);
        }
        if (auto* open = m->find<ModuleOpenManager>()) {
            open->removeEventListener<&TowersView::refreshInvestButton>(
                ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
        }
        if (auto* activity = m->find<TowersActivityManager>()) {
            activity->removeEventListener<&TowersView::refreshActivityButton>(
                TowersActivityManager::LocalEvent::DATA_UPDATE, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void TowersView::showQs(engine::Widget& button) {
    // The tip takes a shared pointer, so one is obtained from the reference and cast back to
    // Widget.
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView,
                         std::static_pointer_cast<engine::Widget>(button.shared_from_this()),
                         std::vector<std::string>{LanguageUtil::getLanguage(kHelpText)});
}

// The floor grid.

void TowersView::refreshFloorGrid() {
    // mListed holds plain pointers to the model's floors and is replaced whenever the model
    // announces a new list. The item count comes from the same list, so cell index i stands for
    // mListed[i].
    mListed = service<TowersManager>().getTowerList();
    const auto grid = floorGrid();
    grid->setItemModel(mFloorTemplate);
    grid->setItemCount(mListed.size());
    grid->reloadData();
}

void TowersView::onFloorItemEnter(int index, const engine::Widget::Ptr& item) {
    if (!item || index < 0 || static_cast<size_t>(index) >= mListed.size()) {
        return; // the list changed under the grid
    }
    const TowerVo& vo = *mListed[static_cast<size_t>(index)];
    item->setVisible(true);
    // A cell can come back for another floor while its old flash is still running.
    stopFlash(item);
    const int64_t floor = vo.getFloor();
    label(item, "txtFloorLev").setText(levelText(floor));
    const int64_t stars = service<TowersManager>().getStarNum(floor);
    for (int k = 1; k <= 3; ++k) {
        // With 2 stars, icons 1 and 2 are lit and icon 3 is not.
        item->seek<engine::Picture>("iconStar" + std::to_string(k))->loadTexture(stars >= k ? kStarOn : kStarOff);
    }
    // This ties the cell to its floor: floorItem, the click, the leave handler and refreshSelected
    // read it back through itemFloor.
    item->setParam("floor", floor);
    // A cell that enters again already has its click connection; a second one would handle each
    // click twice.
    const bool known = std::any_of(mItemClicks.begin(), mItemClicks.end(),
                                   [&](const auto& entry) { return entry.first.lock() == item; });
    if (!known) {
        // Weak, because the cell's own click handler holds it: a strong pointer there would keep
        // the cell alive through itself, and mItemClicks would do the same.
        std::weak_ptr<engine::Widget> weak = item;
        mItemClicks.emplace_back(weak, item->connect(WE::Clicked, [this, weak](const engine::WidgetEvent&) {
            if (auto cell = weak.lock()) {
                onFloorItemClicked(cell);
            }
        }));
    }
    const bool selected = floor == service<TowersManager>().getSelectFloor();
    markItem(item, selected);
    if (selected) {
        // refreshSelected can frame only cells that are visible at the time, so a selected floor
        // that scrolls in later gets its frame here.
        item->addChild(mIconSelect);
        mIconSelect->setPosition(0, 0);
    }
    // The effect marks a super floor that still has stars to win and goes off at three.
    item->seekByName("wtSuperEffect")->setVisible(vo.isSuper() && stars < 3);
}

// Takes the frame off before the cell is used for another floor, which would otherwise appear
// selected. The parent is checked because the frame may already sit in a different cell, where it
// has to stay.
void TowersView::onFloorItemLeave(const engine::Widget::Ptr& item) {
    if (item && itemFloor(*item) == service<TowersManager>().getSelectFloor() && mIconSelect &&
        mIconSelect->getParent() == item.get()) {
        mIconSelect->removeFromParent();
    }
}

// Sets just the text's colour and opacity; the frame is handled by the callers.
void TowersView::markItem(const engine::Widget::Ptr& item, bool selected) {
    engine::Label& text = label(item, "txtFloorLev");
    Color::setLabelColor(text, selected ? kSelectedColor : kOtherColor);
    text.setOpacity(selected ? 1.0 : kOtherOpacity);
}

// Nothing is highlighted here: refreshSelected does that when the model reports FLOOR_CHANGE. The
// click itself adds the sound and the scroll.
void TowersView::onFloorItemClicked(const engine::Widget::Ptr& item) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong")), 1, 1);
    const int64_t floor = itemFloor(*item);
    service<TowersManager>().setSelectFloor(floor);
    scrollToFloor(floor, true);
}

// Changes the scroll position and leaves the selection alone. The floor is translated to its place
// in mListed, since the grid knows indices and not floor numbers.
void TowersView::scrollToFloor(int64_t floor, bool animated) {
    auto it = std::find_if(mListed.begin(), mListed.end(), [&](const TowerVo* vo) { return vo->getFloor() == floor; });
    if (it == mListed.end()) {
        return; // not listed: the grid stays where it is
    }
    const auto grid = floorGrid();
    const size_t index = static_cast<size_t>(it - mListed.begin());
    if (!animated) {
        grid->jumpToItem(index);
        return;
    }
    // Where jumpToItem would go, reached by the grid's animated scroll.
    const engine::Vector2 from = grid->getScrollOffset();
    grid->jumpToItem(index);
    const engine::Vector2 to = grid->getScrollOffset();
    // The jump served only to learn the target offset. Going back lets the animation start from
    // where the list stood.
    grid->setScrollOffset(from);
    grid->scrollTo(to, true);
}

// Selects a floor at once, then scrolls to it and flashes its cell on the next frame. The floor is
// captured by value, so a selection changed in between does not alter the target.
void TowersView::jumpTo(int64_t floor) {
    // An action still running on the grid could go on moving the list after the jump.
    floorGrid()->stopAllActions();
    service<TowersManager>().setSelectFloor(floor);
    app().game().timer().delayToNextFrame(
        [floor](TowersView& self, double) {
            if (!self.isActived()) {
                return; // hidden since: its flash was stopped
            }
            // Scrolled first: an item that only now comes into view would stop the flash.
            self.scrollToFloor(floor, false);
            // Still null when the floor is not listed or has no visible cell; there is then
            // nothing to flash.
            if (auto item = self.floorItem(floor)) {
                self.playFlash(item);
            }
        },
        this);
}

void TowersView::onBtnNew() { jumpTo(service<TowersManager>().getMaxCompleteFloor()); }

void TowersView::onBtnHistory() { jumpTo(service<TowersManager>().getMinCompleteFloor()); }

void TowersView::stopFlash(const engine::Widget::Ptr& item) {
    if (auto flash = item->seekByName("effectNode")) {
        flash->stopAllActions();
        // Stopping a fade midway, at 0.6 for instance, would leave the node half transparent, so
        // full opacity is put back.
        flash->setOpacity(1);
    }
}

void TowersView::playFlash(const engine::Widget::Ptr& item) {
    auto flash = item->seekByName("effectNode");
    if (!flash) {
        return;
    }
    flash->setVisible(true);
    // Ends an earlier flash first: two endless fades on one node would work against each other. It
    // also makes the new one start from full opacity.
    stopFlash(item);
    namespace act = engine::act;
    // Half a second down to 0.3 and half a second back to 1 make one pulse a second.
    flash->runAction(act::repeatForever(act::sequence(act::fadeTo(0.5, 0.3), act::fadeTo(0.5, 1))));
}

// The selected floor.

void TowersView::refreshSelected() {
    const TowerVo* vo = service<TowersManager>().getFloorData();
    if (!vo) {
        return;
    }
    const auto lev = getWidget<engine::Label>("txtLev");
    // Has to be read before setText, which changes the width. The group moves left by half the
    // growth: from 40 to 60 wide it shifts by 10, and a shorter text moves it right in the same
    // way. The shift adds to the current position, so each call must measure against the text
    // shown before.
    const double before = lev->getSize().width;
    lev->setText(levelText(vo->getFloor()));
    const auto group = getWidget("wtlev");
    group->setPosition(group->getPosition().x - (lev->getSize().width - before) / 2, group->getPosition().y);
    refreshAttr();
    getWidget<engine::Label>("txtHistoryStar")->setText(std::to_string(service<TowersManager>().getHistoryStar()));

    if (mIconSelect) {
        // Detached first, so that with the selected floor out of view the frame stays off the list
        // until onFloorItemEnter attaches it.
        mIconSelect->removeFromParent();
    }
    const int64_t selected = vo->getFloor();
    const auto grid = floorGrid();
    for (size_t index : grid->getVisibleIndices()) {
        const auto item = grid->getCell(index);
        // A cell without the parameter has not been filled yet and gets its look when it enters.
        if (!item || !item->hasParam("floor")) {
            continue;
        }
        const bool on = itemFloor(*item) == selected;
        markItem(item, on);
        if (on && mIconSelect) {
            item->addChild(mIconSelect);
            mIconSelect->setPosition(0, 0);
        }
    }
    refreshStars(*vo);
    refreshBoss(*vo);
    refreshAwards();
    refreshEnterButton();
}

// Shows the recommended attribute of the floor and colours it by comparison with the player's own
// value. It runs for a new selection and again from onFightChange, as the player's side of the
// comparison may have moved.
void TowersView::refreshAttr() {
    const TowerVo* vo = service<TowersManager>().getFloorData();
    if (!vo) {
        return;
    }
    const int64_t type = vo->getRecommendType();
    const int64_t value = vo->getRecommendValue();
    const auto picture = getWidget<engine::Picture>("imgAttr");
    picture->loadTexture("image/towerAttr/attr_" + std::to_string(type) + ".png");
    picture->sizeToImage();
    const auto text = getWidget<engine::Label>("labAttrValue");
    text->setText(AttConst::autoConvertAttValueStr(type, static_cast<double>(value)));
    // The icon's place follows the text's width: at 80 wide it goes to -41, and a longer value
    // pushes it further left. The text must therefore be set first.
    picture->setPosition(-text->getSize().width / 2 - 1, picture->getPosition().y);
    // The shipped colour factors have no rows until the design's table comes: no colour then.
    if (app().modules().get<AttManager>().getFightComRange()) {
        const double own = static_cast<double>(app().modules().get<RoleManager>().getRoleAttByType(type));
        Color::setLabelColor(*text, Color::getFightComColor(own, static_cast<double>(value)));
    }
    refreshEnterButton();
}

// The record is not needed: refreshAttr reads the current attribute from RoleManager.
void TowersView::onFightChange(const FightChangeRecord&) { refreshAttr(); }

// At three stars the enter button gives way to the imgPrefect mark, so a finished floor cannot be
// entered from here. The red point needs both the floor that btnNew jumps to and the model's red
// state; on other floors it is hidden.
void TowersView::refreshEnterButton() {
    const TowerVo* vo = service<TowersManager>().getFloorData();
    if (!vo) {
        return;
    }
    const bool perfect = service<TowersManager>().getStarNum(vo->getFloor()) >= 3;
    const auto enter = getWidget("btnEnter");
    enter->setVisible(!perfect);
    getWidget("imgPrefect")->setVisible(perfect);
    if (vo->getFloor() == service<TowersManager>().getMaxCompleteFloor() && service<TowersManager>().towerFloorRedState()) {
        // Placed from the right edge: on a button 120 wide the point sits at x 110.
        ThingTipIcon::show(enter, enter->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(enter);
    }
}

void TowersView::refreshStars(const TowerVo& vo) {
    const bool perfect = service<TowersManager>().getStarNum(vo.getFloor()) >= 3;
    int row = 0;
    for (const DupStarVo* star : vo.getStarList()) {
        // The panel has three rows, named 1 to 3, so a fourth entry in the list ends the loop
        // before a missing widget is looked up.
        if (++row > 3) {
            break;
        }
        // With all three stars earned each row counts as met, whatever the condition's own state
        // says.
        const bool met = star->isOpen() || perfect;
        getWidget<engine::Picture>("star" + std::to_string(row))->loadTexture(met ? kStarOn : kStarOff);
        const auto text = getWidget<engine::Label>("labStar" + std::to_string(row));
        text->setText(LanguageUtil::getLanguage(star->getLanguageId()));
        // After setText, because the text can change the label's width; the fixed width has to
        // win.
        text->setSize({kStarLabelWidth, text->getSize().height});
        Color::setLabelColor(*text, met ? kMetColor : kUnmetColor);
    }
}

// The model is not drawn by this view. It sends the boss's model and weapon ids to the hub, which
// is told to drop the model when the tab is deactivated.
void TowersView::refreshBoss(const TowerVo& vo) {
    const MonsterBaseVo* boss = app().modules().get<SceneManager>().getMonsterBaseDataByTid(vo.getBossTid());
    if (!boss) {
        // A boss without a template: no model rather than the last floor's.
        hub().dispatchEvent(TowerMainManager::LocalEvent::DEL_MODEL);
        return;
    }
    hub().dispatchEvent(TowerMainManager::LocalEvent::MODEL_CHANGE,
                        TowerMainManager::ModelChange{boss->getModelId(), boss->getLeftWeapon(),
                                                      boss->getRightWeapon()});
}

void TowersView::refreshAwards() {
    const TowerVo* vo = service<TowersManager>().getFloorData();
    for (int k = 1; k <= kAwardGrids; ++k) {
        const auto grid = awardGrid(k);
        // No selected floor counts as zero awards, which empties the grids instead of leaving the
        // last floor's icons.
        const size_t count = vo ? vo->getAwardList(k).size() : 0;
        grid->setDirection(count > kAwardCellsWithoutScroll ? engine::ScrollView::Direction::Horizontal
                                                            : engine::ScrollView::Direction::None);
        // One column per award keeps them in a single row; an empty list still asks for one
        // column, so the grid never gets zero.
        grid->setColumns(static_cast<int>(std::max<size_t>(count, 1)));
        // A list scrolled sideways for the previous floor starts again at its first award.
        grid->setScrollOffset({0, 0});
        grid->setItemCount(count);
        grid->reloadData();
    }
}

void TowersView::onAwardEnter(int k, int index, const engine::Widget::Ptr& cell) {
    if (!cell || index < 0) {
        return;
    }
    cell->setVisible(true);
    const auto received = cell->seekByName("wtGet");
    const TowerVo* vo = service<TowersManager>().getFloorData();
    const auto* list = vo ? &vo->getAwardList(k) : nullptr;
    // The cell may enter for an index that the current floor's list does not have; the received
    // mark is then hidden, and no award is drawn.
    if (!list || static_cast<size_t>(index) >= list->size()) {
        received->setVisible(false);
        return;
    }
    // Grid k holds the awards of star k. With 2 stars earned, grids 1 and 2 carry the mark and
    // grid 3 does not.
    received->setVisible(k <= service<TowersManager>().getStarNum(vo->getFloor()));
    // The high order keeps the mark above the award icon that is put into the same cell.
    received->setOrder(999);
    // Asked before getItem, which supplies an icon where the cell has none; afterwards a new one
    // could not be told from an old one. An icon already there keeps the scale it was given.
    const bool fresh = PropsGrid::findItem(*cell) == nullptr;
    PropsGrid& grid = PropsGrid::getItem(cell);
    if (fresh) {
        grid.setScale(0.6);
    }
    grid.setDataByPropsVo((*list)[static_cast<size_t>(index)], std::nullopt);
}

void TowersView::onAwardLeave(const engine::Widget::Ptr& cell) {
    if (!cell) {
        return;
    }
    // findItem is used so that a leaving cell without an icon is not given one just to be put
    // away.
    if (PropsGrid* grid = PropsGrid::findItem(*cell)) {
        grid->cache();
    }
}

// Red points and effects.

void TowersView::refreshAttRedPoint() {
    const auto button = getWidget("btnAtt");
    if (service<TowersManager>().redPointByAtt()) {
        ThingTipIcon::show(button, 80, 20);
    } else {
        ThingTipIcon::hide(button);
    }
}

// Can be called repeatedly by shop and red-point events: a running effect is kept, so no second
// one is stacked on the button.
void TowersView::refreshShopEffect() {
    if (!service<TowersManager>().redPointByShop()) {
        disposeShopEffect();
        return;
    }
    if (mShopEffect) {
        return;
    }
    const auto button = getWidget("btnShop");
    mShopEffect = app().modules().get<UIEffectManager>().play(kShopEffect, button);
    // play may return nothing; mShopEffect then stays empty and the next refresh tries again.
    if (mShopEffect) {
        mShopEffect->setPosition(button->getSize().width / 2, 8);
    }
}

void TowersView::disposeShopEffect() { UIEffectManager::disposeIfLive(mShopEffect); }

void TowersView::disposeActivityEffect() { UIEffectManager::disposeIfLive(mActivityEffect); }

void TowersView::refreshInvestButton() { getWidget("btnActivity")->setVisible(isOpen(Fn::TowerInvestMent)); }

void TowersView::refreshInvestRedPoint() {
    const auto button = getWidget("btnActivity");
    const int64_t tab = InvestmentActivityConst::TabType::TowerInvestMent.type;
    if (app().modules().get<InvestmentActivityManager>().getThingTipStateByType(tab)) {
        ThingTipIcon::show(button, button->getSize().width - 10, 20);
    } else {
        ThingTipIcon::hide(button);
    }
}

// Runs on opening and on each DATA_UPDATE, so it first stops the countdown of the previous call;
// otherwise several timers would run at once. updateActivityTime is called straight away, so the
// text is right before the first second has passed.
void TowersView::refreshActivityButton() {
    stopActivityCountdown();
    const auto& activity = app().modules().get<TowersActivityManager>();
    const auto button = getWidget("btnActivityLimiTime");
    if (activity.getRewardState() == TowersActivityManager::kClaimable) {
        ThingTipIcon::show(button, button->getSize().width - 10, 10);
    } else {
        ThingTipIcon::hide(button);
    }
    if (!updateActivityTime()) {
        return;
    }
    mActivityTimer = setTimer(1.0, [this] {
        if (!updateActivityTime()) {
            stopActivityCountdown();
        }
    });
    // The old effect is removed before the state is checked, so a refresh after the player has
    // clicked the button leaves it without one.
    disposeActivityEffect();
    if (!activity.getShowBtnEffectState()) {
        mActivityEffect = app().modules().get<UIEffectManager>().play(kActivityEffect, button);
        if (mActivityEffect) {
            mActivityEffect->setPosition(button->getSize().width / 2, button->getSize().height / 2 - 7);
        }
    }
}

// Shows the time left on the button; false once nothing is left (the button is then hidden).
bool TowersView::updateActivityTime() {
    // An end time of 1000 at client time 940 leaves 60; at 1000 nothing is left and the button
    // goes.
    const int64_t remaining =
        app().modules().get<TowersActivityManager>().getEndTime() - app().gameManager().getClientTime();
    const auto button = getWidget("btnActivityLimiTime");
    const bool shown = remaining > 0 && isOpen(Fn::TowerAcitvity);
    button->setVisible(shown);
    // Tests the time alone, not whether the button is shown. While the function is still closed
    // the result stays true and the countdown goes on, so the button appears within a second of
    // the function opening.
    if (remaining <= 0) {
        return false;
    }
    // The threshold itself takes the long format, and in the same way the ending colour starts
    // exactly at kTimeEndingSeconds.
    const std::string time =
        remaining >= kLongTimeSeconds ? TimeUtil::secondChineseTime2(remaining) : TimeUtil::secondNormalTime(remaining);
    button->seek<engine::RichLabel>("richTime")
        ->setText(HtmlUtil::colorTag(time, remaining <= kTimeEndingSeconds ? kTimeEndingColor : kTimeColor));
    return true;
}

void TowersView::stopActivityCountdown() {
    // Zero stands for no timer, which makes a repeated call harmless.
    if (mActivityTimer != 0) {
        killTimer(mActivityTimer);
        mActivityTimer = 0;
    }
}

// The tutorial.

void TowersView::checkGuide() {
    const auto& guide = app().modules().get<GuideManager>();
    const int64_t id = guide.getCurrentGuideTid();
    if (id != GuideConst::GuideType::Tower && id != GuideConst::GuideType::Tower2) {
        return;
    }
    const int64_t step = guide.getCurrentGuideStepId();
    engine::Widget::Ptr target;
    if (step == GuideConst::GuideStep::Three) {
        target = getWidget("btnEnter");
    } else if (step == GuideConst::GuideStep::Four && getParent()) {
        if (auto close = getParent()->getUI()->seekByName("btnClose")) {
            target = close->seekByName("imgClose");
        }
    }
    if (!target) {
        return;
    }
    mGuide = true;
    app().modules().get<Guide>().showGuideView(target, GuideConst::DirectionType::Right);
}

void TowersView::updateGuide() {
    // Reports the step only if checkGuide has shown the guide in this view, so ordinary entries
    // send no guide event.
    if (mGuide) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Four,
                                           std::optional<bool>(false), std::optional<bool>(), std::optional<bool>());
    }
}

// Buttons.

void TowersView::onBtnEnter() {
    // Sent ahead of the enter request, so the guide has moved on before entering begins.
    updateGuide();
    service<TowersManager>().dispatchEvent(TowersLE::CS_REQUEST_ENTER);
}

void TowersView::onBtnRank() { app().modules().get<OpenLinkUtil>().open(Fn::DupRank); }

void TowersView::onBtnShop() {
    app().modules().get<OpenLinkUtil>().open(Fn::BossScoreShop);
    service<TowersManager>().setShopRedState(true);
}

void TowersView::onBtnActivity() { app().modules().get<OpenLinkUtil>().open(Fn::TowerInvestMent); }

void TowersView::onBtnActivityLimiTime() {
    // The first click removes the effect and records that in the activity model;
    // refreshActivityButton reads the flag and does not play it again. Later clicks find no effect
    // and just open the view.
    if (mActivityEffect) {
        disposeActivityEffect();
        app().modules().get<TowersActivityManager>().setShowBtnEffectState(true);
    }
    app().globalEvents().dispatchEvent(Event::OPEN_TOWER_ACTIVITY_VIEW, std::optional<int64_t>(2));
}

void TowersView::onBtnInfo() {
    // Without a selected floor there is no access id to show, and the click does nothing.
    if (const TowerVo* vo = service<TowersManager>().getFloorData()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{vo->getAccessId()});
    }
}

void TowersView::onBtnAtt() { service<TowersManager>().dispatchEvent(TowersLE::OPEN_ATT_VIEW); }
