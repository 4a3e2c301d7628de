/*
 * Plays the struck side of one cast. `play` takes the record, sets the server's hit points on the
 * actors, registers the amounts as pending, and then shows effects, sounds and texts. Each amount
 * goes through `showHurt`, which marks it as shown, and from there to `showText`, at once or by a
 * timer. `reset` shows the pending amounts left over before the player goes back to its pool.
 * Texts that outlive the player work from a copied `TextLook` and looked-up ids instead of its
 * fields.
 */
#include "game/fight/players/BaseHitPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/utils/FightHurtTypeUtil.h"
#include "game/fight/utils/FightUtil.h"
#include "game/model/ModelConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/ExMoveVo.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"

using engine::Vector3;
using LivethingType = LivethingConst::LivethingType;

namespace {

// The largest double below 2^63: every value within it converts to a 64-bit integer.
constexpr double kMaxAmount = 9223372036854774784.0;

// Server amounts in the range a 64-bit integer holds; not-a-number counts as 0.
double clampAmount(double v) {
    // `std::clamp` would hand not-a-number through, and converting that to an integer is
    // undefined.
    if (std::isnan(v)) {
        return 0;
    }
    return std::clamp(v, -kMaxAmount, kMaxAmount);
}

// The amount taken up to the next whole number.
int64_t wholeUp(double v) { return static_cast<int64_t>(std::ceil(clampAmount(v))); }

SceneManager& sceneOf(AppContext& ctx) { return ctx.modules().get<SceneManager>(); }
const FightHurtTypeUtil& hurtTypes(AppContext& ctx) { return ctx.modules().get<FightHurtTypeUtil>(); }

bool isRoleId(AppContext& ctx, int64_t id) {
    // The role manager may be absent, and then no id counts as the own role's.
    const auto* role = ctx.modules().find<RoleManager>();
    return role && role->checkIsRole(id);
}

bool isLightHitTarget(const Livething* target) {
    return target && target->isMonster() && target->getVo().getTid() == LivethingConst::Monster_2004;
}

// Effects scale with the body's radius, from 1 to 2; the light hit stays at 1.
double effectScale(const Livething* target) {
    if (!target || isLightHitTarget(target)) {
        return 1;
    }
    // A volume of half the base is raised to scale 1, one and a half times the base gives 1.5, and
    // three times the base is held at 2.
    return std::clamp(target->getVolume() / FightConsts::EFFECT_SCALE_BASE, 1.0, 2.0);
}

std::shared_ptr<engine::Node> sceneRoot(AppContext& ctx) {
    // Without a game or a scene there is no root, and callers then leave the effect out.
    if (!ctx.hasGame()) {
        return nullptr;
    }
    const auto& scene = ctx.game().scene().getScene();
    return scene ? scene->getRoot() : nullptr;
}

} // namespace

BaseHitPlayer::BaseHitPlayer(AppContext& ctx) : FightPlayer(ctx), mFlyTextType(FlyTextType::NormalAttack) {}

BaseHitPlayer::~BaseHitPlayer() = default;

void BaseHitPlayer::applySettings(const HitSettings& s) {
    mIsNeedPlayHitEffect = s.isNeedPlayHitEffect.value_or(mIsNeedPlayHitEffect);
    mHitEffectId = s.hitEffectId.value_or(mHitEffectId);
    mIsHitBosom = s.isHitBosom.value_or(mIsHitBosom);
    mIsEffectAttachRoot = s.isEffectAttachRoot.value_or(mIsEffectAttachRoot);
    mHitEffectInheritRotation = s.hitEffectInheritRotation.value_or(mHitEffectInheritRotation);
    mHitIsRoleSee = s.hitIsRoleSee.value_or(mHitIsRoleSee);
    mFlyTextType = s.flyTextType.value_or(mFlyTextType);
    mPlayHitAudio = s.playHitAudio.value_or(mPlayHitAudio);
    mShowFireBlankShot = s.showFireBlankShot.value_or(mShowFireBlankShot);
    mResetTime = s.resetTime.value_or(mResetTime);
}

HitSettings BaseHitPlayer::settings() const {
    // Every field is set, so applying the result to another player overwrites all of its settings
    // and leaves none at that player's own value.
    HitSettings s;
    s.isNeedPlayHitEffect = mIsNeedPlayHitEffect;
    s.hitEffectId = mHitEffectId;
    s.isHitBosom = mIsHitBosom;
    s.isEffectAttachRoot = mIsEffectAttachRoot;
    s.hitEffectInheritRotation = mHitEffectInheritRotation;
    s.hitIsRoleSee = mHitIsRoleSee;
    s.flyTextType = mFlyTextType;
    s.playHitAudio = mPlayHitAudio;
    s.showFireBlankShot = mShowFireBlankShot;
    s.resetTime = mResetTime;
    return s;
}

