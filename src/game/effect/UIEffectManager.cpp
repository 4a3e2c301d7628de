#include "game/effect/UIEffectManager.h"

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/ui/EffectWidget.h"
#include "game/common/URLManager.h"
#include "game/common/util/ResourceLoadStatics.h"

UIEffectManager::UIEffectManager() = default;
UIEffectManager::~UIEffectManager() = default;

const UIEffectBaseVo& UIEffectManager::getEffectBaseVo(int64_t effectId) {
    if (!mParsed) {
        parseConfig();
    }
    auto it = mConfigDic.find(effectId);
    if (it == mConfigDic.end()) {
        std::string text = "无法播放一个UI特效：【";
        text += numberToText(effectId);
        text += "】";
        error(text);
    }
    return it->second;
}

void UIEffectManager::parseConfig() {
    ConfigManager::forEachRow("uieffect", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (auto id = key.asNumber()) {
            mConfigDic[*id].parseConfigData(*id, row);
        }
    });
    mParsed = true;
}

std::shared_ptr<engine::Widget> UIEffectManager::play(int64_t effectId, const std::shared_ptr<engine::Widget>& parent) {
    const UIEffectBaseVo& vo = getEffectBaseVo(effectId);
    GAME_ASSERT(parent != nullptr, "无法在一个空的Widget播放特效:" + numberToText(effectId));
    bool once = !vo.getIsLoop();
    AppContext& ctx = AppContext::current();
    engine::ResourceCache& cache = ctx.engine().resources();
    std::shared_ptr<engine::EffectWidget> effect;
    if (vo.getCreateType() == static_cast<int>(UIEffectBaseVo::CreateType::Editor)) {
        auto view = engine::EffectView::create(vo.getRes());
        parent->addChild(view);
        std::string path = URLManager::getUIEffectURLByEditor(vo.getRes());
        view->setLoop(vo.getIsLoop());
        view->setRemoveOnComplete(once);
        view->setParam(kEffectTypeParam, int64_t(vo.getCreateType()));
        view->setEffectFile(cache.acquire(engine::ResourceKind::Effect, path));
        ctx.resourceLoadStatics().load(ResourceType::UIEffect, path);
        effect = view;
    } else {
        auto skeleton = engine::SkeletonAnimation::create();
        skeleton->setParam(kEffectTypeParam, int64_t(vo.getCreateType()));
        skeleton->init();
        parent->addChild(skeleton);
        std::string folder = URLManager::getUIEffectURLBySpines(vo.getRes());
        std::string atlas = folder + "/skeleton.atlas";
        skeleton->setRemoveOnComplete(once);
        skeleton->start(cache.acquire(engine::ResourceKind::Skeleton, folder + "/skeleton.json"), atlas, {},
                        vo.getIsLoop());
        ctx.resourceLoadStatics().load(ResourceType::UIEffect, atlas);
        effect = skeleton;
    }
    return effect;
}

void UIEffectManager::dispose(const std::shared_ptr<engine::Widget>& effect) {
    if (!effect || !effect->hasParam(kEffectTypeParam)) {
        log_error("请使用UIEffectManager来创建，释放ui特效");
        return;
    }
    AppContext::current().engine().uiSystem().releaseLater(effect);
}
