#include "game/effect/EffectManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/scene/Effect.h"
#include "game/common/URLManager.h"
#include "game/common/util/ResourceLoadStatics.h"
#include "game/effect/NormalEffect.h"

EffectManager::EffectManager() = default;

// The wrappers go first: each takes its effect out of the scene.
EffectManager::~EffectManager() {
    mInUse.clear();
    mFree.clear();
}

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
        if (auto id = key.asNumber()) {
            mConfigDic.insert_or_assign(*id, EffectBaseVo(*id, row));
        }
    });
    mParsed = true;
}

std::shared_ptr<NormalEffect> EffectManager::play(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async) {
    std::shared_ptr<NormalEffect> effect = createNormalEffect(id, parent, async);
    effect->play();
    return effect;
}

std::shared_ptr<NormalEffect> EffectManager::createNormalEffect(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                                bool async) {
    std::shared_ptr<NormalEffect> effect;
    if (mFree.empty()) {
        effect = std::make_shared<NormalEffect>();
    } else {
        effect = std::move(mFree.back());
        mFree.pop_back();
    }
    effect->create(id, parent, async);
    // An uncreated wrapper belongs to its user alone: the pool never hands it to another.
    if (effect->hasCreate()) {
        mInUse.push_back(effect);
    }
    return effect;
}

std::shared_ptr<engine::Effect> EffectManager::createEffectCache(int64_t id,
                                                                 const std::shared_ptr<engine::Node>& parent,
                                                                 bool async) {
    const EffectBaseVo* vo = getEffectBaseVo(id);
    GAME_ASSERT(vo != nullptr, "无法播放一个配置表不存在的特效：" + numberToText(id));
    GAME_ASSERT(parent != nullptr, "无法在一个空节点上播放特效");
    return createEffect(URLManager::getEffectURL(vo->getRes()), parent, vo->getAutoDispose(), async);
}

std::shared_ptr<engine::Effect> EffectManager::createEffect(const std::string& path,
                                                            const std::shared_ptr<engine::Node>& parent,
                                                            bool autoDispose, bool async) {
    AppContext& ctx = AppContext::current();
    auto file = ctx.engine().resources().acquire(engine::ResourceKind::Effect, path, !async);
    auto effect = engine::Effect::create(file, autoDispose ? 1 : 0);
    parent->addChild(effect);
    ctx.modules().get<ResourceLoadStatics>().load(ResourceType::SceneEffect, path);
    effect->setInheritScale(true);
    effect->setScale(1);
    effect->setInheritRotation(true);
    effect->setRotation({});
    effect->stopAllActions();
    effect->setAlpha(1);
    effect->setLoadLevel(2);
    return effect;
}

void EffectManager::freeObject(NormalEffect* effect) {
    auto it = std::find_if(mInUse.begin(), mInUse.end(), [&](const auto& p) { return p.get() == effect; });
    if (it != mInUse.end()) {
        mFree.push_back(std::move(*it));
        mInUse.erase(it);
    }
}
