/*
 * Runs the side panel with two pages that exclude each other, the boss list with the anger gauge
 * and the hurt ranking, next to the activity task. Activation always opens the boss page, and the
 * two page handlers swap visibility and then refill what they show. Model changes come in through
 * listenModels and task changes through global events. The boss rows and their countdown timer
 * belong to mBossList, which uses this window as its owner, so configUI must create it before
 * events are bound and deactive must stop it.
 */
#include "game/boss/devilSquare/view/DevilSquareSceneInfo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/boss/BossConst.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/scene/SceneManager.h"
#include "game/task/TaskEvents.h"

namespace {
using LE = DevilSquareManager::LocalEvent;
namespace U = DevilSquareViewUtil;
} // namespace

DevilSquareSceneInfo::~DevilSquareSceneInfo() = default;

std::string DevilSquareSceneInfo::myAngerText(int64_t anger) {
    return "我贡献的怒气：<font color='#fffa73'>" + std::to_string(anger) + "</font>";
}

std::string DevilSquareSceneInfo::taskLine(std::string_view goal, int64_t count, int64_t target) {
    std::string line = "<font color='#ffffff'>";
    line += goal;
    line += "</font><font color='#74fd54'> " + std::to_string(count) + "</font><font color='#ffffff'>/" +
            std::to_string(target) + "</font>";
    return line;
}

void DevilSquareSceneInfo::configUI() {
    TeamAndAutoView::configUI();
    // The list reports a tapped row through this callback. It is created here because
    // bindAllEvents, active and deactive all use mBossList without a null check.
    mBossList = std::make_unique<DevilSquareBossList>(*this, DevilSquareBossList::Style::Panel,
                                                      [this](int64_t tid) { onClickBossStateHandler(tid); });
    mBossList->configUI(getWidget<engine::GridView>("gridState"), getWidget("bossStateTemplate"));
    mBossArea = getWidget("bossArea");
    mHurtArea = getWidget("hurtArea");
    mGridHurt = getWidget<engine::GridView>("gridHurt");
    auto hurtTemplate = getWidget("hurtTemplate");
    // The grid is given the template while it is visible; hiding it afterwards keeps the template
    // itself out of the panel.
    hurtTemplate->setVisible(true);
    mGridHurt->setItemModel(hurtTemplate);
    hurtTemplate->setVisible(false);
    mTxtBossName = getWidget<engine::Label>("txtBossName");
    mTxtMyName = getWidget<engine::Label>("txtMyName");
    mTxtMyHurt = getWidget<engine::Label>("txtMyHurt");
    mTxtAnger = getWidget<engine::Label>("txtAnger");
    mBarAnger = getWidget<engine::ProgressBar>("barAnger");
    mTxtMyAnger = getWidget<engine::RichLabel>("txtMyAnger");
    mTaskArea = getWidget("taskArea");
    mTxtElite = getWidget<engine::RichLabel>("txtElite");
    mTxtBoss = getWidget<engine::RichLabel>("txtBoss");
    // Neutral values stand in the gauge and texts until onShowBossListHandler reads the real ones.
    U::setBar(*mBarAnger, 0, false);
    mTxtAnger->setText("0/0");
    mTxtMyAnger->setText(myAngerText(0));
    setAutoPanel(*getWidget("basePanel"));
}

void DevilSquareSceneInfo::active(const ViewArgs& args) {
    TeamAndAutoView::active(args);
    onShowBossListHandler();
}

bool DevilSquareSceneInfo::deactive() {
    const bool done = TeamAndAutoView::deactive();
    // The base result is held back so that the countdown stops whatever the base class answers.
    mBossList->stop();
    return done;
}

void DevilSquareSceneInfo::dtor() {
    // Leaving the model here covers the case where the global handlers were not removed first;
    // mListening keeps a repeated call from doing the work twice.
    listenModels(false);
    TeamAndAutoView::dtor();
}

void DevilSquareSceneInfo::bindAllEvents() {
    TeamAndAutoView::bindAllEvents();
    bindEvent<&DevilSquareSceneInfo::onShowBossListHandler>(getWidget("btnChangeBoss"), engine::WidgetEvents::Clicked);
    bindEvent<&DevilSquareSceneInfo::onShowBossHurtHandler>(getWidget("btnChangeHurt"), engine::WidgetEvents::Clicked);
    bindEvent<&DevilSquareSceneInfo::onClickTaskAreaHandler>(mTaskArea, engine::WidgetEvents::Clicked);
    // The boss grid is bound by the list to its own handlers, whereas the hurt grid below is bound
    // to this window.
    mBossList->bindGrid();
    bindEvent<&DevilSquareSceneInfo::onDetailHurtItemEnterHandler>(mGridHurt, engine::WidgetEvents::ItemEnter);
}

void DevilSquareSceneInfo::unbindAllEvents() { TeamAndAutoView::unbindAllEvents(); }

void DevilSquareSceneInfo::addAllGlobalEventHandler() {
    TeamAndAutoView::addAllGlobalEventHandler();
    listenModels(true);
    addGlobalEventHandler<&DevilSquareSceneInfo::onTaskUpdateHandler>(Event::TASK_UPDATE);
    addGlobalEventHandler<&DevilSquareSceneInfo::onTaskListChangeHandler>(Event::TASK_LIST_CHANGE);
}

void DevilSquareSceneInfo::removeAllGlobalEventHandler() {
    TeamAndAutoView::removeAllGlobalEventHandler();
    listenModels(false);
}

