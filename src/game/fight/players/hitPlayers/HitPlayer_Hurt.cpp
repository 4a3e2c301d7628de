/*
 * Shows hurt amounts handed in directly as arguments: showHit() builds a record with one target,
 * takes each amount through the value object, the texts and the effects, and resets before it
 * returns. playHitEffect() gets a request of its own from addSkillEffectApply(), and flyText()
 * decides separately whether a text may appear. They share mVo, mAttacker and
 * mSkillEffectRequestVo, so showHit() fills the first two before it shows anything.
 */
#include "game/fight/players/hitPlayers/HitPlayer_Hurt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/utils/FightHurtTypeUtil.h"
#include "game/fight/utils/FightUtil.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
// The largest double below 2^63, and the amounts clamped into it; not-a-number counts as 0.
constexpr double kHitPlayer_HurtMaxAmount = 9223372036854774784.0;
// The bound is 2^63 - 1024, because 2^63 itself no longer fits int64_t and the cast in flyText()
// would be undefined. Not-a-number is tested apart, since its comparisons are all false and a
// clamp would let it through.
double hitPlayer_HurtClampAmount(double v) { return std::isnan(v) ? 0 : std::clamp(v, -kHitPlayer_HurtMaxAmount, kHitPlayer_HurtMaxAmount); }
} // namespace

HitPlayer_Hurt::HitPlayer_Hurt() : BaseHitPlayer(AppContext::current()) {
    mFlyTextType = FlyTextType::Normal;
    mIsHitBosom = true;
}

HitPlayer_Hurt::~HitPlayer_Hurt() = default;

void HitPlayer_Hurt::showHit(int64_t attackerId, LivethingType attackerType, int64_t targetId, LivethingType targetType,
                             int64_t hp, const std::vector<Amount>& hurtList, std::optional<int64_t> effectId) {
    SceneManager& scene = ctx().modules().get<SceneManager>();
    // The object goes back to a pool in giveBack(), so a new play number is taken and the flags of
    // an earlier run are cleared first.
    nextPlayNumber();
    mHasReset = false;
    mHasInvalid = false;
    setSkillId(kSkillId);

    auto record = std::make_shared<FightResultVo>();
    record->attackID = attackerId;
    record->attackType = attackerType;
    record->targetID = targetId;
    record->targetType = targetType;
    const Livething* source = scene.getLivethingByID(attackerId, attackerType);
    // An attacker that is not in the scene leaves the origin at (0, 0), and mAttacker is then made
    // from null.
    record->attackX = source ? source->getPosition().x : 0;
    record->attackZ = source ? source->getPosition().z : 0;
    // No second entry is added later, so this reference stays valid while the loop below fills its
    // results.
    FightHurtVo& entry = record->hurtList.emplace_back();
    entry.id = targetId;
    entry.type = targetType;
    entry.hp = hp;
    mVo = record;
    mAttacker = LivethingHandle(ctx(), source);
    mAttackerType = attackerType;
    const int64_t effect = effectId.value_or(0);
    mLastUseTime = ctx().game().getTimer();

    LivethingVo* vo = scene.getLivethingVoByID(targetId, targetType);
    Livething* actor = scene.getLivethingByID(targetId, targetType);
    // Without a value object there is nothing to settle, and the call goes straight to the reset.
    // Without an actor the amounts are still recorded and only the effects are skipped.
    if (vo) {
        vo->setHp(hp);
        const FightHurtTypeUtil& types = ctx().modules().get<FightHurtTypeUtil>();
        entry.hurt_result_list.reserve(hurtList.size());
        for (const Amount& amount : hurtList) {
            auto result = std::make_shared<HurtResultVo>();
            result->type = amount.type;
            result->skillID = kSkillId;
            result->id = FightConsts::createHurtVoId();
            result->needDelayHurtHp = true;
            const double value = hitPlayer_HurtClampAmount(amount.value);
            // The sign comes from the type: an amount of 120 is stored as -120 for a type that
            // deducts hit points and as 120 for any other.
            result->value = types.isDeductHPType(amount.type) ? -value : value;
            result->taken = true;
            entry.hurt_result_list.push_back(result);
            // Only hit point types are queued as delayed hurt; other types go into the entry and
            // to showHurt() alone.
            if (types.isHPType(amount.type)) {
                vo->addDelayHurtHP(result);
            }
            showHurt(record, attackerType, vo, result, {}, mFlyTextType);
            if (actor) {
                // This stands inside the loop, so three amounts ask for the effect three times.
                if (effect > 0) {
                    playHitEffect(record, nullptr, actor, effect);
                }
                // The thunder id asks for a second effect on top of its own; playHitEffect() picks
                // the node for each by its id.
                if (effect == FightConsts::ThunderEffectId) {
                    playHitEffect(record, nullptr, actor, FightConsts::ThunderHitEffectId);
                }
                if (actor->isMonster() && amount.type == FightConsts::HurtType::POISON_HP) {
                    actor->playHitEffect(FightConsts::HitEffectType::Poison);
                }
            }
        }
    }
    reset();
}

