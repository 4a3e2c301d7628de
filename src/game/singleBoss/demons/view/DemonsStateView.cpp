/*
 * Fills a small panel from the model's target floor and keeps it current through two model events:
 * a result turns the goal to its done form, and a change of target scene rebuilds the name and
 * awards. Data goes from the step's record into mAwardList, and from there into grid cells as the
 * grid asks for them by index. The list must therefore be complete before the grid is reloaded.
 * Award cells are given back on leave, on deactivation and on destruction.
 */
#include "game/singleBoss/demons/view/DemonsStateView.h"

#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/tip/AwardCells.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/singleBoss/demons/view/DemonsViewKit.h"
#include "game/tip/PropsGrid.h"

using namespace DemonsViewKit;

namespace {
using DemonsE = DemonsManager::LocalEvent;

// Joins the goal text and a coloured counter out of one: false ends in "(0/1)" with kOpenColor,
// true in "(1/1)" with kDoneColor.
std::string target(bool done) {
    return LanguageUtil::getLanguage(DemonsStateView::kTargetText) +
           HtmlUtil::color(done ? "(1/1)" : "(0/1)", done ? DemonsStateView::kDoneColor : DemonsStateView::kOpenColor);
}
} // namespace

DemonsStateView::~DemonsStateView() = default;

void DemonsStateView::configUI() {
    TeamAndAutoView::configUI();
    mTxtTarget = getWidget<engine::RichLabel>("txtTarget");
    mTxtName = getWidget<engine::Label>("txtName");
    mGvAward = getWidget<engine::GridView>("gvAward");
    auto cell = getWidget("awardTemplate");
    cell->setVisible(true);
    mGvAward->setItemModel(cell);
    setAutoPanel(*getWidget("basePanel"));
}

void DemonsStateView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // Start each activation at (0/1), so that a done mark from an earlier showing does not stay; a
    // RESULT event moves it to (1/1).
    mTxtTarget->setText(target(false));
    refresh();
}

bool DemonsStateView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    AwardCells::releaseAll(mGvAward.get());
    return done;
}

void DemonsStateView::dtor() {
    AwardCells::releaseAll(mGvAward.get());
    TeamAndAutoView::dtor();
}

void DemonsStateView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&DemonsStateView::onAwardEnter>(mGvAward, engine::WidgetEvents::ItemEnter);
    bindEvent<&DemonsStateView::onAwardLeave>(mGvAward, engine::WidgetEvents::ItemLeave);
}

void DemonsStateView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    DemonsManager& m = demons();
    // Handlers are added on the first call alone. Later calls restart what
    // removeAllGlobalEventHandler stopped, so a view shown twice does not run refresh twice for
    // one event.
    if (mModelListeners.empty()) {
        mModelListeners.addEvent<&DemonsStateView::onResult>(m, DemonsE::RESULT, this);
        mModelListeners.addEvent<&DemonsStateView::refresh>(m, DemonsE::TARGET_SCENE_CHANGE, this);
    } else {
        mModelListeners.startAll(m);
    }
}

void DemonsStateView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    mModelListeners.stopAll();
}

void DemonsStateView::onResult() { mTxtTarget->setText(target(true)); }

void DemonsStateView::refresh() {
    DemonsManager& m = demons();
    const int step = m.getSceneTargetFloor();
    mTxtName->setText(m.getStepName(step));
    mAwardList.clear();
    // A step without a record leaves the list empty: the name is still set and the grid gets zero
    // items.
    if (const DemonsStepVo* record = m.getStepInfo(step)) {
        if (auto exp = itemOf(record->getExpItemId(), record->getExpNum())) {
            mAwardList.push_back(exp);
        }
        // Copies: the record's own list stays as it is.
        for (const auto& item : record->getDropList()) {
            mAwardList.push_back(item->clone());
        }
    }
    mGvAward->setItemCount(mAwardList.size());
    mGvAward->reloadData();
}

void DemonsStateView::onAwardEnter(const engine::WidgetEvent& e) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. A cell with no
    // matching award is released so that it keeps no old content.
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void DemonsStateView::onAwardLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }
