/*
 * Fills and drives a window for spending level-up items on the faction's experience. The rows come
 * from the level-up list of CampHallManager joined with the counts in the bag, and are redrawn
 * when either reports a change; the faction panel is drawn from the figures of CampHallFaction.
 * Using an item only sends an event and raises mIsUse. The next faction update that brings figures
 * then redraws the bar, plays the effect once and lowers the flag. Event subscriptions and pooled
 * cells are taken while the window is in use and must be given back by the matching teardown
 * methods.
 */
#include "game/campHall/view/CampLevelUpPropsView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/bag/model/BagManager.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
constexpr double kCellScale = 0.8;
constexpr double kUnit = 0.01;
// Widget names by row index. The order ties the list entry at index i to its widget, its click
// handler and its slot in mCells.
constexpr std::array<const char*, CampLevelUpPropsView::kRows> kRowNames{"wtItem1", "wtItem2", "wtItem3"};
} // namespace

void CampLevelUpPropsView::configUI() {
    BaseViewT103::configUI();
    setTitle(kTitle);
}

void CampLevelUpPropsView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    namespace WE = engine::WidgetEvents;
    // The handlers capture i by value because they run long after the loop has ended. Only the row
    // index is bound, so a click acts on whatever item the list holds at that index then.
    for (size_t i = 0; i < kRows; ++i) {
        engine::Widget::Ptr row = getWidget(kRowNames[i]);
        bindEvent(row->seekByName("btnUse"), WE::Clicked, [this, i](const engine::WidgetEvent&) { onUse(i); });
        bindEvent(row->seekByName("btnGo"), WE::Clicked, [this](const engine::WidgetEvent&) { onGo(); });
    }
    bindEvent<&CampLevelUpPropsView::onAutoChanged>(getWidget("cbAutoUse"), WE::Clicked);
}

void CampLevelUpPropsView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    // Clears a use left pending by an earlier opening, which would otherwise set off the effect on
    // the first faction update of this one.
    mIsUse = false;
    updateRows();
    updateCampInfo(true);
    getWidget<engine::CheckBox>("cbAutoUse")->setSelected(service<CampHallManager>().isAutoUseLevelUpProps());
    updateAutoArea();
}

// Hands each bound cell back through cache() and clears its pointer. Without the clearing, the
// next opening would skip fetching a cell in updateRows and write to one already given back.
bool CampLevelUpPropsView::deactive() {
    for (PropsGrid*& cell : mCells) {
        if (cell != nullptr) {
            cell->cache();
            cell = nullptr;
        }
    }
    return BaseViewT103::deactive();
}

void CampLevelUpPropsView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    // The faction callback captures this and is tied to this Lifetime, so resetting mOpening in
    // removeAllGlobalEventHandler ends it. The listeners added below are not tied to it and need
    // their own removal there.
    mOpening = std::make_unique<Lifetime>();
    if (CampHallFaction* f = app().modules().find<CampHallFaction>()) {
        f->onCampInfoUpdate([this] { updateCampInfo(false); }, mOpening->lifetimeToken());
    }
    service<CampHallManager>().addEventListener<&CampLevelUpPropsView::updateRows>(CampHallManager::LocalEvent::AUTO_LEVEL_ITEM_CHANGE, this);
    BagManager& bag = app().modules().get<BagManager>();
    bag.addEventListener<&CampLevelUpPropsView::updateRows>(BagManager::EventName::INIT_COMPLETE, this);
    bag.addEventListener<&CampLevelUpPropsView::updateRows>(BagManager::EventName::UPDATE_COMPLETE, this);
    ModuleOpenManager& open = app().modules().get<ModuleOpenManager>();
    open.addEventListener<&CampLevelUpPropsView::onModuleOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&CampLevelUpPropsView::onModuleOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE,
                                                               this);
}

// Mirrors addAllGlobalEventHandler: a listener added there needs its removal here with the same
// event and method. Managers are looked up with find, so one that is no longer present is skipped.
void CampLevelUpPropsView::removeAllGlobalEventHandler() {
    mOpening.reset();
    ModulesDefine& m = app().modules();
    if (auto* h = m.find<CampHallManager>()) {
        h->removeEventListener<&CampLevelUpPropsView::updateRows>(CampHallManager::LocalEvent::AUTO_LEVEL_ITEM_CHANGE,
                                                                  this);
    }
    if (auto* bag = m.find<BagManager>()) {
        bag->removeEventListener<&CampLevelUpPropsView::updateRows>(BagManager::EventName::INIT_COMPLETE, this);
        bag->removeEventListener<&CampLevelUpPropsView::updateRows>(BagManager::EventName::UPDATE_COMPLETE, this);
    }
    if (auto* open = m.find<ModuleOpenManager>()) {
        open->removeEventListener<&CampLevelUpPropsView::onModuleOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                       this);
        open->removeEventListener<&CampLevelUpPropsView::onModuleOpen>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    }
    BaseViewT103::removeAllGlobalEventHandler();
}

