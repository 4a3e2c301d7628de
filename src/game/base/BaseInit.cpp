#include "game/base/BaseInit.h"

#include "core/ui/UIList.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/base/view/MaskView.h"

namespace BaseInit {

void registerViews(UIList& list) {
    // The mask sits above everything and survives the closing of all windows, so the input
    // switch and the mask never disagree.
    list.add<MaskView>("MaskView",
                       UIRow::of("game/base/view/MaskView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    // The floating texts lie below the HUD and every window.
    list.add<FlyTextLayer>(FlyTextLayer::NAME,
                           UIRow::of("game/base/view/FlyTextLayer", UIDefine::NONE, UIDefine::UI_BOTTOM_FLY_TEXT));
}

} // namespace BaseInit
