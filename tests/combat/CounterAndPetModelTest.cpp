/*
 * Checks how CounterAttackManager and PetFightManager choose, keep and drop a target, and how a
 * pet picks its skills. The tests propose targets by id and type, change the scene, the clock or
 * an actor's dead flag between proposals, and read back what the manager holds. An id means little
 * without its type, since lookups take both. Change events are counted as well, because a refused
 * or repeated proposal must stay silent.
 */
#include <gtest/gtest.h>

#include "combat/ArenaSupport.h"
#include "core/common/Lifetime.h"
#include "core/global/Game.h"
#include "game/base/FlyTextUtil.h"
#include "game/cool/CoolManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/PetFightManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "support/BusRecorder.h"

namespace {

using LivethingConst::LivethingType;

struct Ear : Lifetime {
    int changes = 0;
    void onChange() { ++changes; }
};

// The Arena base, and with it the client, is complete before the constructor body runs, so the
// listener can be added there. The member ear already exists by then too.
struct Counter : Arena {
    CounterAttackManager& cm() { return app.module<CounterAttackManager>(); }
    Counter() { cm().addEventListener<&Ear::onChange>(CounterAttackManager::LocalEvent::TipTargetChange, &ear); }
    Ear ear;
    int& changes = ear.changes;
    // Moves the game clock to the ms since now.
    void at(int64_t ms) {
        // The time is counted from start, not from the previous call: at(5000) followed by
        // at(6001) advances the clock by 1001 ms. Set start from the game timer first, and call
        // with rising times, or the step would be negative.
        const int64_t target = start + ms;
        app.clock().advanceMs(target - app.game().getTimer());
    }
    int64_t start = 0;
};

} // namespace

// Until six seconds have passed another player is turned away without an event; at 6001 ms the
// second player takes over, which makes the count 2.
TEST(CounterAttackModel, TheOfferedPlayerIsKeptForSixSeconds) {
    Counter t;
    t.start = t.app.game().getTimer();
    t.player(11, {100, 0, 0});
    t.player(12, {0, 0, 100});
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    EXPECT_EQ(t.cm().getTipTargetID(), 11);
    EXPECT_EQ(t.changes, 1);
    t.at(5000);
    t.cm().setCounterAttackTipTarget(12, LivethingType::Player);
    EXPECT_EQ(t.cm().getTipTargetID(), 11);
    t.at(6001);
    t.cm().setCounterAttackTipTarget(12, LivethingType::Player);
    EXPECT_EQ(t.cm().getTipTargetID(), 12);
    EXPECT_EQ(t.changes, 2);
}

// The repeat at 5000 restarts the six seconds, so at 10000 the offer is 5000 ms old and still
// holds. Renewing raises no event, hence a count of 1.
TEST(CounterAttackModel, AStrikeAgainRenewsTheOffer) {
    Counter t;
    t.start = t.app.game().getTimer();
    t.player(11, {100, 0, 0});
    t.player(12, {0, 0, 100});
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    t.at(5000);
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    t.at(10000);
    t.cm().setCounterAttackTipTarget(12, LivethingType::Player);
    EXPECT_EQ(t.cm().getTipTargetID(), 11);
    EXPECT_EQ(t.changes, 1);
}

TEST(CounterAttackModel, WhatIsNeverOffered) {
    Counter t;
    Livething& selected = t.player(11, {100, 0, 0});
    t.monster(21, {0, 0, 100});
    t.scene().setSelectTarget(&selected);
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    EXPECT_FALSE(t.cm().getTipTargetID()) << "the selected target";
    t.cm().setCounterAttackTipTarget(21, LivethingType::Monster);
    EXPECT_FALSE(t.cm().getTipTargetID()) << "a monster";
    t.cm().setTarget(21, LivethingType::Monster);
    EXPECT_EQ(t.cm().getTargetID(), 21) << "though a monster can be the counter target";
    // The selection is dropped before the scene changes, so the next refusal can come from the
    // scene alone. Back in the normal scene the same player is accepted.
    t.scene().setSelectTarget(nullptr);
    t.setScene(SceneConst::SceneType::OneVsMany);
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    EXPECT_FALSE(t.cm().getTipTargetID()) << "the one-against-many scene";
    EXPECT_EQ(t.changes, 0);
    t.setScene(SceneConst::SceneType::Normal);
    t.cm().setCounterAttackTipTarget(11, LivethingType::Player);
    EXPECT_EQ(t.cm().getTipTarget(), &selected);
    // The dead flag goes on the record the scene's actor uses; the actor itself stays in the
    // scene.
    selected.getVo().setDead(true);
    EXPECT_EQ(t.cm().getTipTarget(), nullptr) << "a dead offered player yields no actor";
    t.cm().clearTipTargetID();
    EXPECT_FALSE(t.cm().getTipTargetID());
}

