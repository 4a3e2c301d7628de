/*
 * Checks how auto battle picks and follows bosses, from the scene type down to a single step. The
 * pure rules are fed plain values; the strategies run on a desk with a boss mode registered in
 * BossUtil, from which they learn the target template. A step first asks whether the current
 * target may be kept, then searches for a living in reach, then walks towards a point from the
 * boss table. Register the mode before starting a strategy, since the search relies on it.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>
#include <vector>

#include "AutoFightDesk.h"
#include "game/autoFight/ctrls/AsynBossAutoFightCtrl.h"
#include "game/autoFight/ctrls/BossAutoFightCtrl.h"
#include "game/autoFight/ctrls/SingleBossAutoFightCtrl.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/role/RoleProxy.h"

namespace {

using AutoFightRules::Strategy;
using Search = AutoFightBaseCtrl::Search;

// A boss mode whose closed bosses the test names.
struct Mode : BossBaseManager {
    explicit Mode(AppContext& ctx) : BossBaseManager(ctx) {}
    std::set<int64_t> closed;
    // A template id that is not in the set counts as open, so a fresh Mode has no closed boss.
    bool isOpen(int64_t tid) const override { return !closed.count(tid); }
};

// The scene type decides which strategy start() runs, so call this before starting.
void inScene(AutoDesk& d, SceneConst::SceneType type) { d.scene().setCurSceneBaseVo(SceneBaseVo{1001, type, false}); }
// The id names one living and the tid its template. Several monsters may share a tid, and the
// target boss is matched by tid.
Livething& boss(AutoDesk& d, int64_t id, int64_t tid, double x, double z) {
    Livething& m = d.monster(id, x, z);
    m.getVo().setTid(tid);
    return m;
}

} // namespace

TEST(BossStrategies, EachBossSceneRunsItsMember) {
    using Is = bool (*)(AutoFightBaseCtrl*);
    struct Row {
        SceneConst::SceneType type;
        Is is;
    };
    const Is single = [](AutoFightBaseCtrl* c) { return dynamic_cast<SingleBossAutoFightCtrl*>(c) != nullptr; };
    // The second cast rejects the personal boss controller, so a scene that wrongly ran that one
    // would not pass as a plain boss scene.
    const Is plainBoss = [](AutoFightBaseCtrl* c) {
        return dynamic_cast<BossAutoFightCtrl*>(c) && !dynamic_cast<SingleBossAutoFightCtrl*>(c);
    };
    // The exact type is compared because a cast to the base would succeed for any strategy. The
    // null check comes first, as typeid on a null pointer's target throws.
    const Is base = [](AutoFightBaseCtrl* c) { return c && typeid(*c) == typeid(AutoFightBaseCtrl); };
    using SceneConst::SceneType;
    for (const Row& r : std::vector<Row>{{SceneType::BossSelf, single},
                                         {SceneType::WorldBoss, plainBoss},
                                         {SceneType::PlaceBoss, plainBoss},
                                         {SceneType::DevilSquare_Boss, base},
                                         {SceneType::HeartBoss, base}}) {
        AutoDesk d;
        inScene(d, r.type);
        d.start();
        EXPECT_TRUE(r.is(d.afc().getSubStr())) << int(r.type);
        d.stop();
    }
}

TEST(BossStrategies, TheFloorChoiceTakesTheFirstLivingOpenBossThatFitsTheLevel) {
    using AutoFightRules::FloorBoss;
    struct Row {
        std::vector<FloorBoss> floor;
        std::optional<size_t> pick;
    };
    // A boss qualifies with the number exactly 0, the first flag true and the second false. In the
    // first row index 0 fails on 5 and index 1 on its flag, so 2 is picked; with no match the
    // result is empty.
    for (const Row& r : std::vector<Row>{
             {{{5, true, false}, {0, false, false}, {0, true, false}}, 2},
             {{{0, true, true}, {0, true, false}}, 1},
             {{{-1, true, false}, {0, true, false}}, 1}, // only exactly 0 lives
             {{{3, true, false}}, std::nullopt},
             {{}, std::nullopt},
         }) {
        EXPECT_EQ(AutoFightRules::firstLivingBoss(r.floor), r.pick);
    }
    using AutoFightRules::BossGoal;
    // A target at 0 is the goal whatever the flag says. With 9 left, the flag decides between
    // looking over the floor and doing nothing; no target at all leads to the floor when the flag
    // is off.
    EXPECT_EQ(AutoFightRules::bossGoal(7, 0, true), BossGoal::Target);
    EXPECT_EQ(AutoFightRules::bossGoal(7, 9, false), BossGoal::Floor);
    EXPECT_EQ(AutoFightRules::bossGoal(7, 9, true), BossGoal::Nothing);
    EXPECT_EQ(AutoFightRules::bossGoal(std::nullopt, 0, false), BossGoal::Floor);
}

TEST(BossStrategies, WithTheTargetDeadTheFloorsNextBossIsWalkedToExceptAtTheWorldBoss) {
    struct Row {
        SceneConst::SceneType type;
        std::optional<int64_t> target;
        bool walks;
    };
    for (const Row& r : std::vector<Row>{{SceneConst::SceneType::PlaceBoss, 100, true},
                                         {SceneConst::SceneType::WorldBoss, 100, false},
                                         {SceneConst::SceneType::WorldBoss, std::nullopt, false}}) {
        AutoDesk d;
        inScene(d, r.type);
        Mode mode(d.ctx());
        // The table order is the order of choice. 100 has 60 left, 101 has 20 left and 102 is
        // closed, which leaves 103 as the boss to walk to.
        mode.setBossList(
            {{100, 1, {9000, 0, 9000}}, {101, 1, {3000, 0, 0}}, {102, 1, {4000, 0, 0}}, {103, 1, {5000, 0, 0}}});
        mode.setSelectFloor(1);
        mode.setBossStateCd(100, 60);
        mode.setBossStateCd(101, 20); // A: dead
        mode.closed.insert(102);      // B: not open
        if (r.target) {
            mode.setTargetBossTid(*r.target);
        }
        d.module<BossUtil>().setCurManager(&mode);
        d.start();
        d.advance(0.1);
        EXPECT_EQ(d.module<RoleProxy>().getIsMoving(), r.walks);
        // Choosing from the floor also rewrites the mode's target to 103. At the world boss the
        // target stays as it was, whether 100 or none, and the meet target stays 0.
        EXPECT_EQ(mode.getTargetBossTid(), r.walks ? std::optional<int64_t>(103) : r.target);
        EXPECT_EQ(d.afc().getSubStr()->getMeetTargetID(), r.walks ? 103 : 0);
        d.stop();
    }
}

TEST(BossStrategies, OfTwoTargetBossesInReachTheLastMetIsChosen) {
    AutoDesk d;
    inScene(d, SceneConst::SceneType::PlaceBoss);
    Mode mode(d.ctx());
    mode.setTargetBossTid(300);
    d.module<BossUtil>().setCurManager(&mode);
    boss(d, 201, 300, 100, 0);
    boss(d, 202, 999, 50, 0); // nearer, another template
    // 203 stands farther off than 201 but shares template 300 and was added later, so it wins;
    // distance does not decide between bosses of the target template.
    Livething& far = boss(d, 203, 300, 600, 0);
    auto& s = d.afc().strategy(Strategy::Boss);
    s.start();
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &far);
    s.stop();
    // Both bosses of template 300 still stand where they were, so this result comes from the stop
    // and not from an empty scene.
    EXPECT_EQ(s.findMonster(), Search::NotFound) << "the first search after a stop fetches the mode";
}

TEST(BossStrategies, ThePersonalBossRestsTenSecondsAfterAKillUntilTheTargetChanges) {
    struct Row {
        const char* name;
        int64_t waitMs;
        bool changeTarget;
        bool changeAssist;
        bool attacks;
    };
    // The first two rows sit on either side of the limit: at 9999 ms the new boss is left alone,
    // at 10000 ms it is attacked. The other two wait only 100 ms, so just the change can have
    // ended the rest.
    for (const Row& r : std::vector<Row>{{"during the rest", 9999, false, false, false},
                                         {"after the rest", 10000, false, false, true},
                                         {"the target boss changes", 100, true, false, true},
                                         {"the assist target changes", 100, false, true, true}}) {
        SCOPED_TRACE(r.name);
        AutoDesk d;
        inScene(d, SceneConst::SceneType::BossSelf);
        Mode mode(d.ctx());
        mode.setTargetBossTid(300);
        d.module<BossUtil>().setCurManager(&mode);
        Livething& first = boss(d, 201, 300, 100, 0);
        d.start();
        ASSERT_EQ(d.selected(), &first);
        auto& s = dynamic_cast<SingleBossAutoFightCtrl&>(*d.afc().getSubStr());
        s.step(); // kept: its death is awaited
        first.getVo().setDead(true);
        EXPECT_GT(s.getLockTime(), 0);
        // The next boss appears after the kill, with the same template and in reach, so only the
        // rest can keep the strategy from selecting it.
        Livething& next = boss(d, 202, 300, 200, 0);
        d.wait(r.waitMs);
        if (r.changeTarget) {
            // The target goes to 301 and back because setting 300 again would be no change and
            // send no event. It has to end on 300 for the next boss to match.
            mode.setTargetBossTid(300 + 1);
            mode.setTargetBossTid(300);
        }
        if (r.changeAssist) {
            d.module<CampAssistManager>().setAssistTarget(CampAssistManager::AssistState::Assist, 9, 0);
        }
        s.step();
        EXPECT_EQ(d.selected() == &next, r.attacks);
        d.stop();
        // Both sources that can end the rest must be let go on stop, or a stopped strategy would
        // still be called by them.
        EXPECT_EQ(d.bus().listenerCount(Event::SELECT_TARGET_BOSS_CHANGE), 0u);
        EXPECT_EQ(d.module<CampAssistManager>().listenerCount(
                      EventType::number(CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE)),
                  0u);
    }
}

TEST(BossStrategies, ThePersonalBossKeepsNoPlayerAndListensToEachDeathOnce) {
    AutoDesk d;
    inScene(d, SceneConst::SceneType::BossSelf);
    Livething& p = d.player(301, 100, 0);
    d.scene().setSelectTarget(&p);
    auto& s = d.afc().strategy(Strategy::SingleBoss);
    s.start();
    EXPECT_FALSE(s.checkChangeTarget()) << "a hostile player is not kept";
    Livething& m = d.monster(201, 100, 0);
    // Counted before the first check, because the living may already have listeners of its own. A
    // second registration by the repeated check would show as before + 2.
    const size_t before = m.getVo().listenerCount();
    d.scene().setSelectTarget(&m);
    EXPECT_TRUE(s.checkChangeTarget());
    EXPECT_TRUE(s.checkChangeTarget());
    EXPECT_EQ(m.getVo().listenerCount(), before + 1);
    // The death must also take the listener off again, which brings the count back to where it
    // began.
    m.getVo().setDead(true);
    EXPECT_EQ(m.getVo().listenerCount(), before);
    s.stop();
}

TEST(BossStrategies, TheBossOnlyStrategyAttacksTheTargetBossAndWalksToIt) {
    AutoDesk d;
    inScene(d, SceneConst::SceneType::PlaceBoss);
    // Built by hand instead of through the scene type, so init() and start() are called here by
    // the test itself.
    AsynBossAutoFightCtrl s(d.ctx());
    s.init();
    d.monster(201, 50, 0); // hostile, not the boss
    EXPECT_TRUE(s.checkChangeTarget()) << "outside a boss mode the step does nothing";
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), nullptr);

    Mode mode(d.ctx());
    mode.setBossList({{300, 1, {90000, 0, 0}}});
    mode.setTargetBossTid(300);
    d.module<BossUtil>().setCurManager(&mode);
    s.start();
    // With a mode but no selected boss the check fails, which sends the step on to the search.
    EXPECT_FALSE(s.checkChangeTarget());
    Livething& far = boss(d, 202, 300, 90000, 0);
    EXPECT_EQ(s.findMonster(), Search::NotFound) << "out of reach";
    // The walk goes to the position in the boss table, and the meet target is the template id 300,
    // not the living's id 202.
    s.findMonsterPoint();
    EXPECT_TRUE(d.module<RoleProxy>().getIsMoving());
    EXPECT_EQ(s.getMeetTargetID(), 300);
    // Moving the boss instead of the role brings it into reach while the walk is still on, so the
    // stop below has both a selection and a walk to end.
    d.place(far, 100, 0);
    EXPECT_EQ(s.findMonster(), Search::Found);
    EXPECT_EQ(d.selected(), &far);
    EXPECT_TRUE(s.checkChangeTarget());
    s.stop();
    EXPECT_EQ(d.selected(), nullptr);
    EXPECT_FALSE(d.module<RoleProxy>().getIsMoving());
}
