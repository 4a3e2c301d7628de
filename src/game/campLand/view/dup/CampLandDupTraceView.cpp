/*
 * Fills the side panel shown inside the attack and level-up dungeons from the trace records held
 * by CampLandDupManager. onUpdateViewHandler does the drawing: it runs when the view becomes
 * active, on the manager's trace and target-station events, and after a win has been added to the
 * attack record. It also leaves the current awards in mAwardList, from which onAwardEnter fills a
 * grid cell as it comes into view. Those cells are borrowed from AwardCells, so they go back when
 * they leave the grid, when the list changes and when the view closes.
 */
#include "game/campLand/view/dup/CampLandDupTraceView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {
using CampLandDupE = CampLandDupManager::LocalEvent;
} // namespace

CampLandDupTraceView::~CampLandDupTraceView() = default;

void CampLandDupTraceView::configUI() {
    TeamAndAutoView::configUI();
    mTxtName = getWidget<engine::Label>("txtName");
    mLabCurProgressDesc = getWidget<engine::Label>("labCurProgressDesc");
    mLabProgressTxt = getWidget<engine::Label>("labProgressTxt");
    mLabAddProgress = getWidget<engine::Label>("labAddProgress");
    mPb = getWidget<engine::ProgressBar>("pb");
    mTxtTarget = getWidget<engine::RichLabel>("txtTarget");
    mGvAward = getWidget<engine::GridView>("gvAward");
    mBtnBossDrop = getWidget("btnBossDrop");
    // The template is visible while it is measured and handed to the grid, then hidden so that it
    // does not show up beside the cells.
    auto templ = getWidget("wtTemplate");
    templ->setVisible(true);
    mTemplateWidth = templ->getSize().width;
    mGvAward->setItemModel(templ);
    templ->setVisible(false);
    getWidget<engine::Label>("txtTargetDesc")->setText(LanguageUtil::getLanguage(kTargetCaptionText));
    mLabCurProgressDesc->setText(LanguageUtil::getLanguage(kAtkProgressCaptionText));
    mPb->setMaxValue(100);
    setAutoPanel(*getWidget("basePanel"));
}

void CampLandDupTraceView::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    onUpdateViewHandler();
}

bool CampLandDupTraceView::deactive() {
    const bool done = TeamAndAutoView::deactive();
    AwardCells::releaseAll(mGvAward.get());
    return done;
}

// Cells are released here as well as in deactive, ahead of the base class's own dtor.
void CampLandDupTraceView::dtor() {
    AwardCells::releaseAll(mGvAward.get());
    TeamAndAutoView::dtor();
}

void CampLandDupTraceView::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&CampLandDupTraceView::onAwardEnter>(mGvAward, engine::WidgetEvents::ItemEnter);
    bindEvent<&CampLandDupTraceView::onAwardLeave>(mGvAward, engine::WidgetEvents::ItemLeave);
    bindEvent<&CampLandDupTraceView::onBossDrop>(mBtnBossDrop, engine::WidgetEvents::Clicked);
}

void CampLandDupTraceView::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    CampLandDupManager& dup = modules().get<CampLandDupManager>();
    // The four listeners are registered only while the list is empty. removeAllGlobalEventHandler
    // stops them without dropping them, so later calls find a filled list and restart it;
    // registering again would run each handler twice per event.
    if (mDupListeners.empty()) {
        mDupListeners.addEvent<&CampLandDupTraceView::onUpdateViewHandler>(dup, CampLandDupE::AtkDupTraceUpdate, this);
        mDupListeners.addEvent<&CampLandDupTraceView::onUpdateViewHandler>(dup, CampLandDupE::LvUpDupTraceUpdate, this);
        mDupListeners.addEvent<&CampLandDupTraceView::onUpdateViewHandler>(dup, CampLandDupE::TARGET_STATION_ID, this);
        mDupListeners.addEvent<&CampLandDupTraceView::onCompleteHandler>(dup, CampLandDupE::DupComplete, this);
    } else {
        mDupListeners.startAll(dup);
    }
}

void CampLandDupTraceView::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    mDupListeners.stopAll();
}

