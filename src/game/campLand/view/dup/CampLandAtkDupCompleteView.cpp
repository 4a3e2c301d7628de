/*
 * Shows the outcome of the attack dungeon and leaves it on a button tap or when the countdown runs
 * out. setData stores the result and the awards, picks the panel and restarts the timer; the grid
 * then reads the awards by index as its cells enter. Tap and countdown both end in onSure, which
 * closes the window and calls the controller's exit handler. Award cells are borrowed from
 * AwardCells and are given back before a refill, on closing and on destruction.
 */
#include "game/campLand/view/dup/CampLandAtkDupCompleteView.h"

#include <algorithm>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/CampLandDupController.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

double CampLandAtkDupCompleteView::awardRowWidth(size_t n) {
    if (n == 0) {
        return 0;
    }
    const double count = double(n);
    // Six items need 6 * 84 + 5 * 18 + 2 * 12 = 618; seven would need 720 and are held at 652.
    return std::min(kMaxWidth, count * kItemWidth + (count - 1) * kItemGap + 2 * kMargin);
}

void CampLandAtkDupCompleteView::configUI() {
    DupComplete::configUI();
    mRichText = getWidget<engine::RichLabel>("richText");
    mGvList = getWidget<engine::GridView>("gvList");
    mBtnSure = getWidget("btnSure");
    mLabText = mBtnSure->seek<engine::Label>("labText");
    GAME_ASSERT(mLabText != nullptr, "btnSure has no labText");
    mSucArea = getWidget("sucArea");
    // Counts as a failure until setData brings the result, so the button starts with the failure
    // text.
    mCusType = 0;
}

void CampLandAtkDupCompleteView::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent<&CampLandAtkDupCompleteView::onSure>(mBtnSure, engine::WidgetEvents::Clicked);
    bindEvent<&CampLandAtkDupCompleteView::onItemEnter>(mGvList, engine::WidgetEvents::ItemEnter);
    bindEvent<&CampLandAtkDupCompleteView::onItemLeave>(mGvList, engine::WidgetEvents::ItemLeave);
}

void CampLandAtkDupCompleteView::active(const ViewArgs& args) {
    DupComplete::active(args);
    startTimer();
}

bool CampLandAtkDupCompleteView::deactive() {
    stopTimer();
    AwardCells::releaseAll(mGvList.get());
    return DupComplete::deactive();
}

void CampLandAtkDupCompleteView::dtor() {
    // The timer callbacks capture this, so none may outlive the window. After a deactive this call
    // finds the index at 0 and does nothing.
    stopTimer();
    AwardCells::releaseAll(mGvList.get());
    DupComplete::dtor();
}

void CampLandAtkDupCompleteView::setData(int64_t result, std::vector<std::shared_ptr<PropsVo>> awardList,
                                         int64_t progress) {
    mCusType = result;
    mAwardList = std::move(awardList);
    AwardCells::releaseAll(mGvList.get());
    if (result == 0) {
        showFail();
        mSucArea->setVisible(false);
        mGvList->setItemCount(0);
    } else {
        showSuccess();
        mSucArea->setVisible(true);
        setProgressText(progress);
        const size_t n = mAwardList.size();
        // At least one column, so that a success without items does not ask the grid for zero.
        mGvList->setColumns(int(std::max<size_t>(n, 1)));
        mGvList->setSize({awardRowWidth(n), mGvList->getSize().height});
        mGvList->setPosition(0, mGvList->getPosition().y);
        mGvList->setItemCount(n);
        mGvList->reloadData();
    }
    startTimer();
}

void CampLandAtkDupCompleteView::setProgressText(int64_t progress) {
    mRichText->setText(LanguageUtil::getLanguage(kProgressText, CampLandDupManager::progressText(progress)));
}

void CampLandAtkDupCompleteView::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        // A cell without a matching award gives back its grid, so it does not go on showing a
        // former item.
        AwardCells::release(e.item);
        return;
    }
    const std::shared_ptr<PropsVo>& award = mAwardList[size_t(e.index)];
    PropsGrid& grid = AwardCells::take(e.item, 1);
    grid.setDataByPropsVo(award, std::nullopt);
    grid.setIsShowNumLabel(award->getCount() > 1);
}

void CampLandAtkDupCompleteView::onItemLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

std::string CampLandAtkDupCompleteView::buttonText() const {
    // As in setData, 0 is the failure and every other result counts as success.
    return LanguageUtil::getLanguage(mCusType == 0 ? kFailButtonText : kSuccessButtonText);
}

// Counted from the stored completion: a restart never lengthens the wait.
void CampLandAtkDupCompleteView::startTimer() {
    stopTimer();
    AppContext& ctx = AppContext::current();
    const int64_t done = ctx.modules().get<CampLandDupManager>().getCompleteTimer();
    // With the completion at 100 and the clock at 104, 6 remain; from 110 on the value is 0 or
    // less and the first update takes the leaving branch.
    mCusTime = kCountdown - (ctx.gameManager().getClientTime() - done);
    mTimerIndex = setTimer(1, [this] { updateTime(); });
    // The first update runs at once, so the button has its text without a second's delay. The flag
    // marks that this call comes from inside active or setData, where closing immediately would
    // take the window away under its caller.
    mStarting = true;
    updateTime();
    mStarting = false;
}

void CampLandAtkDupCompleteView::stopTimer() {
    // An index of 0 means that no timer runs, which is also what isCounting tests; resetting it
    // makes repeated calls harmless.
    if (mTimerIndex != 0) {
        killTimer(mTimerIndex);
        mTimerIndex = 0;
    }
}

void CampLandAtkDupCompleteView::updateTime() {
    if (mCusTime <= 0) {
        stopTimer();
        if (mStarting) {
            // Already over while the window opens: it leaves as soon as it stands.
            mTimerIndex = setTimer(0, [this] {
                stopTimer();
                onSure();
            });
            return;
        }
        onSure();
        return;
    }
    // Shown first and lowered afterwards: a full wait reads 10 down to 1, and the tick that finds
    // 0 leaves.
    mLabText->setText(buttonText() + "（" + std::to_string(mCusTime) + "s）");
    --mCusTime;
}

void CampLandAtkDupCompleteView::onSure() {
    stopTimer();
    // Fetched before close(), so that the exit call after it needs no member of the closed window.
    CampLandDupController& controller = AppContext::current().modules().get<CampLandDupController>();
    close();
    controller.onCSExitHandler();
}
