#include "game/debug/DebugInit.h"

#include "core/ui/UIList.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/debug/view/ScriptErrorView.h"

namespace DebugInit {

// Both stay above every window and through a return to login: the button for the whole
// run, the error report until its own close button is used.
void registerViews(UIList& list) {
    UIRow button;
    button.filename = "game/debug/view/DebugBtnView";
    button.style = UIDefine::TOP_MASK_ALL;
    button.order = UIDefine::UI_ORDER_MAX;
    list.add<DebugBtnView>("DebugBtnView", std::move(button));

    UIRow error;
    error.filename = "game/debug/view/ScriptErrorView";
    error.style = UIDefine::TOP_MASK_ALL;
    error.order = UIDefine::UI_ORDER_MAX;
    list.add<ScriptErrorView>("ScriptErrorView", std::move(error));
}

} // namespace DebugInit