void BaseHitPlayer::knockBack(Livething* actor, const FightHurtVo& entry, int64_t moveTime) {
    // The checks accept a missing actor, so callers may pass a lookup's result straight in. A move
    // type of 0 or less means that the hit moves nobody.
    if (!actor || !actor->isActived() || entry.move_type <= 0 ||
        !services().rules->checkCanPlayHitBackOrFly(getSkillId().value_or(0), actor)) {
        return;
    }
    ExMoveVo move;
    move.type = entry.move_type;
    move.posX = entry.pos_x;
    // The packet's second coordinate is the ground's z, not a height.
    move.posZ = entry.pos_y;
    move.moveTime = moveTime;
    actor->executeExMove(move);
}

// Copies what a text needs by value. A delayed text keeps this copy, so it still looks like its
// own cast after the player has moved on to another skill.
BaseHitPlayer::TextLook BaseHitPlayer::look() const {
    TextLook l;
    l.skillId = const_cast<BaseHitPlayer*>(this)->getSkillId().value_or(0);
    l.hitEffectId = mHitEffectId;
    l.isNeedPlayHitEffect = mIsNeedPlayHitEffect;
    l.playHitAudio = mPlayHitAudio;
    l.isHitBosom = mIsHitBosom;
    l.isEffectAttachRoot = mIsEffectAttachRoot;
    l.hitEffectInheritRotation = mHitEffectInheritRotation;
    l.hitIsRoleSee = mHitIsRoleSee;
    l.attackerIsUpHorse = mAttackerIsUpHorse;
    return l;
}

BaseHitPlayer::Services BaseHitPlayer::Services::of(AppContext& ctx) {
    ModulesDefine& m = ctx.modules();
    Services s;
    s.scene = &m.get<SceneManager>();
    s.types = &m.get<FightHurtTypeUtil>();
    s.rules = &m.get<FightUtil>();
    // This module and the scene type manager may be missing, so they are fetched with `find` and
    // `showText` checks them for null. The others are taken as present.
    s.watch = m.find<WatchBattleManager>();
    s.sceneType = m.find<SceneTypeManager>();
    s.skills = &m.get<SkillManager>();
    s.fights = &m.get<FightManager>();
    s.draw = &m.get<FlyTextUtil>();
    return s;
}

const BaseHitPlayer::Services& BaseHitPlayer::services() {
    // Looked up at the first use and kept for the player's life, which spares each text the module
    // lookups.
    if (!mServices) {
        mServices = Services::of(ctx());
    }
    return *mServices;
}

Vector3 BaseHitPlayer::chestPoint(const Livething& actor) {
    const std::shared_ptr<engine::Node>& bosom = actor.getBosomNode();
    // An actor without a chest node gives its own position, so a text has a starting point in
    // either case.
    return bosom ? bosom->getWorldPosition() : actor.getPosition();
}

Vector3 BaseHitPlayer::chestOf(const Livething& actor) {
    const uint64_t frame = ctx().game().timer().getCurrentFrame();
    // The point is kept for one actor and one frame: several texts on the same actor in a frame
    // share one lookup, and in the next frame the actor may have moved.
    if (!mChest || mChest->clientId != actor.getClientID() || mChest->frame != frame) {
        mChest = Chest{actor.getClientID(), frame, chestPoint(actor)};
    }
    return mChest->point;
}

bool BaseHitPlayer::relatedOf(const Record& record) {
    // Texts of one cast ask this again and again, so the answer is kept for the record's address.
    if (mRelatedRecord != record.get()) {
        mRelatedRecord = record.get();
        mRelated = record && record->checkAttackerIsRoleRelate(ctx());
    }
    return mRelated;
}

// ---- the hit

void BaseHitPlayer::play(Record record) {
    // Callbacks still waiting from an earlier cast carry the old number and stay without effect.
    nextPlayNumber();
    mHasReset = false;
    mHasInvalid = false;
    // The base's method is called by name, because this class's own `setInvalid` would also
    // schedule a reset.
    FightPlayer::setInvalid(false);
    mVo = std::move(record);
    // Only addresses are compared in `relatedOf`, and a new record may lie where a freed one was,
    // so the kept answer must be dropped with each cast.
    mRelatedRecord = nullptr;
    if (!mVo) {
        return;
    }
    mWeaponModelId = mVo->weaponModelId;
    mLeftWeaponModelId = mVo->leftWeaponModelId;
    mRightWeaponModelId = mVo->rightWeaponModelId;

    const Livething* caster =
        mVo->attackID && mVo->attackType ? sceneOf(ctx()).getLivethingByID(*mVo->attackID, *mVo->attackType) : nullptr;
    mAttacker = LivethingHandle(ctx(), caster);
    // Noted now, because late texts pick the hit node by it when the caster may already be gone.
    mAttackerIsUpHorse = caster && caster->isUpHorse();
    // A monster that is a robot's pet counts as a pet when texts are shown. The record's own
    // `attackType` stays as it is, since lookups in the scene need it.
    mAttackerType = caster && caster->isMonster() && caster->getVo().getIsRobotPet()
                        ? std::optional<LivethingType>(LivethingConst::Pet)
                        : mVo->attackType;

    changeHitEffectId();
    mLastUseTime = ctx().game().getTimer();
    // Must come before `execute`: it gives the amounts their sign and the pending mark that
    // `showHurt` relies on. The effect request is made before it too, so that the hit effects can
    // use it.
    updateStateByHurtList(mVo->hurtList);
    addSkillEffectApply();
    execute();
}

