#include "game/tip/TipInit.h"

#include "core/ui/UIList.h"
#include "game/tip/view/AlertView.h"

namespace TipInit {

// A modal box on the tip layer: a click beside it does nothing.
void registerViews(UIList& list) {
    UIRow alert;
    alert.filename = "game/tip/view/AlertView";
    alert.style = UIDefine::MODAL;
    alert.order = UIDefine::UI_ORDER_TIP;
    list.add<AlertView>("AlertView", std::move(alert));
}

} // namespace TipInit
