#include "core/global/FeatureRegistry.h"
#include "game/guide/GuideController.h"
#include "game/guide/TaskDupGuideController.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideEffectView.h"

void registerGuide(FeatureRegistry& r) {
    r.model<GuideManager>();
    r.controller<Guide>();
    r.controller<GuideController>();
    r.controller<TaskDupGuideController>();
    // The highlight hangs on its target; its own root holds only the templates.
    r.view<GuideEffectView>(UIRow::of("game/guide/view/GuideEffectView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
}
