/*
 * Runs the two windows that end a heart demon challenge, one for a win and one for a loss, each
 * with a countdown that acts when the player does not. On a win, active() fills in the experience
 * and the drops, has buttonsFor() choose the buttons, and starts a timer whose tick() writes the
 * remaining time on a button. The outcome goes to DemonsManager as a REQUEST_ENTER or REQUEST_EXIT
 * event, and the window closes itself. mButtons has to be set before the first tick(), which reads
 * it to choose the label and the action at timeout.
 */
#include "game/singleBoss/demons/view/DemonsCompleteView.h"

#include <algorithm>
#include <string>

#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/tip/AwardCells.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/singleBoss/demons/view/DemonsViewKit.h"
#include "game/tip/PropsGrid.h"

using namespace DemonsViewKit;

namespace {

using DemonsE = DemonsManager::LocalEvent;

// A null button, or one without a txtBtn label, is passed over.
void setButtonText(const engine::Widget::Ptr& button, const std::string& text) {
    if (auto label = button ? button->seek<engine::Label>("txtBtn") : nullptr) {
        label->setText(text);
    }
}

bool continueOpen() {
    return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(
        ModuleOpenConst::FunctionId::HeartBoss_ContinueNext);
}

} // namespace

// Challenges left are looked at before month cards. With 2 left and the continue function open,
// two buttons show and a timeout enters again; with 2 left and the function closed there is a
// single leave button, whatever bothCards says. With 0 left, a player lacking a card gets the
// kMoreTimesText button, and a timeout leaves.
DemonsCompleteView::Buttons DemonsCompleteView::buttonsFor(int timesLeft, bool continueOpen, bool bothCards) {
    if (timesLeft > 0) {
        if (continueOpen) {
            return {true, kContinueText, true, kLeaveTwoText, false, true};
        }
        return {false, 0, false, kLeaveText, false, false};
    }
    if (!bothCards) {
        return {true, kMoreTimesText, true, kLeaveText, true, false};
    }
    return {false, 0, false, kLeaveText, false, false};
}

// Each cell counts as its width plus kCellGap. Three cells of 80 in a list of 400 give (3 * 100 -
// 15 - 400) / 2 = -57.5, which active() turns into a left margin of 57.5; in a list of 200 they
// give 42.5, which becomes a scroll offset.
double DemonsCompleteView::centredOffset(size_t count, double cellWidth, double listWidth) {
    return (double(count) * (cellWidth + kCellGap) - 15 - listWidth) / 2;
}

DemonsCompleteView::~DemonsCompleteView() = default;

void DemonsCompleteView::configUI() {
    DupComplete::configUI();
    setHightTypePosition();
    mGvResult = getWidget<engine::GridView>("gvResult");
    auto cell = getWidget("itemTemplate");
    cell->setVisible(true);
    mGvResult->setItemModel(cell);
    getWidget<engine::Label>("txtDesc")->setText(LanguageUtil::getLanguage(kDescText));
    mExpPanel = getWidget("expPanel");
    mWtExp = getWidget("wtExp");
    mLabExp = getWidget<engine::Label>("labExp");
    mBtnContinue = getWidget("btnContinue");
    mBtnSure = getWidget("btnSure");
    mBtnSingleSure = getWidget("btnSingleSure");
    mWtBtnMore = getWidget("wtBtnMore");
    mTxtMoreTimes = getWidget("txtMoreTimes");
    // Both measures are taken before an amount is written, so that active() shifts from the same
    // rest position and repeated shows do not add up.
    mWtExpX = mWtExp->getPositionX();
    mLabExpWidth = mLabExp->getContentSize().width;
    mPropsItemsCacheArr.clear();
}

