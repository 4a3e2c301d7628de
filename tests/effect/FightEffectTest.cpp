/*
 * Tests the budget that limits how many casters show skill effects at once. A cast is a request:
 * adding it may give its caster a slot in the player, pet or monster list, and creating an effect
 * for it then yields either a live handle or an empty one. A counted effect raises its request's
 * count and gives it back on release. A slot is freed when its request has ended and the count is
 * zero, when the cast grows too old, or when everything is cleared. Releases take effect in later
 * frames, hence the frame steps before many checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EffectRes.h"
#include "core/common/Lifetime.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectManager.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/pool/ObjectPool.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/setting/SettingsManager.h"

using LivethingConst::LivethingType;
using Request = FightEffectManager::Request;

namespace {

// Ids in the table of effectRes: the first ends by itself after half a second, the second runs
// until something stops it.
constexpr int64_t kOnce = 1;
constexpr int64_t kLoop = 2;

// The own character 1 with its pet 301 and summoned boss 401; other players 101 to 112, the
// pet 302 and summoned boss 402 of player 101; monsters 201 to 215 and the boss monster 250.
struct Budget : ::testing::Test {
    // Has to come first: the members below are taken from this client while the fixture is being
    // built.
    EffectClient app;
    FightEffectManager& fight = app.module<FightEffectManager>();
    SceneManager& scene = app.module<SceneManager>();
    ObjectPool& pool = app.module<ObjectPool>();
    std::shared_ptr<engine::Node> node = app.sceneNode();

    void SetUp() override {
        // The own character is described twice, here in the role data and below as an object in
        // the scene. Both carry id 1.
        auto& own = app.module<RoleManager>().getRoleBaseVo();
        own.setID(1);
        own.setType(LivethingConst::Player);
        LivethingVo& role = add(1, LivethingConst::Player);
        role.setIsRole(true);
        for (int64_t id = 101; id <= 112; ++id) {
            add(id, LivethingConst::Player);
        }
        for (int64_t id = 201; id <= 215; ++id) {
            add(id, LivethingConst::Monster);
        }
        add(250, LivethingConst::Monster).setIsBoss(true);
        // Pets and summoned bosses come after the players, because setOwnerVo needs the owner's vo
        // to be in the scene already.
        add(301, LivethingConst::Pet).setOwnerVo(&role);
        add(302, LivethingConst::Pet).setOwnerVo(scene.getLivethingVoByID(101, LivethingConst::Player));
        add(401, LivethingConst::SummoBoss).setOwnerVo(&role);
        add(402, LivethingConst::SummoBoss).setOwnerVo(scene.getLivethingVoByID(101, LivethingConst::Player));
    }
    LivethingVo& add(int64_t id, LivethingType type) {
        return scene.addSceneObjectData(std::make_unique<LivethingVo>(id, type), type).getVo();
    }
    // Only builds the request. Until it is added to the manager it holds no slot.
    Request request(int64_t id, LivethingType type) {
        Request r = fight.createRequest();
        r->setCasterId(id);
        r->setAttackType(type);
        return r;
    }
    // Adds the request and returns it whether or not a slot was free; getSlotOf or the result of
    // effectOf tells the two apart.
    Request granted(int64_t id, LivethingType type) {
        Request r = request(id, type);
        fight.addPlaySkillEffect(r);
        return r;
    }
    // The handle tests false when the cast may not show effects.
    FightEffectHandle effectOf(const Request& r, int64_t effectId = kLoop) {
        return fight.createEffect(r, effectId, node);
    }
    SettingsManager& settings() { return app.module<SettingsManager>(); }
};

} // namespace

TEST_F(Budget, FiveOfSixOtherPlayersShowEffectsUntilOneHasEndedAndReleasedAll) {
    std::vector<Request> casts;
    std::vector<FightEffectHandle> shown;
    for (int64_t id = 101; id <= 106; ++id) {
        casts.push_back(granted(id, LivethingConst::Player));
        shown.push_back(effectOf(casts.back()));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(shown[i]) << i;
        EXPECT_EQ(casts[i]->getEffectCount(), 1);
    }
    EXPECT_FALSE(shown[5]) << "the sixth shows no effects";
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayerList().size(), 5u);

    // Ending the cast is only half of the condition. The slot goes once the effect has been
    // released too, which the two frames after the stop allow for.
    casts[0]->setIsEnd(true);
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayerList().size(), 5u) << "its effect is still alive";
    shown[0].stop();
    app.frames(2);
    EXPECT_EQ(casts[0]->getEffectCount(), 0);
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayerList().size(), 4u);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), nullptr);
    Request next = granted(107, LivethingConst::Player);
    EXPECT_TRUE(effectOf(next));
}

TEST_F(Budget, AnOldUnendedMonsterCastExpiresOnePerAdd) {
    std::vector<Request> casts;
    for (int64_t id = 201; id <= 210; ++id) {
        casts.push_back(granted(id, LivethingConst::Monster));
    }
    EXPECT_EQ(fight.getCanPlaySkillEffectMonsterList().size(), 10u);
    // Just past the roughly five seconds after which an unended cast may be dropped. All ten are
    // now that old, yet each add removes only one.
    app.advance(5.1);
    Request late = granted(211, LivethingConst::Monster);
    // A reference to the live list, so the checks after the next add see its new state.
    const auto& list = fight.getCanPlaySkillEffectMonsterList();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), casts[1]) << "only the oldest went";
    EXPECT_EQ(list.back(), late);
    EXPECT_EQ(fight.getSlotOf(201, LivethingConst::Monster), nullptr);
    EXPECT_EQ(fight.getSlotOf(202, LivethingConst::Monster), casts[1]);
    // Adding 211 pushed out casts[0] and adding 212 pushes out casts[1], which leaves casts[2] at
    // the front.
    granted(212, LivethingConst::Monster);
    EXPECT_EQ(list.front(), casts[2]);
    EXPECT_FALSE(effectOf(casts[0])) << "the expired cast has no slot";
}

TEST_F(Budget, TheHideSettingsDecideWhoseCastsShowEffects) {
    struct Case {
        const char* what;
        std::function<void(SettingsManager&)> set;
        int64_t caster;
        LivethingType type;
        bool shows;
    };
    const auto skill = [](SettingsManager& s) { s.setIsHideSkillEffect(true); };
    const auto others = [](SettingsManager& s) { s.setIsHideOtherPlayer(true); };
    const auto monsters = [](SettingsManager& s) { s.setIsHideNormalMonster(true); };
    const Case cases[] = {
        {"skill effects hidden: own cast", skill, 1, LivethingConst::Player, true},
        {"skill effects hidden: another player", skill, 101, LivethingConst::Player, false},
        {"skill effects hidden: a monster", skill, 201, LivethingConst::Monster, false},
        {"others hidden: another player", others, 102, LivethingConst::Player, false},
        {"others hidden: another's pet", others, 302, LivethingConst::Pet, false},
        {"others hidden: another's summoned boss", others, 402, LivethingConst::SummoBoss, false},
        {"others hidden: own pet", others, 301, LivethingConst::Pet, true},
        {"others hidden: a monster", others, 203, LivethingConst::Monster, true},
        {"normal monsters hidden: a monster", monsters, 204, LivethingConst::Monster, false},
        {"normal monsters hidden: the boss", monsters, 250, LivethingConst::Monster, true},
        {"normal monsters hidden: another player", monsters, 103, LivethingConst::Player, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The client is shared by all cases, so each starts with every setting off and turns on
        // just its own.
        settings().setIsHideSkillEffect(false);
        settings().setIsHideOtherPlayer(false);
        settings().setIsHideNormalMonster(false);
        c.set(settings());
        // Every case has a different caster, and four player and four monster casts stay below the
        // limits of five and ten. A refusal therefore comes from the setting and not from a full
        // list.
        EXPECT_EQ(static_cast<bool>(effectOf(granted(c.caster, c.type))), c.shows);
    }
}

TEST_F(Budget, WhileSkillEffectsAreHiddenTheOwnCastsEffectIsMadeButItsPlayStopsIt) {
    settings().setIsHideSkillEffect(true);
    FightEffectHandle own = effectOf(granted(1, LivethingConst::Player));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own.getIsLoaded()) << "the own character's effects load at once";
    // The setting is applied to the own character at play, not at creation: the handle is valid
    // until then, and empty two frames later.
    own.play();
    EXPECT_FALSE(own.getEffect()->isPlaying());
    app.frames(2);
    EXPECT_FALSE(own);
    EXPECT_FALSE(fight.playEffect(nullptr, kLoop, node)) << "nor does an effect without a request show";
}

TEST_F(Budget, ABossMonsterShowsEffectsWithoutASlotANormalMonsterDoesNot) {
    // Ten casts fill the monster list, so the boss and the normal monster added next both go
    // without a slot and differ only in their kind.
    for (int64_t id = 201; id <= 210; ++id) {
        granted(id, LivethingConst::Monster);
    }
    Request boss = granted(250, LivethingConst::Monster);
    Request normal = granted(211, LivethingConst::Monster);
    EXPECT_EQ(fight.getSlotOf(250, LivethingConst::Monster), nullptr) << "the list is full";
    EXPECT_TRUE(effectOf(boss));
    EXPECT_FALSE(effectOf(normal));
    EXPECT_TRUE(effectOf(granted(402, LivethingConst::SummoBoss))) << "any summoned boss";
    EXPECT_TRUE(effectOf(granted(401, LivethingConst::SummoBoss))) << "the own summoned boss needs no slot";
    // Neither summoned boss was entered in the pet list, so they use up no pet slots.
    EXPECT_TRUE(fight.getCanPlaySkillEffectPetList().empty());
}

TEST_F(Budget, ClearAllEffectEmptiesTheSlotsAndTheRegistryAndTheNextCastsAreGranted) {
    std::vector<Request> casts;
    for (int64_t id = 101; id <= 105; ++id) {
        casts.push_back(granted(id, LivethingConst::Player));
        // The handle is dropped at once, yet the effect lives on: a handle does not own its
        // effect, as the count of five below shows.
        effectOf(casts.back());
    }
    granted(302, LivethingConst::Pet);
    granted(201, LivethingConst::Monster);
    EXPECT_EQ(fight.getPlayerIngEffectCount(), 5u);
    fight.clearAllEffect();
    EXPECT_TRUE(fight.getCanPlaySkillEffectPlayerList().empty());
    EXPECT_TRUE(fight.getCanPlaySkillEffectPetList().empty());
    EXPECT_TRUE(fight.getCanPlaySkillEffectMonsterList().empty());
    EXPECT_EQ(fight.getSlotTableSize(), 0u);
    EXPECT_EQ(fight.getPlayerIngEffectCount(), 0u);
    // The lists and the registry are empty straight away, but the effects reach the pool only in
    // the following frames.
    app.frames(2);
    EXPECT_EQ(pool.freeCount<FightEffect>(), 5u);
    for (const Request& r : casts) {
        EXPECT_EQ(r->getEffectCount(), 0) << "each release gave its count back";
    }
    // Five player slots were in use before the clear, so this cast would have been refused had any
    // remained taken.
    EXPECT_TRUE(effectOf(granted(106, LivethingConst::Player)));
}

TEST_F(Budget, ARequestThatEndsWithTwoEffectsAliveKeepsItsSlotUntilTheSecondIsReleased) {
    Request cast = granted(101, LivethingConst::Player);
    FightEffectHandle a = effectOf(cast);
    FightEffectHandle b = effectOf(cast);
    EXPECT_EQ(cast->getEffectCount(), 2);
    cast->setIsEnd(true);
    // The count falls from two to one, so the ended cast still holds its slot.
    a.stop();
    app.frames(2);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), cast);
    b.stop();
    app.frames(2);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), nullptr);
    EXPECT_TRUE(fight.getCanPlaySkillEffectPlayerList().empty());
}

TEST_F(Budget, PlayEffectWithoutARequestPlaysAndStopsAfterThirtySeconds) {
    FightEffectHandle e = fight.playEffect(nullptr, kLoop, node);
    ASSERT_TRUE(e);
    // Loading may not have finished yet, in which case the play is pending.
    EXPECT_TRUE(e.getEffect()->isPlayPending() || e.getEffect()->isPlaying());
    EXPECT_EQ(e.getEffect()->getViewMask(), static_cast<uint32_t>(LivethingConst::ViewMask::FightEffect));
    // The two advances bracket the limit: still alive at 29.5 s, gone at 30.5 s.
    app.advance(29.5);
    EXPECT_TRUE(e);
    app.advance(1);
    EXPECT_FALSE(e);
    EXPECT_EQ(fight.getPlayerIngEffectCount(), 0u);
}

TEST_F(Budget, LoweredDetailReachesOnlyTheEffectsMadeAfterwards) {
    FightEffectHandle before = effectOf(granted(101, LivethingConst::Player));
    // The first number becomes the limit for both players and pets, the second the load level of
    // effects made from now on for others than the own character.
    fight.changePlayerSkillEffectCount(10, 0);
    FightEffectHandle after = effectOf(granted(102, LivethingConst::Player));
    FightEffectHandle own = effectOf(granted(1, LivethingConst::Player));
    EXPECT_EQ(before.getEffect()->getLoadLevel(), 2);
    EXPECT_EQ(after.getEffect()->getLoadLevel(), 0);
    EXPECT_EQ(own.getEffect()->getLoadLevel(), 2) << "the own character's effects keep theirs";
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayer(), 10);
    EXPECT_EQ(fight.getCanPlaySkillEffectPet(), 10);
    // Together with 101 and 102 that makes twelve other players asking, and the list stops at ten.
    for (int64_t id = 103; id <= 112; ++id) {
        granted(id, LivethingConst::Player);
    }
    EXPECT_EQ(fight.getCanPlaySkillEffectPlayerList().size(), 10u);
}

TEST_F(Budget, AnUncountedEffectGivesNothingBackSoACountNeverGoesBelowZero) {
    for (int64_t id = 201; id <= 210; ++id) {
        granted(id, LivethingConst::Monster);
    }
    Request boss = granted(250, LivethingConst::Monster); // no slot, but shows
    FightEffectHandle e = effectOf(boss);
    ASSERT_TRUE(e);
    // An effect shown without a slot is not added to its request's count. If its release
    // subtracted one all the same, the count would end at -1.
    EXPECT_FALSE(e.get()->isCounted());
    EXPECT_EQ(boss->getEffectCount(), 0);
    e.stop();
    app.frames(2);
    EXPECT_EQ(boss->getEffectCount(), 0);
}

TEST_F(Budget, ANewerRequestOfTheSameCasterKeepsItsSlotWhenTheOlderExpires) {
    Request older = granted(101, LivethingConst::Player);
    app.advance(1);
    Request newer = granted(101, LivethingConst::Player);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), newer);
    // The older cast is now 5.5 s old and the newer 4.5 s, so only the older is past its time when
    // 102 is added.
    app.advance(4.5);
    granted(102, LivethingConst::Player); // the older one expires
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), newer);
    EXPECT_TRUE(effectOf(newer));
    EXPECT_EQ(newer->getEffectCount(), 1);
    // Slots are looked up by caster, and both requests have the same one. Removal has to check
    // that the slot still belongs to the request being removed.
    fight.removePlaySkillEffect(older);
    EXPECT_EQ(fight.getSlotOf(101, LivethingConst::Player), newer) << "removing the older touches only its own";
}

// Whatever ends an effect, its handle must become empty, its request's count return to zero and
// the object go back to the pool. A release counted twice would leave -1, and a missed one would
// keep the caster's slot taken.
TEST_F(Budget, EveryWayAnEffectEndsGivesItsCountBackOnce) {
    struct Case {
        const char* what;
        int64_t effectId;
        // Brings about the ending; wait is then the time in seconds given for it to happen.
        std::function<void(Budget&, FightEffectHandle&)> end;
        double wait;
    };
    const Case cases[] = {
        {"a once-playing effect finishes", kOnce, [](Budget&, FightEffectHandle& e) { e.play(); }, 1},
        {"stop, twice", kLoop,
         [](Budget&, FightEffectHandle& e) {
             e.stop();
             e.stop();
         },
         0.1},
        {"the forced stop", kLoop, [](Budget&, FightEffectHandle& e) { e.play(0.5); }, 1},
        {"the engine takes it back", kLoop, [](Budget& t, FightEffectHandle&) { t.node->removeFromParent(); }, 0.1},
        {"the engine effect is gone at play", kLoop,
         [](Budget& t, FightEffectHandle& e) {
             // Takes the engine's effect away with its listeners already disconnected, so the
             // fight effect learns of the loss only when it is played. The local reference is
             // dropped first, so that it does not keep the engine effect alive.
             auto fx = e.getEffect();
             fx->disconnectAll();
             t.app.engine().effects().takeBack(fx);
             fx.reset();
             e.play();
         },
         0.1},
        {"clearAllEffect", kLoop, [](Budget& t, FightEffectHandle&) { t.fight.clearAllEffect(); }, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh node for each case, because one of them removes its node from the scene.
        node = app.sceneNode();
        Request cast = granted(101, LivethingConst::Player);
        // Objects in use are those created minus those free. Comparing this figure before and
        // after works whether the pool made a new object or handed out an old one.
        const size_t inUse = pool.createdCount<FightEffect>() - pool.freeCount<FightEffect>();
        FightEffectHandle e = effectOf(cast, c.effectId);
        ASSERT_TRUE(e);
        ASSERT_EQ(cast->getEffectCount(), 1);
        c.end(*this, e);
        app.advance(c.wait);
        app.frames(3);
        EXPECT_FALSE(e);
        EXPECT_EQ(cast->getEffectCount(), 0);
        EXPECT_EQ(pool.createdCount<FightEffect>() - pool.freeCount<FightEffect>(), inUse) << "back in the pool";
        EXPECT_EQ(fight.getPlayerIngEffectCount(), 0u);
        // Drops the slot of the cast that never ended, so the next case can use caster 101 from a
        // clean start.
        fight.clearAllEffect();
    }
}
