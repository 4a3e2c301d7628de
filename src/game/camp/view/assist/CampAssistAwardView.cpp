/*
 * Shows the weekly award steps and sends the claim for one of them. Opening the window draws the
 * bar once and loads the list; the list asks for rows through ItemEnter, where a row is filled
 * from CampAssistManager, and gives them up through ItemLeave. A click only dispatches a request
 * to the manager. The claimed mark appears when the manager reports a gift state change, which
 * reloads the list and scrolls on to the next unclaimed step. The view keeps no award data of its
 * own, so a redraw reads the manager's current values.
 */
#include "game/camp/view/assist/CampAssistAwardView.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/view/assist/CampAssistViewUtil.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace {

using namespace CampAssistViewUtil;
using E = CampAssistManager::LocalEvent;

constexpr int64_t kNeedMoreText = 10940;
constexpr int64_t kStepText = 10941;
constexpr const char* kMetColour = "#74fd54";
constexpr const char* kUnmetColour = "#c6c3ba";
constexpr double kCellScale = 0.7;

// The week's count, never beyond the week's maximum.
int64_t cappedCount() {
    const CampAssistManager& m = assist();
    // A count of 12 against a maximum of 10 gives 10, so the bar and its label stop at 10/10.
    return std::min(m.getProgress(), m.getMaxProgress());
}

} // namespace

// Steps count from 1 and rows from 0: with steps 1 and 2 claimed and 3 not, the result is row 2.
// Whether the step's need is met plays no part. With no steps at all the result is none.
std::optional<size_t> CampAssistAwardView::firstUnclaimedRow(const std::function<bool(int step)>& claimed, int steps) {
    for (int step = 1; step <= steps; ++step) {
        if (!claimed(step)) {
            return static_cast<size_t>(step - 1);
        }
    }
    return std::nullopt;
}

void CampAssistAwardView::configUI() {
    BaseViewT103::configUI();
    setTitle("jiangli");
    mPb = getWidget<engine::ProgressBar>("pb");
    mLblScore = getWidget<engine::Label>("lblScore");
    auto templ = getWidget("itemTemplate");
    // Only a model for the rows; onItemEnter makes the row itself visible.
    templ->setVisible(false);
    mSv = getWidget<engine::GridView>("sv");
    mSv->setItemModel(templ);
    mEnter = mSv->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave = mSv->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void CampAssistAwardView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    showBar();
    showList(false, true);
}

bool CampAssistAwardView::deactive() {
    // Dropped before the list is emptied, so that a scroll still waiting from active does not run
    // on a closed window.
    mScrollCall.reset();
    mSv->setItemCount(0);
    return BaseViewT103::deactive();
}

void CampAssistAwardView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    assist().addEventListener<&CampAssistAwardView::onGiftStateChange>(E::ASSIST_GIFT_STATE_CHANGE, this);
}

void CampAssistAwardView::removeAllGlobalEventHandler() {
    // The modules may already be gone when handlers are removed, so the manager is looked up with
    // null checks here, unlike in the adding method.
    if (ModulesDefine* m = liveModules()) {
        if (CampAssistManager* manager = m->find<CampAssistManager>()) {
            manager->removeEventListener<&CampAssistAwardView::onGiftStateChange>(E::ASSIST_GIFT_STATE_CHANGE, this);
        }
    }
    BaseViewT103::removeAllGlobalEventHandler();
}

// The list is already laid out at this point, so it scrolls at once, with animation. The bar is
// not redrawn, as a claim changes the gift state and not the count shown there.
void CampAssistAwardView::onGiftStateChange() { showList(true, false); }

void CampAssistAwardView::showBar() {
    const int64_t max = assist().getMaxProgress();
    mPb->setMaxValue(static_cast<double>(max));
    mPb->setValue(static_cast<double>(cappedCount()));
    mLblScore->setText(std::to_string(cappedCount()) + "/" + std::to_string(max));
}

