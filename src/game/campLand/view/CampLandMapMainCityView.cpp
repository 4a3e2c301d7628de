/*
 * Shows the main city information as up to kSlots station items, each with a progress bar and a
 * fight button, below a few counters. Opening the window draws what the manager already holds, and
 * the manager's change events redraw it later. Items are made once per slot and reused, while the
 * list of shown station ids is rebuilt on each refresh, so a click finds the station through its
 * slot. While the guide runs here, only the first slot's button works; clicking it moves the guide
 * on before the station is passed on and the window closes.
 */
#include "game/campLand/view/CampLandMapMainCityView.h"

#include <fmt/format.h>

#include "core/common/AppContext.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
constexpr double kItemGap = 5;

template <class T = engine::Widget>
std::shared_ptr<T> child(const std::shared_ptr<engine::Widget>& item, std::string_view name) {
    return item->seek<T>(name);
}

// The guide is compared as well as the step, so another guide at the same step number does not
// match.
bool guideAt(int64_t step) {
    const GuideManager& guide = app().modules().get<GuideManager>();
    return guide.getCurrentGuideTid() == GuideConst::GuideType::CampLandMap && guide.getCurrentGuideStepId() == step;
}
} // namespace

// The role id is part of the key, so each role has its own mark for the hint effect.
std::string CampLandMapMainCityView::guideKeyOf(int64_t roleId) { return fmt::format("{}{}", GuideKey, roleId); }

void CampLandMapMainCityView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandMainCity");
    mTemplate = getWidget("wtStationItem");
    mTemplate->setVisible(false);
    mBaseY = mTemplate->getPositionY();
    // The distance from one item to the next: a template 100 high gives 105, so the slots stand at
    // mBaseY, mBaseY + 105 and so on.
    mBaseHeight = mTemplate->getSize().height + kItemGap;
}

void CampLandMapMainCityView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    // Sent before drawing; the calls below show the data held so far, and MAIN_CITY_INFO_CHANGE
    // brings any later list.
    land().dispatchEvent(E::CS_MAIN_CITY_INFO);
    onUpdateCampInfoHandler();
    onUpdateLandCountHandler();
    onUpdataViewHandler();
    // Comes after the list is drawn, so that the guide can point at the first slot's own button if
    // there is one.
    checkGuide();
}

bool CampLandMapMainCityView::deactive() {
    // When the base refuses to deactivate, the effect and the guide state stay as they are.
    if (!BaseViewT101::deactive()) {
        return false;
    }
    disposeGuideEffect();
    mGuide = false;
    return true;
}

void CampLandMapMainCityView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    CampLandManager& m = land();
    m.addEventListener<&CampLandMapMainCityView::onUpdataViewHandler>(E::MAIN_CITY_INFO_CHANGE, this);
    m.addEventListener<&CampLandMapMainCityView::onUpdateLandCountHandler>(E::STATION_PROGRESS_CHANGE, this);
}

