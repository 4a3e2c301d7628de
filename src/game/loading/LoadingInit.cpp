#include "game/loading/LoadingInit.h"

#include "core/ui/UIList.h"
#include "game/loading/view/LoadingView.h"

namespace LoadingInit {

// Shown once per run, above the windows the loading steps open, and not worth keeping.
void registerViews(UIList& list) {
    UIRow loading = UIRow::of("game/loading/view/LoadingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP);
    loading.disableCache = true;
    list.add<LoadingView>("LoadingView", std::move(loading));
}

} // namespace LoadingInit
