/*
 * Fills the quiz's result window when it becomes active: initView reads the awards, rank and score
 * from the model, rebuilds the award cells and starts the closing countdown. mCells holds the
 * cells cloned from the hidden "grid" template, and they must go through releaseCells before a
 * rebuild or a cache clear so that their item grids are handed back. The countdown ends through
 * step, or earlier through deactive, and both stop the same timer.
 */
#include "game/exam/view/PersonExamResultView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/exam/model/PersonExamManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

namespace {
constexpr int64_t kRankText = 202092;
constexpr int64_t kNoRankText = 202091;
constexpr int64_t kScoreText = 202016;
constexpr int64_t kCloseText = 60227;
constexpr const char* kItemHolder = "itemArea";
} // namespace

void PersonExamResultView::configUI() {
    View::configUI();
    getWidget("grid")->setVisible(false);
}

void PersonExamResultView::clearCache() {
    releaseCells();
    View::clearCache();
}

void PersonExamResultView::active(const ViewArgs& args) {
    View::active(args);
    initView();
}

bool PersonExamResultView::deactive() {
    stopTimer();
    return View::deactive();
}

void PersonExamResultView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent(getWidget("confirmBtn"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// The grids inside the cells are looked up through mCells, so they are passed to cache() before
// the cells are dropped; with no cells it only empties the list.
void PersonExamResultView::releaseCells() {
    for (const auto& cell : mCells) {
        if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName(kItemHolder))) {
            grid->cache();
        }
    }
    mCells.clear();
    getWidget<engine::ListView>("awardLv")->removeAllItems();
}

void PersonExamResultView::initView() {
    releaseCells();
    const PersonExamManager& m = app().modules().get<PersonExamManager>();
    auto list = getWidget<engine::ListView>("awardLv");
    const engine::Widget::Ptr templ = getWidget("grid");
    for (const auto& award : m.getAwardList()) {
        engine::Widget::Ptr cell = templ->clone();
        cell->setVisible(true);
        PropsGrid::getItem(cell->seekByName(kItemHolder)).setDataByPropsVo(award, TipsConst::PropsTipsSource::JustLook);
        list->pushBackItem(cell);
        mCells.push_back(std::move(cell));
    }
    list->doLayout();
    const bool awards = !m.getAwardList().empty();
    // Takes rank 0, score 0 and at least one award. With 0, 0 and an empty list it stays false, so
    // both lines remain beside the no-award label.
    mOneKey = m.getRank() == 0 && m.getCurScore() == 0 && awards;
    auto rank = getWidget<engine::Label>("rankLab");
    auto score = getWidget<engine::RichLabel>("scoreLab");
    rank->setVisible(!mOneKey);
    score->setVisible(!mOneKey);
    // The awards take the room the two lines leave.
    auto title = getWidget("titleCon");
    // With the rank line at y 300 and the title at y 220 the lift is 80, and title and list both
    // move by it, keeping their distance.
    const double lift = mOneKey ? rank->getPosition().y - title->getPosition().y : 0;
    title->setPosition(title->getPosition().x, title->getPosition().y + lift);
    list->setPosition(list->getPosition().x, list->getPosition().y + lift);
    rank->setText(m.getRank() > 0 ? LanguageUtil::getLanguage(kRankText, int64_t(m.getRank()))
                                  : LanguageUtil::getLanguage(kNoRankText));
    score->setText(LanguageUtil::getLanguage(kScoreText) + "：" +
                   HtmlUtil::color(std::to_string(m.getCurScore()), "#fff59f"));
    getWidget("noAwardLab")->setVisible(!awards);
    // An earlier timer must go first: overwriting its id would leave it running with nothing here
    // able to kill it.
    stopTimer();
    mEndTime = kCloseSeconds;
    mEndTimeId = setTimer(1, [this] { step(); });
    getWidget("confirmBtn")->seek<engine::Label>("lab")->setText(LanguageUtil::getLanguage(kCloseText, mEndTime));
}

void PersonExamResultView::step() {
    --mEndTime;
    if (mEndTime <= 0) {
        stopTimer();
        close();
    }
    getWidget("confirmBtn")->seek<engine::Label>("lab")->setText(LanguageUtil::getLanguage(kCloseText, mEndTime));
}

void PersonExamResultView::stopTimer() {
    if (mEndTimeId) {
        killTimer(*mEndTimeId);
        mEndTimeId.reset();
    }
}