// Picks the record by dungeon type, then draws name, progress, goals and awards in that order.
// Awards are looked up only for the attack dungeon, and only when a target station is set and
// known; otherwise the local list stays empty.
void CampLandDupTraceView::onUpdateViewHandler() {
    ModulesDefine& m = modules();
    CampLandDupManager& dup = m.get<CampLandDupManager>();
    const DupTypeManager& types = m.get<DupTypeManager>();
    const CampLandDupManager::DupTrace* record = nullptr;
    std::vector<std::shared_ptr<const PropsVo>> awards;
    if (types.isInCampLandAtkDup()) {
        record = dup.getAtkDupTraceMsgData() ? &*dup.getAtkDupTraceMsgData() : nullptr;
        mLabCurProgressDesc->setText(LanguageUtil::getLanguage(kAtkProgressCaptionText));
        if (const std::optional<int64_t> station = dup.getTargetSceneStationId()) {
            if (const StationVo* vo = m.get<CampLandManager>().getStationVo(*station)) {
                const auto& list = vo->getAwardList(m.get<RewardPackageManager>());
                awards.assign(list.begin(), list.end());
            }
        }
    } else if (types.isInCampLandLvUpDup()) {
        record = dup.getLvUpDupTraceMsgData() ? &*dup.getLvUpDupTraceMsgData() : nullptr;
        mLabCurProgressDesc->setText(LanguageUtil::getLanguage(kLvUpProgressCaptionText));
    }
    // Outside both dungeons, or before the trace data has arrived, the panel keeps what it last
    // showed.
    if (record == nullptr) {
        return;
    }
    const SceneManager& scene = m.get<SceneManager>();
    if (!scene.getCurSceneBaseVo().getName().empty()) {
        mTxtName->setText(scene.getCurSceneBaseVo().getName());
    }
    // Progress is counted in hundredths of a percent and capped at 10000 for display. A record at
    // 2550 puts the bar at 25.5; one at 10300 is shown as 10000, a full bar of 100. The record
    // itself is not changed.
    const int64_t shown = std::min<int64_t>(record->mainProgress, 10000);
    mPb->setValue(double(shown) / 100);
    mLabProgressTxt->setText(CampLandDupManager::progressText(shown));
    mLabAddProgress->setText(
        LanguageUtil::getLanguage(kAddProgressText, CampLandDupManager::progressText(record->progress)));
    std::string goals;
    for (const CampLandDupManager::MonGoal& goal : record->monList) {
        const MonsterBaseVo* monster = scene.getMonsterBaseDataByTid(goal.tid);
        // A goal whose monster has no base data is left out, since the line needs the monster's
        // name.
        if (monster == nullptr) {
            continue;
        }
        goals += std::string("<font color='") + kGoalColour + "'>" +
                 LanguageUtil::getLanguage(kGoalText, monster->getName(), goal.count, goal.total) + "</font></br>";
    }
    mTxtTarget->setText(goals);
    // Without an award id the grid and mAwardList are left as they were.
    if (!record->awardId) {
        return;
    }
    // Borrowed cells go back before mAwardList is replaced, and the list is replaced before the
    // grid gets its new count, because onAwardEnter uses the cell index to look into mAwardList.
    AwardCells::releaseAll(mGvAward.get());
    mAwardList = std::move(awards);
    const size_t n = mAwardList.size();
    mGvAward->jumpToLeft();
    // The columns equal the awards, giving a single row; an empty list still asks for one column.
    mGvAward->setColumns(int(std::max<size_t>(n, 1)));
    // Up to three awards, the strip is as wide as its cells: with a template 60 wide, two awards
    // give (60 + 6) * 2 = 132. From four on the width stays at 224.
    const double width = n > kStripItems ? kWideStripWidth : (mTemplateWidth + kCellPadding) * double(n);
    mGvAward->setSize({width, mGvAward->getSize().height});
    mGvAward->setItemCount(n);
    mGvAward->reloadData();
}

void CampLandDupTraceView::onCompleteHandler(const bool& isWin) {
    if (!isWin) {
        return;
    }
    // This is the manager's own record, not a copy, so the sum below is also what later redraws
    // read. The cap is applied only when drawing.
    CampLandDupManager::DupTrace* record = modules().get<CampLandDupManager>().atkDupTrace();
    if (record == nullptr) {
        return;
    }
    record->mainProgress += record->progress;
    onUpdateViewHandler();
}

void CampLandDupTraceView::onBossDrop() {
    AppContext::current().globalEvents().dispatchEvent(Event::OPEN_GROW_DUP_BAG,
                                                       modules().get<DupMainManager>().getCurDupData().id);
}

void CampLandDupTraceView::onAwardEnter(const engine::WidgetEvent& e) {
    // An index outside the list has no award to show, so the cell's content is released instead of
    // leaving an earlier award in it.
    if (!e.item || e.index < 0 || size_t(e.index) >= mAwardList.size()) {
        AwardCells::release(e.item);
        return;
    }
    PropsGrid& grid = AwardCells::take(e.item, kCellScale);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsVo(mAwardList[size_t(e.index)], std::nullopt);
}

void CampLandDupTraceView::onAwardLeave(const engine::WidgetEvent& e) { AwardCells::release(e.item); }
