/*
 * Keeps a window's arrow, effect and masks in line with the running guide. Activation and guide
 * updates lead to check, which reads the guide and step from GuideManager, finds the matching
 * entry and lets point show it. A tap on the pointed widget reaches onTap, which clears the
 * display before it moves the step, so the next check starts fresh. While mShown is empty, taps,
 * refusals and scroll notices have no effect.
 */
#include "game/guide/GuideParticipant.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Picture.h"
#include "game/effect/UIEffectManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"

GuideParticipant::GuideParticipant(View& window, std::vector<Step> steps) : mWindow(window), mSteps(std::move(steps)) {}

GuideParticipant::~GuideParticipant() {
    if (mEffect) {
        mEffect->removeFromParent();
    }
    if (mMask) {
        mMask->removeFromParent();
    }
}

void GuideParticipant::onActive() {
    mWindow.addGlobalEventHandler<&GuideParticipant::onGuideUpdate>(Event::GUIDE_EVENT_GUIDE_UPDATE, this);
    // Updates sent while the window was inactive went unheard, so the current step is read at
    // once.
    check();
}

void GuideParticipant::onDeactive() {
    // The window base has cleared the mark and closed the arrow.
    hideEffect();
    lift(false);
    mShown.reset();
}

// The index and the returned pointer stay valid because mSteps is not changed after construction.
const GuideParticipant::Step* GuideParticipant::shown() const { return mShown ? &mSteps[*mShown] : nullptr; }

void GuideParticipant::onGuideUpdate(const std::optional<bool>& successor) { check(successor); }

void GuideParticipant::check(std::optional<bool> successor) {
    GuideManager& guide = app().modules().get<GuideManager>();
    const int64_t tid = guide.getCurrentGuideTid();
    const int64_t step = guide.getCurrentGuideStepId();
    auto carries = [tid](const Step& s) { return std::find(s.guides.begin(), s.guides.end(), tid) != s.guides.end(); };
    // With an entry for step 3 that takes over, a successor guide at step 1 is set to 3 here; the
    // nested check then passes this branch by, as the step is no longer 1.
    if (successor.value_or(false) && step == GuideConst::GuideStep::One) {
        for (const Step& s : mSteps) {
            if (s.takeOverAtOne && carries(s)) {
                // The update this raises checks again.
                guide.setCurrentGuideStepId(s.step, true);
                return;
            }
        }
    }
    for (size_t i = 0; i < mSteps.size(); ++i) {
        if (carries(mSteps[i]) && mSteps[i].step == step) {
            // The old effect and masks go first, because point creates them only when none are
            // held. When the same entry matches again they stay, and only the arrow is shown anew.
            if (mShown && *mShown != i) {
                hideEffect();
                lift(false);
            }
            mShown = i;
            point(mSteps[i]);
            return;
        }
    }
    if (mShown) {
        mShown.reset();
        mWindow.mGuide = false;
        hideEffect();
        lift(false);
    }
}

void GuideParticipant::point(const Step& step) {
    const std::shared_ptr<engine::Widget> target = step.target ? step.target() : nullptr;
    // With no widget to point at, shown() turns null, so onTap and refuse return false until a
    // later check finds the target.
    if (!target) {
        mShown.reset();
        return;
    }
    mWindow.mGuide = true;
    if (step.effect && !mEffect) {
        mEffect = app().modules().get<UIEffectManager>().play(*step.effect, target);
    }
    Guide& display = app().modules().get<Guide>();
    display.showGuideView(target, step.direction, false, std::nullopt, false, std::nullopt, step.languageId,
                          step.hideEffectView);
    if (step.forceMask) {
        // The rectangle is a snapshot of the target's place and size; it follows a moved target
        // only when point runs again.
        const engine::Vector2 at = target->getScreenPosition();
        const engine::Size size = target->getSize();
        display.showForceGuide(&mWindow, {at.x, at.y, size.width, size.height});
        mForceMask = true;
        // The button's earlier state is recorded once per showing. Pointing again at the same step
        // would otherwise save the raised state, and lift would restore the wrong one.
        if (auto close = step.closeButton ? step.closeButton() : nullptr; close && mCloseButton.expired()) {
            mCloseButton = close;
            mCloseWasOnTop = close->isAlwaysOnTop();
            close->setAlwaysOnTop(true);
        }
    }
    if (step.ownMask && !mMask) {
        layOwnMask(target);
    }
}

