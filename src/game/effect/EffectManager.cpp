/*
 * Turns effect ids or file paths into engine effects attached to a node. An id is looked up in the
 * table records, which are parsed on the first lookup, and its row gives the resource path and the
 * auto-dispose flag. Creation by id ends in creation by path, which swaps in the empty effect when
 * the package check fails, then attaches and resets the result. Wrappers come from the object pool
 * and go back to it if their creation fails.
 */
#include "game/effect/EffectManager.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/URLManager.h"
#include "game/subpackage/SubPackageManager.h"

// The pointer refers into mConfigDic and is null for an unknown id, so callers test it before
// reading the row.
const EffectBaseVo* EffectManager::getEffectBaseVo(int64_t id) {
    if (!mParsed) {
        parseConfig();
    }
    auto it = mConfigDic.find(id);
    return it == mConfigDic.end() ? nullptr : &it->second;
}

void EffectManager::parseConfig() {
    // Keys written as text count by their number.
    ConfigManager::forEachRow("effect", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key has no numeric form are skipped. If two keys give the same number, the
        // row visited last replaces the earlier one.
        if (auto id = key.asNumber()) {
            mConfigDic.insert_or_assign(*id, EffectBaseVo(*id, row));
        }
    });
    // Set after the walk, so an exception during parsing leaves the table to be read again at the
    // next request. A table without rows still counts as parsed.
    mParsed = true;
}

NormalEffectHandle EffectManager::play(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async) {
    NormalEffectHandle effect = createNormalEffect(id, parent, async);
    effect.play();
    return effect;
}

NormalEffectHandle EffectManager::createNormalEffect(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                     bool async) {
    ObjectPool& pool = mCtx.modules().get<ObjectPool>();
    NormalEffect& effect = pool.getObject<NormalEffect>();
    bool created = false;
    try {
        created = effect.create(*this, id, parent, async);
    } catch (...) {
        // The wrapper was already taken from the pool, so it is returned before the error travels
        // on.
        pool.freeObject(effect);
        throw;
    }
    // An uncreated wrapper has no user: it goes straight back.
    if (!created) {
        pool.freeObject(effect);
        return {};
    }
    return NormalEffectHandle(effect);
}

std::shared_ptr<engine::Effect> EffectManager::createEffectCache(int64_t id,
                                                                 const std::shared_ptr<engine::Node>& parent,
                                                                 bool async) {
    const EffectBaseVo* vo = getEffectBaseVo(id);
    // Must come before the row is dereferenced for its path and flag below.
    GAME_ASSERT(vo != nullptr, "无法播放一个配置表不存在的特效：" + numberToText(id));
    GAME_ASSERT(parent != nullptr, "无法在一个空节点上播放特效");
    return createEffect(URLManager::getEffectURL(vo->getRes()), parent, vo->getAutoDispose(), async);
}

std::shared_ptr<engine::Effect> EffectManager::createEffect(const std::string& path,
                                                            const std::shared_ptr<engine::Node>& parent,
                                                            bool autoDispose, bool async) {
    GAME_ASSERT(parent != nullptr, "无法在一个空节点上播放特效");
    const bool present = mCtx.modules().get<SubPackageManager>().checkResExits(path, "Effect").first;
    // From here on the code works with the path really used, so the load statistics and the error
    // text name the substitute when one was taken.
    const std::string used = present ? path : std::string(kEmptyEffect);
    auto effect = mCtx.engine().effects().create(used, autoDispose ? 1 : 0, async);
    GAME_ASSERT(effect != nullptr, "创建特效失败，资源不存在或者格式不正确需要重新发布：\n【" + used + "】");
    parent->addChild(effect);
    mCtx.modules().get<ResourceLoadStatics>().load(ResourceType::SceneEffect, used);
    effect->setInheritScale(true);
    effect->setScale(1);
    effect->setInheritRotation(true);
    effect->setRotation({});
    effect->stopAllActions();
    effect->setAlpha(1);
    // This is the default level; FightEffect::create replaces it for casts that are not the own
    // character's.
    effect->setLoadLevel(2);
    return effect;
}

void EffectManager::preloadEffect(int64_t id) {
    const EffectBaseVo* vo = getEffectBaseVo(id);
    GAME_ASSERT(vo != nullptr, "无法播放一个配置表不存在的特效：" + numberToText(id));
    mCtx.engine().effects().preload(URLManager::getEffectURL(vo->getRes()));
}

void EffectManager::removeEffectFromParent(const std::shared_ptr<engine::Node>& parent, std::string_view path) {
    if (!parent) {
        return;
    }
    // Collected first, so that the removals never disturb the walk.
    std::vector<std::shared_ptr<engine::Node>> found;
    for (const auto& child : parent->getChildren()) {
        // The kind test has to precede the cast below, since children may be nodes of other kinds.
        if (child->targetKind() != engine::ActionTarget::Kind::Effect) {
            continue;
        }
        if (path.empty() || static_cast<const engine::Effect&>(*child).getResName() == path) {
            found.push_back(child);
        }
    }
    for (const auto& child : found) {
        // An earlier removal in this loop may already have detached this child.
        if (child->getParent()) {
            child->removeFromParent();
        }
    }
}
