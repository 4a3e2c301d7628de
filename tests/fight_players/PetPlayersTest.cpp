/*
 * Checks the pets' attack and hit players by skill id: which classes and rows exist, when a hit
 * shows, which effects and bolts play, and when a player returns to the pool. PetStage sets up two
 * pets and three monsters, and its cast method builds the record that a test plays. Playing a
 * record through the stage runs the hit side; tests of the cast call playAttack first with the
 * same record. Results are read from the trace, whose times are compared with the stage clock
 * taken just before the play. The table of member rows covers the plain timed hits, while the
 * later tests cover links, reuse, invalidation and missing targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fight_players/HitSupport.h"
#include "FightProtocol.pb.h"
#include "game/effect/FightEffect.h"
#include "game/fight/PetFightController.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/players/hitPlayers/HitPlayer_20186.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/vo/LivethingVo.h"

using LivethingConst::LivethingType;
namespace HurtType = FightConsts::HurtType;

namespace {

// Every effect the pets' members name, as the stage's effect table has them: casts and hits
// play once, projectiles fly, the links carry their named ends.
StageOptions petEffects() {
    StageOptions o;
    // Builds one line of the effect table as text, for example [521] = { resource =
    // "stage/fx_link", dirtype = 1, loop = 1 }, followed by a comma.
    auto row = [&](int64_t id, const char* resource, int dirType, int loop) {
        o.effectRows += "[" + std::to_string(id) + "] = { resource = \"" + resource +
                        "\", dirtype = " + std::to_string(dirType) + ", loop = " + std::to_string(loop) + " },\n";
    };
    for (int64_t id :
         {67,  507, 509, 520, 522, 523, 535, 536, 537, 546, 548, 549, 550, 555, 557, 559, 560, 565, 566, 567,
          568, 569, 575, 577, 578, 580, 680, 682, 683, 684, 690, 692, 693, 695, 700, 704, 707, 709, 711, 715,
          716, 717, 718, 720, 721, 722, 723, 724, 725, 726, 728, 730, 731, 733, 734, 735, 736, 737, 739, 1202}) {
        row(id, "stage/fx_once", 1, 0);
    }
    // 506 and 508 are casts too: a flight outlasts them.
    for (int64_t id : {506, 508, 552, 576, 579, 681, 691, 694, 708, 727, 732}) {
        row(id, "stage/fx_ball", 2, 1);
    }
    // The links loop, so they do not end by themselves: the player that started one has to stop
    // it, or its request stays open.
    row(521, "stage/fx_link", 1, 1);
    row(710, "stage/fx_beam", 1, 1);
    row(729, "stage/fx_beam", 1, 1);
    // The link needs a real child named hit_body, because the player looks that end up by name and
    // ties it to the target's chest. It starts 300 units out, so a test can tell whether it was
    // moved.
    o.files.emplace_back(
        "effect/bin/stage/fx_link.effect",
        R"({"duration": 1, "elements": [{"name": "link"}, {"name": "hit_body", "position": [0, 0, 300]}]})");
    return o;
}

double petPlayersTestDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// A time after a timed launch and a flight: each ends in the first frame after it is due.
bool petPlayersTestNearFlight(int64_t measured, int64_t due) { return measured >= due - 5 && measured <= due + 100; }

// The own role's pet (whose hits show their texts) beside another player's, and three monsters
// in a row before them.
struct PetStage : HitStage {
    PetStage() : HitStage(petEffects()) {
        owner = &actor(102, LivethingConst::Player, 0, 1000);
        pet = &ownedBy(301, LivethingConst::Pet, role(), 1000, 1000);
        otherPet = &ownedBy(302, LivethingConst::Pet, *owner, -1000, 1000);
        // A pet's one fire node, in front of its chest.
        node(*pet, "fire_point_R", {0, 120, 60});
        node(*otherPet, "fire_point_R", {0, 120, 60});
        // The monsters get ids 201 to 203 at x 1000, 1100 and 1200, all at z 1600. The first
        // stands 600 units straight ahead of the own pet and is the nearest, which the flight
        // times below rely on.
        for (int i = 0; i < 3; ++i) {
            monsters.push_back(&actor(201 + i, LivethingConst::Monster, 1000 + 100 * i, 1600));
        }
    }
    // The record of a pet's cast at the first monster, striking the first `struck` monsters
    // with 100, 200, 300.
    ResultBuilder cast(int64_t skill, const Livething& caster, int struck = 1) {
        // Registered here so that a test can cast any skill id without preparing it. A test that
        // wants its own skill data has to register the id and add it to skills first.
        skill_(skill);
        ResultBuilder r = result(skill, caster).target(*monsters.front());
        for (int i = 0; i < struck; ++i) {
            // The monsters start at 1000, so hit points and amounts agree: 900 after 100, 800
            // after 200, 700 after 300. The different amounts also show which text belongs to
            // which monster.
            r.hurt(*monsters[static_cast<size_t>(i)], 900 - 100 * i, {{HurtType::HP, 100.0 * (i + 1)}});
        }
        return r;
    }
    void skill_(int64_t id) {
        // An id already in the set is left alone, so a second cast keeps the skill data of the
        // first, including data a test put there by hand.
        if (!skills.contains(id)) {
            skills.insert(id);
            skill(id);
        }
    }
    // The first text's time on the actor after `from`; none without one.
    std::optional<int64_t> firstTextAfter(const Livething& actor, int64_t from) {
        const std::vector<TraceLine> lines = textLines(actor);
        if (lines.empty()) {
            return std::nullopt;
        }
        return lines.front().ms - from;
    }

    // The time of the first trace line of the kind that starts with the text.
    std::optional<int64_t> when(std::string_view kind, std::string_view text) {
        for (const TraceLine& l : trace().lines()) {
            // Compares only the beginning of the line, so "681" finds a projectile line whatever
            // follows the id. A trace line shorter than the text is simply unequal, as substr
            // stops at its end.
            if (l.kind == kind && std::string_view(l.text).substr(0, text.size()) == text) {
                return l.ms;
            }
        }
        return std::nullopt;
    }

    Livething* owner = nullptr;
    Livething* pet = nullptr;
    Livething* otherPet = nullptr;
    std::vector<Livething*> monsters;
    std::set<int64_t> skills;
};

} // namespace

// ---- the rows that choose the members

TEST(PetPlayerRows, EverySkillOfAPetNamesItsMembersAndTheBaseOnTheOtherSide) {
    PetStage s;
    const PlayerDefine& define = s.module<PlayerDefine>();
    const FightPlayerClassRegistry& players = s.module<FightPlayerClassRegistry>();
    size_t attacks = 0;
    size_t hits = 0;
    // Walks the whole id range and not just the known skills, so a row without a class is found as
    // well as a class without a row.
    for (int64_t id = 20000; id < 20300; ++id) {
        const std::string own = std::to_string(id);
        const bool hasAttack = players.find("AttackPlayer_" + own) != nullptr;
        const bool hasHit = players.find("HitPlayer_" + own) != nullptr;
        auto row = define.Players.find(id);
        // An id with neither class must have no row either. Such ids are skipped, so they do not
        // count towards the totals below.
        if (!hasAttack && !hasHit) {
            EXPECT_EQ(row, define.Players.end()) << id;
            continue;
        }
        SCOPED_TRACE(id);
        ASSERT_NE(row, define.Players.end());
        attacks += hasAttack;
        hits += hasHit;
        // A skill with only a hit class has an empty attack name. 20171 is the one exception, with
        // "0" in that place.
        EXPECT_EQ(row->second.attack, hasAttack ? own : id == 20171 ? "0" : "");
        EXPECT_EQ(row->second.hit, hasHit ? own : "");
    }
    // The totals catch what the loop cannot: a member missing from both the registry and the rows
    // looks like an unused id there and passes.
    EXPECT_EQ(attacks, 48u);
    EXPECT_EQ(hits, 47u);
}

// ---- the members' values: one row per member with a timed hit

namespace {

// How a member's hit comes: after its wait, or its bolt's flight after the launch delay, to
// the target's hit node (homing bolts) or its chest (the others).
enum class Comes { Wait, Homing, Bolt };

// One expected hit. The wait is in milliseconds and the speed in units per second; bolt and speed
// matter only when the hit does not come by Wait. A hitEffect of 0 means that no effect plays.
struct MemberRow {
    int64_t skill;
    int64_t wait;
    int64_t hitEffect;
    Comes comes = Comes::Wait;
    int64_t bolt = 0;
    double speed = 0;
    // The node the hit effect lands on.
    const char* node = "bosom";
};

std::vector<MemberRow> memberRows() {
    std::vector<MemberRow> rows = {
        {20004, 300, 507, Comes::Homing, 552, 1200},
        {20014, 350, 507, Comes::Homing, 506, 1200},
        {20015, 350, 507, Comes::Homing, 508, 1200},
        {20116, 150, 523},
        {20118, 150, 523},
        {20165, 500, 577, Comes::Bolt, 576, 1000},
        {20166, 900, 580, Comes::Bolt, 579, 600, "hit"},
        {20172, 500, 682, Comes::Bolt, 681, 1000},
        {20175, 500, 695, Comes::Bolt, 694, 2000},
        {20176, 500, 692, Comes::Bolt, 691, 2000},
        {20185, 500, 709, Comes::Bolt, 708, 3000},
        {20195, 500, 728, Comes::Bolt, 727, 3000},
        {20198, 500, 1202, Comes::Bolt, 732, 1000},
    };
    // The delayed hits of the pet base.
    const std::vector<std::tuple<int64_t, int64_t, int64_t>> delayed = {
        {20100, 150, 509},  {20105, 250, 509}, {20106, 500, 509},   {20131, 500, 537}, {20132, 500, 537},
        {20134, 500, 537},  {20145, 230, 549}, {20146, 230, 549},   {20147, 660, 549}, {20148, 530, 549},
        {20152, 300, 560},  {20153, 300, 559}, {20154, 700, 560},   {20160, 500, 700}, {20161, 400, 700},
        {20163, 200, 700},  {20180, 400, 568}, {20181, 300, 568},   {20182, 500, 568}, {20183, 800, 568},
        {20188, 1000, 718}, {20189, 500, 718}, {20190, 630, 718},   {20191, 400, 725}, {20192, 500, 723},
        {20193, 500, 725},  {20194, 400, 0},   {20199, 1500, 1202}, {20200, 0, 736},
    };
    for (const auto& [skill, wait, effect] : delayed) {
        // Only the first three fields are given, so these rows keep the defaults: a hit by Wait,
        // no bolt, and the effect on the chest.
        rows.push_back({skill, wait, effect});
    }
    return rows;
}

} // namespace

TEST(PetMemberTable, EachMembersHitComesAtItsTimeWithItsEffectsAndItsBolt) {
    for (const MemberRow& row : memberRows()) {
        SCOPED_TRACE(row.skill);
        // A new stage for each row keeps the trace, the clock and the pools of one member out of
        // the next one's counts.
        PetStage s;
        Livething& target = *s.monsters.front();
        const int64_t start = s.now();
        s.play(s.cast(row.skill, *s.pet).build());
        ASSERT_TRUE(s.runUntilFree());
        int64_t due = row.wait;
        if (row.comes != Comes::Wait) {
            // The target stands still: the flight is the petPlayersTestDistance at the bolt's speed.
            const std::shared_ptr<engine::Node> to =
                row.comes == Comes::Homing ? target.getHitNode() : target.getBosomNode();
            // Distance over speed gives seconds, hence the factor 1000. At a speed of 1200, a path
            // of 600 units would add 500 ms to the launch wait.
            due += std::lround(petPlayersTestDistance(s.pet->getFireNode()->getWorldPosition(), to->getWorldPosition()) / row.speed *
                               1000);
            EXPECT_EQ(s.trace().count("projectile", std::to_string(row.bolt) + " on Root for Pet:301"), 1u);
        } else {
            EXPECT_EQ(s.trace().count("projectile"), 0u);
        }
        const std::optional<int64_t> text = s.firstTextAfter(target, start);
        ASSERT_TRUE(text.has_value());
        // A plain wait is held to the stage's own tolerance. A bolt gets the wider one, because
        // launch and arrival each round up to a frame.
        EXPECT_TRUE(row.comes == Comes::Wait ? HitStage::near(*text, due) : petPlayersTestNearFlight(*text, due))
            << *text << " for " << due;
        if (row.hitEffect > 0) {
            const std::string on = std::to_string(row.hitEffect) + " on " + row.node + " Monster:201";
            EXPECT_EQ(s.trace().count("played", on), 1u) << on;
        } else {
            EXPECT_EQ(s.trace().count("played", "0 "), 0u);
        }
        // Counts all effects regardless of id. Only the hit side was played, so a cast effect
        // turning up here would be an error, even for skills that have one.
        EXPECT_EQ(s.trace().count("played"), row.hitEffect > 0 ? 1u : 0u) << "nothing else plays";
        EXPECT_EQ(s.openRequests(), 0u);
    }
}

// ---- behaviour

TEST(PetHits, AWaitOfNoneShowsWithinTheCallAndTheLinkWaitsForTheNextTimerUpdate) {
    PetStage s;
    Livething& first = *s.monsters.front();
    s.play(s.cast(20200, *s.pet).build());
    EXPECT_EQ(s.textsOn(first), (std::vector<int64_t>{100})) << "within the call";

    // The texts are read from the trace, so the 100 of the first cast has to go before the second
    // one can be checked for showing nothing yet.
    s.trace().clear();
    s.play(s.cast(20115, *s.pet).build());
    EXPECT_TRUE(s.textsOn(first).empty());
    s.frames(1);
    EXPECT_EQ(s.textsOn(first), (std::vector<int64_t>{100}));
    const std::string fire = s.pet->getFireNode(true)->getName();
    ASSERT_EQ(s.trace().count("played", "521 on " + fire + " for Pet:301"), 1u);
    // The link's end follows the target's chest from the next frame on.
    engine::Effect* link = HitStage::lastEffectUnder(s.pet->getFireNode(true));
    ASSERT_NE(link, nullptr);
    std::shared_ptr<engine::Node> end = link->getChild("hit_body", true);
    ASSERT_NE(end, nullptr);
    // The end node keeps its place under the link but takes its position from the adopter. Moving
    // the target is therefore enough to move the end, as the next lines check.
    EXPECT_EQ(end->getAdopter(), first.getBosomNode());
    s.place(first, 1300, 1900);
    s.frames(1);
    EXPECT_LT(petPlayersTestDistance(end->getWorldPosition(), first.getBosomNode()->getWorldPosition()), 1e-6);
    EXPECT_TRUE(s.runUntilFree());
}

TEST(PetHits, TheFirstTargetBoltWithNobodyStruckShowsAt500AndResets2000Later) {
    PetStage s;
    const int64_t start = s.now();
    BaseHitPlayer& p = s.play(s.cast(20172, *s.pet, 0).build());
    // 450 ms is just short of the 500 ms wait. The player must still be held here, although there
    // is nobody to strike.
    s.advance(0.45);
    EXPECT_FALSE(p.getHasReset());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile"), 0u);
    const std::optional<int64_t> back = s.when("pool", "back hit 20172");
    ASSERT_TRUE(back.has_value());
    // 500 ms of wait plus 2000 ms until the reset gives 2500.
    EXPECT_TRUE(HitStage::near(*back - start, 2500)) << *back - start;
}

TEST(PetHits, TheFirstTargetBoltFliesOnceToTheFirstPresentTargetAndItsArrivalShowsEveryone) {
    PetStage s;
    // Listed first and placed only 300 units from the pet, half as far as the others. A bolt sent
    // to it by mistake would land clearly too early.
    Livething& gone = s.actor(299, LivethingConst::Monster, 1000, 1300);
    ResultBuilder r = s.cast(20172, *s.pet, 0);
    r.hurt(gone, 500, {{HurtType::HP, 50}});
    for (int i = 0; i < 3; ++i) {
        r.hurt(*s.monsters[static_cast<size_t>(i)], 900, {{HurtType::HP, 100.0 * (i + 1)}});
    }
    // Removed only after the record has taken it in, so the hurt list begins with an id that is no
    // longer in the scene.
    s.remove(gone);
    const int64_t start = s.now();
    s.play(r.build());
    ASSERT_TRUE(s.runUntilFree());
    ASSERT_EQ(s.trace().count("projectile", "681"), 1u);
    EXPECT_TRUE(HitStage::near(*s.when("projectile", "681") - start, 500));
    // It flew to the first of the three.
    const double flight =
        petPlayersTestDistance(s.pet->getFireNode()->getWorldPosition(), s.monsters.front()->getBosomNode()->getWorldPosition()) /
        1000 * 1000;
    const std::optional<int64_t> first = s.firstTextAfter(*s.monsters.front(), start);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(petPlayersTestNearFlight(*first, 500 + std::lround(flight))) << *first;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.textsOn(*s.monsters[static_cast<size_t>(i)]), (std::vector<int64_t>{100 * (i + 1)}));
        // The second and third monsters stand farther away, yet their texts carry the same time as
        // the first: one arrival shows the whole list.
        EXPECT_EQ(s.firstTextAfter(*s.monsters[static_cast<size_t>(i)], start), first) << "all on the one arrival";
    }
}

TEST(PetHits, TheBoltToEachTargetFliesThreeTimesAndEveryArrivalShowsTheWholeList) {
    PetStage s;
    const int64_t start = s.now();
    s.play(s.cast(20165, *s.pet, 3).build());
    ASSERT_TRUE(s.runUntilFree());
    const std::vector<TraceLine> bolts = s.trace().only("projectile");
    ASSERT_EQ(bolts.size(), 3u);
    for (const TraceLine& b : bolts) {
        EXPECT_EQ(b.text, "576 on Root for Pet:301");
        EXPECT_TRUE(HitStage::near(b.ms - start, 500));
    }
    // The nearest arrival shows every text; the later ones find them shown.
    const double nearest =
        petPlayersTestDistance(s.pet->getFireNode()->getWorldPosition(), s.monsters.front()->getBosomNode()->getWorldPosition());
    for (int i = 0; i < 3; ++i) {
        const Livething& m = *s.monsters[static_cast<size_t>(i)];
        EXPECT_EQ(s.textsOn(m), (std::vector<int64_t>{100 * (i + 1)}));
        // All three are measured against the path to the first monster, not their own, because the
        // first bolt to land shows all the texts.
        EXPECT_TRUE(petPlayersTestNearFlight(*s.firstTextAfter(m, start), 500 + std::lround(nearest)));
        // Three bolts land, but the hit effect plays once on each monster; the later arrivals must
        // not repeat it.
        EXPECT_EQ(s.trace().count("played", "577 on bosom " + FightPlayerStage::nameOf(m)), 1u);
    }
}

TEST(PetHits, TheSecondBirdAttacksBolt508FollowsItsTargetAndItsCastShowsNothing) {
    PetStage s;
    Livething& target = *s.monsters.front();
    std::shared_ptr<FightResultVo> record = s.cast(20015, *s.pet).build();
    ASSERT_TRUE(s.module<FightPlayerUtil>().playAttack(s.pet, &target, *record));
    EXPECT_EQ(s.trace().count("request"), 0u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    // Drops what the attack traced, so the projectile counted below can only come from the hit.
    s.trace().clear();
    const int64_t start = s.now();
    s.play(record);
    // The launch is due at 350 ms, so at 420 ms the bolt is flying and the target can step away
    // beneath it.
    s.advance(0.42);
    ASSERT_EQ(s.trace().count("projectile", "508 on Root for Pet:301"), 1u);
    EXPECT_TRUE(HitStage::near(*s.when("projectile", "508") - start, 350));
    // Aimed at the target's hit node at a bomb's speed, it follows the target that steps back,
    // landing well after it would have reached the old place.
    const double toOld =
        petPlayersTestDistance(s.pet->getFireNode()->getWorldPosition(), target.getHitNode()->getWorldPosition()) / 1200 * 1000;
    s.place(target, 1000, 2200);
    ASSERT_TRUE(s.runUntilFree());
    const std::optional<int64_t> text = s.firstTextAfter(target, start);
    ASSERT_TRUE(text.has_value());
    // Stepping back from z 1600 to 2200 adds about 600 units, some 500 ms at 1200 a second. Asking
    // for 300 ms more than the old path leaves room for frames and still rules out a landing at
    // the old place.
    EXPECT_GT(*text, 350 + std::lround(toOld) + 300) << *text;
    EXPECT_EQ(s.textsOn(target), (std::vector<int64_t>{100}));
}

// ---- the locked link

namespace {

// Adds a start time to the stage, so that the tests can measure from the lock. The start is taken
// before the play, because a player without a target may reset within that call.
struct LockedLinks : PetStage {
    // The raptor's cast at the first monster, striking it and the second.
    BaseHitPlayer& lock(int64_t skill = 20186) {
        start = now();
        return play(cast(skill, *pet, 2).build());
    }
    int64_t since() { return now() - start; }
    std::optional<int64_t> backAfter(int64_t skill) {
        const std::optional<int64_t> at = when("pool", "back hit " + std::to_string(skill));
        return at ? std::optional<int64_t>(*at - start) : std::nullopt;
    }
    int64_t start = 0;
};

} // namespace

TEST(PetLockedLink, TheLinkHoldsUntilTheTargetDiesItsImpactComesAt1500AndTheDeathShowsTheDamage) {
    struct Case {
        int64_t skill;
        int64_t link;
        int64_t impact;
    };
    for (const Case c : {Case{20186, 710, 711}, Case{20196, 729, 730}}) {
        SCOPED_TRACE(c.skill);
        LockedLinks s;
        Livething& target = *s.monsters.front();
        // The cast gives access to getEffect. Being a reference cast, it throws if the player is
        // of another type, so it also proves that 20196 runs on the class of 20186 or one derived
        // from it.
        auto& p = dynamic_cast<HitPlayer_20186&>(s.lock(c.skill));
        ASSERT_EQ(s.trace().count("played", std::to_string(c.link) + " on body Pet:301 for Pet:301"), 1u);
        ASSERT_TRUE(p.getEffect());
        std::shared_ptr<engine::Node> end = p.getEffect().getChild("hit_001");
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->getAdopter(), target.getBosomNode());
        s.frames(1);
        EXPECT_LT(petPlayersTestDistance(end->getWorldPosition(), target.getBosomNode()->getWorldPosition()), 1e-6);

        // Takes the clock just past 1500 ms. The impact has played by now while the damage is
        // still held back, since only the end of the lock shows it.
        s.advance(1.5);
        const std::optional<int64_t> impact = s.when("played", std::to_string(c.impact) + " on hit Monster:201");
        ASSERT_TRUE(impact.has_value());
        EXPECT_TRUE(HitStage::near(*impact - s.start, 1500));
        EXPECT_EQ(s.trace().count("played", std::to_string(c.impact)), 1u) << "once";
        EXPECT_TRUE(s.textsOn(target).empty());
        EXPECT_TRUE(s.textsOn(*s.monsters[1]).empty());

        s.advance(1.5);
        EXPECT_FALSE(p.getHasReset()) << "still locked at 3 s";
        // The death event ends the lock inside this call, so the checks below need no further
        // frame.
        target.getVo().setDead(true);
        EXPECT_TRUE(p.getHasReset());
        EXPECT_FALSE(p.getEffect()) << "the link stopped";
        EXPECT_EQ(s.textsOn(target), (std::vector<int64_t>{100}));
        // The second monster did not die, but its damage was held by the same lock and shows
        // together with the first one's.
        EXPECT_EQ(s.textsOn(*s.monsters[1]), (std::vector<int64_t>{200}));
        // A listener left on the target would call into a player that the pool may since have
        // given to another cast.
        EXPECT_EQ(target.getVo().listenerCount(LivethingVoEvent::DEAD), 0u);
        EXPECT_EQ(s.openRequests(), 0u);
        EXPECT_TRUE(s.runUntilFree());
    }
}

TEST(PetLockedLink, ASurvivingTargetKeepsThePlayerUntilTheInvalidationAndItsReset8000Later) {
    LockedLinks s;
    BaseHitPlayer& p = s.lock();
    s.advance(10);
    EXPECT_FALSE(p.getHasReset());
    // Ten seconds of holding still leave exactly one player in use: the lock has no time limit of
    // its own.
    EXPECT_EQ(s.fightManager().inUsePlayerCount(20186), 1u);
    s.fightManager().clearAttackIngAndHitIngPlayer();
    const int64_t invalidAt = s.since();
    // A death after the invalidation ends nothing early: the reset comes on its own timer too.
    ASSERT_TRUE(s.runUntilFree());
    const std::optional<int64_t> back = s.backAfter(20186);
    ASSERT_TRUE(back.has_value());
    // The locked link waits 8000 ms after an invalidation, where the simple pet hits in these
    // tests reset after 2000.
    EXPECT_TRUE(HitStage::near(*back - invalidAt, 8000)) << *back - invalidAt;
    EXPECT_EQ(s.textsOn(*s.monsters.front()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.monsters.front()->getVo().listenerCount(LivethingVoEvent::DEAD), 0u);
}

TEST(PetLockedLink, WithoutATargetToLockOnItResetsAtOnceShowingTheDamage) {
    struct Case {
        const char* what;
        std::function<void(LockedLinks&, ResultBuilder&)> edit;
    };
    const std::vector<Case> cases = {
        {"no target named", [](LockedLinks&, ResultBuilder& r) { r.noTarget(); }},
        {"the target hidden", [](LockedLinks& s, ResultBuilder&) { s.monsters.front()->getVo().setViewMask(0); }},
        {"the raptor gone", [](LockedLinks& s, ResultBuilder&) { s.remove(*s.pet); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LockedLinks s;
        ResultBuilder r = s.cast(20186, *s.pet, 2);
        // The edit has to come before the build, as it may change the record itself, or remove or
        // hide an actor that the player will look for.
        c.edit(s, r);
        const bool raptorThere = s.find(301, LivethingConst::Pet) != nullptr;
        BaseHitPlayer& p = s.play(r.build());
        EXPECT_TRUE(p.getHasReset());
        // Nothing is held back; the texts show while the own raptor is there to have cast it.
        EXPECT_EQ(s.monsters[1]->getVo().getDelayHurtCount(), 0u);
        // The second monster was struck down to 800, and the shown value must match at once
        // although no lock ever started.
        EXPECT_EQ(s.monsters[1]->getVo().getShowHP(), 800);
        if (raptorThere) {
            EXPECT_EQ(s.textsOn(*s.monsters[1]), (std::vector<int64_t>{200}));
        }
        // Neither link nor impact may play, because the reset comes before any effect is started.
        EXPECT_EQ(s.trace().count("played"), 0u);
        EXPECT_EQ(s.monsters.front()->getVo().listenerCount(LivethingVoEvent::DEAD), 0u);
        // The player is back in the pool within the same call, without waiting for a timer.
        EXPECT_EQ(s.fightManager().inUsePlayerCount(), 0u);
    }
}

TEST(PetLockedLink, ATargetGoneWithoutDyingEndsTheLockAtTheImpact) {
    LockedLinks s;
    BaseHitPlayer& p = s.lock();
    s.advance(0.5);
    s.remove(*s.monsters.front());
    // 500 ms and 900 ms make 1400, shortly before the impact. The target's disappearance alone has
    // not ended the lock.
    s.advance(0.9);
    EXPECT_FALSE(p.getHasReset());
    ASSERT_TRUE(s.runUntilFree(2));
    const std::optional<int64_t> back = s.backAfter(20186);
    ASSERT_TRUE(back.has_value());
    // The impact timer finds no target at 1500 ms and ends the lock there. Without that, the
    // player would wait for a death that can no longer come.
    EXPECT_TRUE(HitStage::near(*back, 1500)) << *back;
    EXPECT_EQ(s.trace().count("played", "711"), 0u);
    EXPECT_EQ(s.textsOn(*s.monsters[1]), (std::vector<int64_t>{200})) << "the rest of the damage shows then";
    EXPECT_EQ(s.openRequests(), 0u);
}

TEST(PetLockedLink, ADeathReachesOnlyTheCastThatLockedOnIt) {
    LockedLinks s;
    auto& p = dynamic_cast<HitPlayer_20186&>(s.lock());
    // Invalidated and reset, the same instance locks on the second monster.
    p.reset();
    ResultBuilder again =
        s.result(20186, *s.pet).target(*s.monsters[1]).hurt(*s.monsters[1], 700, {{HurtType::HP, 300}});
    // The test means something only if the pool hands out the same instance again, so this is
    // checked by address.
    ASSERT_EQ(&s.play(again.build()), &p);
    // If the listener of the first lock had survived the reset, this death would end the second
    // cast.
    s.monsters.front()->getVo().setDead(true);
    EXPECT_FALSE(p.getHasReset()) << "the first target's death is not this cast's";
    s.monsters[1]->getVo().setDead(true);
    EXPECT_TRUE(p.getHasReset());
    // The 200 was shown when the first cast was cut short, the 300 when the second target died.
    EXPECT_EQ(s.textsOn(*s.monsters[1]), (std::vector<int64_t>{200, 300}));
    EXPECT_TRUE(s.runUntilFree());
}

// ---- the casts

TEST(PetCasts, OnlyTheOwnTortoiseIsLockedByItsServerCastAndNeitherShowsACast) {
    PetStage s;
    s.skill(20219, [](SkillBaseVo::Data& base, FightSkillVo::Data&) {
        base.lockTime = 1200;
        base.horseLockTime = 3000;
    });
    // Marks the skill as registered, so that cast does not register it again and replace the lock
    // times set above.
    s.skills.insert(20219);
    struct Case {
        Livething* tortoise;
        bool locked;
    };
    for (const Case& c : {Case{s.pet, true}, Case{s.otherPet, false}}) {
        SCOPED_TRACE(FightPlayerStage::nameOf(*c.tortoise));
        std::shared_ptr<FightResultVo> record = s.cast(20219, *c.tortoise).build();
        ASSERT_TRUE(s.module<FightPlayerUtil>().playAttack(c.tortoise, s.monsters.front(), *record));
        EXPECT_EQ(c.tortoise->getVo().getIsAttackLock(), c.locked);
        // The lock takes lockTime, 1200, and not the 3000 of horseLockTime. The other player's
        // tortoise gets no lock, so its time stays 0.
        EXPECT_EQ(c.tortoise->getVo().getAttackLockTime(), c.locked ? 1200 : 0);
    }
    EXPECT_EQ(s.trace().count("request"), 0u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    EXPECT_TRUE(s.runUntilFree());
}

TEST(PetCasts, TheGreatEaglesHumanFormCastsInTheSceneAndBothFormsHitAlike) {
    struct Case {
        int64_t skill;
        size_t casts;
    };
    // The casts field is the number of cast effects expected: 20115 shows none, 20117 one in the
    // scene. From the hit on, both must behave the same.
    for (const Case c : {Case{20115, 0}, Case{20117, 1}}) {
        SCOPED_TRACE(c.skill);
        PetStage s;
        std::shared_ptr<FightResultVo> record = s.cast(c.skill, *s.pet).build();
        ASSERT_TRUE(s.module<FightPlayerUtil>().playAttack(s.pet, s.monsters.front(), *record));
        EXPECT_EQ(s.trace().count("played", "520 on Root for Pet:301"), c.casts);
        // Checked before the hit is played, so the requests counted here belong to the cast alone.
        EXPECT_EQ(s.trace().count("request"), c.casts);
        s.play(record);
        s.frames(1);
        EXPECT_EQ(s.trace().count("played", "521 on fire_point_R for Pet:301"), 1u);
        EXPECT_EQ(s.trace().count("played", "522 on bosom Monster:201"), 1u);
        EXPECT_EQ(s.textsOn(*s.monsters.front()), (std::vector<int64_t>{100}));
        EXPECT_TRUE(s.runUntilFree());
    }
}

TEST(PetCasts, TheBirdsSkillCastStandsAtItsFireNodeFacingAwayAndNothingWithoutOne) {
    for (bool fireNode : {true, false}) {
        SCOPED_TRACE(fireNode);
        PetStage s;
        Livething& bird = s.actor(303, LivethingConst::Pet, 0, 0);
        if (fireNode) {
            s.node(bird, "fire_point_R", {0, 90, 40});
        }
        std::shared_ptr<FightResultVo> record = s.cast(20004, bird).aim(0, 600).build();
        // The attack reports success in both rounds; without a fire node only the effect is left
        // out.
        ASSERT_TRUE(s.module<FightPlayerUtil>().playAttack(&bird, s.monsters.front(), *record));
        EXPECT_EQ(s.trace().count("played", "67 on Root for Pet:303"), fireNode ? 1u : 0u);
        if (fireNode) {
            engine::Effect* cast = HitStage::lastEffectUnder(s.sceneRoot());
            ASSERT_NE(cast, nullptr);
            EXPECT_LT(petPlayersTestDistance(cast->getWorldPosition(), bird.getFireNode()->getWorldPosition()), 1e-6);
            // The aim lies at z 600 from a bird at z 0, which is the direction (0, 0, 1). The
            // effect must point the opposite way.
            EXPECT_LT(petPlayersTestDistance(cast->getWorldDirection(), {0, 0, -1}), 1e-6);
        }
        EXPECT_TRUE(s.runUntilFree());
    }
}

TEST(PetCasts, TheSnowLeopardRushesToTheMovePointInsteadOfAttacking) {
    PetStage s;
    // The skill asks for an attack action, so the missing doAttack below is due to the member
    // replacing it with the rush.
    s.skill(20202, [](SkillBaseVo::Data&, FightSkillVo::Data& fight) { fight.needPlayAttackAction = true; });
    s.skills.insert(20202);
    std::shared_ptr<FightResultVo> record = s.cast(20202, *s.pet).moveTo(1000, 1560).build();
    ASSERT_TRUE(s.module<FightPlayerUtil>().playAttack(s.pet, s.monsters.front(), *record));
    EXPECT_EQ(s.trace().count("action", "Pet:301 doRush 20202"), 1u);
    EXPECT_EQ(s.trace().count("action", "Pet:301 doAttack"), 0u);
    EXPECT_EQ(s.trace().count("played", "737 on body Pet:301"), 1u);
    // 560 at a rider's speed.
    s.advance(560 / MoveConst::MOVE_SPEED_HORSE + 0.05);
    EXPECT_EQ(s.pet->getPosition().z, 1560);
    EXPECT_TRUE(s.runUntilFree());
}

// ---- the roads of a seen pet cast

TEST(PetRoads, TheOwnPetAndAnotherPlayersPetArePlayedAlikeFromTheSeenPacket) {
    for (bool own : {true, false}) {
        SCOPED_TRACE(own ? "own pet" : "another's pet");
        PetStage s;
        // No call to cast happens here, so the skill has to be registered by hand before the
        // packet names it.
        s.skill_(20100);
        // The own pet strikes a monster, another player's pet the own role.
        Livething& pet = own ? *s.pet : *s.otherPet;
        Livething& target = own ? *s.monsters.front() : s.role();
        FightProtocol::SC_FIGHT_SEE_PET_SKILL msg;
        msg.set_attack_id(pet.getID());
        msg.set_attack_type(pet.getType());
        msg.set_attack_x(static_cast<int32_t>(pet.getPosition().x));
        msg.set_attack_z(static_cast<int32_t>(pet.getPosition().z));
        msg.set_target_x(static_cast<int32_t>(target.getPosition().x));
        msg.set_target_z(static_cast<int32_t>(target.getPosition().z));
        msg.set_move_x(static_cast<int32_t>(pet.getPosition().x));
        msg.set_move_z(static_cast<int32_t>(pet.getPosition().z));
        msg.set_skill_id(20100);
        pt::pt_fight_hurt* hurt = msg.add_hurt_list();
        hurt->set_id(target.getID());
        hurt->set_type(target.getType());
        // The packet carries the remaining hit points beside the amount: 900 left after 100, which
        // the last check finds on the target.
        hurt->set_hp(900);
        pt::pt_hurt_result* amount = hurt->add_hurt_result_list();
        amount->set_type(HurtType::HP);
        amount->set_value(100);
        amount->set_index(1);
        msg.set_target_id(target.getID());
        msg.set_target_type(target.getType());
        const int64_t start = s.now();
        // One call handles both halves: the cast effect has played when it returns, and the hit
        // follows on its timer.
        s.module<PetFightController>().onSeePetFightHandler(msg);
        const std::string name = FightPlayerStage::nameOf(pet);
        EXPECT_EQ(s.trace().count("played", "506 on body " + name + " for " + name), 1u);
        ASSERT_TRUE(s.runUntilFree());
        // The same 150 ms that the member table expects for 20100, so the packet does not change
        // the timing.
        EXPECT_TRUE(HitStage::near(*s.firstTextAfter(target, start), 150));
        EXPECT_EQ(s.trace().count("played", "509 on bosom " + FightPlayerStage::nameOf(target) + " for " + name), 1u);
        EXPECT_EQ(target.getVo().getHp(), 900);
    }
}

// ---- what never started ends in the reset

TEST(PetHits, AMemberWithNobodyToShowItOnStillShowsTheHitAndResets) {
    struct Case {
        int64_t skill;
        // Until the hit: the wait before the bolts, the link or the mark would start.
        int64_t wait;
    };
    // Where the wait is 0, the member looks for its targets at once, before any launch delay.
    // 20004, for instance, launches at 300 ms with a target, but ends here as if it had no wait.
    const std::vector<Case> cases = {
        {20004, 0},   {20014, 0},   {20015, 0},   {20165, 500}, {20166, 900}, {20115, 0},   {20117, 0},
        {20171, 500}, {20172, 500}, {20175, 500}, {20176, 500}, {20185, 500}, {20195, 500}, {20198, 500},
    };
    for (const Case& c : cases) {
        for (bool empty : {true, false}) {
            SCOPED_TRACE(std::to_string(c.skill) + (empty ? ": nobody struck" : ": nobody struck is here"));
            PetStage s;
            ResultBuilder r = s.cast(c.skill, *s.pet, 0);
            if (!empty) {
                Livething& gone = s.actor(299, LivethingConst::Monster, 1000, 1300);
                r.hurt(gone, 500, {{HurtType::HP, 50}});
                // The target is in the record but gone from the scene, so the member has to cope
                // with a list that is filled and still yields nobody.
                s.remove(gone);
            }
            const int64_t start = s.now();
            s.play(r.build());
            // The limit leaves 200 ms beyond the expected reset: for 20172 that is 2.7 s, with the
            // reset due at 2.5 s.
            ASSERT_TRUE(s.runUntilFree(c.wait / 1000.0 + 2.2));
            const std::optional<int64_t> back = s.when("pool", "back hit " + std::to_string(c.skill));
            ASSERT_TRUE(back.has_value());
            EXPECT_TRUE(HitStage::near(*back - start, c.wait + 2000)) << *back - start;
            EXPECT_EQ(s.trace().count("projectile"), 0u);
            EXPECT_EQ(s.openRequests(), 0u);
        }
    }
}

TEST(PetHits, ABoltArrivingForAReusedPlayerShowsNothingOfTheNewerCast) {
    PetStage s;
    Livething& near = *s.monsters.front();
    // At z 2900 it stands 1900 units from the pet, so its bolt needs well over a second longer
    // than the one to the near monster.
    Livething& far = s.actor(204, LivethingConst::Monster, 1000, 2900);
    BaseHitPlayer& p = s.play(s.cast(20172, *s.pet).build());
    // The bolt left at 500 ms and is still flying at 600, so its arrival will fall into the time
    // of the next cast.
    s.advance(0.6);
    ASSERT_EQ(s.trace().count("projectile", "681"), 1u);
    // Cut short while its bolt flies, and taken again for a bolt to the far one.
    p.reset();
    EXPECT_EQ(s.textsOn(near), (std::vector<int64_t>{100}));
    const int64_t again = s.now();
    // Built with result and not with cast, which would name the first monster as the target again.
    ResultBuilder r = s.result(20172, *s.pet).target(far).hurt(far, 700, {{HurtType::HP, 300}});
    ASSERT_EQ(&s.play(r.build()), &p);
    ASSERT_TRUE(s.runUntilFree());
    const double flight =
        petPlayersTestDistance(s.pet->getFireNode()->getWorldPosition(), far.getBosomNode()->getWorldPosition()) / 1000 * 1000;
    const std::optional<int64_t> text = s.firstTextAfter(far, again);
    ASSERT_TRUE(text.has_value());
    // The old bolt lands long before the new one. If its arrival were taken for the current cast,
    // the far monster's text would come more than a second too early.
    EXPECT_TRUE(petPlayersTestNearFlight(*text, 500 + std::lround(flight))) << *text << ": the first bolt showed it";
    // The near monster's text came from the reset, and the late arrival of its own bolt must not
    // add a second one.
    EXPECT_EQ(s.textsOn(near), (std::vector<int64_t>{100}));
}
