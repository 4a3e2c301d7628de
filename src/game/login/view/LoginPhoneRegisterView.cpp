/*
 * Runs the SDK login screen: a start button with a looping of guards in front of the SDK call, an
 * effect on that button, and layers moved by the phone's tilt. Activation starts the effect and,
 * on Android, a repeating timer that places the layers; deactivation ends both. The effect and the
 * timer id are held as members, and each is released before a new one is stored, so repeated
 * activation does not pile them up.
 */
#include "game/login/view/LoginPhoneRegisterView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/PlatformUtil.h"
#include "engine/ui/Label.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/LoginVersionText.h"
#include "game/loginStatics/LoginStaticsEvents.h"
#include "game/scene/URLManager.h"
#include "game/sdk/SdkUser.h"
#include "game/web/LoginStaticsConst.h"

void LoginPhoneRegisterView::configUI() {
    View::configUI();
    mBtnStart = getWidget("btnStart");
    mImgStart = getWidget("imgStart");
    mBgArea = getWidget("bgArea");
    mLab11 = getWidget("mid")->seek<engine::Label>("lab11");
    GAME_ASSERT(mLab11 != nullptr, "the widget is nil! lab11");
    for (size_t i = 0; i < mImgBgList.size(); ++i) {
        // Widget names count from 1 and the array from 0, so index 0 holds imgBg1. A layer missing
        // from the layout is caught here rather than at the first timer step.
        const std::string name = "imgBg" + std::to_string(i + 1);
        mImgBgList[i] = mBgArea->seekByName(name);
        GAME_ASSERT(mImgBgList[i] != nullptr, "the widget is nil! " + name);
    }
}

void LoginPhoneRegisterView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&LoginPhoneRegisterView::onClickStartBtnHandler>(mBtnStart, engine::WidgetEvents::Clicked);
}

void LoginPhoneRegisterView::active(const ViewArgs& args) {
    View::active(args);
    setVersionAndPackTime();
    // Releases the effect of an earlier activation before the member is overwritten. On the first
    // activation the pointer is still null.
    stopEffect();
    mEffect = AppContext::current().modules().get<UIEffectManager>().play(kStartEffect, mImgStart);
    const engine::Size size = mImgStart->getSize();
    // Slightly off the middle of the image: for a size of 200 by 80 the effect sits at (98, 35).
    mEffect->setPosition({size.width / 2 - 2, size.height / 2 - 5});
    if (PlatformUtil::isAndroid()) {
        // The old timer must go before its id is overwritten, as the id is what killTimer needs.
        // The direct call below puts the layers in place before the area is shown, without waiting
        // for the first tick.
        stopTimer();
        mTimer = setTimer(kBgStep, [this] { onTimerCallBackHandler(); });
        onTimerCallBackHandler();
        mBgArea->setVisible(true);
    } else {
        mBgArea->setVisible(false);
    }
}

// Straight to the targets: the step runs every frame, a tween would never finish.
void LoginPhoneRegisterView::onTimerCallBackHandler() {
    // Read once per step, so all layers follow the same tilt reading; target i belongs to layer i.
    const auto targets = LoginBgMotion::currentTargets();
    for (size_t i = 0; i < mImgBgList.size(); ++i) {
        mImgBgList[i]->setPosition(targets[i]);
    }
}

// Clearing the id makes a second call harmless, which matters because both active and deactive
// call this.
void LoginPhoneRegisterView::stopTimer() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// The timer's callback holds this view, so it is stopped before the base class takes the screen
// down.
bool LoginPhoneRegisterView::deactive() {
    stopTimer();
    stopEffect();
    return View::deactive();
}

void LoginPhoneRegisterView::stopEffect() { UIEffectManager::disposeIfLive(mEffect); }

// Asks the SDK for a login unless one is running or the last accepted click is too recent.
void LoginPhoneRegisterView::onClickStartBtnHandler() {
    AppContext& ctx = AppContext::current();
    if (ctx.modules().get<LoginManager>().getIsLoginSdking()) {
        return;
    }
    const int64_t now = ctx.game().getTimer();
    // The limit itself still counts as too early: a click accepted at 5000 sets 6000, so one at
    // 6000 is ignored and one at 6001 passes. Ignored clicks do not move the limit, and before the
    // first accepted click there is none.
    if (mNextCanClickTime && now <= *mNextCanClickTime) {
        return;
    }
    ctx.game().audio().playEffect(URLManager::getAudioURL(std::string_view("ui_login")), 1, 1);
    ctx.globalEvents().dispatchEvent(Event::SEND_LOGIN_STATICS, LoginStaticsConst::AnchorType::ReqSDKLogin);
    SdkUser::switchAccount();
    DebugManager::log(ctx, DebugManager::DebugLogType::Login, "请求SDK登录");
    mNextCanClickTime = now + kClickGap;
}

void LoginPhoneRegisterView::setVersionAndPackTime() { mLab11->setText(LoginVersionText::line()); }