void BaseHitPlayer::changeHitEffectId() {
    mHitEffectId = getHitEffectId();
    // Decided anew for each cast, so a player from the pool does not carry over the flags of an
    // earlier light hit.
    mHitEffectInheritRotation = false;
    mHitIsRoleSee = false;
    // An id or kind of 0 means no main target, and the flags stay off.
    if (mVo && mVo->targetID.value_or(0) != 0 && mVo->targetType.value_or(LivethingType{}) != 0) {
        const Livething* target = sceneOf(ctx()).getLivethingByID(*mVo->targetID, *mVo->targetType);
        if (isLightHitTarget(target)) {
            mHitEffectInheritRotation = true;
            mHitIsRoleSee = true;
        }
    }
}

int64_t BaseHitPlayer::getHitEffectId() { return mHitEffectId; }

void BaseHitPlayer::updateStateByHurtList(std::vector<FightHurtVo>& list) {
    SceneManager& scene = sceneOf(ctx());
    GlobalEventSet& bus = ctx().globalEvents();
    const int64_t attackID = mVo ? mVo->attackID.value_or(0) : 0;
    // A cast whose caster kind is unset is reported as a player's, with 0 as the id if that is
    // unset as well.
    const LivethingType attackType = mVo ? mVo->attackType.value_or(LivethingConst::Player) : LivethingConst::Player;
    for (FightHurtVo& entry : list) {
        LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type);
        if (!vo) {
            // An actor the client does not have is skipped: its hit points are not set and its
            // amounts are not registered.
            continue;
        }
        const bool role = vo->isRole();
        const LivethingVo* owner = vo->getOwnerVo();
        const bool rolePet = (vo->getType() == LivethingConst::Pet || vo->getType() == LivethingConst::RolePet) &&
                             owner && owner->isRole();
        if (role || rolePet) {
            const Livething* caster = mAttacker.get();
            const FightSkillVo* skill = ctx().modules().get<SkillManager>().getFightSkillVo(getSkillId().value_or(0),
                                                                                            caster && caster->isRole());
            // A skill without a record counts as hostile, so the own role and its pet still report
            // the attack.
            if (!skill || skill->isEnemySkill()) {
                bus.dispatchEvent(role ? Event::ROLE_BE_ATTACK : Event::ROLE_PET_BE_ATTACK, attackID, attackType);
            }
        }
        // Must be compared before `setHp` below. If the actor has 1000 and the packet says 700,
        // the values differ, the fight is reported, the hit points become 700 and the amounts are
        // marked as delayed. With equal values nothing is held back.
        mNeedDelayHurtHp = vo->getHp() != entry.hp;
        if (mNeedDelayHurtHp) {
            Event::SeeFighting seen;
            seen.attackerID = attackID;
            seen.targetID = entry.id;
            seen.attackType = attackType;
            seen.targetType = entry.type;
            bus.dispatchEvent(Event::SEE_FIGHTING, seen);
        }
        vo->setHp(entry.hp);
        addDelayHurHp(*vo, entry, entry.hurt_result_list);
    }
}

void BaseHitPlayer::addDelayHurHp(LivethingVo& targetVo, FightHurtVo& /*entry*/, std::vector<Result>& results) {
    const FightHurtTypeUtil& types = hurtTypes(ctx());
    const int64_t skillId = getSkillId().value_or(0);
    for (const Result& result : results) {
        if (!result) {
            continue;
        }
        // One record is played by one hit player, once: a second take would turn damage into
        // healing.
        GAME_ASSERT(!result->taken,
                    "BaseHitPlayer: a hurt result of skill " + std::to_string(skillId) + " is taken a second time");
        result->taken = true;
        const bool deduct = types.isDeductHPType(result->type);
        // Damage is stored as negative and healing as positive: 300 of a deducting type becomes
        // -300. The texts use the absolute value again.
        result->value = deduct ? -clampAmount(result->value) : clampAmount(result->value);
        result->skillID = skillId;
        result->id = FightConsts::createHurtVoId();
        result->needDelayHurtHp = mNeedDelayHurtHp;
        if (types.isHPType(result->type)) {
            // Healing for an actor already at full hit points is not registered as pending.
            // `setHp` ran before, so this looks at the server's new value.
            if (!deduct && targetVo.isFullHp()) {
                continue;
            }
            targetVo.addDelayHurtHP(result);
        }
    }
}

void BaseHitPlayer::execute() { showHit(); }

