/*
 * Turns the result record held by CampHallManager into a win or a loss screen. updateView picks
 * the branch on activation, while the award cells and the countdown are set up separately in
 * successAmimationFinish. The exit button and the run-out countdown both leave through
 * onExitSceneHandler. Cells are cloned once into mCells and reused; the grids placed in them are
 * released on deactive and dtor.
 */
#include "game/campHall/view/CampStepDupCompleteView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

CampStepDupCompleteView::~CampStepDupCompleteView() = default;

void CampStepDupCompleteView::configUI() {
    DupComplete::configUI();
    mWtFight = getWidget("wtFight");
    mWtAward = getWidget("wtAward");
    mTemplate = getWidget("wtItemplate");
    mTemplate->setVisible(false);
    mLabExit = getWidget("btnExit")->seek<engine::Label>("lab1");
}

void CampStepDupCompleteView::active(const ViewArgs& args) {
    DupComplete::active(args);
    updateView();
}

bool CampStepDupCompleteView::deactive() {
    // The timer's callback captures this, so it is stopped before the base winds the view down.
    stopTimer();
    releaseCells();
    return DupComplete::deactive();
}

void CampStepDupCompleteView::dtor() {
    stopTimer();
    releaseCells();
    DupComplete::dtor();
}

void CampStepDupCompleteView::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent<&CampStepDupCompleteView::onExitSceneHandler>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

void CampStepDupCompleteView::updateView() {
    const auto& record = modules().get<CampHallManager>().getCampDupCompleteInfo();
    for (const auto& cell : mCells) {
        cell->setVisible(false);
    }
    // A missing record takes the loss branch, just like a record that isn't a win.
    if (record && record->isWin) {
        mWtFight->setVisible(true);
        showSuccess();
        return;
    }
    mWtFight->setVisible(false);
    mLabExit->setText(LanguageUtil::getLanguage(kLossLeaveText));
    showFail();
}

void CampStepDupCompleteView::successAmimationFinish() {
    const auto& record = modules().get<CampHallManager>().getCampDupCompleteInfo();
    // Without a record the count is 0, so the loop never dereferences it; the countdown still
    // starts.
    const size_t n = record ? record->awardList.size() : 0;
    const double d = mTemplate->getSize().width + kCellGap;
    const double width = mWtAward->getSize().width;
    const double y = mTemplate->getPosition().y;
    PropsManager& props = modules().get<PropsManager>();
    for (size_t i = 0; i < n; ++i) {
        if (i == mCells.size()) {
            auto cell = mTemplate->clone();
            cell->setName("award" + std::to_string(i + 1));
            mWtAward->addChild(cell);
            mCells.push_back(cell);
        }
        const auto& cell = mCells[i];
        const CampHallManager::AwardEntry& award = record->awardList[i];
        cell->setVisible(true);
        // Centres the row of n cells. With a width of 500 and a template 88 wide, d is 100 and
        // three cells land at x = 150, 250 and 350.
        cell->setPosition((width - d * double(n)) / 2 + d / 2 + d * double(i), y);
        PropsGrid& grid = AwardCells::take(cell, 1);
        grid.setIsShowAccessBtn(false);
        grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(award.tid), award.count);
    }
    startTimedown();
}

void CampStepDupCompleteView::startTimedown() {
    stopTimer();
    mLeft = kOddTime;
    // The first tick runs at once and shows 10; later ticks show 9 down to 1, and the eleventh
    // finds 0 and leaves.
    tick();
    mTimerId = setTimer(1, [this] { tick(); });
}

void CampStepDupCompleteView::tick() {
    if (mLeft <= 0) {
        mLabExit->setText(LanguageUtil::getLanguage(kLeaveText));
        stopTimer();
        onExitSceneHandler();
        return;
    }
    mLabExit->setText(LanguageUtil::getLanguage(kCountText, mLeft));
    --mLeft;
}

void CampStepDupCompleteView::stopTimer() {
    if (mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void CampStepDupCompleteView::onExitSceneHandler() {
    stopTimer();
    modules().get<CampHallManager>().dispatchEvent(CampHallManager::LocalEvent::STEP_EXIT_SCENE);
    close();
}

void CampStepDupCompleteView::releaseCells() {
    for (const auto& cell : mCells) {
        AwardCells::release(cell);
    }
}
