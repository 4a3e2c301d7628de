/*
 * Shows one row per award step and asks for an award when a row's button is pressed. Opening the
 * window, or an award update from the task manager, rebuilds the whole list: shown rows go to a
 * spare pool, the steps are sorted by id, and rows are taken from the pool or cloned, then filled
 * from the manager's current exp and taken ids. A click changes no row itself; it sends a global
 * event, and the rows are redrawn when GetAwardUpdate arrives. Closing keeps the rows for reuse
 * until clearCache lets them go.
 */
#include "game/camp/view/task/CampTaskRewardView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace {
constexpr double kTakenOpacity = 0.5;
constexpr engine::Color4F kDimmed{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color4F kBright{1, 1, 1, 1};
} // namespace

CampTaskRewardView::~CampTaskRewardView() = default;

void CampTaskRewardView::configUI() {
    BaseViewT103::configUI();
    setTitle("campTaskReward");
    getWidget<engine::Label>("labCaptionExp")->setText(LanguageUtil::getLanguage(kCaptionExpText));
    getWidget<engine::Label>("labCaptionAward")->setText(LanguageUtil::getLanguage(kCaptionAwardText));
    getWidget<engine::Label>("labReset")->setText(LanguageUtil::getLanguage(kResetText));
    getWidget("labCountDown")->setVisible(false);
    mList = getWidget<engine::ScrollView>("listAward");
    mRowTemplate = getWidget("rowTemplate");
    // The template serves just as the source for clones in takeRow, so buildList has to show each
    // row itself.
    mRowTemplate->setVisible(false);
}

void CampTaskRewardView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    getWidget<engine::RichLabel>("richExp")->setText(LanguageUtil::getLanguage(kExpText, service<CampTaskManager>().getTaskExp()));
    buildList(false);
}

bool CampTaskRewardView::deactive() {
    const bool done = BaseViewT103::deactive();
    returnRows();
    return done;
}

void CampTaskRewardView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    // The listener is registered once and stays in the list after stopAll. Later openings restart
    // it; adding it again would enter the same method a second time.
    if (mTaskListeners.empty()) {
        mTaskListeners.addEvent<&CampTaskRewardView::onGetAwardUpdate>(
            service<CampTaskManager>(), CampTaskManager::LocalEvent::GetAwardUpdate, this);
    } else {
        mTaskListeners.startAll(service<CampTaskManager>());
    }
}

void CampTaskRewardView::removeAllGlobalEventHandler() {
    BaseViewT103::removeAllGlobalEventHandler();
    mTaskListeners.stopAll();
}

// Shown rows are pooled first, so that one loop over the spare rows reaches them all. Cells go
// back to their own cache before the row widget holding them leaves the list.
void CampTaskRewardView::clearCache() {
    returnRows();
    for (Row& row : mSpareRows) {
        for (PropsGrid* grid : row.grids) {
            grid->cache();
        }
        row.widget->removeFromParent();
    }
    mSpareRows.clear();
}

// The widgets stay children of mList, merely hidden, and keep their cells. The click is unbound
// because buildList binds it again with the id of whichever step the row shows next.
void CampTaskRewardView::returnRows() {
    for (Row& row : mRows) {
        row.widget->setVisible(false);
        unbindEvent(row.widget->seek<engine::Widget>("btnGet"), engine::WidgetEvents::Clicked);
        mSpareRows.push_back(std::move(row));
    }
    mRows.clear();
}

// A spare row still carries its former id, exp, cells and look, which buildList must overwrite.
// Just a fresh clone needs addChild, since a spare one never left the list.
CampTaskRewardView::Row CampTaskRewardView::takeRow() {
    if (!mSpareRows.empty()) {
        Row row = std::move(mSpareRows.back());
        mSpareRows.pop_back();
        return row;
    }
    Row row;
    row.widget = mRowTemplate->clone();
    mList->addChild(row.widget);
    return row;
}

