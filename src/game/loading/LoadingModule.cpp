#include "core/global/FeatureRegistry.h"
#include "game/loading/LoadingController.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/view/LoadingView.h"

void registerLoading(FeatureRegistry& r) {
    r.controller<LoadingController>();
    r.model<LoadingManager>();
    // Shown once per run, above the windows the loading steps open, and not worth keeping.
    UIRow loading = UIRow::of("game/loading/view/LoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    loading.disableCache = true;
    r.view<LoadingView>(std::move(loading));
}
