#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/effect/UIEffectBaseVo.h"

namespace engine {
class Widget;
}

// Effects of the `uieffect` table played as child widgets of a widget. A once-playing effect
// removes itself when it finishes and goes when the window that holds it closes; a looping
// one belongs to its caller.
class UIEffectManager : public Lifetime {
public:
    static constexpr const char* kEffectTypeParam = "effectType";

    UIEffectManager();
    ~UIEffectManager();
    UIEffectManager(const UIEffectManager&) = delete;
    UIEffectManager& operator=(const UIEffectManager&) = delete;

    // The new effect widget under the parent; a missing row or parent is an error.
    std::shared_ptr<engine::Widget> play(int64_t effectId, const std::shared_ptr<engine::Widget>& parent);
    // Removes an effect widget made by `play` before the engine's next update.
    void dispose(const std::shared_ptr<engine::Widget>& effect);
    // The row; a missing one is an error.
    const UIEffectBaseVo& getEffectBaseVo(int64_t effectId);

private:
    void parseConfig();

    std::unordered_map<int64_t, UIEffectBaseVo> mConfigDic;
    bool mParsed = false;
};
