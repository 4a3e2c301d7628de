/*
 * Turns a skill's distance and duration into a rush speed, starts the rush towards the move point
 * and sets a timer for half of the way. When it fires, showCollapseState() changes the animation
 * of a monster that is collapsing by then.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_71120.h"

#include <string>

#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "game/role/RoleProxy.h"
#include "game/scene/ActionConst.h"
#include "game/scene/components/renderer/model/AnimationRequest.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/skill/model/SkillManager.h"

void AttackPlayer_71120::turnToDir() {
    // An invalid player only starts its reset; the turn's end is not reported.
    if (getInvalid()) {
        startReset();
        return;
    }
    turnEndCallBack();
}

void AttackPlayer_71120::playAttackAction() {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    const FightSkillVo* record = ctx().modules().get<SkillManager>().getFightSkillVo(skillId(), a->isRole());
    const double distance = record ? record->getDistance() : 0;
    const double scale = a->getVo().getModelScale();
    const int64_t duration = record ? record->getMaxContinueTime() : 0;
    // Both the speed and the collapse delay divide by these.
    if (distance <= 0 || scale <= 0 || duration <= 0) {
        if (!mWarnedNoRush) {
            mWarnedNoRush = true;
            log_warn("skill " + std::to_string(skillId()) + " has no distance or duration to rush over");
        }
        return;
    }
    // Units per second, as the duration is in ms: distance 600, scale 1.5 and 900 ms give 1000.
    const double speed = distance * scale / static_cast<double>(duration) * 1000;
    const double toMovePoint = ExtendMath::get_distance_by_two_point(a->getPosition(), mMovePos);
    a->doRush(skillId(), mSkillPos, mMovePos, {}, speed, false, true);
    // Half the travel time in ms, by the real way to the move point: 500 units at speed 1000 give
    // 250 ms.
    setTimeOut([this] { showCollapseState(); }, toMovePoint / speed * 0.5 * 1000);
}

void AttackPlayer_71120::showCollapseState() {
    Livething* a = activeCaster();
    auto* vo = a ? dynamic_cast<MonsterLivethingVo*>(&a->getVo()) : nullptr;
    // Judged when the timer fires, not at the start of the rush; a caster that is no monster is
    // left alone.
    if (!vo || vo->getBehaviorState() != LivethingConst::MonsterBehaviorState::Collapse) {
        return;
    }
    // Cleared before the idle name is looked up from this same record; the loop state is set once
    // idle has been requested.
    vo->setOverState(std::nullopt);
    AnimationRequest idle;
    idle.animation = std::string(ActionConst::getAnimationName(*vo, StateConsts::States::Idle));
    idle.priority = ActionConst::AnimationProprity::BASE;
    idle.loop = false;
    a->playAnimation(idle);
    vo->setOverState(LivethingConst::MonsterBehaviorState::CollapseLoop);
    ctx().modules().get<RoleProxy>().shakeScreen(kCollapseShakeId, ctx().modules().get<RoleManager>().getRoleBaseVo().getID(),
                                                 LivethingConst::Player, a->getID(), a->getType());
}
