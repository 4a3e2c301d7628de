/*
 * Checks FightManager: the short-lived action cache, the gates that allow or refuse an attack, the
 * stored skill-use values and the rotation of normal attacks. The Fight fixture replaces the
 * random draw, so that a test can script the results and see which ranges were asked for. The
 * rotation needs two steps: reviseDefaultSkill chooses an attack and holds it, and useSkillSuccess
 * for a normal attack lets the next one be chosen. Time moves by hand through the clock, which
 * lets limits be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/CombatSupport.h"
#include "core/global/Game.h"
#include "game/base/FlyTextUtil.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/cool/CoolManager.h"
#include "game/fight/model/FightManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/plot/PlotController.h"
#include "game/role/RoleProxy.h"
#include "game/skill/model/SkillManager.h"
#include "support/ErrorText.h"

namespace {

using FightConsts::SkillCacheKey;
using LivethingConst::Career::Mage;
using LivethingConst::Career::Striker;

// The refusal texts of the gates.
FixtureOptions refusalTexts() {
    // The table is given to the client in place of a file. The numbers are text ids, and the gate
    // tests compare toasts with these strings exactly.
    return FixtureOptions{.files = {{"config/language.tbl", R"(
local language = {
    [225] = { show = 1, string = "游泳中不能攻击" },
    [260] = { show = 1, string = "搬运中不能攻击" },
    [24008] = { show = 1, string = "当前状态不能使用技能" },
}
return language
)"}}};
}

struct Fight : CombatScene {
    Fight() : CombatScene(refusalTexts()) {
        // Each draw notes its range, then takes the next scripted value, or the lowest allowed one
        // when the script is empty. The function captures this, so a Fight must stay where it was
        // built.
        app.module<FlyTextUtil>().setDraw([this](int64_t a, int64_t b) {
            draws.emplace_back(a, b);
            if (script.empty()) {
                return a;
            }
            const int64_t v = script.front();
            script.erase(script.begin());
            return v;
        });
    }
    FightManager& fm() { return app.module<FightManager>(); }
    SkillManager& skills() { return app.module<SkillManager>(); }
    RoleManager& roles() { return app.module<RoleManager>(); }
    RoleBaseVo& vo() { return roles().getRoleBaseVo(); }
    void normals(int career, std::vector<int64_t> ids) {
        vo().setCareer(career);
        skills().setNormalSkillIdList(career, std::move(ids));
        std::vector<SkillVo> own;
        // The list is read back from the manager because ids has been moved from. Each attack gets
        // a record with a cooldown of 1000, which the cooling test relies on.
        for (int64_t id : skills().getNormalSkillIdList()) {
            SkillVo s;
            s.tid = id;
            s.cdTime = 1000;
            own.push_back(s);
        }
        skills().setSkillVoList(own);
    }
    // Plays n attacks: ask for one, then report its success so that the next request moves on. A 0
    // in the result means that no attack was offered, and then no success is reported. The list of
    // normal attacks must not be empty, as its front is read.
    std::vector<int64_t> revise(int n) {
        std::vector<int64_t> out;
        for (int i = 0; i < n; ++i) {
            std::optional<int64_t> s = fm().reviseDefaultSkill(skills().getNormalSkillIdList().front());
            out.push_back(s.value_or(0));
            if (s) {
                fm().useSkillSuccess(*s);
            }
        }
        return out;
    }
    void ms(int64_t n) { app.clock().advanceMs(n); }

    std::vector<int64_t> script;
    std::vector<std::pair<int64_t, int64_t>> draws;
};

} // namespace

// ---- the action cache and the shake-once cache

TEST(FightCache, AnEntryLivesTwoSecondsFromItsFirstOfferAndKeepsTheNewestSkill) {
    Fight t;
    // The second offer, at 1000 ms, swaps the skill but not the start time. The entry is therefore
    // still there at exactly 2000 ms and gone at 2001.
    t.fm().setCacheSkillData(SkillCacheKey::Skill, 10201);
    t.ms(1000);
    t.fm().setCacheSkillData(SkillCacheKey::Skill, 10301);
    t.ms(1000);
    const FightManager::CacheSkillData* held = t.fm().getCacheSkillData();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->key, SkillCacheKey::Skill);
    EXPECT_EQ(held->skillID, 10301);
    t.ms(1);
    EXPECT_EQ(t.fm().getCacheSkillData(), nullptr);
    // Forgotten, not merely hidden: an offer starts afresh.
    t.fm().setCacheSkillData(SkillCacheKey::Skill, 10401);
    t.ms(2000);
    ASSERT_NE(t.fm().getCacheSkillData(), nullptr);
    EXPECT_EQ(t.fm().getCacheSkillData()->skillID, 10401);
}

TEST(FightCache, AnotherKeyReplacesOnlyWithAPriorityNotAboveTheHeldOne) {
    struct Case {
        SkillCacheKey held;
        SkillCacheKey offered;
        SkillCacheKey after;
    };
    // Priorities: Horse and Jump 1, GodArmorTake and GodShield 2, Skill 3.
    for (const Case& c : {Case{SkillCacheKey::Skill, SkillCacheKey::GodArmorTake, SkillCacheKey::GodArmorTake},
                          Case{SkillCacheKey::GodArmorTake, SkillCacheKey::Skill, SkillCacheKey::GodArmorTake},
                          Case{SkillCacheKey::GodArmorTake, SkillCacheKey::GodShield, SkillCacheKey::GodShield},
                          Case{SkillCacheKey::Horse, SkillCacheKey::Horse, SkillCacheKey::Horse}}) {
        Fight t;
        t.fm().setCacheSkillData(c.held, 1);
        t.ms(500);
        t.fm().setCacheSkillData(c.offered, 2);
        const FightManager::CacheSkillData* now = t.fm().getCacheSkillData();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->key, c.after);
        // By now 2100 ms have passed since the first offer and 1600 since the second. An entry
        // that kept its key has expired, while a replacement has 400 ms left. Offering Horse over
        // Horse counts as the same key, so it does not restart the time.
        t.ms(1600);
        // A replacement is timed from its own offer.
        EXPECT_EQ(t.fm().getCacheSkillData() != nullptr, c.after != c.held);
    }
}

TEST(FightCache, ClearingByKeyForgetsOnlyThatKey) {
    Fight t;
    t.fm().setCacheSkillData(SkillCacheKey::Jump);
    t.fm().clearCacheSkillData(SkillCacheKey::Horse);
    EXPECT_NE(t.fm().getCacheSkillData(), nullptr);
    t.fm().clearCacheSkillData(SkillCacheKey::Jump);
    EXPECT_EQ(t.fm().getCacheSkillData(), nullptr);
    t.fm().setCacheSkillData(SkillCacheKey::Horse);
    t.fm().clearCacheSkillData();
    EXPECT_EQ(t.fm().getCacheSkillData(), nullptr);
}

// The record still counts at exactly 10000 ms and is gone one millisecond later.
TEST(FightCache, TheShakeOnceRecordHoldsTenSeconds) {
    Fight t;
    EXPECT_FALSE(t.fm().getShakeScreenSkillCache(10101));
    t.fm().setShakeScreenSkillCache(10101);
    t.ms(10000);
    EXPECT_TRUE(t.fm().getShakeScreenSkillCache(10101));
    t.ms(1);
    EXPECT_FALSE(t.fm().getShakeScreenSkillCache(10101));
    t.fm().setShakeScreenSkillCache(10101);
    t.fm().clearShakeScreenSkillCache();
    EXPECT_FALSE(t.fm().getShakeScreenSkillCache(10101));
}

// Reading hands out the callback without clearing it, so it can run twice. Setting a new one
// replaces the old: 2 + 10 = 12, where running both would give 13.
TEST(FightCache, TheDismountCallbackStaysHeldWhenRead) {
    Fight t;
    EXPECT_FALSE(t.fm().getJumpDownHorseCompleteFun());
    int ran = 0;
    t.fm().setJumpDownHorseCompleteFun([&] { ++ran; });
    t.fm().getJumpDownHorseCompleteFun()();
    t.fm().getJumpDownHorseCompleteFun()();
    EXPECT_EQ(ran, 2);
    t.fm().setJumpDownHorseCompleteFun([&] { ran += 10; });
    t.fm().getJumpDownHorseCompleteFun()();
    EXPECT_EQ(ran, 12);
}

// ---- the gates

TEST(FightGates, EnteringAnAttackOverRoleStates) {
    struct Case {
        std::string name;
        std::function<void(Fight&)> set;
    };
    const std::vector<Case> cases{
        {"attack locked", [](Fight& t) { t.roles().lockAttack(5000); }},
        {"dead", [](Fight& t) { t.vo().setDead(true); }},
        {"singing", [](Fight& t) { t.vo().setSingSkillId(10301, 1000, 0, LivethingConst::Monster); }},
        {"mount locked", [](Fight& t) { t.roles().setHorseOptionLock(true); }},
        {"jumping", [](Fight& t) { t.vo().setIsJumpIng(true); }},
        {"jump locked", [](Fight& t) { t.roles().setJumpLock(true); }},
        {"mount jump", [](Fight& t) { t.vo().setIsPlayingJumpHorse(true); }},
        {"cut-scene", [](Fight& t) { t.app.module<PlotController>().setPlaying(true); }},
        {"npc", [](Fight& t) { t.app.module<NpcInteractiveManager>().setIsInteractiveNpc(true); }},
    };
    for (const Case& c : cases) {
        Fight t;
        // The role must be free to attack before the state is set; otherwise the refusal below
        // would prove nothing about that state.
        EXPECT_TRUE(t.fm().checkCanEnterAttackProcess(true)) << c.name;
        c.set(t);
        EXPECT_FALSE(t.fm().checkCanEnterAttackProcess(true)) << c.name;
        // A toast needs a frame to appear, so without this step the empty list would say nothing.
        t.app.frames(1);
        EXPECT_TRUE(t.app.toasts().empty()) << c.name;
    }
}

// Both calls refuse, but the flag decides whether a text is shown, so the two calls leave a single
// toast.
TEST(FightGates, DancingRefusesWithOneToastOnlyWhenAsked) {
    Fight t;
    t.app.module<CampfireDanceManager>().setRoleIsDanceing(true);
    EXPECT_FALSE(t.fm().checkCanEnterAttackProcess(false));
    t.app.frames(1);
    EXPECT_TRUE(t.app.toasts().empty());
    EXPECT_FALSE(t.fm().checkCanEnterAttackProcess(true));
    t.app.frames(1);
    EXPECT_EQ(t.app.toasts(), std::vector<std::string>{"当前状态不能使用技能"});
}

// The notice flag affects the toast and never the answer. An attack lock refuses without a text
// even when notice is true.
TEST(FightGates, StrikingNowOverRoleStates) {
    struct Case {
        std::string name;
        std::function<void(Fight&)> set;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        {"free", [](Fight&) {}, std::nullopt},
        {"attack locked", [](Fight& t) { t.roles().lockAttack(5000); }, std::nullopt},
        {"swimming", [](Fight& t) { t.vo().setIsSwimmState(true); }, "游泳中不能攻击"},
        {"carrying", [](Fight& t) { t.vo().setIsPickHeavyState(true); }, "搬运中不能攻击"},
    };
    for (const Case& c : cases) {
        for (bool notice : {false, true}) {
            Fight t;
            c.set(t);
            EXPECT_EQ(t.fm().checkCanAttack(notice), c.name == "free") << c.name;
            t.app.frames(1);
            std::vector<std::string> expected;
            if (notice && c.text) {
                expected.push_back(*c.text);
            }
            EXPECT_EQ(t.app.toasts(), expected) << c.name << notice;
        }
    }
}

TEST(FightGates, ALoopMaySendOnlyWhileNotSteeredAndIdleMovingOrAttacking) {
    using StateConsts::States;
    struct Case {
        States state;
        bool joystick;
        bool click;
        bool path;
        bool may;
    };
    // The first five rows vary the action state with no steering. The last three keep Idle and
    // switch on one kind of steering each, so every flag is shown to refuse by itself.
    for (const Case& c :
         {Case{States::Idle, false, false, false, true}, Case{States::Move, false, false, false, true},
          Case{States::Attack, false, false, false, true}, Case{States::Sing, false, false, false, false},
          Case{States::Jump, false, false, false, false}, Case{States::Idle, true, false, false, false},
          Case{States::Idle, false, true, false, false}, Case{States::Idle, false, false, true, false}}) {
        Fight t;
        t.app.module<RoleProxy>().setActionState(c.state);
        t.app.module<RoleMoveOperateManager>().setIsJoystickMove(c.joystick);
        t.app.module<RoleMoveOperateManager>().setIsClickMove(c.click);
        t.app.module<FindPathManager>().setIsAutoFindPath(c.path);
        EXPECT_EQ(t.fm().checkCanSendUseSkill(), c.may) << static_cast<int>(c.state) << c.joystick << c.click << c.path;
    }
}

// ---- the stored skill-use values

TEST(FightState, StoredValuesStartEmpty) {
    Fight t;
    // The skill id starts at 0, while the other ids start as empty optionals.
    EXPECT_EQ(t.fm().getWaitUseSkillId(), std::nullopt);
    EXPECT_EQ(t.fm().getSkillId(), 0);
    EXPECT_FALSE(t.fm().getIsFighting());
    EXPECT_EQ(t.fm().getTargetClientID(), std::nullopt);
    EXPECT_FALSE(t.fm().getAttackTargetPos().has_value());
    EXPECT_FALSE(t.fm().getMoveTargetPos().has_value());
    EXPECT_EQ(t.fm().getDefaultSkill(), std::nullopt);
    t.fm().setWaitUseSkillId(10201);
    t.fm().cleanWaitUseSkillId();
    EXPECT_EQ(t.fm().getWaitUseSkillId(), std::nullopt);
}

// ---- the rotation

TEST(FightRotation, OtherSkillsAndOneNormalAttackPassStraightThrough) {
    Fight t;
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20101);
    EXPECT_EQ(t.fm().reviseDefaultSkill(std::nullopt), std::nullopt);
    // With a single normal attack there is nothing to choose, so no draw is made. 99999 is not in
    // the list: it passes through and leaves 20101 as the default skill.
    t.normals(Mage, {20101});
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20101);
    EXPECT_EQ(t.fm().reviseDefaultSkill(99999), 99999);
    EXPECT_EQ(t.fm().getDefaultSkill(), 20101);
    EXPECT_TRUE(t.draws.empty());
}

// Draws are positions in what is left of the bag. From 20101, 20102, 20103, position 3 takes
// 20103, then position 1 gives 20101 and again 20102. The next bag holds back 20102, which was
// used last, so its opening draw runs over 1 to 2 and position 1 is 20101.
TEST(FightRotation, ABagYieldsEachAttackOnceAndTheLastNeverOpensTheNext) {
    Fight t;
    t.normals(Mage, {20101, 20102, 20103});
    // Positions in the bag as it stands: C, then A, then B; the next bag holds A and B first.
    t.script = {3, 1, 1, 1, 1, 1};
    std::vector<int64_t> got = t.revise(6);
    EXPECT_EQ(got, (std::vector<int64_t>{20103, 20101, 20102, 20101, 20103, 20102}));
    for (size_t i = 3; i < got.size(); i += 3) {
        EXPECT_NE(got[i], got[i - 1]);
    }
    EXPECT_EQ(t.draws.front(), (std::pair<int64_t, int64_t>{1, 3}));
    EXPECT_EQ(t.draws[3], (std::pair<int64_t, int64_t>{1, 2}));
}

// Holding back the last attack leaves one candidate to open each new bag, so after the first draw
// the order is forced.
TEST(FightRotation, TwoAttacksAlternate) {
    Fight t;
    t.normals(Mage, {20101, 20102});
    t.script = {2, 1, 1, 1, 1, 1};
    EXPECT_EQ(t.revise(6), (std::vector<int64_t>{20102, 20101, 20102, 20101, 20102, 20101}));
}

// The empty answer is not stored as a choice. Once 20102 is off cooldown it is returned at once,
// although 20101 is the attack asked for and is still cooling.
TEST(FightRotation, EveryAttackCoolingGivesNoneAndHoldsNothing) {
    Fight t;
    t.normals(Mage, {20101, 20102});
    CoolManager& cool = t.app.module<CoolManager>();
    cool.coolSkill(20101);
    cool.coolSkill(20102);
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), std::nullopt);
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), std::nullopt);
    cool.clearSkillCD(20102);
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20102);
}

// Success of 30301, which is no normal attack, keeps the held 20102 and causes no new draw.
// Success of 20103 releases it, even though 20103 is not the attack being held.
TEST(FightRotation, AHeldChoiceSurvivesEverySuccessButANormalAttacks) {
    Fight t;
    t.normals(Mage, {20101, 20102, 20103});
    t.script = {2, 1};
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20102);
    t.fm().useSkillSuccess(30301);
    EXPECT_EQ(t.fm().reviseDefaultSkill(20103), 20102);
    EXPECT_EQ(t.draws.size(), 1u);
    t.fm().useSkillSuccess(20103);
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20101);
    t.fm().clearNoramlSkillIds();
    // Position 3 exists only in a full bag, so getting 20103 shows that the clearing also threw
    // away the partly used one.
    t.script = {3};
    EXPECT_EQ(t.fm().reviseDefaultSkill(20101), 20103);
}

// The count is drawn once when an attack begins its turn, not for each strike. The draws 2, 3, 3
// give 30101 twice, 30102 three times and 30101 three times, which makes the eight calls.
TEST(FightRotation, TheGunnerRepeatsEachAttackItsDrawnNumberOfTimes) {
    Fight t;
    t.normals(Striker, {30101, 30102});
    t.vo().setWeaponType(2);
    t.fm().setStrikerNormalSkillRandom({{{2, 3}, {2, 3}}, {{2, 3}, {2, 3}}});
    t.script = {2, 3, 3};
    EXPECT_EQ(t.revise(8), (std::vector<int64_t>{30101, 30101, 30102, 30102, 30102, 30101, 30101, 30101}));
    EXPECT_EQ(t.draws, (std::vector<std::pair<int64_t, int64_t>>{{2, 3}, {2, 3}, {2, 3}}));
}

// The row follows the attack's position in the list and the column follows the hand: first range
// for one hand, second for two. When the second position has no row, it takes the first range of
// the first row, {1, 2}, even with two hands.
TEST(FightRotation, TheGunnerRangeFollowsTheHandAndFallsBackToTheFirstRow) {
    struct Case {
        bool single;
        std::vector<FightManager::StrikerRepeat> rows;
        std::vector<std::pair<int64_t, int64_t>> ranges;
    };
    // Each first draw gives the lowest, 1, so the second call moves on to the next position.
    for (const Case& c : {Case{true, {{{1, 2}, {1, 3}}, {{1, 5}, {1, 6}}}, {{1, 2}, {1, 5}}},
                          Case{false, {{{1, 2}, {1, 3}}, {{1, 5}, {1, 6}}}, {{1, 3}, {1, 6}}},
                          Case{false, {{{1, 2}, {1, 3}}}, {{1, 3}, {1, 2}}}}) {
        Fight t;
        t.normals(Striker, {30101, 30102});
        t.vo().setWeaponType(1);
        t.roles().setIsSingleHand(c.single);
        t.fm().setStrikerNormalSkillRandom(c.rows);
        t.revise(2);
        EXPECT_EQ(t.draws, c.ranges) << c.single << c.rows.size();
    }
}

// No weapon type is set here. The range 1 to 2 is then a position in the bag and not a number of
// repeats, so a draw of 2 gives the second attack.
TEST(FightRotation, AGunnerWithoutWeaponDrawsFromTheBag) {
    Fight t;
    t.normals(Striker, {30101, 30102});
    t.script = {2};
    EXPECT_EQ(t.fm().reviseDefaultSkill(30101), 30102);
    EXPECT_EQ(t.draws, (std::vector<std::pair<int64_t, int64_t>>{{1, 2}}));
}