void CampAssistAwardView::showList(bool animated, bool nextFrame) {
    // The count is fixed, whatever awards are configured; a step without an award hides its row in
    // onItemEnter.
    mSv->setItemCount(CampAssistManager::AwardMaxIndex);
    mSv->reloadData();
    if (!nextFrame) {
        scrollToStep(animated);
        return;
    }
    // The list's rows are laid out by then.
    Timer& timer = app().game().timer();
    mScrollCall = TimerHandle(
        timer, timer.delayCallback(0, [animated](CampAssistAwardView& v) { v.scrollToStep(animated); }, this));
}

void CampAssistAwardView::scrollToStep(bool animated) {
    const CampAssistManager& m = assist();
    const std::optional<size_t> row = firstUnclaimedRow(
        [&m](int step) { return m.getAwardStatusByIndex(step); }, CampAssistManager::AwardMaxIndex);
    const double maxY = mSv->getMaxScrollOffset().y;
    double y = maxY;
    if (row) {
        // A row's top is the top margin plus whole pitches. With a margin of 5, height 100 and
        // spacing 10, row 2 starts at 5 + 2 * 110 = 225; if the list can only scroll to 180, 180
        // is used.
        const double pitch = mSv->getItemModel()->getSize().height + mSv->getSpacing().y;
        y = std::min(maxY, mSv->getMargins().top + static_cast<double>(*row) * pitch);
    }
    mSv->scrollTo({mSv->getScrollOffset().x, y}, animated);
}

void CampAssistAwardView::onItemEnter(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item) {
        return;
    }
    const engine::Widget::Ptr& row = e.item;
    // Undoes the hiding below, in case the row was last used for a step without an award.
    row->setVisible(true);
    const int step = e.index + 1;
    const CampAssistManager& m = assist();
    const CampAssistAwardVo* vo = m.getAwardBaseVoByIndex(step);
    if (vo == nullptr) {
        row->setVisible(false);
        return;
    }
    const bool claimed = m.getAwardStatusByIndex(step);
    // As it was when the row was drawn: a later panel redraws the row.
    const int64_t count = m.getProgress();
    const int64_t times = vo->getTime();

    auto slot = row->seekByName("wtItem");
    // Must be asked before getItem, which puts a cell into the slot; afterwards a new cell could
    // not be told from a reused one, and the scale is meant for new ones only.
    const bool fresh = PropsGrid::findItem(*slot) == nullptr;
    PropsGrid& cell = PropsGrid::getItem(slot);
    if (fresh) {
        cell.setScale(kCellScale);
    }
    cell.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(vo->getAwardId()),
                              vo->getCount());
    cell.setIsShowNumLabel(vo->getCount() > 1);
    cell.setIsShowTopMask(claimed);

    row->seekByName("imgGot")->setVisible(claimed);
    auto btnGet = row->seek<engine::Button>("btnGet");
    btnGet->setVisible(!claimed);
    // Grey is only the look: the click handler makes its own check and answers an unmet need with
    // a message.
    btnGet->setGrey(count < times);
    row->seek<engine::RichLabel>("lblDec")->setText(LanguageUtil::getLanguage(
        kStepText, HtmlUtil::color(std::to_string(times), count >= times ? kMetColour : kUnmetColour)));
    // A row can be entered again after a reload, so the old handler goes first; otherwise one
    // click could send the claim twice, or for another step.
    unbindEvent(btnGet, engine::WidgetEvents::Clicked);
    if (!isActived()) {
        return;
    }
    // The values are captured by copy because vo and the row's data are not kept. With a need of 5
    // and a count of 3, the message names the missing 2 and nothing is sent.
    bindEvent(btnGet, engine::WidgetEvents::Clicked, [step, count, times](const engine::WidgetEvent&) {
        if (times > count) {
            app().modules().get<Message>().show(LanguageUtil::getLanguage(kNeedMoreText, times - count));
            return;
        }
        assist().dispatchEvent(E::CS_ASSIST_COUNT_AWARD, step);
    });
}

void CampAssistAwardView::onItemLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // Mirrors onItemEnter: the click handler is removed and the award cell, if there is one, is
    // handed back.
    unbindEvent(e.item->seekByName("btnGet"), engine::WidgetEvents::Clicked);
    if (PropsGrid* cell = PropsGrid::findItem(*e.item->seekByName("wtItem"))) {
        cell->cache();
    }
}
