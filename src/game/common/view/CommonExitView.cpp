/*
 * Shows the exit button with its icon, action, position and countdown, all read through hooks that
 * may not be installed, so each hook is tested before its call. Activation reads the parameters,
 * slides the group into place and picks the icon. A countdown compares a fixed end time with the
 * client clock on every tick, so a late tick does not make it drift. The same stored action serves
 * both the end of the countdown and a tap.
 */
#include "game/common/view/CommonExitView.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/common/CommonEvents.h"
#include "game/common/CommonHooks.h"
#include "game/common/HudEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/view/Guide.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneTypeManager.h"
#include "game/task/model/TaskManager.h"

namespace {

// Null while the client shuts down: the published services leave before the windows.
// The dungeon manager's side of the panel, installed by the dungeons' registration.
CommonHooks& dup() { return app().modules().get<CommonHooks>(); }
int64_t clientTime() { return app().gameManager().getClientTime(); }

// Minutes and seconds within the hour.
std::string countdownText(int64_t remaining) {
    return TimeUtil::timeConversion(remaining, "mm:ss", TimeUtil::Zone::Utc);
}

} // namespace

void CommonExitView::configUI() {
    mBtnExit = getWidget<engine::Button>("btnExit");
    mImgIcon = std::dynamic_pointer_cast<engine::Picture>(mBtnExit->getChildByName("imgIcon"));
    // The cast gives null both when the child is missing and when it is not a picture.
    GAME_ASSERT(mImgIcon != nullptr, "the widget is nil! imgIcon");
    mTimeItem = getWidget("timeItem");
    mLabTime = getWidget<engine::Label>("labTime");
    mShowGroup = getWidget("showGroup");
    mLabTime->setText("");
    // Taken before any slide moves the group; both slide targets are computed from this value.
    mExitPosX = mShowGroup->getPositionX();
    mGuideShow = false;
    mCallBack = {};
}

void CommonExitView::active(const ViewArgs& args) {
    View::active(args);
    const engine::Size size = mBtnExit->getSize();
    // Publishes the button's height on screen and its y: a height of 60 at scale 1.5 is given as
    // 90. deactive withdraws the entry.
    app().modules().get<TaskManager>().setExaNodePostion(TaskConst::NodeType::Exit,
                                                         ExaNodePosition{size.height * mBtnExit->getScreenScale().y,
                                                                         mBtnExit->getScreenPosition().y});
    updateView();
    onExitPositionChangeHandler();
    checkIcon();
}

bool CommonExitView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    mLabTime->setText("");
    stopCountdown();
    mCallBack = {};
    mGuideShow = false;
    // The panel's own state is already reset by now, so that happens even during shutdown. Only
    // the steps that need the services are skipped when they have gone.
    ModulesDefine* modules = liveModules();
    if (!modules) {
        return true;
    }
    app().globalEvents().dispatchEvent(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, true);
    modules->get<TaskManager>().deleteExaNodePosition(TaskConst::NodeType::Exit);
    return true;
}

void CommonExitView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CommonExitView::onExitBtnClickHandler>(mBtnExit, engine::WidgetEvents::Clicked);
    // Registered through the hook, so it must also be removed through its counterpart in
    // unbindAllEvents.
    if (dup().addExitParamsListener) {
        dup().addExitParamsListener(*this);
    }
    addGlobalEventHandler<&CommonExitView::onGuideDupClose>(Event::GUIDE_EVENT_DUP_CLOSE);
    addGlobalEventHandler<&CommonExitView::onExitPositionChangeHandler>(Event::TEAM_PANEL_CHANGE);
}

void CommonExitView::unbindAllEvents() {
    View::unbindAllEvents();
    ModulesDefine* modules = liveModules();
    // Unbinding can happen after the services have left, so the hooks are looked up with a null
    // result allowed, where dup() expects them to be there.
    if (auto* hooks = modules ? modules->find<CommonHooks>() : nullptr; hooks && hooks->removeExitParamsListener) {
        hooks->removeExitParamsListener(*this);
    }
}

void CommonExitView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // Whether the player is in the camp home can change with the scene, so the icon is chosen
    // again on each entry.
    addGlobalEventHandler<&CommonExitView::checkIcon>(Event::ENTER_SCENE_SUCCESS);
}