void DevilSquareSceneInfo::listenModels(bool on) {
    if (!mListening.turn(on)) {
        return;
    }
    // Joining and leaving share these two calls, so each handler listed is removed by the same
    // line that added it.
    U::followBossStates<&DevilSquareSceneInfo::onBossStateListChangeHandler,
                        &DevilSquareSceneInfo::onAngerChangeHandler, &DevilSquareSceneInfo::onMyAngerChangeHandler>(
        on, this);
    U::followHurt<&DevilSquareSceneInfo::onBossHurtChangeHandler, &DevilSquareSceneInfo::onMyHurtChangeHandler>(on,
                                                                                                                this);
}

void DevilSquareSceneInfo::onShowBossListHandler() {
    mHurtArea->setVisible(false);
    mBossArea->setVisible(true);
    // The list is rebuilt on each opening of the page, which also restarts its countdowns. The
    // gauge is set without animation, as opening the page is not a change of anger.
    mBossList->updateBossList();
    showAnger(false);
    onMyAngerChangeHandler();
    updateTaskContent();
}

void DevilSquareSceneInfo::onShowBossHurtHandler() {
    // The name is cleared because the engaged boss may have changed since it was written;
    // onBossHurtChangeHandler fills it at the next ranking change. The boss list's timer keeps
    // running behind this page, as only deactive stops it.
    mTxtBossName->setText("");
    mHurtArea->setVisible(true);
    mBossArea->setVisible(false);
    updateDetailHurt();
}

void DevilSquareSceneInfo::onClickTaskAreaHandler() { U::clickDevilTask(); }

// A tap moves nothing here: it announces the boss's template id through the manager's FIND_BOSS
// event and leaves the reaction to the listeners.
void DevilSquareSceneInfo::onClickBossStateHandler(int64_t tid) { service<DevilSquareManager>().dispatchEvent(LE::FIND_BOSS, tid); }

void DevilSquareSceneInfo::showAnger(bool animate) { U::showAnger(*mTxtAnger, *mBarAnger, animate); }

void DevilSquareSceneInfo::onMyAngerChangeHandler() { mTxtMyAnger->setText(myAngerText(service<DevilSquareManager>().getMyAnger())); }

void DevilSquareSceneInfo::updateDetailHurt() {
    const size_t n = U::triggerHurtCount();
    // The count goes in before the reload, and the rows then get their texts in
    // onDetailHurtItemEnterHandler.
    mGridHurt->setItemCount(n);
    mGridHurt->reloadData();
    // The own row is hidden only while the ranking is empty; a single record is enough to show it.
    mTxtMyName->setVisible(n >= 1);
    mTxtMyHurt->setVisible(n >= 1);
}

void DevilSquareSceneInfo::onDetailHurtItemEnterHandler(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    const BossHurtRecord* record = U::triggerHurtAt(e.index);
    // Searching from the row's own item keeps labels of other rows out of reach. A missing label
    // is skipped and a missing record blanks the text; a record with rank 2 gives "2." followed by
    // the name.
    if (auto name = e.item->seek<engine::Label>("txtName")) {
        name->setText(record ? std::to_string(record->rank) + "." + record->player_name : std::string());
    }
    if (auto hurt = e.item->seek<engine::Label>("txtHurt")) {
        hurt->setText(record ? U::hurtText(record->hurt) : std::string());
    }
}

void DevilSquareSceneInfo::onBossHurtChangeHandler() {
    const auto trigger = service<BossManager>().getBossTidForTrigger();
    // No engaged boss can mean an empty optional or an id of 0 or less; in both cases the name is
    // left alone.
    if (trigger && *trigger > 0) {
        // A template missing from the scene's table keeps the name as it stood.
        if (const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(*trigger)) {
            mTxtBossName->setText(monster->getName());
        }
    }
    // The ranking is reloaded even without an engaged boss or a known name, so the rows and the
    // own row's visibility follow the current count.
    updateDetailHurt();
}

void DevilSquareSceneInfo::onMyHurtChangeHandler() {
    const BossHurtRecord& own = service<DevilSquareManager>().getMyHurt(service<BossManager>().getBossTidForTrigger());
    // The labels are written even while the hurt page is hidden; whether they show is decided in
    // updateDetailHurt.
    mTxtMyName->setText(U::rankName(own.rank, own.player_name));
    mTxtMyHurt->setText(U::hurtText(own.hurt));
}

void DevilSquareSceneInfo::onTaskUpdateHandler(const TaskVo& task) {
    if (U::isDevilTask(task)) {
        updateTaskContent();
    }
}

void DevilSquareSceneInfo::onTaskListChangeHandler(const std::vector<TaskVo>& tasks) {
    // Whichever task matches, the goals are read again as a whole, so the callback takes no
    // argument.
    U::eachDevilTask(tasks, [this] { updateTaskContent(); });
}

void DevilSquareSceneInfo::updateTaskContent() {
    const U::DevilTaskGoals goals = U::getDevilTaskGoals();
    // line dereferences goals.task and is therefore called only after the goal in question was
    // found to be set.
    auto line = [&](const SubTaskVo& sub) {
        return taskLine(U::goalText(*goals.task, sub), sub.getCount(), U::goalTarget(*goals.task, sub));
    };
    if (goals.first) {
        mTxtElite->setText(line(*goals.first));
    }
    // The second goal is optional, so its label is hidden instead of keeping an old line. A count
    // of 3 against a target of 10 ends the line in " 3/10".
    mTxtBoss->setVisible(goals.second != nullptr);
    if (goals.second) {
        mTxtBoss->setText(line(*goals.second));
    }
    // The area needs a first goal and a stage that is not a boss stage; this also hides the first
    // label's old text when there is no goal.
    mTaskArea->setVisible(goals.first != nullptr && !U::isBossStage(service<DevilSquareManager>().getActivityState()));
}
