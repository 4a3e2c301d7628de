/*
 * Drives the guide controller through the bus and by direct calls, then checks two results: the
 * events it raises, in order, and the guide id and step left in the guide manager. The fixture
 * builds a client over a small generated guide table and item table, and a recorder turns the
 * listened events into text lines. Task records reach the controller as updates, taps or whole
 * lists, and their task id selects the row of the guide concerned. The controller begins in a
 * waiting state that lasts until a first task list has been handled, so tests of normal play send
 * an empty list before anything else. Loops over cases share one controller, so they either reset
 * it or build on the state the previous case left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/UserStorage.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/bag/model/BagManager.h"
#include "game/chat/ChatEvents.h"
#include "game/common/CommonEvents.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/soulcard/model/SouldCardManager.h"
#include "game/task/TaskConst.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskFlowManager.h"
#include "game/task/model/TaskManager.h"
#include "guide/GuideRes.h"

namespace {

using Lines = std::vector<std::string>;
namespace Type = GuideConst::GuideType;
using TaskConst::TaskGuideType;
using TaskConst::TaskState;

// Guides of no name: 101 starts by itself (four steps), 102 waits for a tap on its task, 103
// waits for its icon's flight, 104 ends with its task, 105 is a repeated guide.
constexpr int64_t kSelf = 101, kTouch = 102, kIcon = 103, kEnding = 104, kRepeat = 105;
// Registered below as a worn piece but used as an id outside the guide equipment list, so the bag
// test can show that the kind alone is not enough.
constexpr int64_t kOtherPiece = 424242;

// Writes one Lua row in which only the id and the type vary; the other fields are fixed filling.
// The row ends with a comma and a newline, so rows can be joined directly between the braces of
// the table.
std::string itemRow(int64_t tid, int64_t type) {
    return "    [" + std::to_string(tid) + "] = { name = \"件\", type = " + std::to_string(type) +
           ", subtype = 1, sub_subtype = 0, sort = 1, job = 0, min_level = 1, max_num = 1, is_batch = 0, "
           "default_color = 1, icon = {1}, uicode = 0, bag_fastuse = 0, access = {} },\n";
}

// Resource set for all tests here. A record for task 5001 addresses guide 101 because that row
// names it, while 5098, 5099 and 6000 appear in no row and stand for tasks without a guide.
// Changing a task id, mode or step count here changes the expected lines and steps further down.
FixtureOptions controllerRes() {
    using PropsConst::PropsType::Normal;
    using PropsConst::PropsType::RoleEquip;
    // The step counts decide the expected results: finishing a task moves its guide to the last
    // step, so guide 101 goes to 4. PlaceBoss has seven steps, which makes its special jump to
    // step 4 distinguishable from a jump to the end.
    FixtureOptions options = guideRes({
        {.guideId = kSelf, .taskId = 5001, .openMode = 1, .steps = 4},
        {.guideId = kTouch, .taskId = 5002, .openMode = 2, .steps = 3, .openTrigger = true},
        {.guideId = kIcon, .taskId = 5003, .openMode = 1, .steps = 2, .relevance = true},
        {.guideId = kEnding, .taskId = 5004, .openMode = 1, .steps = 4, .endGuide = true},
        {.guideId = kRepeat, .taskId = 5010, .openMode = 1, .steps = 3},
        {.guideId = Type::PlaceBoss, .taskId = 5005, .openMode = 2, .steps = 7},
        {.guideId = Type::CampLand, .taskId = 5006, .openMode = 1, .steps = 2},
        {.guideId = Type::SoulCard, .taskId = 5007, .openMode = 2, .steps = 7},
        {.guideId = Type::Pet, .taskId = 5008, .openMode = 2, .steps = 3},
        {.guideId = Type::SingleBoss, .taskId = 5009, .openMode = 2, .steps = 3},
        {.guideId = Type::QuickMove, .taskId = 5011, .openMode = 1, .steps = 2},
        {.guideId = Type::CampChatFace, .taskId = 5012, .openMode = 2, .steps = 2},
        {.guideId = Type::ShopBuyDefend, .taskId = 5013, .openMode = 2, .steps = 4},
    });
    // Gives the bag test its three kinds of item: a worn piece outside the list, a listed id that
    // is a plain item, and a listed id that is a worn piece. The last one alone meets both
    // conditions for an interruption.
    options.files.emplace_back("config/item_data.tbl", "local item_data = {\n" + itemRow(kOtherPiece, RoleEquip) +
                                                           itemRow(GuideConst::EQUIP_GUIDE_LIST[0], Normal) +
                                                           itemRow(GuideConst::EQUIP_GUIDE_LIST[1], RoleEquip) +
                                                           "}\nreturn item_data\n");
    return options;
}

// The defaults describe an ordinary guide task that the player hands in. The auto-submit flag
// matters for the handed-in state: with it set, the running guide is expected to stay.
TaskVo task(int64_t id, TaskState state, TaskGuideType kind = TaskGuideType::NormalTask, bool autoSubmit = false) {
    TaskVo t(id, state);
    t.setGuideShowType(kind);
    t.setAutoSubmit(autoSubmit);
    return t;
}

// The client must stay the first member, because the references and the recorder are taken from it
// as they are initialised. Members are destroyed in reverse, so the recorder goes before the bus
// it listens to. Every test gets a fresh fixture.
struct GuideControllerTest : ::testing::Test {
    ClientFixture t{controllerRes(), Start::NoWindows};
    GuideManager& guide = t.module<GuideManager>();
    GuideController& controller = t.module<GuideController>();
    // Events missing from this list never show up in the recorded lines, so an empty result says
    // nothing about them. A test that needs another event must add it here or create its own
    // recorder, as the start-table test does.
    BusRecorder bus{t.bus(),
                    Event::GUIDE_MODULE_END,
                    Event::STOP_AUTO_FIGHT,
                    Event::GUIDE_MODULE_EFFECT_CHANGE,
                    Event::DO_TASK,
                    Event::CLOSE_GUIDE_EFFECT,
                    Event::CLOSE_GUIDE_VIEW,
                    Event::GUIDE_EVENT_GUIDE_UPDATE,
                    Event::GUIDE_MODULE_START,
                    Event::GUIDE_EVENT_DUP_CLOSE,
                    Event::COMMON_EXIT_INFO,
                    Event::GUIDE_EVENT_PET,
                    Event::GUIDE_CAMP_LAND,
                    Event::GUIDE_EVENT_QUICKMOVE,
                    Event::GUIDE_EVENT_SINGLEBOSS,
                    Event::GUIDE_EVENT_BUY_DEFEND};

    // Takes the lines and leaves the recorder empty, so every call reports what was raised since
    // the last take or clear. Calling it twice in a row gives an empty second result.
    Lines events() { return std::exchange(bus.lines, {}); }
    // An empty list is enough to end the waiting state, provided the scene is not the time
    // dreamland, where a list does not count as the first one.
    void pastFirstList() {
        t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, std::vector<TaskVo>{});
        bus.clear();
    }
    // Puts a guide at a given step without going through a start. The flag lets the guide be
    // placed on its last step, as the cases running at step 4 of 4 need, and the clear removes
    // what the setters raised. Calling it with 0 and 0 leaves no guide running.
    void at(int64_t id, int64_t step) {
        guide.setCurrentGuideTid(id);
        guide.setCurrentGuideStepId(step, true);
        bus.clear();
    }
    void update(const TaskVo& vo) { t.bus().dispatchEvent(Event::TASK_UPDATE, vo); }
    // A tap is more than an update: task 5002 is merely marked by an update, while a tap on it
    // makes guide 102 current.
    void tapTask(const TaskVo& vo) { t.bus().dispatchEvent(Event::TASK_TOUCH_CHANGE, vo); }
    // Guide id and step together; a pair of zeros means that no guide is running.
    std::pair<int64_t, int64_t> current() { return {guide.getCurrentGuideTid(), guide.getCurrentGuideStepId()}; }
    static std::string n(int64_t v) { return std::to_string(v); }
};

// Every named guide the table announces raises its own event and nothing else.
TEST_F(GuideControllerTest, EachStartTableRowRaisesItsEvent) {
    struct Case {
        int64_t guide;
        const char* event;
    };
    // Several ids share one event, for example PlaceBoss and PlaceBoss11. The event carries no
    // arguments, so the current guide id is what tells them apart. Many of these ids have no row
    // in the guide table, which shows that announcing does not depend on one.
    const std::vector<Case> cases{
        {Type::PlaceBoss, "GUIDE_EVENT_PLACEBOSS"},
        {Type::PlaceBoss11, "GUIDE_EVENT_PLACEBOSS"},
        {Type::LearnSkill3, "GUIDE_EVENT_SKILL"},
        {Type::LearnRune, "GUIDE_EVENT_SKILL"},
        {Type::ShopBuySkill2, "GUIDE_EVENT_BUY_SKILL_BOOK"},
        {Type::TavrinCoin2, "GUIDE_EVENT_TAVRINCOIN"},
        {Type::SingleBossAgain2, "GUIDE_EVENT_SINGLEBOSS"},
        {Type::QuickMove3, "GUIDE_EVENT_QUICKMOVE"},
        {Type::GrowDup2, "GUIDE_EVENT_GROW_DUP"},
        {Type::StrengThen1, "GUIDE_EVENT_STRENGTHEN"},
        {Type::Demons4, "GUIDE_EVENT_DEMONS_DUP"},
        {Type::RidingHorse, "GUIDE_EVENT_RIDINGHORSE"},
        {Type::Tower2, "GUIDE_EVENT_TOWER"},
        {Type::Stone, "GUIDE_EVENT_STONE"},
        {Type::EquipSynthesis, "GUIDE_EVENT_EQUIP_SYNTHESIS"},
        {Type::ShopBuyDefend, "GUIDE_EVENT_SHOP_BUY_DEFEND"},
        {Type::AuctionSelling, "GUIDE_EVENT_AUCTIONE"},
        {Type::TransferMap0, "OPEN_WORLD_MAP_VIEW"},
        {Type::TransferMap3, "OPEN_WORLD_MAP_VIEW"},
        {Type::CampChatFace, "GUIDE_CAMP_CHAT_FACE"},
        {Type::CampTask, "GUIDE_CAMP_TASK"},
        {Type::CampLand, "GUIDE_CAMP_LAND"},
        {Type::PetUpgrade2, "GUIDE_PET_UPGRADE"},
        {Type::TimeDreamlandDup2, "GUIDE_EVENT_TIME_DREAM_LANG_DUP"},
        {Type::ForcesMine, "GUIDE_EVENT_FORCES_MINE"},
        {Type::ShopBuyNecklace, "GUIDE_EVENT_SHOP_BUY_NECKLACE"},
        {Type::GrowArmor, "GUIDE_GROWARMOR"},
        {Type::SoulCard, "GUIDE_EVENT_SOUL_CARD"},
        {Type::CampPost, "GUIDE_EVENT_CAMP_POST"},
        {Type::ShenMoEquip, "GUIDE_EVENT_SHENMO_EQUIP"},
        {Type::AsynOneVsOne, "GUIDE_EVENT_ASYN_ONE_VS_ONE"},
        {Type::CampLandMap, "GUIDE_EVENT_CAMP_LAND_MAP"},
        {Type::ShopBuyDefend1, "GUIDE_EVENT_BUY_DEFEND"},
        {Type::Pet, "GUIDE_EVENT_PET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const EventName<>* event = GuideController::startEventOf(c.guide);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->name(), c.event);
        // Lives for one pass and listens to the looked-up event alone, which also covers events
        // the fixture's recorder does not know. Comparing with a list of one line means the event
        // must come exactly once.
        BusRecorder heard{t.bus(), *event};
        controller.guideModuleStartHandler(c.guide);
        EXPECT_EQ(heard.lines, Lines{c.event});
        EXPECT_EQ(guide.getCurrentGuideTid(), c.guide);
    }
    // Named guides that act otherwise, and names that announce nothing.
    for (int64_t other : {Type::Colosseum, Type::PetEquip, Type::levelUpgrede1, Type::levelUpgrede2}) {
        EXPECT_EQ(GuideController::startEventOf(other), nullptr);
    }
}

TEST_F(GuideControllerTest, AnUnnamedGuideRaisesNothingButStaysCurrent) {
    controller.guideModuleStartHandler(kSelf);
    // The end event comes first even though nothing was running, and its true marks an end that
    // makes way for a start. The other two lines come from the move to step 1.
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"}));
    EXPECT_EQ(current(), std::make_pair(kSelf, int64_t{1}));
    // A guide without a row: current, no step change, nothing announced.
    controller.guideModuleStartHandler(777, 2);
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END true"}));
    EXPECT_EQ(guide.getCurrentGuideTid(), 777);
}

// Whether auto battle stops depends on the type in the base record of the guide's task. The Pet
// row names task 5008, so that is the record registered as a main quest.
TEST_F(GuideControllerTest, AMainQuestGuideStopsAutoBattleBetweenTheEndAndTheStartEvent) {
    t.module<TaskManager>().setTaskBaseVo(TaskBaseVo(5008, TaskConst::TaskType::Main));
    // The empty optional is the step to start at; the recorder writes it as nil.
    t.bus().dispatchEvent(Event::GUIDE_MODULE_START, Type::Pet, std::optional<int64_t>());
    // The recorder hears the start request after the controller has handled it.
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil",
                               "STOP_AUTO_FIGHT", "GUIDE_EVENT_PET", "GUIDE_MODULE_START " + n(Type::Pet) + " nil"}));
    // A task the service does not know, and one that is no main quest: no stop.
    controller.guideModuleStartHandler(kSelf);
    // The previous start found no base record for 5001 and the next one finds a record whose type
    // is not Main. The lines of both starts pile up, so the single check below covers the two of
    // them.
    t.module<TaskManager>().setTaskBaseVo(TaskBaseVo(5001, static_cast<TaskConst::TaskType>(9)));
    controller.guideModuleStartHandler(kSelf);
    EXPECT_TRUE(bus.only("STOP_AUTO_FIGHT").empty());
}

// The task-state rule: (task record, running guide and step, first list) -> (events in order,
// guide and step after).
TEST_F(GuideControllerTest, TheTaskStateRule) {
    // A running pair of zeros means that no guide is current before the update. With firstList
    // true, the update arrives while the controller still waits for its first list.
    struct Case {
        const char* name;
        TaskVo task;
        std::pair<int64_t, int64_t> running;
        bool firstList;
        Lines events;
        std::pair<int64_t, int64_t> after;
    };
    const std::string self = n(kSelf);
    // Guide 101 finishing at step 2 goes to step 4 and stays current. Guide 104 makes the same
    // move, but its end flag then drops it to zeros. The chat-face guide goes from 1 to 2 and
    // raises the end event, yet remains current. In these lines the end event carries true ahead
    // of a start and nil when a guide's display ends or the guide is dropped.
    const std::vector<Case> cases{
        {"no guide task", task(5001, TaskState::Revice, TaskGuideType::None), {0, 0}, false, {}, {0, 0}},
        {"a self-starting guide reaches its state",
         task(5001, TaskState::Revice),
         {0, 0},
         false,
         {"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"},
         {kSelf, 1}},
        {"not on the first list", task(5001, TaskState::Revice), {0, 0}, true, {}, {0, 0}},
        {"at step 3 it is left alone", task(5001, TaskState::Revice), {kSelf, 3}, false, {}, {kSelf, 3}},
        {"at step 1 it restarts",
         task(5001, TaskState::Revice),
         {kSelf, 1},
         false,
         {"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"},
         {kSelf, 1}},
        {"another state does not trigger", task(5001, static_cast<TaskState>(1)), {0, 0}, false, {}, {0, 0}},
        {"a tap guide marks its task",
         task(5002, TaskState::Revice),
         {0, 0},
         false,
         {"GUIDE_MODULE_EFFECT_CHANGE 5002"},
         {0, 0}},
        {"also on the first list",
         task(5002, TaskState::Revice),
         {0, 0},
         true,
         {"GUIDE_MODULE_EFFECT_CHANGE 5002"},
         {0, 0}},
        {"never while current", task(5002, TaskState::Revice), {kTouch, 1}, false, {}, {kTouch, 1}},
        {"an icon guide waits after the first list", task(5003, TaskState::Revice), {0, 0}, false, {}, {0, 0}},
        {"finished: to the last step and stays",
         task(5001, TaskState::Finish),
         {kSelf, 2},
         false,
         {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"},
         {kSelf, 4}},
        {"handed in: dropped", task(5001, TaskState::Submit), {kSelf, 4}, false, {"GUIDE_MODULE_END nil"}, {0, 0}},
        {"handed in by itself: kept",
         task(5001, TaskState::Submit, TaskGuideType::NormalTask, true),
         {kSelf, 4},
         false,
         {},
         {kSelf, 4}},
        {"handed in without a guide row still drops the running guide",
         task(6000, TaskState::Submit),
         {kSelf, 2},
         false,
         {"GUIDE_MODULE_END nil"},
         {0, 0}},
        {"finished with the end flag: recorded at once",
         task(5004, TaskState::Finish),
         {kEnding, 2},
         false,
         {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil", "GUIDE_MODULE_END nil"},
         {0, 0}},
        {"place boss finished: step 4",
         task(5005, TaskState::Finish),
         {Type::PlaceBoss, 2},
         false,
         {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"},
         {Type::PlaceBoss, 4}},
        {"the chat-face guide ends its display when finished",
         task(5012, TaskState::Finish),
         {Type::CampChatFace, 1},
         false,
         {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil", "GUIDE_MODULE_END nil"},
         {Type::CampChatFace, 2}},
        {"the pet guide starts at step 2 whatever its mode",
         task(5008, TaskState::Revice),
         {0, 0},
         true,
         {"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil", "GUIDE_EVENT_PET"},
         {Type::Pet, 2}},
        {"a repeated guide starts after the first list",
         task(5010, TaskState::Revice, TaskGuideType::RepeatGuide),
         {0, 0},
         false,
         {"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"},
         {kRepeat, 1}},
        {"not on the first list", task(5010, TaskState::Revice, TaskGuideType::RepeatGuide), {0, 0}, true, {}, {0, 0}},
        {"a first task finished closes the highlight",
         task(5001, TaskState::Finish, TaskGuideType::FirstTask),
         {0, 0},
         false,
         {"CLOSE_GUIDE_EFFECT"},
         {0, 0}},
        {"the god-armour quest finished restarts its guide at step 2",
         task(TaskConst::Guide_GrowArmor, TaskState::Finish, TaskGuideType::None),
         {0, 0},
         false,
         {"GUIDE_MODULE_END true", "GUIDE_MODULE_START " + n(Type::GrowArmor) + " 2"},
         {Type::GrowArmor, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the cases independent: a restart drops the running guide and brings back the wait
        // for the first list. It has to come before the guide is placed, or it would undo that.
        controller.onGameRestartedHandler();
        if (!c.firstList) {
            pastFirstList();
        }
        if (c.running.first) {
            at(c.running.first, c.running.second);
        }
        // Still needed for cases that skip both helpers above, so that nothing raised by the
        // restart is counted as a result of the update.
        bus.clear();
        update(c.task);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(current(), c.after);
        // A single task update must not end the wait for the first list; the flag has to be as it
        // was before the update.
        EXPECT_EQ(controller.isFirstList(), c.firstList);
    }
}

TEST_F(GuideControllerTest, AfterLoginTheFirstListStartsNothingTheNextUpdateDoesAndATapAtOnce) {
    // This list is handled while the controller is still waiting, so guide 101 is noted but not
    // started; the wait ends afterwards. The same record sent again as an update then starts it.
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, std::vector<TaskVo>{task(5001, TaskState::Revice)});
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(controller.isFirstList());
    EXPECT_EQ(guide.getFlyIconStateGuideTid(), kSelf) << "the first list notes the guide";
    update(task(5001, TaskState::Revice));
    EXPECT_EQ(current(), std::make_pair(kSelf, int64_t{1}));

    // After a restart the first list waits again; a tap starts the guide at once.
    controller.onGameRestartedHandler();
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, std::vector<TaskVo>{task(5001, TaskState::Revice)});
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    tapTask(task(5001, TaskState::Revice));
    EXPECT_EQ(current(), std::make_pair(kSelf, int64_t{1}));
    // A list change is ignored before the first list and handled after it.
    controller.onDisconnectedHandler();
    t.bus().dispatchEvent(Event::TASK_LIST_CHANGE, std::vector<TaskVo>{task(5001, TaskState::Revice)});
    // Guide 101 was running from the tap, so reading 0 here also shows that a disconnect drops the
    // current guide, just as a restart does.
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    pastFirstList();
    t.bus().dispatchEvent(Event::TASK_LIST_CHANGE, std::vector<TaskVo>{task(5001, TaskState::Revice)});
    EXPECT_EQ(guide.getCurrentGuideTid(), kSelf);
}

TEST_F(GuideControllerTest, ATapGuideIsMarkedAtEveryUpdateWhileNotCurrentAndTheOpenTriggerRowFollows) {
    pastFirstList();
    update(task(5002, TaskState::Revice));
    update(task(5002, TaskState::Revice));
    // Two identical updates give two marks: the mark depends on the guide not being current, not
    // on whether it was sent before.
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_EFFECT_CHANGE 5002", "GUIDE_MODULE_EFFECT_CHANGE 5002"}));
    // Marking a guide whose row has the open trigger also makes that row the manager's
    // open-trigger entry. It is cleared again when the task is finished, as the end of this test
    // checks.
    EXPECT_EQ(guide.getOpenTriggerInfo(), guide.getGuideBaseDicByGuideTid(kTouch));
    tapTask(task(5002, TaskState::Revice));
    // The tap made guide 102 current. Clearing now means the check below sees just the update that
    // follows, which must not mark the task again.
    bus.clear();
    update(task(5002, TaskState::Revice));
    EXPECT_TRUE(bus.only("GUIDE_MODULE_EFFECT_CHANGE").empty());
    update(task(5002, TaskState::Finish));
    EXPECT_EQ(guide.getOpenTriggerInfo(), nullptr);
}

TEST_F(GuideControllerTest, AnIconGuideWaitsForTheFlightOfAFunctionWhoseRecordNamesIt) {
    pastFirstList();
    update(task(5003, TaskState::Revice));
    // The mode alone would start this guide on the update, as it does for 101. The relevance flag
    // in its row holds it back until the icon has landed.
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    auto& unlocks = t.module<ModuleOpenManager>();
    ModuleOpenVo::Fields named{};
    named.tid = 7001;
    ModuleOpenVo::HudFields hud{};
    hud.guideTid = kIcon;
    unlocks.setModuleOpenCfg(ModuleOpenVo(named, hud));
    named.tid = 7002;
    unlocks.setModuleOpenCfg(ModuleOpenVo(named));
    // Neither flight may start the guide: 7002 has a record that names no guide, and 7003 has no
    // record at all. Function 7001 names guide 103, the one noted by the update, so its flight
    // does.
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t{7002});
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t{7003});
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    t.bus().dispatchEvent(Event::MODULE_ICON_FLY_END, int64_t{7001});
    EXPECT_EQ(current(), std::make_pair(kIcon, int64_t{1}));
    EXPECT_EQ(guide.getFlyIconStateGuideTid(), kIcon);
}

TEST_F(GuideControllerTest, HandingInAFinishedGuideDropsItWithoutRecording) {
    pastFirstList();
    update(task(5001, TaskState::Revice));
    guide.setCurrentGuideStepId(2, true);
    update(task(5001, TaskState::Finish));
    EXPECT_EQ(current(), std::make_pair(kSelf, int64_t{4}));
    update(task(5001, TaskState::Submit));
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    // Dropping resets the current id to 0 but keeps the guide as the last one.
    EXPECT_EQ(guide.getLastGuideTid(), kSelf);
    // An absent value differs from a stored false: it shows that nothing was written for guide 101
    // when its task was handed in.
    EXPECT_EQ(t.game().userStorage().getValueBool(GuideManager::storageKey(kSelf)), std::nullopt);
    // With the end flag the guide is recorded as soon as its task is finished.
    at(kEnding, 1);
    update(task(5004, TaskState::Finish));
    EXPECT_EQ(t.game().userStorage().getValueBool(GuideManager::storageKey(kEnding)), true);
}

// Two separate conditions silence the event: the scene id being a faction home, even with the
// Normal type, and the scene type being a task dungeon. Scene 1001 is used with both types, so
// there the type alone makes the difference.
TEST_F(GuideControllerTest, CampLandInTheFactionHomeRaisesNothingButIsCurrent) {
    t.module<SceneManager>().setCurSceneBaseVo(
        SceneBaseVo{SceneConst::CampHomeSceneTidList[0], SceneConst::SceneType::Normal, false});
    controller.guideModuleStartHandler(Type::CampLand);
    EXPECT_TRUE(bus.only("GUIDE_CAMP_LAND").empty());
    EXPECT_EQ(guide.getCurrentGuideTid(), Type::CampLand);
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::TaskDup, false});
    controller.guideModuleStartHandler(Type::CampLand);
    EXPECT_TRUE(bus.only("GUIDE_CAMP_LAND").empty());
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::Normal, false});
    controller.guideModuleStartHandler(Type::CampLand);
    // The recorder was not cleared between the starts, so a count of one also confirms that the
    // first two stayed silent.
    EXPECT_EQ(bus.only("GUIDE_CAMP_LAND").size(), 1u);
}

TEST_F(GuideControllerTest, TheTaskTap) {
    pastFirstList();
    // The soul-card quest with a card of the first tier opens the soul-card window at step 7.
    t.module<SouldCardManager>().setZhuanshengHasCard(1, true);
    tapTask(task(5007, TaskState::Revice));
    EXPECT_EQ(current(), std::make_pair(Type::SoulCard, int64_t{7}));
    // A start would have raised the end event first. Its absence shows that the guide was moved
    // straight to step 7, its last one.
    EXPECT_TRUE(bus.only("GUIDE_MODULE_END").empty()) << "no start";
    // Without the card the guide starts at step 1.
    t.module<SouldCardManager>().setZhuanshengHasCard(1, false);
    // The guide is still current at step 7 from the tap before, so this also shows that a tap
    // without the card starts it over.
    tapTask(task(5007, TaskState::Revice));
    EXPECT_EQ(current(), std::make_pair(Type::SoulCard, int64_t{1}));
    bus.clear();
    // A talk goal goes on with the quest, and the guide starts too.
    TaskVo talk(5001, TaskState::Revice, {SubTaskVo(1, TaskConst::TaskEvent::Talk)});
    talk.setGuideShowType(TaskGuideType::RepeatGuide);
    tapTask(talk);
    // The quest's own action must come before the lines of the guide's start, hence the check on
    // the first line.
    EXPECT_EQ(events().front(), "DO_TASK {taskId=5001}");
    EXPECT_EQ(guide.getCurrentGuideTid(), kSelf);
    // A finished guide quest and a first task go on; a task without a guide row does nothing.
    tapTask(task(5001, TaskState::Finish));
    tapTask(task(5099, TaskState::Revice, TaskGuideType::FirstTask));
    tapTask(task(5098, TaskState::Revice));
    // Three taps leave two lines. Task 5099 has no guide row either, but its first-task kind lets
    // it go on, while the ordinary 5098 is ignored. The finished 5001 goes on without restarting
    // guide 101.
    EXPECT_EQ(events(), (Lines{"DO_TASK {taskId=5001}", "DO_TASK {taskId=5099}"}));
    // The sprint quest with a full bar starts the third sprint guide.
    t.module<RoleManager>().getRoleVo().setEndurance(100, 100);
    // The kind is None, so this rule goes by the task id and the bar, not by the guide kind.
    tapTask(task(TaskConst::QuickGuide_TaskId, TaskState::Revice, TaskGuideType::None));
    EXPECT_EQ(guide.getCurrentGuideTid(), Type::QuickMove3);
    t.module<RoleManager>().getRoleVo().setEndurance(99, 100);
    // QuickMove3 is still current from the full-bar tap. It has to be removed first, or the check
    // for 0 could not show that a bar at 99 of 100 starts nothing.
    at(0, 0);
    tapTask(task(TaskConst::QuickGuide_TaskId, TaskState::Revice, TaskGuideType::None));
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
}

// No tap is sent: one update both starts the guide and lets the quest go on. The quest's line
// comes last, after the guide has announced itself.
TEST_F(GuideControllerTest, TheSprintGuideGoesOnWithItsQuest) {
    pastFirstList();
    update(task(5011, TaskState::Revice));
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END true", "CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil",
                               "GUIDE_EVENT_QUICKMOVE", "DO_TASK {taskId=5011}"}));
}

TEST_F(GuideControllerTest, TheTimeDreamlandListStartsOnlyTheShopHint) {
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{1001, SceneConst::SceneType::TimeDreamland, false});
    const std::vector<TaskVo> list{task(5001, TaskState::Revice)};
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, list);
    EXPECT_TRUE(events().empty()) << "the shop-defend quest is not held";
    // A list received in this scene does not end the wait, so the first list after leaving it is
    // still treated as the first.
    EXPECT_TRUE(controller.isFirstList());
    // The controller looks this quest up among the held tasks, not in the list it was sent. Task
    // 5013 is the one named by the ShopBuyDefend row, while the guide started is ShopBuyDefend1.
    t.module<TaskManager>().setTask(TaskVo(5013, TaskState::Revice));
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, list);
    EXPECT_EQ(guide.getCurrentGuideTid(), Type::ShopBuyDefend1);
    EXPECT_EQ(bus.only("GUIDE_EVENT_BUY_DEFEND").size(), 1u);
    // Running (at step 0, as it has no row) it starts again; the list's own tasks are not looked at.
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, list);
    EXPECT_EQ(bus.only("GUIDE_EVENT_BUY_DEFEND").size(), 2u);
    // Once the quest is finished the hint must not come again. The counts run on through the test,
    // so a total that stays at 2 means no new start.
    t.module<TaskManager>().setTask(TaskVo(5013, TaskState::Finish));
    t.bus().dispatchEvent(Event::TASK_HUDT_UPDATE, list);
    EXPECT_EQ(bus.only("GUIDE_EVENT_BUY_DEFEND").size(), 2u);
    EXPECT_TRUE(controller.isFirstList());
}

TEST_F(GuideControllerTest, StepChangesCloseTheArrowUnlessNoCloseAndKeepTheHighlightOnRequest) {
    at(kSelf, 1);
    using Step = std::tuple<int64_t, std::optional<bool>, std::optional<bool>, std::optional<bool>>;
    // The cases form a chain, each beginning where the one before ended: 1 to 2, 2 to 3, back to
    // 2, then a refused move to 4 that leaves 2. Reordering them or adding one in the middle
    // changes the expected steps.
    struct Case {
        Step step;
        Lines events;
        int64_t after;
    };
    const std::vector<Case> cases{
        {{2, std::nullopt, std::nullopt, std::nullopt},
         {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil", "CLOSE_GUIDE_VIEW nil"},
         2},
        {{3, true, true, std::nullopt}, {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"}, 3},
        {{2, false, false, true}, {"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil", "CLOSE_GUIDE_VIEW true"}, 2},
        // Onto the last step without continue: refused, the arrow still goes.
        {{4, false, std::nullopt, std::nullopt}, {"CLOSE_GUIDE_VIEW nil"}, 2},
    };
    for (const Case& c : cases) {
        const auto& [step, isContinue, noClose, keepEffect] = c.step;
        // The three optionals are continue, no-close and keep-effect. The view closes when
        // no-close is unset or false, and its event passes on keep-effect, which gives nil or true
        // in the expected lines.
        t.bus().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, step, isContinue, noClose, keepEffect);
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(guide.getCurrentGuideStepId(), c.after);
    }
}

TEST_F(GuideControllerTest, WearingAGuidePieceInterruptsTheMainQuestsGuide) {
    auto& tasks = t.module<TaskManager>();
    auto& props = t.module<PropsManager>();
    // Builds a bag record from the item table. The lookup result is dereferenced at once, so the
    // id must have a row in the generated item file.
    auto piece = [&](int64_t tid) {
        auto vo = std::make_shared<PropsVo>();
        vo->setBaseData(*props.getPropsBaseVoByTid(tid));
        return std::shared_ptr<const PropsVo>(vo);
    };
    // The first guide id is a plain item here, the second a worn piece.
    BagUpdateRecord change;
    // Wearing a piece takes it out of the bag, so it reaches the controller as a removed record.
    change.del_list = {piece(kOtherPiece), piece(GuideConst::EQUIP_GUIDE_LIST[0]),
                       piece(GuideConst::EQUIP_GUIDE_LIST[1])};
    // Checks the setup first: if the item had the wrong kind, the checks that expect no
    // interruption would pass for the wrong reason.
    ASSERT_EQ(change.del_list[2]->getType(), PropsConst::PropsType::RoleEquip);
    auto& bag = t.module<BagManager>();
    // No main quest, then one without a flow record: nothing.
    bag.dispatchEvent(BagManager::EventName::UPDATE_COMPLETE, change);
    tasks.setMainTaskData(TaskVo(8001));
    bag.dispatchEvent(BagManager::EventName::UPDATE_COMPLETE, change);
    // One check serves both updates above, the one without a main quest and the one without a flow
    // record.
    EXPECT_FALSE(tasks.getPassivityInterruptGuide());
    // Has to be in place before the next check. Otherwise the missing flow record, and not the
    // wrong pieces, would explain why nothing is interrupted.
    t.module<TaskFlowManager>().setTaskFlowBaseVo(TaskFlowBaseVo(8001));
    BagUpdateRecord others;
    others.del_list = {change.del_list[0], change.del_list[1]};
    bag.dispatchEvent(BagManager::EventName::UPDATE_COMPLETE, others);
    EXPECT_FALSE(tasks.getPassivityInterruptGuide()) << "a guide id of another kind, a worn piece of another id";
    // The guide piece is the last of three removed records.
    bag.dispatchEvent(BagManager::EventName::UPDATE_COMPLETE, change);
    EXPECT_TRUE(tasks.getPassivityInterruptGuide());
}

} // namespace
