#include "core/global/FeatureRegistry.h"
#include "game/base/view/FlyText.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/base/view/MaskView.h"
#include "game/base/view/TaskHudView.h"

void registerBase(FeatureRegistry& r) {
    // The mask sits above everything and survives the closing of all windows, so the input
    // switch and the mask never disagree.
    r.view<MaskView>(UIRow::of("game/base/view/MaskView", UIDefine::TOP_MASK_ALL, UIDefine::UI_ORDER_MAX));
    // The floating texts lie below the HUD and every window.
    r.view<FlyTextLayer>(UIRow::of("game/base/view/FlyTextLayer", UIDefine::NONE, UIDefine::UI_BOTTOM_FLY_TEXT));
    r.publish(std::make_unique<FlyTextPool>());
    // The faction base's panel, until an activity's panel takes its place.
    r.view<TaskHudView>(UIRow::of("game/base/view/TaskHudView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
}
