#include "game/tip/TipInit.h"

#include "core/ui/UIList.h"
#include "game/tip/view/AlertView.h"

namespace TipInit {

// A modal box on the tip layer: a click beside it does nothing.
void registerViews(UIList& list) {
    list.add<AlertView>("AlertView", UIRow::of("game/tip/view/AlertView", UIDefine::MODAL, UIDefine::UI_ORDER_TIP));
}

} // namespace TipInit
