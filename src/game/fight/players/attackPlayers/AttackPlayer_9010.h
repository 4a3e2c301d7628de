#pragma once
#include "core/utils/LogUtil.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/skill/model/SkillManager.h"

// The snail boss's third skill: the attack action with log lines of its own, no warning for a
// refusal and no area shown when the skill asks for no action.
class AttackPlayer_9010 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9010, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_9010(AppContext& ctx) : Base(ctx) {
        mEffectId = 4510;
        mIsEffectAttachRoot = true;
    }

    void playAttackAction() override {
        Livething* a = activeCaster();
        if (!a) {
            return;
        }
        const FightSkillVo* record = ctx().modules().get<SkillManager>().getFightSkillVo(skillId(), a->isRole());
        if (!record || !record->getNeedPlayAttackAction() || mHasReset) {
            return;
        }
        a->doAttack(skillId(), mSkillPos, guard([this] { onUnLockAttackCallBack(); }), this);
        log_warn(">>>>>>>>>>>>>蜗牛BOSS技能3  开始播放动作");
    }
    void onUnLockAttackCallBack() override { log_warn(">>>>>>>>>>>攻击解锁回调"); }
};