int64_t BaseHitPlayer::getPlayEffectDelay() {
    // Whether the caster is the own role goes into the delay lookup, next to the skill.
    const bool own = mVo && isRoleId(ctx(), mVo->attackID.value_or(0));
    return ctx().modules().get<FightPlayerParams>().getHitDelay(getSkillId().value_or(0), own);
}

// Shows each struck actor's amounts and then its forced move. A cast that struck nobody may show
// its effect on the ground instead, and the timed reset follows in every case.
void BaseHitPlayer::showHit() {
    if (mVo && !mVo->hurtList.empty()) {
        SceneManager& scene = sceneOf(ctx());
        // The record stays the player's while it shows.
        const Record record = mVo;
        // The loop runs on the local copy of the pointer, so the list stays alive even if a step
        // inside clears `mVo`.
        for (FightHurtVo& entry : record->hurtList) {
            // The actor's data can exist without an active actor. The amounts are then still
            // settled by `showHurt`, and `knockBack` does nothing.
            if (LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type)) {
                prepareShowHurt(entry, *vo);
            }
            knockBack(scene.getLivethingByID(entry.id, entry.type), entry);
        }
    } else if (mVo) {
        fireBlankShot();
    }
    startReset();
}

void BaseHitPlayer::fireBlankShot() {
    // Needs the setting, a record and an effect id; a cast into empty ground otherwise stays
    // silent.
    if (!mShowFireBlankShot || !mVo || mHitEffectId <= 0) {
        return;
    }
    FightPlayerKit::playOnGround(ctx(), mSkillEffectRequestVo, mHitEffectId, FightPlayerKit::aimPoint(ctx(), *mVo));
}

void BaseHitPlayer::prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) {
    const LivethingType casterType = mAttackerType.value_or(LivethingConst::Player);
    for (const Result& result : entry.hurt_result_list) {
        // The empty delays mean one text per amount, shown at once.
        showHurt(mVo, casterType, &targetVo, result, {}, mFlyTextType);
    }
}

void BaseHitPlayer::startReset() {
    // A timer of the player itself, so an earlier `reset` drops it together with the other steps.
    setTimeOut([this] { reset(); }, static_cast<double>(mResetTime));
}

void BaseHitPlayer::playHitEffect(const Record& record, const Request& request, Livething* target,
                                  std::optional<int64_t> effectId) {
    playHitEffectWith(ctx(), look(), record, request, target, effectId);
}

void BaseHitPlayer::playHitEffect(const Record& record, const Request& request, Livething* target) {
    playHitEffect(record, request, target, std::nullopt);
}

void BaseHitPlayer::playHitEffectWith(AppContext& ctx, const TextLook& look, const Record& record,
                                      const Request& request, Livething* target, std::optional<int64_t> effectId) {
    // An id given by the caller goes before the one in the look. The check on it comes before the
    // light hit is put in, so a player without an effect shows none on a light-hit target either.
    int64_t id = effectId.value_or(look.hitEffectId);
    if (!target || id <= 0) {
        return;
    }
    if (look.hitIsRoleSee) {
        // With `hitIsRoleSee` on, the effect is shown only for casts of the own role; those of
        // others end here.
        const bool ownCaster =
            record && record->attackType == LivethingConst::Player && isRoleId(ctx, record->attackID.value_or(0));
        if (!ownCaster) {
            return;
        }
    }
    const bool light = isLightHitTarget(target);
    if (light) {
        id = SkillConst::LIGHT_HIT_EFFECT_ID;
    }
    const std::shared_ptr<engine::Node> node =
        target->getHitNode(light ? true : !look.isHitBosom, look.attackerIsUpHorse);
    if (!node) {
        return;
    }
    const Vector3 at = node->getWorldPosition();
    // Attached effects follow the hit node. The others hang on the scene root and stay at the
    // point the node had at this moment.
    const std::shared_ptr<engine::Node> parent = look.isEffectAttachRoot ? node : sceneRoot(ctx);
    if (!parent) {
        return;
    }
    EffectHandle<FightEffect> effect = ctx.modules().get<FightEffectManager>().playEffect(request, id, parent);
    if (!effect) {
        return;
    }
    effect.setInheritRotation(look.hitEffectInheritRotation);
    if (look.isEffectAttachRoot) {
        effect.setCharacterNode(target->getBodyNode());
    } else {
        effect.setWorldPosition(at);
    }
    effect.setScale(effectScale(target));
    effect.setInheritScale(false);
}

double BaseHitPlayer::getEffectScale(const Livething* target) const { return effectScale(target); }

void BaseHitPlayer::playSkillHitAudio(Livething* target, bool /*isRight*/) {
    // Without a target the sound plays on the caster.
    playHitAudioWith(ctx(), *services().skills, getSkillId().value_or(0), mVo, target ? target : mAttacker.get());
}

void BaseHitPlayer::playSkillHitAudio(Livething* target) { playSkillHitAudio(target, false); }

