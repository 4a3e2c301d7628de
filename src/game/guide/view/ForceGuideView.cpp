/*
 * Blocks the screen except for one hole, and points at that hole with an arrow and a highlight.
 * active lays everything out from the hole's rectangle using GuideGeometry, and deactive undoes
 * what reaches beyond the view: the top-most flag, the highlight window, the arrow effect and the
 * running shake. A touch on a panel goes out as an event, may advance one particular guide step,
 * and otherwise shakes the arrow. The arrow's resting position and direction are set together in
 * placeArrow, and the shake depends on both.
 */
#include "game/guide/view/ForceGuideView.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/GuideEffectView.h"

namespace {

constexpr const char* kPanels[] = {"imgLeft", "imgRight", "imgUp", "imgDown"};

// An absent panel is only hidden and keeps its old size and position, which do not matter until it
// is placed again. The anchor goes to the corner first because the geometry gives corner
// positions.
void place(engine::Widget& panel, const std::optional<GuideGeometry::Panel>& at) {
    panel.setVisible(at.has_value());
    if (at) {
        panel.setAnchorPoint({0, 0});
        panel.setSize(at->size);
        panel.setScreenPosition(at->pos);
    }
}

} // namespace

void ForceGuideView::configUI() {
    mForce = getWidget("wtForce");
    mArrow = getWidget("wtArrow");
    mMoveArea = mArrow->seekByName("moveArea");
    mEffectHolder = getWidget("guideEffect");
}

void ForceGuideView::bindAllEvents() {
    View::bindAllEvents();
    for (const char* name : kPanels) {
        bindEvent<&ForceGuideView::onMaskTouch>(getWidget(name), engine::WidgetEvents::Clicked);
    }
    bindEvent<&ForceGuideView::onCloseClick>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
}

// Clears the arrow state before the layout, so an opening without arrow text leaves no position
// from an earlier one and showArrowShake then does nothing.
void ForceGuideView::active(const ViewArgs& args) {
    View::active(args);
    const Args& a = args.as<Args>();
    mCallBack = a.callBack;
    mArrowPos.reset();
    mArrowDir.reset();
    mArrow->setVisible(false);

    Game& game = app().game();
    const engine::Size screen = game.getScreenSize();
    const double scale = game.getUIScale();
    mForce->setAnchorPoint({0, 0});
    mForce->setScreenPosition({0, 0});
    mForce->setSize(screen);
    getUI()->setAlwaysOnTop(true);
    layoutPanels(a.screenRect, scale, screen);

    // The view may be activated again while an effect still exists; it is disposed of here because
    // the handle is about to be overwritten.
    UIEffectManager::disposeIfLive(mArrowEffect);
    if (!a.arrowStr.empty()) {
        mArrow->seek<engine::RichLabel>("richDesc")->setText(a.arrowStr);
        placeArrow(a.screenRect, scale, screen);
        mArrowEffect = app().modules().get<UIEffectManager>().play(kArrowEffect, mArrow->seekByName("imgBg"));
        if (mArrowEffect) {
            mArrowEffect->setPosition(kArrowEffectPos);
        }
    }
    // Comparing with an optional holding false lets both an absent value and true show the
    // highlight.
    if (a.showTargetEffect != std::optional<bool>(false)) {
        showHighlight(a.screenRect);
    }
}

// The base result is taken first and returned after the cleanup. Dropping the callback also
// releases whatever it captured.
bool ForceGuideView::deactive() {
    const bool was = View::deactive();
    getUI()->setAlwaysOnTop(false);
    closeOwnHighlight();
    UIEffectManager::disposeIfLive(mArrowEffect);
    stopShake();
    mArrowPos.reset();
    mCallBack = nullptr;
    return was;
}

void ForceGuideView::layoutPanels(const GuideGeometry::HoleRect& rect, double uiScale, engine::Size screen) {
    const GuideGeometry::MaskPanels panels = GuideGeometry::maskPanels(rect, uiScale, screen);
    place(*getWidget("imgLeft"), panels.left);
    place(*getWidget("imgRight"), panels.right);
    place(*getWidget("imgUp"), panels.up);
    place(*getWidget("imgDown"), panels.down);
}

