/*
 * Plays server fight packets against the client and checks what they leave behind. A test builds a
 * protobuf message, and deliver() dispatches it under its packet id to the registered handlers,
 * which turn it into records, change actors and start attacks, hits, effects, texts or cooldowns.
 * The results are then read from the actors' values, the desk's trace and its log, while a few
 * tests call the handlers' fill functions directly to look at the record alone. Each test has its
 * own FightDesk. Cases that share one desk must undo hit points, cooldown and trace themselves,
 * and what plays over time needs frames before it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightDesk.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/scene/Node.h"
#include "game/cool/CoolManager.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/FightPacketHandlers.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/UIFlyTextUtil.h"
#include "game/fight/view/FightWarnView.h"
#include "engine/ui/Label.h"
#include "game/scene/ThingInteractiveManager.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/vo/SkillVo.h"

namespace {

using namespace FightProtocol;
using LivethingConst::LivethingType;

constexpr int64_t kFightPacketsTestStrike = 5001;
// Becomes a normal attack only where a test gives it the Normal bar position and lists it with the
// SkillManager; the id alone does not make it one.
constexpr int64_t kNormal = 5100;

// Appends one struck actor to the cast. hp is what the actor has left and amounts are the separate
// results, and nothing here relates the two, so a caller keeps them consistent by hand, for
// example 900 left after a loss of 100 from 1000. The ground coordinate z travels in the packet's
// pos_y.
void hurt(SC_FIGHT_SEE_SKILL& m, int64_t id, LivethingType type, int64_t hp,
          std::vector<std::pair<int, int64_t>> amounts, int moveType = 0, int x = 0, int z = 0) {
    pt::pt_fight_hurt* h = m.add_hurt_list();
    h->set_id(id);
    h->set_type(type);
    h->set_hp(hp);
    h->set_move_type(moveType);
    h->set_pos_x(x);
    h->set_pos_y(z);
    int index = 0;
    // Inside the loop type is the kind of hurt and hides the parameter of the same name, so the
    // actor's type has to be written before this point.
    for (auto [type, value] : amounts) {
        pt::pt_hurt_result* r = h->add_hurt_result_list();
        r->set_type(type);
        r->set_value(value);
        // Results are numbered from 1 in the order given, so the second of two amounts carries
        // index 2.
        r->set_index(++index);
    }
}

// A cast in which every coordinate differs, so two swapped fields show up in a comparison. The
// main target and the hurt list stay unset; an unset target id reads as 0, which means no main
// target.
SC_FIGHT_SEE_SKILL seen(int64_t casterId, LivethingType casterType, int64_t skillId) {
    SC_FIGHT_SEE_SKILL m;
    m.set_attack_id(casterId);
    m.set_attack_type(casterType);
    m.set_attack_x(10);
    m.set_attack_z(20);
    m.set_target_x(30);
    m.set_target_z(40);
    m.set_move_x(50);
    m.set_move_z(60);
    m.set_skill_id(skillId);
    m.set_weapon_model_id(77);
    return m;
}

// Stage options for the lightning chain: rows for the two effects a link shows, and a file for the
// first of them. The names in that file matter, because the chain test looks up bolt under the
// actor where a link starts and hit_body under the actor where it ends.
StageOptions boltStage() {
    StageOptions o;
    o.effectRows =
        "[20001] = { resource = \"stage/fx_bolt\", dirtype = 1, loop = 1 },\n"
        "[3102] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
    o.files = {{"effect/bin/stage/fx_bolt.effect",
                R"({"duration": 1, "elements": [{"name": "bolt"}, {"name": "hit_body", "position": [0, 0, 300]}]})"}};
    return o;
}

} // namespace

// Fills the record three times from one message while the scene or the main target changes in
// between. Nothing is dispatched, so no hit is played and no hit points change.
TEST(FightPackets, ASeenCastFillsItsRecordInWireOrderWithTheCastersShownWeapons) {
    FightDesk d;
    SC_FIGHT_SEE_SKILL m = seen(101, LivethingConst::Player, kFightPacketsTestStrike);
    m.set_target_id(201);
    m.set_target_type(LivethingConst::Monster);
    hurt(m, 201, LivethingConst::Monster, 750, {{FightConsts::HurtType::HP, 250}, {FightConsts::HurtType::CRIT, 9}}, 2,
         -15, 35);

    // The caster is not on the client: the packet's weapon, no hand weapons.
    std::shared_ptr<FightResultVo> off = d.fc().packets().fillSeeSkill(m);
    EXPECT_EQ(off->attackID, 101);
    EXPECT_EQ(off->attackType, LivethingConst::Player);
    EXPECT_EQ(off->attackX, 10);
    EXPECT_EQ(off->attackZ, 20);
    EXPECT_EQ(off->targetX, 30);
    EXPECT_EQ(off->targetZ, 40);
    EXPECT_EQ(off->attackToX, 50);
    EXPECT_EQ(off->attackToZ, 60);
    EXPECT_EQ(off->skillID, kFightPacketsTestStrike);
    EXPECT_EQ(off->weaponModelId, 77);
    // Without the caster there is no source for the hand weapons, as the packet carries a single
    // weapon id; both stay empty instead of repeating 77.
    EXPECT_FALSE(off->rightWeaponModelId);
    EXPECT_FALSE(off->leftWeaponModelId);
    EXPECT_EQ(off->targetID, 201);
    EXPECT_EQ(off->targetType, LivethingConst::Monster);
    ASSERT_EQ(off->hurtList.size(), 1u);
    const FightHurtVo& h = off->hurtList[0];
    EXPECT_EQ(h.id, 201);
    EXPECT_EQ(h.type, LivethingConst::Monster);
    EXPECT_EQ(h.hp, 750);
    EXPECT_EQ(h.move_type, 2);
    EXPECT_EQ(h.pos_x, -15);
    EXPECT_EQ(h.pos_y, 35);
    ASSERT_EQ(h.hurt_result_list.size(), 2u);
    // The second amount keeps its place and its index 2, so the order of the results survives the
    // conversion.
    EXPECT_EQ(h.hurt_result_list[1]->type, FightConsts::HurtType::CRIT);
    EXPECT_EQ(h.hurt_result_list[1]->value, 9);
    EXPECT_EQ(h.hurt_result_list[1]->index, 2);

    // On the client: the weapons it shows now.
    Livething& caster = d.player(101, 300, 300);
    caster.getVo().setWeaponModeId(31);
    // The right hand comes first: 33 is expected on the right and 32 on the left below. Together
    // with 31 these replace the packet's 77 once the caster is known.
    caster.getVo().setShowWeaponModelIds(33, 32);
    std::shared_ptr<FightResultVo> on = d.fc().packets().fillSeeSkill(m);
    EXPECT_EQ(on->weaponModelId, 31);
    EXPECT_EQ(on->rightWeaponModelId, 33);
    EXPECT_EQ(on->leftWeaponModelId, 32);

    // No main target is the packet's 0.
    m.set_target_id(0);
    m.set_target_type(0);
    // The hurt list still names actor 201, so the main target is not derived from the struck
    // actors when the packet gives none.
    EXPECT_FALSE(d.fc().packets().fillSeeSkill(m)->targetID);
}

// The same packet is sent for two casters. The server's report of the own cast must not play a
// second attack, yet it starts the cooldown and raises ROLE_ATT_TARGET; another player's cast
// plays its attack and leaves the own cooldown and the bus alone. The hit is played for both.
TEST(FightPackets, TheOwnCastPlaysOnlyItsHitsAnotherPlayersItsAttackToo) {
    FightDesk d;
    d.enemySkill(kNormal,
                 [](SkillBaseVo::Data& b, FightSkillVo::Data&) { b.hudPosition = SkillConst::SkillPos::Normal; });
    d.module<SkillManager>().setNormalSkillIdList(0, {kNormal});
    // Gives the skill an 800 ms cooldown, so that the own cast has something to start.
    d.module<SkillManager>().setSkillVoList({SkillVo{.tid = kNormal, .level = 1, .gcdGroup = 0, .cdTime = 800}});
    Livething& other = d.player(101, 200, 0);
    Livething& target = d.monster(201, 0, 100);
    d.listen(Event::ROLE_ATT_TARGET);
    struct Case {
        const char* name;
        const Livething* caster;
        size_t attacks;
        bool cools;
        std::vector<std::string> bus;
    };
    for (const Case& c : {
             Case{"own cast", &d.role(), 0, true, {"ROLE_ATT_TARGET 5100 201 3"}},
             Case{"another player's", &other, 1, false, {}},
         }) {
        SCOPED_TRACE(c.name);
        // The first case leaves the skill cooling; without this the second would find it still
        // cooling and fail for a reason of its own making.
        d.module<CoolManager>().clearSkillCD(kNormal);
        d.trace().clear();
        SC_FIGHT_SEE_SKILL m = seen(c.caster->getID(), c.caster->getType(), kNormal);
        m.set_target_id(201);
        m.set_target_type(LivethingConst::Monster);
        hurt(m, 201, LivethingConst::Monster, 900, {{FightConsts::HurtType::HP, 100}});
        d.deliver(m);
        EXPECT_EQ(d.trace().count("pool", "out attack"), c.attacks);
        EXPECT_EQ(d.trace().count("pool", "out hit"), 1u);
        EXPECT_EQ(d.module<CoolManager>().isCoolSkill(kNormal), c.cools);
        EXPECT_EQ(d.trace().texts("bus"), c.bus);
        EXPECT_EQ(target.getVo().getHp(), 900);
        // Back to full, so that 900 in the next case proves a new hit and is not left over from
        // this one.
        target.getVo().setHp(1000);
        // Lets the attack and hit finish before the next case clears the trace; otherwise late
        // entries could be counted there.
        ASSERT_TRUE(d.runUntilFree());
    }
}

// Caster 999 is not in the scene, so its attack cannot be shown, but the hits do not depend on it.
TEST(FightPackets, HitsArePlayedWithoutTheCasterAndWithoutStruckActors) {
    FightDesk d;
    d.enemySkill(kFightPacketsTestStrike);
    Livething& target = d.monster(201, 0, 100);

    SC_FIGHT_SEE_SKILL away = seen(999, LivethingConst::Monster, kFightPacketsTestStrike);
    hurt(away, 201, LivethingConst::Monster, 600, {{FightConsts::HurtType::HP, 400}});
    // Actor 202 does not exist either. Its entry must be passed over without stopping the list or
    // adding a second hit player.
    hurt(away, 202, LivethingConst::Monster, 1, {{FightConsts::HurtType::HP, 5}});
    d.deliver(away);
    EXPECT_EQ(d.trace().count("pool", "out attack"), 0u) << "no caster, no attack";
    EXPECT_EQ(d.trace().count("pool", "out hit"), 1u);
    EXPECT_EQ(target.getVo().getHp(), 600) << "the known actor is struck, the unknown skipped";
    ASSERT_TRUE(d.runUntilFree());

    // Drops the first cast's entries, so the single hit counted below belongs to the empty cast.
    d.trace().clear();
    SC_FIGHT_SEE_SKILL empty = seen(999, LivethingConst::Monster, kFightPacketsTestStrike);
    d.deliver(empty);
    EXPECT_EQ(d.trace().count("pool", "out hit"), 1u) << "an empty list still reaches its hit player";
    EXPECT_EQ(target.getVo().getHp(), 600);
}

// Actor 201 starts at z 100 and the packet names z -100. It gets there only when the hurt entry
// has a move type and the skill's backType is set; the two other cases each take away one of these
// conditions.
TEST(FightPackets, AForcedMoveNeedsAMoveTypeAndASkillThatKnocksBack) {
    struct Case {
        const char* name;
        int backType;
        int moveType;
        bool moves;
    };
    for (const Case& c : {
             Case{"knock-back", 1, 2, true},
             Case{"no move type", 1, 0, false},
             Case{"a skill that does not knock back", 0, 2, false},
         }) {
        SCOPED_TRACE(c.name);
        // The knock-back setting is part of the skill's data, so each case registers the skill on
        // a fresh desk.
        FightDesk d;
        d.enemySkill(kFightPacketsTestStrike, [&](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.backType = c.backType; });
        Livething& caster = d.monster(301, 0, 400);
        Livething& target = d.monster(201, 0, 100);
        SC_FIGHT_SEE_SKILL m = seen(caster.getID(), LivethingConst::Monster, kFightPacketsTestStrike);
        hurt(m, 201, LivethingConst::Monster, 800, {{FightConsts::HurtType::HP, 200}}, c.moveType, 0, -100);
        d.deliver(m);
        // The push is played over frames, so the position is read only after the players have
        // finished.
        ASSERT_TRUE(d.runUntilFree());
        EXPECT_EQ(target.getPosition().z == -100, c.moves) << target.getPosition().z;
    }
}

// The attacker is a player of camp 2 and the own role is in camp 1, which makes the hit hostile.
// The event names the attacker, 101, and not the struck role.
TEST(FightPackets, AHostileHitOnThePlayerRaisesRoleBeAttack) {
    FightDesk d;
    d.enemySkill(kFightPacketsTestStrike);
    Livething& enemy = d.player(101, 0, 200);
    d.listen(Event::ROLE_BE_ATTACK);
    SC_FIGHT_SEE_SKILL m = seen(enemy.getID(), LivethingConst::Player, kFightPacketsTestStrike);
    hurt(m, FightPlayerStage::kRoleId, LivethingConst::Player, 900, {{FightConsts::HurtType::HP, 100}});
    d.deliver(m);
    EXPECT_EQ(d.trace().texts("bus"), std::vector<std::string>{"ROLE_BE_ATTACK 101 1"});
    EXPECT_EQ(d.own().getHp(), 900);
}

// In this packet id is the struck actor and attack_id the source. Mixing them up would take the
// hit points from the own role, so both actors are checked.
TEST(FightPackets, AHurtOutsideACastStrikesTheActorWithTheSourceFirst) {
    FightDesk d;
    Livething& target = d.monster(201, 0, 100);
    SC_FIGHT_HURT m;
    m.set_id(201);
    m.set_type(LivethingConst::Monster);
    m.set_attack_id(FightPlayerStage::kRoleId);
    m.set_attack_type(LivethingConst::Player);
    m.set_hp(750);
    // These entries are of another type than those of a cast and are filled with a type and a
    // value only, without an index.
    pt::pt_hurt_value* v = m.add_hurt_list();
    v->set_type(FightConsts::HurtType::POISON_HP);
    v->set_value(250);
    EXPECT_EQ(FightPacketHandlers::fillHurt(m).size(), 1u);
    d.deliver(m);
    EXPECT_EQ(target.getVo().getHp(), 750);
    EXPECT_EQ(d.own().getHp(), 1000) << "the source is not the struck one";
    // The own role's damage shows as text on the struck monster, which flashes poisoned.
    EXPECT_EQ(d.trace().texts("text"), std::vector<std::string>{"Monster:201 250"});
    ASSERT_TRUE(target.getHitFlash());
    // The kind of hurt chooses the flash: POISON_HP gives Poison.
    EXPECT_EQ(target.getHitFlash()->type, FightConsts::HitEffectType::Poison);
}

// Checks the move record first and then the same packet's effect on the scene. The move time is 0,
// so the actor stands at -40, 70 as soon as the packet is handled and no frames are run before
// reading it.
TEST(FightPackets, AnOutOfViewResultSetsHitPointsAndMovesTheActor) {
    FightDesk d;
    Livething& target = d.monster(201, 0, 100);
    SC_FIGHT_SKILL_RESULT m;
    m.set_id(201);
    m.set_type(LivethingConst::Monster);
    m.set_move_type(2);
    m.set_x(-40);
    m.set_z(70);
    m.set_hp(300);
    const ExMoveVo move = FightPacketHandlers::fillSkillResult(m);
    EXPECT_EQ(move.type, 2);
    EXPECT_EQ(move.posX, -40);
    EXPECT_EQ(move.posZ, 70);
    EXPECT_EQ(move.moveTime, 0);
    d.deliver(m);
    EXPECT_EQ(target.getVo().getHp(), 300);
    EXPECT_EQ(target.getPosition().x, -40);
    EXPECT_EQ(target.getPosition().z, 70);
    m.set_id(999);
    d.deliver(m); // an actor the scene does not know changes nothing
}

// One packet type both starts and stops singing: a sing time of 1500 starts it and 0 stops it. All
// cases end the singing and reset the skill to 0, but the message depends on stop type and skill.
// Type 1 tells an interruption, with its own text for the treasure dig and none for the whirlwind,
// and type 2 is silent.
TEST(FightPackets, ASingStopOfThePlayerEndsTheSkillAndTellsAnInterruption) {
    struct Case {
        const char* name;
        int64_t skill;
        int stopType;
        int64_t text; // 0: none
    };
    for (const Case& c : {
             Case{"interrupted", kFightPacketsTestStrike, 1, 258},
             Case{"an interrupted treasure dig", SkillConst::TREASURE_MAP, 1, 259},
             Case{"ended otherwise", kFightPacketsTestStrike, 2, 0},
             Case{"the whirlwind", SkillConst::WHIRLWIND_SKILLID_1, 1, 0},
         }) {
        SCOPED_TRACE(c.name);
        FightDesk d;
        // Set beforehand, so that the 0 expected at the end is the work of the stop and not the
        // starting value.
        d.fm().setSkillId(c.skill);
        ThingInteractiveManager& interaction = d.module<ThingInteractiveManager>();
        interaction.setSelectTarget(&d.monster(301, 0, 50));
        SC_FIGHT_SING start;
        start.set_attack_id(FightPlayerStage::kRoleId);
        start.set_attack_type(LivethingConst::Player);
        start.set_skill_id(c.skill);
        start.set_sing_time(1500);
        d.deliver(start);
        EXPECT_TRUE(d.own().isSinging());
        // Copied from the start, so the stop names the same role and skill and differs only in the
        // time and the stop type.
        SC_FIGHT_SING stop = start;
        stop.set_sing_time(0);
        stop.set_stop_type(c.stopType);
        d.deliver(stop);
        EXPECT_FALSE(d.own().isSinging());
        EXPECT_EQ(d.own().getSingStopType(), c.stopType);
        EXPECT_EQ(d.fm().getSkillId(), 0);
        EXPECT_EQ(d.toasts(),
                  c.text ? std::vector<std::string>{LanguageUtil::getLanguage(c.text)} : std::vector<std::string>{});
    }
}

// Follows a chain from packet to scene nodes. Each bolt's end part is taken from its effect and
// hung under the next actor, which makes its lifetime the point of the test: it must return when
// that actor leaves and must go when the effect goes.
TEST(FightPackets, ALightningChainLinksTheKnownActorsAndItsEndPartStaysItsEffects) {
    FightDesk d(boltStage());
    Livething& a = d.monster(201, 0, 100);
    Livething& b = d.monster(202, 100, 100);
    Livething& c = d.monster(203, 200, 100);
    auto chain = [](std::vector<std::pair<int64_t, LivethingType>> links, int64_t main) {
        SC_FIGHT_LIGHTNING_TARGET m;
        m.set_target_id(main);
        m.set_target_type(LivethingConst::Monster);
        for (auto [id, type] : links) {
            pt::pt_lightning_target* l = m.add_target_list();
            l->set_target_id(id);
            l->set_target_type(type);
        }
        return m;
    };
    // A missing main target: the chain starts at the first known link; an unknown link is left out.
    const SC_FIGHT_LIGHTNING_TARGET missingMain =
        chain({{201, LivethingConst::Monster}, {999, LivethingConst::Monster}, {202, LivethingConst::Monster}}, 998);
    // The chain consists of client ids, not server ids. Main target 998 and link 999 are unknown,
    // so of the three links 201 and 202 remain, in packet order.
    EXPECT_EQ(d.fc().packets().fillLightningChain(missingMain),
              (std::vector<int64_t>{a.getClientID(), b.getClientID()}));
    d.trace().clear();
    d.deliver(chain({}, 201));
    EXPECT_EQ(d.trace().count("effect"), 0u) << "a chain of one shows nothing";

    d.deliver(chain({{202, LivethingConst::Monster}, {203, LivethingConst::Monster}}, 201));
    // Three actors make two links, and each link shows three effects: 20001 and 3102 on its start,
    // then 3102 on its end. That gives six entries, and the middle actor, which ends one link and
    // starts the next, has 3102 twice.
    EXPECT_EQ(d.trace().texts("effect"), (std::vector<std::string>{"20001 on bosom Monster:201 for no request",
                                                                   "3102 on bosom Monster:201 for no request",
                                                                   "3102 on bosom Monster:202 for no request",
                                                                   "20001 on bosom Monster:202 for no request",
                                                                   "3102 on bosom Monster:202 for no request",
                                                                   "3102 on bosom Monster:203 for no request"}));
    ASSERT_NE(b.getBosomNode()->getChild("hit_body", true), nullptr) << "the first bolt ends on the second";
    ASSERT_NE(c.getBosomNode()->getChild("hit_body", true), nullptr);
    // One end part per link is on loan: one under the second actor and one under the third.
    EXPECT_EQ(d.fc().packets().adoptedPartCount(), 2u);

    // The third leaves: its end part goes back under its bolt.
    std::weak_ptr<engine::Node> lastEnd = c.getBosomNode()->getChild("hit_body", true);
    std::shared_ptr<engine::Node> cBosom = c.getBosomNode();
    d.remove(c);
    // The part is checked after a frame has run, not straight after the removal.
    d.frames(1);
    ASSERT_FALSE(lastEnd.expired());
    EXPECT_EQ(cBosom->getChild("hit_body", true), nullptr);
    EXPECT_NE(b.getBosomNode()->getChild("bolt", true), nullptr);
    EXPECT_TRUE(lastEnd.lock()->isInScene()) << "under its effect on the second actor";

    // The effects are taken back: the part under the second actor goes with its effect.
    d.module<FightEffectManager>().clearAllEffect();
    d.frames(2);
    EXPECT_EQ(b.getBosomNode()->getChild("hit_body", true), nullptr);
    EXPECT_EQ(d.fc().packets().adoptedPartCount(), 0u);
}

// The three answers share one contract: result 0 with a time sets the remaining cooldown in
// milliseconds, result 0 with time 0 clears it, and a result other than 0 touches no cooldown.
TEST(FightPackets, ASpecialSkillAnswerStartsOrClearsItsCooldownAndARefusalIsOnlyLogged) {
    struct Case {
        const char* name;
        int64_t skill;
        std::function<void(FightDesk&, int, int)> answer;
    };
    const Case cases[] = {
        {"armour", SkillConst::SKILL_ID_GOD_ARMOR_TAKE,
         [](FightDesk& d, int r, int t) {
             SC_FIGHT_USE_ARMOR_SKILL m;
             m.set_result(r);
             m.set_cd_time(t);
             d.deliver(m);
         }},
        {"shield", SkillConst::SKILL_ID_GOD_SHIELD,
         [](FightDesk& d, int r, int t) {
             SC_FIGHT_USE_SHIELD_SKILL m;
             m.set_result(r);
             m.set_cd_time(t);
             d.deliver(m);
         }},
        {"summon", SkillConst::SKILL_ID_CALL_BOSS,
         [](FightDesk& d, int r, int t) {
             SC_FIGHT_USE_SUMMON_SKILL m;
             m.set_result(r);
             m.set_cd_time(t);
             d.deliver(m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightDesk d;
        CoolManager& cool = d.module<CoolManager>();
        // The full cooldown of 60000 ms is far above the 3000 ms of the answer, so the skill being
        // ready after 3001 ms shows which of the two was used.
        d.module<SkillManager>().setSkillVoList({SkillVo{.tid = c.skill, .level = 1, .gcdGroup = 0, .cdTime = 60000}});
        c.answer(d, 0, 3000);
        EXPECT_TRUE(cool.isCoolSkill(c.skill));
        d.wait(3001);
        EXPECT_FALSE(cool.isCoolSkill(c.skill)) << "the remaining time, not the full cooldown";
        // Starts the full cooldown again, so the answer with 0 ms has something to clear.
        cool.coolSkill(c.skill);
        c.answer(d, 0, 0);
        EXPECT_FALSE(cool.isCoolSkill(c.skill)) << "0 ms clears it";
        // The refusal carries 5000 ms on purpose: the skill must stay ready despite it.
        c.answer(d, 14004, 5000);
        EXPECT_FALSE(cool.isCoolSkill(c.skill));
        // Comparing the whole list also shows that the two accepted answers wrote nothing here.
        EXPECT_EQ(d.log().at(0), std::vector<std::string>{"ErrorCode:技能CD中"});
    }
}

// Six answers leave five lines, in sending order: 0 writes nothing, and 9999, a code without a
// text, leaves the bare prefix.
TEST(FightPackets, ARefusedCastWritesItsCodesText) {
    FightDesk d;
    for (int code : {0, 14000, 14001, 14006, 223, 9999}) {
        SC_FIGHT_USE_SKILL m;
        m.set_result(code);
        m.set_skill_id(kFightPacketsTestStrike);
        d.deliver(m);
    }
    EXPECT_EQ(d.log().at(0), (std::vector<std::string>{"ErrorCode:技能消耗不足(需要扣能量的技能)", "ErrorCode:玩家死亡",
                                                       "ErrorCode:普攻与拿的武器不对应或没拿武器放职业技能",
                                                       "ErrorCode:技能还没有激活", "ErrorCode:"}));
}

TEST(FightPackets, AWarningShowsItsTextForItsTimeAndAWarningSoundNeedsItsRow) {
    FightDesk d;
    SC_FIGHT_WARN_STR warn;
    warn.set_attack_id(301);
    warn.set_lang_id(424242);
    warn.set_time(3000);
    d.deliver(warn);
    ASSERT_TRUE(d.ui().isOpened("FightWarnView"));
    auto* view = dynamic_cast<FightWarnView*>(d.ui().getOpenedUI("FightWarnView"));
    ASSERT_NE(view, nullptr);
    auto label = std::dynamic_pointer_cast<engine::Label>(view->getUI()->getChildByName(FightWarnView::kTextName));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getText(), LanguageUtil::getLanguage(424242)) << "an id without a row shows the fallback";
    // The packet's time is in milliseconds while advance() takes seconds: 2.9 s is just inside the
    // 3000 ms, and 0.2 s more passes it.
    d.advance(2.9);
    EXPECT_TRUE(d.ui().isOpened("FightWarnView"));
    d.advance(0.2);
    EXPECT_FALSE(d.ui().isOpened("FightWarnView"));

    const size_t before = d.soundsPlayed().size();
    SC_FIGHT_WARN_AUDIO unknown;
    unknown.set_audio_id(987654);
    // Warnings and sounds are compared with the counts taken before, so entries already there do
    // not matter.
    const size_t warnings = d.log().at(1).size();
    d.deliver(unknown);
    EXPECT_EQ(d.soundsPlayed().size(), before) << "a server id without a row plays nothing";
    ASSERT_EQ(d.log().at(1).size(), warnings + 1);
    EXPECT_NE(d.log().at(1).back().find("987654"), std::string::npos);
    SC_FIGHT_WARN_AUDIO known;
    known.set_audio_id(102);
    d.deliver(known);
    ASSERT_EQ(d.soundsPlayed().size(), before + 1);
    EXPECT_EQ(d.soundsPlayed().back(), "sound/music/music_DL.ogg");
}

// The queue holds eleven words. No frames are run between the packets, so nothing is taken from it
// for display and the lengths are exact.
TEST(FightPackets, ElevenWordsWaitAndATwelfthDropsTheOldestUnknownKindsAreSkipped) {
    FightDesk d;
    UIFlyTextUtil& texts = d.module<UIFlyTextUtil>();
    SC_FIGHT_FLYWORLD_UI eleven;
    const int kinds[] = {FightConsts::HurtType::MISS, FightConsts::HurtType::DODGE, FightConsts::HurtType::IMMUNE,
                         FightConsts::HurtType::RESIST};
    for (int i = 0; i < 11; ++i) {
        // The kinds repeat in fours, so the queue begins MISS, DODGE, IMMUNE, and losing one word
        // puts DODGE in front.
        eleven.add_hurt_type_list(kinds[i % 4]);
    }
    d.deliver(eleven);
    EXPECT_EQ(texts.getWaitList().size(), 11u);
    SC_FIGHT_FLYWORLD_UI twelfth;
    // The unknown kind comes first, so it must neither take a place nor stop the word after it.
    // Had it been queued as well, two old words would have gone and IMMUNE would be in front.
    twelfth.add_hurt_type_list(4242);
    twelfth.add_hurt_type_list(FightConsts::HurtType::RECOVER);
    const size_t warnings = d.log().at(1).size();
    d.deliver(twelfth);
    ASSERT_EQ(texts.getWaitList().size(), 11u);
    EXPECT_EQ(texts.getWaitList().front(), FightConsts::HurtType::DODGE) << "the oldest went";
    EXPECT_EQ(texts.getWaitList().back(), FightConsts::HurtType::RECOVER);
    ASSERT_EQ(d.log().at(1).size(), warnings + 1) << "the unknown kind is skipped with a warning";
    EXPECT_NE(d.log().at(1).back().find("4242"), std::string::npos);
}