// Must run before an effect is played, as playHitEffect() passes on the request stored here. The
// struck target is entered as the caster, with Player as the type when the record has none.
void HitPlayer_Hurt::addSkillEffectApply() {
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    // One request per effect, counted against the struck actor; the one before it ends.
    removeSkillEffect();
    mSkillEffectRequestVo = effects.createRequest();
    if (mVo) {
        mSkillEffectRequestVo->setCasterId(mVo->targetID.value_or(0));
        mSkillEffectRequestVo->setAttackType(mVo->targetType.value_or(LivethingConst::Player));
    }
    effects.addPlaySkillEffect(mSkillEffectRequestVo);
}

// The request passed in is ignored in favour of a fresh one, which is why showHit() can hand in
// null.
void HitPlayer_Hurt::playHitEffect(const Record& /*record*/, const Request& /*request*/, Livething* target,
                                   std::optional<int64_t> effectId) {
    if (!target || !target->isActived()) {
        return;
    }
    addSkillEffectApply();
    const int64_t id = effectId.value_or(mHitEffectId);
    // The thunder effect sits on the body node, any other on the chest.
    const std::shared_ptr<engine::Node>& node =
        id == FightConsts::ThunderEffectId ? target->getBodyNode() : target->getBosomNode();
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    if (!node || id <= 0 || !effects.getCanPlayHitEffect()) {
        return;
    }
    if (EffectHandle<FightEffect> played = effects.playEffect(mSkillEffectRequestVo, id, node)) {
        played.setInheritRotation(false);
    }
}

// Drops the text while a battle is being watched, without a record, or when the attacker is
// unrelated to the role and FightUtil refuses the target. What remains is rounded and flown from
// the target's actor, which must be active.
void HitPlayer_Hurt::flyText(const Record& record, LivethingType casterType, LivethingVo& targetVo, int type,
                             double value, FlyTextType style, bool /*hand*/) {
    const auto* watch = ctx().modules().find<WatchBattleManager>();
    if ((watch && watch->getIsWatchBattle()) || !record) {
        return;
    }
    if (!record->checkAttackerIsRoleRelate(ctx()) &&
        !ctx().modules().get<FightUtil>().checkTargetCanFlyText(casterType, targetVo)) {
        return;
    }
    const FightHurtTypeUtil& types = ctx().modules().get<FightHurtTypeUtil>();
    // Hit point types need a value above 0 here; other types pass with 0 or less.
    if (types.isHPType(type) && value <= 0) {
        return;
    }
    // Rounding up keeps a small positive amount from showing as 0: 0.2 becomes 1 and 12.3 becomes
    // 13.
    const auto whole = static_cast<int64_t>(std::ceil(hitPlayer_HurtClampAmount(value)));
    SceneManager& scene = ctx().modules().get<SceneManager>();
    Livething* actor = scene.getLivethingByID(targetVo.getID(), targetVo.getType());
    if (!actor || !actor->isActived()) {
        return;
    }
    const std::shared_ptr<engine::Node>& bosom = actor->getBosomNode();
    const engine::Vector3 targetPoint = bosom ? bosom->getWorldPosition() : actor->getPosition();
    const Livething* source = mAttacker.get();
    // With the attacker gone, the text starts from the target's own point, so both points passed
    // on are the same.
    const engine::Vector3 sourcePoint = source ? source->getPosition() : targetPoint;
    actor->flyText(casterType, sourcePoint, targetPoint, type, whole, style);
    // Sent only after the text has flown, so a recovery dropped by one of the checks above raises
    // no event.
    if (actor->isRole() && type == FightConsts::HurtType::RECOVER) {
        ctx().globalEvents().dispatchEvent(Event::ROLE_HP_RECOVER);
    }
}

// Deliberately does nothing, so a call to it triggers no death handling for this player.
void HitPlayer_Hurt::checkDead(Livething* /*target*/) {}

// The object is handed to the pool whatever the skill id, so it must not be used after this until
// it is taken out again.
void HitPlayer_Hurt::giveBack(int64_t /*skillId*/) { ctx().modules().get<ObjectPool>().freeObject(*this); }
