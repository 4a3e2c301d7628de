/*
 * Presses skills on a simulated fight desk and follows each press through the fight controller
 * until it becomes a request packet, a walk, a turn, a dismount, a held action or a refusal. Most
 * tests register a skill, place and select a target, press, and then read the sent packets, the
 * toasts, the bus trace or the state left in the fight manager. Where the outcome comes later,
 * time or frames are advanced by hand before reading it. The closing tests cover the controller's
 * life: scene listeners are switched off on leaving and back on after entering, and a running show
 * is dropped when the scene, the game or the role ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FightDesk.h"
#include "core/utils/LanguageUtil.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/AutoFightManager.h"
#include "game/cool/CoolManager.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/scene/GridConsts.h"
#include "game/scene/PathFinder.h"

namespace {

using FightProtocol::CS_FIGHT_STOP_DURATIVE_SKILL;
using FightProtocol::CS_FIGHT_USE_SKILL;

// Registered without edits this skill has a radius of 300 and leaves its caster in place, which is
// where the expected points in the tests below come from.
constexpr int64_t kSkillLoopTestStrike = 5001;
constexpr int64_t kTurnSkill = 10101; // on the turn list: a half turn is timed
constexpr int64_t kRush = 5002;       // walks to its target

// Keeps the packet's order, which several tests compare.
std::vector<int64_t> skillLoopTestIds(const CS_FIGHT_USE_SKILL& m) {
    std::vector<int64_t> out;
    for (const auto& t : m.target_list()) {
        out.push_back(t.id());
    }
    return out;
}

// A skill that walks to its target, with its cast distance in world units.
void rush(FightDesk& d, double distance, const FightPlayerStage::SkillEdit& more = {}) {
    // The lambda holds distance and more by reference, so it may run only while this call is
    // active. The extra edit comes last and can therefore override the two values set here.
    d.enemySkill(kRush, [&](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
        b.needToMoveTarget = true;
        b.distance = distance;
        // The default argument is an empty edit, which must not be called.
        if (more) {
            more(b, f);
        }
    });
}

} // namespace

TEST(Loop, ACastSendsItsPointsAndTheTargetListInTheOrderOfTheArea) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike);
    // The selection is the farthest of the three, at 250 against 120 and 60, so its first place in
    // the packet cannot come from distance.
    Livething& far = d.monster(201, 0, 250);
    d.monster(202, 120, 0);
    d.monster(203, 0, -60);
    d.scene().setSelectTarget(&far);
    d.press(kSkillLoopTestStrike);

    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    const CS_FIGHT_USE_SKILL& m = casts[0];
    EXPECT_EQ(m.skill_id(), kSkillLoopTestStrike);
    // Aimed along the line to the selection at the skill's radius; a skill that does not move
    // its caster ends where the caster stands.
    EXPECT_EQ(m.target_x(), 0);
    // The point lies at the radius of 300, beyond the selection at 250: the selection gives the
    // direction and not the length.
    EXPECT_EQ(m.target_z(), 300);
    EXPECT_EQ(m.move_x(), 0);
    EXPECT_EQ(m.move_z(), 0);
    // The selection first, then the others by distance, as the target controller orders them.
    EXPECT_EQ(skillLoopTestIds(m), (std::vector<int64_t>{201, 203, 202}));
    std::vector<int64_t> want;
    // The target controller is asked directly with the same caster, facing, selection and aim
    // point. This ties the packet to its answer, so a change of order there has to reach the
    // packet too.
    for (const auto& e : d.tc().getTargetList(kSkillLoopTestStrike, d.role(), {0, 0, 1}, &far, engine::Vector3{0, 0, 300})) {
        want.push_back(e.id);
    }
    EXPECT_EQ(skillLoopTestIds(m), want);
    for (const auto& t : m.target_list()) {
        EXPECT_EQ(t.type(), LivethingConst::Monster);
        // Asks for presence and not for a value, since an unset number would also read as 0.
        EXPECT_FALSE(t.has_attack_num()) << "the ordinary form leaves it unset";
    }
    EXPECT_EQ(d.fm().getSkillId(), kSkillLoopTestStrike);
    EXPECT_FALSE(d.fm().getIsFighting()) << "a sent cast stops fighting";
    const auto lines = d.module<DebugManager>().getLogListByType(DebugManager::DebugLogType::Fight);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].content.find("skill 5001"), std::string::npos) << lines[0].content;
}

TEST(Loop, ATargetStandingOnThePlayerIsAimedAlongTheFacing) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike);
    d.role().setDirection({1, 0, 0});
    // On the player's own point the difference has length zero, and normalising it would divide 0
    // by 0. The facing along x times the radius of 300 gives the expected (300, 0).
    Livething& onTop = d.monster(201, 0, 0);
    d.scene().setSelectTarget(&onTop);
    d.press(kSkillLoopTestStrike);
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    // No direction of its own: the facing, not a NaN, reaches the area and the packet.
    EXPECT_EQ(casts[0].target_x(), 300);
    EXPECT_EQ(casts[0].target_z(), 0);
    EXPECT_EQ(skillLoopTestIds(casts[0]), std::vector<int64_t>{201});
}

TEST(Loop, RefusalsThatNameATextShowIt) {
    struct Case {
        const char* name;
        // A builder and not a ready target, because each row runs on a fresh desk and some rows
        // must also change the player's own state there before the press.
        std::function<Livething&(FightDesk&)> target;
        int64_t text; // 0: none
        bool fighting;
    };
    for (const Case& c : {
             Case{"a light gate that cannot be hit",
                  [](FightDesk& s) -> Livething& {
                      Livething& gate = s.monster(201, 0, 100);
                      gate.getVo().setIsLightDoor(true);
                      gate.getVo().setCanHit(false);
                      return gate;
                  },
                  20043, false},
             Case{"the same gate for the defending camp",
                  [](FightDesk& s) -> Livething& {
                      // The cast is still refused for this camp and fighting still stops; the text
                      // is the one thing that changes.
                      s.own().setBattleCamp(4);
                      Livething& gate = s.monster(201, 0, 100);
                      gate.getVo().setIsLightDoor(true);
                      gate.getVo().setCanHit(false);
                      return gate;
                  },
                  0, false},
             Case{"swimming",
                  [](FightDesk& s) -> Livething& {
                      s.own().setIsSwimmState(true);
                      return s.monster(201, 0, 100);
                  },
                  225, true},
         }) {
        SCOPED_TRACE(c.name);
        FightDesk s;
        s.enemySkill(kSkillLoopTestStrike);
        s.scene().setSelectTarget(&c.target(s));
        s.press(kSkillLoopTestStrike);
        EXPECT_EQ(s.toasts(),
                  c.text ? std::vector<std::string>{LanguageUtil::getLanguage(c.text)} : std::vector<std::string>{});
        // The refusals differ here: a gate ends fighting, while swimming leaves it on.
        EXPECT_EQ(s.fm().getIsFighting(), c.fighting);
        EXPECT_EQ(s.sentCount<CS_FIGHT_USE_SKILL>(), 0u);
    }
}

TEST(Loop, UnderAutoBattleAHostileSkillWithoutATargetTakesTheNearestOfTheFacingFan) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.scoutDisData = {400, 100}; });
    d.module<AutoFightManager>().setIsAutoFight(true);
    d.monster(202, 0, -120); // nearer, but behind
    // About 153 away and some 11 degrees off the facing along z, against 120 for the monster
    // behind. A plain nearest search would pick the wrong one.
    Livething& ahead = d.monster(201, 30, 150);
    d.press(kSkillLoopTestStrike);
    EXPECT_EQ(d.scene().getSelectTarget(), &ahead);
    EXPECT_FALSE(d.scene().getTargetIsLock()) << "selected for the cast, not locked";
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    // The length is left open, because the monster behind is within the skill's radius of 300 and
    // may be listed too. What matters is who comes first.
    ASSERT_GE(casts[0].target_list_size(), 1);
    EXPECT_EQ(casts[0].target_list(0).id(), 201);
}

TEST(Loop, ADurativeSkillPressedAgainAfterHalfASecondEndsOnce) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike, [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.type = SkillConst::SkillType::Durative; });
    d.scene().setSelectTarget(&d.monster(201, 0, 100));
    d.press(kSkillLoopTestStrike);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 1u);
    const int64_t first = d.fc().getClickTime();
    // Zero stands for no running press, which is the value expected again once the skill has
    // ended.
    EXPECT_NE(first, 0);

    // 300 ms is inside the 500 ms limit, so this press must neither end the skill nor cast it
    // again.
    d.wait(300);
    d.press(kSkillLoopTestStrike);
    EXPECT_EQ(d.fc().getClickTime(), first + 300) << "within 500 ms only the press time moves";
    EXPECT_EQ(d.fm().getSkillId(), kSkillLoopTestStrike);

    // The clock now stands 600 ms after the second press and 900 ms after the first, past the
    // limit by either count.
    d.wait(600);
    d.press(kSkillLoopTestStrike);
    const auto stops = d.sent<CS_FIGHT_STOP_DURATIVE_SKILL>();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].skill_id(), kSkillLoopTestStrike);
    EXPECT_EQ(d.fm().getSkillId(), 0);
    EXPECT_EQ(d.fc().getClickTime(), 0);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 1u) << "the ending press casts nothing";
}

TEST(Loop, TheAttackDistanceIsWholeCellsOfDistanceVolumeAndBodyRadius) {
    FightDesk d;
    struct Case {
        const char* name;
        double distance, volume, radius, scale;
        double cells;
    };
    const double g = GridConsts::GridLength;
    for (const Case& c : {
             Case{"7.5 cells, volume 1 cell, scale 1", 7.5 * g, g, 0, 1, 7},
             Case{"radius 60 at scale 1.5 adds 20 units: still 7", 7.5 * g, g, 60, 1.5, 7},
             Case{"7.7 cells alone", 7.7 * g, g, 0, 1, 7},
             Case{"7.7 cells and the 20 units reach 8", 7.7 * g, g, 60, 1.5, 8},
             Case{"a bigger target reaches farther", 7.5 * g, 3 * g, 0, 1, 9},
         }) {
        SCOPED_TRACE(c.name);
        rush(d, c.distance);
        d.own().setBodyRadius(c.radius);
        d.own().setModelScale(c.scale);
        // Placed 10 units away, so each row is in range and no walk starts; the computed distance
        // is read from the controller afterwards.
        Livething& t = d.monster(201, 0, 10);
        t.setVolume(c.volume);
        // Looked up after rush() has registered the row's distance, as the desk is shared by all
        // rows.
        const SkillBaseVo* base = d.module<SkillManager>().getSkillBaseVoByTid(kRush);
        EXPECT_EQ(d.fc().checkDistanceAndMove(*base, t), FightController::RangeResult::InRange);
        EXPECT_DOUBLE_EQ(d.fc().getCheckDis(), c.cells * g);
    }
}

TEST(Loop, TheReachRoundsTheDistanceDownAndNeedsAFreeLine) {
    FightDesk d;
    const double reach = 7 * GridConsts::GridLength;
    const engine::Vector3 from{0, 0, 0};
    // The fraction is dropped before an inclusive comparison: reach + 0.9 counts as reach and
    // passes, while reach + 1 does not.
    EXPECT_TRUE(d.fc().checkAttackDis(from, {reach + 0.9, 0, 0}, reach));
    EXPECT_FALSE(d.fc().checkAttackDis(from, {reach + 1, 0, 0}, reach));
    // A cell of the skill-collision layer across the line.
    d.module<PathFinder>().setCell(3, 0, GridConsts::Layers::SkillCollision);
    EXPECT_FALSE(d.fc().checkAttackDis(from, {reach + 0.9, 0, 0}, reach));
    EXPECT_FALSE(d.fc().checkAttackDis(from, {200, 0, 0}, reach)) << "whatever the distance";
    EXPECT_TRUE(d.fc().checkAttackDis(from, {100, 0, 0}, reach)) << "short of the cell";
}

TEST(Loop, AnApproachIsPlannedAgainOnlyWhenTheTargetMovedFarOrIsInReach) {
    struct Case {
        const char* name;
        double x, z;
        bool replans;
    };
    // Reach 350; the walk began with the target at (400, 0).
    for (const Case& c : {
             // This target moved exactly 100 and the plan is kept, while 100.5 below renews it, so
             // the limit itself does not count as far. The second row also moved exactly 100, but
             // it now stands at 300, inside the reach of 350.
             Case{"moved 100, still out of reach", 500, 0, false},
             Case{"moved 100 into reach", 300, 0, true},
             Case{"moved a little over 100", 400, 100.5, true},
             Case{"moved a little", 420, 30, false},
         }) {
        SCOPED_TRACE(c.name);
        FightDesk s;
        s.enemySkill(kRush, [](SkillBaseVo::Data& b, FightSkillVo::Data&) {
            b.needToMoveTarget = true;
            b.distance = 350;
        });
        Livething& t = s.monster(201, 400, 0);
        // One cell of volume adds nothing to the reach, so it stays at the 350 set above.
        t.setVolume(GridConsts::GridLength);
        // Locked: a walking skill goes to a locked target wherever it stands.
        s.scene().setSelectTarget(&t, false, true);
        s.listen(Event::ROLE_READY_TO_ATT_TARGET);
        s.press(kRush);
        ASSERT_TRUE(s.module<RoleProxy>().getIsMoving());
        // Fixes the starting plan, because the verdict below is nothing more than whether this
        // stored point has changed.
        ASSERT_EQ(s.fc().getCurTargetPos(), (engine::Vector3{400, FightPlayerStage::kGround, 0}));
        EXPECT_EQ(s.trace().texts("bus"), (std::vector<std::string>{"ROLE_READY_TO_ATT_TARGET 5002 201 3"}));

        // Moved without selecting it again, so the controller has to notice the new position by
        // itself on the next press.
        s.place(t, c.x, c.z);
        // Requests every 0.1 s, as the loops raise them.
        for (int i = 0; i < 3; ++i) {
            s.wait(100);
            s.press(kRush);
        }
        // Any change counts, so a target that came into reach passes whether the stored point was
        // replaced or given up.
        const bool replanned = s.fc().getCurTargetPos() != engine::Vector3{400, FightPlayerStage::kGround, 0};
        EXPECT_EQ(replanned, c.replans);
    }
}

TEST(Loop, OnArrivalTheApproachedSkillIsUsedLockedOrNothingWhenOutOfReach) {
    FightDesk d;
    rush(d, 350);
    Livething& t = d.monster(201, 0, 600);
    t.setVolume(GridConsts::GridLength);
    d.scene().setSelectTarget(&t, false, true);
    d.press(kRush);
    ASSERT_TRUE(d.module<RoleProxy>().getIsMoving());
    // The player lets go of the selection during the walk: the arrival selects it, locked.
    d.scene().setSelectTarget(nullptr);
    ASSERT_FALSE(d.scene().getTargetIsLock());
    // Bounded, so that a walk that does not end fails the assertion below and does not hang the
    // test.
    for (int i = 0; i < 400 && d.module<RoleProxy>().getIsMoving(); ++i) {
        d.frames(1);
    }
    ASSERT_FALSE(d.module<RoleProxy>().getIsMoving());
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].skill_id(), kRush);
    EXPECT_EQ(d.scene().getSelectTarget(), &t);
    EXPECT_TRUE(d.scene().getTargetIsLock());
    // The approach is over, and its target must be forgotten so that a later arrival cannot cast
    // at it.
    EXPECT_FALSE(d.fc().getCurTargetClientID());
}

TEST(Loop, ATargetThatRanOffDuringTheWalkIsNotCastAtOnArrival) {
    FightDesk s;
    s.enemySkill(kRush, [](SkillBaseVo::Data& b, FightSkillVo::Data&) {
        b.needToMoveTarget = true;
        b.distance = 350;
    });
    Livething& runner = s.monster(201, 0, 600);
    runner.setVolume(GridConsts::GridLength);
    s.scene().setSelectTarget(&runner, false, true);
    s.press(kRush);
    // No press follows, so nothing plans the walk again and it heads for the old place near 600.
    // Even from there the target is 2400 away, far outside the reach of 350, so the check on
    // arrival has to refuse.
    s.place(runner, 0, 3000);
    for (int i = 0; i < 400 && s.module<RoleProxy>().getIsMoving(); ++i) {
        s.frames(1);
    }
    EXPECT_EQ(s.sentCount<CS_FIGHT_USE_SKILL>(), 0u);
    EXPECT_FALSE(s.fc().getCurTargetClientID());
}

TEST(Loop, AGatherableIsActedOnWithItsSpecialSkillWithoutALocalShow) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike);
    d.enemySkill(6001, [](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
        b.hudPosition = SkillConst::SkillPos::Normal;
        f.count = 1;
    });
    // The gathering skill is deliberately absent from the list, so its id in the packet can come
    // from the herb alone.
    d.module<SkillManager>().setFightSkillList({kSkillLoopTestStrike});
    Livething& herb = d.monster(301, 0, 80);
    herb.getVo().setMonsterType(LivethingConst::MonsterType::Collect);
    herb.getVo().setSpecialSkillID(6001);
    d.scene().setSelectTarget(&herb);
    d.trace().clear();
    // No skill is named, which leaves the choice to the controller; a gatherable selection decides
    // it.
    d.press(std::nullopt);
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].skill_id(), 6001);
    ASSERT_EQ(casts[0].target_list_size(), 1);
    EXPECT_EQ(casts[0].target_list(0).id(), 301);
    EXPECT_EQ(d.trace().count("pool", "out attack"), 0u) << "no local show";
    EXPECT_FALSE(d.fm().getIsFighting());
}

TEST(Loop, ASkillThatNeedsATargetAndFindsNoneShowsText257AndStops) {
    FightDesk d;
    d.enemySkill(kSkillLoopTestStrike, [](SkillBaseVo::Data& b, FightSkillVo::Data&) {
        b.needTargetType = SkillConst::NeedTargetType::Need;
    });
    // The scene holds no monster, so no target can be found in place of the missing selection.
    d.press(kSkillLoopTestStrike);
    EXPECT_EQ(d.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(257)});
    EXPECT_FALSE(d.fm().getIsFighting());
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u);
}

TEST(Loop, APendingSkillIsUsedWithinTwoSecondsAndDroppedAfter) {
    for (int64_t after : {2000, 2001}) {
        SCOPED_TRACE(after);
        FightDesk s;
        s.enemySkill(kSkillLoopTestStrike);
        s.enemySkill(5003);
        s.enemySkill(5004);
        Livething& t = s.monster(201, 0, 100);
        s.scene().setSelectTarget(&t);
        // The lock makes both presses below refused, and a refused skill is held for later. It
        // runs out at 2000 ms, just as the held skill reaches its last valid moment, so the first
        // row can still cast.
        s.module<RoleManager>().lockAttack(2000);
        const int64_t stored = s.now();
        s.press(5003);
        s.wait(500);
        s.press(5004);
        const FightManager::CacheSkillData* held = s.fm().getCacheSkillData();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->key, FightConsts::SkillCacheKey::Skill);
        EXPECT_EQ(held->skillID, 5004) << "a second refused skill takes the place";
        // Keeping the first time means that repeated presses cannot extend the two seconds.
        EXPECT_EQ(held->time, stored) << "and keeps the time";

        // 500 ms have already passed, so the total since the first press is exactly 2000 or 2001.
        // The limit itself is still in time, and one millisecond more is not.
        s.wait(after - 500);
        // With no selection and no named skill, the held one is the source left for a cast; the
        // 2001 row confirms that nothing else is sent.
        s.scene().setSelectTarget(nullptr);
        s.press(std::nullopt);
        const auto casts = s.sent<CS_FIGHT_USE_SKILL>();
        if (after == 2000) {
            ASSERT_EQ(casts.size(), 1u);
            EXPECT_EQ(casts[0].skill_id(), 5004);
        } else {
            EXPECT_TRUE(casts.empty());
        }
        // The slot is emptied in both rows, whether the skill was used or had expired.
        EXPECT_EQ(s.fm().getCacheSkillData(), nullptr);
    }
}

TEST(Loop, UnderAutoBattleAPendingActionOfTheOutsideServicesIsUsedBeforeAnySkill) {
    struct Case {
        const char* name;
        FightConsts::SkillCacheKey key;
        bool whirlwind;
        std::vector<std::string> bus;
        // A jump stays in the slot after its event is raised, while mounting and the shield are
        // taken out on use.
        bool kept;
        size_t casts;
        size_t shields;
    };
    using K = FightConsts::SkillCacheKey;
    for (const Case& c : {
             Case{"mount", K::Horse, false, {"PET_REQUEST_RIDE nil"}, false, 0, 0},
             Case{"jump", K::Jump, false, {"REQUEST_USE_CACHE_ENTER_JUMP"}, true, 0, 0},
             Case{"jump while the whirlwind spins: the skill goes on", K::Jump, true, {}, true, 1, 0},
             Case{"god shield", K::GodShield, false, {}, false, 0, 1},
         }) {
        SCOPED_TRACE(c.name);
        FightDesk d;
        d.enemySkill(kSkillLoopTestStrike);
        d.scene().setSelectTarget(&d.monster(201, 0, 100));
        d.module<AutoFightManager>().setIsAutoFight(true);
        d.own().setWhirlWindState(c.whirlwind);
        // Put into the slot directly, so no earlier refused press is needed to create the pending
        // action.
        d.fm().setCacheSkillData(c.key);
        d.listen(Event::PET_REQUEST_RIDE);
        d.listen(Event::REQUEST_USE_CACHE_ENTER_JUMP);
        d.press(kSkillLoopTestStrike);
        EXPECT_EQ(d.trace().texts("bus"), c.bus);
        const FightManager::CacheSkillData* held = d.fm().getCacheSkillData();
        // The pointer is tested first because a used action leaves the slot empty. The key is
        // compared too, so another action taking the place would not pass as kept.
        EXPECT_EQ(held != nullptr && held->key == c.key, c.kept);
        EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), c.casts);
        EXPECT_EQ(d.sentCount<FightProtocol::CS_FIGHT_USE_SHIELD_SKILL>(), c.shields);
    }
}

TEST(Loop, ASkillCastOnFootDismountsFirstAndIsUsedWhenTheDismountCompletes) {
    for (bool autoFight : {false, true}) {
        SCOPED_TRACE(autoFight ? "auto-battle" : "by hand");
        FightDesk s;
        s.enemySkill(kRush, [](SkillBaseVo::Data& b, FightSkillVo::Data&) {
            b.needToMoveTarget = true;
            b.distance = 350;
            b.horseState = SkillConst::HorseState::Down;
        });
        s.module<AutoFightManager>().setIsAutoFight(autoFight);
        s.own().setUpHorse(true);
        // At 100 the target is inside the distance of 350, so once the player is on foot the skill
        // can be cast without a walk.
        Livething& t = s.monster(201, 0, 100);
        s.scene().setSelectTarget(&t);
        s.listen(Event::PET_REQUEST_RIDE);
        // Cleared beforehand, so a completion found after the press must have been stored by that
        // press.
        s.fm().setJumpDownHorseCompleteFun(nullptr);
        s.press(kRush);
        EXPECT_EQ(s.trace().texts("bus"), std::vector<std::string>{"PET_REQUEST_RIDE {silent}"});
        EXPECT_EQ(s.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "nothing cast in the pass";
        // By hand, the stored completion is what brings the skill back after the dismount. Under
        // auto-battle none is stored, so no cast follows within these frames.
        EXPECT_EQ(static_cast<bool>(s.fm().getJumpDownHorseCompleteFun()), !autoFight);
        // The mount service dismounts and runs the completion on the next frame.
        s.frames(3);
        EXPECT_FALSE(s.own().isUpHorse());
        const auto casts = s.sent<CS_FIGHT_USE_SKILL>();
        if (autoFight) {
            EXPECT_TRUE(casts.empty()) << "auto-battle asks again by itself";
        } else {
            ASSERT_EQ(casts.size(), 1u);
            EXPECT_EQ(casts[0].skill_id(), kRush);
        }
    }
}

TEST(Loop, TheRequestGoesOutOnceWhenTheTurnEndsOrAtOnceWithoutAnAttackPlayer) {
    FightDesk d;
    d.enemySkill(kTurnSkill);
    // Straight behind a player who faces along z, which makes the turn a half turn.
    Livething& behind = d.monster(201, 0, -200);
    d.scene().setSelectTarget(&behind);
    d.press(kTurnSkill);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "the half turn is under way";
    EXPECT_TRUE(d.role().isTurning());
    for (int i = 0; i < 60; ++i) {
        d.frames(1);
    }
    EXPECT_FALSE(d.role().isTurning());
    // Counted after all 60 frames, so a request sent again once the turn had ended would show
    // here.
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 1u);

    // Without an attack to play there is no show to send the request at its end, so it must leave
    // during the press itself, with no frames run.
    d.enemySkill(5006, [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.needPlayAttack = false; });
    d.press(5006);
    const auto casts = d.sent<CS_FIGHT_USE_SKILL>();
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_EQ(casts[1].skill_id(), 5006) << "sent by the controller itself";
}

TEST(Loop, NothingIsHandledBetweenScenesAndTheListenersComeAndGo) {
    FightDesk d;
    FightController& fc = d.fc();
    GlobalEventSet& bus = d.bus();
    // These stay on between scenes. They have to, because the scene event among them is what
    // switches the other listeners back on.
    EXPECT_EQ(fc.globalHandlerCount(), 6u) << "the four game-life events and the two scene events";
    EXPECT_EQ(fc.roleList().activeCount(), 1u);
    EXPECT_EQ(fc.eventList().activeCount(), 9u);
    EXPECT_EQ(fc.msgList().activeCount(), 13u);
    d.enemySkill(kSkillLoopTestStrike);
    d.scene().setSelectTarget(&d.monster(201, 0, 100));

    bus.dispatchEvent(Event::LEAVE_SCENE);
    // Inactive and not forgotten: the entries are kept in the list and put back on the next entry.
    EXPECT_EQ(fc.eventList().activeCount(), 0u);
    EXPECT_EQ(fc.msgList().activeCount(), 0u);
    EXPECT_EQ(bus.listenerCount(Event::USE_SKILL), 0u);
    EXPECT_EQ(d.game().network().listenerCount(
                  EventType::number(d.game().network().idOf(FightProtocol::SC_FIGHT_SEE_SKILL::descriptor()))),
              0u);
    d.press(kSkillLoopTestStrike);
    FightProtocol::SC_FIGHT_SEE_SKILL seen;
    seen.set_attack_id(101);
    seen.set_attack_type(LivethingConst::Player);
    seen.set_skill_id(kSkillLoopTestStrike);
    // The attacker is placed in the scene so that silence after the delivery comes from the
    // missing listener and not from a missing actor. The same packet plays its attack further
    // down.
    d.actor(101, LivethingConst::Player, 300, 300);
    d.trace().clear();
    d.deliver(seen);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 0u);
    EXPECT_EQ(d.trace().count("pool", "out"), 0u);

    bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    // The size also counts switched-off entries. Registering anew on each entry would give 18
    // here.
    EXPECT_EQ(fc.eventList().size(), 9u) << "registered once, put back";
    EXPECT_EQ(fc.eventList().activeCount(), 9u);
    EXPECT_EQ(fc.msgList().activeCount(), 13u);
    d.press(kSkillLoopTestStrike);
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_SKILL>(), 1u);
    d.trace().clear();
    d.deliver(seen);
    EXPECT_EQ(d.trace().count("pool", "out attack"), 1u);
}

TEST(Loop, AControllerThatGoesTakesEveryListenerItMade) {
    FightDesk d;
    GlobalEventSet& bus = d.bus();
    Network& net = d.game().network();
    // Totals are taken before the second controller, so the checks hold whatever the desk already
    // listens to.
    const size_t busBefore = bus.listenerCount();
    const size_t netBefore = net.listenerCount();
    const size_t recordBefore = d.own().listenerCount();
    {
        FightController other(d.ctx());
        other.init();
        EXPECT_EQ(bus.listenerCount(), busBefore + 6);
        EXPECT_EQ(d.own().listenerCount(), recordBefore + 1);
        // Reaches the desk's own controller too, but that one's scene listeners are already on and
        // add nothing. The growth of 9 on the bus and 13 on the network belongs to the new
        // controller.
        bus.dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        EXPECT_EQ(bus.listenerCount(), busBefore + 6 + 9);
        EXPECT_EQ(net.listenerCount(), netBefore + 13);
    }
    EXPECT_EQ(bus.listenerCount(), busBefore);
    EXPECT_EQ(net.listenerCount(), netBefore);
    EXPECT_EQ(d.own().listenerCount(), recordBefore);
}

TEST(Loop, LeavingAndRestartingEndThePresentationsAndSettlementsDeathOnlyThePresentations) {
    struct Case {
        const char* name;
        std::function<void(FightDesk&)> raise;
        // Whether the event also empties the queue of delayed damage; a death leaves it waiting.
        bool settlementsStopped;
    };
    for (const Case& c : {
             Case{"leave", [](FightDesk& s) { s.bus().dispatchEvent(Event::LEAVE_SCENE); }, true},
             Case{"restart", [](FightDesk& s) { s.bus().dispatchEvent(Event::GAME_RESTARTED); }, true},
             Case{"death", [](FightDesk& s) { s.bus().dispatchEvent(Event::ROLE_DEAD); }, false},
         }) {
        SCOPED_TRACE(c.name);
        FightDesk s;
        s.enemySkill(kTurnSkill);
        s.scene().setSelectTarget(&s.monster(201, 0, -200));
        s.press(kTurnSkill);
        ASSERT_TRUE(s.role().isTurning());
        // Must still be pending after the 60 frames below, or the death row could not tell a kept
        // entry from one that was settled.
        s.module<DamageCounter>().delayCalc({5000, 1, kSkillLoopTestStrike});
        ASSERT_FALSE(s.module<DamageCounter>().getPending().empty());
        c.raise(s);
        // Long enough for the turn to have ended, as the turning test shows with the same number
        // of frames. The missing request therefore means the show was dropped, not that it is
        // still turning.
        for (int i = 0; i < 60; ++i) {
            s.frames(1);
        }
        EXPECT_EQ(s.sentCount<CS_FIGHT_USE_SKILL>(), 0u) << "a dropped show sends nothing when its turn ends";
        EXPECT_EQ(s.module<DamageCounter>().getPending().empty(), c.settlementsStopped);
        EXPECT_FALSE(s.fm().getIsFighting());
    }
}
