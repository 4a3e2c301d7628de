/*
 * Checks the hit side of the boss skills, first the registered classes and their settings against
 * a table, then their behaviour on a stage with the own role, a boss and a second monster. A test
 * builds a result with cast(), plays it, lets frames run and reads texts, effects, projectiles and
 * pool returns from the trace, with times relative to a noted start. The table also feeds the
 * stage: its hit effect ids become the effect rows the stage is built with. A test that needs its
 * own skill record registers it and enters the id in skills before cast(), which would otherwise
 * register the skill again without the change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SkillPlayerSupport.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/hitPlayers/HitPlayer_900101.h"
#include "game/fight/players/hitPlayers/HitPlayer_91575.h"
#include "game/fight/players/hitPlayers/HitPlayer_930001.h"
#include "game/fight/players/hitPlayers/HitPlayer_9901.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/vo/LivethingVo.h"

namespace HurtType = FightConsts::HurtType;

namespace {

// A member's constructor values as the tables give them; `base` is the line it is registered on
// (empty for a class line).
struct BossRow {
    int64_t id;
    const char* base;
    // Compared with isNeedPlayHitEffect. Several rows have it off and still name a hit effect,
    // such as 9017 with 4703, so the two values have to be read separately.
    bool on;
    int64_t hit;
    bool attach = true;
    bool bosom = true;
    // The resetTime in milliseconds. 930001 and 9901 differ from the default, with 12000 and 8000.
    int64_t reset = 2000;
};

// Built once, on the first call, and shared from then on by the table test and bossEffects(). A
// new row with a hit effect gets its effect row on the stage without further work.
const std::vector<BossRow>& bossRows() {
    static const std::vector<BossRow> rows = [] {
        std::vector<BossRow> r = {
            {9001, "", true, 0},         {930002, "", false, 0},     {9024, "", false, 0},
            {9002, "", false, 0},        {9003, "", true, 123},      {900001, "", false, 0},
            {930001, "", false, 21002, true, true, 12000},           {90200, "", true, 4521},
            {91575, "", false, 0},       {93510, "", false, 0},      {91571, "", false, 0},
            {95630, "", true, 4799, false, false},                   {900101, "", true, 6022},
            {9016, "", true, 4701},      {9017, "", false, 4703},    {9866, "HitPlayer_9017", false, 4970},
            {9901, "", false, 0, true, true, 8000},                  {92401, "BaseHitPlayer", false, 0},
        };
        // Short form for members that have isNeedPlayHitEffect on and the default reset time, so a
        // row needs just the id, the hit effect and the two placement flags.
        struct Only {
            int64_t id;
            int64_t hit;
            bool attach;
            bool bosom;
        };
        const Only only[] = {
            {90210, 4522, true, true},   {90220, 4523, true, true},   {90230, 4524, true, true},
            {90310, 4535, true, true},   {90400, 4545, true, true},   {90410, 4546, true, true},
            {90450, 4564, true, true},   {90460, 4565, true, true},   {91000, 4555, true, true},
            {91101, 4567, true, true},   {91201, 4578, true, true},   {91210, 4578, true, true},
            {91301, 4588, true, true},   {91500, 4574, true, true},   {91551, 4584, true, true},
            {91590, 4624, true, true},   {91602, 4624, true, true},   {91610, 4624, true, true},
            {91701, 4629, true, true},   {91801, 4634, true, true},   {91900, 4640, true, true},
            {92000, 4594, true, true},   {92100, 4599, true, true},   {92202, 4604, true, true},
            {92301, 4609, true, true},   {92320, 4610, true, true},   {92500, 4646, true, true},
            {92510, 4643, false, false}, {92700, 4652, true, true},   {93400, 4674, true, true},
            {93410, 4675, true, true},   {93900, 4719, true, true},   {94000, 4724, true, true},
            {94100, 4729, true, true},   {94200, 4734, true, true},   {94321, 4740, true, false},
            {94400, 4745, true, true},   {95001, 4770, true, true},   {95200, 4790, false, true},
            {95210, 4792, false, false}, {95300, 4779, true, true},   {95501, 4788, true, true},
            {95600, 4800, true, true},   {95701, 4806, true, true},   {95730, 4805, false, false},
            {95810, 4809, false, false}, {95830, 4812, false, false}, {96700, 4848, false, false},
            {96910, 4860, false, false}, {97000, 4862, false, false}, {97010, 4866, false, false},
        };
        for (const Only& o : only) {
            // These two are registered on the line of HitPlayer_95630, which shows its effect at
            // the caster; the others in this list sit on BaseHitPlayer.
            const bool atCaster = o.id == 95730 || o.id == 95830;
            r.push_back({o.id, atCaster ? "HitPlayer_95630" : "BaseHitPlayer", true, o.hit, o.attach, o.bosom});
        }
        return r;
    }();
    return rows;
}

StageOptions bossEffects() {
    StageOptions o;
    auto row = [&](int64_t id, const char* resource, int dirType, int loop) {
        o.effectRows += effectRow(id, resource, dirType, loop);
    };
    // Looping effects for things in flight: the tests below find 4700 on the spears, 4969 on the
    // bomb and 6020 on the magic ball.
    for (int64_t id : {4700, 4702, 4969, 6020}) {
        row(id, "stage/fx_ball", 2, 1);
    }
    row(4945, "stage/fx_beam", 1, 1);
    row(21002, "stage/fx_loop", 1, 1);
    // A set, because ids repeat: 4624 belongs to three rows of the table, and 4701 is both listed
    // here and named by 9016. Each id must give one effect row.
    std::set<int64_t> once = {123, 4701, 4703, 4946, 4970, 6022, 21001};
    for (const BossRow& r : bossRows()) {
        // 0 means no hit effect. 21002 already has its looping row above and would otherwise get a
        // second one that plays once.
        if (r.hit > 0 && r.hit != 21002) {
            once.insert(r.hit);
        }
    }
    for (int64_t id : once) {
        row(id, "stage/fx_once", 1, 0);
    }
    return o;
}

// A boss 1,000 before the own role, with its fire nodes and its other hit node; a second
// monster beside the role.
struct BossStage : SkillStage {
    // The effect rows go in through the base constructor, so they are in place before an actor or
    // a cast exists.
    BossStage() : SkillStage(bossEffects()) {
        caster = &actor(201, LivethingConst::Monster, 0, 1000);
        node(*caster, "fire_node", {0, 100, 50});
        node(*caster, "fire_point_R", {30, 100, 50});
        node(*caster, "weapon_right_node", {40, 120, 20});
        other = &actor(202, LivethingConst::Monster, 600, 0);
    }
    // Registers the skill on first use and then builds a result from the boss to the own role. The
    // second monster joins with a value of 200 when both is set. The builder comes back
    // unfinished, so a test can empty or extend the hurt list before build(). The caster is
    // dereferenced here, so a test that removes it has to cast first.
    ResultBuilder cast(int64_t skill, bool both = false, double value = 100) {
        if (!skills.contains(skill)) {
            skills.insert(skill);
            this->skill(skill);
        }
        ResultBuilder r = result(skill, *caster).target(role());
        r.hurt(role(), 900, {{HurtType::HP, value}});
        if (both) {
            r.hurt(*other, 800, {{HurtType::HP, 200}});
        }
        return r;
    }
    // Milliseconds from the given start to the actor's first text, or nothing if no text was
    // shown, so callers check the value before using it.
    std::optional<int64_t> firstText(const Livething& actor, int64_t from) {
        const std::vector<TraceLine> lines = textLines(actor);
        return lines.empty() ? std::nullopt : std::optional<int64_t>(lines.front().ms - from);
    }
    std::vector<int64_t> textTimes(const Livething& actor, int64_t from) {
        std::vector<int64_t> out;
        for (const TraceLine& l : textLines(actor)) {
            out.push_back(l.ms - from);
        }
        return out;
    }
    // Gives the first return found in the trace. A test that plays the same skill twice has to
    // clear the trace in between to get the second one.
    std::optional<int64_t> backAt(int64_t skill, int64_t from) {
        const std::vector<int64_t> t = times("pool", "back hit " + std::to_string(skill), from);
        return t.empty() ? std::nullopt : std::optional<int64_t>(t.front());
    }

    Livething* caster = nullptr;
    Livething* other = nullptr;
    std::set<int64_t> skills;
};

} // namespace

// ---- the members and their lines

TEST(BossHitPlayersTable, EveryMemberHasTheValuesAndTheLineOfItsTable) {
    BossStage s;
    const FightPlayerClassRegistry& players = s.module<FightPlayerClassRegistry>();
    const PlayerDefine& define = s.module<PlayerDefine>();
    for (const BossRow& row : bossRows()) {
        const std::string name = "HitPlayer_" + std::to_string(row.id);
        SCOPED_TRACE(name);
        // The class is looked up by name, and the assertion stops the test before a missing class
        // is dereferenced.
        const FightPlayerClassRegistry::PlayerClass* cls = players.find(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->base, row.base);
        ASSERT_TRUE(define.Players.contains(row.id));
        EXPECT_EQ(define.Players.at(row.id).hit, std::to_string(row.id));
        // The instance comes from the registered factory, so the settings read next are those the
        // constructor left, before any play could change them.
        std::unique_ptr<FightPlayer> made = cls->make(s.ctx());
        // A cast to a reference throws when the class does not derive from BaseHitPlayer, so a
        // wrong registration fails here instead of comparing unrelated values.
        const HitSettings v = dynamic_cast<BaseHitPlayer&>(*made).settings();
        EXPECT_EQ(v.isNeedPlayHitEffect, row.on);
        EXPECT_EQ(v.hitEffectId, row.hit);
        EXPECT_EQ(v.isEffectAttachRoot, row.attach);
        EXPECT_EQ(v.isHitBosom, row.bosom);
        EXPECT_EQ(v.resetTime, row.reset);
    }
    // Only the hit side: the charge keeps its attack line, 93510 the base attack player.
    EXPECT_EQ(define.Players.at(91575).attack, "91575");
    EXPECT_EQ(define.Players.at(93510).attack, "");
}

// ---- the timelines

TEST(BossHitPlayersTimeline, EachMemberShowsItsHitAndResetsAtItsTime) {
    struct Case {
        const char* name;
        int64_t skill;
        // Has to be given in each case, since the check below dereferences it without asking.
        std::optional<int64_t> hitAt;
        int64_t resetAt;
        std::optional<int64_t> hitDelay = std::nullopt;
        // The split members show 100 in four strikes.
        size_t texts = 1;
    };
    // In most rows the reset follows the hit by the resetTime: 600 + 2000 for 9001, 1400 + 12000
    // for 930001. The exceptions are 9002, which hits as it resets, 9003, which does both at 0,
    // and the split members 91571 and 93510, whose 2000 counts from the start and not from their
    // first strike at 50.
    const std::vector<Case> cases = {
        {"9001", 9001, 600, 2600},
        {"930002", 930002, 500, 2500},
        {"9024 with a delay", 9024, 700, 2700, 700},
        {"9024 without an entry", 9024, 0, 2000},
        {"9002 at the reset", 9002, 2000, 2000},
        {"9003 at once", 9003, 0, 0},
        {"900001", 900001, 1400, 3400},
        {"930001", 930001, 1400, 13400},
        {"90200", 90200, 0, 2000},
        {"91575", 91575, 0, 2000},
        {"91571", 91571, 50, 2000, std::nullopt, 4},
        {"93510", 93510, 50, 2000, std::nullopt, 4},
        {"95630", 95630, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossStage s;
        // 9024 takes its hit time from this entry: 700 moves the hit to 700 and the reset to 2700,
        // and without an entry the hit comes at once.
        if (c.hitDelay) {
            s.hitDelay(c.skill, *c.hitDelay);
        }
        const int64_t start = s.now();
        s.play(s.cast(c.skill).build());
        ASSERT_TRUE(s.runUntilFree());
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(HitStage::near(*text, *c.hitAt)) << *text;
        EXPECT_EQ(s.textsOn(s.role()).size(), c.texts);
        const std::optional<int64_t> back = s.backAt(c.skill, start);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(HitStage::near(*back, c.resetAt)) << *back;
        EXPECT_EQ(s.openRequests(), 0u);
    }
}

// Two passes over one timeline: the meteor at 0, the hit at 1400, the ground effect from 1500 to
// 11500 and the reset at 13400. In the second pass the player is invalidated while the ground
// burns, so the stop at 11500 is skipped and the reset has to take the effect away.
TEST(BossHitPlayersTimeline, TheGroundOfTheMeteorBurnsFrom1500To11500AndAnEarlyResetTakesItAlong) {
    for (bool invalidated : {false, true}) {
        SCOPED_TRACE(invalidated ? "invalidated at 5,000 ms" : "full run");
        BossStage s;
        const int64_t start = s.now();
        auto& p = dynamic_cast<HitPlayer_930001&>(s.play(s.cast(930001).aim(300, 200).build()));
        EXPECT_EQ(s.trace().count("played", "21001 on Root"), 1u) << "the meteor at once";
        // Stopping 50 ms before and 100 ms after the step brackets 1500 closely while leaving room
        // for the frame in which it runs.
        s.until(start, 1450);
        EXPECT_FALSE(p.getDownEffect());
        s.until(start, 1600);
        ASSERT_TRUE(p.getDownEffect());
        engine::Effect* ground = HitStage::lastEffectUnder(s.sceneRoot());
        ASSERT_NE(ground, nullptr);
        EXPECT_DOUBLE_EQ(ground->getWorldPosition().x, 300);
        EXPECT_DOUBLE_EQ(ground->getWorldPosition().z, 200);
        if (invalidated) {
            s.until(start, 5000);
            // By now the hit at 1400 has been handled and its reset at 1400 + 12000 = 13400 is
            // set. Invalidating does not cancel that reset, and nothing earlier clears the ground.
            p.setInvalid(true);
            s.until(start, 11600);
            EXPECT_TRUE(p.getDownEffect()) << "the 11,500 ms stop does not fire";
            // The reset the hit handling set comes first; the ground goes with it.
            s.until(start, 13300);
            EXPECT_TRUE(p.getDownEffect());
            ASSERT_TRUE(s.runUntilFree());
            EXPECT_TRUE(HitStage::near(*s.backAt(930001, start), 1400 + 12000)) << *s.backAt(930001, start);
            EXPECT_FALSE(p.getDownEffect());
        } else {
            s.until(start, 11450);
            EXPECT_TRUE(p.getDownEffect());
            s.until(start, 11600);
            EXPECT_FALSE(p.getDownEffect()) << "stopped at 11,500 ms";
            ASSERT_TRUE(s.runUntilFree());
        }
        // The effect may still hang under the scene root in the frame of the reset, so two more
        // frames run before the scene is checked.
        s.frames(2);
        EXPECT_EQ(HitStage::lastEffectUnder(s.sceneRoot()), nullptr) << "the ground effect left the scene";
        EXPECT_EQ(s.trace().count("played", "21002"), 1u);
    }
}

TEST(BossHitPlayersTimeline, TheSkillWithoutAHitShowsOnlyTheHeldHitPointsAtItsResetAndMovesNobody) {
    BossStage s;
    // backType 1, together with the move data in the hurts below, gives the player a reason to
    // move the targets, so the missing executeExMove at the end says something about the player
    // and not about the input.
    s.skill(9002, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.backType = 1; });
    s.skills.insert(9002);
    ResultBuilder r = s.cast(9002);
    // Drops the hurt that cast() added, so the list holds exactly the two built here.
    r.vo().hurtList.clear();
    r.hurt(s.role(), 900, {{HurtType::HP, 100}, {HurtType::MISS, 0}}, 1, 0, -300);
    // Its hit points did not change: nothing is held for it.
    r.hurt(*s.other, 1000, {{HurtType::MISS, 0}}, 1, 600, -300);
    const int64_t start = s.now();
    s.play(r.build());
    // Just short of the reset at 2000. A text up to this point would mean that the player had
    // shown a hit of its own.
    s.until(start, 1900);
    EXPECT_EQ(s.trace().count("text"), 0u);
    ASSERT_TRUE(s.runUntilFree());
    // The MISS of the same hurt is left out: at the reset just the 100 held for the role appears,
    // and the other monster, with no hit points held, gets nothing.
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_TRUE(s.textsOn(*s.other).empty());
    EXPECT_EQ(s.trace().count("action", "Player:1 executeExMove"), 0u);
    EXPECT_EQ(s.trace().count("action", "Monster:202 executeExMove"), 0u);
}

// ---- the per-target hits

TEST(BossHitPlayersPerTarget, TheFireBossSkipsATargetThatLeftAndServesTheOthers) {
    BossStage s;
    s.skill(90200, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.backType = 1; });
    s.skills.insert(90200);
    Livething& gone = s.actor(203, LivethingConst::Monster, -300, 0);
    ResultBuilder r = s.cast(90200);
    r.vo().hurtList.clear();
    // The target that will leave stands first in the list, so the test fails if the player stops
    // at it instead of going on to the other two.
    r.hurt(gone, 500, {{HurtType::HP, 300}}, 1, -300, -200);
    r.hurt(s.role(), 900, {{HurtType::HP, 100}}, 1, 0, -300);
    r.hurt(*s.other, 800, {{HurtType::HP, 200}}, 1, 600, -300);
    const std::shared_ptr<FightResultVo> vo = r.build();
    // Removed after the result was built, so the record still names an actor the scene no longer
    // has.
    s.remove(gone);
    const int64_t start = s.now();
    s.play(vo);
    // No frame has run since play(): the texts, effects and moves of the remaining targets all
    // belong to the call.
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
    EXPECT_GE(s.trace().count("played", "4521 on bosom Player:1"), 1u);
    EXPECT_GE(s.trace().count("played", "4521 on bosom Monster:202"), 1u);
    EXPECT_EQ(s.trace().count("action", "Player:1 executeExMove"), 1u);
    EXPECT_EQ(s.trace().count("action", "Monster:202 executeExMove"), 1u);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_TRUE(HitStage::near(*s.backAt(90200, start), 2000));
}

TEST(BossHitPlayersPush, ThePushLastsAsLongAsTheCastersCharge) {
    struct Case {
        const char* name;
        double fromX, fromZ, toX, toZ;
        int moveType;
        int64_t moveTime;
    };
    // The push time is the ground distance of the charge divided by this speed. The next test gets
    // 500 ms for 600 units, so the speed is 1,200 a second, and the second case, 300 across and
    // 400 along, is 500 units or 417 ms. A move other than BePush gives 0 even though the caster
    // covers the same 600.
    const double speed = MoveConst::MOVE_SPEED_JUMP_CUT;
    for (const Case& c : {Case{"a charge of 600", 0, 1000, 0, 400, MoveConst::ExMoveType::BePush,
                               std::lround(600 / speed * 1000)},
                          Case{"on the ground plane only", 0, 0, 300, 400, MoveConst::ExMoveType::BePush,
                               std::lround(500 / speed * 1000)},
                          Case{"start and end coincide", 100, 100, 100, 100, MoveConst::ExMoveType::BePush, 0},
                          Case{"another move", 0, 1000, 0, 400, MoveConst::ExMoveType::BeHitFly, 0}}) {
        SCOPED_TRACE(c.name);
        FightResultVo record;
        record.attackX = c.fromX;
        record.attackZ = c.fromZ;
        record.attackToX = c.toX;
        record.attackToZ = c.toZ;
        EXPECT_EQ(HitPlayer_91575::moveTimeOf(record, c.moveType), c.moveTime);
    }
}

TEST(BossHitPlayersPush, TheChargeAndThePushedTargetsMoveEndTogether) {
    BossStage s;
    s.skill(91575, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.backType = 1; });
    s.skills.insert(91575);
    // The caster charges 600 towards the role, which is pushed on.
    ResultBuilder r = s.result(91575, *s.caster).target(s.role()).moveTo(0, 400);
    r.hurt(s.role(), 900, {{HurtType::HP, 100}}, MoveConst::ExMoveType::BePush, 0, -600);
    const std::shared_ptr<FightResultVo> vo = r.build();
    const int64_t start = s.now();
    // The attack side starts the charge and the hit side the push, with no frame between them, so
    // both moves count from the same start.
    ASSERT_TRUE(s.seen(vo, &s.role()));
    ASSERT_TRUE(s.hit(vo));
    EXPECT_EQ(s.trace().count("action", "Player:1 executeExMove 1"), 1u);
    EXPECT_EQ(s.trace().count("action", "Player:1 playHitEffect 3"), 1u) << "the own role flashes";
    // Well past the 500 ms of the charge, so its end has to be in the trace by now.
    s.until(start, 700);
    const std::vector<int64_t> end = s.times("action", "Monster:201 pushEnd", start);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_DOUBLE_EQ(s.caster->getPosition().z, 400);
    // The pushed target's move takes as long as the caster's charge.
    const int64_t moveTime = HitPlayer_91575::moveTimeOf(*vo, MoveConst::ExMoveType::BePush);
    EXPECT_EQ(moveTime, 500);
    // The window of 50 ms leaves room for one frame on top of the computed time.
    EXPECT_GE(end[0], moveTime);
    EXPECT_LT(end[0], moveTime + 50);
    ASSERT_TRUE(s.runUntilFree());
}

TEST(BossHitPlayersSplit, AValueAboveFourShowsInFourStrikesAndASmallOneOnce) {
    struct Case {
        double value;
        std::vector<int64_t> at;
    };
    // A value of 3 is shown whole at the first strike; 1000 is spread over four, the last at 1930,
    // still ahead of the reset at 2000.
    for (const Case& c : {Case{3, {50}}, Case{1000, {50, 370, 930, 1930}}}) {
        SCOPED_TRACE(c.value);
        BossStage s;
        const int64_t start = s.now();
        s.play(s.cast(91571, false, c.value).build());
        ASSERT_TRUE(s.runUntilFree());
        const std::vector<int64_t> t = s.textTimes(s.role(), start);
        ASSERT_EQ(t.size(), c.at.size());
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_TRUE(HitStage::near(t[i], c.at[i])) << t[i] << " for " << c.at[i];
        }
        // The parts have to add up to the full value, so nothing may be lost to rounding when it
        // is split.
        int64_t sum = 0;
        for (int64_t v : s.textsOn(s.role())) {
            sum += v;
        }
        EXPECT_EQ(sum, static_cast<int64_t>(c.value));
    }
}

// ---- the hit at the caster

TEST(BossHitPlayersAtCaster, OneEffectPerTargetAtTheCasterAndNoneOnceItIsGone) {
    // 95730 has no behaviour of its own to test: it is registered on the line of 95630 and differs
    // in its hit effect, 4805 instead of 4799. Running both shows that the line and the settings
    // work together.
    for (int64_t skill : {95630, 95730}) {
        for (bool gone : {false, true}) {
            SCOPED_TRACE(std::to_string(skill) + (gone ? " caster gone" : " caster there"));
            BossStage s;
            const int64_t effect = skill == 95630 ? 4799 : 4805;
            const std::shared_ptr<FightResultVo> vo = s.cast(skill, true).build();
            // The caster goes after the result is built and before it is played. The texts still
            // have to appear, but with nobody to place the effect at, none is shown.
            if (gone) {
                s.remove(*s.caster);
            }
            s.play(vo);
            EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
            EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
            // Two targets give two effects, both at the caster. The total below is also 2, so none
            // was played on a target.
            EXPECT_EQ(s.trace().count("played", std::to_string(effect) + " on Root"), gone ? 0u : 2u);
            EXPECT_EQ(s.trace().count("played"), gone ? 0u : 2u) << "nothing on the targets";
            if (!gone) {
                engine::Effect* at = HitStage::lastEffectUnder(s.sceneRoot());
                ASSERT_NE(at, nullptr);
                const std::shared_ptr<engine::Node> hitNode = s.caster->getHitNode(true, false);
                ASSERT_NE(hitNode, nullptr);
                const engine::Vector3 node = hitNode->getWorldPosition();
                // Compares the ground position alone; the height is left open.
                EXPECT_DOUBLE_EQ(at->getWorldPosition().x, node.x);
                EXPECT_DOUBLE_EQ(at->getWorldPosition().z, node.z);
            }
            ASSERT_TRUE(s.runUntilFree());
        }
    }
}

TEST(BossHitPlayersConstructorOnly, ASceneEffectStaysWhereTheHitLandedAndOneEffectGoesWithTheHitPointText) {
    {
        SCOPED_TRACE("92510 on a running target");
        // 92510 has isEffectAttachRoot and isHitBosom off, so its effect hangs in the scene and
        // not on the target. The runner is moved 700 units away after the hit, and an effect tied
        // to it would follow within the three frames.
        BossStage s;
        Livething& runner = s.actor(102, LivethingConst::Player, 200, 0);
        ResultBuilder r = s.cast(92510);
        r.hurt(runner, 700, {{HurtType::HP, 50}});
        s.play(r.build());
        engine::Effect* effect = HitStage::lastEffectUnder(s.sceneRoot());
        ASSERT_NE(effect, nullptr);
        const engine::Vector3 landed = effect->getWorldPosition();
        s.place(runner, 900, 0);
        s.frames(3);
        EXPECT_DOUBLE_EQ(effect->getWorldPosition().x, landed.x);
        EXPECT_DOUBLE_EQ(effect->getWorldPosition().z, landed.z);
        ASSERT_TRUE(s.runUntilFree());
    }
    {
        SCOPED_TRACE("90210 on the own role with a hit-point result and another");
        BossStage s;
        ResultBuilder r = s.cast(90210);
        r.vo().hurtList.clear();
        // Two results in one hurt give two texts but a single effect: the effect goes with the hit
        // points, and the MISS adds none.
        r.hurt(s.role(), 900, {{HurtType::HP, 100}, {HurtType::MISS, 0}});
        s.play(r.build());
        EXPECT_EQ(s.textLines(s.role()).size(), 2u);
        EXPECT_EQ(s.trace().count("played", "4522 on bosom Player:1"), 1u);
        ASSERT_TRUE(s.runUntilFree());
    }
}

// ---- the balls, spears, bombs and the beam

TEST(BossHitPlayersProjectiles, TheMagicBallWithoutItsCasterHitsAtOnceAndAPooledOneKeepsNoOldBall) {
    BossStage s;
    const int64_t start = s.now();
    // Two targets, so two balls fly, and the flight effect id stays readable on the player until
    // its next play.
    auto& p = dynamic_cast<HitPlayer_900101&>(s.play(s.cast(900101, true).build()));
    EXPECT_EQ(p.getFlyEffectId(), 6020);
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile", "6020 on Root"), 2u);
    ASSERT_TRUE(s.firstText(s.role(), start).has_value());
    // Both plays use the same skill, so without this the checks for no projectile and the search
    // for the return would find entries of the first one.
    s.trace().clear();

    // The same player again, for a cast whose caster left before the result.
    const std::shared_ptr<FightResultVo> vo = s.cast(900101, true).build();
    // The result had to be built before this, because cast() reads the caster.
    s.remove(*s.caster);
    const int64_t again = s.now();
    auto& q = dynamic_cast<HitPlayer_900101&>(s.play(vo));
    // The pool must hand out the very same object, or the check for a leftover flight effect would
    // prove nothing.
    ASSERT_EQ(&q, &p);
    EXPECT_EQ(q.getFlyEffectId(), 0) << "no ball of the last play";
    // With no caster there is no place to throw from, so the hit is handled inside the call and
    // the reset follows 2000 ms after it.
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile"), 0u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    EXPECT_TRUE(HitStage::near(*s.backAt(900101, again), 2000));
}

TEST(BossHitPlayersProjectiles, AMagicBallWithAnEmptyListResetsTwoSecondsLater) {
    BossStage s;
    ResultBuilder r = s.cast(900101);
    r.vo().hurtList.clear();
    const int64_t start = s.now();
    // With nobody to fly to, no ball would ever arrive to start the reset, so the player has to
    // set it on its own.
    s.play(r.build());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile"), 0u);
    EXPECT_EQ(s.trace().count("text"), 0u);
    EXPECT_TRUE(HitStage::near(*s.backAt(900101, start), 2000));
}

TEST(BossHitPlayersProjectiles, ThreeSpearsAndTheFirstArrivalShowsEveryText) {
    BossStage s;
    Livething& third = s.actor(203, LivethingConst::Monster, -600, -400);
    // Gives the targets different distances from the boss at (0, 1000): 1,000 to the role, about
    // 1,523 to the third and about 1,897 to this one. Separate arrivals would therefore show up as
    // separate text times.
    s.place(*s.other, 600, -800);
    ResultBuilder r = s.cast(9016, true);
    r.hurt(third, 500, {{HurtType::HP, 300}});
    const int64_t start = s.now();
    s.play(r.build());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile", "4700 on Root"), 3u);
    const std::optional<int64_t> a = s.firstText(s.role(), start);
    const std::optional<int64_t> b = s.firstText(*s.other, start);
    const std::optional<int64_t> c = s.firstText(third, start);
    ASSERT_TRUE(a && b && c);
    // Equal to the millisecond, without tolerance: the first arrival handles every hurt in one go.
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(*a, *c);
    EXPECT_GT(*a, 700);
    // The reset counts from that first arrival, not from the start of the play or from the last
    // spear.
    EXPECT_TRUE(HitStage::near(*s.backAt(9016, start) - *a, 2000));
}

TEST(BossHitPlayersProjectiles, TheBombWithEffectsHiddenHitsAt400WithoutArcOrBlast) {
    BossStage s;
    // Without effects there is no bomb to follow. The hit comes at 400 ms, the moment the bomb
    // would have left the boss, and no flight time is added.
    s.refuseEffects(true);
    const int64_t start = s.now();
    s.play(s.cast(9017).build());
    ASSERT_TRUE(s.runUntilFree());
    EXPECT_EQ(s.trace().count("projectile"), 0u);
    EXPECT_EQ(s.trace().count("played"), 0u);
    const std::optional<int64_t> text = s.firstText(s.role(), start);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(HitStage::near(*text, 400)) << *text;
}

TEST(BossHitPlayersProjectiles, TheBombFromTheFireNodeFliesDistanceBySpeedAtMostTwoSeconds) {
    struct Case {
        double distance;
        int64_t flightMs;
    };
    // 1,500 units take 1500 ms, which is 1,000 a second; 2,500 would take 2500 ms and is cut to
    // 2000.
    for (const Case& c : {Case{1500, 1500}, Case{2500, 2000}}) {
        SCOPED_TRACE(c.distance);
        BossStage s;
        const engine::Vector3 fire = s.caster->getFireNode(true)->getWorldPosition();
        // The aim point straight ahead on the ground, `distance` from the fire node.
        const double dy = fire.y - FightPlayerStage::kGround;
        // The node is above the ground, so the distance is the long side of a right triangle and
        // dz its leg along the ground. With the node 100 up, a distance of 1500 needs a dz of
        // about 1,496.7.
        const double dz = std::sqrt(c.distance * c.distance - dy * dy);
        const int64_t start = s.now();
        s.play(s.cast(9866).aim(fire.x, fire.z - dz).build());
        ASSERT_TRUE(s.runUntilFree());
        EXPECT_EQ(s.trace().count("projectile", "4969 on Root"), 1u);
        const std::optional<int64_t> text = s.firstText(s.role(), start);
        ASSERT_TRUE(text.has_value());
        // 400 ms until the throw plus the flight, so 1900 and 2400 in the two cases. The 5 ms
        // below allow for rounding, the 100 above for frames.
        EXPECT_GE(*text, 400 + c.flightMs - 5);
        EXPECT_LE(*text, 400 + c.flightMs + 100) << *text;
        // Blast and text share one time stamp, so both have to come from the same arrival.
        EXPECT_EQ(s.times("played", "4970 on Root", start), (std::vector<int64_t>{*text}));
    }
}

// The beam at the other monster, which takes 200.
std::shared_ptr<FightResultVo> beamAt(BossStage& s) {
    // Called for its side effect of registering the skill; the builder it returns aims at the own
    // role and is dropped.
    s.cast(9901);
    ResultBuilder r = s.result(9901, *s.caster).target(*s.other);
    r.hurt(*s.other, 800, {{HurtType::HP, 200}});
    return r.build();
}

TEST(BossHitPlayersBeam, TheTargetsDeathEndsTheBeamAndShowsTheTextsAtOnce) {
    BossStage s;
    const int64_t start = s.now();
    auto& p = dynamic_cast<HitPlayer_9901&>(s.play(beamAt(s)));
    ASSERT_EQ(p.getState(), HitPlayer_9901::BeamState::Beaming);
    ASSERT_TRUE(p.getEffect());
    EXPECT_EQ(s.trace().count("played", "4945 on body Monster:201"), 1u);
    const std::shared_ptr<engine::Node> end = p.getEffect().getChild("hit_001");
    ASSERT_NE(end, nullptr);
    // The end of the beam is tied to the target's hit node, which is what makes it follow the
    // target.
    EXPECT_EQ(end->getAdopter(), s.other->getHitNode(false, false));
    s.until(start, 1000);
    EXPECT_TRUE(s.textsOn(*s.other).empty());
    // The death is handled inside this call, without a frame: the beam ends, the held text appears
    // and the player resets.
    s.other->getVo().setDead(true);
    EXPECT_TRUE(p.getHasReset());
    EXPECT_EQ(p.getState(), HitPlayer_9901::BeamState::Ended);
    EXPECT_FALSE(p.getEffect());
    EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
    // The player must stop listening when it resets. Otherwise a later event from this record
    // would reach a player that is back in the pool or already playing another cast.
    EXPECT_EQ(s.other->getVo().listenerCount(LivethingVoEvent::DEAD), 0u);
    // Runs past 1500, when the hit effect 4946 would have been due, to show that the ended beam no
    // longer plays it.
    s.until(start, 2000);
    EXPECT_EQ(s.trace().count("played", "4946"), 0u);
}

// Two ways in which the awaited death never ends the run. A target that leaves alive ends it at
// 1500 without a hit effect; an invalidated player has played its effect, waits on, and resets
// 8000 ms after the invalidation.
TEST(BossHitPlayersBeam, AnInvalidatedBeamResetsEightSecondsLaterAndATargetThatLeftIsNotReached) {
    for (bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "target leaves alive" : "invalidated");
        BossStage s;
        const int64_t start = s.now();
        const std::shared_ptr<FightResultVo> vo = beamAt(s);
        auto& p = dynamic_cast<HitPlayer_9901&>(s.play(vo));
        ASSERT_TRUE(p.getEffect());
        const std::shared_ptr<engine::Node> end = p.getEffect().getChild("hit_001");
        ASSERT_NE(end, nullptr);
        if (leaves) {
            s.until(start, 500);
            const engine::Vector3 before = end->getWorldPosition();
            // Keeps the target's record alive past its removal, so the listeners left on it can
            // still be counted at the end.
            const std::shared_ptr<LivethingVo> record = s.other->getVoPtr();
            s.remove(*s.other);
            s.until(start, 1400);
            EXPECT_FALSE(p.getTarget().get());
            EXPECT_FALSE(p.getHasReset());
            // The node the end was tied to is gone with the target, so the end has to hold its
            // last position instead of jumping.
            EXPECT_NEAR(end->getWorldPosition().z, before.z, 1e-6) << "the end stays where it was";
            // No death will come: the run ends at the hit effect's time, with no hit effect.
            ASSERT_TRUE(s.runUntilFree());
            EXPECT_TRUE(HitStage::near(*s.backAt(9901, start), 1500)) << *s.backAt(9901, start);
            EXPECT_EQ(s.trace().count("played", "4946"), 0u);
            EXPECT_EQ(record->listenerCount(LivethingVoEvent::DEAD), 0u);
        } else {
            s.until(start, 1600);
            EXPECT_EQ(s.trace().count("played", "4946 on hit Monster:202"), 1u);
            s.until(start, 3000);
            EXPECT_FALSE(p.getHasReset()) << "the run waits for the death";
            p.setInvalid(true);
            ASSERT_TRUE(s.runUntilFree());
            // The invalidation at 3000 starts the member's resetTime of 8000, so the return is due
            // at 11000. The text of 200 still appears once, and the listener is removed here too.
            EXPECT_TRUE(HitStage::near(*s.backAt(9901, start), 3000 + 8000)) << *s.backAt(9901, start);
            EXPECT_EQ(s.textsOn(*s.other), (std::vector<int64_t>{200}));
            EXPECT_EQ(s.other->getVo().listenerCount(LivethingVoEvent::DEAD), 0u);
        }
        EXPECT_FALSE(p.getEffect());
    }
}

// 9003 hits and resets inside play(), so it goes back to the pool while the call that took it out
// is still running. The second cast in the same frame needs a player that was returned cleanly,
// with nothing of the first one left in it.
TEST(BossHitPlayersPool, APlayerThatResetsInsideItsPlayIsHandedOutAgainAtOnce) {
    BossStage s;
    const std::shared_ptr<FightResultVo> first = s.cast(9003).build();
    ASSERT_TRUE(s.hit(first));
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100}));
    EXPECT_EQ(s.trace().count("effect", "123 on bosom Player:1"), 1u) << "made and played by the member";
    ResultBuilder r = s.cast(9003);
    r.vo().hurtList.clear();
    // A different value from the first cast, so a text repeated from the old result would be
    // noticed.
    r.hurt(s.role(), 800, {{HurtType::HP, 222}});
    ASSERT_TRUE(s.hit(r.build())) << "the same frame";
    EXPECT_EQ(s.textsOn(s.role()), (std::vector<int64_t>{100, 222}));
    // One return per cast: two in total shows that neither play gave the player back twice.
    EXPECT_EQ(s.trace().count("pool", "back hit 9003"), 2u);
}