void BaseHitPlayer::playHitAudioWith(AppContext& ctx, const SkillManager& skills, int64_t skillId, const Record& record,
                                     Livething* target) {
    const SkillBaseVo* base = skills.getSkillBaseVoByTid(skillId);
    if (!base || base->getHitAudioName().empty()) {
        return;
    }
    if (!target && record && record->attackID && record->attackType) {
        // Late calls have no player to ask for the caster, so it is found through the record.
        target = sceneOf(ctx).getLivethingByID(*record->attackID, *record->attackType);
    }
    if (!target) {
        return;
    }
    // The names between the commas; empty ones are no sound (a list of only commas has none).
    const std::string_view names = base->getHitAudioName();
    std::vector<std::string_view> list;
    size_t from = 0;
    while (from <= names.size()) {
        // For the names "a,,b" the first pass takes "a", the second finds nothing between the
        // commas, and the third takes "b". Searching past the last comma gives the end of the
        // text, which closes the last name.
        const size_t at = std::min(names.find(',', from), names.size());
        if (at > from) {
            list.push_back(names.substr(from, at - from));
        }
        from = at + 1;
    }
    if (list.empty()) {
        return;
    }
    // The draw counts from 1, hence the index less 1. One sound is played per hit, however many
    // names there are.
    const int64_t pick = ctx.modules().get<FlyTextUtil>().random(1, static_cast<int64_t>(list.size()));
    target->playAudioEffect(std::string(list[static_cast<size_t>(pick - 1)]));
}

int64_t BaseHitPlayer::getHitFlyEffect() {
    // One of a run of effect ids is drawn, so flung bodies do not all show the same one.
    return ctx().modules().get<FlyTextUtil>().random(kHitFlyEffectMin, kHitFlyEffectMax);
}

// ---- texts

void BaseHitPlayer::showHurt(const Record& record, LivethingType casterType, LivethingVo* targetVo,
                             const Result& result, Delays delays, FlyTextType style, bool hand) {
    // Settles one amount: it leaves the pending list, a death is prepared if the hit points are
    // used up, and the number is shown whole or split into one strike per delay.
    if (!targetVo || !result) {
        return;
    }
    // A number is shown once: neither the flush nor a member's second call shows it again.
    if (result->shown) {
        return;
    }
    const size_t n = delays.empty() ? 1 : delays.size();
    const FightHurtTypeUtil& types = *services().types;
    // Types that do not touch hit points are never pending or split. Their text comes at once and
    // the delays are not used.
    if (!types.isHPType(result->type)) {
        result->shown = true;
        flyText(record, casterType, *targetVo, result->type, std::abs(result->value), style, hand);
        return;
    }
    if (result->needDelayHurtHp) {
        const bool pending = targetVo->removeDelayHurtHP(result);
        // An amount that is no longer pending has been dealt with elsewhere and is not shown. Full
        // hit points are the exception: healing was not registered then, so its absence from the
        // list says nothing.
        if (!pending && !targetVo->isFullHp()) {
            return;
        }
    }
    result->shown = true;
    // The actor's data already holds the server's value, so 0 here means that the cast killed it.
    // The way it dies is prepared before the text.
    if (targetVo->getHp() <= 0) {
        checkDead(services().scene->getLivethingByID(targetVo->getID(), targetVo->getType()));
    }
    const int64_t v = wholeUp(std::abs(clampAmount(result->value)));
    const auto count = static_cast<int64_t>(n);
    // Splitting needs more points than strikes, so that each strike can show at least 1. An amount
    // of 3 over four delays is shown as one text of 3 at the first delay.
    if (v > count && count > 1) {
        // For 1000 over 4 strikes the share is 250. The strikes start at 238, none is raised above
        // 263 by the draws, and 1000 - 952 = 48 are left to hand out.
        const double share = static_cast<double>(v) / static_cast<double>(count);
        const auto max = static_cast<int64_t>(std::ceil(share * 1.05));
        const auto base = static_cast<int64_t>(std::ceil(share * 0.95));
        int64_t rest = v - base * count;
        mStrikes.assign(n, base);
        if (rest < 0) {
            // Base strikes that add up to more than the damage: the last ones give 1 back each,
            // so that the texts add up to it.
            for (size_t i = n - static_cast<size_t>(-rest); i < n; ++i) {
                --mStrikes[i];
            }
            rest = 0;
        }
        FlyTextUtil& draw = *services().draw;
        int passes = 0;
        while (rest > 0) {
            const auto pick = static_cast<size_t>(draw.random(1, count) - 1);
            // A tenth of the average rest, rounded up and at least 1. A rest of 48 over 4 strikes
            // gives 1.2 and so a step of 2, and the steps shrink with the rest.
            const int64_t step =
                std::max<int64_t>(1, static_cast<int64_t>(
                                         std::ceil(static_cast<double>(rest) / static_cast<double>(count) * 0.1)));
            if (mStrikes[pick] + step <= max) {
                mStrikes[pick] += step;
                rest -= step;
            }
            // A draw can hit a strike that is already full, so the passes are limited. What is
            // left then goes to the last strike, even above the limit, so that the sum stays
            // right.
            if (++passes > kMaxSplitPasses) {
                mStrikes.back() += rest;
                rest = 0;
            }
        }
        double at = 0;
        for (size_t i = 0; i < n; ++i) {
            // Each delay counts from the strike before it: 0.2, 0.1 and 0.1 put the texts at 0.2,
            // 0.3 and 0.4 seconds.
            at += delays[i];
            textAt(at, record, casterType, *targetVo, result->type, mStrikes[i], style, false);
        }
        return;
    }
    // A split kept from an earlier amount must not be taken for this one, which is shown whole.
    mStrikes.clear();
    if (v > 0) {
        textAt(delays.empty() ? 0 : delays.front(), record, casterType, *targetVo, result->type, v, style, hand);
        return;
    }
    // An amount of 0 gives no number, but `showText` can still play the hit effect of a monster's
    // cast that is not the own role's affair.
    flyText(record, casterType, *targetVo, result->type, 0, style, hand);
}

