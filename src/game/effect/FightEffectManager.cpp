/*
 * Decides which skill effects may show and keeps track of those that do. A cast's request is
 * offered to addPlaySkillEffect, which gives it a place in the player, pet or monster list while
 * there is room; effect creation then asks isCanPlaySkillEffect before taking a wrapper from the
 * pool. Wrappers are registered in PlayerIngEffect, and playEndEffect frees a request's place once
 * it has ended and its count is used up. canPlaySkillEffectDic maps a caster to its latest
 * accepted request and has to change together with the lists.
 */
#include "game/effect/FightEffectManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/effect/EffectManager.h"
#include "game/effect/FightEffect.h"
#include "game/effect/MoveEffect.h"
#include "game/effect/RegisteredEffect.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/pool/ObjectPool.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/setting/SettingsManager.h"

using LivethingConst::LivethingType;

namespace {

// The requests' caster ids and types, as the own character's record gives them.
bool isOwnCaster(const SkillEffectRequestVo& request, const RoleManager* role) {
    // Compares the id alone. A caller that needs the caster's type to match as well tests it
    // separately.
    return role && request.getCasterId() && *request.getCasterId() == role->getRoleBaseVo().getID();
}

} // namespace

FightEffectManager::FightEffectManager(AppContext& ctx) : mCtx(ctx) {}

FightEffectManager::~FightEffectManager() = default;

int64_t FightEffectManager::now() const { return mCtx.game().getTimer(); }

// A new request holds no place in a list until addPlaySkillEffect accepts it.
FightEffectManager::Request FightEffectManager::createRequest() {
    Request request = std::make_shared<SkillEffectRequestVo>(*this);
    note(Notice::Kind::Request, request, 0, nullptr);
    return request;
}

// An absent id becomes 0 and an absent type the zero value, so requests lacking both share one
// key.
FightEffectManager::CasterKey FightEffectManager::keyOf(const SkillEffectRequestVo& request) {
    return {request.getCasterId().value_or(0), static_cast<int>(request.getAttackType().value_or(LivethingType{}))};
}

// Null when there is no scene module, when the request lacks its caster id or type, or when the
// scene knows no such caster. The callers treat null as a case of its own.
const LivethingVo* FightEffectManager::recordOf(const SkillEffectRequestVo& request) const {
    const auto* scene = mCtx.modules().find<SceneManager>();
    if (!scene || !request.getCasterId() || !request.getAttackType()) {
        return nullptr;
    }
    return scene->getLivethingVoByID(*request.getCasterId(), *request.getAttackType());
}

bool FightEffectManager::isOwnRole(const LivethingVo* record) const {
    return record && record->getType() == LivethingConst::Player && record->isRole();
}

// An absent owner is not the own character.
bool FightEffectManager::ownerIsRole(const LivethingVo* record) const {
    const LivethingVo* owner = record ? record->getOwnerVo() : nullptr;
    return owner && owner->isRole();
}

FightEffectManager::Request FightEffectManager::getSlotOf(int64_t casterId, LivethingType casterType) const {
    auto it = canPlaySkillEffectDic.find(CasterKey{casterId, static_cast<int>(casterType)});
    return it == canPlaySkillEffectDic.end() ? nullptr : it->second;
}

// A later request of the same caster may have taken over the key. If A was accepted and then B,
// the key leads to B, and dropping A must leave that entry alone; hence the comparison with the
// stored request.
void FightEffectManager::eraseSlot(const Request& request) {
    auto it = canPlaySkillEffectDic.find(keyOf(*request));
    if (it != canPlaySkillEffectDic.end() && it->second == request) {
        canPlaySkillEffectDic.erase(it);
    }
}

