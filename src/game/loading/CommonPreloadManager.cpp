/*
 * Loads avatars, effects and imagesets early and keeps references to the avatars and effects so
 * that they stay loaded. The start-up methods only append steps, and the loading happens when the
 * runner executes them; the other methods load at once. Avatars and effects are held in maps keyed
 * by path, where loading a path again replaces its entry. Tutorial resources are also queued with
 * an expiry, and each new tutorial request first lets go of old ones.
 */
#include "game/loading/CommonPreloadManager.h"

#include <optional>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "game/effect/EffectManager.h"
#include "game/role/PlayerVo.h"
#include "game/scene/ModelManager.h"
#include "game/scene/URLManager.h"

namespace {

struct AvatarGroup {
    const char* folder;
    std::vector<const char*> names; // the 1000s first, then the 2000s
};

// The create-role screen's heads, hair, upper and lower bodies and weapons.
const AvatarGroup kCreateRoleAvatars[] = {
    {"node", {"h_1301", "h_1305", "h_1308", "m_1301", "h_2301", "h_2306", "h_2308"}},
    {"node", {"h_1401", "h_1402", "h_1408", "h_2402", "h_2412", "h_2421"}},
    {"character", {"h_1105", "h_1101", "h_1103", "h_1108", "h_2120", "h_2106", "h_2102", "h_2116_01"}},
    {"character", {"h_1213", "h_1201", "h_1203", "h_1210", "h_2219", "h_2209", "h_2202", "h_2201"}},
    {"node", {"h_3101", "h_3701", "h_3401"}},
};

const char* const kCreateRoleEffects[] = {
    "effect/bin/weapon/fx_weapon_3701_001.effect",
    "effect/bin/weapon/fx_weapon_3701_002.effect",
    "effect/bin/weapon/fx_weapon_3401_001.effect",
    "effect/bin/weapon/fx_weapon_3401_002.effect",
};

// The name serves as both directory and file: "node" and "h_1301" give
// "avatar/node/h_1301/h_1301.avatar".
std::string avatarPath(const char* folder, const char* name) {
    std::string p = "avatar/";
    p += folder;
    p += '/';
    p += name;
    p += '/';
    p += name;
    p += ".avatar";
    return p;
}

} // namespace

// Stores the avatar in mPerloadAvatar itself, whoever calls, whereas loadEffect leaves the storing
// to its caller. Mipmapping is set before the load and is asked for only by the create-role steps.
engine::Avatar::Ptr CommonPreloadManager::loadAvatar(const std::string& path, bool mipmapping) {
    engine::Avatar::Ptr avatar = engine::Avatar::create(mCtx.engine().resources());
    if (mipmapping) {
        avatar->setMipmapping(true);
    }
    avatar->load(path, true);
    avatar->preloadAnimations();
    mPerloadAvatar[path] = avatar;
    return avatar;
}

engine::PreloadEffect::Ptr CommonPreloadManager::loadEffect(const std::string& path) {
    engine::PreloadEffect::Ptr effect = engine::PreloadEffect::create(mCtx.engine().resources());
    effect->load(path);
    return effect;
}

void CommonPreloadManager::preloadImageset(Steps& steps) {
    engine::ResourceCache& res = mCtx.engine().resources();
    // The step runs after this method has returned, so it refers to the engine's resource cache
    // directly, which must outlive the steps.
    steps.push_back(LoadingController::Step::plain([&res] { res.setDefaultFont("fonts/default.ttf"); }));
    steps.push_back(LoadingController::Step::plain([&res] { res.preloadImageset("common2.imageset"); }));
    steps.push_back(LoadingController::Step::plain([&res] { res.preloadImageset("component2.imageset"); }));
}

void CommonPreloadManager::preLoadCreateRoleAvatar(Steps& steps) {
    for (const AvatarGroup& g : kCreateRoleAvatars) {
        for (const char* name : g.names) {
            // The path is built now and moved into the step, but the avatar is loaded only when
            // the step runs. The step holds this manager's pointer, so the manager has to live
            // until then.
            steps.push_back(
                LoadingController::Step::plain([this, path = avatarPath(g.folder, name)] { loadAvatar(path, true); }));
        }
    }
}

void CommonPreloadManager::preLoadCreateRoleEffect(Steps& steps) {
    releasePreLoadEffect();
    for (const char* path : kCreateRoleEffects) {
        steps.push_back(
            LoadingController::Step::plain([this, p = std::string(path)] { mPerloadEffect[p] = loadEffect(p); }));
    }
}

