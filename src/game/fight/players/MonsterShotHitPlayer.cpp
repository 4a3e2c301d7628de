/*
 * Gives monster shots their shared steps: a setting line is laid over the current fields, the hit
 * waits for its delay, and the start node is looked up on the caster. `execute` only starts the
 * wait; what appears after it is up to the virtual `showEffect`.
 */
#include "game/fight/players/MonsterShotHitPlayer.h"

#include "game/model/ViewModelConst.h"
#include "game/scene/BornNodeConst.h"
#include "game/scene/Livething.h"

void MonsterShotHitPlayer::applySettings(const MonsterShotSettings& s) {
    BaseHitPlayer::applySettings(s.hit());
    // An absent field keeps its value: a line with only `delay` set to 300 changes `mDelay` and
    // leaves the speed as it was.
    mDelay = s.delay.value_or(mDelay);
    mFlyEffectId = s.flyEffectId.value_or(mFlyEffectId);
    mFlySpeed = s.flySpeed.value_or(mFlySpeed);
    mAttackEffectId = s.attackEffectId.value_or(mAttackEffectId);
    mFireNode = s.fireNode.value_or(mFireNode);
}

MonsterShotSettings MonsterShotHitPlayer::shotSettings() const {
    const HitSettings h = settings();
    MonsterShotSettings s;
    s.isNeedPlayHitEffect = h.isNeedPlayHitEffect;
    s.hitEffectId = h.hitEffectId;
    s.isHitBosom = h.isHitBosom;
    s.isEffectAttachRoot = h.isEffectAttachRoot;
    s.hitEffectInheritRotation = h.hitEffectInheritRotation;
    s.hitIsRoleSee = h.hitIsRoleSee;
    s.flyTextType = h.flyTextType;
    s.playHitAudio = h.playHitAudio;
    s.showFireBlankShot = h.showFireBlankShot;
    s.resetTime = h.resetTime;
    s.delay = mDelay;
    s.flyEffectId = mFlyEffectId;
    s.flySpeed = mFlySpeed;
    s.attackEffectId = mAttackEffectId;
    s.fireNode = mFireNode;
    return s;
}

void MonsterShotHitPlayer::execute() {
    whilePlaying(mDelay, [this] { showEffect(); });
}

std::shared_ptr<engine::Node> MonsterShotHitPlayer::fireNodeOf(const Livething& caster) const {
    switch (mFireNode) {
    case FireNode::RightHang:
        return caster.getNodeByName(ViewModelConst::getWeaponHangNodeName(true));
    case FireNode::RightFire:
        return caster.getFireNode(true);
    // `Fire` leaves the switch for the return below, which also catches a value outside the enum.
    case FireNode::Fire:
        break;
    }
    return caster.getNodeByName(BornNodeConst::FIRE_NODE);
}