void DemonsCompleteView::active(const ViewArgs& args) {
    DupComplete::active(args);
    mOddTime = kOddTime;
    showSuccess();
    DemonsManager& m = demons();
    const DemonsStepVo* record = m.getStepInfo(m.getSceneTargetFloor());
    bool fresh = false;
    PropsGrid& grid = mExpGrid.take(app(), mExpPanel, fresh);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsBaseVo(
        record ? app().modules().get<PropsManager>().getPropsBaseVoByTid(record->getExpItemId()) : nullptr);
    // The text has to be set before its width is measured below: a label 20 wider than at rest
    // moves the group left by 0.3 * 20 = 6.
    mLabExp->setText(record ? std::to_string(record->getExpNum()) : std::string());
    // The group stays centred as the amount grows.
    mWtExp->setPosition(mWtExpX - 0.3 * (mLabExp->getContentSize().width - mLabExpWidth), mWtExp->getPositionY());

    const size_t count = m.getCompleteData() ? m.getCompleteData()->size() : 0;
    const auto margins = mGvResult->getMargins();
    mGvResult->setColumns(int(std::max<size_t>(count, 1)));
    // Up to six drops stand still and centred; from seven on the row scrolls from its left end.
    // The left margin is written in both branches, so that a centred show does not leave its
    // margin to a scrolling one.
    if (count <= kShownDrops) {
        mGvResult->setDirection(engine::ScrollView::Direction::None);
        const double offset = centredOffset(count, mGvResult->getItemModel()->getSize().width, mGvResult->getSize().width);
        mGvResult->setMargins({std::max(-offset, 0.0), margins.top, margins.right, margins.bottom});
        mGvResult->setItemCount(count);
        mGvResult->reloadData();
        mGvResult->setScrollOffset({std::max(offset, 0.0), 0});
    } else {
        mGvResult->setDirection(engine::ScrollView::Direction::Horizontal);
        mGvResult->setMargins({0, margins.top, margins.right, margins.bottom});
        mGvResult->setItemCount(count);
        mGvResult->reloadData();
        mGvResult->setScrollOffset({0, 0});
    }

    // A timeout follows the choice stored here, while onContinueClick() asks the manager again.
    mButtons = buttonsFor(m.getTime(), continueOpen(), bothCardsHeld());
    mBtnContinue->setVisible(mButtons.continueShown);
    if (mButtons.continueShown) {
        setButtonText(mBtnContinue, LanguageUtil::getLanguage(mButtons.continueText));
    }
    mWtBtnMore->setVisible(mButtons.twoButtons);
    mBtnSingleSure->setVisible(!mButtons.twoButtons);
    setButtonText(mBtnSure, LanguageUtil::getLanguage(mButtons.sureText));
    setButtonText(mBtnSingleSure, LanguageUtil::getLanguage(mButtons.sureText));
    mTxtMoreTimes->setVisible(mButtons.moreTimes);

    stopTimer();
    // Set before the first tick(), because a tick() past the limit stops this timer and puts a
    // next-frame one in its place; set afterwards, it would overwrite that timer's id.
    mCloseTimerId = setTimer(1, [this] { tick(); });
    mActivating = true;
    tick();
    mActivating = false;
}

bool DemonsCompleteView::deactive() {
    stopTimer();
    releaseAll();
    return DupComplete::deactive();
}

void DemonsCompleteView::dtor() {
    stopTimer();
    releaseAll();
    DupComplete::dtor();
}

// The cells are held weakly, so the list keeps none of them alive. It is emptied here, so dtor()
// after deactive() does not go through the same cells again.
void DemonsCompleteView::releaseAll() {
    for (const auto& held : mPropsItemsCacheArr) {
        AwardCells::release(held.lock());
    }
    mPropsItemsCacheArr.clear();
    mExpGrid.giveBack();
}

void DemonsCompleteView::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent<&DemonsCompleteView::onResultEnter>(mGvResult, engine::WidgetEvents::ItemEnter);
    bindEvent<&DemonsCompleteView::onResultLeave>(mGvResult, engine::WidgetEvents::ItemLeave);
    bindEvent<&DemonsCompleteView::onContinueClick>(mBtnContinue, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsCompleteView::leave>(mBtnSure, engine::WidgetEvents::Clicked);
    bindEvent<&DemonsCompleteView::leave>(mBtnSingleSure, engine::WidgetEvents::Clicked);
}

void DemonsCompleteView::onResultEnter(const engine::WidgetEvent& e) {
    const auto& data = demons().getCompleteData();
    if (!e.item || !data || e.index < 0 || size_t(e.index) >= data->size()) {
        AwardCells::release(e.item);
        return;
    }
    // Looked up before take(), so that a cell without a grid is noted for releaseAll().
    if (PropsGrid::findItem(*e.item) == nullptr) {
        mPropsItemsCacheArr.push_back(e.item);
    }
    AwardCells::take(e.item, 1).setDataByPropsVo((*data)[size_t(e.index)], std::nullopt);
}