// Covers the whole window with a mask that swallows touches, then raises the target so that it can
// still be tapped. Its former on-top state is kept for lift.
void GuideParticipant::layOwnMask(const std::shared_ptr<engine::Widget>& target) {
    auto mask = engine::Picture::create("imgGuideMask");
    mask->loadTexture(kMaskImage);
    mask->setOpacity(kMaskAlpha);
    mask->setSize(mWindow.getUI()->getSize());
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(true);
    mWindow.getUI()->addChild(mask, kMaskOrder);
    mMask = mask;
    mRaised = target;
    mRaisedWasOnTop = target->isAlwaysOnTop();
    target->setAlwaysOnTop(true);

    // The character stands still for the step.
    GlobalEventSet& bus = app().globalEvents();
    bus.dispatchEvent(Event::STOP_AUTO_FIGHT);
    bus.dispatchEvent(Event::STOP_COUNTERATTACK);
    bus.dispatchEvent(Event::STOP_FIGHT);
    ModulesDefine& modules = app().modules();
    modules.get<FindPathManager>().cancelAutoPath();
    modules.get<RoleProxy>().stopMove();
    // Released by the unlock in lift, which is reached only while mMask is set.
    modules.get<RoleManager>().lock(-1);
}

// Undoes both kinds of mask and may be called when neither is up. The forced one is tracked by
// mForceMask, the window's own by mMask, and everything after the mMask test belongs to the
// latter.
void GuideParticipant::lift(bool stepDone) {
    if (auto close = mCloseButton.lock()) {
        close->setAlwaysOnTop(mCloseWasOnTop);
    }
    mCloseButton.reset();
    if (mForceMask) {
        mForceMask = false;
        if (ModulesDefine* modules = app().modulesOrNull()) {
            if (Guide* display = modules->find<Guide>()) {
                display->exitForceGuide();
            }
        }
    }
    if (!mMask) {
        return;
    }
    mMask->removeFromParent();
    mMask.reset();
    if (auto raised = mRaised.lock()) {
        raised->setAlwaysOnTop(mRaisedWasOnTop);
    }
    mRaised.reset();
    if (ModulesDefine* modules = app().modulesOrNull()) {
        if (RoleManager* role = modules->find<RoleManager>()) {
            role->unlock();
        }
    }
    // Only onTap passes true; a step that merely changed or a window that closed leaves
    // auto-battle as it is.
    if (stepDone) {
        app().globalEvents().dispatchEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
    }
}

bool GuideParticipant::onTap(const engine::Widget* widget) {
    const Step* step = shown();
    if (!step || !widget) {
        return false;
    }
    // The target is looked up afresh, so a widget rebuilt since the arrow appeared still matches.
    const std::shared_ptr<engine::Widget> target = step->target ? step->target() : nullptr;
    if (target.get() != widget) {
        return false;
    }
    const Step s = *step;
    // Cleared before the step moves, since the move can run check again and show the next entry,
    // which a later cleanup would wipe out.
    mShown.reset();
    mWindow.mGuide = false;
    hideEffect();
    lift(true);
    GuideManager& guide = app().modules().get<GuideManager>();
    // Without an explicit next, a tap at step 2 leads to step 3.
    const int64_t next = s.next.value_or(guide.getCurrentGuideStepId() + 1);
    if (s.direct) {
        guide.setCurrentGuideStepId(next, true);
    } else {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, next, s.isContinue, s.noClose,
                                           s.keepEffect);
    }
    return true;
}

void GuideParticipant::hideEffect() { UIEffectManager::disposeIfLive(mEffect); }

// The pointed widget itself is let through, to be handled by onTap.
bool GuideParticipant::refuse(const engine::Widget* widget) {
    const Step* step = shown();
    if (!step || !step->refuseOthers) {
        return false;
    }
    const std::shared_ptr<engine::Widget> target = step->target ? step->target() : nullptr;
    if (target.get() == widget) {
        return false;
    }
    app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
    return true;
}

// mShown is kept here and in cellDropped, so a later check treats the entry as still showing and
// leaves its masks up.
void GuideParticipant::outOfSight() {
    if (mShown) {
        app().globalEvents().dispatchEvent(Event::GUIDE_MODULE_END, std::nullopt);
    }
}

void GuideParticipant::cellDropped() {
    if (mShown) {
        app().globalEvents().dispatchEvent(Event::CLOSE_GUIDE_VIEW, std::nullopt);
    }
}
