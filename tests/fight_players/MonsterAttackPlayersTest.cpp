/*
 * Casts the monster attack players on a simulated stage and checks what each one shows, which
 * actions the caster performs and when the player returns to its pool. A test builds a stage,
 * registers a skill, places a monster and sends a skill result. It then moves simulated time on
 * and reads back the trace, the log and the recorded instances, so the cast has to come before any
 * time query that is relative to it. The first tests run over the whole class registry and compare
 * settings tables, while the later ones take single members whose turns, rushes, pushes or ground
 * effects need exact times. Expected times are lower bounds with a small frame allowance, because
 * a delayed step runs in the first frame at or after its due time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "SkillPlayerSupport.h"
#include "engine/scene/Effect.h"
#include "support/CaptureSink.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffect.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/attackPlayers/AttackPlayer_9002.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/vo/LivethingVo.h"

using LivethingConst::MonsterBehaviorState;

namespace {

// Length of one simulated frame in milliseconds. Used as the width of the accepted window: a step
// due at 400 may be seen from 400 up to, but not including, 440.
constexpr int64_t kMonsterAttackPlayersTestFrame = 40;

// Every effect id the monster members name, as the stage's effect table has them: the sweep's
// two loop, the others play once.
StageOptions monsterEffects() {
    // The rows are built as table text, so a row for 122 reads "[122] = { resource = ..., loop = 1
    // }". An effect that a member names but that has no row here would be unknown to the stage.
    StageOptions o;
    auto row = [&](int64_t id, const char* resource, int loop) {
        o.effectRows += "[" + std::to_string(id) + "] = { resource = \"" + resource +
                        "\", dirtype = 1, loop = " + std::to_string(loop) + " },\n";
    };
    // Fills the whole block 4500 to 4999, gaps included, so a member with an effect in that block
    // needs no row of its own. Ids outside the block have to be added to the list below.
    for (int64_t id = 4500; id < 5000; ++id) {
        row(id, "stage/fx_once", 0);
    }
    for (int64_t id : {6021, 15504, 15505, 15506, 15508, 47350, 47360, 47370}) {
        row(id, "stage/fx_once", 0);
    }
    row(122, "stage/fx_loop", 1);
    row(124, "stage/fx_loop", 1);
    return o;
}

// The skill ids of each member table, as the registry has them.
struct Range {
    const char* name;
    int64_t from;
    int64_t to;
    // Ids that belong to the table although they lie outside from..to, such as 71120 in the table
    // that ends at 9173.
    std::vector<int64_t> more;
};
// The order matters: the settings test pairs these entries by index with its list of sizes and
// applies extra rules to indexes 2, 3 and 4. A new table in the middle would shift all of them.
const std::vector<Range>& tableRanges() {
    static const std::vector<Range> ranges = {
        {"7100 to 9173", 7100, 9173, {71120, 91575, 91600, 900101, 900102}},
        {"9180 to 9423", 9180, 9423, {93701}},
        {"9431 to 9613", 9431, 9613, {}},
        {"9620 to 9803", 9620, 9803, {}},
        {"9810 to 9993", 9810, 9993, {}},
    };
    return ranges;
}

// The warning lines the members write.
std::vector<std::string> ownWarnings(const CaptureSink& log) {
    // Keeps the order of writing and drops lines without the ">>>" prefix, so a test can compare
    // the whole vector without tripping over warnings from elsewhere in the engine.
    std::vector<std::string> out;
    for (const std::string& line : log.at(1)) {
        if (line.starts_with(">>>")) {
            out.push_back(line);
        }
    }
    return out;
}

// The stage shared by the tests here, loaded with the monster effect rows. A fresh one per test,
// or per case in many loops, keeps pools, trace and instance counts from leaking between cases.
struct MonsterStage : SkillStage {
    MonsterStage() : SkillStage(monsterEffects()) {}

    FightPlayerClassRegistry& registry() { return module<FightPlayerClassRegistry>(); }
    // Reads the registry instead of counting through the range, so ids without a class are simply
    // absent and the result's size is the number of registered classes.
    std::vector<int64_t> members(const Range& r) {
        std::vector<int64_t> out;
        for (const auto* cls : registry().list()) {
            // The suffix is optional and is tested before it is dereferenced; reordering these
            // conditions would read an empty optional for a class without a numeric suffix.
            if (cls->kind == FightPlayerClassRegistry::Kind::Attack && cls->name.starts_with("AttackPlayer_") &&
                cls->suffix && ((*cls->suffix >= r.from && *cls->suffix <= r.to) ||
                                std::find(r.more.begin(), r.more.end(), *cls->suffix) != r.more.end())) {
                out.push_back(*cls->suffix);
            }
        }
        // Sorting gives skill order whatever order the registry lists its classes in. The checks
        // that effect ids rise with the skill ids depend on it.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Every member of the tables, 7114 and 7115 beside them.
    std::vector<int64_t> allSkills() {
        std::vector<int64_t> out;
        for (const Range& r : tableRanges()) {
            for (int64_t id : members(r)) {
                out.push_back(id);
            }
        }
        // These two skills have no class of their own and are played by AttackPlayer_7111, so the
        // registry scan can't find them. They bring the 374 classes to 376 skills.
        out.push_back(7114);
        out.push_back(7115);
        return out;
    }
    // The constructor fields of a fresh instance of the class.
    AttackSettings settingsOf(const std::string& name) {
        // The instance is made straight from the class entry, not taken from the fight manager, so
        // it enters no pool and is destroyed on return. The settings are returned by value and
        // outlive it.
        std::unique_ptr<FightPlayer> p = registry().get(name).make(ctx());
        // The cast to a reference throws std::bad_cast if the class does not derive from
        // BaseAttackPlayer, which fails the test instead of reading a null pointer.
        return dynamic_cast<BaseAttackPlayer&>(*p).settings();
    }
    // A monster at (1000, 1000) facing +z, with a fire node ahead of its chest.
    Livething& monster(int64_t id = 201, bool boss = false) {
        Livething& m = actor(id, LivethingConst::Monster, 1000, 1000);
        // The type has to be set before the cast. The tests that expect doAttackTurn use a boss
        // with the skill point beside or behind it.
        if (boss) {
            m.getVo().setMonsterType(LivethingConst::MonsterType::Boss);
        }
        // The 50 along z is part of an expected value later: the sweep's ground effect must stand
        // at z = 1000 + 50 - 300 = 750.
        node(m, "fire_point_R", {0, 100, 50});
        return m;
    }
    // The player handed out last.
    BaseAttackPlayer* lastOut() {
        // Scans for the highest instance number, starting from 0, and returns null when nothing
        // was recorded, since a dynamic_cast of a null pointer gives null. Callers that
        // dereference the result need an instance to exist.
        const FightPlayer* found = nullptr;
        int best = 0;
        for (const auto& [p, i] : instances()) {
            if (i.number > best) {
                best = i.number;
                found = p;
            }
        }
        return dynamic_cast<BaseAttackPlayer*>(const_cast<FightPlayer*>(found));
    }
    // Needs both views to agree: each recorded instance came back as often as it went out, and the
    // manager counts none in use. With no instances recorded the result rests on the manager's
    // count alone.
    bool allBack() {
        for (const auto& [p, i] : instances()) {
            if (i.outs != i.backs) {
                return false;
            }
        }
        return fightManager().inUsePlayerCount() == 0;
    }
    // Effects that are not attached to a body or a node are looked up under this node by the tests
    // that check a position.
    std::shared_ptr<engine::Node> root() { return game().getScene()->getRoot(); }
};

} // namespace

// ---- the registered members

TEST(MonsterAttackPlayers, EveryMemberPlaysItsOwnEffectReturnsToItsPoolAndIsReused) {
    MonsterStage s;
    const std::vector<int64_t> skills = s.allSkills();
    ASSERT_EQ(skills.size(), 376u) << "374 classes and the two skills of the strike";
    const PlayerDefine& define = s.module<PlayerDefine>();
    for (int64_t id : skills) {
        // Skills 7114 and 7115 share the class of 7111, so the class name and the skill id differ
        // for them; the pool trace further down still carries the skill id.
        const std::string name = "AttackPlayer_" + std::to_string(id == 7114 || id == 7115 ? 7111 : id);
        SCOPED_TRACE(name + " for " + std::to_string(id));
        ASSERT_TRUE(define.Players.contains(id));
        EXPECT_EQ("AttackPlayer_" + define.Players.at(id).attack, name);
        // The freeze shatter, the charge hit and the boss hits have hit members of their own.
        const bool ownHit = id == 8001 || id == 71120 || id == 9001 || id == 9002 || id == 9003 || id == 91575 ||
                            id == 900101;
        EXPECT_EQ(define.Players.at(id).hit, ownHit ? std::to_string(id) : "");

        // The expected effect and parent come from the class's own settings. Three skills depart
        // from them: 7114 and 7115 show an effect chosen by skill id, which the shared class
        // settings cannot tell, and 9002 plays on the fire node.
        const AttackSettings settings = s.settingsOf(name);
        int64_t effect = *settings.effectId;
        std::string parent = *settings.isEffectAttachRoot ? "body Monster:201" : "Root";
        if (id == 7114 || id == 7115) {
            effect = id == 7114 ? 15505 : 15506;
        } else if (id == 9002) {
            parent = "fire_point_R";
        }
        s.skill(id);
        // The stage is shared by all skills in this loop, so without this the later check for
        // exactly one instance would also count the players of the skills before.
        s.forgetInstances();
        // The first round makes the instance and the second must get the same one back from the
        // pool. The trace is cleared each round, so every count of 1 below means once per cast.
        for (int round = 0; round < 2; ++round) {
            s.trace().clear();
            Livething& caster = s.monster();
            ASSERT_TRUE(s.seen(s.result(id, caster).aim(1000, 1400).build()));
            BaseAttackPlayer* p = s.lastOut();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->getClassName(), name);
            EXPECT_EQ(p->getSkillId(), id);
            // 9003 is held to showing nothing whatever effect its settings name. The other silent
            // members are those whose effect id is 0, and for both no effect may even be
            // requested.
            if (effect > 0 && id != 9003) {
                EXPECT_EQ(s.trace().count("played", std::to_string(effect) + " on " + parent + " for Monster:201"), 1u);
            } else {
                EXPECT_EQ(s.trace().count("request"), 0u);
                EXPECT_EQ(s.trace().count("played"), 0u);
            }
            ASSERT_TRUE(s.runUntilFree());
            // The instance number is #1 in both rounds; a pool that made a new player for the
            // second cast would report another number here.
            EXPECT_EQ(s.trace().count("pool", "back attack " + std::to_string(id) + " #1"), 1u);
        }
        ASSERT_EQ(s.instances().size(), 1u) << "the second cast reuses the first instance";
        EXPECT_EQ(s.instances().begin()->second.outs, 2);
        EXPECT_TRUE(s.allBack());
        EXPECT_EQ(s.openRequests(), 0u);
    }
}

TEST(MonsterAttackPlayers, AnInstanceWithoutASkillIdReportsTheIdOfItsOwnName) {
    MonsterStage s;
    for (int64_t id : s.allSkills()) {
        // There is no class named after these two ids, so there is nothing to make for them.
        if (id == 7114 || id == 7115) {
            continue;
        }
        // No skill is set on the instance, so the id it reports has to come from the class itself,
        // as in 9031 for AttackPlayer_9031.
        std::unique_ptr<FightPlayer> p = s.registry().get("AttackPlayer_" + std::to_string(id)).make(s.ctx());
        EXPECT_EQ(p->getSkillId(), id);
    }
    // Family members and their bases apart.
    for (int64_t id : {9031, 9210, 9692, 9966, 9020, 91600, 900102}) {
        EXPECT_EQ(s.registry().get("AttackPlayer_" + std::to_string(id)).make(s.ctx())->getSkillId(), id);
    }
}

// Rows where copying the tables goes wrong.
TEST(MonsterAttackPlayers, SampleRowsHoldTheTablesValues) {
    MonsterStage s;
    struct Case {
        int64_t id;
        int64_t effect;
        bool attached;
    };
    for (const Case& c : {Case{9034, 4533, true}, Case{9012, 4520, false}, Case{9020, 4501, true},
                          Case{9021, 4505, true}, Case{9023, 4515, true}, Case{900102, 6021, false},
                          Case{900101, 0, false}, Case{9435, 47350, true}, Case{9436, 47360, true},
                          Case{9437, 47370, true}, Case{9182, 4632, true}, Case{9210, 4595, true},
                          Case{9200, 4590, true}, Case{9351, 4656, true}, Case{9620, 4827, true},
                          Case{9803, 4906, true}, Case{9810, 4907, true}, Case{9993, 4988, true},
                          Case{8001, 0, false}, Case{9001, 0, false}, Case{7100, 4989, true}, Case{7103, 4992, true}}) {
        SCOPED_TRACE(c.id);
        const AttackSettings got = s.settingsOf("AttackPlayer_" + std::to_string(c.id));
        // The settings are optionals, so a field that was left unset fails this comparison just as
        // a wrong number does.
        EXPECT_EQ(got.effectId, c.effect);
        EXPECT_EQ(got.isEffectAttachRoot, c.attached);
        EXPECT_EQ(got.effectUpId, 0);
        EXPECT_EQ(got.asyncPlay, true);
        EXPECT_EQ(got.resetTime, c.id == 900102 ? 2000 : 500);
    }
    // 9182 is the base class itself with its settings; 9351 keeps the push of its family base.
    std::unique_ptr<FightPlayer> plain = s.registry().get("AttackPlayer_9182").make(s.ctx());
    // typeid on a reference to a polymorphic object yields its dynamic type. Equality therefore
    // proves the object is exactly a BaseAttackPlayer, where a dynamic_cast would also accept a
    // derived class.
    const FightPlayer& made = *plain;
    EXPECT_TRUE(typeid(made) == typeid(BaseAttackPlayer));
    EXPECT_EQ(s.settingsOf("AttackPlayer_7111").asyncPlay, false);
    EXPECT_EQ(s.settingsOf("AttackPlayer_9002").resetTime, 6000);
    // No class for the skills the tables leave out.
    for (int64_t id : {9901, 9964, 9965, 9433, 9624}) {
        // Looked up with find, which gives null for a name that is not registered, so the absence
        // itself can be checked.
        EXPECT_EQ(s.registry().find("AttackPlayer_" + std::to_string(id)), nullptr) << id;
        // The beam has its hit side only.
        if (id == 9901) {
            EXPECT_EQ(s.module<PlayerDefine>().Players.at(id).attack, "");
        } else {
            EXPECT_FALSE(s.module<PlayerDefine>().Players.contains(id)) << id;
        }
    }

    // 900102 leaves its effect in the scene and stays in use 2,500 ms after its action.
    s.skill(900102);
    Livething& caster = s.monster();
    const int64_t t0 = s.now();
    ASSERT_TRUE(s.seen(s.result(900102, caster).aim(1000, 1400).build()));
    EXPECT_EQ(s.trace().count("played", "6021 on Root"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    const int64_t back = *s.when("pool", "back attack 900102");
    // The wait is 500 ms longer than the resetTime of 2000 checked for this class above.
    EXPECT_GE(back - t0, 2500);
    EXPECT_LT(back - t0, 2500 + kMonsterAttackPlayersTestFrame);
}

TEST(MonsterAttackPlayers, TheTablesOwnStatementsHoldOverTheRegisteredSettings) {
    MonsterStage s;
    const std::vector<Range>& ranges = tableRanges();
    // Class counts per table, in the order of tableRanges. They add up to the 374 classes of the
    // first test, so adding or removing a member means changing both places.
    const std::vector<size_t> sizes = {68, 75, 78, 76, 77};
    for (size_t r = 0; r < ranges.size(); ++r) {
        SCOPED_TRACE(ranges[r].name);
        const std::vector<int64_t> ids = s.members(ranges[r]);
        EXPECT_EQ(ids.size(), sizes[r]);
        std::vector<int64_t> effects;
        for (int64_t id : ids) {
            const AttackSettings got = s.settingsOf("AttackPlayer_" + std::to_string(id));
            EXPECT_EQ(got.effectUpId, 0) << id;
            if (*got.effectId > 0) {
                effects.push_back(*got.effectId);
            }
            // Holds from the third table on. The first two have exceptions, for example 9012 with
            // an unattached effect and 900101 with effect 0.
            if (r >= 2) {
                EXPECT_TRUE(*got.isEffectAttachRoot) << id;
                EXPECT_GT(*got.effectId, 0) << id;
            }
        }
        // A set drops repeats, so the difference in size is the number of repeated effect ids:
        // exactly four in the first table and none in the others. A mistyped id that collides with
        // another row shows up here.
        std::set<int64_t> distinct(effects.begin(), effects.end());
        // The family members that assign nothing show their base's effect.
        const size_t shared = r == 0 ? 4 : 0;
        EXPECT_EQ(distinct.size() + shared, effects.size());
        if (r == 3) {
            // Rising by one in skill order but for the four hit effects passed over.
            std::vector<int64_t> expected;
            // 4827 to 4906 is 80 ids; less the four left out, that makes 76, the size of this
            // table. As the members are sorted, the comparison also fixes which skill has which
            // effect.
            for (int64_t e = 4827; e <= 4906; ++e) {
                if (e != 4848 && e != 4860 && e != 4862 && e != 4866) {
                    expected.push_back(e);
                }
            }
            EXPECT_EQ(effects, expected);
        }
        if (r == 4) {
            std::vector<int64_t> expected;
            // The same rule with five ids left out: 4907 to 4988 is 82 ids, and 82 - 5 = 77
            // members.
            for (int64_t e = 4907; e <= 4988; ++e) {
                if (e != 4931 && e != 4945 && e != 4946 && e != 4969 && e != 4970) {
                    expected.push_back(e);
                }
            }
            EXPECT_EQ(effects, expected);
        }
    }
}

// ---- the members with steps of their own

TEST(MonsterAttackPlayers, TheStrikeShowsItsEffectBySkillLoadedAtOnceWhereTheCasterStood) {
    for (int64_t id : {7111, 7114, 7115}) {
        SCOPED_TRACE(id);
        MonsterStage s;
        s.skill(id);
        Livething& caster = s.monster();
        s.modelScale(caster, 2);
        // From a start point west of the skill point.
        ASSERT_TRUE(s.seen(s.result(id, caster).from(1000, 1000).aim(1300, 1400).build()));
        const int64_t effect = id == 7111 ? 15504 : id == 7114 ? 15505 : 15506;
        EXPECT_EQ(s.trace().count("played", std::to_string(effect) + " on Root"), 1u);
        engine::Effect* e = HitStage::lastEffectUnder(s.root());
        ASSERT_NE(e, nullptr);
        // The test lets no frame pass between the cast and this check. The settings of
        // AttackPlayer_7111 have asyncPlay false, unlike the sampled rows, where it is true.
        EXPECT_TRUE(e->isLoaded());
        const engine::Vector3 at = e->getWorldPosition();
        EXPECT_NEAR(at.x, 1000, 1e-6);
        EXPECT_NEAR(at.z, 1000, 1e-6);
        // The effect faces away from the skill point. From (1000, 1000) to (1300, 1400) is (300,
        // 400) with length 500, a unit vector of (0.6, 0.8), and the expected direction is its
        // negative.
        const engine::Vector3 dir = e->getWorldDirection();
        EXPECT_NEAR(dir.x, -0.6, 1e-6);
        EXPECT_NEAR(dir.z, -0.8, 1e-6);
        // It stays when the caster moves on.
        s.place(caster, 2000, 2000);
        EXPECT_NEAR(e->getWorldPosition().x, 1000, 1e-6);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("pool", "back attack " + std::to_string(id)), 1u);
    }
}

// Here the turn does not hold back the attack: the turn, the attack action and the effect all
// carry the time of the cast. Other boss skills, such as 9008, wait until the turn has ended.
TEST(MonsterAttackPlayers, TheQuickTurnActsAndCastsInTheFrameOfTheTurn) {
    MonsterStage s;
    s.skill(7112);
    Livething& boss = s.monster(250, true);
    const int64_t t0 = s.now();
    // Behind the boss, which faces +z.
    ASSERT_TRUE(s.seen(s.result(7112, boss).aim(1000, 600).build()));
    EXPECT_EQ(s.at("action", "Monster:250 doAttackTurn", t0), std::vector<std::string>{"0 Monster:250 doAttackTurn 300"});
    EXPECT_EQ(s.when("action", "Monster:250 doAttack 7112"), t0);
    EXPECT_EQ(s.at("played", "15508", t0), std::vector<std::string>{"0 15508 on Root for Monster:250"});
    // advance takes seconds, while until takes milliseconds after a given start. 0.4 s is past the
    // 300 ms turn, so the boss must now face the point behind it, along -z.
    s.advance(0.4);
    EXPECT_NEAR(boss.getDirection().z, -1, 1e-9);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(s.allBack());
}

// The speed is distance times model scale over the skill's time: 1000 * 1.5 / 2 s = 750 a second.
// The target is 600 units away, which takes 800 ms, so the collapse check is due halfway, at 400
// ms.
TEST(MonsterAttackPlayers, TheRushCoversTheScaledDistanceInTheSkillsTimeAndChecksTheCollapseHalfway) {
    struct Case {
        const char* name;
        double scale;
        int64_t duration;
        bool collapse;
    };
    for (const Case& c : {Case{"collapsing", 1.5, 2000, true}, Case{"not collapsing", 1.5, 2000, false},
                          Case{"no duration", 1.5, 0, true}, Case{"no scale", 0, 2000, true}}) {
        SCOPED_TRACE(c.name);
        MonsterStage s;
        s.skill(71120, [&](SkillBaseVo::Data&, FightSkillVo::Data& f) {
            f.distance = 1000;
            f.continueTime = c.duration;
        });
        Livething& caster = s.monster(250, true);
        s.modelScale(caster, c.scale);
        if (c.collapse) {
            s.behavior(caster, MonsterBehaviorState::Collapse);
        }
        // Lines written while the stage was set up would otherwise count towards the single line
        // about 71120 expected below.
        s.log().clear();
        const int64_t t0 = s.now();
        // Behind it: it does not turn.
        ASSERT_TRUE(s.seen(s.result(71120, caster).aim(1000, 400).moveTo(1000, 400).build()));
        EXPECT_EQ(s.trace().count("action", "Monster:250 doAttackTurn"), 0u);
        EXPECT_EQ(s.trace().count("action", "Monster:250 doAttack "), 0u);
        EXPECT_EQ(s.trace().count("request"), 0u);
        // With no time or no scale there is no usable speed, so no rush starts and one log line
        // names the skill. The player still returns, after max(duration, 500) + 500: 1000 ms for a
        // duration of 0, and 2500 ms for 2000 with scale 0.
        if (c.duration == 0 || c.scale == 0) {
            EXPECT_FALSE(caster.getLastRush().has_value());
            size_t said = 0;
            for (const std::string& line : s.log().at(1)) {
                said += line.find("71120") != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(said, 1u);
            ASSERT_TRUE(s.runUntilFree());
            const int64_t back = *s.when("pool", "back attack 71120");
            EXPECT_GE(back - t0, std::max<int64_t>(c.duration, 500) + 500);
            EXPECT_LT(back - t0, std::max<int64_t>(c.duration, 500) + 500 + kMonsterAttackPlayersTestFrame);
            continue;
        }
        ASSERT_TRUE(caster.getLastRush().has_value());
        const Livething::MoveRequest rush = *caster.getLastRush();
        EXPECT_EQ(rush.skillId, 71120);
        EXPECT_DOUBLE_EQ(rush.speed, 750);
        EXPECT_FALSE(rush.flag1);
        EXPECT_EQ(rush.flag2, std::optional<bool>(true));
        EXPECT_DOUBLE_EQ(rush.movePoint.y, FightPlayerStage::kGround);
        // Stops after the check at 400 ms but before the 800 ms run is over, so what is seen next
        // belongs to the halfway check and not to the end of the rush.
        s.until(t0, 600);
        if (c.collapse) {
            const std::vector<int64_t> at = s.times("action", "Monster:250 playAnimation 0", t0);
            ASSERT_EQ(at.size(), 1u);
            EXPECT_GE(at[0], 400);
            // The size was asserted just above, so reading the first element is in bounds.
            EXPECT_LT(at[0], 400 + kMonsterAttackPlayersTestFrame);
            EXPECT_EQ(caster.getLastAnimation(), std::optional<std::string>("idle"));
            EXPECT_EQ(s.overState(caster), std::optional(MonsterBehaviorState::CollapseLoop));
            EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen 10003"), 1u);
            EXPECT_EQ(s.module<CameraController>().getShakePreset(), 10003);
        } else {
            // Without the collapse behavior the check leaves the boss alone: no idle animation, no
            // shake and no override state.
            EXPECT_EQ(s.trace().count("action", "Monster:250 playAnimation"), 0u);
            EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen"), 0u);
            EXPECT_EQ(s.overState(caster), std::nullopt);
        }
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_TRUE(s.allBack());
    }
}

TEST(MonsterAttackPlayers, TheCollapseCheckDiesWithTheReset) {
    MonsterStage s;
    s.skill(71120, [](SkillBaseVo::Data&, FightSkillVo::Data& f) {
        f.distance = 1000;
        f.continueTime = 200;
    });
    Livething& caster = s.monster(250, true);
    s.behavior(caster, MonsterBehaviorState::Collapse);
    // 3000 away at 5000 a second: the check would come at 300 ms, after the reset at 700.
    ASSERT_TRUE(s.seen(s.result(71120, caster).aim(1000, 4000).moveTo(1000, 4000).build()));
    ASSERT_TRUE(s.runUntilFree());
    s.advance(1.0);
    // 3000 units at 5000 a second take 600 ms, so the halfway check falls at 300 ms and plays one
    // animation. The extra second run after the player is back must not add another.
    EXPECT_EQ(s.trace().count("action", "Monster:250 playAnimation"), 1u);

    // With the caster gone before the check, it touches nothing.
    s.trace().clear();
    Livething& other = s.monster(251, true);
    s.behavior(other, MonsterBehaviorState::Collapse);
    ASSERT_TRUE(s.seen(s.result(71120, other).aim(1000, 4000).moveTo(1000, 4000).build()));
    // Removed right after the cast, so the check at 300 ms finds no caster. The player still has
    // to come back, which runUntilFree confirms.
    s.remove(other);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("action", "Monster:251 playAnimation"), 0u);
    EXPECT_EQ(s.trace().count("action", "Player:1 shakeScreen"), 0u);
}

namespace {

// The sweep's ground effect as the caster walks east one unit a frame: the times it changed
// place, relative to the cast, until the player is back.
struct Sweep {
    std::vector<int64_t> moves;
    // Milliseconds from the cast to the first frame in which the ground effect was seen; unset if
    // it never appeared.
    std::optional<int64_t> groundAt;
    bool back = false;
};
// Runs one cast of 9002 and samples it after each frame. The caster is shifted by one unit before
// each frame, so any new placement gives a different x, and a changed x is what counts as a move.
// A dieAt of zero or more kills the caster at that time after the cast; -1 leaves it alive.
Sweep sweep(int64_t start, int64_t interval, int64_t total, int64_t dieAt = -1) {
    MonsterStage s;
    s.skill(9002, [&](SkillBaseVo::Data&, FightSkillVo::Data& f) {
        f.distance = 300;
        f.calcStartTime = start;
        f.calcDelay = interval;
        f.continueTime = total;
    });
    Livething& caster = s.monster();
    const int64_t t0 = s.now();
    Sweep out;
    if (!s.seen(s.result(9002, caster).aim(1000, 1400).build())) {
        ADD_FAILURE() << "no cast";
        return out;
    }
    auto* p = dynamic_cast<AttackPlayer_9002*>(s.lastOut());
    std::optional<double> lastX;
    double x = 1000;
    // The 8000 ms limit ends the loop if the player never comes back; the longest skill time
    // passed in is 3000.
    while (s.now() - t0 < 8000 && s.fightManager().inUsePlayerCount() > 0) {
        // The results are read in the same instant, with no frame run after the death, so they
        // prove that the death itself ends both effects and returns the player. The pointer p is
        // still usable because the pool keeps the instance.
        if (dieAt >= 0 && s.now() - t0 >= dieAt) {
            caster.getVo().setDead(true);
            dieAt = -1;
            out.back = s.fightManager().inUsePlayerCount() == 0;
            EXPECT_FALSE(p->getEffect());
            EXPECT_FALSE(p->getGroundEffect());
            EXPECT_EQ(s.openRequests(), 0u);
            break;
        }
        x += 1;
        s.place(caster, x, 1000);
        s.frames(1);
        // Both conditions are needed: the scene root must hold an effect, and the player must
        // report that it has a ground effect. The first sighting sets groundAt, and later ones are
        // compared with the last x.
        if (const engine::Effect* e = HitStage::lastEffectUnder(s.root()); e && p->getGroundEffect()) {
            if (!out.groundAt) {
                out.groundAt = s.now() - t0;
                // Behind the fire node, which faces +z, at the body's height.
                EXPECT_NEAR(e->getWorldPosition().z, 1000 + 50 - 300, 1e-6);
                EXPECT_NEAR(e->getWorldPosition().y, FightPlayerStage::kGround, 1e-6);
            } else if (lastX && e->getWorldPosition().x != *lastX) {
                out.moves.push_back(s.now() - t0);
            }
            lastX = e->getWorldPosition().x;
        }
    }
    if (!out.back) {
        out.back = s.runUntilFree() && s.allBack();
    }
    EXPECT_EQ(s.openRequests(), 0u);
    // Counts once over the whole run, so the effect on the fire node is not started again when the
    // ground effect moves.
    EXPECT_EQ(s.trace().count("played", "122 on fire_point_R"), 1u);
    return out;
}

// Within a frame of the due time.
bool near(const std::vector<int64_t>& got, const std::vector<int64_t>& due) {
    // Checked first, so a missing or an extra move fails, and the loop below can index both lists.
    if (got.size() != due.size()) {
        return false;
    }
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] < due[i] || got[i] >= due[i] + 2 * kMonsterAttackPlayersTestFrame) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(MonsterAttackPlayers, TheSweepMovesItsGroundEffectWithTheFireNodeWhileTheSkillLasts) {
    struct Case {
        const char* name;
        int64_t start, interval, total;
        std::vector<int64_t> moves;
    };
    // With start 500, interval 500 and total 3000 the effect is placed at 500 and moved at 1000,
    // 1500, 2000 and 2500, but not at 3000. A total of 1000 still gives the move at 1000, and an
    // interval of 0 gives none.
    for (const Case& c : {Case{"five settlements", 500, 500, 3000, {1000, 1500, 2000, 2500}},
                          Case{"one settlement still moves once", 500, 500, 1000, {1000}},
                          Case{"no interval: placed once", 500, 0, 3000, {}}}) {
        SCOPED_TRACE(c.name);
        const Sweep got = sweep(c.start, c.interval, c.total);
        ASSERT_TRUE(got.groundAt.has_value());
        EXPECT_TRUE(near({*got.groundAt}, {c.start})) << *got.groundAt;
        EXPECT_TRUE(near(got.moves, c.moves)) << ::testing::PrintToString(got.moves);
        EXPECT_TRUE(got.back);
    }
}

TEST(MonsterAttackPlayers, TheSweepsCasterDyingEndsBothEffectsAndPoolsThePlayer) {
    // Dying at 1000 ms comes after the ground effect appeared at 500, so there are two effects to
    // end. The checks on them are made inside sweep.
    const Sweep got = sweep(500, 500, 3000, 1000);
    EXPECT_TRUE(got.back);
    EXPECT_TRUE(got.groundAt.has_value());
}

TEST(MonsterAttackPlayers, TheSweepsListenerOnARecordThatWentIsForgotten) {
    MonsterStage s;
    s.skill(9002);
    // A weak pointer, so the test does not itself keep the record alive and can tell whether it is
    // gone.
    std::weak_ptr<LivethingVo> record;
    {
        // The reference is confined to this block because the actor is removed at its end and must
        // not be used afterwards.
        Livething& caster = s.monster();
        record = caster.getVoPtr();
        ASSERT_TRUE(s.seen(s.result(9002, caster).aim(1000, 1400).build()));
        // The cast puts exactly one listener on the caster's record, the one that the reset has to
        // take off again.
        EXPECT_EQ(record.lock()->listenerCount(), 1u);
        s.remove(caster);
    }
    // The record may live on with the actor's last holder; the reset leaves nothing on it.
    ASSERT_TRUE(s.runUntilFree());
    if (std::shared_ptr<LivethingVo> vo = record.lock()) {
        EXPECT_EQ(vo->listenerCount(), 0u);
    }
    EXPECT_TRUE(s.allBack());
}

TEST(MonsterAttackPlayers, TheSilentSkillShowsNothingAfterTheWalkBack) {
    MonsterStage s;
    s.skill(9003);
    Livething& caster = s.monster();
    const int64_t t0 = s.now();
    // The start point is 200 units east of where the caster stands, so it has to walk there before
    // anything else happens.
    ASSERT_TRUE(s.seen(s.result(9003, caster).from(1200, 1000).aim(1200, 1400).build()));
    EXPECT_EQ(s.trace().count("action", "Monster:201 movePath"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    const int64_t back = *s.when("pool", "back attack 9003");
    // 200 units at the walking speed of 350 a second, and then at once.
    EXPECT_GE(back - t0, 571);
    EXPECT_LT(back - t0, 571 + kMonsterAttackPlayersTestFrame);
    for (const char* kind : {"request", "effect", "played"}) {
        EXPECT_EQ(s.trace().count(kind), 0u) << kind;
    }
    EXPECT_EQ(s.trace().count("action", "Monster:201 doAttack"), 0u);
}

// These members use the push as their action: doAttack must not appear, and the caster travels to
// the move point at 1200 a second. Two of them, 91575 and 91600, have no effect and must not
// request one either.
TEST(MonsterAttackPlayers, ThePushMembersPushInPlaceOfTheAttackAction) {
    struct Case {
        int64_t id;
        int64_t effect;
    };
    for (const Case& c : {Case{9157, 4582}, Case{9160, 4621}, Case{9172, 4627}, Case{9351, 4656}, Case{91575, 0},
                          Case{91600, 0}}) {
        SCOPED_TRACE(c.id);
        MonsterStage s;
        s.skill(c.id);
        Livething& caster = s.monster();
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.seen(s.result(c.id, caster).aim(1000, 1400).moveTo(1000, 1240).build()));
        EXPECT_EQ(s.trace().count("action", "Monster:201 doAttack"), 0u);
        ASSERT_TRUE(caster.getLastPush().has_value());
        EXPECT_EQ(caster.getLastPush()->skillId, c.id);
        EXPECT_DOUBLE_EQ(caster.getLastPush()->speed, 1200);
        if (c.effect > 0) {
            EXPECT_EQ(s.trace().count("played", std::to_string(c.effect) + " on body Monster:201"), 1u);
        } else {
            EXPECT_EQ(s.trace().count("request"), 0u);
        }
        // 240 units at 1,200 a second.
        s.until(t0, 300);
        const std::vector<int64_t> end = s.times("action", "Monster:201 pushEnd", t0);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_GE(end[0], 200);
        EXPECT_LT(end[0], 200 + kMonsterAttackPlayersTestFrame);
        // An exact comparison: the push ends on the move point itself, without overshoot from the
        // last frame.
        EXPECT_DOUBLE_EQ(caster.getPosition().z, 1240);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_TRUE(s.allBack());
    }
}

// The first line says that the action starts playing and the second is the attack unlock callback.
// A caster in the Sing state refuses the action, so the first cast writes only the start line, and
// the idle one writes both.
TEST(MonsterAttackPlayers, TheSnailBossActionWritesItsTwoLines) {
    for (int64_t id : {9010, 9022}) {
        SCOPED_TRACE(id);
        MonsterStage s;
        s.skill(id);
        Livething& caster = s.monster();
        caster.setActionState(StateConsts::States::Sing);
        s.log().clear();
        // A refusal is not logged.
        ASSERT_TRUE(s.seen(s.result(id, caster).aim(1000, 1400).build()));
        EXPECT_EQ(ownWarnings(s.log()), std::vector<std::string>{">>>>>>>>>>>>>蜗牛BOSS技能3  开始播放动作"});
        ASSERT_TRUE(s.runUntilFree());
        // Back to Idle after the first player has returned, so the second cast differs only in
        // that its action is accepted.
        caster.setActionState(StateConsts::States::Idle);
        s.log().clear();
        ASSERT_TRUE(s.seen(s.result(id, caster).aim(1000, 1400).build()));
        s.advance(0.6);
        EXPECT_EQ(ownWarnings(s.log()), (std::vector<std::string>{">>>>>>>>>>>>>蜗牛BOSS技能3  开始播放动作",
                                                            ">>>>>>>>>>>攻击解锁回调"}));
        // The trace is not cleared between the casts, so 2 means one effect each: the refused
        // action does not stop the effect.
        EXPECT_EQ(s.trace().count("played", "4510 on body"), 2u);
        ASSERT_TRUE(s.runUntilFree());
    }
}

// The rush waits for the turn. The skill point is straight behind the boss, half a round, which
// takes 667 ms, twice the 333 ms of the quarter round tested with 9008.
TEST(MonsterAttackPlayers, TheBossChargeRushesAfterItsTurn) {
    for (bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "gone during the turn" : "stays");
        MonsterStage s;
        s.skill(93701);
        Livething& boss = s.monster(250, true);
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.seen(s.result(93701, boss).aim(1000, 600).moveTo(1000, 600).build()));
        EXPECT_EQ(s.trace().count("action", "Monster:250 doAttackTurn 667"), 1u);
        EXPECT_FALSE(boss.getLastRush().has_value());
        if (leaves) {
            // 300 ms is inside the 667 ms turn. Removing the boss there cancels the rush, and the
            // player returns at that same moment instead of waiting for the turn's end.
            s.until(t0, 300);
            s.remove(boss);
            const int64_t gone = s.now();
            EXPECT_EQ(s.trace().count("action", "Monster:250 doRush"), 0u);
            ASSERT_TRUE(s.runUntilFree());
            EXPECT_EQ(s.when("pool", "back attack 93701"), gone);
            continue;
        }
        s.until(t0, 700);
        ASSERT_TRUE(boss.getLastRush().has_value());
        const std::vector<int64_t> at = s.times("action", "Monster:250 doRush 93701", t0);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_GE(at[0], 667);
        EXPECT_LT(at[0], 667 + kMonsterAttackPlayersTestFrame);
        EXPECT_DOUBLE_EQ(boss.getLastRush()->speed, 1000);
        // The flags differ from the rush of 71120, which passes false for the first and true for
        // the second; here the second is left unset.
        EXPECT_TRUE(boss.getLastRush()->flag1);
        EXPECT_EQ(boss.getLastRush()->flag2, std::nullopt);
        EXPECT_EQ(s.trace().count("action", "Monster:250 doAttack "), 0u);
        EXPECT_EQ(s.trace().count("request"), 0u);
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_TRUE(s.allBack());
    }
}

TEST(MonsterAttackPlayers, TheGroundEffectComesWithTheCastAtTheGroundUnderTheTargetPoint) {
    MonsterStage s;
    s.skill(9520);
    Livething& caster = s.monster();
    const int64_t t0 = s.now();
    // A skill point above the ground: the effect stands on the ground under it.
    auto* p = dynamic_cast<BaseAttackPlayer*>(s.fightManager().getAttackPlayer(9520));
    ASSERT_NE(p, nullptr);
    p->setData(0, &caster, nullptr, {1300, 500, 1400}, {}, caster.getPosition(), false, nullptr);
    p->play();
    EXPECT_EQ(s.at("played", "", t0),
              (std::vector<std::string>{"0 4789 on body Monster:201 for Monster:201", "0 4790 on Root for Monster:201"}));
    engine::Effect* ground = HitStage::lastEffectUnder(s.root());
    ASSERT_NE(ground, nullptr);
    EXPECT_NEAR(ground->getWorldPosition().x, 1300, 1e-6);
    // The height must be that of the ground and not the 500 passed in, while x and z are kept from
    // the skill point.
    EXPECT_NEAR(ground->getWorldPosition().y, FightPlayerStage::kGround, 1e-6);
    EXPECT_NEAR(ground->getWorldPosition().z, 1400, 1e-6);
    s.place(caster, 500, 500);
    EXPECT_NEAR(ground->getWorldPosition().x, 1300, 1e-6);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(s.allBack());
}

TEST(MonsterAttackPlayers, TheGroundEffectOfACasterGoneByTheTurnsEndStillShows) {
    MonsterStage s;
    s.skill(9520);
    Livething& boss = s.monster(250, true);
    const int64_t t0 = s.now();
    ASSERT_TRUE(s.seen(s.result(9520, boss).aim(1000, 600).build()));
    s.until(t0, 300);
    s.remove(boss);
    const int64_t gone = s.now();
    // The list must match in full, so it also shows that 4789, the effect on the body, is not
    // played for a caster that has gone.
    EXPECT_EQ(s.at("played", "", gone), std::vector<std::string>{"0 4790 on Root for Monster:250"});
    EXPECT_EQ(s.trace().count("action", "Monster:250 doAttack "), 0u);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.when("pool", "back attack 9520"), gone);
}

TEST(MonsterAttackPlayers, TheLateGroundEffectAndTheLongStay) {
    struct Case {
        const char* name;
        // What happens to the stage 1000 ms after the cast, before the ground effect is due at
        // 2000. Null means nothing happens, and an empty std::function tests false below.
        std::function<void(MonsterStage&, Livething& caster)> at1s;
        bool ground;
        // Milliseconds from the cast to the return to the pool. Losing the caster shortens it from
        // 11000 to 10000; a missing ground effect does not.
        int64_t back;
    };
    const std::vector<Case> cases = {
        {"as cast", nullptr, true, 11000},
        {"the caster gone", [](MonsterStage& s, Livething& c) { s.remove(c); }, true, 10000},
        {"invalid after the cast, same scene",
         [](MonsterStage& s, Livething&) { s.fightManager().clearAttackIngAndHitIngPlayer(); }, true, 11000},
        {"the scene left", [](MonsterStage& s, Livething&) { s.bus().dispatchEvent(Event::LEAVE_SCENE); }, false,
         11000},
        {"a refused ground effect", [](MonsterStage& s, Livething&) { s.refuseEffects(true); }, false, 11000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterStage s;
        s.skill(9581);
        Livething& caster = s.monster();
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.seen(s.result(9581, caster).aim(1300, 1400).build()));
        EXPECT_EQ(s.trace().count("played", "4808 on body Monster:201"), 1u);
        if (c.at1s) {
            s.until(t0, 1000);
            c.at1s(s, caster);
        }
        // Far enough past 2000 to include the one frame of delay that is accepted for the ground
        // effect.
        s.until(t0, 2100);
        const std::vector<int64_t> ground = s.times("played", "4809 on Root", t0);
        if (c.ground) {
            ASSERT_EQ(ground.size(), 1u);
            EXPECT_GE(ground[0], 2000);
            EXPECT_LT(ground[0], 2000 + kMonsterAttackPlayersTestFrame);
        } else {
            EXPECT_TRUE(ground.empty());
        }
        ASSERT_TRUE(s.runUntilFree());
        // Two delayed steps in a row, each due in a frame.
        const int64_t back = *s.when("pool", "back attack 9581") - t0;
        EXPECT_GE(back, c.back);
        EXPECT_LT(back, c.back + 2 * kMonsterAttackPlayersTestFrame);
    }
}

TEST(MonsterAttackPlayers, AGroundEffectPlayerMadeInvalidBeforeItsTurnEndsShowsNone) {
    for (int64_t id : {9520, 9581}) {
        SCOPED_TRACE(id);
        MonsterStage s;
        s.skill(id);
        Livething& boss = s.monster(250, true);
        const int64_t t0 = s.now();
        ASSERT_TRUE(s.seen(s.result(id, boss).aim(1000, 600).build()));
        s.until(t0, 300);
        // At 300 ms the boss is still turning, so neither the body effect nor the ground effect
        // has started, and none may follow. Once the cast has happened, as in the test before, the
        // same call does not stop the late ground effect.
        s.fightManager().clearAttackIngAndHitIngPlayer();
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("played"), 0u);
        EXPECT_TRUE(s.allBack());
    }
}

// ---- the scheme's cases the base's own tests leave

TEST(MonsterAttackPlayers, ABossAQuarterRoundAwayTurnsForAThirdOfASecondFirst) {
    MonsterStage s;
    s.skill(9008);
    Livething& boss = s.monster(250, true);
    const int64_t t0 = s.now();
    // The skill point lies along +x while the boss faces +z, a quarter round, hence the 333 ms
    // turn.
    ASSERT_TRUE(s.seen(s.result(9008, boss).aim(1400, 1000).build()));
    EXPECT_EQ(s.trace().count("action", "Monster:250 doAttackTurn 333"), 1u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    s.until(t0, 400);
    const std::vector<int64_t> attack = s.times("action", "Monster:250 doAttack 9008", t0);
    ASSERT_EQ(attack.size(), 1u);
    EXPECT_GE(attack[0], 333);
    EXPECT_LT(attack[0], 333 + kMonsterAttackPlayersTestFrame);
    // Both lists hold times relative to the cast, so equality means the effect starts in the very
    // frame of the attack action.
    EXPECT_EQ(s.times("played", "4501 on body Monster:250", t0), attack);
    ASSERT_TRUE(s.runUntilFree());
}

TEST(MonsterAttackPlayers, TwoCastsAtOnceMakeTwoInstancesThatStayInThePool) {
    MonsterStage s;
    s.skill(9431);
    Livething& a = s.monster(201);
    // Placed through actor because the monster helper puts its monster at (1000, 1000), where the
    // first one already stands.
    Livething& b = s.actor(202, LivethingConst::Monster, 2000, 2000);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.seen(s.result(9431, a).aim(1000, 1400).build()));
        ASSERT_TRUE(s.seen(s.result(9431, b).aim(2000, 2400).build()));
        // Both casts overlap, so one instance cannot serve them. The second round must reuse the
        // same two, which leaves each with two outs and two backs.
        EXPECT_EQ(s.fightManager().inUsePlayerCount(), 2u);
        ASSERT_TRUE(s.runUntilFree());
    }
    ASSERT_EQ(s.instances().size(), 2u);
    for (const auto& [p, i] : s.instances()) {
        EXPECT_EQ(i.outs, 2);
        EXPECT_EQ(i.backs, 2);
    }
}