// Gives the request a place in the list for its caster's kind, or silently none when that list is
// full. The own character, its pets and its summoned bosses return early: isCanPlaySkillEffect
// lets them through without a place, so they use up none of the budget.
void FightEffectManager::addPlaySkillEffect(const Request& request) {
    if (!request) {
        return;
    }
    const auto* role = mCtx.modules().find<RoleManager>();
    if (isOwnCaster(*request, role) && request->getAttackType() &&
        static_cast<int>(*request->getAttackType()) == role->getRoleBaseVo().getType()) {
        return;
    }
    const LivethingVo* record = recordOf(*request);
    // The monster list is the default, used for monsters, for summoned bosses of others and for
    // casters without a record.
    std::vector<Request>* list = &canPlaySkillEffectMonsterList;
    int count = CAN_PLAY_SKILL_EFFECT_MONSTER;
    if (record) {
        switch (record->getType()) {
        case LivethingConst::Player:
            list = &canPlaySkillEffectPlayerList;
            count = CAN_PLAY_SKILL_EFFECT_PLAYER;
            break;
        case LivethingConst::Monster: break;
        case LivethingConst::Pet:
            if (ownerIsRole(record)) {
                return;
            }
            list = &canPlaySkillEffectPetList;
            count = CAN_PLAY_SKILL_EFFECT_PET;
            break;
        case LivethingConst::SummoBoss:
            if (ownerIsRole(record)) {
                return;
            }
            break;
        default: return;
        }
    }
    // At most one expires per add, and only in the list added to.
    if (!list->empty() && now() - list->front()->getCreateTime() > kRequestExpireMs) {
        Request old = list->front();
        list->erase(list->begin());
        eraseSlot(old);
    }
    // After the limit is lowered, a list may be longer than allowed. With 5 entries and a limit of
    // 3, one expiry leaves 4, and the new request is still turned down.
    if (static_cast<int>(list->size()) < count) {
        list->push_back(request);
        canPlaySkillEffectDic[keyOf(*request)] = request;
    }
}

// Both conditions are needed: a cast may end while its effects still run, and its count may drop
// to 0 while it can still create more.
void FightEffectManager::playEndEffect(const Request& request) {
    if (request && request->getIsEnd() && request->getEffectCount() <= 0) {
        removePlaySkillEffect(request);
    }
}

void FightEffectManager::removePlaySkillEffect(const Request& request) {
    if (!request) {
        return;
    }
    // All three lists are searched, because the caster's record, which chose the list at the time
    // of adding, may have changed or gone since.
    for (auto* list : {&canPlaySkillEffectPlayerList, &canPlaySkillEffectPetList, &canPlaySkillEffectMonsterList}) {
        auto it = std::find(list->rbegin(), list->rend(), request);
        if (it != list->rend()) {
            // A reverse iterator's base points one element further on. For B in [A, B, C], base
            // gives C, and advancing the reverse iterator once first gives B, the element to
            // erase.
            list->erase(std::next(it).base());
            eraseSlot(request);
        }
    }
}

// Applies the player's settings and the global switch, without looking at the budget. The hide
// settings are tried from the broadest to the narrowest.
bool FightEffectManager::getEffectCanPlay(const Request& request) const {
    const LivethingVo* record = request ? recordOf(*request) : nullptr;
    if (const auto* settings = mCtx.modules().find<SettingsManager>()) {
        if (settings->getIsHideSkillEffect()) {
            // With all skill effects hidden, this answer is final: the own character passes
            // without mCanPlayEffect being asked, and a request without a record is refused.
            return isOwnRole(record);
        }
        // Without a record the caster cannot be told to be another player's, so this setting does
        // not hide it.
        if (settings->getIsHideOtherPlayer() && record) {
            const LivethingType type = record->getType();
            if (type == LivethingConst::Player && !record->isRole()) {
                return false;
            }
            if ((type == LivethingConst::Pet || type == LivethingConst::SummoBoss) && !ownerIsRole(record)) {
                return false;
            }
        }
        if (settings->getIsHideNormalMonster() && record && record->getType() == LivethingConst::Monster &&
            !record->getIsBoss()) {
            return false;
        }
    }
    return mCanPlayEffect;
}

