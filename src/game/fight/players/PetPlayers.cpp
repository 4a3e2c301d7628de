/*
 * Fills the class registry and the skill table for pets. The first block registers casts and the
 * second hits, either as a class of its own or as a new name with a base name and a setting line.
 * The loop at the end asks the registry about each id of `kPetSkills` and writes the id text into
 * `define.Players` where a class is found, an empty text where none is. The registrations must
 * therefore stay above the loop, and the hand-set row of 20171 below it.
 */
#include "game/fight/players/PetPlayers.h"

#include <cstdint>
#include <string>

#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/HitSettings.h"
#include "game/fight/players/attackPlayers/AttackPlayer_20004.h"
#include "game/fight/players/attackPlayers/AttackPlayer_20202.h"
#include "game/fight/players/attackPlayers/AttackPlayer_20219.h"
#include "game/fight/players/hitPlayers/HitPlayer_20004.h"
#include "game/fight/players/hitPlayers/HitPlayer_20014.h"
#include "game/fight/players/hitPlayers/HitPlayer_20015.h"
#include "game/fight/players/hitPlayers/HitPlayer_20115.h"
#include "game/fight/players/hitPlayers/HitPlayer_20116.h"
#include "game/fight/players/hitPlayers/HitPlayer_20165.h"
#include "game/fight/players/hitPlayers/HitPlayer_20171.h"
#include "game/fight/players/hitPlayers/HitPlayer_20172.h"
#include "game/fight/players/hitPlayers/HitPlayer_20176.h"
#include "game/fight/players/hitPlayers/HitPlayer_20185.h"
#include "game/fight/players/hitPlayers/HitPlayer_20186.h"
#include "game/fight/players/hitPlayers/HitPlayer_20196.h"
#include "game/fight/players/hitPlayers/HitPlayer_20198.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

namespace {

// These texts name the base in the lines below, so they must match the registry's names for the
// two classes, which this function does not add itself.
constexpr const char* kPet = "PetBaseAttackPlayer";
constexpr const char* kPetHit = "PetBaseHitPlayer";

// Every skill of a pet.
constexpr int64_t kPetSkills[] = {
    20004, 20014, 20015, 20100, 20105, 20106, 20115, 20116, 20117, 20118, 20131, 20132, 20134, 20145,
    20146, 20147, 20148, 20152, 20153, 20154, 20160, 20161, 20162, 20163, 20165, 20166, 20170, 20171,
    20172, 20175, 20176, 20180, 20181, 20182, 20183, 20185, 20186, 20188, 20189, 20190, 20191, 20192,
    20193, 20194, 20195, 20196, 20198, 20199, 20200, 20201, 20202, 20218, 20219,
};

} // namespace

