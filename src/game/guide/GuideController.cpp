/*
 * Turns task, bag, module icon and guide events into steps of the tutorial, while GuideManager
 * holds the current guide and step. Task lists and single task changes meet in
 * onTaskStateChangeHandler, and taps on a task go to onTaskTouchChangeHandler. Both can reach
 * guideModuleStartHandler, which ends the old guide, stores the new one and announces it.
 * mFirstList means that the first full task list since a reset has not been walked yet; until then
 * NoTouch guides do not start by themselves. A disconnect or a game restart sets it again.
 */
#include "game/guide/GuideController.h"

#include <algorithm>
#include <array>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/ModulesDefine.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideHooks.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/BagUpdateRecord.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/soulcard/model/SouldCardManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskFlowManager.h"
#include "game/task/model/TaskManager.h"

namespace {

using namespace GuideConst::GuideType;
using TaskConst::TaskEvent;
using TaskConst::TaskGuideType;
using TaskConst::TaskState;
using Row = GuideController::StartRow;

// Guides announced by their start event alone. `CampLand`, `Colosseum` and `PetEquip` act
// otherwise (see announce).
constexpr auto kStartTable = std::to_array<Row>({
    {PlaceBoss, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss2, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss3, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss4, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss5, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss6, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss7, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss8, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss9, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss10, &Event::GUIDE_EVENT_PLACEBOSS},
    {PlaceBoss11, &Event::GUIDE_EVENT_PLACEBOSS},
    {LearnSkill, &Event::GUIDE_EVENT_SKILL},
    {LearnSkill2, &Event::GUIDE_EVENT_SKILL},
    {LearnSkill3, &Event::GUIDE_EVENT_SKILL},
    {LearnSkill4, &Event::GUIDE_EVENT_SKILL},
    {LearnRune, &Event::GUIDE_EVENT_SKILL},
    {ShopBuySkill, &Event::GUIDE_EVENT_BUY_SKILL_BOOK},
    {ShopBuySkill2, &Event::GUIDE_EVENT_BUY_SKILL_BOOK},
    {ShopBuySkill3, &Event::GUIDE_EVENT_BUY_SKILL_BOOK},
    {TavrinCoin, &Event::GUIDE_EVENT_TAVRINCOIN},
    {TavrinCoin2, &Event::GUIDE_EVENT_TAVRINCOIN},
    {SingleBoss, &Event::GUIDE_EVENT_SINGLEBOSS},
    {SingleBoss2, &Event::GUIDE_EVENT_SINGLEBOSS},
    {SingleBoss3, &Event::GUIDE_EVENT_SINGLEBOSS},
    {SingleBoss4, &Event::GUIDE_EVENT_SINGLEBOSS},
    {SingleBossAgain, &Event::GUIDE_EVENT_SINGLEBOSS},
    {SingleBossAgain2, &Event::GUIDE_EVENT_SINGLEBOSS},
    {QuickMove, &Event::GUIDE_EVENT_QUICKMOVE},
    {QuickMove2, &Event::GUIDE_EVENT_QUICKMOVE},
    {QuickMove3, &Event::GUIDE_EVENT_QUICKMOVE},
    {GrowDup, &Event::GUIDE_EVENT_GROW_DUP},
    {GrowDup2, &Event::GUIDE_EVENT_GROW_DUP},
    {StrengThen, &Event::GUIDE_EVENT_STRENGTHEN},
    {StrengThen1, &Event::GUIDE_EVENT_STRENGTHEN},
    {StrengThen2, &Event::GUIDE_EVENT_STRENGTHEN},
    {Demons, &Event::GUIDE_EVENT_DEMONS_DUP},
    {Demons1, &Event::GUIDE_EVENT_DEMONS_DUP},
    {Demons2, &Event::GUIDE_EVENT_DEMONS_DUP},
    {Demons3, &Event::GUIDE_EVENT_DEMONS_DUP},
    {Demons4, &Event::GUIDE_EVENT_DEMONS_DUP},
    {Pet, &Event::GUIDE_EVENT_PET},
    {RidingHorse, &Event::GUIDE_EVENT_RIDINGHORSE},
    {Tower, &Event::GUIDE_EVENT_TOWER},
    {Tower2, &Event::GUIDE_EVENT_TOWER},
    {Stone, &Event::GUIDE_EVENT_STONE},
    {EquipSynthesis, &Event::GUIDE_EVENT_EQUIP_SYNTHESIS},
    {ShopBuyDefend, &Event::GUIDE_EVENT_SHOP_BUY_DEFEND},
    {Auction, &Event::GUIDE_EVENT_AUCTIONE},
    {AuctionSelling, &Event::GUIDE_EVENT_AUCTIONE},
    {TransferMap0, &Event::OPEN_WORLD_MAP_VIEW},
    {TransferMap1, &Event::OPEN_WORLD_MAP_VIEW},
    {TransferMap2, &Event::OPEN_WORLD_MAP_VIEW},
    {TransferMap3, &Event::OPEN_WORLD_MAP_VIEW},
    {CampChatFace, &Event::GUIDE_CAMP_CHAT_FACE},
    {CampTask, &Event::GUIDE_CAMP_TASK},
    {CampLand, &Event::GUIDE_CAMP_LAND},
    {PetUpgrade, &Event::GUIDE_PET_UPGRADE},
    {PetUpgrade2, &Event::GUIDE_PET_UPGRADE},
    {TimeDreamlandDup1, &Event::GUIDE_EVENT_TIME_DREAM_LANG_DUP},
    {TimeDreamlandDup2, &Event::GUIDE_EVENT_TIME_DREAM_LANG_DUP},
    {TimeDreamlandDup3, &Event::GUIDE_EVENT_TIME_DREAM_LANG_DUP},
    {ForcesMine, &Event::GUIDE_EVENT_FORCES_MINE},
    {ShopBuyNecklace, &Event::GUIDE_EVENT_SHOP_BUY_NECKLACE},
    {GrowArmor, &Event::GUIDE_GROWARMOR},
    {SoulCard, &Event::GUIDE_EVENT_SOUL_CARD},
    {CampPost, &Event::GUIDE_EVENT_CAMP_POST},
    {ShenMoEquip, &Event::GUIDE_EVENT_SHENMO_EQUIP},
    {AsynOneVsOne, &Event::GUIDE_EVENT_ASYN_ONE_VS_ONE},
    {CampLandMap, &Event::GUIDE_EVENT_CAMP_LAND_MAP},
    {ShopBuyDefend1, &Event::GUIDE_EVENT_BUY_DEFEND},
});

// The personal-boss guides end inside the personal-boss dungeon; each arms the exit countdown.
constexpr std::array kExitCountdownGuides{SingleBoss,  SingleBoss2,     SingleBoss3,
                                          SingleBoss4, SingleBossAgain, SingleBossAgain2};

bool contains(const auto& list, int64_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

} // namespace

GuideController::~GuideController() {
    // The modules may already be gone at teardown, hence the lookup that can return null. The
    // listener is removed only if it was really added.
    ModulesDefine* modules = ctx().modulesOrNull();
    if (mBagListening && modules) {
        if (auto* hooks = modules->find<GuideHooks>(); hooks && hooks->removeBagUpdateListener) {
            hooks->removeBagUpdateListener(*this);
        }
    }
}

// Null for a guide without a row in the table, such as Colosseum or PetEquip, which announce
// handles before it gets here.
const EventName<>* GuideController::startEventOf(int64_t guideId) {
    for (const Row& row : kStartTable) {
        if (row.guideId == guideId) {
            return row.event;
        }
    }
    return nullptr;
}

void GuideController::listNotification() {
    addGlobalEventHandler<&GuideController::onTaskDudtListHandler>(Event::TASK_HUDT_UPDATE);
    addGlobalEventHandler<&GuideController::onUpDateTaskListHandler>(Event::TASK_LIST_CHANGE);
    addGlobalEventHandler<&GuideController::onTaskStateChangeHandler>(Event::TASK_UPDATE);
    // An update and the end of a task share one handler, which tells them apart by the task's
    // state.
    addGlobalEventHandler<&GuideController::onTaskStateChangeHandler>(Event::TASK_OVER);
    addGlobalEventHandler<&GuideController::onTaskTouchChangeHandler>(Event::TASK_TOUCH_CHANGE);
    addGlobalEventHandler<&GuideController::onModuleIconFlyEndHandlder>(Event::MODULE_ICON_FLY_END);
    addGlobalEventHandler<&GuideController::onGuideModuleStartHandler>(Event::GUIDE_MODULE_START);
    addGlobalEventHandler<&GuideController::onGuideStepChangeHandler>(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE);
    // The bag hook is optional: without it, or if it refuses, the controller runs on without bag
    // updates and mBagListening is left alone for the destructor to check.
    if (auto* hooks = ctx().modules().find<GuideHooks>();
        hooks && hooks->addBagUpdateListener && hooks->addBagUpdateListener(*this)) {
        mBagListening = true;
    }
}

void GuideController::resetGuides() {
    ctx().modules().get<GuideManager>().reset();
    // The next full task list counts as the first again, so the tasks it brings do not set off
    // NoTouch guides.
    mFirstList = true;
}

void GuideController::onDisconnectedHandler() { resetGuides(); }

void GuideController::onGameRestartedHandler() { resetGuides(); }

// The one path by which a guide normally starts. The order matters: the end event goes out while
// the old guide is still the current one, then id and step are stored, and the announcement comes
// last, so that whoever answers it finds the new guide in place.
void GuideController::guideModuleStartHandler(int64_t guideId, std::optional<int64_t> stepId) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    dispatchGlobalEvent(Event::GUIDE_MODULE_END, true);
    guide.setCurrentGuideTid(guideId);
    guide.setCurrentGuideStepId(stepId);
    if (const GuideManager::Row row = guide.getGuideBaseDicByGuideTid(guideId)) {
        const TaskBaseVo* task = ctx().modules().get<TaskManager>().getTaskBaseVoById(row->getTaskTid());
        // Only a guide tied to a main quest stops auto fight. A guide without a row or a task
        // skips this and is still announced.
        if (task && task->getTaskType() == TaskConst::TaskType::Main) {
            dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
        }
    }
    announce(guideId);
}

