#include "game/base/BaseInit.h"

#include "core/ui/UIList.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/base/view/MaskView.h"

namespace BaseInit {

// The mask sits above everything and survives the closing of all windows, so the input
// switch and the mask never disagree.
void registerViews(UIList& list) {
    UIRow mask;
    mask.filename = "game/base/view/MaskView";
    mask.style = UIDefine::TOP_MASK_ALL;
    mask.order = UIDefine::UI_ORDER_MAX;
    list.add<MaskView>("MaskView", std::move(mask));

    // The floating texts lie below the HUD and every window.
    UIRow flyText;
    flyText.filename = "game/base/view/FlyTextLayer";
    flyText.style = UIDefine::NONE;
    flyText.order = UIDefine::UI_BOTTOM_FLY_TEXT;
    list.add<FlyTextLayer>(FlyTextLayer::NAME, std::move(flyText));
}

} // namespace BaseInit
