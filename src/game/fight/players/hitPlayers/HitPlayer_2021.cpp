/*
 * Fires one bolt at a point fixed when the cast starts and shows the hit when it lands. execute()
 * picks the point, showEffect() works out the bolt's path and holds it for the skill's delay, and
 * the landing calls showHit() before playHitEffect(). Without a muzzle, an active caster or a
 * bolt, the hit shows with none of the impacts or the sound played here.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2021.h"

#include "game/effect/FightEffect.h"
#include <cmath>
#include <numbers>

#include "core/utils/MathUtil.h"
#include "game/effect/MoveEffect.h"

namespace {
constexpr double kSpeed = 2000;
constexpr double kHitPlayer_2021StopDelay = 200;
constexpr double kSecondImpactAfter = 300;
} // namespace

HitPlayer_2021::HitPlayer_2021(AppContext& ctx) : Base(ctx) {
    mFlyEffectId = 1111;
    mPlayHitAudio = false;
    mIsNeedPlayHitEffect = false;
    mHitEffectId2 = 1141;
    mHitEffectId3 = 1112;
}

void HitPlayer_2021::execute() {
    // The aim point stands only when no entry of the hurt list is present; otherwise the first
    // active one, in list order, gives the position.
    engine::Vector3 aim = FightPlayerKit::aimPoint(ctx(), *mVo);
    SceneManager& scene = ctx().modules().get<SceneManager>();
    for (const FightHurtVo& entry : mVo->hurtList) {
        if (Livething* t = scene.getLivethingByID(entry.id, entry.type); t && t->isActived()) {
            aim = t->getPosition();
            break;
        }
    }
    showEffect(aim);
}

void HitPlayer_2021::showEffect(const engine::Vector3& targetPos) {
    const Livething* a = activeCaster();
    const std::shared_ptr<engine::Node> fire = a ? a->getFireNode(mRightWeaponModelId.value_or(0) > 0) : nullptr;
    if (!fire) {
        showHit();
        return;
    }
    // The bolt leaves from where the muzzle is now, whatever the caster does meanwhile.
    const engine::Vector3 from = fire->getWorldPosition();
    const double d = ExtendMath::get_distance_by_two_point(from, targetPos);
    // The end keeps the target's x and z, but its height is counted from the muzzle and not from
    // the target's y. With d = 1000 and 8 degrees, the bolt ends about 141 above the muzzle.
    const engine::Vector3 end{targetPos.x, from.y + d * std::tan(kRiseDegrees * std::numbers::pi / 180), targetPos.z};
    whileHeld(static_cast<double>(getPlayEffectDelay()), [this, from, end, targetPos] {
        // Refused, or the caster gone meanwhile: the hit without the bolt's impacts.
        flyOrNow(
            mFlyEffectId, activeCaster() != nullptr,
            [&](EffectHandle<MoveEffect>& bolt, OwnerCallBack) {
                bolt.play2(from, end, kSpeed, guard([this, end, targetPos] {
                               showHit();
                               playHitEffect(end, targetPos);
                           }),
                           kHitPlayer_2021StopDelay);
            },
            [this] { showHit(); });
    });
}

void HitPlayer_2021::playHitEffect(const engine::Vector3& targetPos1, const engine::Vector3& targetPos2) {
    EffectHandle<FightEffect> end =
        FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitEffectId3, targetPos1, std::nullopt, 1);
    end.setInheritRotation(false);
    // An id of 0 or less leaves out the second impact; the sound below does not wait for it.
    if (mHitEffectId2 > 0) {
        whileHeld(kSecondImpactAfter, [this, targetPos2] {
            EffectHandle<FightEffect> aimed =
                FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitEffectId2, targetPos2, std::nullopt, 1);
            aimed.setInheritRotation(false);
        });
    }
    playSkillHitAudio(nullptr);
}

void HitPlayer_2021::playSkillHitAudio(Livething* /*target*/, bool isRight) {
    if (Livething* a = activeCaster()) {
        Base::playSkillHitAudio(a, isRight);
    }
}
