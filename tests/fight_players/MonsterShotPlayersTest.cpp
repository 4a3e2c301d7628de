/*
 * Checks the hit players of monster projectile skills against a table of expected values, then
 * plays them on a test stage and reads what its trace recorded. The table serves twice: its rows
 * are compared with the settings of the registered players, and the moments of launch, arrival and
 * reset are computed from them. A timed case places its actors, notes the clock, plays a result
 * made by cast, runs the stage until the player is free and compares trace times with delay,
 * flight and reset. Each timed case has its own stage, so trace counts start at zero; the one test
 * that plays twice clears the trace in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SkillPlayerSupport.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/MonsterShotHitPlayer.h"
#include "game/fight/players/hitPlayers/HitPlayer_8508.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/vo/LivethingVo.h"

namespace HurtType = FightConsts::HurtType;

namespace {

// Picks the expectations of a row, not the player that is made. Thrown and Lobbed are timed to the
// skill point instead of the target, and Thrown expects an effect on landing although its hit
// effect is switched off.
enum class Tree { Straight, Charged, Thrown, Flat, Lobbed };

// One member of the shot trees as the tables give it; `base` is the line it is registered on
// (empty for a class line).
struct ShotRow {
    // Used both as the skill id and as the number in the player's name, so row 8500 is cast as
    // skill 8500 and looked up as HitPlayer_8500.
    int64_t id;
    const char* base;
    Tree tree;
    // Milliseconds from the play to the step that launches the projectile. The flight is counted
    // from there, not from the play.
    int64_t delay;
    // Effect ids of the projectile and of the hit; the stage needs a row for both in its effect
    // table.
    int64_t fly;
    int64_t hit;
    bool on = true;
    bool bosom = true;
    bool attach = true;
    // Milliseconds from the first arrival to the player's return to the pool. Without an arrival
    // they count from the step, so a row with delay 870 and reset 5,000 returns at 5,870.
    int64_t reset = 2000;
    FireNode node = FireNode::Fire;
    // Units per second: a path of 600 units at 1,200 takes 500 ms.
    double speed = 1200;
    // Effect id of the charge at the fire node, not a duration. Zero means the shot has no charge,
    // and then neither a table row nor a played effect is expected for it.
    int64_t charge = 0;
};

// The builders fill the row by position, so a field added in the middle of ShotRow would shift the
// values behind it. Node and speed are left out here and keep their defaults, Fire and 1,200.
ShotRow straight(int64_t id, const char* base, int64_t delay, int64_t fly, int64_t hit) {
    return {id, base, Tree::Straight, delay, fly, hit, true, true, true, 5000};
}
// All charged shots launch at 800 ms and reset after the default 2,000. Speed and charge are set
// by name because they come last, behind fields that keep their defaults.
ShotRow charged(int64_t id, const char* base, int64_t charge, int64_t fly, int64_t hit) {
    ShotRow r{id, base, Tree::Charged, 800, fly, hit};
    r.speed = 1000;
    r.charge = charge;
    return r;
}
// The hit effect is off, yet the hit id is still used: it is the effect shown where the throw
// lands.
ShotRow thrown(int64_t id, const char* base, int64_t fly, int64_t hit) {
    return {id, base, Tree::Thrown, 660, fly, hit, false, false, false, 2000, FireNode::RightFire, 1000};
}
// One flag sets both the hit effect and its place at the chest, since these differ together
// between the flat rows. The effect is not attached, so 8559 shows it in the scene.
ShotRow flat(int64_t id, const char* base, int64_t delay, int64_t fly, int64_t hit, bool on) {
    return {id, base, Tree::Flat, delay, fly, hit, on, on, false, 2000, FireNode::Fire, 800};
}
ShotRow lobbed(int64_t id, const char* base, int64_t delay, int64_t fly, int64_t hit) {
    return {id, base, Tree::Lobbed, delay, fly, hit, true, true, false, 2000, FireNode::Fire, 1000};
}

// Every member of the shot trees, copied from the tables. 8560, 89360 and 89460 hold the same
// steps as 8559 and 89350: they are lines on them.
const std::vector<ShotRow>& shotRows() {
    // Built once on first use and returned by reference, so the const char* bases and the rows
    // stay valid for the whole run and the tests can loop over them without copying.
    static const std::vector<ShotRow> rows = [] {
        std::vector<ShotRow> r = {
            straight(8500, "", 870, 4400, 4401),
            straight(85000, "8500", 1000, 4400, 4401),
            straight(8501, "8500", 870, 4402, 4403),
            straight(85010, "85000", 1000, 4402, 4403),
            straight(8502, "8500", 870, 4404, 4405),
            straight(85020, "85000", 1000, 4404, 4405),
            straight(8503, "8500", 870, 4406, 4407),
            straight(85030, "85000", 1000, 4406, 4407),
            straight(8504, "8500", 300, 4408, 4862),
            straight(8505, "8504", 300, 4409, 4535),
            straight(8506, "8504", 300, 4410, 4806),
            straight(8507, "8504", 300, 4411, 4521),
            straight(8512, "8500", 780, 4420, 4729),
            straight(8513, "8500", 950, 4412, 4588),
            straight(85130, "8513", 1000, 4412, 4588),
            straight(8514, "8513", 950, 4414, 4415),
            straight(85140, "85130", 1000, 4414, 4415),
            straight(8515, "8513", 950, 4416, 4599),
            straight(85150, "85130", 1000, 4416, 4599),
            straight(8516, "8513", 950, 4418, 4419),
            straight(85160, "85130", 1000, 4418, 4419),
            straight(8522, "8500", 700, 4448, 2083),
            straight(8523, "8500", 1000, 4449, 4450),
            straight(8524, "8523", 1000, 4451, 4452),
            straight(8525, "8523", 1000, 4453, 4454),
            straight(8526, "8523", 1000, 4455, 4456),
            straight(8517, "8523", 750, 4438, 4770),
            straight(8518, "8523", 750, 4440, 1202),
            straight(8519, "8518", 750, 4442, 4443),
            straight(8520, "8518", 750, 4445, 4419),
            straight(8521, "8518", 750, 4447, 1202),
            charged(8508, "", 4422, 4423, 4424),
            charged(8509, "8508", 4425, 4426, 4427),
            charged(8510, "8508", 4428, 4429, 4430),
            charged(8511, "8508", 4431, 4432, 4433),
            thrown(8527, "", 4462, 4463),
            thrown(8529, "8527", 4464, 4465),
            thrown(8531, "8527", 4466, 4467),
            thrown(8533, "8527", 4468, 4469),
            flat(8559, "", 930, 4486, 4487, true),
            flat(8561, "8559", 930, 4488, 4489, false),
            flat(8563, "8559", 930, 4490, 1246, false),
            flat(8565, "8559", 930, 4491, 4492, false),
            flat(8560, "8559", 570, 4486, 4487, true),
            flat(8562, "8560", 570, 4488, 4489, false),
            flat(8564, "8560", 570, 4490, 1246, false),
            flat(8566, "8560", 570, 4491, 4492, false),
            lobbed(89350, "", 530, 4470, 4471),
            lobbed(89210, "89350", 530, 4476, 4477),
            lobbed(89310, "89350", 530, 4474, 4475),
            lobbed(89330, "89350", 530, 4472, 4473),
            lobbed(89360, "89350", 870, 4470, 4471),
            lobbed(89300, "89360", 870, 4476, 4477),
            lobbed(89320, "89360", 870, 4474, 4475),
            lobbed(89340, "89360", 870, 4472, 4473),
            lobbed(89460, "89350", 700, 4478, 4479),
            lobbed(89370, "89460", 700, 4484, 4485),
            lobbed(89380, "89460", 700, 4482, 4483),
            lobbed(89450, "89460", 700, 4480, 4481),
        };
        // Leaves from the right-hand weapon, slower.
        for (ShotRow& row : r) {
            // The straight builder has no parameter for node or speed, so the one row that departs
            // from them is patched after the list is built.
            if (row.id == 8512) {
                row.node = FireNode::RightHang;
                row.speed = 800;
            }
        }
        return r;
    }();
    return rows;
}

// The effect table of the stage: the projectiles fly, the charges loop, the rest plays once.
StageOptions shotEffects() {
    StageOptions o;
    auto row = [&](int64_t id, const char* resource, int dirType, int loop) {
        o.effectRows += effectRow(id, resource, dirType, loop);
    };
    // Effects of the single sequences, which have no row in the shot table. The hit effects of the
    // shots join them below.
    std::vector<int64_t> once = {4705, 8001, 15502, 15503, 15509};
    for (const ShotRow& r : shotRows()) {
        row(r.fly, "stage/fx_ball", 2, 1);
        if (r.charge > 0) {
            row(r.charge, "stage/fx_loop", 1, 1);
        }
        once.push_back(r.hit);
    }
    // One-shot rows come last and are skipped when the bracketed id is already in the text. 4401
    // is the hit of both 8500 and 85000 and gets one row; an id already entered as a projectile or
    // charge would keep that role.
    for (int64_t id : once) {
        if (o.effectRows.find("[" + std::to_string(id) + "]") == std::string::npos) {
            row(id, "stage/fx_once", 1, 0);
        }
    }
    return o;
}

// Straight line in all three axes. Height counts, because the fire nodes are above the ground
// point where throws land.
double distance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// A time after a timed launch and a flight: each ends in the first frame after it is due.
bool nearFlight(int64_t measured, int64_t due) { return measured >= due - 5 && measured <= due + 100; }

// A monster caster 1,000 before the own role, with its fire node, right-hand fire node and
// right-hand weapon node apart; a second monster beside the role.
struct ShotStage : SkillStage {
    // The effect table goes to the base constructor, so it is in place before any actor is added.
    // The caster stands at z = 1,000 and the second monster at x = 600, level with the role.
    ShotStage() : SkillStage(shotEffects()) {
        caster = &monster(201, 0, 1000);
        other = &actor(202, LivethingConst::Monster, 600, 0);
    }
    Livething& monster(int64_t id, double x, double z) {
        Livething& m = actor(id, LivethingConst::Monster, x, z);
        node(m, "fire_node", {0, 100, 50});
        node(m, "fire_point_R", {30, 100, 50});
        node(m, "weapon_right_node", {40, 120, 20});
        return m;
    }
    // The cast of the skill at the role, striking the role (and the other monster) for 100
    // (and 200).
    ResultBuilder cast(int64_t skill, bool both = false) {
        // Each skill is registered once per stage. A test that needs its own skill data registers
        // the skill itself and adds the id to `skills`, otherwise this step would register it
        // again with the defaults.
        if (!skills.contains(skill)) {
            skills.insert(skill);
            // The parameter hides the member function of the same name, so the call needs `this`.
            this->skill(skill);
        }
        // The result is returned unbuilt: callers still set the aim, or clear the hurt list and
        // fill it with their own entries, before build.
        ResultBuilder r = result(skill, *caster).target(role());
        r.hurt(role(), 900, {{HurtType::HP, 100}});
        if (both) {
            r.hurt(*other, 800, {{HurtType::HP, 200}});
        }
        return r;
    }
    std::optional<int64_t> firstText(const Livething& actor, int64_t from) {
        // Takes the earliest text in the whole trace and does not skip texts before `from`. After
        // a second play on the same stage the trace has to be cleared first, or the answer belongs
        // to the earlier play.
        const std::vector<TraceLine> lines = textLines(actor);
        return lines.empty() ? std::nullopt : std::optional<int64_t>(lines.front().ms - from);
    }
    std::optional<int64_t> first(std::string_view kind, std::string_view prefix, int64_t from) {
        // The times are already relative to `from`, so they compare directly with a delay. An
        // empty result means that no line with this prefix was recorded since then.
        const std::vector<int64_t> t = times(kind, prefix, from);
        return t.empty() ? std::nullopt : std::optional<int64_t>(t.front());
    }
    std::optional<int64_t> backAt(int64_t skill, int64_t from) {
        // Time at which the hit player returns to the pool, which is the visible end of its reset.
        return first("pool", "back hit " + std::to_string(skill), from);
    }
    std::shared_ptr<engine::Node> fireOf(const Livething& m, FireNode n) {
        // Maps the setting to the node names given in monster(). The two have to stay in step, or
        // the expected flight would start from a node that does not exist.
        const char* name = n == FireNode::Fire ? "fire_node" : n == FireNode::RightFire ? "fire_point_R" : "weapon_right_node";
        return m.getNodeByName(name);
    }

    // Both point to actors that the stage hands out by reference; they are not to be deleted here.
    Livething* caster = nullptr;
    Livething* other = nullptr;
    std::set<int64_t> skills;
};

const char* treeName(Tree t) {
    switch (t) {
    case Tree::Straight:
        return "straight";
    case Tree::Charged:
        return "charged";
    case Tree::Thrown:
        return "thrown";
    case Tree::Flat:
        return "flat";
    case Tree::Lobbed:
        return "lobbed";
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new tree is added without a name.
    return "";
}

} // namespace

// ---- the members and their lines

TEST(MonsterShotTable, EveryMemberHasTheValuesAndTheLineOfItsTable) {
    ShotStage s;
    const FightPlayerClassRegistry& players = s.module<FightPlayerClassRegistry>();
    const PlayerDefine& define = s.module<PlayerDefine>();
    for (const ShotRow& row : shotRows()) {
        const std::string name = "HitPlayer_" + std::to_string(row.id);
        SCOPED_TRACE(name + " (" + treeName(row.tree) + ")");
        // The registry gives the class by name together with the line it is registered on. An
        // empty base in the row must give an empty string here, not the bare prefix "HitPlayer_".
        const FightPlayerClassRegistry::PlayerClass* cls = players.find(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->base, *row.base ? "HitPlayer_" + std::string(row.base) : "");
        ASSERT_TRUE(define.Players.contains(row.id));
        EXPECT_EQ(define.Players.at(row.id).hit, std::to_string(row.id));

        // Settings are read from a freshly made instance, so what is compared includes everything
        // taken over from the base line. `made` owns the player and has to outlive `shot`.
        std::unique_ptr<FightPlayer> made = cls->make(s.ctx());
        auto* shot = dynamic_cast<MonsterShotHitPlayer*>(made.get());
        ASSERT_NE(shot, nullptr);
        const MonsterShotSettings v = shot->shotSettings();
        EXPECT_EQ(v.delay, row.delay);
        EXPECT_EQ(v.flyEffectId, row.fly);
        EXPECT_EQ(v.hitEffectId, row.hit);
        EXPECT_EQ(v.isNeedPlayHitEffect, row.on);
        EXPECT_EQ(v.isHitBosom, row.bosom);
        EXPECT_EQ(v.isEffectAttachRoot, row.attach);
        EXPECT_EQ(v.resetTime, row.reset);
        EXPECT_EQ(v.fireNode, row.node);
        EXPECT_EQ(v.flySpeed, row.speed);
        EXPECT_EQ(v.attackEffectId, row.charge);
    }
}

// Plays every row on its own stage and derives each expected moment from the one before: launch at
// the delay, text after the flight, return to the pool after the reset.
TEST(MonsterShotTable, EveryMemberShotLeavesAtItsDelayAndShowsItsEffectsOnArrival) {
    for (const ShotRow& row : shotRows()) {
        SCOPED_TRACE("HitPlayer_" + std::to_string(row.id) + " (" + treeName(row.tree) + ")");
        ShotStage s;
        const int64_t start = s.now();
        s.play(s.cast(row.id).build());
        ASSERT_TRUE(s.runUntilFree());

        const std::string fly = std::to_string(row.fly) + " on Root for Monster:201";
        EXPECT_EQ(s.trace().count("projectile", fly), 1u);
        const std::optional<int64_t> left = s.first("projectile", fly, start);
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(HitStage::near(*left, row.delay)) << *left;

        // Homing shots aim at the role's hit node, throws at the skill point on the ground.
        const bool throws = row.tree == Tree::Thrown || row.tree == Tree::Lobbed;
        const engine::Vector3 to =
            throws ? engine::Vector3{0, FightPlayerStage::kGround, 0} : s.role().getHitNode()->getWorldPosition();
        // Measured after the play has ended, which works because neither the caster nor the role
        // moves in it. A 900-unit path at 1,200 takes 750 ms, so a row with delay 870 is due at
        // 1,620.
        const double flight = distance(s.fireOf(*s.caster, row.node)->getWorldPosition(), to) / row.speed * 1000;
        const int64_t due = row.delay + std::lround(flight);
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(nearFlight(*text, due)) << *text << " for " << due;
        EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));

        // The hit effect at the role (attached to its chest, or in the scene), the landing
        // effect of a throw in the scene, none for the quiet flat shots.
        size_t played = 0;
        // Thrown rows have `on` false but still show their hit id at the landing point. Attached
        // effects are traced under the role's chest, the others under Root, so the place is part
        // of the check.
        if (row.on || row.tree == Tree::Thrown) {
            const std::string where = row.attach ? "bosom Player:1" : "Root";
            EXPECT_EQ(s.trace().count("played", std::to_string(row.hit) + " on " + where), 1u) << where;
            ++played;
        }
        if (row.charge > 0) {
            EXPECT_EQ(s.trace().count("played", std::to_string(row.charge) + " on fire_node for Monster:201"), 1u);
            ++played;
        }
        // The total catches effects that no row asked for. A charged shot must come to 2, charge
        // and hit, and a quiet flat shot to 0.
        EXPECT_EQ(s.trace().count("played"), played);

        const std::optional<int64_t> back = s.backAt(row.id, start);
        ASSERT_TRUE(back.has_value());
        // Counted from the arrival as measured, not as computed, so the tolerance of the flight
        // does not add to that of the reset.
        EXPECT_TRUE(HitStage::near(*back - *text, row.reset)) << *back - *text;
        EXPECT_EQ(s.openRequests(), 0u);
    }
}

TEST(MonsterShotTable, TheSingleMembersHaveTheirValuesAndEveryRowKeepsItsAttackSide) {
    ShotStage s;
    const FightPlayerClassRegistry& players = s.module<FightPlayerClassRegistry>();
    const PlayerDefine& define = s.module<PlayerDefine>();
    // These players are no projectile shots, so only the common hit settings are compared. The
    // base may be a class name such as "BaseHitPlayer" and is therefore written out in full.
    struct Single {
        int64_t id;
        const char* base;
        int64_t hit;
        bool on;
        int64_t reset;
    };
    for (const Single& row : {Single{71100, "", 15502, false, 3000}, Single{71120, "BaseHitPlayer", 15503, true, 2000},
                              Single{8001, "", 0, false, 2000}, Single{8980, "", 4705, true, 2000}}) {
        const std::string name = "HitPlayer_" + std::to_string(row.id);
        SCOPED_TRACE(name);
        const FightPlayerClassRegistry::PlayerClass* cls = players.find(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->base, row.base);
        std::unique_ptr<FightPlayer> made = cls->make(s.ctx());
        // A cast to a reference throws when the made player has another type, so a wrong class
        // fails the test instead of giving a null pointer.
        const HitSettings v = dynamic_cast<BaseHitPlayer&>(*made).settings();
        EXPECT_EQ(v.hitEffectId, row.hit);
        EXPECT_EQ(v.isNeedPlayHitEffect, row.on);
        EXPECT_EQ(v.isHitBosom, true);
        EXPECT_EQ(v.isEffectAttachRoot, true);
        EXPECT_EQ(v.resetTime, row.reset);
        EXPECT_EQ(define.Players.at(row.id).hit, std::to_string(row.id));
    }
    EXPECT_EQ(define.Players.at(71130).hit, "71100") << "the stronger field shares the slowing field's player";
    // Skills with both sides keep the attack line's field; the others have the base attack player.
    EXPECT_EQ(define.Players.at(8001).attack, "8001");
    EXPECT_EQ(define.Players.at(71120).attack, "71120");
    // The shot rows define only a hit side; an empty attack field is what selects the base attack
    // player for them.
    for (const ShotRow& row : shotRows()) {
        EXPECT_EQ(define.Players.at(row.id).attack, "") << row.id;
    }
    EXPECT_EQ(define.Players.at(71100).attack, "");
    EXPECT_EQ(define.Players.at(8980).attack, "");
}

// ---- the straight shot

TEST(MonsterShotStraight, TwoTargetsTwoShotsTheFirstArrivalShowsBothAndTheResetFollows) {
    ShotStage s;
    // The other monster stands farther: its shot arrives second.
    s.place(*s.other, 0, -800);
    const int64_t start = s.now();
    s.play(s.cast(8500, true).build());
    ASSERT_TRUE(s.runUntilFree());
    // One projectile for each target, even though the texts of both targets come with the first
    // arrival.
    EXPECT_EQ(s.trace().count("projectile", "4400 on Root"), 2u);
    const std::optional<int64_t> near = s.firstText(s.role(), start);
    const std::optional<int64_t> far = s.firstText(*s.other, start);
    ASSERT_TRUE(near && far);
    EXPECT_EQ(*near, *far) << "the first arrival shows both";
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
    // The first arrival shows both hit effects; the second arrival shows the hit again, its
    // texts already shown.
    EXPECT_EQ(s.times("played", "4401 on bosom Player:1", start).front(), *near);
    // front() is needed because the effect may be listed twice, once for each arrival. Only the
    // first has to fall together with the texts.
    EXPECT_EQ(s.times("played", "4401 on bosom Monster:202", start).front(), *near);
    // The reset runs from the first arrival. The second target is 800 units farther, so its shot
    // lands about 800 / 1,200 s, or 667 ms, later and does not push the return back.
    EXPECT_TRUE(HitStage::near(*s.backAt(8500, start) - *near, 5000));
}

// Each case takes away one thing the flight needs and expects no projectile. The text must still
// come exactly once, either at the step itself or, when the step needs the missing caster, at the
// reset.
TEST(MonsterShotStraight, TheHitShowsAtTheDelayWithoutAProjectileWhenItCannotFly) {
    struct Case {
        const char* name;
        int64_t skill;
        // `before` changes the stage ahead of the play. `atStart` runs right after it, before any
        // frame, so the player has begun with its caster and loses it ahead of the step.
        std::function<void(ShotStage&)> before;
        std::function<void(ShotStage&)> atStart;
        int64_t textAt;
        // The hit effect the text brings, or none.
        std::optional<std::string> hitEffect;
        // Effects played before the step.
        size_t playedBefore = 0;
    };
    const std::vector<Case> cases = {
        {"skill effects hidden", 8500, [](ShotStage& s) { s.refuseEffects(true); }, {}, 870, std::nullopt},
        {"caster left before the step", 8500, {}, [](ShotStage& s) { s.remove(*s.caster); }, 870, "4401 on bosom"},
        {"no fire node", 85000, [](ShotStage& s) { s.caster->getNodeByName("fire_node")->removeFromParent(); }, {},
         1000, "4401 on bosom"},
        // The charged and thrown shots need the caster: nothing until the reset, whose texts
        // bring no effect.
        {"charged, caster left", 8508, {}, [](ShotStage& s) { s.remove(*s.caster); }, 800 + 2000, "4424 on bosom", 1},
        {"thrown, caster left", 8527, {}, [](ShotStage& s) { s.remove(*s.caster); }, 660 + 2000, std::nullopt},
        {"thrown, no right-hand fire node", 8527,
         [](ShotStage& s) { s.caster->getFireNode(true)->removeFromParent(); }, {}, 660, std::nullopt},
        {"charged, no fire node", 8508, [](ShotStage& s) { s.caster->getNodeByName("fire_node")->removeFromParent(); },
         {}, 800, "4424 on bosom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotStage s;
        // An entry written as {} leaves the function empty, and calling an empty std::function
        // throws.
        if (c.before) {
            c.before(s);
        }
        const int64_t start = s.now();
        s.play(s.cast(c.skill).build());
        if (c.atStart) {
            c.atStart(s);
        }
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("projectile"), 0u);
        // With the caster gone, the charged shot counts 2: the charge that had already begun and
        // the hit. Without a fire node it counts 1, as the charge has nowhere to play.
        EXPECT_EQ(s.trace().count("played"), (c.hitEffect ? 1u : 0u) + c.playedBefore);
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(HitStage::near(*text, c.textAt)) << *text;
        EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
        if (c.hitEffect) {
            // The full list is compared, so the effect must appear once and in the same
            // millisecond as the text.
            EXPECT_EQ(s.times("played", *c.hitEffect, start), (std::vector<int64_t>{*text}));
        }
    }
}

// Reaches "no targets" in two ways: the list is empty from the start, or it names a role that
// leaves before the step.
TEST(MonsterShotStraight, AListWithoutTargetsEndsFiveSecondsAfterTheDelayWithNothingShown) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty list" : "targets gone");
        ShotStage s;
        ResultBuilder r = s.cast(8500);
        if (empty) {
            r.vo().hurtList.clear();
        }
        const std::shared_ptr<FightResultVo> vo = r.build();
        const int64_t start = s.now();
        s.play(vo);
        if (!empty) {
            // Removed after the play but before the step at 870 ms, so the result still lists the
            // role while the step finds nobody.
            s.remove(s.role());
        }
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("projectile"), 0u);
        EXPECT_EQ(s.trace().count("played"), 0u);
        EXPECT_EQ(s.trace().count("text"), 0u);
        // With no arrival to count from, the reset runs from the step: 870 + 5,000 = 5,870 ms.
        EXPECT_TRUE(HitStage::near(*s.backAt(8500, start), 870 + 5000)) << *s.backAt(8500, start);
    }
}

TEST(MonsterShotStraight, AFarTargetIsReachedWithinTheLongestFlight) {
    ShotStage s;
    // From here the flight would need about 2,540 ms. The window around 2,870 ends at 2,970, so an
    // uncapped arrival at about 3,410 would fail.
    s.place(*s.caster, 0, 3000);
    const int64_t start = s.now();
    s.play(s.cast(8500).build());
    ASSERT_TRUE(s.runUntilFree());
    const std::optional<int64_t> text = s.firstText(s.role(), start);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(nearFlight(*text, 870 + 2000)) << *text << ", not 870 + 2,540";
}

// A projectile can outlive the play that launched it while the pool gives its player to the next
// play. Its late arrival must not count as the arrival of the new play.
TEST(MonsterShotStraight, AnArrivalOfAnEarlierPlayShowsNothingOnTheReusedPlayer) {
    ShotStage s;
    s.place(*s.caster, 0, 3000);
    const int64_t start = s.now();
    BaseHitPlayer& first = s.play(s.cast(8500).build());
    s.until(start, 1000);
    ASSERT_EQ(s.trace().count("projectile", "4400"), 1u);
    // Cut short before its projectile arrives (at 2,870); the reset shows the held text.
    first.reset();
    ASSERT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    // Drops the lines of the first play, so the checks below see only what happens after the
    // reuse.
    s.trace().clear();

    const int64_t again = s.now();
    ResultBuilder r = s.cast(8500);
    // The entry from cast is replaced by 222, a value that tells the second play's text from the
    // first one's 100.
    r.vo().hurtList.clear();
    r.hurt(s.role(), 700, {{HurtType::HP, 222}});
    BaseHitPlayer& second = s.play(r.build());
    // Without the reuse the case would prove nothing, so it is required, not just expected.
    ASSERT_EQ(&second, &first) << "the pool hands the same player out again";
    // The second play starts at about 1,000 ms. On its clock the old projectile is due near 1,870
    // and its own near 2,870, so 2,500 lies after the one and before the other.
    s.until(again, 2500);
    EXPECT_TRUE(s.textsOn(s.role()).empty()) << "the first projectile's arrival shows nothing";
    EXPECT_EQ(s.trace().count("played"), 0u);
    ASSERT_TRUE(s.runUntilFree());
    const std::optional<int64_t> text = s.firstText(s.role(), again);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(nearFlight(*text, 870 + 2000)) << *text;
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{222}));
}

TEST(MonsterShotStraight, TheStraightShotFadesOutWhileItLingersAndTheFlatOneIsGoneAtOnce) {
    struct Case {
        int64_t skill;
        bool fades;
        int64_t goneBy;
    };
    // 8561 shows no hit effect: the newest effect of the scene at the arrival is its shot.
    for (const Case& c : {Case{8500, true, 500}, Case{8561, false, 50}}) {
        SCOPED_TRACE(c.skill);
        ShotStage s;
        const int64_t start = s.now();
        s.play(s.cast(c.skill).build());
        // Goes one frame at a time to stop in the very frame of the arrival, from which the linger
        // is measured. The 3,000 ms limit ends the loop if no text comes.
        while (s.textsOn(s.role()).empty() && s.now() - start < 3000) {
            s.frames(1);
        }
        const int64_t arrival = s.now();
        std::shared_ptr<engine::Effect> shot;
        // Keeps the last effect among the scene's children. For 8500 this is also the shot,
        // because its hit effect hangs on the role's chest. The shared pointer keeps the effect
        // alive after its removal, so its parent can still be asked for.
        for (const auto& child : s.sceneRoot()->getChildren()) {
            if (auto e = std::dynamic_pointer_cast<engine::Effect>(child)) {
                shot = e;
            }
        }
        ASSERT_NE(shot, nullptr);
        // Looks halfway first: at 250 ms the straight shot must be partly transparent, at 25 ms
        // the flat one still opaque. Both must be gone 100 ms after their limit.
        s.until(arrival, c.goneBy / 2);
        if (c.fades) {
            EXPECT_LT(shot->getOpacity(), 0.9);
            EXPECT_GT(shot->getOpacity(), 0.1);
        } else {
            EXPECT_DOUBLE_EQ(shot->getOpacity(), 1.0);
        }
        s.until(arrival, c.goneBy + 100);
        EXPECT_EQ(shot->getParent(), nullptr) << "removed after its linger";
        ASSERT_TRUE(s.runUntilFree());
    }
}

// ---- the charged shot

TEST(MonsterShotCharged, TheChargeStopsAtTheProjectileStepAlsoWhenTheProjectileIsRefused) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "flying");
        ShotStage s;
        int64_t skill = 8508;
        if (refused) {
            // A projectile without a row in the effect table.
            skill = 88508;
            // Registered on the line of 8508 with another projectile id. The checks below expect
            // the same charge and the same 800 ms step from it.
            setHitSettings(s, "HitPlayer_88508", "HitPlayer_8508", MonsterShotSettings{.flyEffectId = 99999});
        }
        const std::shared_ptr<engine::Node> fire = s.caster->getNodeByName("fire_node");
        const int64_t start = s.now();
        auto& p = dynamic_cast<HitPlayer_8508&>(s.play(s.cast(skill).build()));
        EXPECT_TRUE(p.getAttackEffect());
        // 780 and 900 lie on either side of the step at 800 ms, so the charge is seen running
        // before it and stopped after it.
        s.until(start, 780);
        EXPECT_NE(HitStage::lastEffectUnder(fire), nullptr) << "charging";
        s.until(start, 900);
        EXPECT_FALSE(p.getAttackEffect());
        EXPECT_EQ(HitStage::lastEffectUnder(fire), nullptr) << "stopped at 800 ms";
        // At 900 ms only the refused shot can have a text. The flying one has about 1,000 units to
        // cover at 1,000 a second.
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        if (refused) {
            ASSERT_TRUE(text.has_value());
            EXPECT_TRUE(HitStage::near(*text, 800)) << "the hit at once";
            EXPECT_EQ(s.trace().count("projectile"), 0u);
        } else {
            EXPECT_FALSE(text.has_value()) << "still flying";
            EXPECT_EQ(s.trace().count("projectile", "4423 on Root"), 1u);
        }
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    }
}

TEST(MonsterShotCharged, AShotInvalidatedBeforeItsStepStopsItsChargeAtTheReset) {
    ShotStage s;
    const std::shared_ptr<engine::Node> fire = s.caster->getNodeByName("fire_node");
    const int64_t start = s.now();
    auto& p = dynamic_cast<HitPlayer_8508&>(s.play(s.cast(8508).build()));
    s.until(start, 400);
    p.setInvalid(true);
    // Well past the step at 800 ms, which an invalidated player must let pass without launching or
    // stopping the charge. The reset is due only at 400 + 2,000 = 2,400.
    s.until(start, 2000);
    EXPECT_TRUE(p.getAttackEffect()) << "an invalidated player waits for its reset";
    EXPECT_NE(HitStage::lastEffectUnder(fire), nullptr);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_FALSE(p.getAttackEffect());
    // Stopped effects leave their parent within the next frames.
    s.frames(2);
    EXPECT_EQ(HitStage::lastEffectUnder(fire), nullptr);
    EXPECT_EQ(s.trace().count("projectile"), 0u);
    // The reset at 2,400 shows the held text.
    const std::optional<int64_t> text = s.firstText(s.role(), start);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(HitStage::near(*text, 400 + 2000)) << *text;
}

// ---- the thrown and lobbed shots

TEST(MonsterShotThrown, TheShotLandsOnTheSkillPointNotOnTheTarget) {
    ShotStage s;
    const int64_t start = s.now();
    // The role stands aside of the skill point.
    s.play(s.cast(8527).aim(300, 200).build());
    bool landed = false;
    // Stops in the landing frame, while the landing effect is still the newest one in the scene
    // and lastEffectUnder returns it. The limit of 4,000 ms ends the loop if nothing lands.
    while (!landed && s.now() - start < 4000) {
        s.frames(1);
        landed = s.trace().count("played", "4463 on Root") == 1;
    }
    ASSERT_TRUE(landed);
    engine::Effect* landing = HitStage::lastEffectUnder(s.sceneRoot());
    ASSERT_NE(landing, nullptr);
    const engine::Vector3 at = landing->getWorldPosition();
    EXPECT_DOUBLE_EQ(at.x, 300);
    EXPECT_DOUBLE_EQ(at.y, FightPlayerStage::kGround);
    EXPECT_DOUBLE_EQ(at.z, 200);
    // The role is about 360 units from the point (300, 200) and still gets its text in the landing
    // frame: the landing, not contact with the target, brings the hit.
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    ASSERT_TRUE(s.runUntilFree());
}

TEST(MonsterShotLobbed, TwoTargetsTwoThrowsToOnePointAndTheFirstLandingShowsBoth) {
    ShotStage s;
    // Targets at different distances: throws to them would land apart in time.
    s.place(*s.other, 0, -900);
    const int64_t start = s.now();
    s.play(s.cast(89350, true).aim(0, 500).build());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile", "4470 on Root"), 2u);
    // In seconds, at the lobbed speed of 1,000. The path ends at the skill point, so the targets'
    // places do not enter the expected time.
    const double flight =
        distance(s.caster->getNodeByName("fire_node")->getWorldPosition(), {0, FightPlayerStage::kGround, 500}) / 1000;
    const std::optional<int64_t> near = s.firstText(s.role(), start);
    const std::optional<int64_t> far = s.firstText(*s.other, start);
    ASSERT_TRUE(near && far);
    EXPECT_EQ(*near, *far);
    EXPECT_TRUE(nearFlight(*near, 530 + std::lround(flight * 1000))) << *near;
    // In the scene at each target's chest.
    EXPECT_EQ(s.times("played", "4471 on Root", start), (std::vector<int64_t>{*near, *near}))
        << "the second landing finds the texts shown";
    EXPECT_TRUE(HitStage::near(*s.backAt(89350, start) - *near, 2000));
}

// ---- the single sequences

TEST(MonsterShotSingles, TheSlowingFieldShowsItsFieldAtTheSkillPointAndTheTextsAtTheReset) {
    for (int64_t skill : {71100, 71130}) {
        SCOPED_TRACE(skill);
        ShotStage s;
        const int64_t start = s.now();
        s.play(s.cast(skill).aim(400, 300).build());
        s.until(start, 200);
        // Both skills use the player of 71100, so the field effect has to follow the skill being
        // cast and not the player's number.
        const int64_t field = skill == 71130 ? 15509 : 15502;
        const std::optional<int64_t> shown = s.first("played", std::to_string(field) + " on Root", start);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(HitStage::near(*shown, 100));
        engine::Effect* effect = HitStage::lastEffectUnder(s.sceneRoot());
        ASSERT_NE(effect, nullptr);
        EXPECT_DOUBLE_EQ(effect->getWorldPosition().x, 400);
        EXPECT_DOUBLE_EQ(effect->getWorldPosition().z, 300);
        ASSERT_TRUE(s.runUntilFree());
        // The field is the only effect. The hit effect of this player is switched off, so the
        // later texts add none.
        EXPECT_EQ(s.trace().count("played"), 1u) << "no hit effect on the targets";
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        ASSERT_TRUE(text.has_value());
        // The field step at 100 ms plus the reset of 3,000.
        EXPECT_TRUE(HitStage::near(*text, 3100)) << *text;
    }
}

// A knock-back needs both the hurt entry's move type and the skill's back type; the second and
// third case each switch one of them off. The flash does not depend on either.
TEST(MonsterShotSingles, TheFreezeShatterKnocksBackWhereAllowedAndFlashesTheRoleAndMonsters) {
    struct Case {
        const char* name;
        int moveType;
        int backType;
        bool moved;
    };
    for (const Case& c : {Case{"move and knock-back", 1, 1, true}, Case{"no move", 0, 1, false},
                          Case{"skill without knock-back", 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        ShotStage s;
        s.skill(8001, [&](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.backType = c.backType; });
        // Marks the skill as registered, so cast keeps the back type set above.
        s.skills.insert(8001);
        Livething& player = s.actor(102, LivethingConst::Player, -500, 0);
        ResultBuilder r = s.cast(8001, true).aim(100, 50);
        // The entries from cast carry no move, so they are replaced by three that name a move type
        // and the position to be pushed to.
        r.vo().hurtList.clear();
        r.hurt(s.role(), 900, {{HurtType::HP, 100}}, c.moveType, 50, -300);
        r.hurt(*s.other, 800, {{HurtType::HP, 200}}, c.moveType, 650, -300);
        r.hurt(player, 700, {{HurtType::HP, 300}}, c.moveType, -550, -300);
        const int64_t start = s.now();
        s.play(r.build());
        // No frame has run yet: the shatter, the texts, the moves and the flashes must all come
        // from the play call itself.
        EXPECT_EQ(s.trace().count("played", "8001 on Root"), 1u);
        engine::Effect* shatter = HitStage::lastEffectUnder(s.sceneRoot());
        ASSERT_NE(shatter, nullptr);
        EXPECT_DOUBLE_EQ(shatter->getPosition().x, 100);
        EXPECT_DOUBLE_EQ(shatter->getPosition().z, 50);
        EXPECT_EQ(s.trace().count("played"), 1u) << "no hit effect on the targets";
        EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
        EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
        EXPECT_EQ(s.trace().count("action", "Player:1 executeExMove"), c.moved ? 1u : 0u);
        EXPECT_EQ(s.trace().count("action", "Player:102 executeExMove"), c.moved ? 1u : 0u);
        if (c.moved) {
            EXPECT_DOUBLE_EQ(s.role().getPosition().z, -300);
            EXPECT_DOUBLE_EQ(player.getPosition().x, -550);
        }
        EXPECT_EQ(s.trace().count("action", "Player:1 playHitEffect 3"), 1u);
        EXPECT_GE(s.trace().count("action", "Monster:202 playHitEffect 3"), 1u);
        // The prefix leaves out the number, so a flash of any kind on the other player would be
        // counted.
        EXPECT_EQ(s.trace().count("action", "Player:102 playHitEffect"), 0u) << "another player does not flash";
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_TRUE(HitStage::near(*s.backAt(8001, start), 2000));
    }
}

TEST(MonsterShotSingles, TheFreezeShatterWithoutTargetsShowsOnlyTheShatter) {
    ShotStage s;
    ResultBuilder r = s.cast(8001);
    r.vo().hurtList.clear();
    s.play(r.build());
    ASSERT_TRUE(s.runUntilFree());
    // Compares the complete list, which rules out further effects and also fixes the place and the
    // caster.
    EXPECT_EQ(s.trace().texts("played"), (std::vector<std::string>{"8001 on Root for Monster:201"}));
    EXPECT_EQ(s.trace().count("text"), 0u);
    EXPECT_EQ(s.trace().count("action"), 0u);
}

TEST(MonsterShotSingles, TheChargeHitAtOnceAndTheDelayedSettlementAfter300Ms) {
    struct Case {
        int64_t skill;
        int64_t hit;
        int64_t at;
    };
    // The return follows the hit by 2,000 ms in both cases: 2,000 for 71120 and 300 + 2,000 =
    // 2,300 for 8980.
    for (const Case& c : {Case{71120, 15503, 0}, Case{8980, 4705, 300}}) {
        SCOPED_TRACE(c.skill);
        ShotStage s;
        const int64_t start = s.now();
        s.play(s.cast(c.skill, true).build());
        ASSERT_TRUE(s.runUntilFree());
        for (const Livething* target : {static_cast<const Livething*>(&s.role()), static_cast<const Livething*>(s.other)}) {
            const std::optional<int64_t> text = s.firstText(*target, start);
            ASSERT_TRUE(text.has_value());
            EXPECT_TRUE(HitStage::near(*text, c.at)) << *text;
            const std::string on = std::to_string(c.hit) + " on bosom " + FightPlayerStage::nameOf(*target);
            // Each target must have its hit effect once, in the same millisecond as its own text.
            EXPECT_EQ(s.times("played", on, start), (std::vector<int64_t>{*text})) << on;
        }
        EXPECT_TRUE(HitStage::near(*s.backAt(c.skill, start), c.at + 2000));
    }
}
