#include "game/debug/DebugInit.h"

#include "core/ui/UIList.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/debug/view/ScriptErrorView.h"

namespace DebugInit {

// Both stay above every window and through a return to login: the button for the whole
// run, the error report until its own close button is used.
void registerViews(UIList& list) {
    list.add<DebugBtnView>("DebugBtnView", UIRow::of("game/debug/view/DebugBtnView", UIDefine::TOP_MASK_ALL,
                                                     UIDefine::UI_ORDER_MAX));
    list.add<ScriptErrorView>("ScriptErrorView", UIRow::of("game/debug/view/ScriptErrorView",
                                                           UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
}

} // namespace DebugInit