// Colosseum and PetEquip open their feature directly instead of sending a start event. Other
// guides send the event from the table, and one that has none there is stored as current without
// any announcement.
void GuideController::announce(int64_t guideId) {
    if (guideId == Colosseum) {
        startColosseumDupGuide();
        return;
    }
    if (guideId == PetEquip) {
        startPetEeuipGuide();
        return;
    }
    if (guideId == CampLand) {
        const SceneTypeManager& scenes = ctx().modules().get<SceneTypeManager>();
        // In these scenes the CampLand guide stays set as current, but its start event is held
        // back.
        if (scenes.isInCampHome() || scenes.isTaskDupScene()) {
            return;
        }
    }
    if (const EventName<>* event = startEventOf(guideId)) {
        dispatchGlobalEvent(*event);
    }
}

void GuideController::startColosseumDupGuide() {
    // The step is set before the link opens, so the feature opens with step 3 already current.
    ctx().modules().get<GuideManager>().setCurrentGuideStepId(GuideConst::GuideStep::Three, true);
    ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Colosseum);
}

void GuideController::startPetEeuipGuide() {
    ctx().modules().get<GuideManager>().setCurrentGuideStepId(GuideConst::GuideStep::Two, true);
    ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::PetEquip);
}

// Chooses by the row's open mode. A NeedTouch guide only has its task's effect signalled and waits
// for the tap, which arrives in onTaskTouchChangeHandler; a NoTouch guide starts at step 1 at
// once, except while the first list is being read.
void GuideController::taskGuideEffectChange(int64_t guideId) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    const GuideManager::Row row = guide.getGuideBaseDicByGuideTid(guideId);
    if (!row) {
        return;
    }
    if (row->getOpenMode() == GuideConst::OpenModeType::NeedTouch) {
        // A guide that is already running needs no signal to be tapped.
        if (guideId != guide.getCurrentGuideTid()) {
            dispatchGlobalEvent(Event::GUIDE_MODULE_EFFECT_CHANGE, row->getTaskTid());
        }
        return;
    }
    if (row->getOpenMode() == GuideConst::OpenModeType::NoTouch && !mFirstList) {
        guideModuleStartHandler(guideId, GuideConst::GuideStep::One);
        // QuickMove also sets its task going, without waiting for a tap.
        if (guideId == QuickMove) {
            dispatchGlobalEvent(Event::DO_TASK, Event::DoTaskRecord{row->getTaskTid()});
        }
    }
}

