/*
 * Draws the panel from the dungeon trace held by CampTaskManager, once on opening and again at
 * each trace change. Reloading the target list brings an enter event per row, and that handler
 * fills the row from the same trace. When the trace belongs to another player, the help panel also
 * opens with a reward cell and a countdown that runs on a one-second timer. That timer and the
 * pooled cell outlive single redraws, so both deactive and dtor give them up.
 */
#include "game/camp/view/task/CampTaskDupSenceInfo.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/props/model/PropsManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace {
constexpr std::string_view kDone = "#74fd54";
constexpr std::string_view kTimeLeft = "#74fd55";

// Text widgets take the colour through the label helper and other widgets are tinted directly. The
// pointer form of dynamic_cast yields null for a widget without text colour, which selects the
// second way.
void paint(engine::Widget& w, std::string_view colour) {
    if (auto* text = dynamic_cast<engine::TextColored*>(&w)) {
        Color::setLabelColor(*text, colour);
    } else {
        w.setColor(Color::convertToColor(colour));
    }
}
} // namespace

CampTaskDupSenceInfo::~CampTaskDupSenceInfo() = default;

void CampTaskDupSenceInfo::configUI() {
    TeamAndAutoView::configUI();
    mTxtName = getWidget<engine::Label>("txtName");
    mGvTarget = getWidget<engine::GridView>("gvTarget");
    auto row = getWidget("targetTemplate");
    row->setVisible(true);
    mGvTarget->setItemModel(row);
    mHelpPanel = getWidget("helpPanel");
    mRichHelpName = getWidget<engine::RichLabel>("richHelpName");
    mRichTime = getWidget<engine::RichLabel>("richTime");
    mImgGrid = getWidget("imgGrid");
    // Hidden until a trace names another owner; without a trace the update handler returns early
    // and it stays so.
    mHelpPanel->setVisible(false);
    setAutoPanel(*getWidget("basePanel"));
}

void CampTaskDupSenceInfo::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    // The trace may have come before this panel opened, so it is read now instead of waiting for
    // the next change event.
    onUpdateTargetViewHandler();
}

// The base result is kept and returned, but the timer and the cell are released whatever it says.
bool CampTaskDupSenceInfo::deactive() {
    const bool done = TeamAndAutoView::deactive();
    stopTimer();
    releaseRewardCell();
    return done;
}

// Own resources go before the base teardown. Both releases check for something to release, so
// running after deactive does no harm.
void CampTaskDupSenceInfo::dtor() {
    stopTimer();
    releaseRewardCell();
    TeamAndAutoView::dtor();
}

void CampTaskDupSenceInfo::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&CampTaskDupSenceInfo::onGridTargetEnterHandler>(mGvTarget, engine::WidgetEvents::ItemEnter);
    bindEvent<&CampTaskDupSenceInfo::onGridClicked>(mGvTarget, engine::WidgetEvents::Clicked);
}

void CampTaskDupSenceInfo::unbindAllEvents() { TeamAndAutoView::unbindAllEvents(); }

void CampTaskDupSenceInfo::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    // The first call registers the handler; later calls find the list filled and only restart it,
    // so one trace change does not redraw the panel twice.
    if (mTaskListeners.empty()) {
        mTaskListeners.addEvent<&CampTaskDupSenceInfo::onUpdateTargetViewHandler>(
            service<CampTaskManager>(), CampTaskManager::LocalEvent::DUP_INFO_TRACE_CHANGE, this);
    } else {
        mTaskListeners.startAll(service<CampTaskManager>());
    }
}

void CampTaskDupSenceInfo::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    mTaskListeners.stopAll();
}

void CampTaskDupSenceInfo::onUpdateTargetViewHandler() {
    const auto& trace = service<CampTaskManager>().getDupInfoTrace();
    // With no trace the panel keeps what it last showed.
    if (!trace) {
        return;
    }
    mTxtName->setText(LanguageUtil::getLanguage(kProgressText, trace->cur_progress, trace->max_progress));
    mGvTarget->setItemCount(trace->mon_list.size());
    mGvTarget->reloadData();
    const engine::Size size = mGvTarget->getSize();
    // Anyone but the owner is a helper. Only the grid's height changes: 92 beside the help panel,
    // 200 without it.
    if (trace->owner_id != modules().get<RoleManager>().getRoleBaseVo().getID()) {
        mHelpPanel->setVisible(true);
        mGvTarget->setSize({size.width, kHelpGridHeight});
        showHelpInfo();
    } else {
        // An earlier trace may have left the help countdown running. The reward cell is kept for
        // the next help display.
        stopTimer();
        mHelpPanel->setVisible(false);
        mGvTarget->setSize({size.width, kOwnGridHeight});
    }
}

