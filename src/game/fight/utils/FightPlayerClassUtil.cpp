/*
 * Finds the player class for a skill in two steps: the skill's row in `PlayerDefine` gives a text,
 * and the text gives a class name for the registry. Attack and hit share `lookup` with separate
 * caches, while sing skills come from a small fixed table filled by `checkInit`.
 */
#include "game/fight/utils/FightPlayerClassUtil.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/model/SkillManager.h"

void FightPlayerClassUtil::checkInit() {
    if (mInited) {
        return;
    }
    mInited = true;
    mAttackCache.clear();
    mHitCache.clear();
    mSingCache = {{SingSkillId, "SingSkill_602019"}};
}

const FightPlayerClassUtil::PlayerClass* FightPlayerClassUtil::getAttackPlayerClass(int64_t skillId) {
    return lookup(skillId, true, mAttackCache);
}

const FightPlayerClassUtil::PlayerClass* FightPlayerClassUtil::getHitPlayerClass(int64_t skillId) {
    return lookup(skillId, false, mHitCache);
}

const FightPlayerClassUtil::PlayerClass* FightPlayerClassUtil::getSingSkillPlayerClass(int64_t skillId) {
    checkInit();
    // A skill outside the table is an ordinary null, but a listed name that is not registered
    // fails the assertion in `get`.
    auto it = mSingCache.find(skillId);
    if (it == mSingCache.end()) {
        return nullptr;
    }
    return &mCtx.modules().get<FightPlayerClassRegistry>().get(it->second);
}

const FightPlayerClassUtil::PlayerClass* FightPlayerClassUtil::lookup(int64_t skillId, bool attack, Cache& cache) {
    checkInit();
    const bool warrior =
        mCtx.modules().get<SkillManager>().isNormalSkillWithCareer(skillId, LivethingConst::Career::Warrior);
    // Warrior normal attacks all use one key for both the row and the cache, so the first one
    // resolves the class for the others.
    const int64_t key = warrior ? WarriorNormalKey : skillId;
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    std::string_view text;
    const auto& players = mCtx.modules().get<PlayerDefine>().Players;
    if (auto row = players.find(key); row != players.end()) {
        text = attack ? row->second.attack : row->second.hit;
    }
    // "0" is no player of the kind, on the warrior road too; asked again next time.
    if (text == "0") {
        return nullptr;
    }
    std::string name;
    // A missing row and an empty text both mean the base class; the text "1042" gives
    // "AttackPlayer_1042" or "HitPlayer_1042".
    if (text.empty()) {
        name = attack ? "BaseAttackPlayer" : "BaseHitPlayer";
    } else {
        name = std::string(attack ? FightPlayerClassRegistry::AttackPrefix : FightPlayerClassRegistry::HitPrefix);
        name += text;
    }
    const PlayerClass* cls = &mCtx.modules().get<FightPlayerClassRegistry>().get(name);
    // The cached pointer leads into the registry's map, whose entries do not move when others are
    // added; it holds as long as the entry is kept there.
    cache.emplace(key, cls);
    return cls;
}
