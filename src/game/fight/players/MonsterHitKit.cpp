/*
 * Implements the shared shot patterns on top of a hit player's base. The patterns choose targets
 * or a landing point, and homingShot and throwTo then launch through the base's flyOrNow with one
 * function for the launch and one for the arrival. Arrivals can come after the launching method
 * has returned, so they capture by value and check that the player is still playing before showing
 * the hit.
 */
#include "game/fight/players/MonsterHitKit.h"

#include <optional>

#include "core/common/TweenLite.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Node.h"
#include "game/effect/FightEffect.h"
#include "game/effect/MoveEffect.h"

namespace {

// The thrown flight: its peak over a reference distance.
constexpr double kThrowPeak = 500;
// Handed to cast2 together with the peak, so the two belong together when the arc is tuned.
constexpr double kThrowReference = 1000;
constexpr double kFadeSeconds = 0.5;

} // namespace

// Guard for arrivals that outlive the play that launched them.
template <class B>
void MonsterHitKit<B>::showHitWhilePlaying() {
    if (this->isPlaying()) {
        this->showHit();
    }
}

template <class B>
void MonsterHitKit<B>::onEachTarget(const std::function<void(Livething& caster, Livething& target)>& shoot) {
    if (!this->mVo) {
        return;
    }
    // The record stays the player's while the shots leave.
    const typename B::Record record = this->mVo;
    SceneManager& scene = this->ctx().modules().template get<SceneManager>();
    bool any = false;
    for (const FightHurtVo& entry : record->hurtList) {
        const LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type);
        if (!vo) {
            continue;
        }
        // Set before the actors are tested: an entry with data but no active target already shows
        // the hit below, so it must not lead to the reset as well.
        any = true;
        Livething* target = scene.getLivethingByID(vo->getID(), vo->getType());
        Livething* caster = this->activeCaster();
        if (!target || !target->isActived() || !caster) {
            this->showHit();
            continue;
        }
        shoot(*caster, *target);
    }
    if (!any) {
        this->startReset();
    }
}

template <class B>
void MonsterHitKit<B>::homingShot(const std::shared_ptr<engine::Node>& fire, Livething& target,
                                  const ShotStyle& style) {
    // Shared because the launch fills it in and the arrival reads it later, when this method's
    // locals are gone. It stays an empty handle when nothing was launched.
    auto flown = std::make_shared<EffectHandle<MoveEffect>>();
    this->flyOrNow(
        this->mFlyEffectId, fire != nullptr,
        [&](const EffectHandle<MoveEffect>& shot, OwnerCallBack arrival) {
            *flown = shot;
            shot.play(fire->getWorldPosition(), target, style.speed, std::nullopt, std::nullopt, std::move(arrival),
                      static_cast<double>(style.lingerMs));
        },
        [this, flown, fade = style.fade] {
            // The fade is not tied to isPlaying: the projectile fades even when the hit itself is
            // no longer shown.
            if (fade) {
                // Gone already: nothing to fade.
                if (std::shared_ptr<engine::Effect> effect = flown->getEffect()) {
                    TweenLite::to(effect, kFadeSeconds, TweenOptions{.alpha = 0.0});
                }
            }
            showHitWhilePlaying();
        });
}

template <class B>
void MonsterHitKit<B>::throwTo(const std::shared_ptr<engine::Node>& fire, const engine::Vector3& point,
                               std::function<void(bool flew)> landed) {
    // Tells the landing whether a projectile was launched. It remains false when flyOrNow skips
    // the launch, for example without a fire node.
    auto flew = std::make_shared<bool>(false);
    this->flyOrNow(
        this->mFlyEffectId, fire != nullptr,
        [&](const EffectHandle<MoveEffect>& shot, OwnerCallBack landing) {
            *flew = true;
            shot.cast2(fire->getWorldPosition(), point, this->mFlySpeed, kThrowPeak, kThrowReference,
                       std::move(landing));
        },
        [flew, landed = std::move(landed)] { landed(*flew); });
}

template <class B>
void MonsterHitKit<B>::shotsToEach(const ShotStyle& style) {
    onEachTarget([&](Livething& caster, Livething& target) { homingShot(this->fireNodeOf(caster), target, style); });
}

template <class B>
void MonsterHitKit<B>::chargedShot() {
    if (!this->mVo) {
        this->startReset();
        return;
    }
    const FightResultVo& record = *this->mVo;
    // Both id and type are needed for the lookup; a record with just one of them counts as having
    // no target.
    Livething* target =
        record.targetID && record.targetType
            ? this->ctx().modules().template get<SceneManager>().getLivethingByID(*record.targetID, *record.targetType)
            : nullptr;
    Livething* caster = this->activeCaster();
    // Nobody to aim at: the reset shows the hit points held.
    if (!caster || !target || !target->isActived()) {
        this->startReset();
        return;
    }
    // The projectile lingers 500 ms, which equals the half second of kFadeSeconds, so the fade
    // fills its whole stay.
    homingShot(this->fireNodeOf(*caster), *target, ShotStyle{this->mFlySpeed, 500, true});
}

template <class B>
void MonsterHitKit<B>::thrownShot() {
    throwToPoint(false);
}

template <class B>
void MonsterHitKit<B>::bombShot() {
    throwToPoint(true);
}

// Common body of thrownShot and bombShot; the flag decides only what happens without a record or
// caster.
template <class B>
void MonsterHitKit<B>::throwToPoint(bool hitWithoutCaster) {
    Livething* caster = this->activeCaster();
    if (!this->mVo || !caster) {
        if (hitWithoutCaster) {
            this->showHit();
        } else {
            this->startReset();
        }
        return;
    }
    const engine::Vector3 landing = FightPlayerKit::aimPoint(this->ctx(), *this->mVo);
    throwTo(this->fireNodeOf(*caster), landing, [this, landing](bool flew) {
        // Covers the ground effect as well as the hit, so a late landing leaves neither.
        if (!this->isPlaying()) {
            return;
        }
        this->showHit();
        if (flew) {
            FightPlayerKit::playOnGround(this->ctx(), this->mSkillEffectRequestVo, this->mHitEffectId, landing);
        }
    });
}

template <class B>
void MonsterHitKit<B>::lobbedToPoint() {
    if (!this->mVo) {
        return;
    }
    const engine::Vector3 landing = FightPlayerKit::aimPoint(this->ctx(), *this->mVo);
    // The target only decides whether a throw leaves; its position is not used, and the throws
    // share one landing point.
    onEachTarget([&](Livething& caster, Livething&) {
        throwTo(this->fireNodeOf(caster), landing, [this](bool) { showHitWhilePlaying(); });
    });
}

// The bodies live in this source file, so each base in use needs an instantiation here. Without
// one, its users fail to link.
template class MonsterHitKit<MonsterShotHitPlayer>;
