/*
 * Turns guide events and direct calls into three windows: the arrow box, the highlight and the
 * forced mask. showGuideView checks that a guide and a step are current, closes the earlier
 * windows, opens the box that fits the direction and then the highlight. Box and highlight are
 * remembered when opened and forgotten when closed, and each close also asks the UI manager, since
 * a window may have gone by another way. The end of a guide closes both, while a touch on the mask
 * shakes the arrow box.
 */
#include "game/guide/view/Guide.h"

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/ForceGuideView.h"
#include "game/guide/view/GuideView.h"

void Guide::listNotification() {
    addGlobalEventHandler<&Guide::onGuideModuleEndHandler>(Event::GUIDE_MODULE_END);
    addGlobalEventHandler<&Guide::onCloseGuideEffectView>(Event::CLOSE_GUIDE_EFFECT);
    addGlobalEventHandler<&Guide::onCloseGuideViewHandler>(Event::CLOSE_GUIDE_VIEW);
    addGlobalEventHandler<&Guide::onForceGuideMaskClickHandler>(Event::FORCE_GUIDE_MASK_CLICK);
}

void Guide::showGuideView(const std::shared_ptr<engine::Widget>& node, GuideConst::DirectionType directionType,
                          bool is3dView, std::optional<bool> uiTop, bool allTop, std::optional<bool> showGuideEffect,
                          std::optional<int64_t> languageId, bool hideEffectView, bool touchClose) {
    GuideManager& guide = ctx().modules().get<GuideManager>();
    // Either value being 0 means there is no step to show. Setting the guide to 0 also clears the
    // step and keeps a running guide as the last one.
    if (guide.getCurrentGuideTid() == 0 || guide.getCurrentGuideStepId() == 0) {
        // A guide current without a step is dropped, not recorded.
        guide.setCurrentGuideTid(0);
        closeGuideView();
        return;
    }
    // Absent means raised here, whereas showGuideEffectView reads absent as not raised; the
    // resolved value is therefore passed on to both windows.
    const bool raised = uiTop.value_or(true);
    closeGuideView();

    UI& ui = ctx().game().ui();
    GuideView* view = nullptr;
    bool takesTouch = true;
    if (directionType == GuideConst::DirectionType::Right) {
        view = ui.open<GuideRightView>();
    } else if (directionType == GuideConst::DirectionType::SingleBoss) {
        view = ui.open<GuideSingleBossView>();
        // This box ignores touchClose, whatever the caller asked for.
        takesTouch = false;
    } else {
        view = ui.open<GuideLeftView>();
    }
    if (view) {
        // The three box types open under different names, so the actual name is kept for closing
        // and lookup.
        mGuideView = view->getName();
        view->show({.node = node,
                    .directionType = directionType,
                    .is3dView = is3dView,
                    .uiTop = raised,
                    .allTop = allTop,
                    .isTween = true,
                    .languageId = languageId,
                    .isTouchClose = takesTouch && touchClose});
    }
    if (!hideEffectView) {
        // showGuideEffect lands in the hideArrow parameter, so only an explicit false shows the
        // small arrow.
        showGuideEffectView(GuideGeometry::standardAdjustment(), nullptr, node, showGuideEffect, raised, allTop);
    }
}

void Guide::showGuideEffectView(const GuideEffectData& data, View*, const std::shared_ptr<engine::Widget>& node,
                                std::optional<bool> hideArrow, std::optional<bool> uiTop, bool allTop) {
    // Closes the previous highlight first, so its overlays leave the old target before a new one
    // is framed.
    onCloseGuideEffectView();
    GuideEffectView* view = ctx().game().ui().open<GuideEffectView>();
    if (view) {
        mGuideEffectView = true;
        view->show(data, node, hideArrow, uiTop.value_or(false), allTop);
    }
}

void Guide::closeGuideView() { onCloseGuideViewHandler(std::nullopt); }

// Without a value the highlight closes too, which is how closeGuideView clears both windows.
void Guide::onCloseGuideViewHandler(const std::optional<bool>& keepEffect) {
    if (mGuideView) {
        // The name is taken out before the close, so a nested call made while the window closes
        // finds nothing left to do.
        const std::string name = *std::exchange(mGuideView, std::nullopt);
        UI& ui = ctx().game().ui();
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
    if (!keepEffect.value_or(false)) {
        onCloseGuideEffectView();
    }
}

void Guide::onCloseGuideEffectView() {
    if (std::exchange(mGuideEffectView, false)) {
        UI& ui = ctx().game().ui();
        if (ui.isOpened(GuideEffectView::kModuleName)) {
            ui.close(GuideEffectView::kModuleName);
        }
    }
}

void Guide::onGuideModuleEndHandler(const std::optional<bool>&) {
    onCloseGuideEffectView();
    closeGuideView();
}

// getGuideView gives null when no box is open, and the touch then has no effect here.
void Guide::onForceGuideMaskClickHandler() {
    if (GuideView* view = getGuideView()) {
        view->showArrowShake();
    }
}

void Guide::showForceGuide(View* parent, const GuideGeometry::HoleRect& screenRect, const std::string& arrowStr,
                           std::optional<bool> showTargetEffect, std::function<void()> callBack) {
    // The mask is opened under one fixed name, so an earlier one is closed first and the new
    // arguments start from a fresh opening.
    exitForceGuide();
    ctx().game().ui().open<ForceGuideView>(parent, ForceGuideView::Args{screenRect, arrowStr, showTargetEffect,
                                                                        std::move(callBack)});
}

void Guide::exitForceGuide() {
    UI& ui = ctx().game().ui();
    if (ui.isOpened(ForceGuideView::kModuleName)) {
        ui.close(ForceGuideView::kModuleName);
    }
}

// Asks the UI manager each time instead of keeping a pointer, which could dangle once the window
// is closed elsewhere.
GuideView* Guide::getGuideView() const {
    return mGuideView ? dynamic_cast<GuideView*>(ctx().game().ui().getOpenedUI(*mGuideView)) : nullptr;
}

GuideEffectView* Guide::getGuideEffectView() const {
    return mGuideEffectView
               ? dynamic_cast<GuideEffectView*>(ctx().game().ui().getOpenedUI(GuideEffectView::kModuleName))
               : nullptr;
}
