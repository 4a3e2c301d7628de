#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/global/ModulesDefine.h"
#include "engine/math/Vector3.h"
#include "game/effect/EffectHandle.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/model/vo/FightHurtVo.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/BaseAttackPlayer.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/ModelVo.h"

class FightEffect;
class MoveEffect;
class SkillEffectRequestVo;
namespace engine {
class Node;
}

// What the skill players share, written once: where effects stand, effects placed at nodes and
// points, the weapon record of a hand and its lists, the sound lists. Free functions; the steps
// that need a player's own state are the helpers of `PlayerKit` below.
namespace FightPlayerKit {

using Request = std::shared_ptr<SkillEffectRequestVo>;

// ---- places
// (x, ground height, z).
engine::Vector3 groundPoint(AppContext& ctx, double x, double z);
// The record's skill point on the ground.
engine::Vector3 aimPoint(AppContext& ctx, const FightResultVo& record);
// The record's caster point (attackX, attackZ) at height y.
engine::Vector3 casterPoint(const FightResultVo& record, double y);
// The scene's root; null without a scene.
std::shared_ptr<engine::Node> sceneRoot(AppContext& ctx);

// ---- effects: scale inheritance off, scaled by `scale`; each answers the effect (empty when the
// budget refuses, the id has no row or there is nowhere to put it).
// In the scene at the point, facing `direction` (left as made when none).
EffectHandle<FightEffect> playAt(AppContext& ctx, const Request& request, int64_t effectId,
                                 const engine::Vector3& point, std::optional<engine::Vector3> direction, double scale,
                                 bool async = true);
// In the scene at the point, not turning with the scene root (its scale left as made).
EffectHandle<FightEffect> playOnGround(AppContext& ctx, const Request& request, int64_t effectId,
                                       const engine::Vector3& point, bool async = true);
// In the scene at the node's world point, facing `direction` or else the node's world direction.
EffectHandle<FightEffect> playAtNode(AppContext& ctx, const Request& request, int64_t effectId,
                                     const std::shared_ptr<engine::Node>& node, double scale,
                                     std::optional<engine::Vector3> direction = std::nullopt, bool async = true);
// A child of the node, with the character node when given.
EffectHandle<FightEffect> playUnder(AppContext& ctx, const Request& request, int64_t effectId,
                                    const std::shared_ptr<engine::Node>& node, double scale,
                                    const std::shared_ptr<engine::Node>& characterNode = nullptr, bool async = true);

// The end node of a link, moved to its parent's origin, follows the node from the next frame
// on (and stays where it is once that node is gone); nothing without the node or the end.
void followWithEnd(const EffectHandle<FightEffect>& link, std::string_view end,
                   const std::shared_ptr<engine::Node>& node);

// ---- weapons and sounds
// The skill's position (1 to 6) in the caster's normal-attack combo; 0 when it is not in it.
int normalIndex(AppContext& ctx, int64_t skillId, const Livething* caster);
// The weapon model record; none for 0 or an id without a row.
std::optional<ModelVo> weaponRecord(int64_t weaponModelId);
// Entry n (1-based) of the list; none when the list has no such entry.
std::optional<int64_t> entryAt(const std::vector<int64_t>& list, int n);
// The names between the commas; empty ones dropped.
std::vector<std::string> soundNames(std::string_view names);
// The n-th name (1-based), or one drawn through R(1, count); none when there is none.
std::optional<std::string> nthSound(std::string_view names, int n);
std::optional<std::string> randomSound(AppContext& ctx, std::string_view names);

// A sound or an effect that plays once per display: cleared when a display starts, taken by
// the first play.
class OncePerDisplay {
public:
    void clear() { mTaken = false; }
    // True the first time after a clear.
    bool take() {
        const bool first = !mTaken;
        mTaken = true;
        return first;
    }
    bool taken() const { return mTaken; }

private:
    bool mTaken = false;
};

} // namespace FightPlayerKit

// The steps of the shared patterns that read a player's own state, for members of either side
// (`PlayerKit<BaseAttackPlayer>`, `PlayerKit<BaseHitPlayer>`, `PlayerKit<PetBaseHitPlayer>` ...).
// A member's constructor only sets fields: a setting line on a member class applies its values
// after that constructor, so no field may be derived from another there.
template <class B>
    requires std::derived_from<B, BaseAttackPlayer> || std::derived_from<B, BaseHitPlayer>
class PlayerKit : public B {
public:
    using B::B;

protected:
    static constexpr bool kHitSide = std::derived_from<B, BaseHitPlayer>;

    // The caster while it is in the scene and active; null otherwise.
    Livething* activeCaster() const {
        Livething* a = this->mAttacker.get();
        return a && a->isActived() ? a : nullptr;
    }
    // Whether the caster rides: as noted when the record came (hit side), as it is now (attack side).
    bool casterRides() const {
        if constexpr (kHitSide) {
            return this->mAttackerIsUpHorse;
        } else {
            const Livething* a = this->mAttacker.get();
            return a && a->isUpHorse();
        }
    }
    // The caster's model scale, 1 without a caster.
    double casterScale() const {
        const Livething* a = this->mAttacker.get();
        return a ? a->getVo().getModelScale() : 1.0;
    }

