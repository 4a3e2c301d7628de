/*
 * Drives the frame governor through scripted frame rates and checks what it does to the effect
 * settings and to the shown marks of players and pets. The fixture fills a scene, dispatches the
 * entry event and then steps the clock one frame at a time, so that samples build up as they would
 * in play. Times given to the helpers count from the latest entry, which makes successive calls in
 * a test continue one timeline. Later tests leave frame rates aside and cover the start and stop
 * events, pet visibility in faction homes and the crowd of fake players.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EffectRes.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/common/CommonEvents.h"
#include "game/common/frameOptimize/FrameOptimizeHelper.h"
#include "game/effect/FightEffectManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"

using LivethingConst::LivethingType;
using State = ActivityConst::LimitActivityState;

namespace {

constexpr int64_t kPace = 22222; // the desktop build's frame in microseconds (cap 45)

// The governor over a scene of other players, driven at scripted frame rates.
struct Governor : ::testing::Test {
    // Has to stay the first member: the references below are bound from it, and members are
    // initialised in the order of their declaration.
    EffectClient app;
    FrameOptimizeHelper& governor = app.module<FrameOptimizeHelper>();
    FightEffectManager& fight = app.module<FightEffectManager>();
    SceneManager& scene = app.module<SceneManager>();
    // Game timer in milliseconds at the latest enter(). runAt and runUntil measure from it, so
    // entering again starts a new timeline at zero.
    int64_t enteredAt = 0;

    // Players 1 to n, each with a pet of id 100 + i in the scene.
    void players(int n) {
        // The scene takes ownership of both objects, so the raw pet pointer is taken before the
        // move and then handed to the owner. The fixed offset of 100 is what petShown() relies on
        // to find a pet from its owner's id.
        for (int i = 1; i <= n; ++i) {
            auto pet = std::make_unique<LivethingVo>(100 + i, LivethingConst::Pet);
            LivethingVo* petVo = pet.get();
            scene.addSceneObjectData(std::move(pet), LivethingConst::Pet);
            auto player = std::make_unique<PlayerLivethingVo>();
            player->setID(i);
            player->setPet(petVo);
            scene.addSceneObjectData(std::move(player), LivethingConst::Player);
        }
    }
    std::vector<bool> marks() {
        std::vector<bool> shown;
        for (const Livething* p : scene.getThingLimitListByType(LivethingConst::Player)) {
            shown.push_back(p->getVo().isFrameOptShown());
        }
        return shown;
    }
    // The owner must be one of those made by players(), since the result of the lookup is used
    // without a check.
    bool petShown(int64_t owner) {
        return scene.getLivethingVoByID(100 + owner, LivethingConst::Pet)->isFrameOptShown();
    }
    int shownCount() {
        int n = 0;
        for (bool s : marks()) {
            n += s ? 1 : 0;
        }
        return n;
    }
    void enter(int64_t sceneTid = 1001) {
        scene.setCurSceneBaseVo(SceneBaseVo{sceneTid});
        app.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        enteredAt = app.game().getTimer();
    }
    // Frames at that rate (each frame's step 1/fps) until `untilSeconds` after the entry.
    void runAt(double fps, double untilSeconds) {
        // A frame run by the app already accounts for kPace, so just the difference is added by
        // hand. At 29 fps the step is 34483 and 12261 microseconds are added; at 45 fps the step
        // equals kPace and nothing is. A rate above 45 would make the difference negative.
        const int64_t step = std::llround(1e6 / fps);
        while (app.game().getTimer() - enteredAt < std::llround(untilSeconds * 1000)) {
            app.clock().advanceMicros(step - kPace);
            app.frames(1);
        }
    }
    // Frames at that rate until the condition holds; the seconds since the entry then.
    template <class Pred>
    double runUntil(double fps, Pred done, double limitSeconds = 60) {
        // The limit counts from the entry, not from this call. If the condition never holds, the
        // loop ends there and returns about limitSeconds, so callers have to check the time or the
        // state afterwards to notice it.
        const int64_t step = std::llround(1e6 / fps);
        while (!done() && app.game().getTimer() - enteredAt < std::llround(limitSeconds * 1000)) {
            app.clock().advanceMicros(step - kPace);
            app.frames(1);
        }
        return static_cast<double>(app.game().getTimer() - enteredAt) / 1000;
    }
    // Both settings must be lowered; a restore step or leaving the scene raises them together.
    bool reduced() { return !fight.getCanPlayHitEffect() && fight.getPlayerOtherThingEffectLevel() == 0; }
};

} // namespace

TEST_F(Governor, ADropOfFifteenNeverDoesAnything) {
    players(5);
    enter();
    // 45 minus 30 is exactly 15, which must not count as a low sample. Forty seconds is far beyond
    // the 15 second wait, so a wrong comparison at the boundary would show up here.
    runAt(30, 40);
    EXPECT_TRUE(governor.isSampling());
    EXPECT_EQ(shownCount(), 5);
    EXPECT_TRUE(fight.getCanPlayHitEffect());
    EXPECT_EQ(fight.getPlayerOtherThingEffectLevel(), 2);
    // Reductions and restore steps both set this count to 10, as the later tests show, so the
    // untouched 5 proves that neither has run.
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayer(), 5) << "neither a reduction nor a restore step";
    EXPECT_EQ(governor.storedSampleCount(), 0u);
}

TEST_F(Governor, ADropOfSixteenReducesFirstAfterFifteenSecondsAndEveryNineLowSamplesAfter) {
    // The low rate of 29 used below depends on this cap: 45 minus 29 is 16, one more than the drop
    // that is still tolerated.
    ASSERT_EQ(app.game().getMaxFPS(), 45);
    players(5);
    enter();
    // Sampling starts about three seconds after the entry, so by 14.9 s more than eight low
    // samples have come in. Only the time condition still holds the reduction back.
    runAt(29, 14.9);
    EXPECT_FALSE(reduced());
    EXPECT_GE(governor.storedSampleCount(), 8u) << "enough samples, not yet the time";
    EXPECT_EQ(shownCount(), 5);
    const double first = runUntil(29, [&] { return reduced(); });
    EXPECT_GT(first, 15);
    EXPECT_LT(first, 16.1) << "the first low sample more than 15 s after the start";
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayer(), 10);
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(petShown(3)) << "a pet follows its owner";
    EXPECT_TRUE(petShown(2));
    // The stored samples are cleared by the reduction, which is why the next one has to collect
    // its own set before two shown players become none.
    EXPECT_EQ(governor.storedSampleCount(), 0u);
    const double second = runUntil(29, [&] { return shownCount() == 0; });
    EXPECT_NEAR(second - first, 9, 0.1) << "nine low samples later";
}

TEST_F(Governor, ASmoothSampleResetsTheWaitAndANeutralOneDoesNot) {
    players(3);
    enter();
    runAt(29, 10.2);
    EXPECT_GT(governor.storedSampleCount(), 0u);
    runAt(45, 11.2); // one smooth sample
    EXPECT_EQ(governor.storedSampleCount(), 0u);
    runAt(30, 13.2); // neutral samples: nothing stored, nothing reset
    EXPECT_EQ(governor.storedSampleCount(), 0u);
    // The smooth sample falls shortly before 11.2 s, so the 15 seconds end near 26. Had the wait
    // still counted from the start, the reduction would already have come by 25.9 s.
    runAt(29, 25.9);
    EXPECT_FALSE(reduced()) << "15 s since the smooth sample have not passed";
    runAt(29, 27.2);
    EXPECT_TRUE(reduced());
}

TEST_F(Governor, LowSamplesAfterNeutralOnesStillNeedEightStored) {
    players(3);
    enter();
    runAt(30, 14.2);
    EXPECT_EQ(governor.storedSampleCount(), 0u);
    // Low samples begin at 14.2 s, so about six are stored by 20.2 s and about ten could have come
    // by 24.2 s. The two checks lie on either side of the eighth.
    runAt(29, 20.2);
    EXPECT_FALSE(reduced()) << "the wait is over, but fewer than eight samples are stored";
    runAt(29, 24.2);
    EXPECT_TRUE(reduced());
}

TEST_F(Governor, TwoShownGoToNoneAndWithNoneShownTheMarksAreAppliedAgain) {
    players(2);
    enter();
    runAt(29, 16.5);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
    // A mark out of step with its owner is set again by the next reduction.
    scene.getLivethingVoByID(101, LivethingConst::Pet)->setFrameOptShown(true);
    // The first reduction comes between 15 and 16.1 s and the next one nine low samples later, so
    // it has run before 25.6 s. With no player left to hide it still has to write the marks, or
    // the pet would stay shown.
    runAt(29, 25.6);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(petShown(1));
}

TEST_F(Governor, RestoreStepsShowOnePlayerASecondAndAlwaysRestoreTheEffects) {
    players(5);
    enter();
    const double reducedAt = runUntil(29, [&] { return reduced(); });
    ASSERT_EQ(shownCount(), 2);
    // Smooth frames alone are not enough at first: restoring waits until 5 s after the reduction,
    // and the next one-second sample then takes the step. That gives the window from 5 to 6.1 s.
    const double firstStep = runUntil(45, [&] { return shownCount() == 3; });
    EXPECT_GT(firstStep - reducedAt, 5) << "not within 5 s of the reduction";
    EXPECT_LT(firstStep - reducedAt, 6.1);
    EXPECT_FALSE(reduced());
    EXPECT_EQ(fight.getPlayerOtherThingEffectLevel(), 2);
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false, false})) << "in the display list's order";
    const double secondStep = runUntil(45, [&] { return shownCount() == 4; });
    EXPECT_NEAR(secondStep - firstStep, 1, 0.1) << "one more a smooth second";
    runUntil(45, [&] { return shownCount() == 5; });

    // Every listed player shown: the step changes no mark and still sets the effects.
    fight.changePlayerSkillEffectCount(5, 0);
    fight.changeCanPlayHitEffect(false);
    // The fifth player appears about one second after secondStep, which leaves roughly two smooth
    // seconds for a step that finds nobody hidden.
    runAt(45, secondStep + 3.1);
    EXPECT_EQ(shownCount(), 5);
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayer(), 10);
    EXPECT_EQ(fight.getPlayerOtherThingEffectLevel(), 2);
    EXPECT_TRUE(fight.getCanPlayHitEffect());
}

TEST_F(Governor, StopShowsEveryPlayerAndLeavingTheSceneRestoresTheEffects) {
    players(5);
    enter();
    runAt(29, 16.5);
    ASSERT_TRUE(reduced());
    // Stopping and leaving the scene undo opposite halves of a reduction: this event brings back
    // the marks and keeps the effect settings, while LEAVE_SCENE restores the settings and keeps
    // the marks.
    app.bus().dispatchEvent(Event::STOP_FRAME_OPTIMIZE);
    EXPECT_FALSE(governor.isSampling());
    EXPECT_EQ(shownCount(), 5);
    EXPECT_TRUE(petShown(5));
    EXPECT_TRUE(reduced()) << "the effect settings stay";

    enter();
    runAt(29, 16.5);
    // Checks the marks and not reduced(), because the settings were still lowered from the first
    // round and would pass without a new reduction.
    ASSERT_EQ(shownCount(), 2);
    app.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(governor.isSampling());
    EXPECT_FALSE(reduced());
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayer(), 10);
    EXPECT_EQ(shownCount(), 2) << "the marks stay";
}

TEST_F(Governor, StartDuringTheWaitRestartsItAndDuringSamplingChangesNothing) {
    enter();
    runAt(45, 2);
    app.bus().dispatchEvent(Event::START_FRAME_OPTIMIZE);
    // Counted from the entry, the three seconds would have ended at 3 s. The start event at 2 s
    // moves the end to 5 s, so 4.5 s is still waiting and 5.1 s is sampling.
    runAt(45, 4.5);
    EXPECT_TRUE(governor.isWaiting()) << "three seconds from the second start";
    EXPECT_FALSE(governor.isSampling());
    runAt(45, 5.1);
    EXPECT_TRUE(governor.isSampling());
    runAt(29, 8.1);
    const size_t stored = governor.storedSampleCount();
    ASSERT_GT(stored, 0u);
    // A start that began the wait again here would drop the samples gathered so far, so the stored
    // count is compared as well as the two states.
    app.bus().dispatchEvent(Event::START_FRAME_OPTIMIZE);
    EXPECT_TRUE(governor.isSampling());
    EXPECT_FALSE(governor.isWaiting());
    EXPECT_EQ(governor.storedSampleCount(), stored);

    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(governor.isSampling());
    app.ctx().config().FrameOptimize = false;
    enter();
    EXPECT_FALSE(governor.isWaiting()) << "switched off, it does not start";
}

TEST_F(Governor, PetsHideInTheOwnFactionHomeWhileTheCampfirePartyRuns) {
    app.module<RoleManager>().getRoleVo().setCampId(1);
    auto& activities = app.module<LimitActivityManager>();
    // Sends the update event by hand after a state change, so that a listening governor looks at
    // the activity again.
    const auto update = [&] {
        activities.dispatchEvent(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, {}, {});
    };
    const auto petsShown = [&] {
        const bool others = scene.isGlobalVisible(LivethingConst::Pet);
        EXPECT_EQ(scene.isRoleVisible(LivethingConst::RolePet), others) << "the own pet goes with the others'";
        return others;
    };
    // The party's row gates it by its own function.
    app.module<ModuleOpenManager>().setModuleOpen(CampQuestionConst::ACTIVITY_ID, true);
    // Set before the entry and without an update, so the pets must be hidden by the check made on
    // entering the scene.
    activities.setStateById(CampQuestionConst::ACTIVITY_ID, State::Star);
    // With camp id 1, scene 2111 is the player's own home and 2112 belongs to another faction.
    enter(2111);
    EXPECT_FALSE(petsShown());
    // The governor's own listener among the others that stay (the HUD's activity entry).
    const size_t inHome = activities.listenerCount();
    activities.setStateById(CampQuestionConst::ACTIVITY_ID, State::Over);
    update();
    EXPECT_TRUE(petsShown()) << "back when the party ends";
    activities.setStateById(CampQuestionConst::ACTIVITY_ID, State::Star);
    update();
    EXPECT_FALSE(petsShown());

    enter(2112); // another faction's home: the party is not the player's there
    EXPECT_TRUE(petsShown());
    enter(2111);
    EXPECT_FALSE(petsShown());
    enter(1001);
    EXPECT_TRUE(petsShown()) << "shown again on leaving the homes";
    activities.setStateById(CampQuestionConst::ACTIVITY_ID, State::Star);
    update();
    EXPECT_TRUE(petsShown()) << "no longer listening outside the homes";
    // The visibility check above would also pass if a listener remained and merely ignored the
    // event outside the homes. The count proves that it was removed.
    EXPECT_EQ(activities.listenerCount(), inHome - 1);
}

TEST_F(Governor, TheCrowdAidMadeTwiceLeavesExactly110FakePlayers) {
    auto& own = app.module<RoleManager>().getRoleBaseVo();
    own.setSex(LivethingConst::Sex::Woman);
    own.setCareer(LivethingConst::Career::Warrior);
    auto role = std::make_unique<PlayerLivethingVo>();
    role->setID(7);
    role->setIsRole(true);
    // The fakes are placed around this role: number 13 is expected 300 units away on both x and z,
    // at the same height of 5.
    role->setPosition({1000, 5, 2000});
    scene.addSceneObjectData(std::move(role), LivethingConst::Player);

    governor.createFakeThing();
    governor.createFakeThing();
    // 110 fakes and the role make 111. A second call that added another set would give 221.
    EXPECT_EQ(scene.getThingLimitListByType(LivethingConst::Player).size(), 111u);
    // Column 2, row 3: n = 13.
    auto* fake = dynamic_cast<PlayerLivethingVo*>(
        scene.getLivethingVoByID(FrameOptimizeHelper::kFakeIdBase + 13, LivethingConst::Player));
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->getName(), "机器人13");
    EXPECT_EQ(fake->getPosition(), (engine::Vector3{700, 5, 2300}));
    EXPECT_EQ(fake->getSex(), LivethingConst::Sex::Woman);
    EXPECT_EQ(fake->getCareer(), LivethingConst::Career::Warrior);
    EXPECT_EQ(fake->getLevel(), 1);
    EXPECT_EQ(fake->getMaxHp(), 1);
    EXPECT_FALSE(fake->getCanMove());
    EXPECT_FALSE(fake->getCanHit());
    EXPECT_EQ(fake->getAppearance().body, 2112);
    EXPECT_NE(scene.getLivethingVoByID(FrameOptimizeHelper::kFakeIdBase + 110, LivethingConst::Player), nullptr);
    governor.removeFakeThing();
    EXPECT_EQ(scene.getThingLimitListByType(LivethingConst::Player).size(), 1u);
}
