/*
 * Drives auto battle on test desks that own the clock, the bus, the role and the monsters, and
 * checks when a start request fights at once, travels first, waits or is dropped. Requests go in
 * through start, stop or a dispatched event, and results are read from the controller's state, the
 * manager's on flag, the automatic path and the recorded bus events. Timed work is driven by
 * advance or frames, so the order of spawning, starting and advancing decides each outcome. The
 * last two tests check the choice of strategy from scene flags and that a strategy object is
 * reused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AutoFightDesk.h"
#include "game/oneVsMany/OneVsManyController.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"

namespace {
using State = AutoFightController::State;
} // namespace

TEST(Requests, TheCounterAttackFlagFollowsTheSecondArgumentAndIsOffWithout) {
    struct Case {
        std::optional<bool> flag;
        bool expected;
    };
    for (const Case c : std::vector<Case>{{std::nullopt, false}, {true, true}, {false, false}}) {
        AutoDesk d;
        // Preset to the opposite of the expected value, so a start that never wrote the flag would
        // fail in all three cases.
        d.cam().setCounterattack(!c.expected);
        BusRecorder rec(d.bus(), Event::STOP_COUNTERATTACK, Event::REAL_START_AUTO_FIGHT);
        d.start(std::nullopt, c.flag);
        EXPECT_EQ(d.cam().getCounterattack(), c.expected);
        EXPECT_TRUE(d.afm().getIsAutoFight());
        // The whole list is compared, so the stop must come once and before the real start, even
        // when the flag ends up true. The "nil" is the absent first argument.
        EXPECT_EQ(rec.lines, (std::vector<std::string>{"STOP_COUNTERATTACK", "REAL_START_AUTO_FIGHT nil"}));
        d.stop();
    }
}

TEST(Requests, RequestsBeforeTheWorldEntryAreNotHeardAndASecondEntryIsOneListener) {
    FightDesk d;
    d.bus().dispatchEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>(), std::optional<bool>());
    EXPECT_FALSE(d.module<AutoFightManager>().getIsAutoFight());
    d.bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    // The count after the first entry serves as the baseline, so the test holds however many
    // listeners one entry adds; it only forbids a second entry to add more.
    const size_t once = d.bus().listenerCount(Event::START_AUTO_FIGHT);
    d.bus().dispatchEvent(Event::ENTER_WORLD_COMP_SERVER);
    EXPECT_EQ(d.bus().listenerCount(Event::START_AUTO_FIGHT), once);
    d.bus().dispatchEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>(), std::optional<bool>());
    EXPECT_TRUE(d.module<AutoFightManager>().getIsAutoFight());
}

TEST(Requests, APointWithinReachStartsAtOnceAndOneJustOutsideTravels) {
    // Both distances derive from the constant, but the recorded text below holds 151, which is
    // reach + 1. That ties the test to a reach of 150, so a changed constant needs a changed
    // literal.
    const double reach = MoveConst::DEFAULT_INTERACTIVE_CHECK_DIS;
    {
        AutoDesk d;
        d.start(d.at(reach - 1, 0));
        EXPECT_EQ(d.afc().getState(), State::Running);
        EXPECT_TRUE(d.afm().getIsAutoFight());
    }
    {
        AutoDesk d;
        BusRecorder rec(d.bus(), Event::FIND_ELEMENT);
        d.start(d.at(reach + 1, 0));
        EXPECT_EQ(d.afc().getState(), State::Travelling);
        // While travelling, the controller has left Idle but the manager's flag is still off; it
        // goes on only when the fight starts on arrival.
        EXPECT_FALSE(d.afm().getIsAutoFight());
        EXPECT_EQ(rec.lines, (std::vector<std::string>{"FIND_ELEMENT {1001 151,0}"}));
        EXPECT_TRUE(d.paths().getIsAutoFindPath());
        d.advance(2.0);
        EXPECT_EQ(d.afc().getState(), State::Running) << "arrival starts";
        EXPECT_FALSE(d.paths().getIsAutoFindPath());
    }
}

TEST(Requests, MeetingBeginsOnTheThirdFindingCheckAndTemplateZeroMeetsAnyMonster) {
    for (const bool hostile : {true, false}) {
        AutoDesk d;
        d.advance(1.0);
        Livething& m = d.monster(201, 100, 0, hostile ? 2 : 1);
        // The point is 3,000 away and the monster 100, so the role cannot arrive within the loop's
        // second and a start can only come from meeting. The third argument is template 0, the
        // fourth asks for meeting.
        d.start(d.at(3000, 0, 0, true));
        EXPECT_EQ(d.afc().getMeetCount(), 0) << "the find at once is forgotten when meeting starts";
        EXPECT_EQ(d.afc().getState(), State::Travelling);
        const int64_t begun = d.now();
        std::vector<int> counts;
        // The limit of 1,000 ms on the desk's clock ends the loop if auto battle never starts; the
        // expectation after it then fails instead of the test hanging.
        while (!d.afm().getIsAutoFight() && d.now() - begun < 1000) {
            d.frames(1);
            // Only changes are stored, so the frames between two checks collapse into one entry
            // and the list does not depend on the frame length.
            if (counts.empty() || counts.back() != d.afc().getMeetCount()) {
                counts.push_back(d.afc().getMeetCount());
            }
        }
        EXPECT_TRUE(d.afm().getIsAutoFight()) << "hostile " << hostile;
        EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 0})) << "the third find starts, the count reset";
        // The start must fall from 150 ms up to, but not including, 250 ms after the request, so
        // neither an instant start on the first find nor a late one passes.
        EXPECT_GE(d.now() - begun, 150);
        EXPECT_LT(d.now() - begun, 250);
        EXPECT_FALSE(d.afc().getIsMeeting());
        EXPECT_FALSE(d.paths().getIsAutoFindPath()) << "the travel is cancelled";
        if (!hostile) {
            EXPECT_EQ(d.selected(), &m);
        }
    }
}

TEST(Requests, MeetingIgnoresMonstersOfOtherTemplatesAndChecksWithoutFindsDoNotCount) {
    AutoDesk d;
    d.advance(1.0);
    d.monster(201, 100, 0).getVo().setTid(7);
    d.start(d.at(3000, 0, 8, true));
    // This is longer than the 250 ms within which the previous test's matching monster started the
    // fight, so a count still at 0 shows that template 7 was passed over when 8 was asked for.
    d.advance(0.3);
    EXPECT_EQ(d.afc().getMeetCount(), 0);
    EXPECT_TRUE(d.afc().getIsMeeting());
    d.monster(202, 200, 0).getVo().setTid(8);
    // Just over the 150 ms lower bound of the previous test. The count had stayed at 0, so all the
    // finds needed have to fall within this span.
    d.advance(0.16);
    EXPECT_TRUE(d.afm().getIsAutoFight());
    EXPECT_EQ(d.selected()->getID(), 202);
}

TEST(Requests, LeavingTheSceneLeavesAutoBattleOffInTheNextScene) {
    AutoDesk d;
    d.start();
    d.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(d.afm().getIsAutoFight());
    EXPECT_EQ(d.afc().getState(), State::Idle);
    d.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    // The second gives the new scene's timers a chance to run, so a delayed restart would show up
    // as well as an immediate one.
    d.advance(1.0);
    EXPECT_FALSE(d.afm().getIsAutoFight());
}

TEST(Requests, AStopWhileTravellingLeavesTheWalkAndItsArrivalStartsNothing) {
    AutoDesk d;
    d.start(d.at(600, 0));
    d.advance(0.2);
    d.stop();
    EXPECT_TRUE(d.paths().getIsAutoFindPath()) << "the walk goes on";
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving());
    d.advance(3.0);
    // The walk may end short of the point; less than 101 units away counts as arrived.
    EXPECT_LT(d.roleDistanceTo(600, 0), 101.0) << "it arrived";
    EXPECT_FALSE(d.afm().getIsAutoFight());

    // A new request travels and starts with its own token.
    d.start(d.at(0, 0));
    // The role stands less than 101 from x 600, so the origin is more than 499 away, past the
    // reach of 150, and the request has to travel.
    EXPECT_EQ(d.afc().getState(), State::Travelling);
    d.advance(3.0);
    EXPECT_TRUE(d.afm().getIsAutoFight());
}

TEST(Requests, ACancelledTravelStopsMeetingOnly) {
    AutoDesk d;
    d.start(d.at(3000, 0, 0, true));
    ASSERT_TRUE(d.afc().getIsMeeting());
    d.paths().cancelAutoPath();
    EXPECT_FALSE(d.afc().getIsMeeting());
    EXPECT_EQ(d.afc().getState(), State::Travelling);
    EXPECT_FALSE(d.afm().getIsAutoFight());
    // At 10 units this monster would be met if the checks still ran. Half a second is twice the
    // time a meeting needs, so the flag staying off shows they ended with the path, although the
    // state is still Travelling.
    d.monster(201, 10, 0);
    d.advance(0.5);
    EXPECT_FALSE(d.afm().getIsAutoFight());
}

TEST(Requests, ARoleThatCannotMoveWaitsForRoleCanMove) {
    {
        AutoDesk d;
        d.module<RoleManager>().setIsStun(true);
        BusRecorder rec(d.bus(), Event::FIND_ELEMENT);
        d.start(d.at(600, 0));
        EXPECT_TRUE(rec.lines.empty());
        EXPECT_TRUE(d.afc().getIsWaitingToMove());
        // The stun is lifted first and the event then sent by hand. The held request goes out
        // exactly once, and its listener is removed so that a later event cannot repeat it.
        d.module<RoleManager>().setIsStun(false);
        d.bus().dispatchEvent(Event::ROLE_CAN_MOVE);
        EXPECT_EQ(rec.lines.size(), 1u);
        EXPECT_FALSE(d.afc().getIsWaitingToMove());
        EXPECT_EQ(d.bus().listenerCount(Event::ROLE_CAN_MOVE), 0u);
    }
    {
        // A monster met while waiting: fighting starts at once.
        AutoDesk d;
        d.monster(201, 100, 0);
        d.module<RoleManager>().setIsStun(true);
        d.start(d.at(3000, 0, 0, true));
        d.module<RoleManager>().setIsStun(false);
        // No time is advanced after this event, so the fight starts from the event itself and not
        // from three timed finds.
        d.bus().dispatchEvent(Event::ROLE_CAN_MOVE);
        EXPECT_TRUE(d.afm().getIsAutoFight());
    }
    {
        // A stop ends the wait.
        AutoDesk d;
        d.module<RoleManager>().setIsStun(true);
        d.start(d.at(600, 0));
        d.stop();
        EXPECT_EQ(d.bus().listenerCount(Event::ROLE_CAN_MOVE), 0u);
        // Attached after the stop, so it can only catch a travel set off by the event below.
        BusRecorder rec(d.bus(), Event::FIND_ELEMENT);
        d.bus().dispatchEvent(Event::ROLE_CAN_MOVE);
        EXPECT_TRUE(rec.lines.empty());
        EXPECT_FALSE(d.afm().getIsAutoFight());
    }
}

TEST(Requests, ARequestWhileWatchingABattleIsDropped) {
    AutoDesk d;
    d.start();
    d.module<WatchBattleManager>().setIsWatchBattle(true);
    // Attached after the first start, whose own STOP_COUNTERATTACK would otherwise be recorded.
    // The point at 600 is out of reach, so an accepted request would also have moved the state to
    // Travelling.
    BusRecorder rec(d.bus(), Event::STOP_COUNTERATTACK);
    d.start(d.at(600, 0));
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_TRUE(d.afm().getIsAutoFight()) << "it runs on as it was";
    EXPECT_EQ(d.afc().getState(), State::Running);
}

TEST(Requests, PausedStepsLeaveAutoBattleOnAndDoNothing) {
    AutoDesk d;
    d.advance(1.0);
    d.start();
    d.afm().setIgnoreAutoFight(true);
    // The monster appears after the start and the pause, so only a later step can select it. At
    // 0.5 s the pause still holds; at 1.3 s it has run out.
    d.monster(201, 100, 0);
    d.advance(0.5);
    EXPECT_EQ(d.selected(), nullptr);
    EXPECT_TRUE(d.afm().getIsAutoFight());
    d.advance(0.8);
    EXPECT_NE(d.selected(), nullptr) << "the pause ends 1,000 ms after it was set";
}

TEST(Requests, TheContestsLockPausesTheStepsUntilItIsLifted) {
    AutoDesk d;
    d.advance(1.0);
    d.start();
    // Unlike the timed pause above, this lock holds until it is lifted, and the steps then go on
    // without a new start.
    d.module<OneVsManyController>().setLock(true);
    d.monster(201, 100, 0);
    d.advance(0.5);
    EXPECT_EQ(d.selected(), nullptr);
    EXPECT_TRUE(d.afm().getIsAutoFight());
    d.module<OneVsManyController>().setLock(false);
    d.advance(0.2);
    EXPECT_NE(d.selected(), nullptr);
}

TEST(Requests, StopsAndDestructionLeaveNoTimerOrListener) {
    AutoDesk d;
    d.advance(1.0);
    // The strategy made at the first run stays for the context.
    d.start();
    d.stop();
    d.frames(1);
    // The baseline is taken after one full start and stop, so what the first run creates and keeps
    // is not counted as a leak.
    const LiveCounts before = d.liveCounts();
    d.start(d.at(3000, 0, 0, true));
    d.stop();
    d.start();
    d.stop();
    // A stop leaves the walk going, as the travelling test shows, so the role is halted by hand
    // before the counts are compared.
    d.module<RoleProxy>().stopMove();
    // Killed timers leave at the next update.
    d.frames(1);
    EXPECT_EQ(d.liveCounts(), before);
}

TEST(StrategyChoice, TheFirstMatchingRowWins) {
    using AutoFightRules::SceneFlags;
    using AutoFightRules::Strategy;
    struct Row {
        SceneFlags flags;
        Strategy expected;
    };
    // Applies a setter to flags that start at their defaults, so each row names only the flags it
    // turns on.
    auto with = [](auto set) {
        SceneFlags f;
        set(f);
        return f;
    };
    // Rows with several flags test precedence. For example, bossGame alone gives Boss, with
    // devilSquare it gives Base, and with demons and campWar it gives CampWar. The last row has no
    // flag set and falls through to Base.
    const std::vector<Row> rows{
        {with([](SceneFlags& f) { f.asynOneVsOne = f.oneVsMany = true; }), Strategy::AsynOneVsOne},
        {with([](SceneFlags& f) { f.campMine = true; }), Strategy::AsynOneVsOne},
        {with([](SceneFlags& f) { f.oneVsMany = f.threeWar = true; }), Strategy::OneVsMany},
        {with([](SceneFlags& f) { f.threeWar = true; }), Strategy::ThreeVsThree},
        {with([](SceneFlags& f) { f.treasureBoss = f.bossSelf = true; }), Strategy::Base},
        {with([](SceneFlags& f) { f.bossSelf = f.bossGame = true; }), Strategy::SingleBoss},
        {with([](SceneFlags& f) { f.bossGame = true; }), Strategy::Boss},
        {with([](SceneFlags& f) { f.bossGame = f.devilSquare = true; }), Strategy::Base},
        {with([](SceneFlags& f) { f.bossGame = f.demons = f.campWar = true; }), Strategy::CampWar},
        {with([](SceneFlags& f) { f.growTitan = f.growSpiral = true; }), Strategy::TitanDup},
        {with([](SceneFlags& f) { f.growSpiral = true; }), Strategy::XuanwoDup},
        {SceneFlags{}, Strategy::Base},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(AutoFightRules::chooseStrategy(rows[i].flags), rows[i].expected) << "row " << i;
    }
}

TEST(StrategyChoice, EachStrategyIsMadeOncePerContextAndKeptAcrossRuns) {
    AutoDesk d;
    d.start();
    AutoFightBaseCtrl* first = d.afc().getSubStr();
    // This check has to be fatal: two null pointers would compare equal below and the test would
    // pass without any strategy.
    ASSERT_NE(first, nullptr);
    d.stop();
    d.start();
    EXPECT_EQ(d.afc().getSubStr(), first);
}