void DemonsCompleteView::onResultLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }

// Time runs from getCompleteTime(), not from the opening, so a window shown late has less of it
// left. With a limit of 10, an elapsed 3 shows 7, 10 still shows 0, and 11 makes the choice.
void DemonsCompleteView::tick() {
    DemonsManager& m = demons();
    const int64_t elapsed = app().gameManager().getClientTime() - m.getCompleteTime();
    if (elapsed > mOddTime) {
        stopTimer();
        if (mActivating) {
            // A window cannot close while it opens: the choice is made on the next frame.
            mCloseTimerId = setTimer(0, [this] {
                stopTimer();
                timeout();
            });
            return;
        }
        timeout();
        return;
    }
    const std::string remaining = std::to_string(mOddTime - elapsed);
    if (mButtons.timeoutEnters) {
        setButtonText(mBtnContinue, LanguageUtil::getLanguage(kContinueCountText, remaining));
    } else {
        setButtonText(mBtnSingleSure->isVisible() ? mBtnSingleSure : mBtnSure,
                      LanguageUtil::getLanguage(kLeaveCountText, remaining));
    }
}

void DemonsCompleteView::timeout() {
    if (mButtons.timeoutEnters) {
        enterAgain();
    } else {
        leave();
    }
}

// Clearing the id makes a repeated call do nothing and turns isCounting() false.
void DemonsCompleteView::stopTimer() {
    if (mCloseTimerId) {
        killTimer(*mCloseTimerId);
        mCloseTimerId.reset();
    }
}

void DemonsCompleteView::enterAgain() {
    DemonsManager& m = demons();
    m.dispatchEvent(DemonsE::REQUEST_ENTER, std::optional<int>(m.getSceneTargetFloor()));
    close();
}

// One button has two roles, decided by the challenges left at the tap. With none left and a card
// missing, the month card flag is set before leave() sends the exit request; with both cards held
// the tap does nothing.
void DemonsCompleteView::onContinueClick() {
    DemonsManager& m = demons();
    if (m.getTime() > 0) {
        enterAgain();
        return;
    }
    if (!bothCardsHeld()) {
        m.setOpenMoonCardView(true);
        leave();
    }
}

// The manager is fetched before close(), and nothing of the view is used after it.
void DemonsCompleteView::leave() {
    stopTimer();
    DemonsManager& m = demons();
    close();
    m.dispatchEvent(DemonsE::REQUEST_EXIT);
}

DemonsFailView::~DemonsFailView() = default;

void DemonsFailView::active(const ViewArgs& args) {
    DupComplete::active(args);
    mTimeNum = kTimeNum;
    showFail();
    stopTimer();
    // This first tick() cannot close the window while it opens, since mTimeNum has just been set
    // to 10. It shows 10; the ninth timer tick shows 1, and the tenth finds 0 and leaves.
    tick();
    mTimeDownTimer = setTimer(1, [this] { tick(); });
}

bool DemonsFailView::deactive() {
    stopTimer();
    return DupComplete::deactive();
}

void DemonsFailView::dtor() {
    stopTimer();
    DupComplete::dtor();
}

void DemonsFailView::bindAllEvents() {
    DupComplete::bindAllEvents();
    bindEvent<&DemonsFailView::leave>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

void DemonsFailView::tick() {
    if (mTimeNum <= 0) {
        stopTimer();
        leave();
        return;
    }
    getWidget<engine::Label>("labExit")->setText(LanguageUtil::getLanguage(kExitText, mTimeNum));
    --mTimeNum;
}

void DemonsFailView::stopTimer() {
    if (mTimeDownTimer) {
        killTimer(*mTimeDownTimer);
        mTimeDownTimer.reset();
    }
}

// The timer is stopped first, so that no later tick sends a second exit request.
void DemonsFailView::leave() {
    stopTimer();
    demons().dispatchEvent(DemonsE::REQUEST_EXIT);
    close();
}
