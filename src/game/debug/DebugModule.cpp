#include "core/global/FeatureRegistry.h"
#include "game/debug/model/DebugManager.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/debug/view/ScriptErrorView.h"

void registerDebug(FeatureRegistry& r) {
    r.model<DebugManager>();
    // Both stay above every window and through a return to login: the button for the whole
    // run, the error report until its own close button is used.
    r.view<DebugBtnView>(UIRow::of("game/debug/view/DebugBtnView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    r.view<ScriptErrorView>(
        UIRow::of("game/debug/view/ScriptErrorView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
}
