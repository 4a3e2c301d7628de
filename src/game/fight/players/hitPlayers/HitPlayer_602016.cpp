/*
 * Drops a shell on a point fixed at the start and shows the hit where it lands. execute chooses
 * the point, an active target's position or else the aim point, and showEffect launches the shell
 * and passes the target on as a handle. The landing runs showHit first, then the impact effect and
 * the sound, which this player plays itself since the constructor turns the base's own off. If no
 * shell flies, showHit runs alone.
 */
#include "game/fight/players/hitPlayers/HitPlayer_602016.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffect.h"
#include "game/effect/MoveEffect.h"
#include "game/scene/GridConsts.h"
#include "game/skill/model/SkillManager.h"

void HitPlayer_602016::execute() {
    if (!mVo) {
        return;
    }
    engine::Vector3 point = FightPlayerKit::aimPoint(ctx(), *mVo);
    Livething* target = nullptr;
    if (mVo->targetID && mVo->targetType) {
        target = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
        if (target && target->isActived()) {
            point = target->getPosition();
        } else {
            target = nullptr;
        }
    }
    showEffect(target, point);
}

void HitPlayer_602016::showEffect(Livething* target, const engine::Vector3& point) {
    // The actor may be gone by the time the shell lands, so the landing asks the handle again.
    const LivethingHandle struck(ctx(), target);
    const Record record = mVo;
    // Shared by both lambdas, so the landing can tell whether a shell was launched.
    auto flies = std::make_shared<bool>(false);
    flyOrNow(
        mFlyEffectId, mFlyEffectId != 0,
        [&](const EffectHandle<MoveEffect>& shell, OwnerCallBack arrival) {
            *flies = true;
            const double degrees = static_cast<double>(ctx().modules().get<FlyTextUtil>().random(1, 360));
            // 90 degrees gives sin 1 and cos 0: the shell starts 10 grid lengths along +x and 1200
            // above the point.
            const double a = degrees * std::numbers::pi / 180.0;
            const double reach = kStartGrids * GridConsts::GridLength;
            const engine::Vector3 from{point.x + std::sin(a) * reach, point.y + kStartHeight,
                                       point.z + std::cos(a) * reach};
            shell.play2(from, point, kFlySpeed, arrival);
        },
        [this, struck, record, point, flies] {
            if (!isPlaying()) {
                return;
            }
            showHit();
            // Without a shell the impact has nothing to show for.
            if (!*flies || !record) {
                return;
            }
            playHitEffect(record, mSkillEffectRequestVo, point, struck.get());
            playSkillHitAudio(struck.get());
        });
}

void HitPlayer_602016::playHitEffect(const Record& /*record*/, const Request& request, const engine::Vector3& point,
                                     Livething* target) {
    if (mHitEffectId2 <= 0) {
        return;
    }
    FightPlayerKit::playAt(ctx(), request, mHitEffectId2, point, std::nullopt, getEffectScale(target));
}

void HitPlayer_602016::playSkillHitAudio(Livething* target, bool /*isRight*/) {
    Livething* on = target ? target : mAttacker.get();
    if (!on || !on->isActived()) {
        return;
    }
    const SkillBaseVo* base = ctx().modules().get<SkillManager>().getSkillBaseVoByTid(getSkillId().value_or(0));
    if (!base) {
        return;
    }
    if (std::optional<std::string> name = FightPlayerKit::randomSound(ctx(), base->getHitAudioName())) {
        on->playAudioEffect(*name);
    }
}
