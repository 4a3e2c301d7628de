/*
 * Keeps the trial panel in step with two sources. The current dungeon of DupMainManager leads to
 * the rank row behind the name and description, and the trace info of CampHallManager gives the
 * objective and the awards. active fills both halves once, then each manager's event reruns its
 * own handler. mAwardList links the trace handler, which sorts it and reloads the grid view, with
 * onAwardEnter, which picks an entry by item index to fill a cell.
 */
#include "game/campHall/view/CampStepDupSceneInfoView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

CampStepDupSceneInfoView::~CampStepDupSceneInfoView() = default;

void CampStepDupSceneInfoView::configUI() {
    TeamAndAutoView::configUI();
    mTxtName = getWidget<engine::Label>("txtName");
    mLabDesc = getWidget<engine::Label>("labDesc");
    mTxtTarget = getWidget<engine::RichLabel>("txtTarget");
    mGvAward = getWidget<engine::GridView>("gvAward");
    auto cell = getWidget("awardTemplate");
    cell->setVisible(true);
    mGvAward->setItemModel(cell);
    setAutoPanel(*getWidget("basePanel"));
}

void CampStepDupSceneInfoView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    onUpdateViewHandler();
    onTraceInfoHanlder();
}

bool CampStepDupSceneInfoView::deactive() {
    // The base's answer is kept so that the award grids are released whatever it says, and the
    // caller still gets it.
    const bool done = TeamAndAutoView::deactive();
    AwardCells::releaseAll(mGvAward.get());
    return done;
}

void CampStepDupSceneInfoView::dtor() {
    AwardCells::releaseAll(mGvAward.get());
    TeamAndAutoView::dtor();
}

void CampStepDupSceneInfoView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&CampStepDupSceneInfoView::onAwardEnter>(mGvAward, engine::WidgetEvents::ItemEnter);
    bindEvent<&CampStepDupSceneInfoView::onAwardLeave>(mGvAward, engine::WidgetEvents::ItemLeave);
}

void CampStepDupSceneInfoView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    DupMainManager& dup = modules().get<DupMainManager>();
    CampHallManager& hall = modules().get<CampHallManager>();
    // Both lists are filled together, so testing one is enough. Later calls restart the existing
    // entries on the managers instead of adding the handlers a second time.
    if (mDupListeners.empty()) {
        mDupListeners.addEvent<&CampStepDupSceneInfoView::onUpdateViewHandler>(
            dup, DupMainManager::LocalEvent::DUP_INFO_CHNAGE, this);
        mHallListeners.addEvent<&CampStepDupSceneInfoView::onTraceInfoHanlder>(
            hall, CampHallManager::LocalEvent::STEP_TRACE_INFO_CHANGE, this);
    } else {
        mDupListeners.startAll(dup);
        mHallListeners.startAll(hall);
    }
}

void CampStepDupSceneInfoView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    mDupListeners.stopAll();
    mHallListeners.stopAll();
}

void CampStepDupSceneInfoView::onUpdateViewHandler() {
    const std::optional<int64_t> dupId = modules().get<DupMainManager>().getCurDupData().id;
    // With no current dungeon, or one that matches no rank row, both labels keep their text.
    if (!dupId) {
        return;
    }
    CampHallManager& hall = modules().get<CampHallManager>();
    const CampStepVo* row = hall.getSetpCfgInfoByDup(*dupId);
    if (row == nullptr) {
        return;
    }
    mTxtName->setText(row->getName());
    // The top rank is tested first because it has no rank to announce. Otherwise a row of level 3
    // puts the name of level 4 into the text, and a missing next row leaves the description
    // unchanged.
    if (hall.isMaxLevel(row->getLevel())) {
        mLabDesc->setText(LanguageUtil::getLanguage(kHighestRankText));
    } else if (const CampStepVo* next = hall.getStepCfgInfo(row->getLevel() + 1)) {
        mLabDesc->setText(LanguageUtil::getLanguage(kNextRankText, next->getName()));
    }
}

void CampStepDupSceneInfoView::onTraceInfoHanlder() {
    const auto& trace = modules().get<CampHallManager>().getTraceInfo();
    if (!trace) {
        return;
    }
    // Only the first objective is worded; an unknown monster leaves the text as it was.
    if (!trace->monList.empty()) {
        const CampHallManager::MonEntry& mon = trace->monList.front();
        const MonsterBaseVo* monster = modules().get<SceneManager>().getMonsterBaseDataByTid(mon.tid);
        if (monster != nullptr && mon.langId > 0) {
            mTxtTarget->setText(LanguageUtil::getLanguage(mon.langId, monster->getName(), mon.count, mon.total));
        }
    }
    // Grids are released before the list they were filled from is replaced and the cells are
    // reloaded.
    AwardCells::releaseAll(mGvAward.get());
    mAwardList = modules().get<RewardPackageManager>().getPropsVoListById(trace->awardId);
    // The stable sort keeps the package's order among equal colours: 3, 5, 3 becomes 5 and then
    // the two 3s as they came.
    std::stable_sort(mAwardList.begin(), mAwardList.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    mGvAward->setItemCount(mAwardList.size());
    mGvAward->reloadData();
}

void CampStepDupSceneInfoView::onAwardEnter(const engine::WidgetEvent& e) {
    // The negative test must come before the cast, which would turn -1 into a huge index. An index
    // outside the list releases the cell, so it doesn't go on showing an earlier award.
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        AwardCells::release(e.item);
        return;
    }
    AwardCells::take(e.item, kCellScale).setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void CampStepDupSceneInfoView::onAwardLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }
