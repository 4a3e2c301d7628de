/*
 * Checks how an attacker's target is chosen, first as pure rules and then on a populated scene.
 * The rule tests feed tables of distances and flags to static functions of the target controller,
 * so a wrong boundary shows without a scene around it. The scene tests register a skill, place
 * things around the player and compare what the controller returns. Some outcomes hang on state
 * kept between calls, such as cooldowns, accepted quests and the tab list with its age, kind and
 * last entry. For that reason each scene test, and each row of a scene table, starts with a new
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ArenaSupport.h"
#include "core/global/Game.h"
#include "game/cool/CoolManager.h"
#include "game/fight/TargetController.h"
#include "game/role/model/AutoFightManager.h"
#include "game/task/model/TaskManager.h"

namespace {

using engine::Vector3;
using LivethingConst::LivethingType;
using LivethingConst::MonsterType;
using SkillConst::FindTargetType;
using TC = TargetController;

// The player stands at the origin and looks along +z, so {0, 0, 100} is 100 ahead, {0, 0, -100} is
// behind and {100, 0, 0} is at the side. The distances in the tests follow from that.
struct Targets : Arena {
    TC& tc() { return app.module<TC>(); }

    // An enemy skill with check ranges and a target count.
    void scoutSkill(int64_t id, std::vector<double> scout, double radius = 300, int count = 1,
                    SkillConst::ResultType result = SkillConst::ResultType::Enemy) {
        // The skill is made of two records that must carry the same id: this one says whom it may
        // act on, the second one holds the ranges and the number of targets.
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = result;
        base.hudPosition = SkillConst::SkillPos::Skill_1;
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.radius = radius;
        // The first value is the reach of the fan ahead and the second that of the ring all round.
        // With {600, 200} a monster 400 ahead is found, while one 400 behind is not.
        fight.scoutDisData = std::move(scout);
        fight.count = count;
        skill(base, fight);
    }
    Livething& npc(int64_t id, Vector3 pos, double radius, bool talk = true) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Npc);
        vo->setPosition(pos);
        // An NPC is reached by the radius in its data, whereas a device is reached by the volume
        // of the scene object.
        vo->setRadius(radius);
        vo->setIsTalk(talk);
        return scene().addSceneObjectData(std::move(vo), LivethingConst::Npc);
    }
    Livething& device(int64_t id, Vector3 pos, double volume, int opState) {
        auto vo = std::make_unique<LivethingVo>(id, LivethingConst::Device);
        vo->setPosition(pos);
        vo->setState(2);
        // The data is filed under the same state number that the line before makes current; the
        // two have to agree for the device to have an operation state.
        vo->setStateData(2, {opState});
        Livething& d = scene().addSceneObjectData(std::move(vo), LivethingConst::Device);
        // The volume belongs to the scene object and not to the data, so it can be set only once
        // the scene has returned the object.
        d.setVolume(volume);
        return d;
    }
    // Starts the skill's cooldown of 5 s.
    void cool(int64_t id) {
        skills().setSkillVoList({SkillVo{.tid = id, .level = 1, .gcdGroup = 0, .cdTime = 5000}});
        app.module<CoolManager>().coolSkill(id);
        // A fatal assertion in a helper leaves only the helper. The calling test runs on, so later
        // failures in it may just follow from this one.
        ASSERT_TRUE(app.module<CoolManager>().isCoolSkill(id));
    }
    // Moves the game clock on without running frames, so that the tab list's age is exact.
    void wait(int64_t ms) { app.clock().advanceMicros(ms * 1000); }
};

// Keeps the order of the list, so a comparison of ids also checks which target comes first.
std::vector<int64_t> ids(const std::vector<TC::TargetEntry>& list) {
    std::vector<int64_t> out;
    for (const auto& e : list) {
        out.push_back(e.id);
    }
    return out;
}

} // namespace

// ---- the choices, as tables

TEST(TargetRules, TheFanTargetWinsOnlyWhenNearerThanTheRingsGap) {
    using P = TC::Preferred;
    // The fan target wins if fan minus ring is strictly less than outer minus inner. With rings of
    // 600 and 200 the gap is 400: 500 - 150 = 350 gives the fan, 450 - 50 = 400 already gives the
    // ring. If only one distance is present, that one wins. With equal rings the gap is 0, which a
    // difference of 0 does not undercut.
    struct Case {
        const char* name;
        std::optional<double> fan, ring;
        double outer, inner;
        P want;
    };
    for (const Case& c : {
             Case{"fan 500, ring 150: 350 < 400", 500.0, 150.0, 600, 200, P::Fan},
             Case{"fan 580, ring 100: 480 >= 400", 580.0, 100.0, 600, 200, P::Ring},
             Case{"exactly the gap goes to the ring", 450.0, 50.0, 600, 200, P::Ring},
             Case{"fan only", 590.0, std::nullopt, 600, 200, P::Fan},
             Case{"ring only", std::nullopt, 190.0, 600, 200, P::Ring},
             Case{"neither", std::nullopt, std::nullopt, 600, 200, P::None},
             Case{"equal rings: the ring target is never farther", 300.0, 300.0, 300, 300, P::Ring},
         }) {
        EXPECT_EQ(TC::choosePreferred(c.fan, c.ring, c.outer, c.inner), c.want) << c.name;
    }
}

TEST(TargetRules, NearestAndFarthestKeepTheFirstOfEqualDistances) {
    // The results are positions in the candidate list, not ids or distances, and both are absent
    // when no distance lies below the limit. For {70, 30, 30, 70} the nearest is position 1 and
    // the farthest position 0, since a later equal distance does not replace an earlier one.
    struct Case {
        const char* name;
        std::vector<double> dis;
        double limit;
        std::optional<size_t> nearest, farthest;
    };
    // Stands for no limit: each finite distance is below it, so these rows test the order alone.
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {
             Case{"empty", {}, inf, std::nullopt, std::nullopt},
             Case{"one is both", {40}, inf, 0, 0},
             Case{"ties keep the first met", {70, 30, 30, 70}, inf, 1, 0},
             Case{"the limit itself is out", {10000, 9999.5}, 10000, 1, 1},
             Case{"nothing below the limit", {10000, 12000}, 10000, std::nullopt, std::nullopt},
         }) {
        std::vector<TC::Candidate> candidates;
        for (double d : c.dis) {
            // The candidates carry no object, so the answer has to come from the distances.
            candidates.push_back({nullptr, d});
        }
        const auto r = TC::nearestAndFarthest(candidates, c.limit);
        EXPECT_EQ(r.nearest, c.nearest) << c.name;
        EXPECT_EQ(r.farthest, c.farthest) << c.name;
    }
}

TEST(TargetRules, TargetSortIsAStrictWeakOrderWithHostileOnesFirst) {
    using E = FightUtil::FilterEntry;
    // Each entry is id, distance and friend flag. Friends 2 and 3 differ in distance and hostile 4
    // and 5 share one, which covers both ways in which two entries can be equivalent.
    const std::vector<E> entries{{1, 300, false}, {2, 100, true}, {3, 50, true}, {4, 100, false}, {5, 100, false}};
    for (const E& a : entries) {
        EXPECT_FALSE(TC::targetSort(a, a)) << a.id << " before itself";
        for (const E& b : entries) {
            // std::sort has undefined behaviour if the comparison says that each of two entries
            // comes before the other, so all pairs are tried before the sort below.
            EXPECT_FALSE(TC::targetSort(a, b) && TC::targetSort(b, a)) << a.id << " and " << b.id;
            if (a.isFriend && b.isFriend) {
                EXPECT_FALSE(TC::targetSort(a, b)) << "friends are equal: " << a.id << ", " << b.id;
            }
            if (!a.isFriend && b.isFriend) {
                EXPECT_TRUE(TC::targetSort(a, b)) << a.id << " is hostile, " << b.id << " friendly";
            }
        }
    }
    std::vector<E> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), &TC::targetSort);
    // std::sort does not keep the order of equivalent entries. Ids 4 and 5 are both hostile at
    // 100, so they are compared as a pair through min and max; the friends at the end are likewise
    // checked only by their flag.
    EXPECT_EQ(std::min(sorted[0].id, sorted[1].id), 4) << "the two hostile ones at 100 first, in either order";
    EXPECT_EQ(std::max(sorted[0].id, sorted[1].id), 5);
    EXPECT_EQ(sorted[2].id, 1);
    EXPECT_TRUE(sorted[3].isFriend && sorted[4].isFriend);
}

TEST(TargetRules, TheTabWalkCyclesOutwardAndWraps) {
    // Positions count from 1, and lastIndex is the one handed out last. The walk starts one
    // further on; from the end of the list, or beyond it, it starts again at 1. In the row where
    // the wrap ends the walk, the last position is 2 of 3 and entry 2 would be accepted, yet
    // nothing is taken, because the walk does not come back to it.
    struct Case {
        const char* name;
        size_t size;
        size_t lastIndex;
        std::vector<bool> takes;
        std::optional<size_t> taken;
        size_t last;
    };
    for (const Case& c : {
             Case{"after a sort the second entry", 3, 1, {true, true, true}, 2, 2},
             Case{"then the third", 3, 2, {true, true, true}, 3, 3},
             Case{"at the end back to the first", 3, 3, {true, true, true}, 1, 1},
             Case{"a dead entry is skipped", 3, 1, {true, false, true}, 3, 3},
             Case{"past the end wraps to the first", 3, 2, {true, true, false}, 1, 1},
             Case{"a list of one hands out its entry", 1, 1, {true}, 1, 1},
             Case{"an index beyond a shrunk list starts over", 2, 5, {false, true}, 2, 2},
             Case{"nothing found stops on the first", 3, 0, {false, false, false}, std::nullopt, 1},
             Case{"the wrap ends the walk before the last one handed out", 3, 2, {false, true, false}, std::nullopt, 1},
             Case{"an empty list", 0, 1, {}, std::nullopt, 1},
         }) {
        // Records the positions asked for, so that the loop below can check the range even for
        // entries that were refused.
        std::vector<size_t> looked;
        const auto step = TC::walkTab(c.size, c.lastIndex, [&](size_t pos) {
            looked.push_back(pos);
            // The walk counts from 1 and the vector from 0. The checked access throws for position
            // 0 or one past the end, so a walk that leaves the list cannot pass unnoticed.
            return c.takes.at(pos - 1);
        });
        EXPECT_EQ(step.taken, c.taken) << c.name;
        // The position moves even when nothing is taken: a walk without a result leaves it at 1.
        EXPECT_EQ(step.lastIndex, c.last) << c.name;
        for (size_t pos : looked) {
            EXPECT_TRUE(pos >= 1 && pos <= c.size) << c.name << ": looked at " << pos;
        }
    }
}

TEST(TargetRules, TheInteractionPassesAndTheHeightTolerance) {
    using Pass = TC::InteractPass;
    // The radius counts as inside: 100 passes and 100.5 does not. The height has its own tolerance
    // of 100 up or down, so an NPC at distance 50 but 150 higher is refused.
    auto npc = [](double dis, double dy, double radius, bool talk) {
        TC::InteractFacts f;
        f.active = true;
        f.dis = dis;
        f.dy = dy;
        f.radius = radius;
        f.talk = talk;
        return f;
    };
    // The reach is cast distance plus volume, here 100 + 20 = 120, and must be undercut: 119
    // passes and 120 does not. This differs from NPCs and devices, whose limit is included.
    auto collect = [](double dis, bool enemy, bool record, bool dead) {
        TC::InteractFacts f;
        f.active = true;
        f.dis = dis;
        f.collect = true;
        f.enemy = enemy;
        f.hasSkillRecord = record;
        f.dead = dead;
        f.castDistance = 100;
        f.volume = 20;
        return f;
    };
    // The volume alone is the reach, with the limit included: 50 passes and 50.5 does not.
    auto device = [](double dis, double dy, bool operable) {
        TC::InteractFacts f;
        f.active = true;
        f.dis = dis;
        f.dy = dy;
        f.volume = 50;
        f.operable = operable;
        return f;
    };
    // Near, level and willing to talk, so the cleared active flag is the only ground for refusing
    // it.
    TC::InteractFacts hidden = npc(10, 0, 100, true);
    hidden.active = false;
    struct Case {
        const char* name;
        Pass pass;
        TC::InteractFacts facts;
        bool want;
    };
    for (const Case& c : {
             Case{"an NPC within its radius", Pass::Npc, npc(99, 0, 100, true), true},
             Case{"an NPC at its radius", Pass::Npc, npc(100, 0, 100, true), true},
             Case{"an NPC beyond its radius", Pass::Npc, npc(100.5, 0, 100, true), false},
             Case{"an NPC 150 higher", Pass::Npc, npc(50, 150, 100, true), false},
             Case{"an NPC 100 lower", Pass::Npc, npc(50, -100, 100, true), true},
             Case{"an NPC that does not talk", Pass::Npc, npc(50, 0, 100, false), false},
             Case{"an NPC not shown", Pass::Npc, hidden, false},
             Case{"a collectable in reach", Pass::Collect, collect(119, true, true, false), true},
             Case{"a collectable at cast distance plus volume", Pass::Collect, collect(120, true, true, false), false},
             Case{"a collectable that may not be gathered", Pass::Collect, collect(50, false, true, false), false},
             Case{"a collectable without a gathering record", Pass::Collect, collect(50, true, false, false), false},
             Case{"a dead collectable", Pass::Collect, collect(50, true, true, true), false},
             Case{"a device at its volume", Pass::Device, device(50, 0, true), true},
             Case{"a device beyond its volume", Pass::Device, device(50.5, 0, true), false},
             Case{"a device not operable", Pass::Device, device(10, 0, false), false},
             Case{"a device 101 higher", Pass::Device, device(10, 101, true), false},
         }) {
        EXPECT_EQ(TC::canInteract(c.pass, c.facts), c.want) << c.name;
    }
    // Exactly 100 is still within the tolerance in both directions, whichever of the two points is
    // higher.
    EXPECT_TRUE(TC::conformToOffY({0, 100, 0}, {0, 0, 0}));
    EXPECT_TRUE(TC::conformToOffY({0, -100, 0}, {0, 0, 0}));
    EXPECT_FALSE(TC::conformToOffY({0, 0, 0}, {0, 100.5, 0}));
}

// ---- the operations on a scene

TEST(TargetChoice, APressedSkillPrefersTheFanTargetWithinTheRingsGap) {
    struct Case {
        const char* name;
        double fanDis, ringDis;
        bool fanWins;
    };
    for (const Case& c : {Case{"fan 500, ring 150", 500, 150, true}, Case{"fan 580, ring 100", 580, 100, false}}) {
        // A new scene for each row; otherwise the monsters of the first row would still stand
        // there in the second.
        Targets t;
        t.scoutSkill(1, {600, 200});
        Livething& ahead = t.monster(10, {0, 0, c.fanDis}, 5);
        Livething& behind = t.monster(11, {0, 0, -c.ringDis}, 5);
        // With no attacker given, the search is made for the player.
        Livething* got = t.tc().getNearestTarget(nullptr, 1);
        EXPECT_EQ(got, c.fanWins ? &ahead : &behind) << c.name;
    }
}

TEST(TargetChoice, APressedSkillSkipsWhatItMayNotActOn) {
    Targets t;
    t.scoutSkill(1, {600, 200});
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), nullptr) << "nothing around";
    Livething& friendPlayer = t.player(20, {0, 0, 100}, 1, 5);
    // Beyond the ring's 200 but within the fan's 600. The friendly player at 100 is nearer, so the
    // monster can win only if friends are left out of the choice.
    Livething& far = t.monster(21, {0, 0, 400}, 5);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), &far) << "the friendly player is passed over";
    far.getVo().setCanHit(false);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), nullptr);
    // The search is about the attacker given, not the player.
    Livething& other = t.monster(22, {0, 0, 150}, 5);
    EXPECT_EQ(t.tc().getNearestTarget(&other, 1), nullptr) << "it never chooses itself; the rest may not be hit";
    (void)friendPlayer;
    // The cooldown does not matter to a pressed skill.
    t.cool(1);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), &other);
}

TEST(TargetChoice, GetTargetWithoutAnAngleSearchesTheCylinderOnly) {
    Targets t;
    t.scoutSkill(1, {600, 200}, 300);
    // This one and the next are 100 and 250 away, both within the area radius of 300, so the round
    // search finds them whatever way the player looks.
    Livething& behind = t.monster(30, {0, 0, -100}, 5);
    Livething& side = t.monster(31, {250, 0, 0}, 5);
    auto [nearest, farthest] = t.tc().getTarget(nullptr, 1);
    EXPECT_EQ(nearest, &behind) << "the radius defaults to the area radius";
    EXPECT_EQ(farthest, &side);

    // A fan of 120 reaches 60 degrees to either side. The side monster is 90 degrees off the axis
    // and the other one is behind, so both fall outside.
    auto [n120, f120] = t.tc().getTarget(nullptr, 1, 300.0, 120.0);
    EXPECT_EQ(n120, nullptr) << "nothing in the fan: what stands behind is not looked for";
    EXPECT_EQ(f120, nullptr);

    Livething& ahead = t.monster(32, {0, 0, 200}, 5);
    // About 284 away and 10 degrees off the axis: just within the radius of 300, and farther than
    // the one at 200.
    Livething& ahead2 = t.monster(33, {50, 0, 280}, 5);
    auto [n, f] = t.tc().getTarget(nullptr, 1, 300.0, 120.0);
    EXPECT_EQ(n, &ahead);
    EXPECT_EQ(f, &ahead2);
}

TEST(TargetChoice, OnlyTheCylinderOfGetTargetAsksForTheCooldown) {
    Targets t;
    t.scoutSkill(1, {600, 200}, 300);
    // Off the axis: an angle of 0 leaves only the line ahead, which misses it.
    Livething& ahead = t.monster(30, {100, 0, 100}, 5);
    t.cool(1);
    // The monster is about 141 away and 45 degrees off the axis, so the fan holds it, and the
    // running cooldown does not stop that search. The same monster is refused by the two calls
    // below, which search the cylinder.
    EXPECT_EQ(t.tc().getTarget(nullptr, 1, 300.0, 120.0).first, &ahead);
    EXPECT_EQ(t.tc().getTarget(nullptr, 1, 300.0).first, nullptr);
    EXPECT_EQ(t.tc().getTarget(nullptr, 1, 300.0, 0.0).first, nullptr) << "an angle of 0 falls to the cylinder";
}

TEST(TargetChoice, CalcNearestCanAtkTargetTakesTheFirstOfEqualDistances) {
    Targets t;
    t.scoutSkill(1, {600, 200});
    Livething& a = t.monster(40, {100, 0, 0}, 5);
    Livething& b = t.monster(41, {-100, 0, 0}, 5);
    // At 10 it would be the nearest of all, so it shows that an id which no longer leads to
    // anything in the scene is passed over.
    Livething& gone = t.monster(42, {10, 0, 0}, 5);
    const int64_t goneId = gone.getClientID();
    t.scene().removeThing(goneId);
    // b is listed before a, and both are 100 away, so b is expected. The player's own id is in the
    // list as well: at distance 0 it would win if the attacker were not left out.
    const std::vector<int64_t> list{goneId, b.getClientID(), a.getClientID(), t.role->getClientID()};
    EXPECT_EQ(t.tc().calcNearestCanAtkTarget(nullptr, list, 1), &b);
}

TEST(TargetList, TargetCountsAndTheNeedForAList) {
    Targets t;
    // Only the count of 0 stands in the way here: the monster is hostile and at 100 well within
    // the radius of 300.
    t.scoutSkill(1, {600, 200}, 300, 0);
    Livething& m = t.monster(50, {0, 0, 100}, 5);
    EXPECT_TRUE(t.tc().getTargetList(1, *t.role, {0, 0, 1}, &m, std::nullopt).empty()) << "count 0";
    t.scoutSkill(2, {600, 200}, 300, 3);
    EXPECT_TRUE(t.tc().getTargetList(2, *t.role, {0, 0, 1}, nullptr, std::nullopt).empty())
        << "no target and no list needed";
    // Built by hand, because scoutSkill does not set needGetTargetList. With that flag the area is
    // searched even without a selected target, which gives the monster at 100.
    FightSkillVo::Data listed;
    listed.tid = 3;
    listed.radius = 300;
    listed.count = 3;
    listed.needGetTargetList = true;
    t.skills().addFightSkillVo(listed, true);
    SkillBaseVo::Data base;
    base.tid = 3;
    base.resultType = SkillConst::ResultType::Enemy;
    t.skills().addSkillBaseVo(base);
    const auto list = t.tc().getTargetList(3, *t.role, {0, 0, 1}, nullptr, std::nullopt);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, 50);
    EXPECT_EQ(list[0].type, LivethingConst::Monster);
    EXPECT_DOUBLE_EQ(list[0].dis, 100);
    EXPECT_TRUE(t.tc().getTargetList(99, *t.role, {0, 0, 1}, &m, std::nullopt).empty()) << "no fight record";
}

TEST(TargetList, ASingleTargetOutsideTheAreaHitsTheNearestOtherHostileOneFirst) {
    Targets t;
    // Both sides may be acted on, so only the order keeps the friend out.
    t.scoutSkill(1, {600, 200}, 300, 1, SkillConst::ResultType::All);
    Livething& selected = t.monster(60, {0, 0, 450}, 5);
    t.player(61, {0, 0, 50}, 1, 5);
    t.monster(62, {0, 0, 250}, 5);
    t.monster(63, {150, 0, 0}, 5);
    // The selected monster at 450 is beyond the radius of 300 and gives up the single place. The
    // friend at 50 is nearest but sorts behind the hostile ones, and of those 150 comes before
    // 250, which leaves 63.
    const auto list = t.tc().getTargetList(1, *t.role, {0, 0, 1}, &selected, std::nullopt);
    EXPECT_EQ(ids(list), (std::vector<int64_t>{63}));
}

TEST(TargetList, TheSelectedTargetComesFirstThenTheAreaInOrder) {
    Targets t;
    t.scoutSkill(1, {600, 200}, 300, 3);
    // The farthest of all that are alive, yet it must come first. The two places left go to the
    // monsters at 100 and 150, so the one at 200 is dropped; the dead one at 20 takes no place.
    Livething& selected = t.monster(70, {0, 0, 280}, 5);
    t.monster(71, {0, 0, 200}, 5);
    t.monster(72, {0, 0, 100}, 5);
    t.monster(73, {0, 0, 150}, 5);
    Livething& dead = t.monster(74, {0, 0, 20}, 5);
    dead.getVo().setDead(true);
    const auto list = t.tc().getTargetList(1, *t.role, {0, 0, 1}, &selected, std::nullopt);
    EXPECT_EQ(ids(list), (std::vector<int64_t>{70, 72, 73}));
    EXPECT_DOUBLE_EQ(list[0].dis, 280);
}

TEST(TargetList, ASelectedTargetInTheAreaThatMayNotBeActedOnEmptiesTheCast) {
    Targets t;
    t.scoutSkill(1, {600, 200}, 300, 3);
    Livething& selected = t.monster(80, {0, 0, 100}, 5);
    t.monster(81, {0, 0, 150}, 5);
    // Monster 81 at 150 could still be hit, so the empty list shows that the selected target stops
    // the whole cast and is not merely left out.
    selected.getVo().setCanHit(false);
    EXPECT_TRUE(t.tc().getTargetList(1, *t.role, {0, 0, 1}, &selected, std::nullopt).empty());
    // Out of the area it takes no place and the others go out.
    selected.getVo().setPosition({0, 0, 900});
    EXPECT_EQ(ids(t.tc().getTargetList(1, *t.role, {0, 0, 1}, &selected, std::nullopt)), (std::vector<int64_t>{81}));
}

TEST(TargetList, AFriendlySingleTargetSkillOnItsCasterSendsNothing) {
    Targets t;
    t.scoutSkill(1, {600, 200}, 300, 1, SkillConst::ResultType::Friend);
    // The caster is passed as its own target. The same skill does return an entry for another
    // friendly player, as the last check shows.
    EXPECT_TRUE(t.tc().getTargetList(1, *t.role, {0, 0, 1}, t.role, std::nullopt).empty());
    Livething& mate = t.player(90, {0, 0, 100}, 1, 5);
    EXPECT_EQ(ids(t.tc().getTargetList(1, *t.role, {0, 0, 1}, &mate, std::nullopt)), (std::vector<int64_t>{90}));
}

TEST(TargetList, AMovingSkillIgnoresATargetItCannotDashTo) {
    // The selected target is dropped if it lies outside the fan or the ring, or if the line to it
    // is blocked. Auto-battle lifts the first condition in these rows, and a dash that passes
    // obstacles lifts the second. The target behind is 400 away, beyond the ring's 200.
    struct Case {
        const char* name;
        Vector3 at;
        bool blocked;
        bool ignoreObstacles;
        bool autoFight;
        bool sent;
    };
    for (const Case& c : {
             Case{"in the fan on a free line", {0, 0, 400}, false, false, false, true},
             Case{"behind the player", {0, 0, -400}, false, false, false, false},
             Case{"behind, under auto-battle", {0, 0, -400}, false, false, true, true},
             Case{"in the fan, the line blocked", {0, 0, 400}, true, false, false, false},
             Case{"in the fan, blocked, the dash passes obstacles", {0, 0, 400}, true, true, false, true},
         }) {
        Targets t;
        SkillBaseVo::Data base;
        base.tid = 1;
        base.resultType = SkillConst::ResultType::Enemy;
        base.needToMoveTarget = true;
        base.moveAble = true;
        base.moveAndIgnoreObstacles = c.ignoreObstacles;
        FightSkillVo::Data fight;
        fight.tid = 1;
        // The area is the whole neighbourhood so that only the ignore test decides.
        fight.radius = 1000;
        fight.scoutDisData = {600, 200};
        fight.count = 1;
        t.skill(base, fight);
        Livething& target = t.monster(100, c.at, 5);
        if (c.blocked) {
            // This one cell is all that separates the blocked row from the first one, so it alone
            // decides whether the target is sent.
            t.pather().setCell(0, 4, GridConsts::Layers::Walk);
        }
        // Set in each row before the list is asked for, since the same target behind the player is
        // sent with it and dropped without it.
        t.app.module<AutoFightManager>().setIsAutoFight(c.autoFight);
        const auto list = t.tc().getTargetList(1, *t.role, {0, 0, 1}, &target, c.at);
        EXPECT_EQ(ids(list), c.sent ? std::vector<int64_t>{100} : std::vector<int64_t>{}) << c.name;
    }
}

TEST(TargetList, AMappedMovingSkillUsesTheMappedSkillsRange) {
    Targets t;
    // Registers a skill that needs to move to its target. The area radius of 1000 is wide enough
    // not to matter, which leaves the check ranges to decide.
    auto moving = [&](int64_t id, bool moveAble, std::vector<double> scout) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = SkillConst::ResultType::Enemy;
        base.needToMoveTarget = true;
        base.moveAble = moveAble;
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.radius = 1000;
        fight.scoutDisData = std::move(scout);
        t.skill(base, fight);
    };
    moving(SkillConst::WHIRLWIND_SKILLID, true, {300, 100});
    moving(SkillConst::WHIRLWIND_SKILLID_1, false, {600, 200});
    // The skill being cast has a reach of 600 of its own and would accept 400. The empty list
    // therefore shows that the range of the other, movable skill is used; at 250 the target is
    // within that one too.
    Livething& target = t.monster(110, {0, 0, 400}, 5);
    EXPECT_TRUE(
        t.tc().getTargetList(SkillConst::WHIRLWIND_SKILLID_1, *t.role, {0, 0, 1}, &target, std::nullopt).empty())
        << "400 is beyond the mapped skill's 300";
    target.getVo().setPosition({0, 0, 250});
    EXPECT_EQ(ids(t.tc().getTargetList(SkillConst::WHIRLWIND_SKILLID_1, *t.role, {0, 0, 1}, &target, std::nullopt)),
              (std::vector<int64_t>{110}));
}

// ---- the tab cycle

TEST(TabTargeting, CyclesOutwardSkipsTheDeadAndWraps) {
    Targets t;
    Livething& a = t.monster(200, {0, 0, 100}, 5);
    Livething& b = t.monster(201, {200, 0, 0}, 5);
    Livething& c = t.monster(202, {0, 0, -300}, 5);
    std::vector<Livething*> got;
    // Sorted by distance the list is a at 100, b at 200, c at 300, whatever side they stand on.
    // The first call builds it and hands out entry 2, not the nearest; then come entry 3, the wrap
    // to entry 1, and entry 2 again.
    for (int i = 0; i < 4; ++i) {
        got.push_back(t.tc().getNearestLivething());
    }
    EXPECT_EQ(got, (std::vector<Livething*>{&b, &c, &a, &b}));
    c.getVo().setDead(true);
    EXPECT_EQ(t.tc().getNearestLivething(), &a) << "the dead third entry is skipped";
    // Entry 1 was handed out last, so the walk tries entry 2, which is gone, then entry 3, which
    // is dead, and comes back to entry 1.
    t.scene().removeThing(b.getClientID());
    EXPECT_EQ(t.tc().getNearestLivething(), &a) << "the gone second entry too, and the wrap ends on the first";
}

TEST(TabTargeting, TheListIsKeptForLessThanTenSecondsOfTheSameKind) {
    Targets t;
    t.monster(210, {0, 0, 100}, 5);
    Livething& second = t.monster(211, {0, 0, 200}, 5);
    EXPECT_EQ(t.tc().getNearestLivething(), &second);
    // Both newcomers are nearer than anything in the list, so a rebuilt list has them as entries 1
    // and 2. That makes a rebuild visible both in the size and in the result.
    Livething& nearer = t.monster(212, {0, 0, 50}, 5);
    Livething& between = t.monster(213, {0, 0, 70}, 5);
    t.wait(9999);
    EXPECT_EQ(t.tc().getSortData().size(), 2u);
    EXPECT_NE(t.tc().getNearestLivething(), &between) << "reused at 9,999 ms";
    EXPECT_EQ(t.tc().getSortData().size(), 2u);
    // The age runs from the building of the list. The call at 9,999 ms used the list without
    // renewing it, so one more millisecond is enough.
    t.wait(1);
    EXPECT_EQ(t.tc().getNearestLivething(), &between) << "rebuilt at 10,000 ms, starting at entry 2";
    EXPECT_EQ(t.tc().getSortData().size(), 4u);
    EXPECT_EQ(t.tc().getSortData().front().id, nearer.getClientID());
}

TEST(TabTargeting, AnotherKindBuildsTheListAgain) {
    Targets t;
    t.monster(220, {0, 0, 100}, 5);
    t.monster(221, {0, 0, 150}, 5);
    Livething& enemy = t.player(222, {0, 0, 300}, 2, 5);
    Livething& mate = t.player(223, {0, 0, 200}, 1, 5);
    // Leaves a list of all four behind, so the next call has to notice the change of kind although
    // the list is new.
    EXPECT_NE(t.tc().getNearestLivething(FindTargetType::All), nullptr);
    // The transformed skill bar cycles hostile players only, right after a sort for everything.
    EXPECT_EQ(t.tc().getNearestLivething(FindTargetType::Player, true), &enemy);
    EXPECT_EQ(t.tc().getSortData().size(), 2u) << "players only";
    EXPECT_EQ(t.tc().getNearestLivething(FindTargetType::Player, true), &enemy) << "the friendly one is skipped";
    // Without the hostile flag the walk goes on from entry 2 to entry 1, the friend. A rebuilt
    // list would have given the enemy again, so the flag filters the walk and does not count as
    // another kind.
    EXPECT_EQ(t.tc().getNearestLivething(FindTargetType::Player), &mate);
}

TEST(TabTargeting, TheListTakesWhatMayBeSwitchedTo) {
    Targets t;
    Livething& far = t.monster(230, {0, 0, 600}, 5);
    // This monster, the next one and the pet all stand well within the distance, so it is not the
    // range that keeps them out of the list.
    Livething& hidden = t.monster(231, {0, 0, 100}, 5);
    hidden.getVo().setViewMask(0);
    Livething& untouchable = t.monster(232, {0, 0, 110}, 5);
    untouchable.getVo().setTouchAble(false);
    auto petVo = std::make_unique<LivethingVo>(233, LivethingConst::Pet);
    petVo->setPosition({0, 0, 120});
    Livething& ownPet = t.scene().addSceneObjectData(std::move(petVo), LivethingConst::Pet);
    // The owner is what makes the pet the player's own; the assertion below makes sure of that
    // before the list is judged.
    ownPet.getVo().setOwnerVo(&t.role->getVo());
    ASSERT_TRUE(ownPet.isOwerPet());
    Livething& kept = t.monster(234, {0, 0, 599}, 5);
    // Builds the list without handing out an entry, so its content can be checked directly.
    t.tc().sortLivething(FindTargetType::All);
    ASSERT_EQ(t.tc().getSortData().size(), 1u) << "600 is the change-target distance itself";
    EXPECT_EQ(t.tc().getSortData()[0].id, kept.getClientID());
    (void)far;
}

// ---- nearest by kind and interaction

TEST(TargetChoice, NearestMonsterBySubType) {
    Targets t;
    Livething& collect = t.monster(300, {0, 0, 100}, 5);
    collect.getVo().setMonsterType(MonsterType::Collect);
    Livething& normal = t.monster(301, {0, 0, 200}, 5);
    // A dead monster stays eligible here, unlike in the tab cycle, where dead entries are skipped.
    normal.getVo().setDead(true);
    Livething& far = t.monster(302, {10000, 0, 0}, 5);
    far.getVo().setMonsterType(MonsterType::Crash);
    EXPECT_EQ(t.tc().getNearestMonsterBySubType(), &collect) << "any sub-type";
    const std::vector<MonsterType> normals{MonsterType::Normal};
    EXPECT_EQ(t.tc().getNearestMonsterBySubType(normals), &normal) << "the dead one counts";
    const std::vector<MonsterType> crash{MonsterType::Crash};
    EXPECT_EQ(t.tc().getNearestMonsterBySubType(crash), nullptr) << "10,000 away is out of the search";
    // Clearing the view mask does what death did not: the monster is no longer found.
    normal.getVo().setViewMask(0);
    EXPECT_EQ(t.tc().getNearestMonsterBySubType(normals), nullptr) << "not shown";
}

TEST(Interaction, TheHeightAndTheVolumeDecide) {
    Targets t;
    t.npc(400, {0, 150, 50}, 100);
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), nullptr) << "the NPC stands 150 higher";
    Livething& device = t.device(401, {0, 0, 60}, 60, 1);
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), &device) << "exactly at its volume";
    // Only the distance on the ground counts against the radius: 90 is within 100, while with the
    // height of 80 included it would be about 120. The NPC is also farther away than the device at
    // 60, so the kind goes before the distance.
    Livething& npc = t.npc(402, {0, 80, 90}, 100);
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), &npc) << "an NPC in reach goes before any device";
}

TEST(Interaction, ACollectableIsOfferedOnlyWhileItMayBeGathered) {
    Targets t;
    // The monster refers to this record through its special skill id. Its distance of 100 and the
    // monster's volume of 20 give a reach of 120.
    FightSkillVo::Data gather;
    gather.tid = 700;
    gather.distance = 100;
    t.skills().addFightSkillVo(gather, true);
    // 101402 is listed with the quests 101007 and 5010012.
    auto vo = std::make_unique<MonsterLivethingVo>();
    vo->setID(500);
    vo->setTid(101402);
    vo->setMonsterType(MonsterType::Collect);
    vo->setSpecialSkillID(700);
    vo->setPosition({0, 0, 110});
    Livething& herb = t.scene().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    herb.setVolume(20);
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), nullptr) << "no quest asks for it";
    // The herb at 110 was in reach all along; accepting a quest whose subtask names its 101402 is
    // the only thing that changes.
    t.app.module<TaskManager>().setAcceptTaskData(TaskVo(5010012, TaskConst::TaskState::Revice, {SubTaskVo(101402)}));
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), &herb);
    herb.getVo().setPosition({0, 0, 120});
    EXPECT_EQ(t.tc().getNearestInteractiveObj(), nullptr) << "the reach is below cast distance plus volume";
}

TEST(TargetChoice, ASearchSeesTheSceneAsItIsWhenItStarts) {
    Targets t;
    t.scoutSkill(1, {600, 200});
    Livething& enemy = t.player(120, {0, 0, 100}, 2, 5);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), &enemy);
    // A safe scene makes no player hostile: what the last search gathered is not kept.
    t.setScene(SceneConst::SceneType::Normal, true);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), nullptr);
    // The scene flag is cleared again, so that the faction alone can be the reason for the next
    // empty result.
    t.setScene(SceneConst::SceneType::Normal, false);
    t.own().setCamp(2);
    EXPECT_EQ(t.tc().getNearestTarget(nullptr, 1), nullptr) << "the same faction, the player's facts asked again";
}

TEST(TargetList, AnIgnoredTargetOfAManyTargetSkillTakesNoPlace) {
    Targets t;
    SkillBaseVo::Data base;
    base.tid = 1;
    base.resultType = SkillConst::ResultType::Enemy;
    base.needToMoveTarget = true;
    base.moveAble = true;
    FightSkillVo::Data fight;
    fight.tid = 1;
    fight.radius = 1000;
    fight.scoutDisData = {600, 200};
    fight.count = 3;
    t.skill(base, fight);
    // Behind the player, out of the dash's fan: the area still covers it.
    Livething& behind = t.monster(130, {0, 0, -300}, 5);
    t.monster(131, {0, 0, 400}, 5);
    t.monster(132, {0, 0, 100}, 5);
    // The ignored target is 300 away and the area reaches 1000, with room for three, yet it does
    // not return through the area search either. The other two follow by distance, 100 before 400.
    EXPECT_EQ(ids(t.tc().getTargetList(1, *t.role, {0, 0, 1}, &behind, std::nullopt)),
              (std::vector<int64_t>{132, 131}));
}
