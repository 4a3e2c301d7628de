/*
 * Drives the boss controller from outside with server packets, scene changes, boss-area events and
 * button taps, and checks the windows, music entries, bus events and requests that result. The
 * fixture enters the own base before each test, because much of the controller's work happens just
 * there; tests that need the outside leave it explicitly. The same return button window serves a
 * living and a finished boss, and whether it opens depends on the boss state, the last result and
 * the player's place. Timed behaviour is checked by stepping the clock to just before and just
 * after the moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CampBossProtocol.pb.h"
#include "camp_boss/CampBossWire.h"
#include "core/ui/UI.h"
#include "engine/ui/Picture.h"
#include "game/audio/AudioEvents.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/audio/model/vo/AudioVo.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campBoss/CampBossController.h"
#include "game/campBoss/CampBossEvents.h"
#include "game/campBoss/view/CampBossNoticeView.h"
#include "game/campBoss/view/CampBossReturnView.h"
#include "core/global/CoreEvents.h"
#include "game/common/FollowEvents.h"
#include "game/team/TeamEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/scene/Livething.h"

// Gives the recorder a text for this event argument: scene 2111 with isMeetFight set reads "{2111
// meet}", without it "{2111}".
std::string busText(const BusRecorder&, const AutoFightVo& vo) {
    return "{" + std::to_string(vo.sceneTid) + (vo.isMeetFight ? " meet" : "") + "}";
}

namespace {

using namespace campbosstest;
namespace P = CampBossProtocol;
using BossState = CampBossConst::BossState;

struct CampBossControl : CampBossWire {
    // The scene is entered after the shared set-up, and a short step of the clock follows, so a
    // test starts with the player already in the base.
    void SetUp() override {
        CampBossWire::SetUp();
        enterHome();
        t.advance(0.1);
    }
    CampBossController& c() { return t.module<CampBossController>(); }
    CampBossManager& m() { return t.module<CampBossManager>(); }
    UI& ui() { return t.ui(); }
    // Unless a test says otherwise, the boss ends 600 seconds after kNow, longer than these tests
    // let the clock run.
    void state(BossState s, int64_t end = kNow + 600) {
        P::SC_CAMP_BOSS_STATE msg;
        msg.set_state(int(s));
        msg.set_end_time(end);
        wire.receive(msg);
    }
    // A result of 1 is a success and 0 a failure; the faction's rank is 1 in both.
    void result(int res) {
        P::SC_CAMP_BOSS_RESULT msg;
        msg.set_res(res);
        msg.set_camp_rank(1);
        wire.receive(msg);
    }
    void notice(int count, int64_t end) {
        P::SC_CAMP_BOSS_NOTICE msg;
        msg.set_count(count);
        msg.set_end_time(end);
        wire.receive(msg);
    }
    bool returnOpen() { return ui().isOpened(CampBossReturnView::kModuleName); }
    CampBossReturnView* returnView() { return ui().getView<CampBossReturnView>(CampBossReturnView::kModuleName); }
    // Counts the queued tracks by the start of their id, whatever follows it. Calling rfind with
    // position 0 matches at the beginning only, so an id with the prefix further in does not
    // count.
    size_t bossTracks() {
        size_t n = 0;
        for (const AudioVo* vo : t.module<SceneBGMManager>().entries()) {
            n += vo->getId().rfind("music_boss_random_", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CampBossControl, AnEndSeenInTheBaseShowsTheFinishedButtonForTenSeconds) {
    BusRecorder bus{t.bus(), Event::CAMP_BOSS_STATE_CHANGE};
    state(BossState::LIVING);
    EXPECT_EQ(bus.lines.size(), 1u);
    ASSERT_TRUE(returnOpen());
    EXPECT_TRUE(returnView()->getWidget("btnReturn")->isVisible());
    EXPECT_EQ(bossTracks(), 1u);
    EXPECT_EQ(c().getBossMusic().has_value(), true);

    // Puts a damage record into the model first, so that the emptied list after the finish proves
    // the reset.
    P::SC_CAMP_BOSS_CAMP_RANK rank;
    rank.set_camp_id(1);
    rank.set_max_hp(100);
    wire.receive(rank);
    ASSERT_EQ(m().getCampHurtInfo().size(), 1u);

    state(BossState::FINISH);
    EXPECT_TRUE(m().getCampHurtInfo().empty()) << "the model is reset";
    EXPECT_EQ(bossTracks(), 0u);
    EXPECT_FALSE(c().getBossMusic());
    EXPECT_EQ(bus.lines.size(), 2u);
    ASSERT_TRUE(returnOpen());
    // The window is open as before but with its other face: no return button and the finished
    // background.
    EXPECT_FALSE(returnView()->getWidget("btnReturn")->isVisible());
    EXPECT_EQ(returnView()->getWidget<engine::Picture>("bg")->getTexture(), CampBossReturnView::kFinishBg);
    // The steps add up to 10.1 seconds, with the window still there at 9.8.
    t.advance(9.8);
    EXPECT_TRUE(returnOpen());
    t.advance(0.3);
    EXPECT_FALSE(returnOpen());

    // Closed by hand before its ten seconds, the finished button stays closed.
    state(BossState::FINISH);
    ASSERT_TRUE(returnOpen());
    t.advance(3.0);
    t.tap(*returnView()->getWidget("btnClose"));
    EXPECT_FALSE(returnOpen());
    // Long enough to pass both the rest of the ten seconds and the minute after which a closed
    // button is checked again.
    t.advance(70.0);
    EXPECT_FALSE(returnOpen()) << "the re-check finds the boss over";

    // Coming back after the end shows nothing.
    enter(kFieldScene);
    enterHome();
    t.advance(1.0);
    EXPECT_FALSE(returnOpen());
}

TEST_F(CampBossControl, TwoLiveStatesQueueOneTrackAndAskTwiceForTheInspireFigures) {
    state(BossState::LIVING);
    state(BossState::LIVING, kNow + 900);
    EXPECT_EQ(bossTracks(), 1u);
    // Each living packet sends its own request, even when the state has not changed; the music
    // entry, in contrast, is added once.
    EXPECT_EQ(wire.sent<P::CS_CAMP_BOSS_INSPIRE_INFO>(), 2u);
    // The later end time of the second packet is not taken over while the boss is living.
    EXPECT_EQ(m().getFinishTime(), kNow + 600);
    EXPECT_TRUE(c().isActivityLiving());

    // Leaving the base stops the music and takes the button away.
    enter(kFieldScene);
    EXPECT_EQ(bossTracks(), 0u);
    EXPECT_FALSE(returnOpen());
    EXPECT_FALSE(c().isInBaseListening());
}

TEST_F(CampBossControl, AFailureKeepsTheButtonClosedUntilAStatePacketMendsTheWinFlag) {
    state(BossState::LIVING);
    ASSERT_TRUE(returnOpen());
    result(0);
    EXPECT_TRUE(ui().isOpened(CampBossController::kFailView));
    EXPECT_FALSE(returnOpen());
    // Entering and then leaving the boss area makes the controller check the button again, without
    // waiting for any timer.
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(211111));
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(211111));
    EXPECT_FALSE(returnOpen()) << "no check opens it while the last fight was lost";

    // Same state as before, yet the packet sets the win flag back to true. The leave event below
    // then makes the check that opens the button.
    state(BossState::LIVING);
    EXPECT_TRUE(m().getCompleteState());
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(211111));
    EXPECT_TRUE(returnOpen());
}

TEST_F(CampBossControl, AResultOutsideTheBaseOnlyReachesTheModel) {
    enter(kFieldScene);
    result(1);
    // The failure follows the success, so the flag read below shows that the model took the later
    // result.
    result(0);
    EXPECT_FALSE(ui().isOpened(CampBossController::kSuccessView));
    EXPECT_FALSE(ui().isOpened(CampBossController::kFailView));
    ASSERT_TRUE(m().getRusultInfo());
    EXPECT_FALSE(m().getCompleteState());
}

TEST_F(CampBossControl, AMinionNoticeOfNoneOpensAClosedWarmWindowAndClosesAnOpenOne) {
    // With a count of 0 the packet works as a toggle: the first opens the window and the same
    // packet again closes it. The count of 4 further down finds it closed and opens it.
    notice(0, kNow + 30);
    EXPECT_TRUE(ui().isOpened(CampBossController::kWarmView));
    notice(0, kNow + 30);
    EXPECT_FALSE(ui().isOpened(CampBossController::kWarmView));
    notice(4, kNow + 30);
    EXPECT_TRUE(ui().isOpened(CampBossController::kWarmView));
    enter(kFieldScene);
    EXPECT_FALSE(ui().isOpened(CampBossController::kWarmView)) << "closed on leaving the base";
}

TEST_F(CampBossControl, TheReturnPollStartsAutoBattleOnce) {
    state(BossState::LIVING);
    ASSERT_TRUE(returnOpen());
    // Created after the living state, so that only the events caused by the button are in the
    // list.
    BusRecorder bus{t.bus(),          Event::START_AUTO_FIGHT, Event::STOP_AUTO_FIGHT, Event::STOP_FIGHT,
                    Event::STOP_COUNTERATTACK, Event::FOLLOW_STOP, Event::TEAM_FOLLOW_STOP};
    // The press stops auto battle, fighting and following, and sends the request; auto battle
    // starts later, from the poll.
    t.tap(*returnView()->getWidget("btnReturn"));
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"STOP_AUTO_FIGHT", "STOP_FIGHT", "STOP_COUNTERATTACK", "FOLLOW_STOP",
                                                   "TEAM_FOLLOW_STOP"}));
    EXPECT_EQ(wire.sent<P::CS_CAMP_BOSS_FAST_RETUR>(), 1u);

    // Without movement: the sixth poll.
    t.advance(5.5);
    EXPECT_TRUE(bus.only("START_AUTO_FIGHT nil").empty());
    t.advance(1.0);
    EXPECT_EQ(bus.only("START_AUTO_FIGHT nil"), std::vector<std::string>{"START_AUTO_FIGHT nil true"}) << "no request record, counter-attack on";
    EXPECT_FALSE(c().isReturnPolling());
    // Ten more seconds show that the poll has ended and does not start auto battle a second time.
    t.advance(10.0);
    EXPECT_EQ(bus.only("START_AUTO_FIGHT nil").size(), 1u);

    // Moved far enough: at the next poll; a second press restarts from the new place.
    bus.clear();
    t.tap(*returnView()->getWidget("btnReturn"));
    t.advance(1.5);
    t.tap(*returnView()->getWidget("btnReturn"));
    const engine::Vector3 from = role->getPosition();
    // The shift of 300 and 400 puts the player 500 away from where the second press was made.
    role->setPosition({from.x + 300, 0, from.z + 400});
    // The first press's next poll would have come half a second after the second press, so its
    // absence at 0.8 shows the restart. At 1.2 the new poll has come.
    t.advance(0.8);
    EXPECT_TRUE(bus.only("START_AUTO_FIGHT nil").empty()) << "the poll restarted with the second press";
    t.advance(0.4);
    EXPECT_EQ(bus.only("START_AUTO_FIGHT nil").size(), 1u);
    EXPECT_FALSE(c().isReturnPolling());
}

TEST_F(CampBossControl, ClosingTheButtonWaitsAMinuteUnlessACheckDecidesFirst) {
    state(BossState::LIVING);
    t.tap(*returnView()->getWidget("btnClose"));
    EXPECT_FALSE(returnOpen());
    EXPECT_TRUE(c().isReturnRecheckPending());
    // Halfway through the minute, entering the boss area decides the matter and drops the pending
    // re-check.
    t.advance(30);
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(211111));
    EXPECT_FALSE(c().isReturnRecheckPending());
    // That makes 70 seconds since closing. A re-check still pending would have run by now.
    t.advance(40);
    EXPECT_FALSE(returnOpen());
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(211111));
    EXPECT_TRUE(returnOpen());

    // Left alone, the re-check opens it after the minute.
    t.tap(*returnView()->getWidget("btnClose"));
    // The minute is bracketed: closed at 59.5 seconds, open at 60.5.
    t.advance(59.5);
    EXPECT_FALSE(returnOpen());
    t.advance(1.0);
    EXPECT_TRUE(returnOpen());
}

TEST_F(CampBossControl, AnInspireRequestNeedsInspirationsLeft) {
    // No inspire record has arrived yet, so the number left reads 0 and the request ends in a
    // toast.
    m().dispatchEvent(CampBossManager::LocalEvent::CS_REQUEST_INSPIRE);
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), lang(70087));
    EXPECT_EQ(wire.sent<P::CS_CAMP_BOSS_INSPIRE>(), 0u);

    P::SC_CAMP_BOSS_INSPIRE_INFO info;
    info.set_time(2);
    info.set_cast(30);
    wire.receive(info);
    m().dispatchEvent(CampBossManager::LocalEvent::CS_REQUEST_INSPIRE);
    const auto sent = wire.sentOf<P::CS_CAMP_BOSS_INSPIRE>();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the price from the last record, not one of the caller's choosing.
    EXPECT_EQ(sent[0].cast(), 30);
}

TEST_F(CampBossControl, TheWalkToTheBossGoesThroughAutoBattle) {
    BusRecorder bus{t.bus(), Event::START_AUTO_FIGHT};
    // The living state arms a delayed walk when the player is in the base; two seconds later it
    // goes out as a START_AUTO_FIGHT with a record naming the scene.
    state(BossState::LIVING);
    EXPECT_TRUE(c().hasDelayRun());
    t.advance(2.1);
    EXPECT_FALSE(c().hasDelayRun());
    const auto lines = bus.only("START_AUTO_FIGHT");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "START_AUTO_FIGHT {2111 meet} nil");
}

TEST_F(CampBossControl, TheNoticeWindowStaysWhileTheNextStartIsAhead) {
    P::SC_CAMP_BOSS_PREPARE prepare;
    // Three seconds ahead, and the clock does not move until the last step, so the time is still
    // ahead when the player comes back and the window opens again.
    prepare.set_end_time(kNow + 3);
    wire.receive(prepare);
    ASSERT_TRUE(ui().isOpened(CampBossController::kNoticeView));
    enter(kFieldScene);
    EXPECT_FALSE(ui().isOpened(CampBossController::kNoticeView));
    enterHome();
    EXPECT_TRUE(ui().isOpened(CampBossController::kNoticeView));
    t.advance(3.5);
    EXPECT_FALSE(ui().isOpened(CampBossController::kNoticeView));
}

TEST_F(CampBossControl, ARestartForgetsTheBoss) {
    state(BossState::LIVING);
    t.tap(*returnView()->getWidget("btnClose"));
    // Puts the player inside the boss area, so the restart has that flag to clear.
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(211111));
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(c().isActivityLiving());
    EXPECT_FALSE(c().isInBossArea());
    EXPECT_FALSE(c().getBossMusic());
    EXPECT_FALSE(c().isReturnRecheckPending());
    // A forgotten boss reads as finished; that is the model's resting state.
    EXPECT_EQ(m().getBossState(), BossState::FINISH);
}

} // namespace
