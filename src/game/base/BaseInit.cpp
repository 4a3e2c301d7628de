#include "game/base/BaseInit.h"

#include "core/ui/UIList.h"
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
}

} // namespace BaseInit
