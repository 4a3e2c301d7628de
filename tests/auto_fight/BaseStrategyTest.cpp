/*
 * Tests the base auto-battle strategy on a desk with placed monsters, players and skills. Most
 * scene tests call the strategy's search, keep and approach methods directly, without starting
 * auto-battle, and then look at the selected target. The step tests start it and let time run, to
 * see walking and searching take turns. Three pure rules, for the nearest candidate, the stalled
 * target and the healing choice, are also checked as tables, where limits and ties are easiest to
 * pin down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "AutoFightDesk.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/GridConsts.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/team/model/TeamManager.h"

namespace {

using Search = AutoFightBaseCtrl::Search;
using AutoFightRules::Strategy;

// This is the desk's own strategy object, so marks such as the last approached target persist
// between calls within a test.
AutoFightBaseCtrl& base(AutoDesk& d) { return d.afc().strategy(Strategy::Base); }

AutoFightVo wanting(MonsterTid tid) {
    AutoFightVo vo;
    vo.monsterTid = std::move(tid);
    return vo;
}

} // namespace

TEST(BaseSearch, TheWantedListNarrowsTheCandidates) {
    struct Case {
        std::optional<MonsterTid> wanted;
        int64_t expected;
    };
    const std::vector<Case> cases{
        {MonsterTid(8), 202},            // the nearer monster of template 7 is ignored
        {MonsterTid(0), 201},            // any monster
        {MonsterTid::list({9, 8}), 202}, // a list naming the template
        {std::nullopt, 201},             // an empty wanted list: every monster
    };
    // Each case needs a fresh desk, because the wanted list and the selection would carry over.
    for (const Case& c : cases) {
        AutoDesk d;
        d.monster(201, 100, 0).getVo().setTid(7);
        d.monster(202, 400, 0).getVo().setTid(8);
        // The last case adds no entry at all, unlike MonsterTid(0), which adds one that matches
        // any template.
        if (c.wanted) {
            d.afm().addTargetList(wanting(*c.wanted));
        }
        EXPECT_EQ(base(d).findMonster(), Search::Found);
        ASSERT_NE(d.selected(), nullptr);
        EXPECT_EQ(d.selected()->getID(), c.expected);
    }
}

TEST(BaseSearch, AMonsterExactlyAtTheSearchDistanceIsNeverChosen) {
    AutoDesk d;
    const double dis = d.afm().getCheckDis();
    d.monster(201, dis, 0);
    EXPECT_EQ(base(d).findMonster(), Search::NotFound);
    EXPECT_EQ(d.selected(), nullptr);
    // The first monster stays in the scene, so 202 is found only because it stands half a unit
    // inside the limit.
    d.monster(202, 0, dis - 0.5);
    EXPECT_EQ(base(d).findMonster(), Search::Found);
    EXPECT_EQ(d.selected()->getID(), 202);
}

// Monsters 203 to 206 are all nearer than 300, and each fails for one reason: hidden, friendly,
// dead or blacklisted. That leaves a tie at 300. 202 is added first, yet 201 is expected, so
// adding order does not decide the tie.
TEST(BaseSearch, OfEqualDistancesTheFirstInSceneOrderStaysAndUnfitMonstersAreSkipped) {
    AutoDesk d;
    d.monster(203, 0, 50).getVo().setIsHiding(true);
    d.monster(204, 0, 60, 1); // friendly
    d.monster(205, 0, 70).getVo().setDead(true);
    d.monster(206, 0, 80);
    d.afm().addBackList(206);
    d.monster(202, 0, 300);
    d.monster(201, 300, 0);
    EXPECT_EQ(base(d).findMonster(), Search::Found);
    EXPECT_EQ(d.selected()->getID(), 201);
}

// The result is an index into the full list, skipped entries included. A negative distance marks a
// candidate that is out: {-1, 50, 50} gives 1, the first of the equal pair. The limit is
// exclusive, so 2000 against 2000 gives nothing.
TEST(BaseSearch, TheNearestRuleAsATable) {
    struct Case {
        std::vector<double> distances;
        std::optional<size_t> expected;
    };
    const std::vector<Case> cases{
        {{}, std::nullopt}, {{100}, 0}, {{2000}, std::nullopt}, {{-1, 50, 50}, 1}, {{300, 200, 200.5}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoFightRules::nearest(c.distances, 2000), c.expected);
    }
}

// The first check takes the time and HP marks, and the last comes 15000 + 15001 = 30001 ms later,
// just past the window. The check in the middle must not renew the marks after a loss of 0 or 9,
// or the last one would measure only 15001 ms.
TEST(BaseKeep, AStalledMonsterIsBlackListedAfter30000MsUnlessItLost10Hp) {
    struct Case {
        int64_t lost;
        bool blackListed;
    };
    for (const Case c : std::vector<Case>{{0, true}, {9, true}, {10, false}}) {
        AutoDesk d;
        Livething& m = d.monster(201, 100, 0);
        d.scene().setSelectTarget(&m);
        AutoFightBaseCtrl& s = base(d);
        EXPECT_TRUE(s.checkChangeTarget());
        d.wait(15000);
        m.getVo().setHp(m.getVo().getHp() - c.lost);
        EXPECT_TRUE(s.checkChangeTarget());
        d.wait(15001);
        // The check returns false in the same call that blacklists the monster, which tells the
        // caller to look for another.
        EXPECT_EQ(s.checkChangeTarget(), !c.blackListed) << "lost " << c.lost;
        EXPECT_EQ(d.afm().isInBalckList(201).has_value(), c.blackListed);
    }
}

// The rule fires when more than 30000 ms have passed and the loss is under 10. From 100 HP, 91 is
// a loss of 9 and fires, while 90 is a loss of 10 and does not. Healing to 120 is a loss of -20,
// so it fires.
TEST(BaseKeep, TheStallRuleAsATable) {
    struct Case {
        int64_t now, markTime, markHp, hp;
        bool fires;
    };
    const std::vector<Case> cases{
        {30000, 0, 100, 100, false}, // exactly the window: not more than it
        {30001, 0, 100, 100, true},  {30001, 0, 100, 91, true},
        {30001, 0, 100, 90, false},  {30001, 0, 100, 120, true}, // healed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoFightRules::stallFires(c.now, c.markTime, c.markHp, c.hp, 30000), c.fires)
            << c.now << " " << c.hp;
    }
}

TEST(BaseKeep, TheBlackListIsClearedOnLeavingTheSceneAndOnARestart) {
    for (const bool leave : {true, false}) {
        AutoDesk d;
        d.afm().addBackList(201);
        // Neither a start nor a stop may empty the list, otherwise a stalled monster would be
        // picked again as soon as auto-battle resumes.
        d.start();
        d.stop();
        EXPECT_TRUE(d.afm().isInBalckList(201)) << "a stop keeps it";
        if (leave) {
            d.bus().dispatchEvent(Event::LEAVE_SCENE);
        } else {
            d.bus().dispatchEvent(Event::GAME_RESTARTED);
        }
        EXPECT_FALSE(d.afm().isInBalckList(201));
    }
}

TEST(BaseKeep, ASelectedHostilePlayerIsAttackedAndAFriendlySelectionIsLeftToTheSearch) {
    AutoDesk d;
    BusRecorder rec(d.bus());
    rec.listen(Event::USE_SKILL);
    Livething& enemy = d.player(301, 100, 0);
    d.scene().setSelectTarget(&enemy);
    EXPECT_TRUE(base(d).checkChangeTarget());
    // Well past the 30000 ms after which a monster would be given up.
    d.wait(40000);
    EXPECT_TRUE(base(d).checkChangeTarget()) << "no stall test for players";
    // Each of the two checks asked for one skill, so the check attacks as well as judging the
    // target.
    EXPECT_EQ(rec.only("USE_SKILL").size(), 2u);

    Livething& friendMonster = d.monster(202, 50, 0, 1);
    d.scene().setSelectTarget(&friendMonster);
    // False sends the caller on to the search, but the check itself leaves the selection in place.
    EXPECT_FALSE(base(d).checkChangeTarget());
    EXPECT_EQ(d.selected(), &friendMonster);
}

// A friendly monster counts as met and halts the walk to the points, but it does not end the
// search. The hostile one at 500 takes over although the friendly one at 300 is nearer.
TEST(BaseStep, MeetingAFriendlyMonsterLeavesThePlayerStandingUntilAHostileOneComes) {
    AutoDesk d;
    d.advance(1.0);
    Livething& friendMonster = d.monster(201, 300, 0, 1);
    d.scene().setSceneObjectData({DynamicMonsterPointVo{1500, 0, 2}, DynamicMonsterPointVo{1000, 0, 1}});
    d.start();
    EXPECT_EQ(d.selected(), &friendMonster) << "met at once at the point walk's start";
    d.advance(1.0);
    EXPECT_EQ(d.selected(), &friendMonster);
    EXPECT_LT(d.roleDistanceTo(0, 0), 1.0) << "the player stays";
    d.monster(202, 500, 0);
    d.advance(0.2);
    ASSERT_NE(d.selected(), nullptr);
    EXPECT_EQ(d.selected()->getID(), 202);
    d.stop();
}

TEST(BaseStep, WithoutMonstersThePlayerWalksToThePointOfSmallestPriority) {
    AutoDesk d;
    d.advance(1.0);
    // The third value is the priority. The point with priority 1 stands second in the list, so
    // taking simply the first entry would send the player the wrong way.
    d.scene().setSceneObjectData({DynamicMonsterPointVo{0, 1500, 2}, DynamicMonsterPointVo{1000, 0, 1}});
    d.start();
    EXPECT_TRUE(base(d).getIsMeeting());
    d.advance(1.0);
    // The player starts 1000 away, so this asks for more than 300 units covered in one second.
    EXPECT_LT(d.roleDistanceTo(1000, 0), 1000.0 - 300);
    // The monster is friendly, which is enough to end the meeting walk.
    Livething& m = d.monster(201, 1900, 0, 1);
    // Long enough for at least one meeting check.
    d.advance(0.15);
    EXPECT_EQ(d.selected(), &m) << "the meeting check every 0.1 s";
    EXPECT_FALSE(base(d).getIsMeeting());
    d.stop();
}

// The whirlwind state makes the strategy close in on its target. The two monsters stand on either
// side of the approach distance: 8 grid lengths plus 50 is near enough, 10 plus 50 is not.
TEST(BaseStep, TheWhirlwindApproachWalksOnceTowardEachTarget) {
    AutoDesk d;
    d.advance(1.0);
    const double reach = 8 * GridConsts::GridLength + 50;
    Livething& near = d.monster(201, reach, 0);
    Livething& far = d.monster(202, 0, 10 * GridConsts::GridLength + 50);
    AutoFightBaseCtrl& s = base(d);
    d.module<RoleProxy>().setWhirlWindState(true);
    ASSERT_TRUE(s.getIsNeedMoveToTarget());
    RoleProxy& role = d.module<RoleProxy>();

    d.scene().setSelectTarget(&near);
    s.checkMoveToTarget();
    EXPECT_FALSE(role.getIsMoving()) << "within the approach distance";

    d.scene().setSelectTarget(&far);
    s.checkMoveToTarget();
    EXPECT_TRUE(role.getIsMoving());
    // The walk is halted by hand, so any movement seen after the next check must come from a new
    // walk.
    role.stopMove();
    s.checkMoveToTarget();
    EXPECT_FALSE(role.getIsMoving()) << "no second walk toward the same target";

    s.stop();
    s.checkMoveToTarget();
    EXPECT_TRUE(role.getIsMoving()) << "a stop forgets the last target";
    role.stopMove();
    d.module<RoleProxy>().setWhirlWindState(false);
    EXPECT_FALSE(s.getIsNeedMoveToTarget());
}

namespace {
constexpr int64_t kHeal = 6001;
constexpr int64_t kBolt = 6002;

// A mage with a healing first skill and a bolt; the teammate ids are set by the test.
void mage(AutoDesk& d, bool healFirst) {
    // Both skills are learned in either case; only their order in the fight list decides which one
    // counts as first. The heal's range of 1500 exceeds the 1200 within which teammates are
    // considered, so range does not limit the choice.
    d.own().setCareer(LivethingConst::Career::Mage);
    d.skill(kHeal, [](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
        b.resultType = SkillConst::ResultType::Friend;
        f.resultType = SkillConst::ResultType::Friend;
        b.hudPosition = SkillConst::SkillPos::Skill_1;
        b.distance = 1500;
        b.needTargetType = SkillConst::NeedTargetType::Need;
    });
    d.enemySkill(kBolt);
    d.module<SkillManager>().setFightSkillList(healFirst ? std::vector<int64_t>{kHeal, kBolt}
                                                         : std::vector<int64_t>{kBolt, kHeal});
}
} // namespace

// Monster 201 at 100 would be selected by an ordinary search, so an empty selection proves the
// search was skipped. The heal is still requested, although the teammate is not worse off than the
// player.
TEST(BaseMage, AFriendlyFirstSkillIsAskedForByIdAndTheSearchIsSkipped) {
    AutoDesk d;
    mage(d, true);
    d.player(301, 300, 0, 1);
    d.module<TeamManager>().setMemberIdListExcludeMyself({301});
    d.monster(201, 100, 0);
    BusRecorder rec(d.bus());
    rec.listen(Event::USE_SKILL);
    AutoFightBaseCtrl& s = base(d);
    ASSERT_TRUE(s.isFindTargetBySkillID());
    s.step();
    EXPECT_EQ(rec.only("USE_SKILL"), (std::vector<std::string>{"USE_SKILL {id 6001}"}));
    EXPECT_EQ(d.selected(), nullptr) << "no search for monsters, no teammate worse off";
}

TEST(BaseMage, TheHealingChoiceTakesTheFirstNearTeammateWorseOffThanThePlayer) {
    struct Case {
        double x;
        int64_t mateHp;
        bool chosen;
    };
    const std::vector<Case> cases{
        {1199, 400, true},
        {1200, 400, false}, // 1,200 or more away
        {300, 500, false},  // HP ratio not lower than the player's
        {300, 499, true},
    };
    for (const Case& c : cases) {
        AutoDesk d;
        mage(d, true);
        // The player's ratio is 0.5. A teammate at 499 of 1000 is lower and gets chosen; at 500
        // the ratios are equal and the selection stays empty.
        d.own().setHp(500, 1000);
        Livething& mate = d.player(301, c.x, 0, 1);
        mate.getVo().setHp(c.mateHp, 1000);
        // Member 302 is not in the scene and comes first, so the choice must pass over it to reach
        // 301.
        d.module<TeamManager>().setMemberIdListExcludeMyself({302, 301});
        const SkillBaseVo* heal = d.module<SkillManager>().getSkillBaseVoByTid(kHeal);
        EXPECT_EQ(base(d).checkChangeToFirendTarget(*heal), c.chosen) << c.x << " " << c.mateHp;
        EXPECT_EQ(d.selected() == &mate, c.chosen);
    }
}

// The first round has the heal first but no teammate in the scene; the second has the teammate but
// the bolt first. Both must end with the monster selected.
TEST(BaseMage, AMageWhoseTeammatesAreElsewhereOrWithAnEnemyFirstSkillFightsAsAnyOther) {
    for (const bool matePresent : {false, true}) {
        AutoDesk d;
        mage(d, matePresent ? false : true);
        if (matePresent) {
            d.player(301, 300, 0, 1);
        }
        d.module<TeamManager>().setMemberIdListExcludeMyself({301});
        d.monster(201, 100, 0);
        // The answer follows the teammate's presence, not the first skill: it is true in the
        // second round even though the bolt leads.
        EXPECT_EQ(base(d).isFindTargetBySkillID(), matePresent);
        base(d).step();
        ASSERT_NE(d.selected(), nullptr);
        EXPECT_EQ(d.selected()->getID(), 201);
    }
}

TEST(BaseMage, TheHealingRuleAsATable) {
    using AutoFightRules::Mate;
    const std::vector<Mate> mates{{false, 10, true, 0.1},
                                  {true, 100, false, 0.1},
                                  {true, 100, true, 0.5},
                                  {true, 100, true, 0.2},
                                  {true, 50, true, 0.1}};
    EXPECT_EQ(AutoFightRules::healTarget(mates, 0.5, 1200), 3u);
    EXPECT_EQ(AutoFightRules::healTarget(mates, 0.2, 1200), 4u);
    EXPECT_EQ(AutoFightRules::healTarget(mates, 0.1, 1200), std::nullopt);
}
