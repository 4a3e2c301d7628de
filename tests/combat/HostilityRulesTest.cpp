/*
 * Tests the combat rules on fact structs filled in by hand, with no client fixture started. Most
 * tests are tables: each row changes a default setup, the rule is called on the result, and the
 * answer is compared under the row's name. The hostility part covers who is an enemy or a friend
 * of the local player, and when the safe cell matters. The rest covers whether an attack may go
 * ahead, which skill is picked, how areas are shaped and scaled, and check ranges and fly text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/fight/utils/FightRules.h"
#include "game/role/PkModeConst.h"

// The rules as tables of facts: each row sets what differs from an ordinary field scene, a
// local player (id 1, camp 1, side 0) and an object of camp 2.
namespace {

using namespace FightRules;
using LivethingConst::LivethingType;
using LivethingConst::MonsterType;

// One case: set edits the default facts, and the two flags are the expected answers. They are
// separate because the rules are independent: an object can be both enemy and friend, or neither.
struct Row {
    std::string name;
    std::function<void(SceneFacts&, PlayerFacts&, ObjectFacts&)> set;
    bool enemy;
    bool isFriend;
};

// The player fights everyone by default, so a row that expects no hostility has to get it from the
// fact it changes, not from the mode.
PlayerFacts localPlayer() {
    PlayerFacts p;
    p.id = 1;
    p.camp = 1;
    p.pkMode = PkModeConst::PK_MODE_ALL;
    return p;
}

// Camp 2 differs from the player's camp 1, which already makes a plain monster or player hostile.
// Id 50 keeps the object from being mistaken for the player, whose id is 1.
ObjectFacts object(LivethingType type) {
    ObjectFacts o;
    o.type = type;
    o.id = 50;
    o.camp = 2;
    return o;
}

// Facts are rebuilt for every row, so changes to them don't carry over. Objects that a row
// captures by reference are not rebuilt and keep what an earlier row wrote to them.
void check(const std::vector<Row>& rows, LivethingType type) {
    for (const Row& r : rows) {
        SceneFacts scene;
        PlayerFacts player = localPlayer();
        ObjectFacts o = object(type);
        r.set(scene, player, o);
        EXPECT_EQ(isEnemy(scene, player, &o), r.enemy) << r.name;
        EXPECT_EQ(isFriend(scene, player, &o), r.isFriend) << r.name;
    }
}

} // namespace

// Both rules take the object by pointer and must answer false for null, so a caller can ask about
// a target that is not there.
TEST(HostilityRules, NoObjectIsNeitherHostileNorFriendly) {
    const SceneFacts scene;
    const PlayerFacts player = localPlayer();
    EXPECT_FALSE(isEnemy(scene, player, nullptr));
    EXPECT_FALSE(isFriend(scene, player, nullptr));
}

TEST(HostilityRules, Collectables) {
    check({{"gathering allowed",
            [](auto&, auto&, auto& o) {
                o.monsterType = MonsterType::Collect;
                o.canGather = true;
            },
            true, false},
           {"gathering not allowed (its task step is done): neither",
            [](auto&, auto&, auto& o) { o.monsterType = MonsterType::Collect; }, false, false},
           {"dead, though gathering is allowed",
            [](auto&, auto&, auto& o) {
                o.monsterType = MonsterType::Collect;
                o.canGather = true;
                o.dead = true;
            },
            false, false},
           {"faction war, same side, untransformed",
            [](auto& s, auto& p, auto& o) {
                // In the faction war a collectable depends on the sides and on transformation.
                // canGather is left at its default here, yet the object counts as an enemy because
                // the sides match, the reverse of how fighters are judged.
                s.campWar = true;
                o.monsterType = MonsterType::Collect;
                p.battleCamp = o.battleCamp = 2;
            },
            true, false},
           {"faction war, same side, transformed",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                o.monsterType = MonsterType::Collect;
                p.battleCamp = o.battleCamp = 2;
                p.transformed = true;
            },
            false, false},
           {"faction war, other side",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                o.monsterType = MonsterType::Collect;
                p.battleCamp = 1;
                o.battleCamp = 2;
                // Gathering is allowed on purpose: outside the war this flag would make the object
                // an enemy, but a different side still rules it out.
                o.canGather = true;
            },
            false, false},
           {"dead in the faction war",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                o.monsterType = MonsterType::Collect;
                p.battleCamp = o.battleCamp = 2;
                o.dead = true;
            },
            false, false}},
          LivethingType::Monster);
}

TEST(HostilityRules, Monsters) {
    // These owners live outside the table and are captured by reference, so the pointers that rows
    // store in the facts stay valid while check runs.
    ObjectFacts ownedPlayer = object(LivethingType::Player);
    ObjectFacts ownPlayer = object(LivethingType::Player);
    ownPlayer.isOwn = true;
    ownPlayer.id = 1;
    check({{"ordinary monster of another camp", [](auto&, auto&, auto&) {}, true, false},
           {"a window's model", [](auto&, auto&, auto& o) { o.isUIModel = true; }, false, false},
           {"not fight-able", [](auto&, auto&, auto& o) { o.fightAble = false; }, false, false},
           {"owned by the player (id and type)",
            [](auto&, auto&, auto& o) {
                // Ownership takes both id and type to end hostility. The next row keeps id 1 but
                // changes the type: the friend rule is content with the id alone, so the monster
                // becomes enemy and friend at once.
                o.ownerId = 1;
                o.ownerType = LivethingType::Player;
            },
            false, true},
           {"the player's id as owner of another type: only friendly",
            [](auto&, auto&, auto& o) {
                o.ownerId = 1;
                o.ownerType = LivethingType::Monster;
            },
            true, true},
           {"robot pet takes its (hostile) owner's hostility",
            [&](auto&, auto&, auto& o) {
                o.ownerId = 7;
                o.robotPet = true;
                // The owner is of camp 2 at this point, so it is hostile and the pet inherits
                // that. The row must run before the next one, which moves the same owner into camp
                // 1.
                o.owner = &ownedPlayer;
            },
            true, false},
           {"robot pet of an owner of the player's camp",
            [&](auto&, auto&, auto& o) {
                // Writes to the shared owner, not to a copy, so its camp stays 1 for any later row
                // that uses it. A new row needing a hostile owner needs its own object or must go
                // above this one.
                ownedPlayer.camp = 1;
                o.ownerId = 7;
                o.robotPet = true;
                o.owner = &ownedPlayer;
                o.ownerById = &ownedPlayer;
            },
            false, true},
           {"escort of the player defers to its owner, the player",
            [&](auto&, auto&, auto& o) {
                o.ownerId = 1;
                o.ownerType = LivethingType::Monster;
                // The id and type above would by themselves give enemy and friend, as in the
                // earlier row. Belonging to the player sends the question to the owner record,
                // which is the player's own, so hostility goes away.
                o.belongId = 1;
                o.belongsToPlayer = true;
                o.owner = &ownPlayer;
            },
            false, true},
           {"robot monster on the player's side",
            [](auto&, auto& p, auto& o) {
                o.robot = true;
                // Robots are judged by side, not by camp: the camps still differ (1 and 2), but
                // the equal side 3 ends hostility. It does not make the robot a friend.
                p.battleCamp = o.battleCamp = 3;
            },
            false, false},
           {"robot monster of another side",
            [](auto&, auto& p, auto& o) {
                o.robot = true;
                p.battleCamp = 3;
                o.battleCamp = 4;
            },
            true, false},
           {"sideless monster of the player's camp", [](auto&, auto&, auto& o) { o.camp = 1; }, false, false},
           {"faction war, same side",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                // In the war the side replaces the camp for monsters too: camp 2 against camp 1
                // would be hostile in the field, but side 1 on both is not.
                p.battleCamp = o.battleCamp = 1;
            },
            false, false},
           {"faction war, other side",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, false},
           {"a cut owner chain: neither",
            [&](auto&, auto&, auto& o) {
                o.ownerId = 7;
                o.robotPet = true;
                // A cut chain means the owner could not be followed to its end. Both rules then
                // answer false rather than fall back on the monster's own camp, which would make
                // it hostile.
                o.chainCut = true;
            },
            false, false},
           {"a monster in a safe scene stays hostile", [](auto& s, auto&, auto&) { s.safeScene = true; }, true, false}},
          LivethingType::Monster);
}

TEST(HostilityRules, SummonedBossesAndPets) {
    // Three owners for the same object: the player itself, a player of camp 2 and a player of camp
    // 1. Summoned bosses and pets take their answer from the owner, so the object's own camp 2
    // stays the same throughout.
    ObjectFacts own = object(LivethingType::Player);
    own.isOwn = true;
    ObjectFacts enemy = object(LivethingType::Player);
    ObjectFacts sameCamp = object(LivethingType::Player);
    sameCamp.camp = 1;
    check({{"summoned boss without owner", [](auto&, auto&, auto&) {}, true, false},
           {"summoned boss of the player", [&](auto&, auto&, auto& o) { o.owner = &own; }, false, true},
           {"summoned boss of a hostile player", [&](auto&, auto&, auto& o) { o.owner = &enemy; }, true, false},
           {"summoned boss of a player of the player's camp", [&](auto&, auto&, auto& o) { o.owner = &sameCamp; },
            false, true},
           {"summoned boss in a safe scene stays hostile", [](auto& s, auto&, auto&) { s.safeScene = true; }, true,
            false},
           {"summoned boss that cannot be hit is not friendly",
            [&](auto&, auto&, auto& o) {
                // The owner is the player, which gave a friend two cases earlier. Being impossible
                // to hit is enough to take that away.
                o.owner = &own;
                o.canHit = false;
            },
            false, false}},
          LivethingType::SummoBoss);
    // Without an owner the two kinds part ways: a summoned boss is hostile by itself, while a pet
    // is neither.
    check({{"pet without owner record", [](auto&, auto&, auto&) {}, false, false},
           {"pet of the player", [&](auto&, auto&, auto& o) { o.owner = &own; }, false, true},
           {"pet of a hostile player", [&](auto&, auto&, auto& o) { o.owner = &enemy; }, true, false},
           {"pet of a hostile player in a safe scene",
            [&](auto& s, auto&, auto& o) {
                // A pet shares the protection its owner enjoys as a player: a safe scene, or the
                // local player standing on the safe layer, ends hostility. The ownerless summoned
                // boss above stayed hostile in the same kind of scene.
                s.safeScene = true;
                o.owner = &enemy;
            },
            false, false},
           {"pet of a hostile player while the player stands on the safe layer",
            [&](auto&, auto& p, auto& o) {
                p.onSafeCell = true;
                o.owner = &enemy;
            },
            false, false},
           {"pet with a cut owner chain",
            [&](auto&, auto&, auto& o) {
                o.owner = &enemy;
                // The hostile owner is still set, and without the cut this pet would be an enemy.
                // The cut wins over an owner that is present.
                o.chainCut = true;
            },
            false, false}},
          LivethingType::Pet);
}

TEST(HostilityRules, Players) {
    check({{"another camp", [](auto&, auto&, auto&) {}, true, false},
           {"the player's own record", [](auto&, auto&, auto& o) { o.isOwn = true; }, false, true},
           {"the same camp", [](auto&, auto&, auto& o) { o.camp = 1; }, false, true},
           {"no scene record", [](auto& s, auto&, auto&) { s.hasSceneRecord = false; }, false, false},
           {"a safe scene", [](auto& s, auto&, auto&) { s.safeScene = true; }, false, false},
           {"the player on the safe layer", [](auto&, auto& p, auto&) { p.onSafeCell = true; }, false, false},
           {"the object on the safe layer", [](auto&, auto&, auto& o) { o.onSafeCell = true; }, false, false},
           {"peace mode: neither", [](auto&, auto& p, auto&) { p.pkMode = PkModeConst::PK_MODE_PEACE; }, false, false},
           {"one-on-one arena, same camp, other side",
            [](auto& s, auto& p, auto& o) {
                // In the arena the enemy rule compares sides while the friend rule still compares
                // camps. Camp 1 on both with sides 1 and 2 therefore gives both answers as true.
                s.asynOneVsOne = true;
                o.camp = 1;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, true},
           {"one-on-one arena, same side, other camp",
            [](auto& s, auto& p, auto& o) {
                s.asynOneVsOne = true;
                // The mirror of the case above: equal sides end hostility, but camps 1 and 2 give
                // no friendship, so the result is neither.
                p.battleCamp = o.battleCamp = 1;
            },
            false, false},
           {"one-against-many, other side, other camp",
            [](auto& s, auto& p, auto& o) {
                s.oneVsMany = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, false},
           {"battleground, same side",
            [](auto& s, auto& p, auto& o) {
                s.battle = true;
                // Unlike the arena, the battleground lets the side decide friendship as well: the
                // camps differ here and the object is still a friend.
                p.battleCamp = o.battleCamp = 1;
            },
            false, true},
           {"three-against-three, other side",
            [](auto& s, auto& p, auto& o) {
                s.threeWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, false},
           {"faction war, same side",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                p.battleCamp = o.battleCamp = 2;
            },
            false, true},
           {"faction war, other side, both untransformed",
            [](auto& s, auto& p, auto& o) {
                // Across sides, players fight only when their transformed states agree. This row
                // and the next three go through all four combinations: hostile when both or
                // neither are transformed, not hostile when just one is.
                s.campWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, false},
           {"faction war, other side, only the object transformed",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
                o.transformed = true;
            },
            false, false},
           {"faction war, other side, only the player transformed",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
                p.transformed = true;
            },
            false, false},
           {"faction war, other side, both transformed",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                p.battleCamp = 1;
                o.battleCamp = 2;
                p.transformed = o.transformed = true;
            },
            true, false},
           {"faction war, same camp on another side: both",
            [](auto& s, auto& p, auto& o) {
                s.campWar = true;
                // The same side made a friend of another camp above, and here the same camp makes
                // a friend on another side. Either match is enough in the war, while hostility
                // looks at the side, so both answers are true.
                o.camp = 1;
                p.battleCamp = 1;
                o.battleCamp = 2;
            },
            true, true},
           {"the player may not use skills: not friendly",
            [](auto&, auto& p, auto& o) {
                o.camp = 1;
                // The same camp alone gave a friend earlier in the table, so the lost friendship
                // comes from this flag.
                p.canUseSkill = false;
            },
            false, false}},
          LivethingType::Player);
}

TEST(HostilityRules, KindsOutsideCombatAreNeither) {
    // The facts are the ones under which a monster or a player of camp 2 is hostile, so only the
    // kind can explain the two false answers.
    for (LivethingType t : {LivethingType::Npc, LivethingType::Device, LivethingType::RolePet}) {
        SceneFacts scene;
        PlayerFacts player = localPlayer();
        ObjectFacts o = object(t);
        EXPECT_FALSE(isEnemy(scene, player, &o)) << t;
        EXPECT_FALSE(isFriend(scene, player, &o)) << t;
    }
}

// Where the rules say they cannot read an object's safe cell (the gathering then skips its
// walk-grid lookup), no player, and no pet, summoned boss or monster of a player, turns on it.
TEST(HostilityRules, TheObjectsSafeCellIsReadOnlyWhereTheRulesSaySo) {
    struct Scene {
        std::string name;
        std::function<void(SceneFacts&, PlayerFacts&)> set;
        // The expected answer of readsObjectSafeCell. True means that the cell may matter; peace
        // mode answers true although a player is no enemy there.
        bool reads;
    };
    const std::vector<Scene> scenes = {
        {"an ordinary field", [](auto&, auto&) {}, true},
        {"the spiral growth dungeon", [](auto& s, auto&) { s.growSpiral = true; }, true},
        {"peace mode", [](auto&, auto& p) { p.pkMode = PkModeConst::PK_MODE_PEACE; }, true},
        {"no scene record", [](auto& s, auto&) { s.hasSceneRecord = false; }, false},
        {"a safe scene", [](auto& s, auto&) { s.safeScene = true; }, false},
        {"the player on the safe layer", [](auto&, auto& p) { p.onSafeCell = true; }, false},
        {"faction war", [](auto& s, auto&) { s.campWar = true; }, false},
        {"battleground", [](auto& s, auto&) { s.battle = true; }, false},
        {"three-against-three", [](auto& s, auto&) { s.threeWar = true; }, false},
        {"one-on-one arena", [](auto& s, auto&) { s.asynOneVsOne = true; }, false},
        {"one-against-many", [](auto& s, auto&) { s.oneVsMany = true; }, false},
    };
    // Each object kind with the player whose safe cell is asked: the object itself or its owner.
    const std::vector<std::pair<std::string, LivethingType>> kinds = {{"player", LivethingType::Player},
                                                                      {"pet", LivethingType::Pet},
                                                                      {"summoned boss", LivethingType::SummoBoss},
                                                                      {"robot's pet", LivethingType::Monster}};
    for (const Scene& sc : scenes) {
        SceneFacts scene;
        PlayerFacts player = localPlayer();
        // The player takes side 1 and the objects below side 2, so scenes that judge by side see
        // opponents.
        player.battleCamp = 1;
        sc.set(scene, player);
        EXPECT_EQ(readsObjectSafeCell(scene, player), sc.reads) << sc.name;
        for (const auto& [kindName, kind] : kinds) {
            // Both answers are stored by cell state, index 0 off the safe layer and index 1 on it,
            // so the two runs can be compared.
            bool enemy[2];
            bool isFriendToo[2];
            for (int safe = 0; safe < 2; ++safe) {
                ObjectFacts owner = object(LivethingType::Player);
                owner.id = 60;
                owner.battleCamp = 2;
                ObjectFacts o = object(kind);
                o.battleCamp = 2;
                // The cell belongs to a player. For the player kind that is the object, for the
                // other kinds it is the owner, and marking the wrong one would leave the case
                // testing nothing.
                ObjectFacts& asked = kind == LivethingType::Player ? o : owner;
                asked.onSafeCell = safe == 1;
                // Every owner link is filled in for all owned kinds. The monster needs the
                // robot-pet flag, as otherwise it would be judged as an ordinary monster and not
                // through its owner.
                if (kind != LivethingType::Player) {
                    o.owner = &owner;
                    o.ownerById = &owner;
                    o.ownerId = owner.id;
                    o.robotPet = true;
                }
                enemy[safe] = isEnemy(scene, player, &o);
                isFriendToo[safe] = isFriend(scene, player, &o);
            }
            // Friendship must ignore the cell in every scene, including those where the cell is
            // read.
            EXPECT_EQ(isFriendToo[0], isFriendToo[1]) << sc.name << ", " << kindName;
            // Only the false answer is a promise: the lookup is skipped, so a wrong cell value
            // must not change the result. Where the answer is true, the cell is free to change
            // hostility or not.
            if (!sc.reads) {
                EXPECT_EQ(enemy[0], enemy[1]) << sc.name << ", " << kindName;
            }
            // Guards against an empty success: if the facts never reached the rule, every equality
            // check above would still hold.
            if (sc.name == "an ordinary field") {
                // There the cell decides.
                EXPECT_TRUE(enemy[0]) << kindName;
                EXPECT_FALSE(enemy[1]) << kindName;
            }
        }
    }
}

// Each case spoils or alters one passing setup, so a refusal points to the step under test. Cases
// that combine facts show which step comes first.
TEST(AttackRules, EachStepDecides) {
    using SkillConst::NeedTargetType;
    using SkillConst::TargetType;
    struct Case {
        std::string name;
        std::function<void(AttackFacts&)> set;
        bool allowed;
        // The text to show with a refusal. An empty value covers allowed attacks as well as
        // refusals that stay silent, so it says nothing about the answer by itself.
        std::optional<int64_t> toast;
    };
    // From a hostile monster struck by an enemy skill that needs nothing.
    auto base = [] {
        // Skill 5 against a hostile monster passes every step. The cases rely on these values, for
        // example special skill 5 matches because skillId is already 5.
        AttackFacts f;
        f.skillId = 5;
        f.hasActor = true;
        f.actorIsMonster = true;
        f.hasSkillRecord = true;
        f.enemySkill = true;
        f.enemy = true;
        return f;
    };
    const std::vector<Case> cases{
        {"the plain case", [](auto&) {}, true, std::nullopt},
        {"skill 0", [](auto& f) { f.skillId = 0; }, false, std::nullopt},
        {"the target must be dropped", [](auto& f) { f.cancelTarget = true; }, false, std::nullopt},
        {"cooling, checked, notice on", [](auto& f) { f.cooling = f.notice = true; }, false, kCoolingText},
        {"a cooling normal attack with notice shows no toast",
         [](auto& f) { f.cooling = f.notice = f.normalSkill = true; }, false, std::nullopt},
        {"cooling but the check off",
         [](auto& f) {
             f.cooling = true;
             // The skill is still cooling, so only the switched-off check lets the attack through.
             f.checkCooldown = false;
         },
         true, std::nullopt},
        {"flying, notice on", [](auto& f) { f.actorFlying = f.notice = true; }, false, kFlyingText},
        {"flying, notice off", [](auto& f) { f.actorFlying = true; }, false, std::nullopt},
        {"dead", [](auto& f) { f.actorDead = true; }, false, std::nullopt},
        {"cannot be hit", [](auto& f) { f.actorCanHit = false; }, false, std::nullopt},
        {"not fight-able", [](auto& f) { f.actorFightAble = false; }, false, std::nullopt},
        {"Crash with a friend skill",
         [](auto& f) {
             // A friend skill on an actor that is neither friend nor enemy would normally be
             // refused. Crash monsters are let through before the sides are compared.
             f.monsterType = LivethingConst::MonsterType::Crash;
             f.enemySkill = false;
             f.friendSkill = true;
             f.enemy = false;
         },
         true, std::nullopt},
        {"Crash without a skill record",
         [](auto& f) {
             f.monsterType = LivethingConst::MonsterType::Crash;
             // A missing skill record refuses the attack for other monsters, as a later case
             // shows, so the Crash exception must also come before that check.
             f.hasSkillRecord = false;
         },
         true, std::nullopt},
        {"special skill 5 accepts 5", [](auto& f) { f.specialSkill = 5; }, true, std::nullopt},
        {"special skill 5 refuses 6",
         [](auto& f) {
             f.specialSkill = 5;
             f.skillId = 6;
         },
         false, std::nullopt},
        {"no skill record", [](auto& f) { f.hasSkillRecord = false; }, false, std::nullopt},
        {"Need without actor",
         [](auto& f) {
             f.hasActor = false;
             // Need and NeedAndCheck both refuse a missing actor. The default need type does not,
             // which is why the case after them passes with nothing but the actor removed.
             f.needType = NeedTargetType::Need;
         },
         false, std::nullopt},
        {"NeedAndCheck without actor",
         [](auto& f) {
             f.hasActor = false;
             f.needType = NeedTargetType::NeedAndCheck;
         },
         false, std::nullopt},
        {"another need type without actor", [](auto& f) { f.hasActor = false; }, true, std::nullopt},
        {"NeedAndCheck for players on a monster",
         [](auto& f) {
             // NeedAndCheck also compares the kind of actor with what the skill is meant for. The
             // actor is a monster, so a skill for players or for oneself is refused and one for
             // monsters passes.
             f.needType = NeedTargetType::NeedAndCheck;
             f.targetType = TargetType::Player;
         },
         false, std::nullopt},
        {"NeedAndCheck for monsters on a monster",
         [](auto& f) {
             f.needType = NeedTargetType::NeedAndCheck;
             f.targetType = TargetType::Monster;
         },
         true, std::nullopt},
        {"NeedAndCheck for self on another",
         [](auto& f) {
             f.needType = NeedTargetType::NeedAndCheck;
             f.targetType = TargetType::Self;
         },
         false, std::nullopt},
        {"enemy skill on a non-hostile", [](auto& f) { f.enemy = false; }, false, std::nullopt},
        {"friend skill on a hostile",
         [](auto& f) {
             // The target is still hostile from the base setup, which is the wrong side for a
             // friend skill. The next case swaps both relation flags and passes.
             f.enemySkill = false;
             f.friendSkill = true;
         },
         false, std::nullopt},
        {"friend skill on a friend",
         [](auto& f) {
             f.enemySkill = false;
             f.friendSkill = true;
             f.enemy = false;
             f.isFriend = true;
         },
         true, std::nullopt},
        {"both sides on a friend",
         [](auto& f) {
             f.enemySkill = false;
             // A skill for both sides accepts a friend or an enemy but still needs one of the two.
             // The following case clears both relations and is refused.
             f.resultAll = true;
             f.enemy = false;
             f.isFriend = true;
         },
         true, std::nullopt},
        {"both sides on neither",
         [](auto& f) {
             f.enemySkill = false;
             f.resultAll = true;
             f.enemy = false;
         },
         false, std::nullopt},
        {"a skill of no side on a neutral",
         [](auto& f) {
             // With no side flag set there is nothing to compare, so even a target that is neither
             // friend nor enemy is allowed.
             f.enemySkill = false;
             f.enemy = false;
         },
         true, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so changes never add up from one to the next.
        AttackFacts f = base();
        c.set(f);
        const AttackAnswer a = checkAttack(f);
        EXPECT_EQ(a.allowed, c.allowed) << c.name;
        EXPECT_EQ(a.toast, c.toast) << c.name;
    }
}

TEST(AttackRules, RepeatedClicks) {
    struct Case {
        bool record;
        SkillConst::SkillPos pos;
        bool sing;
        int64_t elapsed;
        bool repeat;
    };
    using SkillConst::SkillPos;
    // The pairs fix the limits to the unit. With sing set, 299 repeats and 300 does not; without
    // it, 1000 still repeats and 1001 does not, so one limit is exclusive and the other inclusive.
    // A normal attack or a missing record is no repeat even after 10.
    for (const Case& c :
         {Case{true, SkillPos::Skill_1, true, 299, true}, Case{true, SkillPos::Skill_1, true, 300, false},
          Case{true, SkillPos::Skill_2, false, 1000, true}, Case{true, SkillPos::Skill_2, false, 1001, false},
          Case{true, SkillPos::Normal, false, 10, false}, Case{false, SkillPos::Skill_1, false, 10, false}}) {
        EXPECT_EQ(isRepeatClick({c.record, c.pos, c.sing, c.elapsed}), c.repeat) << c.elapsed << " sing " << c.sing;
    }
}

TEST(AttackRules, TargetsAreDroppedBehindBodiesOnlyInTheirScenes) {
    struct Case {
        bool campWar;
        bool spiral;
        std::optional<LivethingType> type;
        bool body;
        bool cancel;
    };
    // The faction war drops players and pets but not monsters, and the spiral dungeon drops
    // monsters but not players. A body must be in the way in either scene, and without a target
    // type nothing is dropped even when both scene flags are set.
    for (const Case& c :
         {Case{true, false, LivethingType::Player, true, true}, Case{true, false, LivethingType::Pet, true, true},
          Case{true, false, LivethingType::Monster, true, false},
          Case{true, false, LivethingType::Player, false, false}, Case{false, true, LivethingType::Monster, true, true},
          Case{false, true, LivethingType::Player, true, false}, Case{false, false, LivethingType::Player, true, false},
          Case{true, true, std::nullopt, true, false}}) {
        SceneFacts s;
        s.campWar = c.campWar;
        s.growSpiral = c.spiral;
        EXPECT_EQ(needToCancel(s, c.type, c.body), c.cancel) << c.campWar << c.spiral << c.body;
    }
}

TEST(AttackRules, TheSkillForATarget) {
    using SkillConst::SkillPos;
    // The columns after the id are learnt, slot, may attack, friend skill and cooling. Order
    // matters because the first match wins: 14 would also do when untransformed, but 13 stands
    // before it.
    const std::vector<SkillCandidate> list{{10, false, SkillPos::Skill_1, true, false, false},
                                           {11, true, SkillPos::Skill_6, true, false, false},
                                           {12, true, SkillPos::Skill_2, false, true, true},
                                           {13, true, SkillPos::Skill_3, false, true, false},
                                           {14, true, SkillPos::Skill_4, true, false, false}};
    // A special skill decides at once.
    EXPECT_EQ(pickSkillByTarget(77, false, list), 77);
    // Untransformed: not the unlearnt 10, not the sixth slot, not the cooling friend skill, but
    // the ready friend skill that cannot attack.
    EXPECT_EQ(pickSkillByTarget(0, false, list), 13);
    // Transformed: the first learnt skill that may attack, the sixth slot too.
    EXPECT_EQ(pickSkillByTarget(0, true, list), 11);
    // With no special skill and no candidates the answer is empty, which callers must handle
    // before using an id.
    EXPECT_EQ(pickSkillByTarget(0, false, {}), std::nullopt);
}

TEST(AreaRules, BodyGrowthAndTheAdjustedRadiusAndDistance) {
    using K = SkillConst::ArmorChangeCalcType;
    using C = SkillConst::CalcCenterType;
    // Model scale 2, body radius 4: the growth is 2.
    const double g = bodyGrowth(4, 2);
    EXPECT_DOUBLE_EQ(g, 2);
    struct Case {
        K kind;
        C centre;
        double radius;
        double distance;
    };
    // The base values are radius 10 and distance 30, with growth 2 and scale 2. Adding gives 12
    // and 32, scaling gives 20 and 60. Centred on the caster, the distance stays at 30 in every
    // case here, and the radius changes only for DisScaleCalcScale, to 20.
    for (const Case& c :
         {Case{K::DisAddCalcAdd, C::Target, 12, 32}, Case{K::DisScaleCalcScale, C::Target, 20, 60},
          Case{K::DisScaleCalcAdd, C::Caster, 10, 30}, Case{K::DisScaleCalcAdd, C::Target, 12, 60},
          Case{K::DisAddCalcCalcScale, C::Caster, 10, 30}, Case{K::DisAddCalcCalcScale, C::Target, 20, 32},
          Case{K::DisScaleCalcScale, C::Caster, 20, 30}, Case{K::DisAdd, C::Target, 10, 32},
          Case{K::DisScale, C::Target, 10, 60}, Case{K::None, C::Target, 10, 30}}) {
        EXPECT_DOUBLE_EQ(calcRadius(10, c.kind, c.centre, g, 2), c.radius) << int(c.kind) << " " << int(c.centre);
        EXPECT_DOUBLE_EQ(calcDistance(30, c.kind, c.centre, g, 2), c.distance) << int(c.kind) << " " << int(c.centre);
    }
    // A scale of 0 or less counts as 1: no growth, instead of an endless one.
    EXPECT_DOUBLE_EQ(bodyGrowth(4, 0), 0);
    EXPECT_DOUBLE_EQ(bodyGrowth(4, -1), 0);
}

TEST(AreaRules, ShapesByAreaType) {
    using A = SkillConst::AreaType;
    using M = AreaPlan::Main;
    struct Case {
        A type;
        M main;
        double width;
        double angle;
        double turn;
        bool back;
    };
    // Width is set only for boxes, angle and turn only for fans. Left sectors turn by -90 and
    // right ones by 90, whatever their angle, and the double rectangle adds a box behind.
    // Rect_3_40_3 has no main shape and gives the same empty plan as None.
    for (const Case& c :
         {Case{A::Circle, M::Cylinder, 0, 0, 0, false}, Case{A::Circle2, M::Cylinder, 0, 0, 0, false},
          Case{A::Rect_3, M::Box, SkillConst::RECT_3_WIDTH, 0, 0, false},
          Case{A::Double_Rect_5, M::Box, SkillConst::RECT_5_WIDTH, 0, 0, true},
          Case{A::Sector_90, M::Fan, 0, 90, 0, false}, Case{A::Left_Sector_105, M::Fan, 0, 105, -90, false},
          Case{A::Right_Sector_180, M::Fan, 0, 180, 90, false}, Case{A::Rect_3_40_3, M::None, 0, 0, 0, false},
          Case{A::None, M::None, 0, 0, 0, false}}) {
        const AreaPlan p = areaPlan(c.type);
        EXPECT_EQ(p.main, c.main) << int(c.type);
        EXPECT_EQ(p.width, c.width) << int(c.type);
        EXPECT_EQ(p.angle, c.angle) << int(c.type);
        EXPECT_EQ(p.turn, c.turn) << int(c.type);
        EXPECT_EQ(p.backBox, c.back) << int(c.type);
    }
    using C = SkillConst::CalcCenterType;
    // Only areas centred on the caster can need the extra box. Circle and Circle2 have equal plans
    // above but differ here, so the two must not be merged into one type.
    EXPECT_FALSE(needsOwnCellBox(C::Caster, A::Circle));
    EXPECT_TRUE(needsOwnCellBox(C::Caster, A::Circle2));
    EXPECT_FALSE(needsOwnCellBox(C::Caster, A::Rect_3_40_3));
    EXPECT_TRUE(needsOwnCellBox(C::Caster, A::Sector_90));
    EXPECT_FALSE(needsOwnCellBox(C::Target, A::Sector_90));
}

TEST(PointRules, CheckRangesAndFlyText) {
    // An empty range list falls back to the given 300. With two entries the flag chooses between
    // them: false takes the first, 800, and true the second, 150.
    EXPECT_EQ(checkRange({}, 300, false), 300);
    EXPECT_EQ(checkRange({}, 300, true), 300);
    EXPECT_EQ(checkRange({800, 150}, 300, false), 800);
    EXPECT_EQ(checkRange({800, 150}, 300, true), 150);

    struct Case {
        LivethingType attacker;
        FlyTextFacts target;
        bool shown;
    };
    // The first two cases differ in one flag, which hides the text for a monster hitting a
    // monster. A player hitting a plain monster shows none. The player and pet targets each carry
    // a different flag and are shown, while the summoned boss carries none and is not.
    for (const Case& c : {Case{LivethingType::Monster, {LivethingType::Monster, false, false, false}, true},
                          Case{LivethingType::Monster, {LivethingType::Monster, true, false, false}, false},
                          Case{LivethingType::Player, {LivethingType::Monster, false, false, false}, false},
                          Case{LivethingType::Player, {LivethingType::Player, false, true, false}, true},
                          Case{LivethingType::Monster, {LivethingType::Pet, false, false, true}, true},
                          Case{LivethingType::Monster, {LivethingType::SummoBoss, false, false, false}, false}}) {
        EXPECT_EQ(canFlyText(c.attacker, c.target), c.shown) << c.attacker << " on " << c.target.targetType;
    }
}