TEST(CounterAttackModel, TheKeepRules) {
    Counter t;
    Livething& boss = t.monster(31, {100, 0, 0});
    boss.getVo().setIsBoss(true);
    t.monster(32, {0, 0, 100});
    Livething& elite = t.monster(33, {0, 0, 200});
    elite.getVo().setIsElite(true);
    t.player(34, {200, 0, 0});
    // One proposal against a current target. The results give an order: a player beats a monster,
    // and a boss or elite beats a plain monster. Between boss and elite neither wins, so the one
    // already held stays, as in 33 then 31.
    struct Step {
        int64_t current;
        LivethingType currentType;
        int64_t proposed;
        LivethingType proposedType;
        std::optional<int64_t> result;
    };
    for (const Step& s : {Step{31, LivethingType::Monster, 32, LivethingType::Monster, 31},
                          Step{31, LivethingType::Monster, 34, LivethingType::Player, 34},
                          Step{32, LivethingType::Monster, 33, LivethingType::Monster, 33},
                          Step{32, LivethingType::Monster, 32, LivethingType::Monster, 32},
                          Step{34, LivethingType::Player, 31, LivethingType::Monster, 34},
                          Step{33, LivethingType::Monster, 31, LivethingType::Monster, 33}}) {
        // Without this the target left by the previous step would take part in the keep rules, and
        // the step's own current target might be refused.
        t.cm().clearTarget();
        t.cm().setTarget(s.current, s.currentType);
        ASSERT_EQ(t.cm().getTargetID(), s.current);
        t.cm().setTarget(s.proposed, s.proposedType);
        EXPECT_EQ(t.cm().getTargetID(), s.result) << s.current << " then " << s.proposed;
    }
    // A dead current target is replaced, or cleared when the proposal is no better.
    t.cm().clearTarget();
    t.cm().setTarget(34, LivethingType::Player);
    // A living player would hold against monster 32, as the table shows; once dead it gives way.
    // Id 99 is not in the scene, so when 32 is dead too, both id and type are cleared.
    t.scene().getLivethingByID(34, LivethingType::Player)->getVo().setDead(true);
    t.cm().setTarget(32, LivethingType::Monster);
    EXPECT_EQ(t.cm().getTargetID(), 32);
    t.scene().getLivethingByID(32, LivethingType::Monster)->getVo().setDead(true);
    t.cm().setTarget(99, LivethingType::Monster);
    EXPECT_FALSE(t.cm().getTargetID());
    EXPECT_FALSE(t.cm().getTargetType());
}

namespace {

// The pet's tid 9001 links it to the template that the skill test registers under the same number.
struct Pets : Arena {
    PetFightManager& pm() { return app.module<PetFightManager>(); }
    Livething& pet() {
        auto vo = std::make_unique<LivethingVo>(77, LivethingConst::Pet);
        vo->setTid(9001);
        vo->setOwnerVo(&own());
        return scene().addSceneObjectData(std::move(vo), LivethingConst::Pet);
    }
};

} // namespace

