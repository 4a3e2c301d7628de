#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Forward.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"

// Which class presents a skill: its attack, hit and sing player class, each key resolved once
// and kept. Warrior normal attacks share the classes of key 101.
class FightPlayerClassUtil {
public:
    static constexpr std::string_view kModuleName = "FightPlayerClassUtil";
    using PlayerClass = FightPlayerClassRegistry::PlayerClass;
    static constexpr int64_t WarriorNormalKey = 101;
    static constexpr int64_t SingSkillId = 602019;

    explicit FightPlayerClassUtil(AppContext& ctx) : mCtx(ctx) {}

    void checkInit();
    // The class, or null when the skill has no player of the kind.
    const PlayerClass* getAttackPlayerClass(int64_t skillId);
    const PlayerClass* getHitPlayerClass(int64_t skillId);
    const PlayerClass* getSingSkillPlayerClass(int64_t skillId);

private:
    using Cache = std::unordered_map<int64_t, const PlayerClass*>;
    const PlayerClass* lookup(int64_t skillId, bool attack, Cache& cache);

    AppContext& mCtx;
    bool mInited = false;
    Cache mAttackCache;
    Cache mHitCache;
    std::unordered_map<int64_t, std::string> mSingCache;
};
