/*
 * Times a pet's hit and, for members that shoot, flies a projectile to each struck actor.
 * `execute` shows the hit at once or after `mDelay`; `flyProjectiles` lets each arrival call
 * `showHit`. The timer and the arrivals ask `isPlaying` when they run, since the player may have
 * stopped by then.
 */
#include "game/fight/players/PetBaseHitPlayer.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/MoveEffect.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"

PetBaseHitPlayer::PetBaseHitPlayer(AppContext& ctx) : BaseHitPlayer(ctx) {
    mIsNeedPlayHitEffect = true;
    mIsHitBosom = true;
}

PetBaseHitPlayer::~PetBaseHitPlayer() = default;

void PetBaseHitPlayer::applySettings(const PetHitSettings& s) {
    BaseHitPlayer::applySettings(s.hit());
    mDelay = s.delay.value_or(mDelay);
    mFlyEffectId = s.flyEffectId.value_or(mFlyEffectId);
    mFlySpeed = s.flySpeed.value_or(mFlySpeed);
}

void PetBaseHitPlayer::execute() {
    const int64_t delay = getDelay();
    // Zero or less skips the timer, so the hit shows inside this call.
    if (delay <= 0) {
        showHit();
        return;
    }
    // An invalidated player waits for its reset, which shows what is held.
    setTimeOut(
        [this] {
            if (isPlaying()) {
                showHit();
            }
        },
        static_cast<double>(delay));
}

void PetBaseHitPlayer::flyProjectiles() {
    Livething* caster = mAttacker.get();
    const std::shared_ptr<engine::Node> from = caster && caster->isActived() ? caster->getBodyNode() : nullptr;
    if (!from || !mVo || mVo->hurtList.empty()) {
        showHit();
        return;
    }
    const auto& scene = ctx().game().scene().getScene();
    const std::shared_ptr<engine::Node> root = scene ? scene->getRoot() : nullptr;
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    SceneManager& things = ctx().modules().get<SceneManager>();
    // The loop reads this copy and not `mVo`, since a projectile that calls back at once can run
    // `showHit` in the middle of it.
    const Record record = mVo;
    bool launched = false;
    for (const FightHurtVo& entry : record->hurtList) {
        Livething* target = things.getLivethingByID(entry.id, entry.type);
        // Both the actor and its record must be in the scene; an entry that lacks either is
        // skipped and does not count as launched.
        if (!target || !things.getLivethingVoByID(entry.id, entry.type)) {
            continue;
        }
        launched = true;
        EffectHandle<MoveEffect> projectile = effects.createMoveEffect(mSkillEffectRequestVo, mFlyEffectId, root);
        projectile.setAttackerIsUpHorse(mAttackerIsUpHorse);
        // A projectile that cannot be made calls back at once.
        projectile.play(from->getWorldPosition(), *target, mFlySpeed, std::nullopt, std::nullopt,
                        guard([this, projectile] {
                            projectile.stop();
                            if (isPlaying()) {
                                showHit();
                            }
                        }));
    }
    // If the list has three entries and none is in the scene, no arrival will come, so the hit has
    // to be shown here.
    if (!launched) {
        showHit();
    }
}
