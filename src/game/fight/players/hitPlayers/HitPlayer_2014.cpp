/*
 * Shows a normal shot as one projectile per result, alternating hands for a caster with two
 * weapons. After kHitAt the hit starts; prepareShowHurt spaces out each target's results,
 * showEffect sends a projectile for each, and its arrival shows the result through showHurt. The
 * hand travels along as isRight, so muzzle, projectile and hit sound come from the same side.
 * Blank shots take the same flyOrNow path but show nothing at the end.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2014.h"

#include "core/utils/MathUtil.h"
#include "game/effect/MoveEffect.h"

namespace {
constexpr double kHitAt = 80;
// Between two results on one target; each target counts from 0 again.
constexpr double kResultStep = 120;
constexpr double kFirstBlankAt = 100;
constexpr double kSecondBlankAt = 210;
constexpr double kStopDelay = 1000;
} // namespace

HitPlayer_2014::HitPlayer_2014(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId = 32;
    mPlayHitAudio = true;
    mResetTime = 2500;
    mShowFireBlankShot = true;
}

int64_t HitPlayer_2014::getHitEffectId() {
    const Livething* a = activeCaster();
    if (!mVo || !a || FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a) <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(mVo->weaponModelId.value_or(0));
    return weapon ? weapon->getHitEffectId() : 0;
}

// Gives 0 when the hand has no weapon record or the skill has no position in the combo; flyOrNow
// gets the id as it is.
int64_t HitPlayer_2014::getFlyEffectId(bool isRight) {
    const Livething* a = activeCaster();
    if (!a || FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a) <= 0) {
        return 0;
    }
    const std::optional<int64_t> id = isRight ? mRightWeaponModelId : mLeftWeaponModelId;
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(id.value_or(0));
    return weapon ? weapon->getFlyEffectId() : 0;
}

void HitPlayer_2014::execute() { showHitAfter(static_cast<int64_t>(kHitAt)); }

void HitPlayer_2014::prepareShowHurt(FightHurtVo& entry, LivethingVo& /*targetVo*/) {
    const int64_t right = mRightWeaponModelId.value_or(0);
    const int64_t left = mLeftWeaponModelId.value_or(0);
    // Each target starts with the right hand of a two-handed caster.
    const bool single = right == 0 || left == 0;
    // Two weapons and three results: right at 0, left at 120, right at 240 ms. With one weapon the
    // hand never changes, so a lone left one makes every shot a left shot.
    bool isRight = single ? right > 0 : true;
    double at = 0;
    for (const Result& result : entry.hurt_result_list) {
        auto shot = [this, id = entry.id, type = entry.type, result, isRight] {
            if (LivethingVo* vo = ctx().modules().get<SceneManager>().getLivethingVoByID(id, type)) {
                showEffect(*vo, result, isRight);
            }
        };
        if (at <= 0) {
            shot();
        } else {
            whileHeld(at, shot);
        }
        at += kResultStep;
        isRight = single ? isRight : !isRight;
    }
}

void HitPlayer_2014::showEffect(LivethingVo& targetVo, const Result& hurtResultVo, bool isRight) {
    Livething* target = ctx().modules().get<SceneManager>().getLivethingByID(targetVo.getID(), targetVo.getType());
    Livething* a = activeCaster();
    const std::shared_ptr<engine::Node> fire = a ? a->getFireNode(isRight) : nullptr;
    const bool canFly = target && target->isActived() && fire;
    // Holds the target's id and type, not a pointer: it is looked up again on arrival, and if it
    // left during the flight, no text is shown.
    auto show = [this, id = targetVo.getID(), type = targetVo.getType(), hurtResultVo, isRight] {
        if (LivethingVo* vo = ctx().modules().get<SceneManager>().getLivethingVoByID(id, type)) {
            showHurt(mVo, mAttackerType.value_or(LivethingConst::Player), vo, hurtResultVo, {}, mFlyTextType, isRight);
        }
    };
    flyOrNow(
        getFlyEffectId(isRight), canFly,
        [&](EffectHandle<MoveEffect>& projectile, OwnerCallBack arrival) {
            // Both fire and target are dereferenced unchecked here, so this may run only when
            // canFly is true.
            projectile.play(fire->getWorldPosition(), *target, MoveEffect::Speed::Bullet, std::nullopt, std::nullopt,
                            std::move(arrival), kStopDelay);
        },
        show,
        // The own role's shots load at once: they leave the muzzle on time.
        !(a && a->getVo().isRole()));
}

void HitPlayer_2014::playSkillHitAudio(Livething* target, bool isRight) {
    Livething* a = activeCaster();
    Livething* who = target ? target : a;
    if (!who || !who->isActived() || !a) {
        return;
    }
    const std::optional<int64_t> id = isRight ? mRightWeaponModelId : mLeftWeaponModelId;
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(id.value_or(0));
    if (!weapon) {
        return;
    }
    // The sound follows the position in the combo, from the list of the hand that shot.
    if (std::optional<std::string> name =
            FightPlayerKit::nthSound(weapon->getHitAudio(),
                                     FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a))) {
        who->playAudioEffect(*name);
    }
}

void HitPlayer_2014::fireBlankShot() {
    if (!mVo || !activeCaster()) {
        return;
    }
    // With only a left weapon, right and both are false, so one left shot goes out at 100 ms. With
    // two weapons the right fires at 100 and the left at 210 ms.
    const bool right = mRightWeaponModelId.value_or(0) > 0;
    const bool both = right && mLeftWeaponModelId.value_or(0) > 0;
    // Taken once, so both shots share one aim point although they leave at different times.
    const engine::Vector3 aim = FightPlayerKit::aimPoint(ctx(), *mVo);
    castAfter(kFirstBlankAt, [this, right, aim](Livething& a) { blankShot(a, right, aim); });
    if (both) {
        castAfter(kSecondBlankAt, [this, aim](Livething& a) { blankShot(a, false, aim); });
    }
}

void HitPlayer_2014::blankShot(Livething& caster, bool isRight, const engine::Vector3& aim) {
    const std::shared_ptr<engine::Node> fire = caster.getFireNode(isRight);
    flyOrNow(
        getFlyEffectId(isRight), fire != nullptr,
        [&](EffectHandle<MoveEffect>& projectile, OwnerCallBack) {
            // Straight out of the muzzle, as far as the aim point is; it shows nothing.
            const engine::Vector3 from = fire->getWorldPosition();
            // The aim sets only the distance, not the direction: with the aim 8 away and a node
            // direction of (0, 0, -1), the shot ends at from + (0, 0, 8).
            const double d = ExtendMath::get_distance_by_two_point(aim, from);
            const engine::Vector3 out = fire->getWorldDirection().normalized() * -1.0;
            projectile.play2(from, from + out * d, MoveEffect::Speed::Bullet, OwnerCallBack(), kStopDelay);
        },
        [] {});
}
