/*
 * Sends the pets' cast requests to the server and plays the pet casts the server reports. A
 * request event is resolved to a pet and a target, TargetController and FightUtil work out the
 * struck actors and the move point, and one message goes out. The two directions share no state:
 * nothing is shown until the server's report comes in, which becomes a record and goes through the
 * same FightPlayerUtil calls as other casts.
 */
#include "game/fight/PetFightController.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "FightProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "game/debug/model/DebugManager.h"
#include "game/fight/FightPacketHandlers.h"
#include "game/fight/TargetController.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/utils/FightRules.h"
#include "game/fight/utils/FightUtil.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

using LivethingConst::LivethingType;

namespace {

// World coordinates go out rounded down to whole units.
int32_t petFightControllerWire(double v) { return static_cast<int32_t>(std::floor(v)); }

LivethingType petFightControllerKindOf(int32_t type) { return static_cast<LivethingType>(type); }

} // namespace

void PetFightController::listNotification() {
    registerEventListener<&PetFightController::onPetSendUseSkillHandler>(Event::PET_SEND_USE_SKILL);
}

void PetFightController::registerMsgHandler() { registerMsgListener<&PetFightController::onSeePetFightHandler>(); }

void PetFightController::onPetSendUseSkillHandler(const Event::CasterSkillRecord& request) {
    SceneManager& scene = ctx().modules().get<SceneManager>();
    // The pet is named by its client id and the target by id and kind, hence the two different
    // lookups. A request without an attacker is handled like a pet that has left.
    Livething* pet = request.attacker ? scene.getLivethingByClientID(*request.attacker) : nullptr;
    Livething* target = scene.getLivethingByID(request.targetID, request.targetType);
    if (!pet || !target) {
        return;
    }
    const engine::Vector3 petPos = pet->getPosition();
    const engine::Vector3 targetPos = target->getPosition();
    // A pet standing on its target has no direction to it: it strikes along its facing.
    const engine::Vector3 dir = FightRules::levelUnitOr(targetPos - petPos, pet->getDirection());
    // An empty list does not stop the request; the message then goes out with its points alone.
    const std::vector<TargetController::TargetEntry> list =
        ctx().modules().get<TargetController>().getTargetList(request.skillId, *pet, dir, target, targetPos);
    const engine::Vector3 movePos =
        ctx().modules().get<FightUtil>().getRoleMoveTargetPos(request.skillId, *pet, dir, 1.0, target, true);

    FightProtocol::CS_FIGHT_USE_PET_SKILL msg;
    msg.set_skill_id(request.skillId);
    // Floor also rounds negative coordinates down: 12.9 goes out as 12 and -0.5 as -1, where a
    // plain cast would give 0.
    msg.set_target_x(petFightControllerWire(targetPos.x));
    msg.set_target_z(petFightControllerWire(targetPos.z));
    msg.set_move_x(petFightControllerWire(movePos.x));
    msg.set_move_z(petFightControllerWire(movePos.z));
    // The order of getTargetList is kept, with an accepted main target in front.
    for (const TargetController::TargetEntry& e : list) {
        pt::pt_fight_target* t = msg.add_target_list();
        t->set_id(e.id);
        t->set_type(e.type);
    }
    sendNetMsg(msg);
}

std::shared_ptr<FightResultVo> PetFightController::fillSeePetSkill(const FightProtocol::SC_FIGHT_SEE_PET_SKILL& msg) {
    auto record = FightPacketHandlers::castRecordOf(msg);
    record->hurtList = FightPacketHandlers::hurtListOf(msg.hurt_list());
    // The packet's 0 is no main target.
    if (msg.target_id() != 0) {
        // Id and type are set together, so the handler below may test the id and then read both.
        record->targetID = msg.target_id();
        record->targetType = petFightControllerKindOf(msg.target_type());
    }
    return record;
}

void PetFightController::onSeePetFightHandler(const FightProtocol::SC_FIGHT_SEE_PET_SKILL& msg) {
    std::shared_ptr<FightResultVo> record = fillSeePetSkill(msg);
    if (DebugManager* debug = DebugManager::find(ctx())) {
        debug->skillRecord(msg.skill_id());
    }
    SceneManager& scene = ctx().modules().get<SceneManager>();
    FightPlayerUtil& players = ctx().modules().get<FightPlayerUtil>();
    Livething* pet = scene.getLivethingByID(msg.attack_id(), petFightControllerKindOf(msg.attack_type()));
    Livething* target = record->targetID ? scene.getLivethingByID(*record->targetID, *record->targetType) : nullptr;
    // A pet's attack needs a target in the scene, unlike an actor's attack in FightPacketHandlers,
    // which is played with a null target too.
    if (pet && pet->isActived() && target) {
        players.playAttack(pet, target, *record);
    }
    // The pet may have left while its attack began; the hits are played whatever it is.
    pet = scene.getLivethingByID(msg.attack_id(), petFightControllerKindOf(msg.attack_type()));
    players.playHit(pet, record);
}
