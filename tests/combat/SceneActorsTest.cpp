/*
 * Runs the scene's actor registry, the held hit points and the timed attack turns against a new
 * CombatScene in each test. Actors enter through `add`, which hands back a reference to act on,
 * and leave by client id, by server id and kind, by replacement or when the scene is cleared. What
 * the scene, the actor's record and the listeners show afterwards is then compared with what must
 * remain. The turn tests move time on with `advance`, so a callback can be counted before and
 * after its deadline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/StateConsts.h"
#include "game/scene/vo/HurtResultVo.h"
#include "support/BusRecorder.h"
#include "combat/CombatSupport.h"

namespace {

using LivethingConst::LivethingType;

// A result whose text the bar waits for.
std::shared_ptr<HurtResultVo> hurt(int64_t id, double value) {
    auto r = std::make_shared<HurtResultVo>();
    r->id = id;
    // Signed: negative is damage, positive a heal. While held, -250 raises the shown hit points by
    // 250 and 120 lowers them by 120.
    r->value = value;
    // Without this flag addDelayHurtHP does not hold the result, and a later release of it answers
    // false.
    r->needDelayHurtHp = true;
    return r;
}

// Owner and counter for turn callbacks. The Lifetime base lets a turn notice that its owner has
// gone, and the count tells a single call from a repeated one.
struct Waiter : Lifetime {
    int calls = 0;
    void done() { ++calls; }
};

} // namespace

TEST(SceneActors, LookupsGiveNoneOnceTheActorLeft) {
    CombatScene t;
    Livething& monster = t.add(201, LivethingType::Monster);
    // Copied out while the actor is present: the lookups below need the id after the actor has
    // left, when the reference is no longer to be used.
    const int64_t clientId = monster.getClientID();
    EXPECT_EQ(t.scene().getLivethingByClientID(clientId), &monster);
    EXPECT_EQ(t.scene().getLivethingByID(201, LivethingType::Monster), &monster);
    // The same server id of another kind is another actor.
    EXPECT_EQ(t.scene().getLivethingByID(201, LivethingType::Player), nullptr);
    EXPECT_EQ(t.scene().getSceneObjectDic(LivethingType::Monster).size(), 1u);

    EXPECT_TRUE(t.scene().removeThing(clientId));
    // The second removal finds nothing under the id and answers false, so a caller can tell
    // whether an actor really left.
    EXPECT_FALSE(t.scene().removeThing(clientId));
    EXPECT_EQ(t.scene().getLivethingByClientID(clientId), nullptr);
    EXPECT_EQ(t.scene().getLivethingByID(201, LivethingType::Monster), nullptr);
    EXPECT_EQ(t.scene().getLivethingVoByID(201, LivethingType::Monster), nullptr);
    EXPECT_TRUE(t.scene().getSceneObjectDic(LivethingType::Monster).empty());
    // A kind of which no actor ever entered gives an empty map, so callers can walk it without
    // asking first.
    EXPECT_TRUE(t.scene().getSceneObjectDic(LivethingType::Device).empty());
}

TEST(SceneActors, AMonsterIsFoundByItsTemplate) {
    CombatScene t;
    Livething& a = t.add(201, LivethingType::Monster);
    Livething& b = t.add(202, LivethingType::Monster);
    Livething& other = t.add(203, LivethingType::Npc);
    a.getVo().setTid(5001);
    b.getVo().setTid(5002);
    // The NPC shares template 5002 with b. The lookup has to go by kind as well as by template,
    // which shows once b leaves and the NPC alone carries the number.
    other.getVo().setTid(5002);
    EXPECT_EQ(t.scene().getMonsterByTid(5002), &b);
    EXPECT_EQ(t.scene().getMonsterByTid(5001), &a);
    EXPECT_EQ(t.scene().getMonsterByTid(5003), nullptr);
    ASSERT_TRUE(t.scene().removeThing(b.getClientID()));
    EXPECT_EQ(t.scene().getMonsterByTid(5002), nullptr) << "an NPC of the template is no monster";
}

TEST(SceneActors, AnActorFacesAPointAndGoesBackToIdle) {
    CombatScene t;
    Livething& a = t.add(201, LivethingType::Player);
    a.setPosition({10, 0, 10});
    // The offset is (0, 5, 10). With the height dropped it becomes (0, 0, 10) and z comes out as
    // 1; if the height counted, z would be about 0.89.
    a.lookAt({10, 5, 20});
    EXPECT_NEAR(a.getDirection().z, 1, 1e-12);
    EXPECT_NEAR(a.getDirection().x, 0, 1e-12);
    a.lookAt({4, 0, 10});
    EXPECT_NEAR(a.getDirection().x, -1, 1e-12) << "on the ground plane, the height ignored";
    // Straight above the actor the ground offset is zero and has no direction to normalise, so the
    // facing of the previous call has to stay.
    a.lookAt({10, 3, 10});
    EXPECT_NEAR(a.getDirection().x, -1, 1e-12) << "its own spot keeps the facing";

    EXPECT_TRUE(a.isIdleState());
    a.setActionState(StateConsts::States::Move);
    EXPECT_FALSE(a.isIdleState());
    a.doIdle(true);
    EXPECT_TRUE(a.isIdleState());

    a.doCampfireDance(1500);
    EXPECT_TRUE(a.isCampfireDancing());
    EXPECT_FALSE(a.isIdleState()) << "a dancer is not idle";
    EXPECT_EQ(a.getCampfireDanceFromMs(), 1500);
    a.doCampfireDance(-20);
    EXPECT_EQ(a.getCampfireDanceFromMs(), 0) << "a time before the dance's start dances from its start";
    a.doIdle(false);
    EXPECT_FALSE(a.isCampfireDancing()) << "going idle ends the dance";
}

TEST(SceneActors, ClientIdsAreNeverReused) {
    CombatScene t;
    // Starts with the own role's id, so a monster may not share that either. `insert(...).second`
    // is false for an id already seen.
    std::set<int64_t> seen{t.role->getClientID()};
    // The same server id entering again, replaced while present, and after it left.
    for (int round = 0; round < 3; ++round) {
        Livething& a = t.add(201, LivethingType::Monster);
        EXPECT_TRUE(seen.insert(a.getClientID()).second);
        // Replaces the actor just added, which is why the kind still counts one actor. The
        // reference `a` is not used after this point.
        Livething& b = t.add(201, LivethingType::Monster);
        EXPECT_TRUE(seen.insert(b.getClientID()).second);
        EXPECT_EQ(t.scene().getSceneObjectDic(LivethingType::Monster).size(), 1u);
        t.scene().removeSceneObjectData(201, LivethingType::Monster);
    }
    t.scene().clearScene();
    EXPECT_EQ(t.scene().getThingCount(), 0u);
    // Clearing the scene must not start the ids over: this is the seventh monster, and its id has
    // to differ from the six before it and from the role's.
    EXPECT_TRUE(seen.insert(t.add(201, LivethingType::Monster).getClientID()).second);
}

// The flat list of a kind holds the map's actors in the map's order through entries, a
// replacement of the same server id, leavings and a cleared scene.
TEST(SceneActors, TheFlatListFollowsTheMapInIdOrder) {
    CombatScene t;
    // Compares addresses position by position, so a stale pointer or a wrong order fails as well
    // as a missing actor.
    const auto same = [&] {
        std::vector<Livething*> fromMap;
        for (const auto& [id, thing] : t.scene().getSceneObjectDic(LivethingType::Monster)) {
            fromMap.push_back(thing.get());
        }
        return fromMap == t.scene().getSceneObjectList(LivethingType::Monster);
    };
    // The order of entry puts an actor at the front (201), at the back (209) and in the middle
    // (203, 207), so a list that merely appends would fail.
    for (int64_t id : {205, 201, 209, 203, 207}) {
        t.add(id, LivethingType::Monster);
        EXPECT_TRUE(same()) << "after " << id << " entered";
    }
    Livething& again = t.add(203, LivethingType::Monster);
    EXPECT_TRUE(same()) << "203 replaced";
    // The ids are now 201, 203, 205, 207, 209. The new actor must take index 1, the place of the
    // one it replaced, and not the end.
    EXPECT_EQ(t.scene().getSceneObjectList(LivethingType::Monster)[1], &again);
    // Takes away the first and the last id, leaving 203, 205 and 207.
    t.scene().removeSceneObjectData(201, LivethingType::Monster);
    t.scene().removeSceneObjectData(209, LivethingType::Monster);
    EXPECT_TRUE(same());
    EXPECT_EQ(t.scene().getSceneObjectList(LivethingType::Monster).size(), 3u);
    EXPECT_TRUE(t.scene().getSceneObjectList(LivethingType::Device).empty());
    t.scene().clearScene();
    EXPECT_TRUE(t.scene().getSceneObjectList(LivethingType::Monster).empty());
}

TEST(SceneActors, SelectionSendsItsChangeToNoneTooAndFollowsTheActorOut) {
    CombatScene t;
    BusRecorder bus{t.app.bus(), Event::SELECT_TARGET_CHANGE};
    Livething& a = t.add(201, LivethingType::Monster);
    Livething& b = t.add(202, LivethingType::Monster);

    t.scene().setSelectTarget(&a, false, true);
    EXPECT_EQ(t.scene().getSelectTarget(), &a);
    EXPECT_TRUE(t.scene().getTargetIsLock());
    // The same actor again is no change.
    t.scene().setSelectTarget(&a, true, true);
    // Selecting without the further arguments also drops the lock held on the previous actor.
    t.scene().setSelectTarget(&b);
    EXPECT_FALSE(t.scene().getTargetIsLock());
    t.scene().setSelectTarget(nullptr);
    EXPECT_EQ(t.scene().getSelectTarget(), nullptr);
    t.scene().setSelectTarget(nullptr);
    // Three changes were sent: none to a, a to b, b to none. Repeating a and repeating none added
    // nothing.
    EXPECT_EQ(bus.lines.size(), 3u);

    // An actor that leaves while selected takes the selection with it.
    t.scene().setSelectTarget(&b, false, true);
    t.scene().removeSceneObjectData(202, LivethingType::Monster);
    EXPECT_EQ(t.scene().getSelectTarget(), nullptr);
    EXPECT_FALSE(t.scene().getTargetIsLock());
    // Two more lines: the selection of b, and its loss when b left.
    EXPECT_EQ(bus.lines.size(), 5u);
}

TEST(SceneActors, OwnersAndPetsAreWeakLinks) {
    CombatScene t;
    LivethingVo& pet = t.add(301, LivethingType::Pet).getVo();
    LivethingVo& owner = t.add(101, LivethingType::Player).getVo();
    pet.setOwnerVo(&owner);
    owner.setPet(&pet);
    EXPECT_EQ(pet.getOwnerVo(), &owner);
    EXPECT_EQ(owner.getPet(), &pet);
    // Its owner is another player and not the own role, so this is not the own pet.
    EXPECT_FALSE(t.scene().getLivethingByID(301, LivethingType::Pet)->isOwerPet());
    // Only the owner leaves. The pet stays, and its link has to read as none instead of pointing
    // at a record that is gone.
    t.scene().removeSceneObjectData(101, LivethingType::Player);
    EXPECT_EQ(pet.getOwnerVo(), nullptr);

    // The own role's record is the scene actor's: its pet is the own pet.
    pet.setOwnerVo(&t.role->getVo());
    EXPECT_TRUE(t.scene().getLivethingByID(301, LivethingType::Pet)->isOwerPet());
    EXPECT_EQ(t.scene().getRole(), t.role);
}

TEST(SceneActors, DeathIsSentOnceWithTheDeadRecord) {
    CombatScene t;
    LivethingVo& vo = t.add(201, LivethingType::Monster).getVo();
    struct Ear : Lifetime {
        std::vector<const LivethingVo*> dead;
        void onDead(const LivethingDeadRecord& r) { dead.push_back(r.thingData); }
    } ear;
    vo.addEventListener<&Ear::onDead>(LivethingVoEvent::DEAD, &ear);
    vo.setDead(true);
    vo.setDead(true);
    EXPECT_TRUE(vo.isDead());
    // One entry although setDead(true) ran twice, and the address is that of the very record that
    // died.
    EXPECT_EQ(ear.dead, (std::vector<const LivethingVo*>{&vo}));
}

TEST(PendingHitPoints, HeldResultsKeepTheBarWithinZeroAndTheMaximum) {
    struct Case {
        int64_t hp;
        int64_t maxHp;
        std::vector<double> held;
        // What the bar shows is hp less the sum of the held values, kept between 0 and maxHp: 500
        // + 330 = 830, 900 + 330 = 1230 cut to 1000, 100 - 120 = -20 raised to 0.
        int64_t shown;
    };
    const Case cases[] = {
        {670, 1000, {-250, -80}, 1000},                                 // the blow's damage waits for its texts
        {500, 1000, {-250, -80}, 830},  {900, 1000, {-250, -80}, 1000}, // not above the maximum
        {100, 1000, {120}, 0},                                          // a held heal not yet shown: not below 0
        {400, 1000, {}, 400},           {400, 0, {}, 0},
    };
    CombatScene t;
    for (const Case& c : cases) {
        // Adding 201 again replaces the actor, so each case begins with a record that holds
        // nothing from the case before.
        LivethingVo& vo = t.add(201, LivethingType::Monster).getVo();
        vo.setHp(c.hp, c.maxHp);
        int64_t id = 0;
        for (double v : c.held) {
            // Each result needs its own id, because a second one with the same id is not held
            // again.
            vo.addDelayHurtHP(hurt(++id, v));
        }
        EXPECT_EQ(vo.getShowHP(), c.shown) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(vo.getHp(), c.hp);
    }
}

TEST(PendingHitPoints, ReleasingAnswersWhetherTheResultWasHeld) {
    CombatScene t;
    LivethingVo& vo = t.role->getVo();
    struct Ear : Lifetime {
        int shown = 0;
        void onShown() { ++shown; }
    } ear;
    vo.addEventListener<&Ear::onShown>(LivethingVoEvent::SHOW_HP_CHANGE, &ear);
    vo.setHp(670, 1000);
    // Setting the hit points may itself notify the listener, so counting starts from here.
    const int afterSet = ear.shown;
    auto a = hurt(1, -250);
    auto b = hurt(2, -80);
    vo.addDelayHurtHP(a);
    vo.addDelayHurtHP(b);
    // Held twice by its hurt id: once.
    vo.addDelayHurtHP(a);
    EXPECT_EQ(vo.getDelayHurtCount(), 2u);
    EXPECT_EQ(vo.getShowHP(), 1000);

    EXPECT_TRUE(vo.removeDelayHurtHP(a));
    // Releasing a leaves only b held: 670 + 80 = 750.
    EXPECT_EQ(vo.getShowHP(), 750);
    EXPECT_FALSE(vo.removeDelayHurtHP(a));
    EXPECT_FALSE(vo.removeDelayHurtHP(hurt(9, -1)));
    // One the server's hit points already showed is not held at all.
    auto shownAlready = hurt(3, -40);
    shownAlready->needDelayHurtHp = false;
    vo.addDelayHurtHP(shownAlready);
    EXPECT_FALSE(vo.removeDelayHurtHP(shownAlready));
    EXPECT_TRUE(vo.removeDelayHurtHP(b));
    EXPECT_EQ(vo.getShowHP(), 670);
    // Two holds that took effect and two releases that answered true. The repeated hold, the
    // refused releases and the result that was not held change nothing and send nothing.
    EXPECT_EQ(ear.shown - afterSet, 4);
}

TEST(AttackTurn, CallsBackOnceAtTheEnd) {
    CombatScene t;
    Livething& m = t.add(201, LivethingType::Monster);
    Waiter w;
    // The time is in seconds, as for `advance`: after 0.4 the turn is still going, after 0.6 it
    // has ended.
    m.doAttackTurn({1, 0, 0}, 0.5, 360, &Waiter::done, &w);
    EXPECT_TRUE(m.isTurning());
    // The goal is readable as soon as the turn starts, while the facing itself only has to be
    // there at the end.
    EXPECT_DOUBLE_EQ(m.getNeedToTrunDir().x, 1);
    t.app.advance(0.4);
    EXPECT_EQ(w.calls, 0);
    t.app.advance(0.2);
    EXPECT_EQ(w.calls, 1);
    EXPECT_FALSE(m.isTurning());
    EXPECT_DOUBLE_EQ(m.getDirection().x, 1);
    EXPECT_DOUBLE_EQ(m.getRotation(), 90);
    t.app.advance(1);
    EXPECT_EQ(w.calls, 1);

    // No time to turn: at once.
    m.doAttackTurn({0, 0, -1}, 0, 360, &Waiter::done, &w);
    EXPECT_EQ(w.calls, 2);
}

TEST(AttackTurn, CallsBackOnceWhenTheActorLeavesOrAnotherTurnReplacesIt) {
    CombatScene t;
    Waiter first;
    Waiter second;
    Livething& m = t.add(201, LivethingType::Monster);
    m.doAttackTurn({1, 0, 0}, 1, 360, &Waiter::done, &first);
    m.doAttackTurn({-1, 0, 0}, 1, 360, &Waiter::done, &second);
    // No time has passed yet: a replaced turn answers at the moment of replacement, so whoever
    // waits on it is not left waiting.
    EXPECT_EQ(first.calls, 1);
    // The second turn takes 1 second, so at 0.3 it is still under way when its actor leaves.
    t.app.advance(0.3);
    t.scene().removeSceneObjectData(201, LivethingType::Monster);
    EXPECT_EQ(second.calls, 1);
    // Runs past the ends both turns would have had, to show that neither calls a second time.
    t.app.advance(2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);

    // Replaced in the scene by a new actor of the same id: the old one left.
    Waiter third;
    t.add(201, LivethingType::Monster).doAttackTurn({1, 0, 0}, 1, 360, &Waiter::done, &third);
    t.add(201, LivethingType::Monster);
    EXPECT_EQ(third.calls, 1);
}

TEST(AttackTurn, NeverCallsAnOwnerThatWent) {
    CombatScene t;
    Livething& m = t.add(201, LivethingType::Monster);
    int calls = 0;
    {
        Waiter gone;
        // The count is captured from outside the block, so it can still be read after the owner is
        // gone. The owner ends with the block, before the 0.5 seconds are over.
        m.doAttackTurn(
            {1, 0, 0}, 0.5, 360, [&calls](Waiter&) { ++calls; }, &gone);
    }
    t.app.advance(1);
    EXPECT_EQ(calls, 0);
    // The missing owner costs only the callback. The turn itself still runs to its end and leaves
    // the actor facing its goal.
    EXPECT_FALSE(m.isTurning());
    EXPECT_DOUBLE_EQ(m.getDirection().x, 1);
}

TEST(AttackTurn, ATurnUnderWayWhenTheClientEndsCallsBackOnceIntoAnEmptyScene) {
    CombatScene t;
    SceneManager& scene = t.scene();
    Waiter w;
    int calls = 0;
    // A value the scene would not give here, so the last check fails if the callback never ran.
    size_t actorsSeen = 99;
    t.add(201, LivethingType::Monster)
        .doAttackTurn(
            {1, 0, 0}, 1, 360,
            [&](Waiter&) {
                ++calls;
                actorsSeen = scene.getThingCount();
            },
            &w);
    // Ends the client in the middle of the turn. The callback runs during this call and may still
    // ask the scene for its count, which by then is 0.
    t.app.resetContext();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(actorsSeen, 0u);
}
