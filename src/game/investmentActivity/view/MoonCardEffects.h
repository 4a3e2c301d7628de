#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Widget.h"

// Plays a claim or wish effect on the anchor, disposed when it finishes. When a currency bar has
// stored its tavrin-coin position, the effect's gems are steered there and the end element is
// placed on it; answers whether it was steered.
struct GemEffect {
    std::shared_ptr<engine::Widget> effect;
    bool steered = false;
};
GemEffect playGemEffect(int64_t effectId, const engine::Widget::Ptr& anchor, const char* endElement);
