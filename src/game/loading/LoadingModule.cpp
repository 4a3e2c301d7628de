#include "core/global/FeatureRegistry.h"
#include "game/loading/LoadingController.h"
#include "game/loading/LoadingManager.h"
#include "game/loading/view/LoadingView.h"
#include "game/loading/view/LoginLoadingView.h"
#include "game/loading/view/SwitchRoleLoadingView.h"
#include "game/loading/view/SwitchSceneLoadingView.h"

void registerLoading(FeatureRegistry& r) {
    r.controller<LoadingController>();
    r.model<LoadingManager>();
    // Shown once per run, above the windows the loading steps open, and not worth keeping.
    UIRow loading = UIRow::of("game/loading/view/LoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    loading.disableCache = true;
    r.view<LoadingView>(std::move(loading));
    // The covers of the world loading, a scene change and a role switch: above the windows
    // they cover.
    r.view<LoginLoadingView>(UIRow::of("game/loading/view/LoginLoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<SwitchSceneLoadingView>(
        UIRow::of("game/loading/view/SwitchSceneLoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<SwitchRoleLoadingView>(
        UIRow::of("game/loading/view/SwitchRoleLoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
}