void CampLandMapMainCityView::removeAllGlobalEventHandler() {
    // The manager may be gone by the time listeners are removed, so it is asked for in a way that
    // can give null.
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandMapMainCityView::onUpdataViewHandler>(E::MAIN_CITY_INFO_CHANGE, this);
        m->removeEventListener<&CampLandMapMainCityView::onUpdateLandCountHandler>(E::STATION_PROGRESS_CHANGE, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampLandMapMainCityView::onUpdateCampInfoHandler() { CampLandViewUtil::showOwnCampHeader(*this); }

void CampLandMapMainCityView::onUpdateLandCountHandler() {
    const auto& progress = land().getProgressInfo();
    getWidget<engine::Label>("labStation1")->setText(std::to_string(progress ? progress->landCount : 0));
}

void CampLandMapMainCityView::onUpdataViewHandler() {
    CampLandManager& m = land();
    const auto& info = m.getMainCityInfo();
    // Before any information has come, the widgets are left as they are.
    if (!info) {
        return;
    }
    getWidget<engine::Label>("labStation2")->setText(std::to_string(m.getPhysical()));
    CampHallManager& hall = app().modules().get<CampHallManager>();
    const CampStepVo* step = hall.getStepCfgInfo(hall.getStep());
    getWidget<engine::Label>("labStation3")->setText(std::to_string(step ? step->getCastPhysical() : 0));
    const bool empty = info->list.empty();
    getWidget("wtNone")->setVisible(empty);
    getWidget("wtStation")->setVisible(!empty);
    // Cleared before the check for an empty list, so that no earlier station can still be reached
    // by a click.
    mShownStations.clear();
    if (empty) {
        return;
    }
    UserStorage& storage = app().game().userStorage();
    const int64_t roleId = app().modules().get<RoleManager>().getRoleBaseVo().getID();
    const std::string key = guideKeyOf(roleId);
    const std::optional<std::string> seen = storage.getValueStr(key);
    for (size_t slot = 0; slot < kSlots; ++slot) {
        std::shared_ptr<engine::Widget>& item = mItemArr[slot];
        // Items beyond the list are hidden but kept, with their click handler, for a longer list
        // later.
        if (slot >= info->list.size()) {
            if (item) {
                item->setVisible(false);
            }
            continue;
        }
        if (!item) {
            item = mTemplate->clone();
            mTemplate->getParent()->addChild(item);
            // The handler is bound once, when the item is made, and holds the slot rather than the
            // station id, because the same item may show another station after a refresh.
            const size_t bound = slot;
            bindEvent(child(item, "btnFight"), engine::WidgetEvents::Clicked,
                      [this, bound](const engine::WidgetEvent&) { onClickFight(bound); });
        }
        item->setVisible(true);
        item->setPosition(mTemplate->getPositionX(), mBaseY + mBaseHeight * double(slot));
        setItemData(item, info->list[slot]);
        // Added even when the station has no row, so that an index in this list always equals the
        // slot.
        mShownStations.push_back(info->list[slot].first);
    }
    // The hint plays on the first slot's button, which exists because the list is not empty here.
    // The mark is stored as soon as the effect is shown, not when the button is clicked, so the
    // role does not get it again at the next opening.
    if ((!seen || seen->empty()) && !mGuideEffect) {
        std::shared_ptr<engine::Widget> button = child(mItemArr[0], "btnFight");
        mGuideEffect = app().modules().get<UIEffectManager>().play(kGuideEffect, button);
        mGuideEffect->setScale(0.6, 0.8);
        mGuideEffect->setPosition(button->getSize().width / 2, button->getSize().height / 2 - 1);
        storage.setValueStr(key, GuideKey);
        storage.saveUserDefault();
    }
}

void CampLandMapMainCityView::setItemData(const std::shared_ptr<engine::Widget>& item,
                                          const std::pair<int64_t, int64_t>& entry) {
    const StationVo* vo = land().getStationVo(entry.first);
    if (!vo) {
        return;
    }
    child<engine::Label>(item, "labName")->setText(std::string(vo->getName()));
    child<engine::Picture>(item, "imgIcon")->loadTexture(URLManager::getLandStationIcon(std::to_string(vo->getIcon())));
    const int64_t max = vo->getMaxValue();
    auto bar = child<engine::ProgressBar>(item, "pbValue");
    bar->setMaxValue(100);
    // The bar runs on a scale of 100: a value of 30 out of 120 gives 25. A maximum of 0 gives an
    // empty bar instead of a division by zero.
    bar->setValue(max > 0 ? 100.0 * double(entry.second) / double(max) : 0);
    child<engine::Label>(item, "labValue")->setText(std::to_string(entry.second) + "/" + std::to_string(max));
}

void CampLandMapMainCityView::onClickFight(size_t slot) {
    if (slot >= mShownStations.size()) {
        return;
    }
    // During the guide a click on another slot only reports a click on the mask and leaves the
    // window open.
    if (mGuide && slot != 0) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    // Read before updateGuide, which clears the flag; the event below still has to say whether the
    // click was guided.
    const bool guided = mGuide;
    const int64_t stationId = mShownStations[slot];
    updateGuide();
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{stationId, true, guided, false});
    close();
}

void CampLandMapMainCityView::checkGuide() {
    if (!guideAt(GuideConst::GuideStep::Four)) {
        return;
    }
    mGuide = true;
    // Before the first list the template's button stands where slot 1's will.
    std::shared_ptr<engine::Widget> target = child(mItemArr[0] ? mItemArr[0] : mTemplate, "btnFight");
    app().modules().get<Guide>().showGuideView(target, GuideConst::DirectionType::Right, false, true);
}

void CampLandMapMainCityView::updateGuide() {
    if (!mGuide) {
        return;
    }
    // The guide may have changed since the window opened, so the step is moved on only if this
    // guide is still the current one. The flag is cleared either way.
    if (app().modules().get<GuideManager>().getCurrentGuideTid() == GuideConst::GuideType::CampLandMap) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Five,
                                           std::optional<bool>(true), std::optional<bool>(true),
                                           std::optional<bool>());
    }
    mGuide = false;
}

void CampLandMapMainCityView::disposeGuideEffect() { UIEffectManager::disposeIfLive(mGuideEffect); }
