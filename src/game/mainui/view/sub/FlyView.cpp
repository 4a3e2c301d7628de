/*
 * Drives the flight button and the vertical slider that makes a flying role climb or sink. Touches
 * on the track go into mDrag, and update asks it once per call whether to steer, stop or do
 * nothing, then writes the result to the role through setStep. The direction comes from the knob's
 * place against its rest position, mOrginPos, so that is read in configUI before any drag. Scene
 * entry and flying-state changes refresh the button and put the knob back.
 */
#include "game/mainui/view/sub/FlyView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/WidgetEvent.h"
#include "game/fight/FightEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/move/RoleMoveOperateManager.h"
#include "game/role/FlyController.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"

namespace {
// Step and direction are written together so that they agree: 1 goes with climbing, -1 with
// sinking and 0 with staying level.
void setStep(LivethingConst::FlyStep step, int y) {
    service<RoleManager>().getRoleBaseVo().setFlyStep(step);
    app().modules().get<RoleMoveOperateManager>().saveYMoveDirection(y);
}
} // namespace

void FlyView::configUI() {
    mFlyBtn = getWidget("btnFlyBtn");
    mFlyArea = getWidget("flyArea");
    mOptionArea = getWidget("optionArea");
    mTrack = getWidget("imgStickBg");
    mKnob = getWidget("imgStick");
    mTrack->setParam("scale_disabled", int64_t{1});
    mDrag.setKnob(mKnob);
    // Read while the knob still stands where the layout put it; resetJoyStick and the up or down
    // choice both rely on it.
    mOrginPos = HudStickDrag::originOf(*mKnob);
    mDrag.clear();
    mMoveBeginPos.reset();
}

void FlyView::active(const ViewArgs& args) {
    View::active(args);
    showFlyBtnState();
}

bool FlyView::deactive() {
    // A slider held while the view closes ends as at a lift; its stop goes out now, so no
    // climb or sink stays stored and the trail never moves the knob of a closed view.
    if (mDrag.isStartMove() || mDrag.wasMove() || mDrag.isTrailRunning()) {
        // update(0) runs the drag's tick by hand, because the stop has to go out before the view
        // is closed.
        endTouch(true);
        update(0);
    }
    return View::deactive();
}

void FlyView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&FlyView::onTouchBeginHandler>(mTrack, engine::WidgetEvents::TouchBegan);
    bindEvent<&FlyView::onTouchMovedHandler>(mTrack, engine::WidgetEvents::TouchMoved);
    bindEvent<&FlyView::onTouchEndedHandler>(mTrack, engine::WidgetEvents::TouchEnded);
    bindEvent<&FlyView::onTouchLeavedHandler>(mTrack, engine::WidgetEvents::TouchLeaved);
    bindEvent<&FlyView::onFlyBtnClickHandler>(mFlyBtn, engine::WidgetEvents::Clicked);
}

// These three listeners sit on the role's record, so they need their own removal; mListening
// remembers that they were added.
void FlyView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& vo = service<RoleManager>().getRoleBaseVo();
    vo.addEventListener<&FlyView::onFlyAreaStateChangeHandler>(LivethingVoEvent::FLYING_STATE_CHANGE, this);
    vo.addEventListener<&FlyView::onLevelChangeHandler>(LivethingVoEvent::LEVEL_CHANGE, this);
    vo.addEventListener<&FlyView::onStateChangeHandler>(LivethingVoEvent::MAKE_UP_CHANGE, this);
    mListening = true;
    addGlobalEventHandler<&FlyView::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
}

