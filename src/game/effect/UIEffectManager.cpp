/*
 * Turns a `uieffect` row into an engine widget under a given parent and ties once-playing effects
 * to the window around it. play looks up the row, which loads the table on first use, builds an
 * effect view or a skeleton, and hands a once-playing one to track. mViewDic then lists the
 * effects of each window until the widget is destroyed or the window closes, whichever comes
 * first. The lists hold weak references, so they never keep a widget alive.
 */
#include "game/effect/UIEffectManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/ViewOfWidget.h"
#include "core/common/ScriptError.h"
#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/ui/EffectWidget.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "game/event/Event.h"
#include "game/scene/URLManager.h"

UIEffectManager::UIEffectManager() = default;
UIEffectManager::~UIEffectManager() = default;

const UIEffectBaseVo& UIEffectManager::getEffectBaseVo(int64_t effectId) {
    // The table is read once, at the first lookup; later lookups use the parsed rows.
    if (!mParsed) {
        parseConfig();
    }
    auto it = mConfigDic.find(effectId);
    if (it == mConfigDic.end()) {
        std::string text = "无法播放一个UI特效：【";
        text += numberToText(effectId);
        text += "】";
        // The return below relies on error not coming back, since there is no row to refer to.
        error(text);
    }
    return it->second;
}

engine::Vector2 UIEffectManager::getScale(int64_t effectId, double width, double height) {
    const UIEffectBaseVo& vo = getEffectBaseVo(effectId);
    // A row of 100 by 50 shown over a widget of 200 by 150 gives 2 and 3; the axes are
    // independent, so proportions may change.
    return {width / vo.getWidth(), height / vo.getHeight()};
}

void UIEffectManager::parseConfig() {
    ConfigManager::forEachRow("uieffect", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key is not a number are skipped.
        if (auto id = key.asNumber()) {
            mConfigDic.insert_or_assign(*id, UIEffectBaseVo(*id, row));
        }
    });
    mParsed = true;
}

// The row is checked before the parent, so an unknown id is reported first when both are wrong.
std::shared_ptr<engine::Widget> UIEffectManager::play(int64_t effectId, const std::shared_ptr<engine::Widget>& parent) {
    const UIEffectBaseVo& vo = getEffectBaseVo(effectId);
    GAME_ASSERT(parent != nullptr, "无法在一个空的Widget播放特效:" + numberToText(effectId));
    bool once = !vo.getIsLoop();
    AppContext& ctx = AppContext::current();
    engine::ResourceCache& cache = ctx.engine().resources();
    std::shared_ptr<engine::EffectWidget> effect;
    if (vo.getCreateType() == static_cast<int>(UIEffectBaseVo::CreateType::Editor)) {
        auto view = engine::EffectView::create(std::string(vo.getRes()));
        parent->addChild(view);
        std::string path = URLManager::getUIEffectURLByEditor(vo.getRes());
        view->setLoop(vo.getIsLoop());
        view->setRemoveOnComplete(once);
        // Both branches set this mark, and dispose refuses a widget without it.
        view->setParam(kEffectTypeParam, int64_t(vo.getCreateType()));
        view->setEffectFile(cache.acquire(engine::ResourceKind::Effect, path));
        ctx.modules().get<ResourceLoadStatics>().load(ResourceType::UIEffect, path);
        effect = view;
    } else {
        auto skeleton = engine::SkeletonAnimation::create();
        skeleton->setParam(kEffectTypeParam, int64_t(vo.getCreateType()));
        skeleton->init();
        parent->addChild(skeleton);
        std::string folder = URLManager::getUIEffectURLBySpines(vo.getRes());
        // The atlas and the json are expected side by side in the folder named by the row's
        // resource.
        std::string atlas = folder + "/skeleton.atlas";
        skeleton->setRemoveOnComplete(once);
        skeleton->start(cache.acquire(engine::ResourceKind::Skeleton, folder + "/skeleton.json"), atlas, {},
                        vo.getIsLoop());
        ctx.modules().get<ResourceLoadStatics>().load(ResourceType::UIEffect, atlas);
        effect = skeleton;
    }
    if (once) {
        // A parent outside any window gives null here; the effect then plays untracked and goes
        // when it finishes or with its parent.
        if (View* window = viewOfWidget(*parent)) {
            track(*window, effect);
        }
    }
    return effect;
}

void UIEffectManager::track(View& window, const std::shared_ptr<engine::Widget>& effect) {
    window.addEventListener<&UIEffectManager::onViewCloseHandler>(Event::UI_CLOSE, this);
    mViewDic[&window].push_back(effect);
    // The cast holds because play, the only caller, passes an EffectWidget.
    auto* effectWidget = static_cast<engine::EffectWidget*>(effect.get());
    // The widget can outlive this manager, so the token is tested before `this` is touched. The
    // window and widget pointers serve only as identities for the lookup and are not dereferenced.
    effectWidget->onDestroyed([this, token = lifetimeToken(), key = &window, effectWidget] {
        if (!token.expired()) {
            untrack(key, effectWidget);
        }
    });
}

void UIEffectManager::untrack(const View* window, const engine::Widget* effect) {
    auto it = mViewDic.find(window);
    if (it == mViewDic.end()) {
        return;
    }
    // The widget is being destroyed: its weak references have expired already.
    std::erase_if(it->second, [&](const std::weak_ptr<engine::Widget>& w) {
        auto live = w.lock();
        return !live || live.get() == effect;
    });
    // The last effect takes the window's key with it, so no key stays behind for a window that may
    // be gone.
    if (it->second.empty()) {
        mViewDic.erase(it);
    }
}

void UIEffectManager::onViewCloseHandler(const ViewTargetRecord& record) {
    auto it = mViewDic.find(record.target);
    if (it == mViewDic.end()) {
        return;
    }
    // The list is moved out and its entry erased before disposing, so an untrack call from a
    // destroyed widget finds no entry and cannot change the list being walked.
    std::vector<std::weak_ptr<engine::Widget>> effects = std::move(it->second);
    mViewDic.erase(it);
    for (const auto& w : effects) {
        if (auto effect = w.lock()) {
            dispose(effect);
        }
    }
}

size_t UIEffectManager::trackedCount(const View* window) const {
    auto it = mViewDic.find(window);
    return it == mViewDic.end() ? 0 : it->second.size();
}

// Takes the caller's own pointer and clears it even when the context, the modules or the manager
// are gone; in that case the widget stays with its parent.
void UIEffectManager::disposeIfLive(std::shared_ptr<engine::Widget>& effect) {
    if (!effect) {
        return;
    }
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (UIEffectManager* effects = modules ? modules->find<UIEffectManager>() : nullptr) {
        effects->dispose(effect);
    }
    effect.reset();
}

void UIEffectManager::dispose(const std::shared_ptr<engine::Widget>& effect) {
    // A null widget or one not made by play is only logged and left as it is.
    if (!effect || !effect->hasParam(kEffectTypeParam)) {
        log_error("请使用UIEffectManager来创建，释放ui特效");
        return;
    }
    AppContext::current().engine().uiSystem().releaseLater(effect);
}
