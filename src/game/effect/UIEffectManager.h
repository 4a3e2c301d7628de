#pragma once
#include <string_view>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"
#include "game/effect/UIEffectBaseVo.h"

// Effects of the `uieffect` table played as child widgets of a widget. A once-playing effect
// removes itself when it finishes and goes when the window that holds it closes; a looping
// one belongs to its caller.
class UIEffectManager : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "UIEffectManager";
    static constexpr const char* kEffectTypeParam = "effectType";

    UIEffectManager();
    ~UIEffectManager();
    UIEffectManager(const UIEffectManager&) = delete;
    UIEffectManager& operator=(const UIEffectManager&) = delete;

    // The new effect widget under the parent; a missing row or parent is an error.
    std::shared_ptr<engine::Widget> play(int64_t effectId, const std::shared_ptr<engine::Widget>& parent);
    // Removes an effect widget made by `play` before the engine's next update.
    void dispose(const std::shared_ptr<engine::Widget>& effect);
    // Disposes the effect through the service while it still lives and forgets it. At shutdown
    // the services go before the windows: the effect then goes with its widget.
    static void disposeIfLive(std::shared_ptr<engine::Widget>& effect);
    // The row; a missing one is an error.
    const UIEffectBaseVo& getEffectBaseVo(int64_t effectId);
    // The scale that makes the effect cover a widget of that size: the size over the row's.
    engine::Vector2 getScale(int64_t effectId, double width, double height);

    // The once-playing effects still alive under the window's widgets.
    size_t trackedCount(const View* window) const;

private:
    void parseConfig();
    void track(View& window, const std::shared_ptr<engine::Widget>& effect);
    void untrack(const View* window, const engine::Widget* effect);
    void onViewCloseHandler(const ViewTargetRecord& record);

    std::unordered_map<int64_t, UIEffectBaseVo> mConfigDic;
    bool mParsed = false;
    std::unordered_map<const View*, std::vector<std::weak_ptr<engine::Widget>>> mViewDic;
};