void GuideController::onTaskDudtListHandler(const std::vector<TaskVo>& tasks) {
    // In this scene the list itself is not walked. The task of the ShopBuyDefend row decides
    // alone, and it starts a different guide, ShopBuyDefend1. The early return also leaves
    // mFirstList as it was.
    if (ctx().modules().get<SceneTypeManager>().isInTimeDreamlandScene()) {
        GuideManager& guide = ctx().modules().get<GuideManager>();
        const GuideManager::Row row = guide.getGuideBaseDicByGuideTid(ShopBuyDefend);
        const TaskVo* task = row ? ctx().modules().get<TaskManager>().getTaskById(row->getTaskTid()) : nullptr;
        // Lists can arrive again and again, so ShopBuyDefend1 is not restarted while it is current
        // at a step other than 0. At step 2, for example, a new list changes nothing.
        if (task && task->getState() < TaskState::Finish &&
            (guide.getCurrentGuideTid() != ShopBuyDefend1 || guide.getCurrentGuideStepId() == 0)) {
            guideModuleStartHandler(ShopBuyDefend1, GuideConst::GuideStep::One);
        }
        return;
    }
    for (const TaskVo& task : tasks) {
        onTaskStateChangeHandler(task);
    }
    // Cleared only after the loop, because the handler called for each task reads it.
    mFirstList = false;
}

