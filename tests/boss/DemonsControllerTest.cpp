/*
 * Tests DemonsController between its three sides: the DemonsManager model that raises requests,
 * the wire that carries packets, and the scene and windows around a heart demon fight. Requests
 * pass through pure decision functions that answer with a toast, an alert or an immediate send; an
 * alert sends after a yes. In the scene the controller holds a result until the pick-up or a
 * delay, runs the start countdown, waits for a plot to end and searches for the step's boss.
 * Leaving or reconnecting has to stop that work, and several tests check that nothing carries over
 * into the next stay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BossProtocol.pb.h"
#include "BossSceneThings.h"
#include "DemonsDesk.h"
#include "HeartBossProtocol.pb.h"
#include "core/common/Timer.h"
#include "core/common/UserStorage.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/dup/DupEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/event/Event.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/message/DemonsMessage.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/props/PropsEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/singleBoss/demons/DemonsController.h"
#include "game/task/model/TaskManager.h"
#include "game/task/model/vo/TaskVo.h"
#include "game/tip/Alert.h"
#include "support/BusRecorder.h"

using namespace demonstest;
namespace HeartBossP = HeartBossProtocol;
using Decision = DemonsController::Decision;

// Defined beside the hub's tests.
std::string busText(const BusRecorder&, const AutoFightVo& vo);

namespace {

// The plot that firstPlotDue() ties to kPlotTask. Only its end releases a held countdown; the end
// of another plot does not.
constexpr int64_t kPlot = 3004;

// Counts the events it hears.
struct Count : Lifetime {
    int calls = 0;
    void on() { ++calls; }
};
constexpr int64_t kPlotTask = 9001;

// These builders set one outcome and leave the other fields at their defaults, so comparing with a
// whole Decision also proves that nothing else was decided.
Decision toastOf(int64_t text) {
    Decision d;
    d.toast = text;
    return d;
}
Decision alertOf(int64_t text, int64_t arg) {
    Decision d;
    d.alert = text;
    d.alertArg = arg;
    return d;
}
Decision sendNow() {
    Decision d;
    d.send = true;
    return d;
}

struct DemonsControllerTest : DemonsDesk {
    void SetUp() override {
        DemonsDesk::SetUp();
        for (std::string_view name : {DemonsController::kLevUpView, DemonsController::kStepUpView,
                                      DemonsController::kCompleteView, DemonsController::kFailView}) {
            t.standInView(std::string(name));
        }
    }
    DemonsController& ctrl() { return t.module<DemonsController>(); }
    BossUtil& util() { return t.module<BossUtil>(); }
    UI& ui() { return t.ui(); }
    // Sends the state report as the server would. settle() comes after receive() so that the model
    // has taken the values in before the test goes on.
    void info(int level, int step, int remain) {
        HeartBossP::SC_HEART_BOSS_INFO msg;
        msg.set_level(level);
        msg.set_step(step);
        msg.set_remain_num(remain);
        wire->receive(msg);
        wire->settle();
    }
    // One item per colour, with ids counting up from 100 so that no two share an id; the template
    // is the same for all of them.
    void result(std::initializer_list<int64_t> colours) {
        HeartBossP::SC_HEART_BOSS_RESULT msg;
        int64_t id = 100;
        for (int64_t c : colours) {
            *msg.add_boss_result() = record(id, 3000001, c);
            ++id;
        }
        wire->receive(msg);
        wire->settle();
    }
    // The hub enters a heart-demon scene, and leaves it for a field.
    void enterDemons() {
        enter(SceneType::HeartBoss, 5001);
        t.advance(0.02);
    }
    // The leave event goes out before the new scene is entered, which is the order the controller
    // relies on to end its stay.
    void leaveDemons() {
        t.bus().dispatchEvent(Event::LEAVE_SCENE);
        enter(SceneType::Normal);
        t.advance(0.02);
    }
    // Makes kPlot the start plot of a task and then hands that task to the TaskManager, so the
    // next entry into the scene begins with the plot.
    void firstPlotDue() {
        t.module<PlotManager>().setTaskStartPlot(kPlotTask, kPlot);
        t.module<TaskManager>().setTask(TaskVo(kPlotTask));
    }
    // Lists the step of each challenge packet in the order sent, so one comparison checks both the
    // number of packets and their targets.
    std::vector<int> challenges() {
        std::vector<int> out;
        for (const auto& m : wire->sentOf<HeartBossP::CS_HEART_BOSS_CHALLENGE>()) {
            out.push_back(m.step());
        }
        return out;
    }
    // An absent step stands for the current one: with step 2 reported, nullopt leads to a
    // challenge for step 2.
    void request(std::optional<int> step) { demons().dispatchEvent(DemonsManager::LocalEvent::REQUEST_ENTER, step); }
    Livething& monster(int64_t id, int64_t tid) { return bosstest::addMonster(t.module<SceneManager>(), id, tid); }
};

} // namespace

TEST(DemonsControllerRules, TheChallengeAndDevourChecks) {
    // The rows read step, current step, challenges left and items owned. A step above the current
    // one is refused first, even with 5 items; a lower one is allowed. With no challenge left, and
    // likewise with -1, the items decide: none gives a toast, 3 give an alert that carries the
    // number 3.
    struct Row {
        int step, current, left;
        int64_t items;
        Decision expected;
    };
    // clang-format off
    const std::vector<Row> challenge{
        {2, 2, 1, 0, sendNow()},
        {1, 2, 1, 0, sendNow()},
        {3, 2, 1, 5, toastOf(11208)},
        {2, 2, 0, 0, toastOf(70229)},
        {2, 2, -1, 0, toastOf(70229)},
        {2, 2, 0, 3, alertOf(11210, 3)},
    };
    // clang-format on
    for (const Row& r : challenge) {
        EXPECT_EQ(DemonsController::decideChallenge(r.step, r.current, r.left, r.items), r.expected)
            << r.step << "/" << r.current << " left " << r.left << " items " << r.items;
    }
    // The first argument counts the selected pieces, the second those that need a confirmation.
    // Nothing selected gives a toast, 3 with none to confirm are sent, and 3 with 1 to confirm ask
    // first, passing on the 1.
    EXPECT_EQ(DemonsController::decideDevour(0, 0), toastOf(11206));
    EXPECT_EQ(DemonsController::decideDevour(3, 0), sendNow());
    EXPECT_EQ(DemonsController::decideDevour(3, 1), alertOf(11213, 1));
}

TEST_F(DemonsControllerTest, AChallengeGoesForTheCurrentStepUnlessAnotherIsGiven) {
    info(12, 2, 1);
    request(std::nullopt);
    request(1);
    EXPECT_EQ(challenges(), (std::vector<int>{2, 1}));
    request(3);
    t.advance(0.1);
    // Step 3 lies above the reported step 2, so the packet count stays at two and a toast explains
    // the refusal.
    EXPECT_EQ(challenges().size(), 2u);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(11208)}));
}

TEST_F(DemonsControllerTest, WithoutChallengesLeftAChallengeItemIsOffered) {
    info(12, 2, 0);
    BusRecorder use(t.bus(), Event::DIRECT_USE_PROPS_BY_TID);
    request(std::nullopt);
    t.advance(0.1);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(70229)}));
    // Without an item in the bag there is nothing to offer, so the player gets the toast and no
    // question.
    EXPECT_EQ(t.module<Alert>().shown(), nullptr);

    // Three items, bound and unbound together.
    PropsProtocol::pt_bag_props bound = record(50, DemonsController::kChallengeItem, C::GREEN, 2);
    bound.set_bind(1);
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100,
                                        {bound, record(51, DemonsController::kChallengeItem, C::GREEN, 1)});
    request(std::nullopt);
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->content, LanguageUtil::getLanguage(11210, int64_t(3)));
    // A no must leave both paths untouched: no item used and no challenge sent.
    t.module<Alert>().pressNo();
    EXPECT_TRUE(challenges().empty());
    EXPECT_TRUE(use.lines.empty());
    request(std::nullopt);
    t.module<Alert>().pressYes();
    // A yes uses the item and sends the challenge for step 2 at once; no server reply comes in
    // between.
    EXPECT_EQ(use.lines, (std::vector<std::string>{"DIRECT_USE_PROPS_BY_TID 1033116 nil"}));
    EXPECT_EQ(challenges(), (std::vector<int>{2}));
}

TEST_F(DemonsControllerTest, ADevourOfGreenSendsAtOnceAndOrangeAsksFirst) {
    fillBag();
    demons().getWaitDevourEquipList();
    // Sounds are counted from here, so whatever played during the setup does not disturb the
    // checks.
    const size_t soundsBefore = t.soundsPlayed().size();
    demons().dispatchEvent(DemonsManager::LocalEvent::REQUEST_LEVUP);
    auto sent = wire->sentOf<HeartBossP::CS_HEART_BOSS_EAT_EQUIP>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<int64_t>(sent[0].list().begin(), sent[0].list().end()), (std::vector<int64_t>{1, 8}));
    ASSERT_EQ(t.soundsPlayed().size(), soundsBefore + 1);
    EXPECT_EQ(t.soundsPlayed().back(), "sound/ui/xm_tunshi.ogg");
    EXPECT_EQ(t.module<Alert>().shown(), nullptr);

    // Item 4 joins the green items 1 and 8. It is the one piece that needs a confirmation, hence
    // the 1 in the alert and the 3 entries in the packet after the yes.
    demons().addEquipLevUp(t.module<BagManager>().getPropsVoById(4));
    demons().dispatchEvent(DemonsManager::LocalEvent::REQUEST_LEVUP);
    const AlertData* shown = t.module<Alert>().shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->content, LanguageUtil::getLanguage(11213, int64_t(1)));
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_EAT_EQUIP>(), 1u) << "nothing before the confirmation";
    t.module<Alert>().pressYes();
    sent = wire->sentOf<HeartBossP::CS_HEART_BOSS_EAT_EQUIP>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].list_size(), 3);
    // The second sound comes with the confirmed packet: two sends, two sounds.
    EXPECT_EQ(t.soundsPlayed().size(), soundsBefore + 2);

    // The reply empties the selection; an empty selection sends nothing.
    HeartBossP::SC_HEART_BOSS_EAT_EQUIP reply;
    reply.set_level(2);
    reply.set_cur_exp(3);
    wire->receive(reply);
    wire->settle();
    EXPECT_EQ(demons().getLev(), 2);
    EXPECT_TRUE(demons().getLevUpEquips().empty());
    demons().dispatchEvent(DemonsManager::LocalEvent::REQUEST_LEVUP);
    t.advance(0.1);
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{LanguageUtil::getLanguage(11206)}));
    // Still two packets after the third request, so the toast took the place of a send.
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_EAT_EQUIP>(), 2u);
}

TEST_F(DemonsControllerTest, TheModelsRequestsBecomePackets) {
    DemonsManager& m = demons();
    m.dispatchEvent(DemonsManager::LocalEvent::REQUEST_BOSS_INFO);
    m.dispatchEvent(DemonsManager::LocalEvent::REQUEST_BREAK_LEV);
    m.dispatchEvent(DemonsManager::LocalEvent::REQUEST_EXIT);
    // The 1 passes unchanged into the packet's state field. The model's own state is checked
    // further down, after the server's answer arrives.
    m.dispatchEvent(DemonsManager::LocalEvent::CS_AUTO_DEVOUT, 1);
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_INFO>(), 1u);
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_BREAK_LEVEL>(), 1u);
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_LEAVE>(), 1u) << "the leave request asks nothing";
    auto autoEat = wire->sentOf<HeartBossP::CS_HEART_BOSS_CHG_AUTO_EAT>();
    ASSERT_EQ(autoEat.size(), 1u);
    EXPECT_EQ(autoEat[0].state(), 1);

    HeartBossP::SC_HEART_BOSS_AUTO_EAT state;
    state.set_state(1);
    wire->receive(state);
    HeartBossP::SC_HEART_BOSS_EXP_UPDATE exp;
    exp.set_exp(25);
    // The same message arrives twice on purpose, since equal texts in a row must not be merged
    // into one.
    wire->receive(exp);
    wire->receive(exp);
    wire->settle();
    EXPECT_TRUE(m.getAutoDevourState());
    // A text may already have left the queue to be shown, so the one being released is added to
    // those waiting; together they must make 2.
    EXPECT_EQ(t.module<DemonsMessage>().waitingCount() + (t.module<DemonsMessage>().releasing() ? 1u : 0u), 2u)
        << "a repeated experience text is kept";
    EXPECT_EQ(t.module<DemonsMessage>().recentCount(), 2u);
}

TEST_F(DemonsControllerTest, TheModesWindowsOpenOnceAndAgainAfterClosing) {
    DemonsManager& m = demons();
    t.bus().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
    // Sending each open event twice shows that a window already open is not opened again.
    t.bus().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
    m.dispatchEvent(DemonsManager::LocalEvent::OPEN_STEP_VIEW);
    m.dispatchEvent(DemonsManager::LocalEvent::OPEN_STEP_VIEW);
    EXPECT_TRUE(ui().isOpened(DemonsController::kLevUpView));
    EXPECT_TRUE(ui().isOpened(DemonsController::kStepUpView));
    // Counted with both windows open. After one is closed and reopened the number must be the
    // same, so no old view is left behind.
    const size_t views = ui().liveViewCount();
    ui().close(DemonsController::kLevUpView);
    EXPECT_FALSE(ui().isOpened(DemonsController::kLevUpView));
    t.bus().dispatchEvent(Event::HEART_BOSS_LEVUP_VIEW);
    EXPECT_TRUE(ui().isOpened(DemonsController::kLevUpView)) << "forgotten on its close";
    EXPECT_EQ(ui().liveViewCount(), views);

    // The break-up reply plays its sound and closes the step preview.
    HeartBossP::SC_HEART_BOSS_BREAK_LEVEL reply;
    // The reply carries level 10 and step 2. Closing the step window is the controller's answer to
    // it, as nothing in the test closes that window.
    reply.set_level(10);
    reply.set_step(2);
    wire->receive(reply);
    wire->settle();
    EXPECT_FALSE(ui().isOpened(DemonsController::kStepUpView));
    EXPECT_EQ(t.soundsPlayed().back(), "sound/ui/ui_receive_award.ogg");
    EXPECT_EQ(m.getStep(), 2);
}

TEST_F(DemonsControllerTest, AResultOpensItsWindowOnceAfterThePickUpOrTheDelay) {
    info(1, 1, 1);
    enterDemons();
    // The result is stored and the delay starts, but the window stays shut until the pick-up
    // finishes or the delay runs out, whichever comes first.
    result({C::GREEN, C::RED});
    EXPECT_TRUE(ctrl().hasPendingResult());
    EXPECT_TRUE(ctrl().hasResultDelay());
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView));
    t.bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_TRUE(ui().isOpened(DemonsController::kCompleteView));
    EXPECT_EQ(demons().getCompleteTime(), t.ctx().gameManager().getClientTime());
    ui().close(DemonsController::kCompleteView);
    t.bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView)) << "once per result";
    // The pick-up did not cancel the timer, so it still fires here. The result has been used up by
    // then, and firing must not open the window a second time.
    t.advance(DemonsController::kResultDelay + 0.5);
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView)) << "the delay finds nothing pending";
    EXPECT_FALSE(ctrl().hasResultDelay());

    // Without a pick-up the delay opens it.
    result({C::BLUE});
    // Half a second before the end the window is still shut; the next advance of one second
    // crosses the limit.
    t.advance(DemonsController::kResultDelay - 0.5);
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView));
    t.advance(1.0);
    EXPECT_TRUE(ui().isOpened(DemonsController::kCompleteView));

    // Leaving closes it; a lost fight opens the failure window.
    BossProtocol::SC_BOSS_EXIT_PROMPT lost;
    // This prompt comes from the general boss protocol and not from the heart demon one, and it
    // opens the failure window at once, without a delay.
    wire->receive(lost);
    wire->settle();
    EXPECT_TRUE(ui().isOpened(DemonsController::kFailView));
    leaveDemons();
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView));
    EXPECT_FALSE(ui().isOpened(DemonsController::kFailView));
}

TEST_F(DemonsControllerTest, APendingResultOpensOnReopeningUnlessAGuideRuns) {
    Count open;
    t.bus().addEventListener<&Count::on>(Event::REQUEST_OPEN_BOSS, &open);
    enterDemons();
    result({C::GREEN});
    // The confirmed common exit stops the delay.
    util().requestExithandler(SceneType::HeartBoss);
    // The yes sends the leave packet and stops the delay, but the result stays pending: it is the
    // one that openView shows further down.
    t.module<Alert>().pressYes();
    EXPECT_EQ(wire->sent<HeartBossP::CS_HEART_BOSS_LEAVE>(), 1u);
    EXPECT_FALSE(ctrl().hasResultDelay());

    // While this guide runs, leaving the scene must open neither the hub nor the result, and the
    // month-card flag must survive until the guide is over.
    t.module<GuideManager>().setCurrentGuideTid(GuideConst::GuideType::Demons1);
    demons().setOpenMoonCardView(true);
    leaveDemons();
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView));
    EXPECT_EQ(open.calls, 0);
    EXPECT_TRUE(demons().getOpenMoonCardView()) << "the guide keeps control";

    // Guide id 0 means that no guide runs. From here openView can do what was put off: open the
    // hub, show the result, clear the month-card flag and follow its link.
    t.module<GuideManager>().setCurrentGuideTid(0);
    Count invest;
    t.bus().addEventListener<&Count::on>(Event::OPEN_INVESMENT_ACTIVITY_VIEW, &invest);
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::MoonCardTab, true);
    ctrl().openView(SceneType::HeartBoss);
    EXPECT_EQ(open.calls, 1);
    EXPECT_TRUE(ui().isOpened(DemonsController::kCompleteView));
    EXPECT_FALSE(demons().getOpenMoonCardView());
    EXPECT_EQ(invest.calls, 1) << "the month-card window through its link";
    t.bus().removeEventListener<&Count::on>(Event::OPEN_INVESMENT_ACTIVITY_VIEW, &invest);
}

TEST_F(DemonsControllerTest, TheStartCountdownLocksTheCharacterThenStartsTheFight) {
    BusRecorder rec(t.bus(), Event::STOP_FIGHT, Event::STOP_COUNTERATTACK, Event::STOP_AUTO_FIGHT,
                    Event::START_AUTO_FIGHT);
    Count exitInfo;
    t.bus().addEventListener<&Count::on>(Event::COMMON_EXIT_INFO, &exitInfo);
    // Sent before the scene is entered: the countdown event is shared by other modes, so the
    // controller has to ignore it outside its own scene.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_TRUE(rec.lines.empty()) << "outside the scene nothing happens";

    enterDemons();
    EXPECT_EQ(exitInfo.calls, 1) << "the exit button without a countdown";
    EXPECT_TRUE(rec.lines.empty());
    // The countdown first brings the character to rest with three stop events, in this order, and
    // then holds the role lock until it ends.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(3));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"STOP_FIGHT", "STOP_COUNTERATTACK", "STOP_AUTO_FIGHT"}));
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    t.advance(1.0);
    EXPECT_TRUE(ui().isOpened("DupOddTimeNotifiView"));
    // With the second above this makes 4.5 seconds, past the 3 second countdown. The lock is gone
    // and auto fight starts as the fourth event, after the three stops.
    t.advance(3.5);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    EXPECT_TRUE(t.log().contains("open UI : StartBattle")) << "the banner, which closes itself";
    ASSERT_EQ(rec.lines.size(), 4u);
    EXPECT_EQ(rec.lines.back(), "START_AUTO_FIGHT nil true");
}

TEST_F(DemonsControllerTest, DuringTheFirstPlotTheCountdownWaitsForItsEnd) {
    firstPlotDue();
    BusRecorder plot(t.bus(), Event::REQUEST_PLOT_PLAY);
    BusRecorder stop(t.bus(), Event::STOP_FIGHT);
    enterDemons();
    EXPECT_EQ(plot.lines, (std::vector<std::string>{"REQUEST_PLOT_PLAY 3004"}));
    // The plot is still playing, so the 5 seconds are stored and nothing else happens: no stop
    // event and no lock.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(5));
    EXPECT_TRUE(stop.lines.empty());
    EXPECT_EQ(ctrl().getHeldCountdown(), 5);
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{3002});
    EXPECT_TRUE(stop.lines.empty()) << "another plot";
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{kPlot});
    EXPECT_EQ(stop.lines.size(), 1u);
    EXPECT_TRUE(t.module<RoleManager>().isLocked());
    // The held value returns to 0 once it has been used, so a later plot end cannot start the same
    // countdown again.
    EXPECT_EQ(ctrl().getHeldCountdown(), 0);
    // The plot has ended for this stay: the next countdown runs at once.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(5));
    EXPECT_EQ(stop.lines.size(), 2u);
}

TEST_F(DemonsControllerTest, ACountdownHeldInOneStayIsNotRunInTheNext) {
    firstPlotDue();
    BusRecorder stop(t.bus(), Event::STOP_FIGHT);
    enterDemons();
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t(5));
    ASSERT_EQ(ctrl().getHeldCountdown(), 5);
    // Leaving while a countdown is held must discard it. Otherwise the plot's end in the next stay
    // would lock the character for a fight that was never announced there.
    leaveDemons();
    enterDemons();
    EXPECT_EQ(ctrl().getHeldCountdown(), 0);
    t.bus().dispatchEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{kPlot});
    EXPECT_TRUE(stop.lines.empty());
    EXPECT_FALSE(t.module<RoleManager>().isLocked());
}

TEST_F(DemonsControllerTest, TheBossSearchFindsTheStepAndEndsWithTheStay) {
    info(25, 3, 1);
    // The selected step 2 differs from the reported step 3, so the target floor shows its source:
    // 2 on entry from the selection, 3 once the boss is found.
    demons().setSelectStep(2);
    enterDemons();
    EXPECT_EQ(demons().getSceneTargetFloor(), 2);
    EXPECT_TRUE(ctrl().isSearchRunning());
    // Template 42 is not a boss the search knows, so it must keep running after this monster
    // appears.
    monster(1, 42);
    t.advance(0.3);
    EXPECT_TRUE(ctrl().isSearchRunning());
    // This template belongs to step 3. Within the next 0.15 seconds the search has to see it, set
    // the target floor and stop by itself.
    monster(2, 1003103);
    t.advance(0.15);
    EXPECT_FALSE(ctrl().isSearchRunning());
    EXPECT_EQ(demons().getSceneTargetFloor(), 3);

    enterDemons();
    EXPECT_TRUE(ctrl().isSearchRunning());
    leaveDemons();
    EXPECT_FALSE(ctrl().isSearchRunning()) << "leaving ends the search";
    // The floor is set to 1 as a marker. If a search were still alive, the monster added next
    // could change it, so the 1 that remains shows that none was.
    demons().setSceneTargetFloor(1);
    monster(3, 1003105);
    t.advance(0.5);
    EXPECT_EQ(demons().getSceneTargetFloor(), 1);
}

TEST_F(DemonsControllerTest, AReconnectionStopsTheTimersAndForgetsTheResultAndTheFilters) {
    enterDemons();
    result({C::GREEN});
    demons().setOpenMoonCardView(true);
    ASSERT_TRUE(demons().getDevourTypeState(DemonsConst::DevourType::OtherCareer));
    // The saved text is changed behind the model's back, while OtherCareer is still on in memory.
    // It reads as off after the reconnection only if the filters were loaded again.
    t.ctx().game().userStorage().setValueStr("DEMON_DEVOUR" + std::to_string(kRoleId), "{[2]=false,[3]=true}");
    // Counted before the reconnection while the search and the result delay are live, so the drop
    // below shows that timers were really released and not just flagged as stopped.
    const auto timers = t.liveCounts().timers;
    t.bus().dispatchEvent(Event::RECONNECTED);
    t.advance(0.02);
    EXPECT_FALSE(ctrl().isSearchRunning());
    EXPECT_FALSE(ctrl().hasResultDelay());
    EXPECT_LT(t.liveCounts().timers, timers);
    EXPECT_FALSE(demons().getOpenMoonCardView());
    EXPECT_FALSE(demons().getCompleteData());
    EXPECT_FALSE(demons().getDevourTypeState(DemonsConst::DevourType::OtherCareer));
    EXPECT_TRUE(demons().getDevourTypeState(DemonsConst::DevourType::Orange));
    // The stored result is gone, so a pick-up that finishes after the reconnection must open
    // nothing.
    t.bus().dispatchEvent(Event::REQUEST_PICK_UP_FINISH);
    EXPECT_FALSE(ui().isOpened(DemonsController::kCompleteView));
}

TEST_F(DemonsControllerTest, TheBagAndTheReportsKeepTheRedPointAndTheHubCloseEmptiesTheSelection) {
    MainMenuManager& menu = t.module<MainMenuManager>();
    const int64_t heart = ModuleOpenConst::FunctionId::HeartBoss;
    info(1, 1, 0);
    EXPECT_FALSE(menu.getMainMenuRedPointState(heart));
    // 10 + 8 of default picks over 1 of 40: not yet; with the reported 30 it is.
    fillBag();
    EXPECT_FALSE(menu.getMainMenuRedPointState(heart));
    HeartBossP::SC_HEART_BOSS_INFO msg;
    msg.set_level(1);
    msg.set_step(1);
    msg.set_cur_exp(30);
    wire->receive(msg);
    wire->settle();
    EXPECT_TRUE(menu.getMainMenuRedPointState(heart));
    ASSERT_FALSE(demons().getLevUpEquips().empty());
    // Removes items 1 and 8 from the bag. Without these candidates the reported 30 no longer
    // reaches the 40 needed, so the red point goes out without a new server report.
    t.module<BagManager>().parseDataUpdateMsg({}, {1, 8}, PropsConst::BagType::BAG_TYPE_BAG);
    EXPECT_FALSE(menu.getMainMenuRedPointState(heart)) << "the bag update dropped the candidates";

    // Closing the hub window empties the selection.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Boss, true);
    t.bus().dispatchEvent(Event::REQUEST_OPEN_BOSS, SceneType::HeartBoss, DynValue{});
    t.advance(0.1);
    ASSERT_TRUE(ui().isOpened("BossView"));
    // Confirms that there is a selection to lose; without it the check after the close would prove
    // nothing.
    ASSERT_FALSE(demons().getLevUpEquips().empty());
    ui().close("BossView");
    t.advance(0.1);
    EXPECT_TRUE(demons().getLevUpEquips().empty());

    // The first unlock list checks the red point; later ones leave it to the reports.
    BusRecorder hub(t.module<BossManager>(), BossManager::LocalEvent::RED_POINT_CHANGE);
    ModuleOpenManager& open = t.module<ModuleOpenManager>();
    // The first list raises one hub event. Sending the same list again must leave the count at 1,
    // since the check belongs to the first list alone.
    open.setModuleOpenList({heart});
    EXPECT_EQ(hub.lines.size(), 1u);
    open.setModuleOpenList({heart});
    EXPECT_EQ(hub.lines.size(), 1u);
}