// The setting type has to suit the base: casts on the pet classes take `PetAttackSettings`, those
// on `BaseAttackPlayer` take `AttackSettings`, and the line on `HitPlayer_20116` takes plain
// `HitSettings`. A field left out of a pet setting line is an empty optional and keeps the value
// the base has.
void registerPetPlayers(FightPlayerClassRegistry& players, PlayerDefine& define) {
    // ---- the casts
    players.add<AttackPlayer_20004>();
    // The bird's normal attacks cast nothing.
    players.add("AttackPlayer_20014", "AttackPlayer_20004", PetAttackSettings{.effectId = 0});
    players.add("AttackPlayer_20015", "AttackPlayer_20004", PetAttackSettings{.effectId = 0});
    // With 506 set, `getEffectId` returns 506 until the reset and 0 after it, so
    // `playAttackEffect` puts effect 506 on the pet's body during the cast.
    players.add("AttackPlayer_20100", kPet, PetAttackSettings{.effectId = 506});
    players.add("AttackPlayer_20105", kPet, PetAttackSettings{.effectId = 507});
    players.add("AttackPlayer_20106", kPet, PetAttackSettings{.effectId = 508});
    // The line is needed although its effect is 0: it lets the loop find a cast class and fill the
    // `attack` text, while `playAttackEffect` returns before it plays anything.
    players.add("AttackPlayer_20115", kPet, PetAttackSettings{.effectId = 0});
    // The great eagle's other forms cast like a character: in the scene, facing away.
    players.add("AttackPlayer_20116", "BaseAttackPlayer", AttackSettings{.effectId = 520});
    players.add("AttackPlayer_20117", "BaseAttackPlayer", AttackSettings{.effectId = 520});
    players.add("AttackPlayer_20118", "BaseAttackPlayer", AttackSettings{.effectId = 520});
    players.add("AttackPlayer_20131", kPet, PetAttackSettings{.effectId = 535});
    players.add("AttackPlayer_20132", kPet, PetAttackSettings{.effectId = 536});
    players.add("AttackPlayer_20134", kPet, PetAttackSettings{.effectId = 0});
    players.add("AttackPlayer_20145", kPet, PetAttackSettings{.effectId = 546});
    players.add("AttackPlayer_20146", kPet, PetAttackSettings{.effectId = 0});
    players.add("AttackPlayer_20147", kPet, PetAttackSettings{.effectId = 550});
    players.add("AttackPlayer_20148", kPet, PetAttackSettings{.effectId = 548});
    players.add("AttackPlayer_20152", kPet, PetAttackSettings{.effectId = 555});
    players.add("AttackPlayer_20153", kPet, PetAttackSettings{.effectId = 0});
    players.add("AttackPlayer_20154", kPet, PetAttackSettings{.effectId = 557});
    players.add("AttackPlayer_20161", kPet, PetAttackSettings{.effectId = 704});
    players.add("AttackPlayer_20162", kPet, PetAttackSettings{.effectId = 0});
    players.add("AttackPlayer_20165", kPet, PetAttackSettings{.effectId = 575});
    players.add("AttackPlayer_20166", kPet, PetAttackSettings{.effectId = 578});
    players.add("AttackPlayer_20170", kPet, PetAttackSettings{.effectId = 683});
    players.add("AttackPlayer_20172", kPet, PetAttackSettings{.effectId = 680});
    players.add("AttackPlayer_20175", kPet, PetAttackSettings{.effectId = 693});
    players.add("AttackPlayer_20176", kPet, PetAttackSettings{.effectId = 690});
    players.add("AttackPlayer_20180", kPet, PetAttackSettings{.effectId = 565});
    players.add("AttackPlayer_20181", kPet, PetAttackSettings{.effectId = 566});
    players.add("AttackPlayer_20182", kPet, PetAttackSettings{.effectId = 567});
    players.add("AttackPlayer_20183", kPet, PetAttackSettings{.effectId = 569});
    players.add("AttackPlayer_20185", kPet, PetAttackSettings{.effectId = 707});
    // Stands on the 20185 cast instead of `kPet`. Its own effect 726 takes the place of 707, so a
    // new effect for 20185 does not reach this skill.
    players.add("AttackPlayer_20195", "AttackPlayer_20185", PetAttackSettings{.effectId = 726});
    players.add("AttackPlayer_20188", kPet, PetAttackSettings{.effectId = 715});
    players.add("AttackPlayer_20189", kPet, PetAttackSettings{.effectId = 716});
    players.add("AttackPlayer_20190", kPet, PetAttackSettings{.effectId = 717});
    players.add("AttackPlayer_20191", kPet, PetAttackSettings{.effectId = 721});
    players.add("AttackPlayer_20192", kPet, PetAttackSettings{.effectId = 722});
    players.add("AttackPlayer_20193", kPet, PetAttackSettings{.effectId = 724});
    players.add("AttackPlayer_20194", kPet, PetAttackSettings{.effectId = 720});
    players.add("AttackPlayer_20198", kPet, PetAttackSettings{.effectId = 731});
    players.add("AttackPlayer_20199", kPet, PetAttackSettings{.effectId = 733});
    players.add("AttackPlayer_20200", kPet, PetAttackSettings{.effectId = 734});
    players.add("AttackPlayer_20201", kPet, PetAttackSettings{.effectId = 735});
    players.add<AttackPlayer_20202>();
    players.add("AttackPlayer_20218", kPet, PetAttackSettings{.effectId = 739});
    players.add<AttackPlayer_20219>();

    // ---- the hits
    players.add<HitPlayer_20004>();
    players.add<HitPlayer_20014>();
    players.add<HitPlayer_20015>();
    // `PetBaseHitPlayer::execute` finds 150 above 0, sets a timer and shows the hit with effect
    // 509 after 150 ms. It does not read the fly fields, so lines on `kPetHit` leave them out.
    players.add("HitPlayer_20100", kPetHit, PetHitSettings{.hitEffectId = 509, .delay = 150});
    players.add("HitPlayer_20105", kPetHit, PetHitSettings{.hitEffectId = 509, .delay = 250});
    players.add("HitPlayer_20106", kPetHit, PetHitSettings{.hitEffectId = 509, .delay = 500});
    players.add<HitPlayer_20115>();
    // Empty settings change nothing: 20117 hits as 20115 does, but has a name that the loop can
    // find under its own id.
    players.add("HitPlayer_20117", "HitPlayer_20115", PetHitSettings{});
    players.add<HitPlayer_20116>();
    players.add("HitPlayer_20118", "HitPlayer_20116", HitSettings{});
    players.add("HitPlayer_20131", kPetHit, PetHitSettings{.hitEffectId = 537, .delay = 500});
    players.add("HitPlayer_20132", kPetHit, PetHitSettings{.hitEffectId = 537, .delay = 500});
    players.add("HitPlayer_20134", kPetHit, PetHitSettings{.hitEffectId = 537, .delay = 500});
    players.add("HitPlayer_20145", kPetHit, PetHitSettings{.hitEffectId = 549, .delay = 230});
    players.add("HitPlayer_20146", kPetHit, PetHitSettings{.hitEffectId = 549, .delay = 230});
    players.add("HitPlayer_20147", kPetHit, PetHitSettings{.hitEffectId = 549, .delay = 660});
    players.add("HitPlayer_20148", kPetHit, PetHitSettings{.hitEffectId = 549, .delay = 530});
    players.add("HitPlayer_20152", kPetHit, PetHitSettings{.hitEffectId = 560, .delay = 300});
    players.add("HitPlayer_20153", kPetHit, PetHitSettings{.hitEffectId = 559, .delay = 300});
    players.add("HitPlayer_20154", kPetHit, PetHitSettings{.hitEffectId = 560, .delay = 700});
    players.add("HitPlayer_20160", kPetHit, PetHitSettings{.hitEffectId = 700, .delay = 500});
    // Only the delay is its own: effect 700 comes from the 20160 line, and the hit shows after 400
    // ms instead of 500. A new effect for 20160 changes 20161 and 20163 too.
    players.add("HitPlayer_20161", "HitPlayer_20160", PetHitSettings{.delay = 400});
    players.add("HitPlayer_20163", "HitPlayer_20160", PetHitSettings{.delay = 200});
    players.add<HitPlayer_20165>();
    // `isHitBosom` must be written out here, because the constructor of `PetBaseHitPlayer` turns
    // it on and an absent field would leave it as it is.
    players.add(
        "HitPlayer_20166", "HitPlayer_20165",
        PetHitSettings{.hitEffectId = 580, .isHitBosom = false, .delay = 900, .flyEffectId = 579, .flySpeed = 600});
    players.add<HitPlayer_20171>();
    players.add<HitPlayer_20172>();
    players.add<HitPlayer_20176>();
    // Stands after 20176, out of number order, so that its base is added first, as is the case for
    // each base registered in this function. Delay and speed are not named and stay those of
    // `HitPlayer_20176`.
    players.add("HitPlayer_20175", "HitPlayer_20176", PetHitSettings{.hitEffectId = 695, .flyEffectId = 694});
    players.add("HitPlayer_20180", kPetHit, PetHitSettings{.hitEffectId = 568, .delay = 400});
    players.add("HitPlayer_20181", kPetHit, PetHitSettings{.hitEffectId = 568, .delay = 300});
    players.add("HitPlayer_20182", kPetHit, PetHitSettings{.hitEffectId = 568, .delay = 500});
    players.add("HitPlayer_20183", kPetHit, PetHitSettings{.hitEffectId = 568, .delay = 800});
    players.add<HitPlayer_20185>();
    // Only hit effect 728 and projectile 727 are its own, so a change to the delay or speed of
    // `HitPlayer_20185` changes this skill as well.
    players.add("HitPlayer_20195", "HitPlayer_20185", PetHitSettings{.hitEffectId = 728, .flyEffectId = 727});
    players.add<HitPlayer_20186>();
    players.add<HitPlayer_20196>();
    players.add("HitPlayer_20188", kPetHit, PetHitSettings{.hitEffectId = 718, .delay = 1000});
    players.add("HitPlayer_20189", kPetHit, PetHitSettings{.hitEffectId = 718, .delay = 500});
    players.add("HitPlayer_20190", kPetHit, PetHitSettings{.hitEffectId = 718, .delay = 630});
    players.add("HitPlayer_20191", kPetHit, PetHitSettings{.hitEffectId = 725, .delay = 400});
    players.add("HitPlayer_20192", kPetHit, PetHitSettings{.hitEffectId = 723, .delay = 500});
    players.add("HitPlayer_20193", kPetHit, PetHitSettings{.hitEffectId = 725, .delay = 500});
    // The delay counts even with effect 0, as `execute` still waits 400 ms before it calls
    // `showHit`.
    players.add("HitPlayer_20194", kPetHit, PetHitSettings{.hitEffectId = 0, .delay = 400});
    players.add<HitPlayer_20198>();
    players.add("HitPlayer_20199", kPetHit, PetHitSettings{.hitEffectId = 1202, .delay = 1500});
    // A delay of 0 takes the branch of `execute` without a timer, so the hit shows at once. It
    // equals the default of `mDelay` in the base.
    players.add("HitPlayer_20200", kPetHit, PetHitSettings{.hitEffectId = 736, .delay = 0});

    // A new skill needs its id in `kPetSkills` as well as its lines above; a registered class
    // whose id is not in the list gets no row from this loop.
    for (const int64_t id : kPetSkills) {
        // The id text serves twice, as the end of the class name and as the value of the row:
        // 20100 is sought as `AttackPlayer_20100` and `HitPlayer_20100`, and both fields become
        // "20100".
        const std::string own = std::to_string(id);
        PlayerDefine::Entry& row = define.Players[id];
        // Skills such as 20160, 20163 and 20186 have a hit but no cast in the lines above, so
        // their `attack` is empty unless a class of that name was registered elsewhere.
        row.attack = players.find(std::string(FightPlayerClassRegistry::AttackPrefix) + own) ? own : "";
        // The reverse case: 20162, 20170 and 20201 have a cast but no hit above, so `hit` is empty
        // for them under the same condition.
        row.hit = players.find(std::string(FightPlayerClassRegistry::HitPrefix) + own) ? own : "";
    }
    // A second stage is no cast of its own.
    define.Players[20171].attack = "0";
}