void GuideController::onUpDateTaskListHandler(const std::vector<TaskVo>& tasks) {
    // Changes that come before the first full list are dropped; that list brings the tasks' states
    // itself.
    if (mFirstList || ctx().modules().get<SceneTypeManager>().isInTimeDreamlandScene()) {
        return;
    }
    for (const TaskVo& task : tasks) {
        onTaskStateChangeHandler(task);
    }
}

// Moves the guide to its last step and, if asked, one beyond. With a step count of 4 it sets step
// 4 and then step 5, as two separate calls.
void GuideController::finishRunningGuide(int64_t stepCount, bool pastTheEnd) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    guide.setCurrentGuideStepId(stepCount, true);
    if (pastTheEnd) {
        guide.setCurrentGuideStepId(stepCount + 1, true);
    }
}

// The dropped guide is not recorded as finished.
void GuideController::dropRunningGuide() {
    // The end event goes out before the id is cleared, while GuideManager still names the guide
    // that is ending.
    dispatchGlobalEvent(Event::GUIDE_MODULE_END, std::nullopt);
    ctx().modules().get<GuideManager>().setCurrentGuideTid(0);
}

// Matches a task's new state against the guide row tied to that task. The part before stepCount
// keeps the trigger and icon state, the middle starts, advances or drops a guide according to the
// task's guide kind, and the last part closes a finished dungeon guide. A task without a row can
// still drop the guide or close the effect.
void GuideController::onTaskStateChangeHandler(const TaskVo& task) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    const int64_t taskId = task.getTaskId();
    const TaskState state = task.getState();
    const TaskGuideType kind = task.getGuideShowType();
    const GuideManager::Row row = guide.getGuideBaseDicByTaskTid(taskId);
    const bool finished = state >= TaskState::Finish;

    // Stands before the check of the kind, so finishing this task starts GrowArmor at step 2
    // whatever guide kind the task has. The event comes back through onGuideModuleStartHandler.
    if (taskId == TaskConst::Guide_GrowArmor && finished) {
        dispatchGlobalEvent(Event::GUIDE_MODULE_START, GrowArmor, std::optional<int64_t>(GuideConst::GuideStep::Two));
    }
    if (kind < TaskGuideType::FirstTask) {
        return;
    }
    if (row) {
        // A running guide is left alone.
        if (row->getGuideTid() == guide.getCurrentGuideTid() && guide.getCurrentGuideStepId() > 1 && !finished) {
            // Running means step 2 or later. At step 0 or 1 the guide may be started anew, and a
            // finished task passes on so that its guide can be closed.
            return;
        }
        if (row->getIsOpenTrigger()) {
            // The trigger is held while the task is open and cleared with null once it is
            // finished.
            guide.setOpenTriggerInfo(finished ? nullptr : row);
        }
        // Rows with relevance set are left out here; onModuleIconFlyEndHandlder sets the same
        // state when an icon has landed.
        if (mFirstList && !row->getRelevance()) {
            guide.setFlyIconStateGuideTid(row->getGuideTid());
        }
    }
    const auto stepCount = row ? static_cast<int64_t>(row->getGuideStepCount()) : 0;
    // A guide starts only in the exact task state its row names, not in a later one.
    const bool atTriggerState = row && row->getTaskState() == static_cast<int64_t>(state);
    if (kind == TaskGuideType::NormalTask) {
        // A row with relevance set passes only while the first list is read. NoTouch guides are
        // held back then, so for such a row the call below can only signal a NeedTouch effect.
        if (row && !finished && (!row->getRelevance() || mFirstList) && atTriggerState) {
            // Pet goes straight to step 2, without regard to its open mode or to the first list.
            if (row->getGuideTid() == Pet) {
                guideModuleStartHandler(Pet, GuideConst::GuideStep::Two);
            } else {
                taskGuideEffectChange(row->getGuideTid());
            }
        }
        if (state == TaskState::Finish && row) {
            // PlaceBoss goes to the fixed step 4 when its task is finished, not to the last step
            // its row counts, and the row's end flag is not consulted.
            if (row->getGuideTid() == PlaceBoss) {
                guide.setCurrentGuideStepId(GuideConst::GuideStep::Four, true);
            } else {
                guide.setCurrentGuideStepId(stepCount, true);
                if (row->getGuideTid() == CampChatFace) {
                    dispatchGlobalEvent(Event::GUIDE_MODULE_END, std::nullopt);
                }
                // With the flag set the guide moves past its end: a guide of 3 steps is set to 3
                // and then to 4.
                if (row->getTaskFinishIsEndGuide()) {
                    guide.setCurrentGuideStepId(stepCount + 1, true);
                }
            }
        }
        // A task that submits itself passes this state on its own, so its guide is not dropped
        // here.
        if (state > TaskState::Finish && !task.getAutoSubmit()) {
            dropRunningGuide();
        }
    } else if (kind == TaskGuideType::RepeatGuide) {
        // A repeat guide starts by itself only in NoTouch mode and never from the first list.
        // Unlike a normal task, it gets no effect signal in NeedTouch mode.
        if (row && atTriggerState && !row->getRelevance() && !mFirstList &&
            row->getOpenMode() == GuideConst::OpenModeType::NoTouch) {
            guideModuleStartHandler(row->getGuideTid(), GuideConst::GuideStep::One);
        }
        if (state == TaskState::Finish && row) {
            finishRunningGuide(stepCount, row->getTaskFinishIsEndGuide());
        }
        if (state > TaskState::Finish && !task.getAutoSubmit()) {
            dropRunningGuide();
        }
    } else if (kind == TaskGuideType::FirstTask && finished) {
        // A first task has no guide steps to advance; finishing it only closes the effect.
        dispatchGlobalEvent(Event::CLOSE_GUIDE_EFFECT);
    }

    // Applies to each kind that got past the check above, after the guide's steps have been moved
    // on.
    if (finished && task.getShowCloseGuide()) {
        dispatchGlobalEvent(Event::GUIDE_EVENT_DUP_CLOSE);
        if (row && contains(kExitCountdownGuides, row->getGuideTid())) {
            // The time is sent as seconds remaining. The callback is bound to this controller, so
            // it replaces the panel's usual exit event and does not run once the controller is
            // gone.
            ExitParams params;
            params.time = kSingleBossExitSeconds;
            params.callBack = OwnerCallBack(&GuideController::sendExitSelfBossMap, this);
            dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::optional<ExitParams>(std::move(params)));
        }
    }
}