// The settings come first, then the caster's visibility, then the exemptions, and the budget lists
// after that. A null request skips everything but the settings, which lets effects outside a cast
// play.
bool FightEffectManager::isCanPlaySkillEffect(const Request& request, std::optional<int>) const {
    if (!getEffectCanPlay(request)) {
        return false;
    }
    if (!request) {
        return true;
    }
    const LivethingVo* record = recordOf(*request);
    // Stands before the exemptions, so a caster with an empty view mask shows no effects even if
    // it is the own character.
    if (record && record->getViewMask() == 0) {
        return false;
    }
    if (isOwnCaster(*request, mCtx.modules().find<RoleManager>()) &&
        request->getAttackType() == LivethingConst::Player) {
        return true;
    }
    if (record && (record->getType() == LivethingConst::Pet || record->getType() == LivethingConst::SummoBoss) &&
        ownerIsRole(record)) {
        return true;
    }
    // The list of the request's own type, not of the record's.
    const std::vector<Request>* list = nullptr;
    switch (request->getAttackType().value_or(LivethingType{})) {
    case LivethingConst::Player: list = &canPlaySkillEffectPlayerList; break;
    case LivethingConst::Monster: list = &canPlaySkillEffectMonsterList; break;
    case LivethingConst::Pet: list = &canPlaySkillEffectPetList; break;
    default: break;
    }
    if (list && std::find(list->begin(), list->end(), request) != list->end()) {
        return true;
    }
    // Monster bosses and summoned bosses play even when their request found no room in a list.
    return record && ((record->getType() == LivethingConst::Monster && record->getIsBoss()) ||
                      record->getType() == LivethingConst::SummoBoss);
}

// Looks for the caster's key, not for this very request, so a request that got no place is still
// counted while another request of the same caster holds one. The own character gets no entry from
// addPlaySkillEffect.
bool FightEffectManager::countFor(const Request& request) {
    return request && canPlaySkillEffectDic.count(keyOf(*request)) != 0;
}

template <class T>
EffectHandle<T> FightEffectManager::make(const Request& request, int64_t effectId,
                                         const std::shared_ptr<engine::Node>& parent, bool async) {
    // Decided once, before creation, and handed to the effect. The entry may be gone by the time
    // of release, and the effect must give back exactly what was taken here.
    const bool counted = countFor(request);
    ObjectPool& pool = mCtx.modules().get<ObjectPool>();
    T& effect = pool.getObject<T>();
    try {
        effect.create(*this, request, effectId, parent, async, counted);
    } catch (...) {
        pool.freeObject(effect);
        throw;
    }
    if (counted) {
        // Added after creation has succeeded, so an exception leaves the count as it was. A count
        // of 2 becomes 3 here, and the release of a counted FightEffect brings it back to 2.
        request->setEffectCount(request->getEffectCount() + 1);
    }
    return EffectHandle<T>(effect);
}

// Refusal is an ordinary outcome here: it gives an empty handle and a Refused notice, not an
// error.
EffectHandle<FightEffect> FightEffectManager::createEffect(const Request& request, int64_t effectId,
                                                           const std::shared_ptr<engine::Node>& parent, bool async) {
    if (!isCanPlaySkillEffect(request)) {
        note(Notice::Kind::Refused, request, effectId, parent);
        return {};
    }
    // EffectManager::createEffectCache treats a missing row as an error, so the row is tested
    // beforehand and its absence becomes a logged refusal.
    if (!mCtx.modules().get<EffectManager>().getEffectBaseVo(effectId)) {
        log_error("can not find the effect " + numberToText(effectId));
        note(Notice::Kind::Refused, request, effectId, parent);
        return {};
    }
    // The own character's effects show with its action.
    if (request && isOwnCaster(*request, mCtx.modules().find<RoleManager>())) {
        async = false;
    }
    EffectHandle<FightEffect> effect = make<FightEffect>(request, effectId, parent, async);
    note(Notice::Kind::Effect, request, effectId, parent);
    return effect;
}

EffectHandle<FightEffect> FightEffectManager::playEffect(const Request& request, int64_t effectId,
                                                         const std::shared_ptr<engine::Node>& parent, bool async) {
    EffectHandle<FightEffect> effect = createEffect(request, effectId, parent, async);
    effect.play(recyleTime);
    // Tested after playing, because play can itself end the use, for instance when skill effects
    // may not play.
    if (effect) {
        note(Notice::Kind::Played, request, effectId, parent);
    }
    return effect;
}

