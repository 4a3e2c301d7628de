#include "game/base/BaseInit.h"

#include "core/ui/UIList.h"
#include "game/base/view/MaskView.h"

namespace BaseInit {

// The mask sits above everything and survives the closing of all windows, so the input
// switch and the mask never disagree.
void registerViews(UIList& list) {
    list.add<MaskView>("MaskView",
                       UIRow::of("game/base/view/MaskView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
}

} // namespace BaseInit
