/*
 * Hands out pooled texts on one shared layer, looked up by name at each request, so no pointer to
 * it is kept between calls. Returning a text goes straight to the pool.
 */
#include "game/base/view/FlyTextLayer.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/ui/UI.h"
#include "game/base/view/FlyText.h"

std::shared_ptr<engine::Widget> FlyTextLayer::getLayer() {
    UI& ui = AppContext::current().game().ui();
    View* layer = ui.getOpenedUI(kModuleName);
    if (!layer) {
        layer = ui.open<FlyTextLayer>();
    }
    GAME_ASSERT(layer != nullptr, "the floating-text layer cannot be opened");
    return layer->getUI();
}

std::shared_ptr<FlyText> FlyTextLayer::getItem() { return FlyText::getItem(getLayer()); }

void FlyTextLayer::cache(const std::shared_ptr<FlyText>& item) { FlyText::cache(item); }