// Shows the one arrow image that matches the side, then slides the inner area from slideFrom to 0.
// The outer widget stays at its final place, so the slide and the shake move different widgets and
// do not disturb each other.
void ForceGuideView::placeArrow(const GuideGeometry::HoleRect& rect, double uiScale, engine::Size screen) {
    mArrow->setVisible(true);
    const GuideGeometry::ArrowPlacement at = GuideGeometry::maskArrow(rect, uiScale, screen, mArrow->getSize());
    mArrow->seekByName("imgArrow1")->setVisible(at.dir == GuideGeometry::ArrowDir::Right);
    mArrow->seekByName("imgArrow2")->setVisible(at.dir == GuideGeometry::ArrowDir::Left);
    mArrow->setAnchorPoint({0, 0});
    mArrow->setScreenPosition(at.pos);
    mArrowPos = at.pos;
    mArrowDir = at.dir;
    // An earlier slide that is still running would compete with the new one for the same x.
    TweenLite::killTweenOf(mMoveArea);
    mMoveArea->setPosition({at.slideFrom, mMoveArea->getPositionY()});
    TweenOptions options;
    options.x = 0;
    TweenLite::to(mMoveArea, GuideGeometry::kSlideSeconds, std::move(options));
}

void ForceGuideView::showHighlight(const GuideGeometry::HoleRect& rect) {
    closeOwnHighlight();
    mEffectHolder->setAnchorPoint({0, 0});
    mEffectHolder->setSize({rect.w, rect.h});
    mEffectHolder->setScreenPosition({rect.x, rect.y});
    if (auto* highlight = app().game().ui().open<GuideEffectView>()) {
        mOpenedHighlight = true;
        highlight->show(GuideGeometry::standardAdjustment(), mEffectHolder, true, true, true);
    }
}

// Closes the highlight only if this view opened it. The flag is cleared before the close, so a
// repeated call does nothing.
void ForceGuideView::closeOwnHighlight() {
    if (mOpenedHighlight) {
        mOpenedHighlight = false;
        UI& ui = app().game().ui();
        if (ui.isOpened(GuideEffectView::kModuleName)) {
            ui.close(GuideEffectView::kModuleName);
        }
    }
}

// Without a row for the running guide, the touch is only announced and this arrow stays still.
void ForceGuideView::onMaskTouch() {
    GuideManager& guide = app().modules().get<GuideManager>();
    const int64_t tid = guide.getCurrentGuideTid();
    if (!guide.getGuideBaseDicByGuideTid(tid)) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    if (tid == GuideConst::GuideType::PlaceBoss && guide.getCurrentGuideStepId() == GuideConst::GuideStep::Six) {
        // isContinue is passed so that the move is accepted even when Seven is the guide's last
        // step.
        guide.setCurrentGuideStepId(GuideConst::GuideStep::Seven, true);
        return;
    }
    app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
    showArrowShake();
}

// Only calls back; closing the view is left to the caller.
void ForceGuideView::onCloseClick() {
    if (mCallBack) {
        mCallBack();
    }
}

// Returns the arrow to its resting place before starting again. The legs are relative moves, so
// repeated touches in mid-shake would otherwise make it drift.
void ForceGuideView::showArrowShake() {
    stopShake();
    if (mArrowPos) {
        mArrow->setScreenPosition(*mArrowPos);
        shakeOut();
    }
}

void ForceGuideView::stopShake() {
    TweenLite::killTweenOf(mArrow);
    mShakeCount = 0;
}

// Each cycle is one leg out and one leg back, chained through onComplete. The count rises on the
// way out, so with a limit of 3 the fourth entry stops the shake and restores the exact position.
void ForceGuideView::shakeOut() {
    if (mShakeCount >= GuideGeometry::kShakeCycles) {
        stopShake();
        if (mArrowPos) {
            mArrow->setScreenPosition(*mArrowPos);
        }
        return;
    }
    ++mShakeCount;
    TweenOptions options;
    options.offX = GuideGeometry::maskShakeOffset(*mArrowDir);
    // The callback holds a bare this, which is why deactive has to stop the shake.
    options.onComplete = [this](const std::vector<std::any>&) { shakeIn(); };
    TweenLite::to(mArrow, GuideGeometry::kShakeLegSeconds, std::move(options));
}

void ForceGuideView::shakeIn() {
    TweenOptions options;
    options.offX = -GuideGeometry::maskShakeOffset(*mArrowDir);
    options.onComplete = [this](const std::vector<std::any>&) { shakeOut(); };
    TweenLite::to(mArrow, GuideGeometry::kShakeLegSeconds, std::move(options));
}
