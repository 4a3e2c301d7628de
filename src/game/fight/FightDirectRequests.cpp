/*
 * Serves combat requests that bypass the fight loop's usual choice of skill and target. Some
 * handlers build and send their packet here through the controller, while others hand the work to
 * `mLoop`, either as a finished skill request or as a change of target followed by `startFight`.
 * Target and skill for the loop travel through `FightManager`, so they are stored before the loop
 * starts. A skill that needs the role on the ground first leaves a continuation that repeats the
 * whole request after landing or dismounting.
 */
#include "game/fight/FightDirectRequests.h"

#include <cmath>

#include "FightProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/Controller.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/cool/CoolManager.h"
#include "game/fight/IFightSkillLoop.h"
#include "game/fight/TargetController.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/utils/FightUtil.h"
#include "game/makeUp/model/MakeUpManager.h"
#include "game/message/Message.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/FightSkillVo.h"

namespace {

// World points go out rounded down to whole units.
int32_t fightDirectRequestsWire(double v) { return static_cast<int32_t>(std::floor(v)); }

} // namespace

// Only references are kept, so the context, the controller and the loop must all outlive this
// helper.
FightDirectRequests::FightDirectRequests(AppContext& ctx, Controller& controller, IFightSkillLoop& loop)
    : mCtx(ctx), mController(controller), mLoop(loop) {}

void FightDirectRequests::toast(int64_t languageId) const {
    mCtx.modules().get<Message>().show(LanguageUtil::getLanguage(languageId));
}

// ---- the second settlement

void FightDirectRequests::onSendUseSkillHandler(int64_t skillId, const std::optional<int64_t>& targetClientId) {
    // An existing selection wins over the id, which is looked up only when nothing is selected.
    // Without an id the target stays null, and both points are computed from the role's direction
    // alone.
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    Livething* role = scene.getRole();
    if (!role) {
        return;
    }
    Livething* target = nullptr;
    if (targetClientId) {
        target = scene.getSelectTarget();
        if (!target) {
            target = scene.getLivethingByClientID(*targetClientId);
            // The named target left before the follow-up went out.
            if (!target) {
                return;
            }
        }
    }
    const FightUtil& util = mCtx.modules().get<FightUtil>();
    // The same direction and target feed both calculations, so the attack point and the move point
    // sent together describe one cast.
    const engine::Vector3 dir = role->getNeedToTrunDir();
    const engine::Vector3 targetPos = util.getRoleAttackTargetPos(skillId, *role, dir, 1.0, target);
    const engine::Vector3 movePos = util.getRoleMoveTargetPos(skillId, *role, dir, 1.0, target, true);
    mLoop.sendSkillCMD(skillId, target, targetPos, movePos);
}

// ---- skills sent by id

void FightDirectRequests::onSendSkillOnlySkillIdHandler(const Event::UseSkillOnlyIdRecord& record) {
    onSendSkillOnlySkillId(record);
}

