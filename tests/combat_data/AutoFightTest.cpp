/*
 * Checks the auto-fight manager: the pause raised by joystick moves, the black list, the list of
 * wanted monsters, the on and off state and the search for the nearest monster. AutoFightTest runs
 * on a loaded client alone; AutoFightSceneTest adds the role at the origin, so a monster's
 * distance follows directly from its coordinates. The pause cases step time forward and count
 * interval timers, which shows that one pending clear is replaced and not piled up. What a wanted
 * template matches is checked first on the value itself and then through the search, and both have
 * to follow the same rules.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/global/Game.h"
#include "game/autoFight/consts/AutoFightConst.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "combat_data/CombatDataScene.h"
#include "game/scene/SceneConst.h"
#include "game/scene/StateConsts.h"
#include "game/skill/model/SkillManager.h"
#include "support/client/ClientFixture.h"

namespace {

struct Ear : Lifetime {
    int changes = 0;
    void onChange() { ++changes; }
};

struct AutoFightTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    // Start-up's own delayed calls end first, so the timer counts the tests take are theirs.
    AutoFightTest() { app.advance(1.0); }
    AutoFightManager& autoFight() { return app.module<AutoFightManager>(); }
};

} // namespace

TEST_F(AutoFightTest, JoystickPausesHoldTheFlagUntilASecondAfterTheLast) {
    // A baseline to compare with, as the client may run interval timers of its own.
    const size_t timers = app.game().timer().intervalTimerCount();
    EXPECT_FALSE(autoFight().getIgnoreAutoFight());
    // Moves 0.4 s apart for 2 s: the flag never drops in between.
    for (int i = 0; i < 5; ++i) {
        autoFight().setIgnoreAutoFight(true);
        app.advance(0.4);
        EXPECT_TRUE(autoFight().getIgnoreAutoFight()) << "move " << i;
    }
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers + 1) << "each call replaces the pending clear";
    // The last pass of the loop already spent 0.4 s after its move, so this step makes 0.9 s and
    // the next 1.1 s, one on each side of the one-second hold.
    app.advance(0.5);
    EXPECT_TRUE(autoFight().getIgnoreAutoFight()) << "0.9 s after the last move";
    app.advance(0.2);
    EXPECT_FALSE(autoFight().getIgnoreAutoFight()) << "1.1 s after the last move";
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers);
}

TEST_F(AutoFightTest, ClearingThePauseEndsItAtOnceAndCancelsTheTimer) {
    const size_t timers = app.game().timer().intervalTimerCount();
    autoFight().setIgnoreAutoFight(true);
    app.advance(0.1);
    autoFight().setIgnoreAutoFight(false);
    EXPECT_FALSE(autoFight().getIgnoreAutoFight());
    app.advance(0.1);
    // Only 0.2 s have passed since the pause began, so the timer is gone because it was cancelled
    // and not because it ran out.
    EXPECT_EQ(app.game().timer().intervalTimerCount(), timers);
    // A later pause is not cut short by the one cancelled.
    autoFight().setIgnoreAutoFight(true);
    // The cancelled pause would have ended 1.0 s after its start, which falls 0.8 s into this
    // step. The flag still standing at 0.95 s shows that the new timer alone decides.
    app.advance(0.95);
    EXPECT_TRUE(autoFight().getIgnoreAutoFight());
}

TEST_F(AutoFightTest, TheBlackListHoldsAnIdOnceUntilCleared) {
    // The lookup answers with the id itself or with nullopt, not with a bool.
    EXPECT_EQ(autoFight().isInBalckList(42), std::nullopt);
    autoFight().addBackList(42);
    autoFight().addBackList(42);
    autoFight().addBackList(7);
    EXPECT_EQ(autoFight().isInBalckList(42), 42);
    EXPECT_EQ(autoFight().isInBalckList(7), 7);
    EXPECT_EQ(autoFight().isInBalckList(8), std::nullopt);
    autoFight().setIsAutoFight(true);
    autoFight().setIsAutoFight(false);
    EXPECT_EQ(autoFight().isInBalckList(42), 42) << "a stop keeps the list";
    autoFight().clearBackList();
    EXPECT_EQ(autoFight().isInBalckList(42), std::nullopt);
    EXPECT_EQ(autoFight().isInBalckList(7), std::nullopt);
}

TEST_F(AutoFightTest, TheWantedListNamesTemplatesByOneIdOrAList) {
    AutoFightVo one;
    one.monsterTid = 3001;
    AutoFightVo many;
    many.monsterTid = MonsterTid::list({4001, 4002});
    autoFight().addTargetList(one);
    autoFight().addTargetList(many);
    // The length counts requests, not templates: two entries that name three templates between
    // them.
    EXPECT_EQ(autoFight().targetListLen(), 2u);
    struct Case {
        int64_t tid;
        bool named;
    };
    for (const Case& c : {Case{3001, true}, Case{4002, true}, Case{4001, true}, Case{3002, false}, Case{0, false}}) {
        EXPECT_EQ(autoFight().isInTargetList(c.tid), c.named) << c.tid;
    }
    // The first request changes from 3001 to 3002 through the returned reference, so the 3002
    // refused in the loop above is now named.
    autoFight().getTargetList().front().monsterTid = 3002;
    EXPECT_TRUE(autoFight().isInTargetList(3002)) << "the list itself, not a copy";
    autoFight().resetTargetList();
    EXPECT_EQ(autoFight().targetListLen(), 0u);
    EXPECT_FALSE(autoFight().isInTargetList(4001));
}

TEST(AutoFightVo, DefaultsAndWhatARequestWants) {
    AutoFightVo vo;
    // A request left as built wants any monster. Of the flags checked here, useTransfer is the one
    // that starts out true.
    EXPECT_TRUE(vo.monsterTid.isAny());
    EXPECT_EQ(vo.sceneTid, 0);
    EXPECT_FALSE(vo.isMeetFight);
    EXPECT_FALSE(vo.isSprintMove);
    EXPECT_TRUE(vo.useTransfer);
    EXPECT_FALSE(vo.needMoveNearTransfer);
    EXPECT_FALSE(vo.needRideHorse);

    // matches tells whether a monster of the template will do, names whether the request holds
    // that very id. The two differ where the request wants any monster.
    struct Case {
        MonsterTid wanted;
        int64_t tid;
        bool matches;
        bool names;
    };
    // An unset request and one of 0 both match template 55 without naming it, while 0 does name 0,
    // the id it holds. An empty list is not the same as unset: it matches nothing.
    const Case cases[] = {
        {MonsterTid{}, 55, true, false},
        {MonsterTid{0}, 55, true, false},
        {MonsterTid{0}, 0, true, true},
        {MonsterTid{55}, 55, true, true},
        {MonsterTid{55}, 56, false, false},
        {MonsterTid::list({1, 2}), 2, true, true},
        {MonsterTid::list({1, 2}), 3, false, false},
        {MonsterTid::list({}), 3, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.wanted.matches(c.tid), c.matches) << c.tid;
        EXPECT_EQ(c.wanted.names(c.tid), c.names) << c.tid;
    }
    EXPECT_EQ(AutoFightConst::CHECK_HP_TIME, 30000);
    EXPECT_EQ(AutoFightConst::FRIEND_PLAYER_CHECK_DIS, 1200);
}

namespace {
// The scene base is constructed before the body of a case runs, so the role already stands at the
// origin when monsters are added.
struct AutoFightSceneTest : ::testing::Test, CombatDataScene {
    AutoFightManager& autoFight() { return app.module<AutoFightManager>(); }
};
} // namespace

TEST_F(AutoFightSceneTest, TheStateIsToldAndMarkedOnlyWhenItChanges) {
    Ear ear;
    autoFight().addEventListener<&Ear::onChange>(AutoFightManager::LocalEvent::AUTO_FIGHT_STATE_CHANGE, &ear);
    RoleManager& role = app.module<RoleManager>();
    autoFight().setIsAutoFight(true);
    EXPECT_TRUE(autoFight().getIsAutoFight());
    EXPECT_TRUE(role.getActionState(StateConsts::States::AutoFight));
    // Unmarked behind its back: a second call with the same value touches nothing.
    role.setActionState(StateConsts::States::AutoFight, false);
    autoFight().setIsAutoFight(true);
    EXPECT_EQ(ear.changes, 1);
    EXPECT_FALSE(role.getActionState(StateConsts::States::AutoFight));
    // The manager still holds true although the role's mark is already off, so this counts as a
    // change and is told. The manager's own flag decides, not the mark.
    autoFight().setIsAutoFight(false);
    EXPECT_EQ(ear.changes, 2);
    EXPECT_FALSE(autoFight().getIsAutoFight());
}

TEST_F(AutoFightSceneTest, TheNearestWantedMonsterWithinTheTargetDistance) {
    // Distance is taken on x and z: 300 and 400 give 500 for monster 10. If the height counted,
    // monster 11 would be about 906 away and 10 would be the nearest instead.
    monster(10, 100, {300, 0, 400});                           // 500 away
    monster(11, 200, {0, 900, 100});                           // 100 away: the height does not count
    monster(12, 300, {-1500, 0, 0});                           // 1,500 away
    monster(13, 100, {0, 0, 2500});                            // beyond the target distance
    monster(14, 400, {SceneConst::MAX_DISTANCE_TARGET, 0, 0}); // at it: not nearer
    struct Case {
        const char* name;
        MonsterTid wanted;
        int64_t found; // server id, 0 for none
    };
    // Template 100 finds monster 10, because 13 shares the template but stands too far off. The
    // list of 300 and 100 has two candidates in range, at 1,500 and 500, and the nearer wins
    // whatever the order of the ids in the list.
    const Case cases[] = {
        {"any", MonsterTid{}, 11},
        {"0 is any", MonsterTid{0}, 11},
        {"one template", MonsterTid{100}, 10},
        {"a list", MonsterTid::list({300, 100}), 10},
        {"a list, the far one", MonsterTid::list({300}), 12},
        {"only beyond", MonsterTid{400}, 0},
        {"no such template", MonsterTid{999}, 0},
        {"an empty list", MonsterTid::list({}), 0},
    };
    for (const Case& c : cases) {
        Livething* got = autoFight().findMonsterByTargetId(c.wanted);
        EXPECT_EQ(got ? got->getID() : 0, c.found) << c.name;
    }
    scene().getLivethingByID(11, LivethingConst::Monster)->getVo().setDead(true);
    EXPECT_EQ(autoFight().findMonsterByTargetId({})->getID(), 11) << "the dead are the callers' to skip";
}

TEST_F(AutoFightSceneTest, OfEqualDistancesTheFirstMetStays) {
    // All three stand 700 away on different sides. A later monster replaces the best so far only
    // if it is strictly nearer, so the first in the dictionary's own order stays. The expected id
    // is therefore read from the dictionary and not taken from the order of adding.
    monster(21, 100, {0, 0, -700});
    monster(20, 100, {700, 0, 0});
    monster(22, 100, {0, 0, 700});
    const auto& dic = scene().getSceneObjectDic(LivethingConst::Monster);
    EXPECT_EQ(autoFight().findMonsterByTargetId({100})->getID(), dic.begin()->first);
}

TEST_F(AutoFightSceneTest, TheSearchDistanceAndTheSkills) {
    EXPECT_DOUBLE_EQ(autoFight().getCheckDis(), SceneConst::MAX_DISTANCE_TARGET);
    // The distance follows the type of the current scene. The treasure boss scene widens it to
    // 100,000, and the change to a world boss scene must bring the usual limit back, so the wide
    // value may not stick.
    scene().setCurSceneBaseVo(SceneBaseVo{.tid = 5001, .type = SceneConst::SceneType::TreasureBoss});
    EXPECT_DOUBLE_EQ(autoFight().getCheckDis(), 100000);
    scene().setCurSceneBaseVo(SceneBaseVo{.tid = 5002, .type = SceneConst::SceneType::WorldBoss});
    EXPECT_DOUBLE_EQ(autoFight().getCheckDis(), SceneConst::MAX_DISTANCE_TARGET);

    // The skills to fight with are the skill manager's active list, in the same order.
    app.module<SkillManager>().setActiveSkillList({301, 302});
    EXPECT_EQ(autoFight().getSkillList(), (std::vector<int64_t>{301, 302}));
}
