/*
 * Exercises the sing player of skill 602019 and, at the end, the pet attack base. A sing is
 * started through playSing, loads its beam on a later frame, hangs the beam's end on the target
 * and repeats a channel sound until the caster's record is cleared or the manager clears its
 * players. The tests read the stage's trace for effects and sounds, and check after a stop that
 * players, listeners and timers are released.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "engine/scene/Node.h"
#include "game/fight/players/PetBaseAttackPlayer.h"
#include "game/fight/players/sing/SingSkill_602019.h"
#include "game/scene/components/MakeUpMacheComponent.h"
#include "game/scene/vo/LivethingVo.h"

using LivethingConst::LivethingType;

namespace {

constexpr int64_t kSing = 602019;
const std::string kStartSound = "sound/jijia_qishou_attack02.ogg";
const std::string kChannelSound = "sound/jijia_attack02.ogg";

struct Sings : ::testing::Test, PlayerStage {
    Livething* caster = nullptr;
    Livething* target = nullptr;

    void SetUp() override {
        caster = &s.actor(101, LivethingConst::Player, 1000, 1000);
        target = &s.actor(201, LivethingConst::Monster, 1000, 1500);
    }
    // The controller tells the caster's record of the sing, then plays it.
    bool sing(Livething& from, Livething& to) {
        from.getVo().setSingSkillId(kSing, 5000, to.getID(), to.getType());
        return util().playSing(kSing, from.getID(), from.getType(), to.getID(), to.getType());
    }
    // Times are relative to the given moment and kept in trace order, so a caller can compare them
    // directly with the expected beat.
    std::vector<int64_t> soundTimes(const std::string& path, int64_t from) {
        std::vector<int64_t> out;
        for (const TraceLine& l : s.trace().only("sound")) {
            if (l.text == path) {
                out.push_back(l.ms - from);
            }
        }
        return out;
    }
};

} // namespace

TEST_F(Sings, TheBeamFollowsTheCastersTransformation) {
    struct Case {
        int64_t makeUp;
        std::string effect;
    };
    // Make-up ids 202 to 205 each have their own beam, while 0, 201 and the unknown 999 all fall
    // back to 10013.
    for (const Case& c : {Case{0, "10013"}, Case{201, "10013"}, Case{202, "10014"}, Case{203, "10016"},
                          Case{204, "10017"}, Case{205, "10018"}, Case{999, "10013"}}) {
        SCOPED_TRACE(c.makeUp);
        s.trace().clear();
        caster->getVo().setMakeUpID(c.makeUp);
        ASSERT_TRUE(sing(*caster, *target));
        // Made outside the budget, without a request; loaded on the next frame.
        EXPECT_EQ(s.trace().texts("effect"),
                  std::vector<std::string>{c.effect + " on bosom Player:101 for no request"});
        EXPECT_EQ(s.trace().count("request"), 0u);
        // Gives the player back, so the next case starts with none in use.
        caster->getVo().clearSingSkill(0);
        EXPECT_EQ(fm().inUsePlayerCount(), 0u);
    }
}

TEST_F(Sings, TheBeamEndsOnTheTargetAndTheSoundsKeepTheirBeat) {
    auto mech = std::make_shared<MakeUpMacheComponent>();
    caster->setMakeUpMacheComponent(mech);
    ASSERT_TRUE(sing(*caster, *target));
    EXPECT_EQ(mech->getTargetClientID(), target->getClientID());
    EXPECT_TRUE(s.trace().texts("sound").empty());
    s.frames(1);
    // Sound times count from the frame that loads the beam, not from the playSing call, which by
    // itself plays nothing.
    const int64_t loaded = s.now();
    // The stage's keys point to const players and dynamic_cast cannot drop const, hence the
    // const_cast first.
    auto* player =
        dynamic_cast<SingSkill_602019*>(const_cast<FightPlayer*>(s.instances().begin()->first)); // the one instance out
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying());
    // The beam's end has left the effect for the target's hit node.
    EXPECT_EQ(player->getEffect().getChild("hit_001"), nullptr);
    // Holding the node here keeps it alive after the stop, so its missing parent can still be
    // checked.
    std::shared_ptr<engine::Node> end = target->getHitNode(false)->getChild("hit_001");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getPosition(), (engine::Vector3{0, 0, 0}));

    s.advance(1.8);
    EXPECT_EQ(soundTimes(kStartSound, loaded), std::vector<int64_t>{0});
    std::vector<int64_t> beat = soundTimes(kChannelSound, loaded);
    ASSERT_EQ(beat.size(), 3u);
    for (size_t i = 0; i < beat.size(); ++i) {
        // The channel sound is due at 300, 1000 and 1700 ms, which makes three within the 1.8 s
        // above; the next would come at 2400. Each may be up to 40 ms late but not early.
        const int64_t due = 300 + 700 * static_cast<int64_t>(i);
        EXPECT_GE(beat[i], due);
        EXPECT_LT(beat[i], due + 40);
    }

    caster->getVo().clearSingSkill(0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(end->getParent(), nullptr);
    // Another 2 s passes the beats at 2400 and 3100 ms, so a repeat timer that survived the stop
    // would raise the count above 3.
    s.advance(2.0);
    EXPECT_EQ(soundTimes(kChannelSound, loaded).size(), 3u);
    EXPECT_TRUE(allBack());
}

TEST_F(Sings, TheOwnRolesMechIsNotAimedByTheSing) {
    auto mech = std::make_shared<MakeUpMacheComponent>();
    s.role().setMakeUpMacheComponent(mech);
    ASSERT_TRUE(sing(s.role(), *target));
    // For another caster the same call sets this to the target's client id; for the own role it
    // must stay at 0.
    EXPECT_EQ(mech->getTargetClientID(), 0);
    s.role().getVo().clearSingSkill(0);
    EXPECT_TRUE(allBack());
}

TEST_F(Sings, TwoReportsUseTwoPlayersAndOneStopEndsBoth) {
    ASSERT_TRUE(sing(*caster, *target));
    ASSERT_TRUE(sing(*caster, *target));
    EXPECT_EQ(fm().inUsePlayerCount(), 2u);
    s.advance(0.5);
    // Both players listen to the same record, so one clear has to reach both and leave two free in
    // the skill's pool and no listener behind.
    caster->getVo().clearSingSkill(0);
    EXPECT_EQ(fm().inUsePlayerCount(), 0u);
    EXPECT_EQ(fm().freePlayerCount(kSing), 2u);
    EXPECT_EQ(caster->getVo().listenerCount(), 0u);
    EXPECT_TRUE(allBack());
}

TEST_F(Sings, AStopBeforeTheBeamLoadsPlaysNoSoundAndReturnsThePlayer) {
    const LiveCounts before = s.liveCounts();
    ASSERT_TRUE(sing(*caster, *target));
    caster->getVo().clearSingSkill(0);
    // Long enough for the load and the first beats to have come due, had the stop not cancelled
    // them.
    s.advance(2.0);
    EXPECT_TRUE(s.trace().texts("sound").empty());
    EXPECT_TRUE(allBack());
    EXPECT_EQ(s.liveCounts().timers, before.timers);
}

TEST_F(Sings, NoChannelSoundAfterTheStopAlsoWithTheFirstDelayPending) {
    // The first channel sound is due 0.3 s after the load. A stop at 0.1 s finds that delay still
    // pending and expects 0 sounds; one at 0.6 s falls between the first and second beat and
    // expects 1.
    for (double stopAfter : {0.1, 0.6}) {
        SCOPED_TRACE(stopAfter);
        s.trace().clear();
        const LiveCounts before = s.liveCounts();
        ASSERT_TRUE(sing(*caster, *target));
        s.advance(stopAfter);
        EXPECT_EQ(s.trace().count("sound", kStartSound), 1u);
        const size_t channel = s.trace().count("sound", kChannelSound);
        EXPECT_EQ(channel, stopAfter < 0.3 ? 0u : 1u);
        // This stop goes through the manager instead of the caster's record and must cancel the
        // timers just the same.
        fm().clearAttackIngAndHitIngPlayer();
        s.advance(2.0);
        EXPECT_EQ(s.trace().count("sound", kChannelSound), channel);
        EXPECT_EQ(s.liveCounts().timers, before.timers);
        EXPECT_TRUE(allBack());
    }
}

TEST_F(Sings, ACasterOrTargetOutOfViewLeavesNoPlayerInUse) {
    // True here means only that the skill has a sing player: ids 999 and 998 were never put on the
    // stage, and nothing is shown or kept.
    EXPECT_TRUE(util().playSing(kSing, 101, LivethingConst::Player, 999, LivethingConst::Monster));
    EXPECT_TRUE(util().playSing(kSing, 998, LivethingConst::Player, 201, LivethingConst::Monster));
    target->getVo().setViewMask(0);
    EXPECT_TRUE(util().playSing(kSing, 101, LivethingConst::Player, 201, LivethingConst::Monster));
    EXPECT_EQ(fm().inUsePlayerCount(), 0u);
    EXPECT_EQ(s.trace().count("effect"), 0u);
    EXPECT_EQ(caster->getVo().listenerCount(), 0u);
    EXPECT_TRUE(allBack());
    // Only skill 602019 has a sing player.
    EXPECT_FALSE(util().playSing(602018, 101, LivethingConst::Player, 201, LivethingConst::Monster));
}

TEST_F(Sings, ACasterLeavingBeforeTheBeamLoadsShowsNothingUntilTheStop) {
    ASSERT_TRUE(sing(*caster, *target));
    // Taken before the removal, so that the stop can be sent later without touching the removed
    // caster.
    std::shared_ptr<LivethingVo> record = caster->getVoPtr();
    s.remove(*caster);
    s.advance(1.0);
    EXPECT_TRUE(s.trace().texts("sound").empty());
    EXPECT_EQ(fm().inUsePlayerCount(), 1u);
    // The stop still reaches it through the record, which then keeps no listener of it.
    record->clearSingSkill(0);
    EXPECT_TRUE(allBack());
    EXPECT_EQ(record->listenerCount(), 0u);
}

TEST_F(Sings, NoEffectRecordOrHiddenEffectsMeanNoBeamAndNoSoundUntilTheStop) {
    s.refuseEffects(true);
    ASSERT_TRUE(sing(*caster, *target));
    s.advance(1.0);
    EXPECT_EQ(s.trace().count("refused", "10013"), 1u);
    EXPECT_TRUE(s.trace().texts("sound").empty());
    // Without a beam the player does not return itself; it stays in use until the record is
    // cleared.
    EXPECT_EQ(fm().inUsePlayerCount(), 1u);
    caster->getVo().clearSingSkill(0);
    EXPECT_TRUE(allBack());
}

// ---- the pet attack base

TEST(PetAttack, AnEffectOfZeroAsksForNoSlotAndAnEffectPlaysOnThePetsBody) {
    struct Case {
        int64_t effectId;
        std::vector<std::string> played;
        size_t requests;
    };
    for (const Case& c : {Case{0, {}, 0}, Case{1005, {"1005 on body Pet:301 for Pet:301"}, 1}}) {
        SCOPED_TRACE(c.effectId);
        // A fresh stage for each case keeps the registered settings, the trace and the pools of
        // one from reaching the other.
        PlayerStage p;
        p.s.skill(880101);
        p.registry().add("AttackPlayer_880101", "PetBaseAttackPlayer", PetAttackSettings{.effectId = c.effectId});
        p.row(880101, "880101", "");
        Livething& owner = p.s.actor(101, LivethingConst::Player, 900, 1000);
        Livething& pet = p.s.ownedBy(301, LivethingConst::Pet, owner, 1000, 1000);
        ASSERT_TRUE(p.seen(p.s.result(880101, pet).aim(1000, 1400)));
        EXPECT_EQ(p.s.trace().texts("played"), c.played);
        EXPECT_EQ(p.s.trace().count("request"), c.requests);
        // The pet turns towards the aim in both cases, even when effect 0 plays nothing.
        EXPECT_EQ(p.count("action", "Pet:301 startProcessRotationByDirection"), 1u);
        ASSERT_TRUE(p.s.runUntilFree());
        // The slot asked for by effect 1005 must be given back by the time the attack ends.
        EXPECT_EQ(p.s.openRequests(), 0u);
    }
}
