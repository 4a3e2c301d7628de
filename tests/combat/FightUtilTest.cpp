/*
 * Puts the fight rules' questions to a populated arena: who is an enemy or friend of the local
 * player, whether a skill may be used on a target, which skill to choose, and when a target is to
 * be dropped. A test places actors, sets up their records, the scene and the safe cells, then
 * asks; changing one fact and asking again ties the new answer to that fact. The single question
 * also serves as the reference for the walk over many actors.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/ArenaSupport.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "game/cool/CoolManager.h"
#include "game/role/PkModeConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"

namespace {

using LivethingConst::LivethingType;
using LivethingConst::MonsterType;

} // namespace

// What the rule book gathers from the services reaches the rules.
TEST(FightUtil, CollectablesAreHostileWhileTheyMayBeGatheredAndNeverDead) {
    Arena t;
    // A template without a gathering condition may always be gathered.
    Livething& herb = t.monster(301, {100, 0, 0});
    herb.getVo().setMonsterType(MonsterType::Collect);
    herb.getVo().setTid(424242);
    EXPECT_TRUE(t.fu().isEnemyThing(&herb.getVo()));
    herb.getVo().setDead(true);
    // Death ends hostility without turning the actor into a friend.
    EXPECT_FALSE(t.fu().isEnemyThing(&herb.getVo()));
    EXPECT_FALSE(t.fu().isFriendThing(&herb.getVo()));
}

TEST(FightUtil, TheSafeLayerUnderEitherPlayerEndsHostility) {
    Arena t;
    Livething& rival = t.player(401, {175, 0, 25});
    EXPECT_TRUE(t.fu().isEnemyThing(&rival.getVo()));
    // Cells 0..3 of row 0: the rival stands in cell 3, which is safe.
    t.pather().loadRows(0, 0, {"...S"});
    EXPECT_FALSE(t.fu().isEnemyThing(&rival.getVo()));
    // The only safe cell is now cell 0, under the local player. The rival stands on plain ground,
    // so the refusal has to come from the player's own cell.
    t.pather().loadRows(0, 0, {"S..."});
    rival.setPosition({125, 0, 25});
    EXPECT_FALSE(t.fu().isEnemyThing(&rival.getVo())) << "the local player stands on the safe layer";
    // With no safe cell left the rival is hostile again, so the scene's flag alone decides the
    // last answer.
    t.pather().loadRows(0, 0, {"...."});
    EXPECT_TRUE(t.fu().isEnemyThing(&rival.getVo()));
    t.setScene(SceneConst::SceneType::Normal, true);
    EXPECT_FALSE(t.fu().isEnemyThing(&rival.getVo())) << "a safe scene";
}

// A window's model is never hostile, whatever kind of record stands for it: the flag the
// stages set is the one the rules read.
TEST(FightUtil, AWindowModelOfAnyRecordKindIsNeverHostile) {
    Arena t;
    Livething& rival = t.player(401, {175, 0, 25});
    Livething& monster = t.monster(301, {100, 0, 0});
    Livething& pet = t.add(501, LivethingType::Pet);
    pet.getVo().setOwnerVo(&rival.getVo());
    for (Livething* thing : {&rival, &monster, &pet}) {
        LivethingVo& vo = thing->getVo();
        ASSERT_TRUE(t.fu().isEnemyThing(&vo)) << vo.getID();
        vo.setIsUIModel(true);
        EXPECT_TRUE(vo.getIsUIModel());
        EXPECT_FALSE(t.fu().isEnemyThing(&vo)) << vo.getID();
        // Taken off again before the next turn, since the rival is also the pet's owner.
        vo.setIsUIModel(false);
        EXPECT_TRUE(t.fu().isEnemyThing(&vo)) << vo.getID();
    }
}

// A hold keeps the scene's and the player's facts, and skips the rival's cell where the rules
// cannot read it; the next hold sees what changed in between.
TEST(FightUtil, AHoldSkipsTheCellOnlyWhereTheRulesIgnoreItAndForgetsItsFacts) {
    Arena t;
    Livething& rival = t.player(401, {175, 0, 25});
    rival.getVo().setBattleCamp(2);
    // Sides 2 and 1 differ, so where sides decide, the rival is an enemy even on its safe cell.
    t.own().setBattleCamp(1);
    t.pather().loadRows(0, 0, {"...S"});
    struct Case {
        const char* name;
        SceneConst::SceneType type;
        bool enemy;
    };
    for (const Case& c : {Case{"a field: the rival's safe cell counts", SceneConst::SceneType::Normal, false},
                          Case{"one against many: sides decide", SceneConst::SceneType::OneVsMany, true},
                          Case{"the field again", SceneConst::SceneType::Normal, false}}) {
        // The scene has to change before the hold begins, as the hold keeps what it reads. It ends
        // with each turn of the loop, so the next scene is read afresh.
        t.setScene(c.type);
        const FightUtil::FactsHold hold(t.fu());
        EXPECT_EQ(t.fu().isEnemyThing(&rival.getVo()), c.enemy) << c.name;
        EXPECT_EQ(t.fu().isEnemyThing(&rival.getVo()), c.enemy) << c.name << ", asked again in the hold";
    }
}

TEST(FightUtil, ARobotPetTakesItsOwnersHostilityThroughTheScene) {
    Arena t;
    Livething& robot = t.player(402, {300, 0, 0});
    Livething& pet = t.monster(302, {320, 0, 0});
    // The owner is named by id and kind, not by its record, so it has to be found in the scene.
    pet.getVo().setOwner(402, LivethingType::Player);
    pet.getVo().setIsRobotPet(true);
    pet.getVo().setCamp(1);
    EXPECT_TRUE(t.fu().isEnemyThing(&pet.getVo())) << "though of the player's camp, its owner is hostile";
    robot.getVo().setCamp(1);
    EXPECT_FALSE(t.fu().isEnemyThing(&pet.getVo()));
    EXPECT_TRUE(t.fu().isFriendThing(&pet.getVo()));
}

TEST(FightUtil, AnOwnerCycleOrAnOverlongChainAnswersNoWithAWarning) {
    Arena t;
    Livething& a = t.monster(303, {100, 0, 0});
    Livething& b = t.monster(304, {120, 0, 0});
    // 303 belongs to 304 and 304 to 303, so following the owners would never end. The rules log a
    // warning and answer no to both questions.
    a.getVo().setOwner(304, LivethingType::Monster);
    b.getVo().setOwner(303, LivethingType::Monster);
    a.getVo().setIsRobotPet(true);
    b.getVo().setIsRobotPet(true);
    EXPECT_FALSE(t.fu().isEnemyThing(&a.getVo()));
    EXPECT_FALSE(t.fu().isFriendThing(&a.getVo()));
    EXPECT_TRUE(t.app.log().contains("owner chain"));

    // Summoned bosses each owned by the next, ten links from the first to a hostile player.
    Livething& owner = t.player(405, {0, 0, 300});
    std::vector<Livething*> bosses;
    for (int i = 0; i < 10; ++i) {
        bosses.push_back(&t.scene().addSceneObjectData(std::make_unique<LivethingVo>(500 + i, LivethingType::SummoBoss),
                                                       LivethingType::SummoBoss));
    }
    // Each boss belongs to the next and the last one to the player. From bosses[2] there are seven
    // links to bosses[9] and one more to the player, eight in all; from bosses[0] there are nine
    // and one, ten.
    for (int i = 0; i < 9; ++i) {
        bosses[i]->getVo().setOwnerVo(&bosses[i + 1]->getVo());
    }
    bosses[9]->getVo().setOwnerVo(&owner.getVo());
    EXPECT_TRUE(t.fu().isEnemyThing(&bosses[2]->getVo())) << "eight links are followed";
    EXPECT_FALSE(t.fu().isEnemyThing(&bosses[0]->getVo())) << "ten are not";
}

// The walk over many actors answers, actor by actor, as `isEnemyThing` does, in every kind of
// scene and for the player's modes, owners and safe cells included.
TEST(FightUtil, TheWalkOverManyActorsJudgesAsOneAtATime) {
    Arena t;
    t.own().setBattleCamp(1);
    std::vector<Livething*> all;
    // Notes the actor in `all` and hands back its record, so it can be set up in the same line.
    // The order of these calls fixes the indices used further down, for example all[2] for 403.
    const auto keep = [&](Livething& thing) -> LivethingVo& {
        all.push_back(&thing);
        return thing.getVo();
    };
    keep(t.player(401, {175, 0, 25}));                   // another camp, on a safe cell below
    keep(t.player(402, {400, 0, 400}, 1));               // the own camp
    keep(t.player(403, {500, 0, 500})).setBattleCamp(1); // the own side
    keep(t.player(404, {600, 0, 600})).setMakeUpID(7);   // transformed
    keep(t.player(405, {700, 0, 700})).setDead(true);    // dead
    keep(t.player(406, {800, 0, 800})).setIsFightAbleThing(false);
    keep(t.monster(301, {100, 0, 0}));            // a plain monster of camp 2
    keep(t.monster(302, {100, 0, 0})).setCamp(1); // of the own camp, no side
    LivethingVo& robot = keep(t.monster(303, {100, 0, 0}));
    robot.setIsRobot(true);
    robot.setBattleCamp(1);
    LivethingVo& herb = keep(t.monster(304, {100, 0, 0}));
    herb.setMonsterType(MonsterType::Collect);
    herb.setTid(424242);
    static_cast<MonsterLivethingVo&>(keep(t.monster(305, {100, 0, 0}))).setIsUIModel(true);
    LivethingVo& robotPet = keep(t.monster(306, {100, 0, 0}));
    robotPet.setOwner(402, LivethingType::Player);
    robotPet.setIsRobotPet(true);
    LivethingVo& pet = keep(t.add(501, LivethingType::Pet));
    pet.setOwnerVo(&t.scene().getLivethingByID(401, LivethingType::Player)->getVo());
    LivethingVo& summoned = keep(t.add(601, LivethingType::SummoBoss));
    summoned.setOwnerVo(&t.own());
    // The list may hold null, which the walk must pass over.
    all.push_back(nullptr);
    t.pather().loadRows(0, 0, {"...S"});

    using SceneConst::SceneType;
    // Six scenes, two safe flags, two modes and two `MakeUpID` values give 48 rounds.
    for (SceneType type : {SceneType::Normal, SceneType::CampWar, SceneType::OneVsMany, SceneType::Battle,
                           SceneType::ThreeWar, SceneType::AsynOneVsOne}) {
        for (bool safe : {false, true}) {
            for (int pk : {PkModeConst::PK_MODE_ALL, PkModeConst::PK_MODE_PEACE}) {
                for (int64_t makeUp : {0, 9}) {
                    t.setScene(type, safe);
                    t.own().setPkMode(pk);
                    t.own().setMakeUpID(makeUp);
                    std::vector<Livething*> expected;
                    std::vector<Livething*> robots;
                    for (Livething* thing : all) {
                        // Nulls and dead actors are left out by hand here, so the walk has to
                        // leave them out itself to match.
                        if (thing && !thing->getVo().isDead() && t.fu().isEnemyThing(&thing->getVo())) {
                            expected.push_back(thing);
                            if (thing->getVo().getIsRobot()) {
                                robots.push_back(thing);
                            }
                        }
                    }
                    // Starts with an entry already present, and `expected` gets the same one in
                    // front: the walk has to append and not clear.
                    std::vector<Livething*> walked{all[1]};
                    t.fu().appendEnemies(all, walked);
                    expected.insert(expected.begin(), all[1]);
                    EXPECT_EQ(walked, expected)
                        << int(type) << " safe " << safe << " pk " << pk << " makeUp " << makeUp;
                    std::vector<Livething*> walkedRobots;
                    // With a filter, an actor has to be both hostile and accepted by it.
                    t.fu().appendEnemies(all, walkedRobots, [](const LivethingVo& vo) { return vo.getIsRobot(); });
                    EXPECT_EQ(walkedRobots, robots) << int(type);
                }
            }
        }
    }
    // The table reaches both answers for players, plain monsters and owned ones.
    t.setScene(SceneType::Normal);
    // The loops end with the peace mode and `MakeUpID` 9, so both are put back.
    t.own().setPkMode(PkModeConst::PK_MODE_ALL);
    t.own().setMakeUpID(0);
    std::vector<Livething*> normal;
    t.fu().appendEnemies(all, normal);
    // These are 403, 404, 301 and 304. Among those missing, 401 stands on the safe cell, 402 is of
    // the own camp and 405 is dead.
    EXPECT_EQ(normal, (std::vector<Livething*>{all[2], all[3], all[6], all[9]}));
}

TEST(FightUtil, AttackPermissionWithCooldownsAndToasts) {
    Arena t;
    Livething& wolf = t.monster(305, {100, 0, 0});
    t.enemySkill(20);
    // Skill 21 is listed as a normal attack and 20 is not, which decides below whether a cooling
    // skill shows a toast.
    t.skills().setNormalSkillIdList(0, {21});
    t.enemySkill(21);
    t.skills().setSkillVoList({SkillVo{.tid = 20, .level = 1, .gcdGroup = 0, .cdTime = 5000},
                               SkillVo{.tid = 21, .level = 1, .gcdGroup = 0, .cdTime = 5000}});
    // The third argument turns toasts on; the fourth is the cooldown check, which is on when left
    // out.
    EXPECT_TRUE(t.fu().checkIsTargetCanAttack(&wolf, 20, true));
    t.app.module<CoolManager>().coolSkill(20);
    t.app.module<CoolManager>().coolSkill(21);
    EXPECT_FALSE(t.fu().checkIsTargetCanAttack(&wolf, 21, true));
    EXPECT_TRUE(t.app.toasts().empty()) << "a cooling normal attack shows no toast";
    EXPECT_TRUE(t.fu().checkIsTargetCanAttack(&wolf, 21, true, false)) << "cooldown check off";
    EXPECT_FALSE(t.fu().checkIsTargetCanAttack(&wolf, 20, true));
    EXPECT_EQ(t.app.toasts(), std::vector<std::string>{LanguageUtil::getLanguage(248)});
    EXPECT_FALSE(t.fu().checkIsTargetCanAttack(&wolf, 20, false));
    EXPECT_EQ(t.app.toasts().size(), 1u) << "no toast with notice off";

    // The cooldown check stays off, so the refusal comes from the flying target and not from skill
    // 21 still cooling.
    wolf.getVo().setIsFlying(true);
    EXPECT_FALSE(t.fu().checkIsTargetCanAttack(&wolf, 21, true, false));
    // The toasts leave their queue one by one.
    t.app.advance(1.0);
    const auto shown = t.app.toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), LanguageUtil::getLanguage(247)), shown.end());
}

TEST(FightUtil, RepeatedClicksByTheGameClock) {
    Arena t;
    SkillBaseVo::Data sing;
    sing.tid = 30;
    sing.type = SkillConst::SkillType::Sing;
    sing.hudPosition = SkillConst::SkillPos::Skill_2;
    t.skills().addSkillBaseVo(sing);
    t.enemySkill(31);
    const int64_t now = t.app.game().getTimer();
    struct Case {
        int64_t skill;
        int64_t ago;
        bool repeat;
    };
    // Each pair sits on the two sides of a limit. The sing skill counts as repeated below 300,
    // with 300 itself already free; the other up to and including 1000.
    for (const Case& c : {Case{30, 299, true}, Case{30, 300, false}, Case{31, 1000, true}, Case{31, 1001, false}}) {
        t.skills().getSkillBaseVoByTid(c.skill)->setLastUseTime(now - c.ago);
        EXPECT_EQ(t.fu().checkRepeatClickSkillId(c.skill), c.repeat) << c.skill << " after " << c.ago;
    }
    EXPECT_FALSE(t.fu().checkRepeatClickSkillId(99)) << "no record";
}

TEST(FightUtil, TheSkillForATargetTransformedAndNot) {
    Arena t;
    Livething& wolf = t.monster(306, {100, 0, 0});
    t.enemySkill(40);
    SkillBaseVo::Data jump;
    jump.tid = 41;
    jump.resultType = SkillConst::ResultType::Enemy;
    jump.hudPosition = SkillConst::SkillPos::Skill_6;
    t.skills().addSkillBaseVo(jump);
    // 41 leads the list but sits in the sixth slot, so the untransformed player gets the next one,
    // 40.
    t.skills().setFightSkillList({41, 40});
    EXPECT_EQ(t.fu().getSkillIdByTarget(&wolf), 40) << "the sixth slot is passed over";
    t.own().setMakeUpID(7);
    EXPECT_EQ(t.fu().getSkillIdByTarget(&wolf), 41) << "transformed, the list's first that may attack";
    // The player is still transformed and 555 is not in the list, yet the target's special skill
    // id comes first.
    wolf.getVo().setSpecialSkillID(555);
    EXPECT_EQ(t.fu().getSkillIdByTarget(&wolf), 555);
}

TEST(FightUtil, AFactionWarTargetBehindABodyIsDropped) {
    Arena t;
    Livething& rival = t.player(406, {400, 0, 0});
    // The body lies about 50 beside the straight way to the rival, nearer than 130, but this
    // counts only once the scene is a faction war.
    t.pather().addPhysicsBody({200, 0, 50}, 30);
    EXPECT_FALSE(t.fu().needToCancelTarget(&rival)) << "an ordinary scene";
    t.setScene(SceneConst::SceneType::CampWar);
    EXPECT_TRUE(t.fu().needToCancelTarget(&rival)) << "within 30 + 100 of the line";
    t.enemySkill(50);
    EXPECT_FALSE(t.fu().checkIsTargetCanAttack(&rival, 50));
    // The way now runs along z with x near 0, so the body at x 200 lies about 200 aside, beyond
    // the 130 that count.
    rival.setPosition({0, 0, 400});
    EXPECT_FALSE(t.fu().needToCancelTarget(&rival));
    EXPECT_FALSE(t.fu().needToCancelTarget(nullptr));
}