// Shows the text now or after the delay. The delayed form keeps ids instead of pointers, because
// the target may leave the scene and the player may return to its pool before the time is up.
void BaseHitPlayer::textAt(double seconds, const Record& record, LivethingType casterType, LivethingVo& targetVo,
                           int type, int64_t value, FlyTextType style, bool hand) {
    if (seconds <= 0) {
        flyText(record, casterType, targetVo, type, static_cast<double>(value), style, hand);
        return;
    }
    AppContext& context = ctx();
    FightManager& owner = context.modules().get<FightManager>();
    const int64_t targetId = targetVo.getID();
    const LivethingType targetType = targetVo.getType();
    timer().addTimer(
        seconds,
        [&context, self = this, token = lifetimeToken(), number = getPlayNumber(), textLook = look(), record,
         casterType, targetId, targetType, type, value, style, hand] {
            LivethingVo* vo = sceneOf(context).getLivethingVoByID(targetId, targetType);
            if (!vo) {
                return;
            }
            // The token is asked first, since the player may be touched only while it exists. The
            // number and the flag then tell whether it is still playing this cast.
            const bool live = !token.expired() && self->getPlayNumber() == number && !self->mHasReset;
            if (live) {
                self->flyText(record, casterType, *vo, type, static_cast<double>(value), style, hand);
            } else {
                // The player has moved on, so the copied look and freshly fetched modules take its
                // place, and the effect is played without a request.
                showText(context, Services::of(context), textLook, nullptr, record, casterType, *vo, type,
                         static_cast<double>(value), style, hand);
            }
        },
        &owner, 1);
}

void BaseHitPlayer::flyText(const Record& record, LivethingType casterType, LivethingVo& targetVo, int type,
                            double value, FlyTextType style, bool hand) {
    showText(ctx(), services(), look(), this, record, casterType, targetVo, type, value, style, hand);
}

void BaseHitPlayer::showText(AppContext& ctx, const Services& sv, const TextLook& look, BaseHitPlayer* live,
                             const Record& record, LivethingType casterType, const LivethingVo& targetVo, int type,
                             double value, FlyTextType style, bool hand) {
    // While a battle is watched nothing is shown, neither text nor effect nor sound.
    if ((sv.watch && sv.watch->getIsWatchBattle()) || !record) {
        return;
    }
    Livething* actor = sv.scene->getLivethingByID(targetVo.getID(), targetVo.getType());
    if (!actor || !actor->isActived()) {
        return;
    }
    const Request request = live ? live->mSkillEffectRequestVo : nullptr;
    // With a live player the effect goes through its own method, so that a member's replacement is
    // used; otherwise the copied look decides.
    auto hitEffect = [&] {
        if (live) {
            live->playHitEffect(record, request, actor);
        } else {
            playHitEffectWith(ctx, look, record, request, actor, std::nullopt);
        }
    };
    const bool related = live ? live->relatedOf(record) : record->checkAttackerIsRoleRelate(ctx);
    // A hit that is not the own side's and that the rules do not let show a text ends here. A
    // monster's cast still plays its hit effect.
    if (!related && !sv.rules->checkTargetCanFlyText(casterType, targetVo)) {
        if (casterType == LivethingConst::Monster && look.isNeedPlayHitEffect) {
            hitEffect();
        }
        return;
    }
    const FightHurtTypeUtil& types = *sv.types;
    if (types.isHPType(type)) {
        // Checked before shake, effect and sound, so an amount of 0 causes none of them.
        if (value <= 0) {
            return;
        }
        // In this kind of scene the own role's hits show neither number nor shake, effect or
        // sound.
        if (targetVo.isRole() && sv.sceneType && sv.sceneType->isInColosseumDupScene()) {
            return;
        }
        shakeScreenWith(ctx, look.skillId, record, targetVo.getID(), targetVo.getType());
        if (look.isNeedPlayHitEffect) {
            hitEffect();
        }
        if (look.playHitAudio) {
            if (live) {
                live->playSkillHitAudio(actor, hand);
            } else {
                playHitAudioWith(ctx, *sv.skills, look.skillId, record, actor);
            }
        }
        if (actor->isMonster()) {
            actor->playHitEffect(FightConsts::HitEffectType::Hit);
        }
    }
    // Such types get no number, whatever the steps above have already played.
    if (types.isAntiType(type)) {
        return;
    }
    // The start point comes from the record and not from the caster, who may have moved on or
    // left. Unset coordinates count as 0.
    const Vector3 casterPoint{record->attackX.value_or(0), 0, record->attackZ.value_or(0)};
    const Vector3 targetPoint = live ? live->chestOf(*actor) : chestPoint(*actor);
    actor->flyText(casterType, casterPoint, targetPoint, type, wholeUp(value), style);
    if (actor->getType() == LivethingConst::Player && !actor->getVo().getGodShieldIndexList().empty()) {
        actor->playGodShieldHitEffect();
    }
}

