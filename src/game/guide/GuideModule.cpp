#include "core/global/FeatureRegistry.h"
#include "game/guide/GuideController.h"
#include "game/guide/TaskDupGuideController.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/ForceGuideView.h"
#include "game/guide/view/Guide.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/guide/view/GuideView.h"

void registerGuide(FeatureRegistry& r) {
    r.model<GuideManager>();
    r.controller<Guide>();
    r.controller<GuideController>();
    r.controller<TaskDupGuideController>();
    // The highlight hangs on its target; its own root holds only the templates.
    // The arrow box and the highlight hang on their target and draw in its window; only the
    // arrow windows' touch areas and the mask draw in the layer above every feature window. A
    // new step always makes a fresh show, so the five stay cached.
    r.view<GuideEffectView>(UIRow::of("game/guide/view/GuideEffectView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<GuideLeftView>(UIRow::of("game/guide/view/GuideLeftView", UIDefine::NONE, UIDefine::UI_ORDER_MAX));
    r.view<GuideRightView>(UIRow::of("game/guide/view/GuideRightView", UIDefine::NONE, UIDefine::UI_ORDER_MAX));
    r.view<GuideSingleBossView>(
        UIRow::of("game/guide/view/GuideSingleBossView", UIDefine::NONE, UIDefine::UI_ORDER_MAX));
    r.view<ForceGuideView>(UIRow::of("game/guide/view/ForceGuideView", UIDefine::NONE, UIDefine::UI_ORDER_MAX));
}