// The checks run in a fixed order: make-up, cooldown, flight, mount, then the send. A refusal or a
// wait returns at once, so a later stage can rely on the earlier ones having passed in this same
// call.
void FightDirectRequests::onSendSkillOnlySkillId(const Event::UseSkillOnlyIdRecord& record) {
    RoleManager& roles = mCtx.modules().get<RoleManager>();
    RoleBaseVo& own = roles.getRoleBaseVo();
    const int64_t skillId = record.skillId;
    // No make-up record means no restriction. Only a record that forbids gathering refuses the
    // skill.
    if (const MakeUpBaseVo* makeUp = mCtx.modules().get<MakeUpManager>().getMakeUpBaseVo(own.getMakeUpID())) {
        if (!makeUp->getGatherAble()) {
            toast(249);
            return;
        }
    }
    if (mCtx.modules().get<CoolManager>().isCoolSkill(skillId)) {
        toast(248);
        return;
    }
    FightManager& fight = mCtx.modules().get<FightManager>();
    const SkillBaseVo* base = mCtx.modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    // A skill without a base record, or with another horse state, skips this block and is sent
    // even from a mount.
    if (base && base->getHorseState() == SkillConst::HorseState::Down) {
        // Both continuations repeat the whole request, tests included, while this helper lives.
        auto again = [life = lifetimeToken(), self = this, record] {
            if (!life.expired()) {
                self->onSendSkillOnlySkillId(record);
            }
        };
        // Flight is tested before the mount because each continuation starts over. A role that is
        // flying and still counts as mounted after landing goes through here twice: the first pass
        // asks to land, the repeated one finds the mount and asks to dismount.
        if (own.getIsFlying()) {
            Event::FlyStateRequest exit;
            exit.state = LivethingConst::FlyState::Exit;
            exit.checkCd = false;
            exit.pos = mCtx.modules().get<RoleProxy>().getPosition3D();
            exit.callBack = again;
            mController.dispatchGlobalEvent(Event::REQUEST_CHANGE_FLY_STATE, exit);
            return;
        }
        if (own.isUpHorse()) {
            if (roles.getCanUpOrDownHorse(false)) {
                mController.dispatchGlobalEvent(Event::PET_REQUEST_RIDE,
                                                std::optional<Event::RideRequest>(Event::RideRequest{false}));
                // During auto-fight the dismount is still requested, but no continuation is
                // stored, so this skill is not repeated afterwards. When the mount state cannot
                // change, the request ends without a message.
                if (!mCtx.modules().get<AutoFightManager>().getIsAutoFight()) {
                    fight.setJumpDownHorseCompleteFun(again);
                }
            }
            return;
        }
    }
    if (skillId == SkillConst::SKILL_ID_GOD_SHIELD) {
        mController.sendNetMsg(FightProtocol::CS_FIGHT_USE_SHIELD_SKILL());
    } else if (skillId == SkillConst::SKILL_ID_GOD_ARMOR_TAKE) {
        // A role that cannot attack yet leaves a cache entry under the armour key instead of a
        // packet. The later refusals in this branch store nothing.
        if (!roles.getCanAttack(false)) {
            fight.setCacheSkillData(FightConsts::SkillCacheKey::GodArmorTake);
            return;
        }
        if (!fight.checkCanEnterAttackProcess(false)) {
            toast(24008);
            return;
        }
        // Armour is taken only from the initial state; in any other state the request ends
        // silently, before the attack lock is set.
        if (own.getGodArmor() != LivethingConst::PLAYER_ARMOR_INIT) {
            return;
        }
        // The attack lock starts locally before the packet goes out, without waiting for a reply,
        // and its length depends on whether the role is mounted.
        if (const FightSkillVo* armor = mCtx.modules().get<SkillManager>().getFightSkillVo(skillId, true)) {
            roles.lockAttack(armor->getLockTime(own.isUpHorse()));
        }
        mController.sendNetMsg(FightProtocol::CS_FIGHT_USE_ARMOR_SKILL());
    } else if (skillId == SkillConst::SKILL_ID_CALL_BOSS) {
        mController.sendNetMsg(FightProtocol::CS_FIGHT_USE_SUMMON_SKILL());
    } else {
        FightProtocol::CS_FIGHT_USE_SKILL msg;
        msg.set_skill_id(skillId);
        // `targetId` is a server id and goes into the packet unchanged, with no scene lookup.
        // Without one, the target list stays empty.
        if (record.targetId) {
            pt::pt_fight_target* t = msg.add_target_list();
            t->set_id(*record.targetId);
            t->set_attack_num(0);
            t->set_type(0);
        }
        mController.sendNetMsg(msg);
        mLoop.checkNotifiUseTreasureMapSkill(skillId);
    }
}

// ---- the summoned boss

