#pragma once
#include <string_view>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/resource/Avatar.h"
#include "engine/resource/PreloadEffect.h"
#include "game/loading/LoadingController.h"

class PlayerVo;

// Loads resources ahead of their first use and holds them loaded: the start-up steps of the
// create-role screen, a player's own look, effects during play and the tutorial's resources.
// A preloaded object stays loaded while a holder references it.
// It lives with the loading runner, whose steps its start-up part adds.
class CommonPreloadManager {
public:
    static constexpr std::string_view kModuleName = "CommonPreloadManager";
    // Makes and publishes the one instance, at its place in the core load.
    static CommonPreloadManager& load(AppContext& ctx);
    using Steps = std::vector<LoadingController::Step>;
    using AvatarHolder = std::map<std::string, engine::Avatar::Ptr, std::less<>>;
    using EffectHolder = std::map<std::string, engine::PreloadEffect::Ptr, std::less<>>;

    static constexpr int64_t kNewbieHoldMs = 600000;
    static constexpr const char* kSkillEffectTable = "preload_skill_effect";
    static constexpr const char* kNewbieTable = "preload";

    // A tutorial resource and until when it is held; kind 1 an effect, 2 an avatar.
    struct NewbieEntry {
        engine::PreloadEffect::Ptr effect;
        engine::Avatar::Ptr avatar;
        int64_t expiry = 0;
        int kind = 0;
    };

    explicit CommonPreloadManager(AppContext& ctx) : mCtx(ctx) {}

    // The start-up steps: 3, 32 and 4 of them.
    void preloadImageset(Steps& steps);
    void preLoadCreateRoleAvatar(Steps& steps);
    // Empties the effect holder at once, before any of its steps runs.
    void preLoadCreateRoleEffect(Steps& steps);

    void preLoadRoleAvatar(const PlayerVo& player);
    void preLoadSkillEffect(int64_t career);
    void releasePreLoadEffect() { mPerloadEffect.clear(); }
    void preLoadNormalEffect(int64_t effectId);
    void releaseAllNormalEffect() { mNormalPreloadEffect.clear(); }
    void preLoadNewBieRes(int64_t taskId);
    // Releases at most the oldest expired entry of each tutorial list.
    void releaseNewBieRes();

    const AvatarHolder& perloadAvatar() const { return mPerloadAvatar; }
    const EffectHolder& perloadEffect() const { return mPerloadEffect; }
    const EffectHolder& normalPreloadEffect() const { return mNormalPreloadEffect; }
    const std::deque<NewbieEntry>& newbiePreloadEffectList() const { return mNewbiePreloadEffectList; }
    const std::deque<NewbieEntry>& newbiePreloadAvatarList() const { return mNewbiePreloadAvatarList; }

private:
    engine::Avatar::Ptr loadAvatar(const std::string& path, bool mipmapping);
    engine::PreloadEffect::Ptr loadEffect(const std::string& path);

    AppContext& mCtx;
    AvatarHolder mPerloadAvatar;
    EffectHolder mPerloadEffect;
    EffectHolder mNormalPreloadEffect;
    std::deque<NewbieEntry> mNewbiePreloadEffectList;
    std::deque<NewbieEntry> mNewbiePreloadAvatarList;
};