// The mark is cleared first, so a second call doesn't try to remove the listeners again.
void FlyView::removeAllGlobalEventHandler() {
    if (mListening) {
        mListening = false;
        // At shutdown the role service may be gone; its record's listeners went with it.
        if (auto* r = app().modules().find<RoleManager>()) {
            auto& vo = r->getRoleBaseVo();
            vo.removeEventListener<&FlyView::onFlyAreaStateChangeHandler>(LivethingVoEvent::FLYING_STATE_CHANGE, this);
            vo.removeEventListener<&FlyView::onLevelChangeHandler>(LivethingVoEvent::LEVEL_CHANGE, this);
            vo.removeEventListener<&FlyView::onStateChangeHandler>(LivethingVoEvent::MAKE_UP_CHANGE, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void FlyView::onEnterSceneSuccessHandler() {
    showFlyBtnState();
    resetJoyStick();
}

void FlyView::onFlyAreaStateChangeHandler() {
    showFlyBtnState();
    resetJoyStick();
    mDrag.stopSteering();
}

// Asks for a change of flying state and doesn't make it itself; the view follows when the state
// change event arrives. The stored vertical direction is zeroed beforehand, so no old climb or
// sink carries over.
void FlyView::onFlyBtnClickHandler() {
    auto& r = service<RoleManager>();
    if (r.getHorseOptionLock()) {
        return;
    }
    app().modules().get<RoleMoveOperateManager>().saveYMoveDirection(0);
    Event::FlyStateRequest request;
    request.checkCd = true;
    request.isClick = true;
    if (r.getRoleBaseVo().getIsFlying()) {
        auto& path = app().modules().get<FindPathManager>();
        // Automatic path-finding is switched off before the request to land is sent.
        if (path.getIsAutoFindPath()) {
            path.setIsAutoFindPath(false);
        }
        request.state = LivethingConst::FlyState::Exit;
    } else {
        request.state = LivethingConst::FlyState::Enter;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE, request);
}

// The area is hidden unless the controller allows it; within that, the options show just while the
// role is flying.
void FlyView::showFlyBtnState() {
    mFlyArea->setVisible(false);
    if (app().modules().get<FlyController>().canShowFlyView()) {
        mFlyArea->setVisible(true);
        mOptionArea->setVisible(service<RoleManager>().getRoleBaseVo().getIsFlying());
    }
}

// Gate for the four touch handlers: the role must be flying and its horse option lock must be off.
bool FlyView::touchAllowed() const {
    const auto& r = service<RoleManager>();
    return !r.getHorseOptionLock() && r.getRoleBaseVo().getIsFlying();
}

// Keeps the knob's middle half a knob inside the track. With the track's top at 100, its height
// 300 and a knob 60 high, the range is 130 to 370: 50 becomes 130 and 400 becomes 370. On a track
// shorter than the knob the upper bound wins.
double FlyView::clampY(double y) const {
    const double half = HudStickDrag::screenSizeOf(*mKnob).y / 2;
    const double top = HudStickDrag::originOf(*mTrack).y;
    const double height = HudStickDrag::screenSizeOf(*mTrack).y;
    return std::max(top + half, std::min(y, top + height - half));
}

// The knob jumps to the finger's height but keeps its own x. clampY gives the knob's middle and
// placeOrigin takes its top, hence the half taken off: a press at 200 with a knob 60 high puts the
// top at 170.
void FlyView::onTouchBeginHandler(const engine::WidgetEvent& e) {
    if (!touchAllowed()) {
        return;
    }
    setStep(LivethingConst::FlyStep::FlyIng, 0);
    mDrag.press();
    mMoveBeginPos = engine::Vector2{e.point.x, clampY(e.point.y)};
    const double half = HudStickDrag::screenSizeOf(*mKnob).y / 2;
    HudStickDrag::placeOrigin(*mKnob, {mOrginPos.x, mMoveBeginPos->y - half});
}

void FlyView::onTouchMovedHandler(const engine::WidgetEvent& e) {
    // A move with no recorded press point is ignored.
    if (!touchAllowed() || !mMoveBeginPos) {
        return;
    }
    // The point is tested against the track until the drag has been accepted; later moves skip the
    // test, so the finger may then wander off it.
    if (!mDrag.isAccepted() && !mDrag.accept(*mTrack, e.point)) {
        return;
    }
    // The x is fixed, so sideways movement doesn't count. The dead zone check gets the finger's
    // true height, while the trail gets the height held within the track.
    const engine::Vector2 p{mOrginPos.x, e.point.y};
    mDrag.checkDeadZone(p);
    const double half = HudStickDrag::screenSizeOf(*mKnob).y / 2;
    mDrag.pushTrail({mOrginPos.x, clampY(p.y) - half});
}

// A lift and a leave end the touch alike but for the flag: a lift also forgets that the drag was
// accepted.
void FlyView::onTouchEndedHandler(const engine::WidgetEvent&) {
    if (touchAllowed()) {
        endTouch(true);
    }
}

void FlyView::onTouchLeavedHandler(const engine::WidgetEvent&) {
    if (touchAllowed()) {
        endTouch(false);
    }
}

// Levels the role at once, without waiting for the next tick, then releases the drag and puts the
// knob back.
void FlyView::endTouch(bool forgetAccept) {
    setStep(LivethingConst::FlyStep::FlyIng, 0);
    mDrag.release(forgetAccept);
    resetJoyStick();
}

void FlyView::resetJoyStick() { HudStickDrag::placeOrigin(*mKnob, mOrginPos); }

void FlyView::update(double dt) {
    View::update(dt);
    const bool inputOn = app().game().input().isEnabled();
    // tick gets the input state and a way to end the touch, so a held slider can be let go from
    // there without a touch event.
    switch (mDrag.tick(inputOn, [this] { endTouch(true); })) {
    case HudStickDrag::Tick::Drive:
        // A smaller y is higher up: with the rest top at 170, a knob at 140 climbs. A knob at 170
        // or below sinks.
        if (HudStickDrag::originOf(*mKnob).y < mOrginPos.y) {
            setStep(LivethingConst::FlyStep::FlyUpIng, 1);
        } else {
            setStep(LivethingConst::FlyStep::FlyDownIng, -1);
        }
        break;
    // Clears the direction that the last Drive stored, or the role would go on climbing or
    // sinking.
    case HudStickDrag::Tick::Stop: setStep(LivethingConst::FlyStep::FlyIng, 0); break;
    case HudStickDrag::Tick::Idle: break;
    }
}