void FightDirectRequests::onSummonBossUseSkillHandler(const Event::CasterSkillRecord& record) {
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    Livething* target = scene.getLivethingByID(record.targetID, record.targetType);
    // Both are looked up: a boss that left sends nothing.
    if (!target || !record.attacker || !scene.getLivethingByClientID(*record.attacker)) {
        return;
    }
    FightProtocol::CS_FIGHT_USE_BOSS_SKILL msg;
    msg.set_skill_id(record.skillId);
    // The floor matters for negative coordinates: -3.2 goes out as -4, where a plain cast would
    // give -3.
    msg.set_target_x(fightDirectRequestsWire(target->getPosition().x));
    msg.set_target_z(fightDirectRequestsWire(target->getPosition().z));
    msg.set_move_x(0);
    msg.set_move_z(0);
    pt::pt_fight_target* t = msg.add_target_list();
    t->set_id(record.targetID);
    t->set_type(record.targetType);
    mController.sendNetMsg(msg);
}

// ---- switching target

void FightDirectRequests::onRandomSelectNewTargetHandler() {
    Livething* next = mCtx.modules().get<TargetController>().getNearestLivething(SkillConst::FindTargetType::All);
    if (!next || !next->getVo().getIsFightAbleThing()) {
        return;
    }
    // Picking the current selection again must not interrupt the fight, so this test comes before
    // `stopFight`.
    if (next == mCtx.modules().get<SceneManager>().getSelectTarget()) {
        return;
    }
    // The old fight is stopped before the new target is selected, so the stop cannot act on the
    // new selection.
    mLoop.stopFight();
    mLoop.autoSelectTarget(next, true, true);
}

// ---- interaction

void FightDirectRequests::onInteractiveThingHandler(const Event::InteractiveThingRecord& record) {
    if (record.isIgnore) {
        return;
    }
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    // A changed selection drops the approach target, and only a thing with a special skill is
    // attacked straight away. Selecting anything else starts no attack until an interaction
    // arrives without the change flag.
    if (record.isChange) {
        mLoop.clearCurTargetClientID();
        Livething* selected = scene.getSelectTarget();
        if (selected && selected->getVo().getSpecialSkillID() > 0) {
            checkSelectTargetCanAttack();
        }
        return;
    }
    FightManager& fight = mCtx.modules().get<FightManager>();
    Livething* fightTarget =
        fight.getTargetClientID() ? scene.getLivethingByClientID(*fight.getTargetClientID()) : nullptr;
    // Fighting on against the same selection goes uninterrupted. A fight target no longer found in
    // the scene gives null here and causes no stop.
    if (fightTarget && fightTarget != scene.getSelectTarget()) {
        mLoop.stopFight();
    }
    if (scene.getSelectTarget()) {
        checkSelectTargetCanAttack();
    }
}

void FightDirectRequests::checkSelectTargetCanAttack() {
    Livething* selected = mCtx.modules().get<SceneManager>().getSelectTarget();
    if (!selected) {
        return;
    }
    int64_t skillId = selected->getVo().getSpecialSkillID();
    // A special skill id of 0 means none, so the default skill takes its place; with no default
    // either, 0 itself is passed to the attack check.
    if (skillId == 0) {
        skillId = mCtx.modules().get<FightManager>().getDefaultSkill().value_or(0);
    }
    if (mCtx.modules().get<FightUtil>().checkIsTargetCanAttack(selected, skillId, false, true)) {
        toAttackTarget(selected->getClientID(), skillId);
    }
}

// `startFight` takes no arguments, so the target and the waiting skill must be stored first.
void FightDirectRequests::toAttackTarget(int64_t clientId, int64_t skillId) {
    FightManager& fight = mCtx.modules().get<FightManager>();
    fight.setTargetClientID(clientId);
    fight.setWaitUseSkillId(skillId);
    mLoop.startFight();
}

// ---- ending a durative skill

void FightDirectRequests::onCancelSingleSkillHandler(int64_t skillId) { mLoop.sendStopDurativeSkill(skillId); }