EffectHandle<FightEffect> FightEffectManager::playNormalEffect(const Request& request, int64_t effectId,
                                                               const std::shared_ptr<engine::Node>& parent,
                                                               bool async) {
    return playEffect(request, effectId, parent, async);
}

// Follows the same checks as createEffect, but keeps the caller's async choice for the own
// character too, and announces the result as a projectile.
EffectHandle<MoveEffect> FightEffectManager::createMoveEffect(const Request& request, int64_t effectId,
                                                              const std::shared_ptr<engine::Node>& parent, bool async) {
    if (!isCanPlaySkillEffect(request)) {
        note(Notice::Kind::Refused, request, effectId, parent);
        return {};
    }
    if (!mCtx.modules().get<EffectManager>().getEffectBaseVo(effectId)) {
        log_error("can not find the effect " + numberToText(effectId));
        note(Notice::Kind::Refused, request, effectId, parent);
        return {};
    }
    EffectHandle<MoveEffect> effect = make<MoveEffect>(request, effectId, parent, async);
    note(Notice::Kind::Projectile, request, effectId, parent);
    return effect;
}

void FightEffectManager::addEffect(RegisteredEffect& effect) {
    if (effect.isRegistered()) {
        return;
    }
    // The effect remembers its position, so removal needs no search.
    effect.mRegistryIndex = PlayerIngEffect.size();
    PlayerIngEffect.push_back(&effect);
}

// Fills the gap with the last entry instead of shifting the rest. Removing A from [A, B, C] moves
// C to index 0 and leaves [C, B], so the order of the list means nothing.
void FightEffectManager::removeEffect(RegisteredEffect& effect) {
    if (!effect.isRegistered()) {
        return;
    }
    const size_t at = effect.mRegistryIndex;
    RegisteredEffect* last = PlayerIngEffect.back();
    PlayerIngEffect[at] = last;
    last->mRegistryIndex = at;
    PlayerIngEffect.pop_back();
    // Must follow the index update above: when the effect is itself the last entry, that update
    // writes to the same field.
    effect.mRegistryIndex = RegisteredEffect::kNotRegistered;
}

// Ends every registered effect and then empties the whole budget, in that order, since releasing
// an effect may still look up its request in the lists.
void FightEffectManager::clearAllEffect() {
    ++mClearCount;
    // Stopping an effect removes it from PlayerIngEffect and reorders the rest, so the loop walks
    // a copy.
    std::vector<std::pair<RegisteredEffect*, uint64_t>> snapshot;
    snapshot.reserve(PlayerIngEffect.size());
    for (RegisteredEffect* e : PlayerIngEffect) {
        snapshot.emplace_back(e, e->registeredGeneration());
    }
    for (const auto& [e, generation] : snapshot) {
        // Stopping one effect may end another, and a pooled object may even have begun a new use
        // by then. A changed generation means the use seen in the copy is over.
        if (e->registeredGeneration() == generation) {
            e->stopRegistered();
        }
    }
    // Entries still present are marked unregistered before the list is emptied; otherwise a later
    // removeEffect would use an index into a list that no longer holds them.
    for (RegisteredEffect* e : PlayerIngEffect) {
        e->mRegistryIndex = RegisteredEffect::kNotRegistered;
    }
    PlayerIngEffect.clear();
    canPlaySkillEffectDic.clear();
    canPlaySkillEffectPlayerList.clear();
    canPlaySkillEffectPetList.clear();
    canPlaySkillEffectMonsterList.clear();
}

// Players and pets get the same limit, each for its own list, while the monster limit stays as it
// is. Requests already accepted keep their places; the new limits apply from the next add.
void FightEffectManager::changePlayerSkillEffectCount(int count, int loadLevel) {
    CAN_PLAY_SKILL_EFFECT_PLAYER = count;
    CAN_PLAY_SKILL_EFFECT_PET = count;
    playOtherThingEffectLevel = loadLevel;
}