// Redraws the rows from the current list and bag counts, so it can run at any time and any number
// of times. With two listed items the third row is hidden, and entries beyond kRows get no row.
void CampLevelUpPropsView::updateRows() {
    const auto& list = service<CampHallManager>().getLevelUpPropsList();
    const BagManager& bag = app().modules().get<BagManager>();
    for (size_t i = 0; i < kRows; ++i) {
        engine::Widget::Ptr row = getWidget(kRowNames[i]);
        if (i >= list.size()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        // An entry whose key is not a number is looked up as id 0.
        const int64_t tid = list[i].keyNumber().value_or(0);
        const int64_t n = bag.getPropsNumByTid(tid);
        const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
        auto name = row->seek<engine::Label>("labName");
        name->setText(base ? std::string(base->getName()) : std::string());
        // Without a base record the name is emptied and the label keeps its earlier colour.
        if (base) {
            name->setTextColor(Color::getPropsColor(base->getColor()));
        }
        // The total is the value of one item times the owned count: a value of 50 with 3 owned is
        // formatted from 150. With none owned a fixed text stands instead.
        row->seek<engine::Label>("labTotal")->setText(
            n > 0 ? LanguageUtil::getLanguage(kTotalText, ExtendString::convertNumberUnit(double(list[i].value * n), kUnit))
                  : LanguageUtil::getLanguage(kNoneText));
        // The cell is fetched on the row's first drawing in an opening and reused by later
        // redraws, which change only its data.
        if (mCells[i] == nullptr) {
            mCells[i] = &PropsGrid::getItem(app(), row->seekByName("wtItem"));
            mCells[i]->setScale(kCellScale);
            mCells[i]->setIsShowNumLabel(true);
        }
        mCells[i]->setDataByPropsBaseVo(base, n);
        row->seekByName("btnUse")->setVisible(n > 0);
        row->seekByName("btnGo")->setVisible(n == 0);
    }
}

// Uses the whole owned stack of the row's item. List and count are read again at the click, since
// either may have changed after the row was drawn; a missing row or an empty stack does nothing.
void CampLevelUpPropsView::onUse(size_t row) {
    const auto& list = service<CampHallManager>().getLevelUpPropsList();
    if (row >= list.size()) {
        return;
    }
    const int64_t tid = list[row].keyNumber().value_or(0);
    const int64_t n = app().modules().get<BagManager>().getPropsNumByTid(tid);
    if (n <= 0) {
        return;
    }
    // Raised before the dispatch, so that a faction update arriving during it already finds the
    // flag set.
    mIsUse = true;
    app().globalEvents().dispatchEvent(Event::DIRECT_USE_PROPS_BY_TID, tid, std::optional<int64_t>(n));
}

void CampLevelUpPropsView::onGo() {
    TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{kAccessId});
}

void CampLevelUpPropsView::onAutoChanged() {
    const bool on = getWidget<engine::CheckBox>("cbAutoUse")->isSelected();
    service<CampHallManager>().setAutoUseLevelUpProps(on);
    service<CampHallManager>().dispatchEvent(CampHallManager::LocalEvent::CS_SET_AUTO_USE_PROPS, on ? 1 : 0);
    // Switching off stops here. Switching on goes on to use the owned stacks at once, walking the
    // whole list and not just the rows shown.
    if (!on) {
        return;
    }
    const BagManager& bag = app().modules().get<BagManager>();
    for (const auto& prop : service<CampHallManager>().getLevelUpPropsList()) {
        const int64_t tid = prop.keyNumber().value_or(0);
        const int64_t n = bag.getPropsNumByTid(tid);
        if (n > 0) {
            // The flag does not count uses: with three stacks sent, the first faction update plays
            // the effect and lowers it, and later updates only redraw.
            mIsUse = true;
            app().globalEvents().dispatchEvent(Event::DIRECT_USE_PROPS_BY_TID, tid, std::optional<int64_t>(n));
        }
    }
}

void CampLevelUpPropsView::updateAutoArea() {
    getWidget("wtAuto")->setVisible(
        app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForceAutoLevelUp));
}

// The event just triggers a fresh look at the module's state, so the same handler serves both a
// single addition and a whole list update.
void CampLevelUpPropsView::onModuleOpen() { updateAutoArea(); }

// Redraws the faction panel. The opening argument is true for the first drawing, which never plays
// the effect. Without a faction or its figures it returns early, leaving the shown values and a
// pending mIsUse as they were.
void CampLevelUpPropsView::updateCampInfo(bool opening) {
    CampHallFaction* f = app().modules().find<CampHallFaction>();
    const std::optional<CampHallFaction::CampFigures> info = f ? f->campFigures() : std::nullopt;
    if (!info) {
        return;
    }
    // The faction id picks the pictures by file name: id 2 loads campNewName2.png and
    // campNewIcon2.png.
    const std::string camp = std::to_string(info->campId);
    getWidget<engine::Picture>("imgIconCampName")->loadTexture("image/campHall/campNewName" + camp + ".png");
    getWidget<engine::Picture>("imgIconCamp")->loadTexture("image/campHall/campNewIcon" + camp + ".png");
    getWidget<engine::Label>("labCampLv")->setText(std::to_string(info->level) + LanguageUtil::getLanguage(kLevelText));
    // The top level's row gives no upgrade experience: the bar shows full, the figures the
    // row's value as given (0 without a row).
    const int64_t need = info->upgradeExp.value_or(0);
    // With 300 of 1000 the label reads 300/1000; with no upgrade value it reads 300/0.
    getWidget<engine::Label>("labpbLev")->setText(std::to_string(info->curExp) + "/" + std::to_string(need));
    engine::Widget::Ptr bar = getWidget("pbLev");
    std::static_pointer_cast<engine::ProgressBar>(bar)->setPercent(CampHallConst::expPercent(info->curExp, need));
    if (opening || !mIsUse) {
        return;
    }
    mIsUse = false;
    // play may return null, in which case the effect is skipped though the flag is already
    // lowered.
    if (engine::Widget::Ptr fx = app().modules().get<UIEffectManager>().play(kUseEffect, bar)) {
        fx->setScale(1.2, 1.1);
        // Half the bar's width plus 6: a bar 400 wide puts the effect at x 206.
        fx->setPosition(bar->getSize().width / 2 + 6, 3);
    }
}