// Unlike the counter target, a living pet target is held against every unforced proposal of
// another one, whatever its kind. Once it is dead the proposal is looked at, and when that is
// missing too the id is emptied while the type still takes the proposed value.
TEST(PetFightModel, TheTargetIsKeptUnlessAChangeIsForced) {
    Pets t;
    t.monster(41, {100, 0, 0});
    t.monster(42, {0, 0, 100});
    t.pm().setTargetId(41, LivethingType::Monster);
    t.pm().setTargetId(42, LivethingType::Monster);
    EXPECT_EQ(t.pm().getTargetId(), 41);
    t.pm().setTargetId(42, LivethingType::Monster, true);
    EXPECT_EQ(t.pm().getTargetId(), 42);
    t.scene().getLivethingByID(42, LivethingType::Monster)->getVo().setDead(true);
    t.pm().setTargetId(43, LivethingType::Player);
    EXPECT_FALSE(t.pm().getTargetId()) << "a dead target and a missing proposal leave none";
    EXPECT_EQ(t.pm().getTargetType(), LivethingType::Player) << "the type stays the proposed one";
    // Proposing the stored target changes nothing, even when it is no longer valid.
    t.pm().setTargetId(41, LivethingType::Monster, true);
    t.scene().getLivethingByID(41, LivethingType::Monster)->getVo().setDead(true);
    t.pm().setTargetId(41, LivethingType::Monster);
    EXPECT_EQ(t.pm().getTargetId(), 41);
    t.pm().clearTarget();
    EXPECT_FALSE(t.pm().getTargetId());
}

// A second waiting skill overwrites the first, and reading the slot empties it. The event follows
// a change of the flag and not each call: true, true, false gives two.
TEST(PetFightModel, TheOneSlotQueueAndTheJointAttackEvent) {
    Pets t;
    t.pm().setWaitUseActiveSkillId(5);
    t.pm().setWaitUseActiveSkillId(6);
    EXPECT_EQ(t.pm().getWaitUseActiveSkillId(), 6);
    EXPECT_EQ(t.pm().getWaitUseActiveSkillId(), std::nullopt);
    BusRecorder rec(t.app.bus());
    rec.listen(Event::PET_ATTACK_TOGETHER_CHANGE);
    t.pm().setIsAttackTogether(true);
    t.pm().setIsAttackTogether(true);
    EXPECT_EQ(rec.only("PET_ATTACK_TOGETHER_CHANGE").size(), 1u);
    t.pm().setIsAttackTogether(false);
    EXPECT_EQ(rec.only("PET_ATTACK_TOGETHER_CHANGE").size(), 2u);
    EXPECT_FALSE(t.pm().getIsAttackTogether());
}

TEST(PetFightModel, ASinglePickOfANormalAttackAndTheFirstReadyActiveSkill) {
    Pets t;
    Livething& pet = t.pet();
    Livething& wolf = t.monster(44, {100, 0, 0});
    EXPECT_EQ(t.pm().getSkillIdByTarget(pet, &wolf), 0) << "no template";
    EXPECT_EQ(t.pm().getPetActiveSkillId(pet), std::nullopt);
    // 51 may strike monsters only; 52 strikes anything hostile.
    SkillBaseVo::Data onlyPlayers;
    onlyPlayers.tid = 51;
    // Skill 51 demands a Player target and checks for it, so it cannot be used on the wolf, which
    // is a monster.
    onlyPlayers.needTargetType = SkillConst::NeedTargetType::NeedAndCheck;
    onlyPlayers.targetType = SkillConst::TargetType::Player;
    t.skills().addSkillBaseVo(onlyPlayers);
    t.enemySkill(52);
    PetBaseVo::Data tmpl;
    tmpl.tid = 9001;
    tmpl.normalSkillList = {51, 52};
    tmpl.activeSkillList = {0, 61, 62};
    tmpl.moveType = 1;
    t.app.module<PetInfoManager>().addPetBaseVo(tmpl);
    int64_t pick = 1;
    // The draw is a position in normalSkillList counted from 1. It is made once per call: when
    // position 1 gives the unusable 51, the answer is 0 and 52 is not tried in its place.
    t.app.module<FlyTextUtil>().setDraw([&](int64_t a, int64_t b) {
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        return pick;
    });
    EXPECT_EQ(t.pm().getSkillIdByTarget(pet, &wolf), 0) << "a pick that cannot reach gives 0";
    pick = 2;
    EXPECT_EQ(t.pm().getSkillIdByTarget(pet, &wolf), 52);
    // Skill 61 gets a record with a cooldown of 5000, so that cooling it makes the search move on.
    // Skill 62 has no record here and is still returned.
    t.skills().setSkillVoList({SkillVo{.tid = 61, .level = 1, .gcdGroup = 0, .cdTime = 5000}});
    EXPECT_EQ(t.pm().getPetActiveSkillId(pet), 61) << "the id 0 is passed over";
    t.app.module<CoolManager>().coolSkill(61);
    EXPECT_EQ(t.pm().getPetActiveSkillId(pet), 62);
}
