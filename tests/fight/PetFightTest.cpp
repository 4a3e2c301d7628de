/*
 * Drives a pet's skill casts in a simulated fight scene, from both ends. For sending, a bus event
 * asks for a cast and the tests read the request packet that leaves: its aim point, its end point
 * and its ordered target list. For seeing, a packet about a pet's cast is turned into a fight
 * record or delivered to the scene, and the tests read the pool trace and the struck actor's hp.
 * The last test counts listeners, which stay when a scene is left and go when their controller is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "FightDesk.h"
#include "game/debug/model/DebugManager.h"
#include "game/fight/PetFightController.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/vo/FightResultVo.h"

namespace {

using namespace FightProtocol;
using LivethingConst::LivethingType;

constexpr int64_t kBite = 7001;
constexpr int64_t kPounce = 7002;

struct PetDesk : FightDesk {
    PetDesk() {
        // A pet skill striking up to three around the pet.
        enemySkill(kBite, {}, 300, 3);
        // One that takes the pet to a single target.
        enemySkill(
            kPounce,
            [](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
                // The flag is set on both the base record and the fight record, so the case holds
                // whichever of the two is read.
                b.moveAble = true;
                f.moveAble = true;
            },
            300, 1);
    }
    Livething& pet(double x, double z) { return ownedBy(301, LivethingConst::Pet, role(), x, z); }
    // The caster goes by client id and may be absent, while the target goes by its id and type.
    // Passing nullopt is how a test asks for a cast without a pet.
    void cast(int64_t skillId, std::optional<int64_t> attacker, const Livething& target) {
        bus().dispatchEvent(Event::PET_SEND_USE_SKILL,
                            Event::CasterSkillRecord{skillId, attacker, target.getID(), target.getType()});
    }
    PetFightController& pfc() { return module<PetFightController>(); }
};

// Keeps the packet's order, so comparing the result with a literal list checks the sequence as
// well as the members.
std::vector<std::pair<int64_t, int>> targetsOf(const CS_FIGHT_USE_PET_SKILL& m) {
    std::vector<std::pair<int64_t, int>> out;
    for (const auto& t : m.target_list()) {
        out.emplace_back(t.id(), t.type());
    }
    return out;
}

// The six coordinates all differ, so a value copied into the wrong field shows up. The main target
// and the hurt list stay unset for the caller to add.
SC_FIGHT_SEE_PET_SKILL seenPet(const Livething& pet, int64_t skillId) {
    SC_FIGHT_SEE_PET_SKILL m;
    m.set_attack_id(pet.getID());
    m.set_attack_type(pet.getType());
    m.set_attack_x(11);
    m.set_attack_z(-12);
    m.set_target_x(13);
    m.set_target_z(14);
    m.set_move_x(15);
    m.set_move_z(16);
    m.set_skill_id(skillId);
    return m;
}

// Each call appends one struck actor with a single HP result. The hp is what the actor is left
// with and damage is the result's own number; nothing here makes the two agree.
void hurt(SC_FIGHT_SEE_PET_SKILL& m, const Livething& struck, int64_t hp, int64_t damage) {
    pt::pt_fight_hurt* h = m.add_hurt_list();
    h->set_id(struck.getID());
    h->set_type(struck.getType());
    h->set_hp(hp);
    pt::pt_hurt_result* r = h->add_hurt_result_list();
    r->set_type(FightConsts::HurtType::HP);
    r->set_value(damage);
    r->set_index(1);
}

} // namespace

// ---- sending

TEST(PetFight, ASkillThatDoesNotMoveThePetSendsItsOwnPositionAndTheAreasTargets) {
    PetDesk d;
    // The fractions tell rounding down from truncation: -0.2 becomes -1 when floored but would
    // become 0 when truncated.
    Livething& pet = d.pet(100.7, -0.2);
    Livething& target = d.monster(201, 100.5, 250.9);
    // From the pet, 202 is about 78 away and the requested 201 about 251, so plain distance order
    // would put 202 first. 203 is well inside the 300 radius and is left out for its faction; 204
    // is about 799 away.
    d.monster(202, 150, 60);
    d.player(203, 90, 100, 1);
    d.monster(204, 900, 0);
    d.cast(kBite, pet.getClientID(), target);
    const auto sent = d.sent<CS_FIGHT_USE_PET_SKILL>();
    // An assertion that stops the test, because sent[0] is read next and an empty list has no such
    // element.
    ASSERT_EQ(sent.size(), 1u);
    const CS_FIGHT_USE_PET_SKILL& m = sent[0];
    EXPECT_EQ(m.skill_id(), kBite);
    EXPECT_EQ(std::pair(m.target_x(), m.target_z()), std::pair(100, 250)) << "the target's position, rounded down";
    EXPECT_EQ(std::pair(m.move_x(), m.move_z()), std::pair(100, -1)) << "the pet's own position, rounded down";
    // The requested target first, then the area's others that may be struck, nearest first;
    // the own faction's player and the monster far away are not in it.
    EXPECT_EQ(targetsOf(m),
              (std::vector<std::pair<int64_t, int>>{{201, LivethingConst::Monster}, {202, LivethingConst::Monster}}));
    EXPECT_EQ(d.trace().count("pool", "out attack"), 0u) << "sending plays nothing";
}

TEST(PetFight, AMovingSkillSendsTheEdgeOfTheTargetsBodyOnThePetsSide) {
    PetDesk d;
    Livething& pet = d.pet(0, 0);
    Livething& target = d.monster(201, 0, 200);
    // The body reaches 50 from its centre at 200, so the side facing the pet lies at 200 - 50 =
    // 150, the end point expected below.
    target.setVolume(50);
    d.cast(kPounce, pet.getClientID(), target);
    const auto sent = d.sent<CS_FIGHT_USE_PET_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::pair(sent[0].move_x(), sent[0].move_z()), std::pair(0, 150));
    EXPECT_EQ(targetsOf(sent[0]), (std::vector<std::pair<int64_t, int>>{{201, LivethingConst::Monster}}));
}

TEST(PetFight, ASingleTargetOutsideTheAreaSendsTheNearestHostileOneButAimsAtTheTarget) {
    PetDesk d;
    // Both sides may be struck, so only the order keeps the friend out.
    d.enemySkill(
        7003,
        [](SkillBaseVo::Data& b, FightSkillVo::Data& f) {
            b.resultType = SkillConst::ResultType::All;
            f.resultType = SkillConst::ResultType::All;
        },
        300, 1);
    Livething& pet = d.pet(0, 0);
    Livething& far = d.monster(201, 0, 700);
    // Distances from the pet are 60 for the friend, 150 for 204, 250 for 203 and 700 for the
    // requested target, which is outside the 300 radius. With room for one, the hostile 204 has to
    // win over the nearer friend.
    d.player(202, 0, 60, 1);
    d.monster(203, 250, 0);
    d.monster(204, 0, -150);
    d.cast(7003, pet.getClientID(), far);
    const auto sent = d.sent<CS_FIGHT_USE_PET_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(targetsOf(sent[0]), (std::vector<std::pair<int64_t, int>>{{204, LivethingConst::Monster}}));
    // The aim point is not cut to the radius of 300 and does not move to the monster that is
    // struck.
    EXPECT_EQ(std::pair(sent[0].target_x(), sent[0].target_z()), std::pair(0, 700));
}

TEST(PetFight, APetOnItsTargetsPointStrikesAlongItsFacing) {
    PetDesk d;
    Livething& pet = d.pet(40, 40);
    // Pet and target share a point, so the line between them has no direction and the facing has
    // to supply one.
    pet.setDirection({1, 0, 0});
    Livething& target = d.monster(201, 40, 40);
    d.enemySkill(
        7004, [](SkillBaseVo::Data&, FightSkillVo::Data& f) { f.areaType = SkillConst::AreaType::Sector_90; }, 300, 3);
    // Ahead along the facing, and behind it.
    d.monster(202, 240, 40);
    // Both extra monsters are 200 away, inside the radius, and with the target they make three,
    // which is the limit. Neither distance nor count can drop 203, so its absence comes from the
    // sector.
    d.monster(203, -160, 40);
    d.cast(7004, pet.getClientID(), target);
    const auto sent = d.sent<CS_FIGHT_USE_PET_SKILL>();
    ASSERT_EQ(sent.size(), 1u);
    const auto targets = targetsOf(sent[0]);
    EXPECT_NE(std::find(targets.begin(), targets.end(), std::pair<int64_t, int>{202, LivethingConst::Monster}),
              targets.end());
    EXPECT_EQ(std::find(targets.begin(), targets.end(), std::pair<int64_t, int>{203, LivethingConst::Monster}),
              targets.end());
}

TEST(PetFight, ARequestWithoutItsPetOrTargetIsDropped) {
    PetDesk d;
    Livething& pet = d.pet(0, 0);
    Livething& target = d.monster(201, 0, 100);
    d.cast(kBite, std::nullopt, target);
    // Held as a value so that a later request can still name the pet after it has been removed.
    const int64_t petId = pet.getClientID();
    d.remove(target);
    // This is the one request that goes out: the pet is in the scene and 202 has just been placed.
    // The counts below stay at 1 because of it.
    d.cast(kBite, petId, d.monster(202, 0, 50));
    d.remove(pet);
    d.cast(kBite, petId, *d.find(202, LivethingConst::Monster));
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_PET_SKILL>(), 1u) << "only the request with both";
    // Dispatched by hand because cast() takes its id and type from an existing actor, and 999 has
    // none. The pet is placed again so that the target is the missing part.
    d.bus().dispatchEvent(Event::PET_SEND_USE_SKILL,
                          Event::CasterSkillRecord{kBite, d.pet(0, 0).getClientID(), 999, LivethingConst::Monster});
    EXPECT_EQ(d.sentCount<CS_FIGHT_USE_PET_SKILL>(), 1u) << "a target the scene does not know";
}

// ---- seeing

TEST(PetFight, ASeenPetCastFillsItsRecordInWireOrderWithoutWeapons) {
    PetDesk d;
    Livething& pet = d.pet(0, 0);
    Livething& target = d.monster(201, 0, 100);
    SC_FIGHT_SEE_PET_SKILL m = seenPet(pet, kBite);
    hurt(m, target, 700, 300);
    m.set_target_id(201);
    m.set_target_type(LivethingConst::Monster);
    // Called directly on the packet, without delivering it, so the conversion is checked apart
    // from any playback.
    const std::shared_ptr<FightResultVo> r = PetFightController::fillSeePetSkill(m);
    EXPECT_EQ(r->attackID, pet.getID());
    EXPECT_EQ(r->attackType, LivethingConst::Pet);
    EXPECT_EQ(std::pair(*r->attackX, *r->attackZ), std::pair(11.0, -12.0));
    EXPECT_EQ(std::pair(*r->targetX, *r->targetZ), std::pair(13.0, 14.0));
    // The packet's move point, 15 and 16, becomes the place the attacker goes to.
    EXPECT_EQ(std::pair(*r->attackToX, *r->attackToZ), std::pair(15.0, 16.0));
    EXPECT_EQ(r->skillID, kBite);
    ASSERT_EQ(r->hurtList.size(), 1u);
    EXPECT_EQ(r->hurtList[0].id, 201);
    EXPECT_EQ(r->hurtList[0].hp, 700);
    ASSERT_EQ(r->hurtList[0].hurt_result_list.size(), 1u);
    EXPECT_EQ(r->hurtList[0].hurt_result_list[0]->value, 300);
    EXPECT_EQ(r->targetID, 201);
    EXPECT_EQ(r->targetType, LivethingConst::Monster);
    EXPECT_FALSE(r->weaponModelId || r->rightWeaponModelId || r->leftWeaponModelId);
    // The target type is still Monster here, so the zero id alone is enough to leave the record
    // without a main target.
    m.set_target_id(0);
    EXPECT_FALSE(PetFightController::fillSeePetSkill(m)->targetID) << "the packet's 0 is no main target";
}

TEST(PetFight, ASeenPetCastPlaysItsAttackOnlyWithPetAndTargetAndItsHitsAlways) {
    PetDesk d;
    Livething& target = d.monster(201, 0, 100);
    Livething& other = d.monster(202, 100, 0);
    struct Case {
        const char* name;
        bool petThere;
        bool petShown;
        bool targetThere;
        size_t attacks;
    };
    // All rows share one desk, so each round clears the trace at its start and restores the hp and
    // waits for the desk at its end. Without that, one row's effects would be counted in the next.
    for (const Case& c : {
             Case{"pet and target", true, true, true, 1},
             Case{"the pet out of sight", false, false, true, 0},
             Case{"the pet not shown", true, false, true, 0},
             Case{"no main target", true, true, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        d.trace().clear();
        Livething& pet = d.pet(0, 0);
        pet.getVo().setViewMask(c.petShown ? LivethingConst::ViewMask::All : 0);
        // Built before the pet may be removed, since it reads the pet's id and type.
        SC_FIGHT_SEE_PET_SKILL m = seenPet(pet, kBite);
        if (!c.petThere) {
            d.remove(pet);
        }
        if (c.targetThere) {
            m.set_target_id(201);
            m.set_target_type(LivethingConst::Monster);
        }
        // The struck actor is not the main target, so a hit is expected in every row, even where
        // the attack itself is not played.
        hurt(m, other, 650, 350);
        d.deliver(m);
        EXPECT_EQ(d.trace().count("pool", "out attack"), c.attacks);
        EXPECT_EQ(d.trace().count("pool", "out hit"), 1u);
        EXPECT_EQ(other.getVo().getHp(), 650) << "the struck actor in view is struck";
        other.getVo().setHp(1000);
        ASSERT_TRUE(d.runUntilFree());
    }
    (void)target;
}

TEST(PetFight, ASeenPetCastIsCountedWhileSkillsAreRecorded) {
    PetDesk d;
    Livething& pet = d.pet(0, 0);
    DebugManager& debug = d.module<DebugManager>();
    d.deliver(seenPet(pet, kBite));
    EXPECT_TRUE(debug.getSkillRecord().empty());
    debug.RECORD_SKILL = true;
    d.deliver(seenPet(pet, kBite));
    d.deliver(seenPet(pet, kBite));
    // Three packets were delivered and two count: the one before the flag was set left the record
    // empty.
    EXPECT_EQ(debug.getSkillRecord().at(kBite), 2);
}

// ---- listeners

TEST(PetFight, ItsListenersStayOverScenesAndGoWithTheController) {
    PetDesk d;
    GlobalEventSet& bus = d.bus();
    Network& net = d.game().network();
    // The network keys its listeners by message number, so the count for this packet has to be
    // asked for under that key.
    const EventType seeId = EventType::number(net.idOf(SC_FIGHT_SEE_PET_SKILL::descriptor()));
    EXPECT_EQ(d.pfc().eventList().activeCount(), 1u);
    EXPECT_EQ(d.pfc().msgList().activeCount(), 1u);
    bus.dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_EQ(d.pfc().eventList().activeCount(), 1u) << "a pet's casts are not the scene's";
    // Taken before the second controller exists, so the checks below compare differences and do
    // not depend on who else listens.
    const size_t casts = bus.listenerCount(Event::PET_SEND_USE_SKILL);
    const size_t seen = net.listenerCount(seeId);
    {
        // Lives for this block alone. Its destruction must take away its own two listeners and
        // leave those of the desk's controller, which is why both counts return to the earlier
        // values and not to zero.
        PetFightController second(d.ctx());
        second.init();
        EXPECT_EQ(bus.listenerCount(Event::PET_SEND_USE_SKILL), casts + 1);
        EXPECT_EQ(net.listenerCount(seeId), seen + 1);
    }
    EXPECT_EQ(bus.listenerCount(Event::PET_SEND_USE_SKILL), casts);
    EXPECT_EQ(net.listenerCount(seeId), seen);
}