    // A delayed cast: `step(caster)` after `ms`, only while the player is not reset and the caster
    // is present and active.
    template <class F>
    int64_t castAfter(double ms, F&& step) {
        return this->setTimeOut(
            [this, step = std::forward<F>(step)]() mutable {
                if (this->mHasReset) {
                    return;
                }
                if (Livething* a = activeCaster()) {
                    std::invoke(step, *a);
                }
            },
            ms);
    }

    // `guard` for a callback that takes one argument (a landing's `isBroken`, say).
    template <class Arg, class F>
    std::function<void(Arg)> guardWith(F&& callback) {
        return [this, token = this->lifetimeToken(), number = this->getPlayNumber(),
                cb = std::forward<F>(callback)](Arg arg) mutable {
            if (!token.expired() && this->getPlayNumber() == number) {
                std::invoke(cb, std::forward<Arg>(arg));
            }
        };
    }

    // Projectile or at once: when `canFly` and a projectile of the effect can be made (in the
    // scene, under the play's request, with the caster's mount flag), `launch(projectile,
    // arrival)` flies it with the guarded arrival; otherwise `arrive()` runs at once, so that
    // hit points and texts never wait on an effect. Answers whether one flies. The projectile
    // loads in the background, or at once with `async` false.
    template <class Launch, class Arrive>
    bool flyOrNow(int64_t effectId, bool canFly, Launch&& launch, Arrive&& arrive, bool async = true) {
        EffectHandle<MoveEffect> projectile;
        if (canFly && effectId > 0) {
            if (std::shared_ptr<engine::Node> root = FightPlayerKit::sceneRoot(this->ctx())) {
                projectile = this->ctx().modules().template get<FightEffectManager>().createMoveEffect(
                    this->mSkillEffectRequestVo, effectId, root, async);
            }
        }
        if (!projectile) {
            std::invoke(arrive);
            return false;
        }
        projectile.setAttackerIsUpHorse(casterRides());
        std::invoke(launch, projectile, OwnerCallBack(this->guard(std::forward<Arrive>(arrive))));
        return true;
    }

    // ---- the hit side

    // `showHit` after `ms` while the player still plays its cast; at once for 0.
    void showHitAfter(int64_t ms) requires kHitSide {
        if (ms <= 0) {
            this->showHit();
            return;
        }
        whilePlaying(ms, [this] { this->showHit(); });
    }
    // `step()` after `ms` while the player still plays its cast (also 0 waits for the timer).
    template <class F>
    void whilePlaying(int64_t ms, F&& step) requires kHitSide {
        // An invalidated player waits for its reset, which shows what is held.
        this->setTimeOut(
            [this, step = std::forward<F>(step)]() mutable {
                if (this->isPlaying()) {
                    std::invoke(step);
                }
            },
            static_cast<double>(ms));
    }
    // The `HitDelay` entry of the skill read as two couples: the own role's cast or another's,
    // each on foot or riding (the caster active and riding now); 0 when missing.
    int64_t hitDelayByCasterAndMount() requires kHitSide {
        const bool own =
            this->mVo && this->ctx().modules().template get<RoleManager>().checkIsRole(this->mVo->attackID.value_or(0));
        const Livething* a = activeCaster();
        const bool riding = a && a->isUpHorse();
        return this->ctx().modules().template get<FightPlayerParams>().getHitDelay(this->getSkillId().value_or(0), own,
                                                                                   riding);
    }
    // `step()` after `ms`, only while the player still holds this play's record.
    template <class F>
    void whileHeld(double ms, F&& step) requires kHitSide {
        this->setTimeOut(
            [this, record = this->mVo, step = std::forward<F>(step)]() mutable {
                if (record && this->mVo == record && !this->mHasReset) {
                    std::invoke(step);
                }
            },
            ms);
    }
    // A staggered result: the result on the entry's target after `ms`, while the record is held.
    void showResultAt(double ms, const FightHurtVo& entry, const BaseHitPlayer::Result& result) requires kHitSide {
        whileHeld(ms, [this, id = entry.id, type = entry.type, result] { showResultNow(id, type, result); });
    }
    // Every result of the entry split into one strike per delay (seconds, each after the last).
    void showSplitHurt(const FightHurtVo& entry, LivethingVo& targetVo, BaseHitPlayer::Delays delays) requires kHitSide {
        for (const BaseHitPlayer::Result& result : entry.hurt_result_list) {
            this->showHurt(this->mVo, this->mAttackerType.value_or(LivethingConst::Player), &targetVo, result, delays,
                           this->mFlyTextType);
        }
    }
    void showResultNow(int64_t targetId, LivethingConst::LivethingType targetType,
                       const BaseHitPlayer::Result& result) requires kHitSide {
        LivethingVo* vo = this->ctx().modules().template get<SceneManager>().getLivethingVoByID(targetId, targetType);
        if (vo) {
            this->showHurt(this->mVo, this->mAttackerType.value_or(LivethingConst::Player), vo, result, {},
                           this->mFlyTextType);
        }
    }
};
