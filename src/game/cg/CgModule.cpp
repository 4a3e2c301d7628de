/*
 * Puts the start-up video's controller and its window, uncached and in the tip order, into the
 * registry.
 */
#include "core/global/FeatureRegistry.h"
#include "game/cg/CgController.h"
#include "game/cg/view/CgView.h"

void registerCg(FeatureRegistry& r) {
    r.controller<CgController>();
    // Played at most once per run.
    UIRow cg = UIRow::of("game/cg/view/CgView", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    cg.disableCache = true;
    r.view<CgView>(std::move(cg));
}