void BaseHitPlayer::shakeScreen(int64_t targetId, LivethingType targetType) {
    shakeScreenWith(ctx(), getSkillId().value_or(0), mVo, targetId, targetType);
}

void BaseHitPlayer::shakeScreenWith(AppContext& ctx, int64_t skillId, const Record& record, int64_t targetId,
                                    LivethingType targetType) {
    // Only the own role shakes: asked first, as most texts are on others.
    if (targetType != LivethingConst::Player || !record || !record->attackID || !record->attackType) {
        return;
    }
    SceneManager& scene = sceneOf(ctx);
    // The struck player must be the own role, and the caster must still be in the scene.
    if (!isRoleId(ctx, targetId) || !scene.getLivethingByID(*record->attackID, *record->attackType)) {
        return;
    }
    const SkillBaseVo* base = ctx.modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    const int setting = base ? base->getShakeScreen() : 0;
    if (setting <= 0) {
        return;
    }
    // A setting of 1 shakes only if the fight manager has no mark for the skill yet, and sets that
    // mark. Higher settings shake at each call.
    if (setting == 1) {
        FightManager& fm = ctx.modules().get<FightManager>();
        if (fm.getShakeScreenSkillCache(skillId)) {
            return;
        }
        fm.setShakeScreenSkillCache(skillId);
    }
    if (Livething* target = scene.getLivethingByID(targetId, targetType)) {
        target->shakeScreen(kShakePreset, targetId, targetType);
    }
}

void BaseHitPlayer::checkShowGodShieldEffect(Livething* target) {
    if (target && target->getType() == LivethingConst::Player && !target->getVo().getGodShieldIndexList().empty()) {
        target->playGodShieldHitEffect();
    }
}

// Stores on the target's data how its death is to look, with the caster's start point and, for a
// body flung away, where and how high it flies.
void BaseHitPlayer::checkDead(Livething* target) {
    // A start coordinate of 0 or less counts as no known position, and the target then gets no
    // special death.
    if (!target || !mVo || mVo->attackX.value_or(0) <= 0 || mVo->attackZ.value_or(0) <= 0) {
        return;
    }
    const int64_t skillId = getSkillId().value_or(0);
    LivethingVo& vo = target->getVo();
    DiedEffectParam param;
    param.type = ModelConst::getDiedEffectType(ctx(), skillId, vo);
    const double x = *mVo->attackX;
    const double z = *mVo->attackZ;
    param.attackerPos = Vector3{x, SceneUtil::getSceneHeight(ctx(), x, z), z};
    const FightUtil& rules = ctx().modules().get<FightUtil>();
    if (rules.checkCanPlayHitFly(skillId, vo) && param.type == SkillConst::DiedEffectType::HitFly) {
        // The rules may find no landing point. The fling is then left out, but the effect below is
        // still played.
        if (std::optional<FightUtil::HitFlyPoint> fly = rules.getHitFlyPoint(skillId, param.attackerPos, *target)) {
            DiedEffectParam::Fling fling;
            fling.pos = fly->point;
            fling.dis = fly->distance;
            fling.height = fly->height;
            fling.beKillSkill = skillId;
            param.fling = fling;
        }
        const std::shared_ptr<engine::Node> root = sceneRoot(ctx());
        const std::shared_ptr<engine::Node>& bosom = target->getBosomNode();
        const int64_t effectId = getHitFlyEffect();
        if (root) {
            EffectHandle<FightEffect> effect =
                ctx().modules().get<FightEffectManager>().playEffect(mSkillEffectRequestVo, effectId, root);
            if (effect) {
                const Vector3 world = bosom ? bosom->getWorldPosition() : target->getPosition();
                // The effect hangs on the scene root, so the chest's world position is converted
                // into the root's own space.
                effect.setPosition(root->worldToLocal(world));
                effect.setInheritRotation(true);
            }
        }
    }
    vo.setDiedEffectParam(std::move(param));
}

void BaseHitPlayer::showDeadAction(Livething* /*target*/) {}