// A missing hook and a hook without parameters are treated alike: default values, which fall back
// to the default icon. The old countdown is stopped before new values are taken, so two timers
// never run at once.
void CommonExitView::updateView() {
    mInfo = dup().getExitParam ? dup().getExitParam() : std::nullopt;
    const ExitParams info = mInfo.value_or(ExitParams{});
    mImgIcon->loadTexture(info.btnIcon.value_or(kDefaultIcon));
    stopCountdown();
    mCallBack = info.callBack;
    if (info.pos) {
        mShowGroup->setPosition(*info.pos);
    }
    if (!info.time) {
        mTimeItem->setVisible(false);
        return;
    }
    mTimeItem->setVisible(true);
    mEndTime = *info.time;
    const int64_t remaining = mEndTime - clientTime();
    // The end has already passed: no timer is started, the countdown is hidden and the action runs
    // at once, inside this call.
    if (remaining <= 0) {
        mLabTime->setText(kZeroText);
        mTimeItem->setVisible(false);
        runAction();
        return;
    }
    mLabTime->setText(countdownText(remaining));
    // The timer is stored before the first tick. If the clock reaches zero between the check above
    // and that tick, tick can still find the id and cancel it.
    mEndTimeId = setTimer(kTickSeconds, [this] { tick(); });
    tick();
}

// At zero the countdown stays on screen; the next refresh hides it.
void CommonExitView::tick() {
    const int64_t remaining = mEndTime - clientTime();
    if (remaining > 0) {
        mLabTime->setText(countdownText(remaining));
        return;
    }
    mLabTime->setText(kZeroText);
    // Stopped before the action runs, since the action may refresh the panel; stopping afterwards
    // would kill the countdown that refresh had started.
    stopCountdown();
    runAction();
}

// Clearing the id makes a second call harmless and lets hasCountdown answer no.
void CommonExitView::stopCountdown() {
    if (mEndTimeId) {
        killTimer(*mEndTimeId);
        mEndTimeId.reset();
    }
}

// Without an action the end of the countdown does nothing more; COMMON_EXIT is announced only for
// a tap.
void CommonExitView::runAction() const {
    if (mCallBack) {
        mCallBack();
    }
}

void CommonExitView::checkIcon() {
    mImgIcon->loadTexture(app().modules().get<SceneTypeManager>().isInCampHome() ? kCampHomeIcon : kDefaultIcon);
}

void CommonExitView::onExitBtnClickHandler() {
    if (mCallBack) {
        mCallBack();
        return;
    }
    app().globalEvents().dispatchEvent(Event::COMMON_EXIT);
    if (mGuideShow) {
        // Cleared before the event goes out, so one highlight is closed once.
        mGuideShow = false;
        app().globalEvents().dispatchEvent(Event::CLOSE_GUIDE_EFFECT);
    }
}

void CommonExitView::onGuideDupClose() {
    // Remembered so that a later tap which announces COMMON_EXIT also closes the highlight.
    mGuideShow = true;
    GuideEffectData data;
    data.adjustSize = {{engine::Vector2{-30, -10}, engine::Vector2{15, -10}, engine::Vector2{15, 15},
                        engine::Vector2{-30, 15}, engine::Vector2{-40, 5}}};
    app().modules().get<Guide>().showGuideEffectView(data, nullptr, mBtnExit, true);
}

void CommonExitView::onExitPositionChangeHandler() {
    // Ends a slide still under way, so two quick changes of the trace panel do not pull the group
    // to different places. With a laid-out x of 100 and a width of 200, the target is 100 unfolded
    // and 300 folded; without the hook it is 100 in both cases.
    TweenLite::killTweenOf(mShowGroup);
    const bool unfolded = app().modules().get<MainUIManager>().getRightTraceIsExtend();
    TweenOptions options;
    const double folded = dup().getSceneWtWidth ? dup().getSceneWtWidth() : 0;
    options.x = unfolded ? mExitPosX : mExitPosX + folded;
    TweenLite::to(mShowGroup, kSlideSeconds, options);
}
