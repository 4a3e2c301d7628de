/*
 * Shows the awards of a treasure visit in a grid and leaves the scene when the button is clicked
 * or the countdown runs out. setData turns the awards into PropsVo items, sizes the grid for their
 * number, reloads it and starts the countdown; the grid's enter and leave events then fill and
 * give back cells by their index into mAwardList. Both ways out meet in onConfirm, which stops the
 * timer before it closes the view. The grid and the button come from configUI, so that must run
 * before setData.
 */
#include "game/singleBoss/view/TreasureBossResultView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Audio.h"
#include "game/scene/URLManager.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/singleBoss/TreasureBossController.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr int64_t kSureText = 10738;
constexpr double kCellScale = 1.0;
} // namespace

// One line is as wide as its cells: 3 awards give 3 * 84 + 2 * 15 + 20 = 302, and 6 give 599,
// still under MaxWidth. The max keeps the gap count from going to -1 when n is 0, which leaves a
// width of 20.
TreasureBossResultView::GridLayout TreasureBossResultView::gridLayout(size_t n) {
    if (n <= size_t(ColNum)) {
        const double count = double(n);
        return {count * ItemWidth + std::max(count - 1, 0.0) * 15 + 20, 105, 25, false};
    }
    if (n <= size_t(ColNum) * 2) {
        return {MaxWidth, 204, 40, false};
    }
    return {MaxWidth, MaxHeight, 40, true};
}

TreasureBossResultView::~TreasureBossResultView() = default;

void TreasureBossResultView::configUI() {
    View::configUI();
    mGrid = getWidget<engine::GridView>("gvList");
    mBtnSure = getWidget<engine::Button>("btnSure");
    auto cell = getWidget("itemTemplate");
    cell->setVisible(true);
    mGrid->setItemModel(cell);
}

void TreasureBossResultView::active(const ViewArgs& args) {
    View::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL("ui_reward"), 1, 1);
}

bool TreasureBossResultView::deactive() {
    stopCountdown();
    AwardCells::releaseAll(mGrid.get());
    return View::deactive();
}

void TreasureBossResultView::dtor() {
    stopCountdown();
    AwardCells::releaseAll(mGrid.get());
    View::dtor();
}

void TreasureBossResultView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(mBtnSure, engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { onConfirm(); });
    bindEvent<&TreasureBossResultView::onItemEnter>(mGrid, engine::WidgetEvents::ItemEnter);
    bindEvent<&TreasureBossResultView::onItemLeave>(mGrid, engine::WidgetEvents::ItemLeave);
}

void TreasureBossResultView::setData(const std::vector<Award>& list) {
    mAwardList.clear();
    PropsManager& props = app().modules().get<PropsManager>();
    for (const Award& award : list) {
        const PropsBaseVo* base = props.getPropsBaseVoByTid(award.tid);
        // An award whose tid has no base record is left out, so the grid is sized from mAwardList
        // and not from list.
        if (base == nullptr) {
            continue;
        }
        auto item = std::make_shared<PropsVo>();
        item->setBaseData(*base);
        item->setCount(award.count);
        mAwardList.push_back(std::move(item));
    }
    // The sort is stable, so awards of one colour keep the order they came in.
    std::stable_sort(mAwardList.begin(), mAwardList.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    const GridLayout layout = gridLayout(mAwardList.size());
    mGrid->setSize({layout.width, layout.height});
    mGrid->setPosition(0, layout.y);
    // Cells taken for an earlier list go back before the item count changes and the grid reloads.
    AwardCells::releaseAll(mGrid.get());
    mGrid->setItemCount(mAwardList.size());
    mGrid->reloadData();
    mGrid->jumpToTop();
    startCountdown();
}

void TreasureBossResultView::startCountdown() {
    stopCountdown();
    mRemaining = END_TIME;
    countdownTick();
    // The first tick ran at once, so the button reads 10 and mRemaining is 9 here; the timer then
    // shows 9 down to 1, and its tenth tick confirms.
    if (mRemaining < END_TIME) {
        mCountdownTimer = app().game().timer().addTimer(
            1.0, [](TreasureBossResultView& v) { v.countdownTick(); }, this);
    }
}

void TreasureBossResultView::stopCountdown() {
    if (mCountdownTimer != 0) {
        app().game().timer().killTimer(mCountdownTimer);
        mCountdownTimer = 0;
    }
}

void TreasureBossResultView::countdownTick() {
    if (mRemaining <= 0) {
        stopCountdown();
        onConfirm();
        return;
    }
    mBtnSure->setTitleText(LanguageUtil::getLanguage(kSureText, mRemaining));
    --mRemaining;
}

void TreasureBossResultView::onConfirm() {
    stopCountdown();
    close();
    if (auto* controller = app().modules().find<TreasureBossController>()) {
        controller->reqExitScene();
    }
}

void TreasureBossResultView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void TreasureBossResultView::onItemLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }
