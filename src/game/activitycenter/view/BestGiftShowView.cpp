/*
 * Fills a reward pop-up from a list of items and closes it by a countdown. setData hands back the
 * grids of the previous fill, clones the hidden template once per item and restarts the timer. The
 * clones stay in mCells, so that a later fill or clearCache can find their grids again. The OK
 * button and the end of the countdown both close the window by its module name, and deactive stops
 * the timer.
 */
#include "game/activitycenter/view/BestGiftShowView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace {
constexpr int64_t kOkText = 202015;
constexpr double kFurtherScale = 0.9;
constexpr const char* kItemHolder = "iconArea";
} // namespace

void BestGiftShowView::configUI() {
    View::configUI();
    getWidget("iconwt")->setVisible(false);
}

void BestGiftShowView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("btnOK"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().game().ui().close(kModuleName); });
}

bool BestGiftShowView::deactive() {
    stopCloseTimer();
    return View::deactive();
}

void BestGiftShowView::clearCache() {
    releaseCells();
    View::clearCache();
}

// Each grid goes back through cache() while its cell still holds it; once mCells is cleared the
// grids could no longer be found from here. The first cell sits under rewardIcon, not in the list,
// so emptying lvReward alone would leave it on screen.
void BestGiftShowView::releaseCells() {
    for (const auto& cell : mCells) {
        if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName(kItemHolder))) {
            grid->cache();
        }
        cell->removeFromParent();
    }
    mCells.clear();
    getWidget<engine::ListView>("lvReward")->removeAllItems();
}

void BestGiftShowView::setData(const std::vector<RewardItem>& items) {
    mItems = items;
    releaseCells();
    PropsManager& props = app().modules().get<PropsManager>();
    const engine::Widget::Ptr templ = getWidget("iconwt");
    auto further = getWidget<engine::ListView>("lvReward");
    for (size_t i = 0; i < mItems.size(); ++i) {
        const RewardItem& item = mItems[i];
        const PropsBaseVo* vo = props.getPropsBaseVoByTid(item.tid);
        engine::Widget::Ptr cell = templ->clone();
        // The template was hidden in configUI, so the clone is shown explicitly.
        cell->setVisible(true);
        PropsGrid& grid = PropsGrid::getItem(cell->seekByName(kItemHolder));
        grid.setDataByPropsBaseVo(vo, item.count);
        if (i == 0) {
            // Cut by characters, not bytes.
            getWidget<engine::Label>("labName")->setText(
                vo ? ExtendString::GetMaxLenStrWithDot(vo->getName(), kNameChars) : std::string());
            grid.setScale(1);
            getWidget("rewardIcon")->addChild(cell);
            cell->setPosition(0, 0);
        } else {
            grid.setScale(kFurtherScale);
            further->pushBackItem(cell);
        }
        // Moved last, because both branches above still use the cell.
        mCells.push_back(std::move(cell));
    }
    further->doLayout();
    createCloseTimer();
}

// Stopping first keeps a second setData from leaving two timers running. mLeft drops before the
// text is written, so with 10 the first tick shows (9), and the tenth shows (0) and closes the
// window.
void BestGiftShowView::createCloseTimer() {
    stopCloseTimer();
    mLeft = kCloseSeconds;
    mTimer = setTimer(1, [this] {
        --mLeft;
        getWidget("btnOK")->seek<engine::Label>("lab1")->setText(LanguageUtil::getLanguage(kOkText) + "(" +
                                                                  std::to_string(mLeft) + ")");
        if (mLeft <= 0) {
            stopCloseTimer();
            app().game().ui().close(kModuleName);
        }
    });
}

void BestGiftShowView::stopCloseTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}
