/*
 * Turns one cast into a single weapon projectile and leaves the hits to its arrival.
 * getHitEffectId looks up the weapon record through the virtual getWeaponModeId and, as a side
 * effect, stores the projectile id in mFlyEffectId, which flyTo and flyBlank read later; it
 * therefore has to run for the cast before they do. execute then waits, picks a target and calls
 * the virtual showEffect or fireBlankShot. Paths without a flight go straight to showHit or
 * startReset, so the player does not wait for an arrival that never comes.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3100.h"

#include "game/effect/FightEffect.h"
#include "core/utils/MathUtil.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/MoveEffect.h"

HitPlayer_3100::HitPlayer_3100(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mRadius = 850;
    mIsRight = true;
}

// The right id wins when both are positive: right 7 and left 5 give 7, right 0 and left 5 give 5.
int64_t HitPlayer_3100::getWeaponModeId() {
    const int64_t right = mRightWeaponModelId.value_or(0);
    if (right > 0) {
        return right;
    }
    const int64_t left = mLeftWeaponModelId.value_or(0);
    return left > 0 ? left : 0;
}

int64_t HitPlayer_3100::getHitEffectId() { return lookUpWeapon(); }

int64_t HitPlayer_3100::lookUpWeapon() {
    // A pooled player's projectile belongs to the cast that found it.
    mFlyEffectId = 0;
    const Livething* a = activeCaster();
    // Without an active caster or a positive normal index there is neither projectile nor hit
    // effect, and flyTo then shows the hits at once.
    if (!a || FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a) <= 0) {
        return 0;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(getWeaponModeId());
    if (!weapon) {
        return 0;
    }
    mFlyEffectId = weapon->getFlyEffectId();
    return weapon->getHitEffectId();
}

void HitPlayer_3100::execute() {
    whileHeld(static_cast<double>(getPlayEffectDelay()), [this] {
        if (!isPlaying()) {
            return;
        }
        if (mVo->hurtList.empty()) {
            fireBlankShot();
            return;
        }
        SceneManager& scene = ctx().modules().get<SceneManager>();
        // The first entry with a record in the scene takes the projectile, as its arrival shows
        // the whole list. When none has one, the reset below still ends the play.
        for (const FightHurtVo& entry : mVo->hurtList) {
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                showEffect(*vo);
                return;
            }
        }
        startReset();
    });
}

void HitPlayer_3100::showEffect(LivethingVo& targetRecord) { flyTo(targetRecord, false); }

void HitPlayer_3100::flyTo(LivethingVo& targetRecord, bool straight) {
    Livething* target =
        ctx().modules().get<SceneManager>().getLivethingByID(targetRecord.getID(), targetRecord.getType());
    const Livething* a = activeCaster();
    const std::shared_ptr<engine::Node> bosom = a ? a->getBosomNode() : nullptr;
    const bool canFly =
        target && target->isActived() && bosom && ExtendMath::notZeroId(static_cast<double>(mFlyEffectId));
    // The one projectile brings every hit of the record.
    flyOrNow(
        mFlyEffectId, canFly,
        [&](EffectHandle<MoveEffect>& arrow, OwnerCallBack arrival) {
            const engine::Vector3 from = bosom->getWorldPosition();
            if (straight) {
                arrow.play(from, *target, MoveEffect::Speed::MagicBall, std::nullopt, std::nullopt, std::move(arrival),
                           kLinger);
                return;
            }
            // With the radius 850 the arc is drawn from 850 to 1250; the blank shot uses 450 to
            // 1050.
            const int64_t r = ctx().modules().get<FlyTextUtil>().random(mRadius, mRadius + 400);
            arrow.arc(from, *target, MoveEffect::Speed::MagicBall, static_cast<double>(r), getIsRight(),
                      std::move(arrival), kLinger);
        },
        [this] { showHit(); });
}

void HitPlayer_3100::fireBlankShot() { flyBlank(false); }

void HitPlayer_3100::flyBlank(bool straight) {
    const Livething* a = activeCaster();
    const std::shared_ptr<engine::Node> bosom = a ? a->getBosomNode() : nullptr;
    const bool canFly = mVo && bosom && ExtendMath::notZeroId(static_cast<double>(mFlyEffectId));
    flyOrNow(
        mFlyEffectId, canFly,
        [&](EffectHandle<MoveEffect>& arrow, OwnerCallBack) {
            const engine::Vector3 from = bosom->getWorldPosition();
            engine::Vector3 end = FightPlayerKit::aimPoint(ctx(), *mVo);
            // Up to a little above the chest the arrow climbs; otherwise it flies level.
            if (end.y < from.y || end.y > from.y + kMaxClimb) {
                // With the chest at 100, a point at 250 keeps its height, while 50 or 350 becomes
                // 100.
                end.y = from.y;
            }
            // Landing needs more than the fallback, the effect at the end point and then the
            // reset, so the arrow gets this callback and the offered one is left unused.
            auto landed = guard([this, end] {
                if (mHitEffectId != 0) {
                    FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitEffectId, end, std::nullopt, 1);
                }
                startReset();
            });
            if (straight) {
                arrow.play2(from, end, MoveEffect::Speed::MagicBall, std::move(landed), kLinger);
                return;
            }
            const int64_t r = ctx().modules().get<FlyTextUtil>().random(mRadius - 400, mRadius + 200);
            arrow.arc2(from, end, MoveEffect::Speed::MagicBall, static_cast<double>(r), getIsRight(), std::move(landed),
                       kLinger);
        },
        [this] { startReset(); });
}

void HitPlayer_3100::playSkillHitAudio(Livething* target, bool /*isRight*/) {
    Livething* a = activeCaster();
    // The caster is needed even when the target plays the sound, since its normal index picks the
    // sound from the weapon's list.
    Livething* who = target ? target : a;
    if (!who || !who->isActived() || !a) {
        return;
    }
    const std::optional<ModelVo> weapon = FightPlayerKit::weaponRecord(getWeaponModeId());
    if (!weapon) {
        return;
    }
    if (std::optional<std::string> name =
            FightPlayerKit::nthSound(weapon->getHitAudio(),
                                     FightPlayerKit::normalIndex(ctx(), getSkillId().value_or(0), a))) {
        who->playAudioEffect(*name);
    }
}