// Asks the server to leave the dungeon; run by the exit panel at zero or on a tap.
void GuideController::sendExitSelfBossMap() { sendNetMsg(SingleBossProtocol::CS_EXIT_SELF_BOSS_MAP()); }

// A tap either carries out the task, starts its guide, or does both, depending on the kind, the
// first subtask and the state.
void GuideController::onTaskTouchChangeHandler(const TaskVo& task) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    const int64_t taskId = task.getTaskId();
    const TaskGuideType kind = task.getGuideShowType();
    if (taskId == TaskConst::QuickGuide_TaskId) {
        const RoleVo& role = ctx().modules().get<RoleManager>().getRoleVo();
        // The quick-move guide starts only with full endurance. The handler goes on afterwards, so
        // the tap still has its usual effect.
        if (role.getEndurance() == role.getMaxEndurance()) {
            guideModuleStartHandler(QuickMove3, GuideConst::GuideStep::One);
        }
    }
    if (kind < TaskGuideType::FirstTask) {
        return;
    }
    if (kind == TaskGuideType::FirstTask) {
        dispatchGlobalEvent(Event::DO_TASK, Event::DoTaskRecord{taskId});
        return;
    }
    const auto& subs = task.getSubTaskList();
    // Only the first subtask counts; a task without subtasks gives None and matches none of the
    // kinds below.
    const TaskEvent first = subs.empty() ? TaskEvent::None : subs.front().getEventType();
    if (first == TaskEvent::Talk || first == TaskEvent::Talk_Sel || first == TaskEvent::Convoy_Props) {
        // No return here: talk and convoy tasks are carried out at once, and a guide tied to them
        // can still start below.
        dispatchGlobalEvent(Event::DO_TASK, Event::DoTaskRecord{taskId});
    }
    const GuideManager::Row row = guide.getGuideBaseDicByTaskTid(taskId);
    if (!row) {
        return;
    }
    // A finished task has nothing left to guide, so the tap carries it out instead of starting the
    // guide again.
    if (task.getState() >= TaskState::Finish) {
        dispatchGlobalEvent(Event::DO_TASK, Event::DoTaskRecord{taskId});
        return;
    }
    // With the card already there, the guide jumps to step 7 and opens the feature. This goes
    // around guideModuleStartHandler, so no end event, no stop of auto fight and no start event
    // are sent.
    if (row->getGuideTid() == SoulCard && ctx().modules().get<SouldCardManager>().zhuanshengHasCard(1)) {
        guide.setCurrentGuideTid(SoulCard);
        guide.setCurrentGuideStepId(GuideConst::GuideStep::Seven, true);
        ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::SoulCard);
        return;
    }
    guideModuleStartHandler(row->getGuideTid(), GuideConst::GuideStep::One);
}

