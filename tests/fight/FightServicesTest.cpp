/*
 * Checks how the role's side answers the requests a fight sends over the event bus: landing,
 * dismounting and jumping, as well as the target kept for interaction. A test sets the role's
 * state, dispatches the event and reads the state again. Landing and its continuation are complete
 * when the dispatch returns, whereas the action after a dismount needs frames to run.
 */
#include <gtest/gtest.h>

#include "combat/CombatSupport.h"
#include "core/global/GlobalEventSet.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/FightManager.h"
#include "game/role/JumpController.h"
#include "game/scene/ThingInteractiveManager.h"

namespace {

// Returns the module's own record, so setters called on it change what the listeners see.
RoleBaseVo& own(CombatScene& t) { return t.app.module<RoleManager>().getRoleBaseVo(); }

} // namespace

TEST(FightServices, LeavingFlightLandsTheRoleThenRunsTheContinuation) {
    CombatScene t;
    own(t).setIsFly(true);
    int calls = 0;
    // Starts as true, so a false afterwards can only come from the continuation having run and
    // looked.
    bool flyingInCall = true;
    t.app.bus().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE,
                              Event::FlyStateRequest{LivethingConst::FlyState::Exit, true, std::nullopt, [&] {
                                                         ++calls;
                                                         flyingInCall = own(t).getIsFlying();
                                                     }});
    EXPECT_FALSE(own(t).getIsFlying());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(flyingInCall) << "the continuation finds the role on the ground";
    // A request without a continuation lands as well.
    own(t).setIsFly(true);
    // A request left at its defaults means leaving flight, and its empty callback must not be
    // called.
    t.app.bus().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE, Event::FlyStateRequest{});
    EXPECT_FALSE(own(t).getIsFlying());
}

// A request to take off changes nothing and drops its continuation, so a caller must not rely on
// being called back.
TEST(FightServices, TakingOffIsNotDoneYet) {
    CombatScene t;
    int calls = 0;
    t.app.bus().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE,
                              Event::FlyStateRequest{LivethingConst::FlyState::Enter, true, std::nullopt,
                                                     [&] { ++calls; }});
    EXPECT_FALSE(own(t).getIsFlying());
    EXPECT_EQ(calls, 0) << "nothing claims a take-off that did not happen";
}

TEST(FightServices, ARideRequestDismountsAndRunsTheFightsActionOnTheNextFrameOnce) {
    CombatScene t;
    own(t).setUpHorse(true);
    // Riding is kept both in the role's record and on the scene actor; the dismount has to reset
    // the two together.
    t.role->setUpHorse(true);
    int runs = 0;
    t.app.module<FightManager>().setJumpDownHorseCompleteFun([&] { ++runs; });
    t.app.bus().dispatchEvent(Event::PET_REQUEST_RIDE, std::optional<Event::RideRequest>(Event::RideRequest{false}));
    EXPECT_FALSE(own(t).isUpHorse());
    EXPECT_FALSE(t.role->isUpHorse());
    EXPECT_EQ(runs, 0) << "the dismount ends first";
    t.app.frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(t.app.module<FightManager>().getJumpDownHorseCompleteFun()) << "taken, not left for the next one";

    // On foot nothing is dismounted and nothing runs.
    t.app.module<FightManager>().setJumpDownHorseCompleteFun([&] { ++runs; });
    // An empty request is accepted too. The role is already on foot, so the stored action is not
    // run and the count stays at 1.
    t.app.bus().dispatchEvent(Event::PET_REQUEST_RIDE, std::optional<Event::RideRequest>());
    t.app.frames(2);
    EXPECT_EQ(runs, 1);
}

// The stored action must be taken out before it is called. If it were cleared after the call, the
// action stored from inside it would be lost.
TEST(FightServices, AnActionHandedInByTheDismountsActionWaitsForTheNextDismount) {
    CombatScene t;
    own(t).setUpHorse(true);
    FightManager& fm = t.app.module<FightManager>();
    int first = 0, second = 0;
    fm.setJumpDownHorseCompleteFun([&] {
        ++first;
        fm.setJumpDownHorseCompleteFun([&] { ++second; });
    });
    t.app.bus().dispatchEvent(Event::PET_REQUEST_RIDE, std::optional<Event::RideRequest>());
    t.app.frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(fm.getJumpDownHorseCompleteFun());
}

TEST(FightServices, TheJumpRequestIsCounted) {
    CombatScene t;
    auto& jump = t.app.module<JumpController>();
    // The count is compared with its starting value, and two requests must add two, not merge into
    // one.
    const size_t before = jump.getUseCacheJumpRequestCount();
    t.app.bus().dispatchEvent(Event::REQUEST_USE_CACHE_ENTER_JUMP);
    t.app.bus().dispatchEvent(Event::REQUEST_USE_CACHE_ENTER_JUMP);
    EXPECT_EQ(jump.getUseCacheJumpRequestCount(), before + 2);
}

// A selected actor that is removed reads as null, so callers have to check the target each time
// they fetch it. Selecting another replaces the first, and null clears the selection.
TEST(FightServices, TheInteractionTargetIsNoneOnceItLeavesTheScene) {
    CombatScene t;
    auto& interaction = t.app.module<ThingInteractiveManager>();
    EXPECT_EQ(interaction.getSelectTarget(), nullptr);
    Livething& npc = t.add(40, LivethingConst::Npc);
    Livething& other = t.add(41, LivethingConst::Device);
    interaction.setSelectTarget(&npc);
    EXPECT_EQ(interaction.getSelectTarget(), &npc);
    interaction.setSelectTarget(&other);
    EXPECT_EQ(interaction.getSelectTarget(), &other);
    t.scene().removeThing(other.getClientID());
    EXPECT_EQ(interaction.getSelectTarget(), nullptr);
    // Selects a living actor first, so the null that follows is the result of clearing and not of
    // the earlier removal.
    interaction.setSelectTarget(&npc);
    interaction.setSelectTarget(nullptr);
    EXPECT_EQ(interaction.getSelectTarget(), nullptr);
}