void CampTaskDupSenceInfo::onGridTargetEnterHandler(const engine::WidgetEvent& e) {
    const auto& trace = service<CampTaskManager>().getDupInfoTrace();
    // Rows are looked up in the current trace, so an index outside its target list is ignored.
    if (!trace || !e.item || e.index < 0 || size_t(e.index) >= trace->mon_list.size()) {
        return;
    }
    const CampTaskManager::TraceTarget& target = trace->mon_list[size_t(e.index)];
    auto name = e.item->seek<engine::Label>("labdTarget");
    if (const MonsterBaseVo* monster = modules().get<SceneManager>().getMonsterBaseDataByTid(target.tid)) {
        name->setText(monster->getName());
    } else {
        name->setText(LanguageUtil::getLanguage(kNoMonsterText, target.tid));
    }
    // Two 32-bit numbers of up to 11 characters, the brackets, the slash and the ending zero need
    // 26 bytes, so 48 is enough.
    char num[48];
    std::snprintf(num, sizeof num, "(%d/%d)", int(target.count), int(target.total));
    auto labNum = e.item->seek<engine::Label>("labNum");
    labNum->setText(num);
    // Reaching or passing the total counts as done: 3 of 5 keeps the separate unfinished colours,
    // while 5 of 5 or 6 of 5 turns all four parts green.
    const bool done = target.count >= target.total;
    paint(*e.item->seek<engine::Widget>("imgIcon"), done ? kDone : "#ffffff");
    paint(*e.item->seek<engine::Widget>("labdesc"), done ? kDone : "#c6c4bb");
    paint(*name, done ? kDone : "#ff5f5f");
    paint(*labNum, done ? kDone : "#c6c4bb");
}

// The clicked row plays no part: the event goes out with both arguments empty.
void CampTaskDupSenceInfo::onGridClicked() {
    AppContext::current().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
}

// The caller must have checked that a trace exists, since it is read here without a test. The cell
// is fetched once and refilled on later updates, and the old timer is stopped first so that only
// one runs.
void CampTaskDupSenceInfo::showHelpInfo() {
    const auto& trace = service<CampTaskManager>().getDupInfoTrace();
    mRichHelpName->setText(LanguageUtil::getLanguage(kHelpNameText, trace->owner_name));
    if (mRewardCell == nullptr) {
        mRewardCell = &PropsGrid::getItem(AppContext::current(), mImgGrid);
        mRewardCell->setScale(kRewardScale);
    }
    mRewardCell->setDataByPropsBaseVo(modules().get<PropsManager>().getPropsBaseVoByTid(trace->item_tid),
                                      trace->item_num);
    stopTimer();
    mTimer = setTimer(1.0, [this] { timerUpdate(); });
    // Draws the time without a second's wait. It must follow the assignment of mTimer, because an
    // end time already past stops the timer in this very call.
    timerUpdate();
}

// With an end time of 1000 and a client time of 940 this shows 60; at 1005 the difference is
// raised to 0, the text turns red and the timer stops. The text is still written after the stop,
// so the final zero appears.
void CampTaskDupSenceInfo::timerUpdate() {
    const auto& trace = service<CampTaskManager>().getDupInfoTrace();
    if (!trace) {
        stopTimer();
        return;
    }
    const int64_t remaining = std::max<int64_t>(trace->end_time - AppContext::current().gameManager().getClientTime(), 0);
    std::string_view colour = kTimeLeft;
    if (remaining <= 0) {
        colour = Color::RED_STR;
        stopTimer();
    }
    mRichTime->setText(
        LanguageUtil::getLanguage(kHelpTimeText, TimeUtil::secondNormalTime(remaining, true), std::string(colour)));
}

void CampTaskDupSenceInfo::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// Once cached the cell belongs to the pool again, so the pointer is dropped and the next help
// display fetches a new one.
void CampTaskDupSenceInfo::releaseRewardCell() {
    if (mRewardCell != nullptr) {
        mRewardCell->cache();
        mRewardCell = nullptr;
    }
}