void CampTaskRewardView::buildList(bool animated) {
    returnRows();
    CampTaskManager& m = service<CampTaskManager>();
    std::vector<CampTaskManager::AwardStep> steps = m.getAwardConfigDic();
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    const auto& taken = m.getAwardIds();
    const double height = kRowHeight * double(steps.size());
    // The content is at least as tall as the view: 3 steps need 300, but in a view 450 high the
    // content stays at 450.
    mList->setInnerContainerSize({mList->getSize().width, std::max(height, mList->getSize().height)});
    std::optional<size_t> firstOpen;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        Row row = takeRow();
        row.id = step.id;
        row.needExp = step.needExp;
        row.exp = m.getTaskExp();
        row.taken = std::find(taken.begin(), taken.end(), step.id) != taken.end();
        if (!row.taken && !firstOpen) {
            firstOpen = i;
        }
        row.widget->setPosition(0, kRowHeight * double(i));
        row.widget->setVisible(true);
        // Extra cells of a reused row go back to the pool.
        while (row.grids.size() > step.awardList.size()) {
            row.grids.back()->cache();
            row.grids.pop_back();
        }
        const engine::Widget::Ptr strip = row.widget->seek<engine::Widget>("awardPanel");
        for (size_t k = 0; k < step.awardList.size(); ++k) {
            if (k >= row.grids.size()) {
                PropsGrid& grid = PropsGrid::getItem(AppContext::current(), strip);
                // Set once per new cell; a cell that stays with its row keeps this scale.
                grid.setScale(kGridScale);
                row.grids.push_back(&grid);
            }
            PropsGrid& grid = *row.grids[k];
            grid.getUI()->setPosition(kGridStep * double(k), 0);
            grid.setDataByPropsBaseVo(modules().get<PropsManager>().getPropsBaseVoByTid(step.awardList[k].getKey()),
                                      step.awardList[k].getValue());
        }
        fillRow(row);
        // Copied out because the row is moved into mRows below; a handler holding a reference to
        // the local row would dangle.
        const int id = row.id;
        bindEvent(row.widget->seek<engine::Widget>("btnGet"), engine::WidgetEvents::Clicked,
                  [this, id](const engine::WidgetEvent&) { onTakeClicked(id); });
        mRows.push_back(std::move(row));
    }
    const double maxY = mList->getMaxScrollOffset().y;
    // firstOpen is the first step not taken, reached or not. With steps 0 and 1 taken it is 2, so
    // the list scrolls to 200 or to maxY if that is less. Index 0 or 1, or no open step at all,
    // shows the top.
    if (firstOpen && *firstOpen >= 2) {
        mList->scrollTo({0, std::min(maxY, kRowHeight * double(*firstOpen))}, animated);
    } else {
        mList->jumpToTop();
    }
}

// Draws one of three states: taken shows the stamp and dims the row, reached shows the button, and
// not reached shows neither. The count is capped, so exp 130 against a need of 100 reads 100/100.
void CampTaskRewardView::fillRow(Row& row) {
    const bool reached = row.exp >= row.needExp;
    const std::string progress =
        std::to_string(std::min(row.exp, row.needExp)) + "/" + std::to_string(row.needExp);
    row.widget->seek<engine::RichLabel>("richProgress")
        ->setText(HtmlUtil::color(progress, reached ? kReached : kNotReached));
    const engine::Widget::Ptr strip = row.widget->seek<engine::Widget>("awardPanel");
    const engine::Widget::Ptr button = row.widget->seek<engine::Widget>("btnGet");
    const engine::Widget::Ptr stamp = row.widget->seek<engine::Widget>("imgTaken");
    for (PropsGrid* grid : row.grids) {
        grid->getUI()->setOpacity(row.taken ? kTakenOpacity : 1.0);
        grid->setIsShowTopMask(row.taken);
    }
    row.widget->setColor(row.taken ? kDimmed : kBright);
    stamp->setVisible(row.taken);
    button->setVisible(!row.taken && reached);
    // With neither button nor stamp showing, the reward strip may use their room.
    const bool wide = !row.taken && !reached;
    strip->setSize({wide ? kWideStripWidth : kStripWidth, strip->getSize().height});
}

// Looks the row up by id, since rows change places between rebuilds. The taken ids are read afresh
// from the manager, while exp is the value stored when the list was built.
void CampTaskRewardView::onTakeClicked(int id) {
    auto it = std::find_if(mRows.begin(), mRows.end(), [id](const Row& r) { return r.id == id; });
    if (it == mRows.end()) {
        return;
    }
    const auto& taken = service<CampTaskManager>().getAwardIds();
    if (std::find(taken.begin(), taken.end(), id) == taken.end() && it->exp >= it->needExp) {
        AppContext::current().globalEvents().dispatchEvent(Event::CAMP_TASK_GET_AWARD, id);
    }
}

// The id is ignored: one taken award can also move the first open step, so everything is rebuilt
// and the scroll is animated this time.
void CampTaskRewardView::onGetAwardUpdate(const int&) { buildList(true); }