// Loads head, hair, body and leg directly, without steps, so the caller waits for all of them.
void CommonPreloadManager::preLoadRoleAvatar(const PlayerVo& player) {
    const std::optional<ModelVo> parts[] = {
        ModelManager::getHeadModelVo(player.getShowHeadModelId()),
        ModelManager::getHairModelVo(player.getShowHairModelId()),
        ModelManager::getBodyModelVo(player.getShowBodyModelId()),
        ModelManager::getLegModelVo(player.getShowLegModelId()),
    };
    for (const std::optional<ModelVo>& vo : parts) {
        // A part without a record has no path to load.
        std::optional<std::string> path =
            URLManager::getModelURL(vo ? std::optional<std::string>(std::string(vo->getRes())) : std::nullopt);
        if (path) {
            loadAvatar(*path, false);
        }
    }
}

void CommonPreloadManager::preLoadSkillEffect(int64_t career) {
    // The create-role effects share this holder, so they are dropped here as well, along with
    // those of an earlier career.
    releasePreLoadEffect();
    cfg::View table = ConfigManager::getConfig(kSkillEffectTable);
    // The common list comes first, then the career's; a missing one is skipped. A path in both is
    // loaded twice but keeps one entry.
    for (cfg::View list : {table.getTable("common"), table.getTable(career)}) {
        if (!list) {
            continue;
        }
        for (size_t i = 1; i <= list.size(); ++i) {
            std::string path(list.getString(static_cast<int64_t>(i)));
            mPerloadEffect[path] = loadEffect(path);
        }
    }
}

// Uses a holder of its own, so releasePreLoadEffect does not touch these effects; they gather
// until releaseAllNormalEffect. An id without a record loads nothing.
void CommonPreloadManager::preLoadNormalEffect(int64_t effectId) {
    const EffectBaseVo* vo = mCtx.modules().get<EffectManager>().getEffectBaseVo(effectId);
    if (!vo) {
        return;
    }
    std::string path = URLManager::getEffectURL(vo->getRes());
    mNormalPreloadEffect[path] = loadEffect(path);
}

void CommonPreloadManager::preLoadNewBieRes(int64_t taskId) {
    cfg::View row = ConfigManager::getConfig(kNewbieTable, taskId);
    // Comes before the row check, so even a task without resources helps to clear expired entries.
    releaseNewBieRes();
    if (!row) {
        return;
    }
    int64_t now = mCtx.game().getTimer();
    for (size_t i = 1; i <= row.size(); ++i) {
        cfg::View entry = row.getTable(static_cast<int64_t>(i));
        std::string res(entry.getString("res"));
        switch (entry.getInt("type")) {
        case 1:
            // An effect loaded at timer 5000 gets expiry 605000. The hold time is the same for all
            // entries, so appending at the back keeps the oldest at the front, the only place
            // releaseNewBieRes looks.
            mNewbiePreloadEffectList.push_back({loadEffect(res), nullptr, now + kNewbieHoldMs, 1});
            log_warn(">>>>>>>>>>预加载新手特效资源", res);
            break;
        case 2: mNewbiePreloadAvatarList.push_back({nullptr, loadAvatar(res, false), now + kNewbieHoldMs, 2}); break;
        default: break;
        }
    }
}

void CommonPreloadManager::releaseNewBieRes() {
    int64_t now = mCtx.game().getTimer();
    // The comparison is strict: an entry with expiry 605000 is still held at 605000 and can go
    // from 605001 on. With three expired effects, three calls are needed.
    if (!mNewbiePreloadEffectList.empty() && mNewbiePreloadEffectList.front().expiry < now) {
        mNewbiePreloadEffectList.pop_front();
        log_warn(">>>>>>>>>>卸载新手特效资源");
    }
    if (!mNewbiePreloadAvatarList.empty() && mNewbiePreloadAvatarList.front().expiry < now) {
        // Popping the entry would not drop the last reference, since loadAvatar also stored the
        // avatar in mPerloadAvatar; hence the explicit unload, made while the entry can still be
        // reached.
        mNewbiePreloadAvatarList.front().avatar->unload();
        mNewbiePreloadAvatarList.pop_front();
    }
}

CommonPreloadManager& CommonPreloadManager::load(AppContext& ctx) {
    // Ownership passes to the module registry, and the caller gets a reference to the published
    // instance.
    return ctx.modules().publish(std::make_unique<CommonPreloadManager>(ctx));
}
