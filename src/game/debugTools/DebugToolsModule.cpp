/*
 * Hands the feature registry what the GM tools consist of: the DebugProtocol name, the controller
 * and four windows.
 */
#include "core/global/FeatureRegistry.h"
#include "game/debugTools/DebugController.h"
#include "game/debugTools/view/DebugAudioView.h"
#include "game/debugTools/view/DebugLogView.h"
#include "game/debugTools/view/DebugView.h"
#include "game/debugTools/view/GmEnterView.h"

// The GM tools' controller and its windows, above every window and through a return to login.
void registerDebugTools(FeatureRegistry& r) {
    r.protocol("DebugProtocol");
    r.controller<DebugController>();
    // The rows of all four windows carry the same mask and the same UI_ORDER_MAX, so the order
    // value alone ranks none of them above another.
    r.view<DebugLogView>(UIRow::of("game/debugTools/view/DebugLogView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    r.view<DebugView>(UIRow::of("game/debugTools/view/DebugView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    r.view<DebugAudioView>(UIRow::of("game/debugTools/view/DebugAudioView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    r.view<GmEnterView>(UIRow::of("game/debugTools/view/GmEnterView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
}
