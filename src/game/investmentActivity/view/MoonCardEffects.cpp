/*
 * Plays an effect above its anchor and, if the main UI has a gem position, aims the gems at it;
 * the caller gets the widget back and can end it early.
 */
#include "game/investmentActivity/view/MoonCardEffects.h"

#include <array>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/EffectWidget.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"

namespace {
// The gems fly in this order.
constexpr std::array<const char*, 3> kGems{"gem_02", "gem_03", "gem_01"};
constexpr int kAbovePanel = 100;
} // namespace

GemEffect playGemEffect(int64_t effectId, const engine::Widget::Ptr& anchor, const char* endElement) {
    ModulesDefine& modules = AppContext::current().modules();
    GemEffect out;
    out.effect = modules.get<UIEffectManager>().play(effectId, anchor);
    out.effect->setOrder(kAbovePanel);
    if (auto* played = dynamic_cast<engine::EffectWidget*>(out.effect.get())) {
        // The effect stores this callback, so a shared pointer captured here would make it keep
        // itself alive.
        std::weak_ptr<engine::Widget> weak = out.effect;
        played->onCompleted([weak] {
            if (auto e = weak.lock()) {
                // The effect may finish during shutdown, so context, modules and manager are
                // looked up again and each may be null.
                AppContext* ctx = AppContext::currentOrNull();
                ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
                if (UIEffectManager* effects = m ? m->find<UIEffectManager>() : nullptr) {
                    effects->dispose(e);
                }
            }
        });
    }
    // Without a stored position the effect still plays, and steered stays false.
    if (const auto target = modules.get<MainUIManager>().getGemPos()) {
        FlyPropsIconHelper::aimGems(*out.effect, *target, kGems, effectId, endElement);
        out.steered = true;
    }
    return out;
}