// ---- the end

void BaseHitPlayer::setInvalid(bool value) {
    FightPlayer::setInvalid(value);
    mHasInvalid = value;
    // Only schedules the reset, so the player keeps its record until the time is up.
    startReset();
}

void BaseHitPlayer::reset() {
    if (mHasReset) {
        return;
    }
    // Goes first, while the record, the caster and the skill are still set for the member's
    // clean-up.
    resetOwn();
    // Drops the player's own timers, so that no step of the cast runs in the middle of the
    // clean-up below.
    TimerPlayer::reset();
    removeSkillEffect();
    stopEffect();
    if (mVo) {
        // What was never shown is shown now; its hit effects have no slot any more.
        const Record record = mVo;
        SceneManager& scene = sceneOf(ctx());
        const FightHurtTypeUtil& types = hurtTypes(ctx());
        const LivethingType casterType = mAttackerType.value_or(LivethingConst::Player);
        for (FightHurtVo& entry : record->hurtList) {
            LivethingVo* vo = scene.getLivethingVoByID(entry.id, entry.type);
            if (!vo) {
                continue;
            }
            for (const Result& result : entry.hurt_result_list) {
                // Only delayed amounts of hit-point types have to be settled here. `showHurt`
                // itself leaves out those already shown, so nothing appears twice.
                if (!result || !result->needDelayHurtHp || !types.isHPType(result->type)) {
                    continue;
                }
                // Healing on an actor with full hit points was possibly never pending, and this
                // late it is not worth a text.
                if (!types.isDeductHPType(result->type) && vo->isFullHp()) {
                    continue;
                }
                showHurt(record, casterType, vo, result, {}, mFlyTextType);
            }
        }
    }
    // Read before `clearSkillId`, as the pool is told the skill. The record is let go only after
    // the loop above has used it.
    const int64_t skillId = getSkillId().value_or(0);
    mVo.reset();
    mWeaponModelId.reset();
    mAttackerType.reset();
    mAttacker.reset();
    // Set before the player is given back, so that a second reset from there ends at the first
    // check.
    mHasReset = true;
    mHasInvalid = true;
    // Guarded callbacks of this cast do nothing from now on.
    nextPlayNumber();
    giveBack(skillId);
    clearSkillId();
}

void BaseHitPlayer::giveBack(int64_t skillId) { ctx().modules().get<FightManager>().returnHitPlayer(this, skillId); }

void BaseHitPlayer::stopEffect() { stopEffectOwn(); }

void BaseHitPlayer::addSkillEffectApply() {
    FightEffectManager& effects = ctx().modules().get<FightEffectManager>();
    mSkillEffectRequestVo = effects.createRequest();
    if (mVo) {
        // A cast without a caster id is entered under 0, and one without a kind as a player's.
        mSkillEffectRequestVo->setCasterId(mVo->attackID.value_or(0));
        mSkillEffectRequestVo->setAttackType(mVo->attackType.value_or(LivethingConst::Player));
    }
    effects.addPlaySkillEffect(mSkillEffectRequestVo);
}

void BaseHitPlayer::removeSkillEffect() {
    if (mSkillEffectRequestVo) {
        // Marked as ended before it is let go, because others may hold the request too.
        mSkillEffectRequestVo->setIsEnd(true);
        mSkillEffectRequestVo.reset();
    }
}

int BaseHitPlayer::getWeaponType() const {
    const Livething* caster = mAttacker.get();
    if (!caster) {
        return 0;
    }
    const LivethingVo& vo = caster->getVo();
    // The type is derived from the model shown in the right hand. The left hand's model counts
    // only if that gives none.
    const int right = ModelConst::getWeaponTypeByWeaponModelId(vo.getShowRightWeaponModelId());
    return right > 0 ? right : ModelConst::getWeaponTypeByWeaponModelId(vo.getShowLeftWeaponModelId());
}

// Fills the groups for members that show a cast in several strikes, one group per `index`.
void BaseHitPlayer::splitHurtList() {
    if (!mVo) {
        return;
    }
    SceneManager& scene = sceneOf(ctx());
    for (FightHurtVo& entry : mVo->hurtList) {
        if (!scene.getLivethingVoByID(entry.id, entry.type)) {
            continue;
        }
        // The map sorts by `index`, so the groups come in rising order whatever the packet's order
        // was. Amounts with the indexes 1, 0 and 1 give the groups {1} and {0, 2}, and empty
        // entries are left out.
        std::map<int, std::vector<size_t>> groups;
        for (size_t i = 0; i < entry.hurt_result_list.size(); ++i) {
            if (entry.hurt_result_list[i]) {
                groups[entry.hurt_result_list[i]->index].push_back(i);
            }
        }
        // Emptied first, so that a second call does not add the same groups again.
        entry.hurt_result_group_list.clear();
        for (auto& [index, list] : groups) {
            entry.hurt_result_group_list.push_back(std::move(list));
        }
    }
}
