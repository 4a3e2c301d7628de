#include "game/guide/view/Guide.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/guide/GuideEvents.h"

void Guide::listNotification() { addGlobalEventHandler<&Guide::onCloseGuideEffectView>(Event::CLOSE_GUIDE_EFFECT); }

void Guide::showGuideEffectView(const GuideEffectData& data, View*, const std::shared_ptr<engine::Widget>& node,
                                std::optional<bool> hideArrow, std::optional<bool> uiTop, bool allTop) {
    onCloseGuideEffectView();
    GuideEffectView* view = ctx().game().ui().open<GuideEffectView>();
    if (view) {
        mGuideEffectView = view;
        mGuideEffectViewToken = view->lifetimeToken();
        view->show(data, node, hideArrow, uiTop.value_or(false), allTop);
    }
}

void Guide::onCloseGuideEffectView() {
    if (getGuideEffectView()) {
        ctx().game().ui().close(GuideEffectView::kModuleName);
    }
    mGuideEffectView = nullptr;
}

GuideEffectView* Guide::getGuideEffectView() const {
    return mGuideEffectView && !mGuideEffectViewToken.expired() ? mGuideEffectView : nullptr;
}