void GuideController::onModuleIconFlyEndHandlder(const int64_t& functionId) {
    const ModuleOpenVo* record = ctx().modules().get<ModuleOpenManager>().getModuleOpenTidCfgDic(functionId);
    // An id of 0 or below means that the opened function has no guide.
    if (!record || record->getGuideTid() <= 0) {
        return;
    }
    // Set before the effect change, which may start the guide straight away.
    ctx().modules().get<GuideManager>().setFlyIconStateGuideTid(record->getGuideTid());
    taskGuideEffectChange(record->getGuideTid());
}

void GuideController::onGuideModuleStartHandler(const int64_t& guideId, const std::optional<int64_t>& stepId) {
    guideModuleStartHandler(guideId, stepId);
}

void GuideController::onGuideStepChangeHandler(const int64_t& step, const std::optional<bool>& isContinue,
                                               const std::optional<bool>& noClose,
                                               const std::optional<bool>& keepEffect) {
    ctx().modules().get<GuideManager>().setCurrentGuideStepId(step, isContinue);
    // The view closes unless noClose is given as true; an absent value counts as false. keepEffect
    // is passed on as it came, absent included.
    if (!noClose.value_or(false)) {
        dispatchGlobalEvent(Event::CLOSE_GUIDE_VIEW, keepEffect);
    }
}

// Every worn piece that left the bag is looked at: wearing a guide piece interrupts the main
// quest's guide whatever else changed in the same update.
void GuideController::onBagUpdateHandler(const BagUpdateRecord& record) {
    TaskManager& tasks = ctx().modules().get<TaskManager>();
    const auto& main = tasks.getMainTaskData();
    // Nothing to interrupt without a main quest, or when the task flow has no row for it.
    if (!main || !ctx().modules().get<TaskFlowManager>().getTaskFlowBaseVo(main->getTaskId())) {
        return;
    }
    for (const auto& item : record.del_list) {
        // Null entries are skipped, and both the type and the template id must match. One hit is
        // enough, since the flag is simply set to true.
        if (item && PropsConst::isRoleEquip(item->getType()) &&
            contains(GuideConst::EQUIP_GUIDE_LIST, item->getTid())) {
            tasks.setPassivityInterruptGuide(true);
            return;
        }
    }
}
