/*
 * Plays a queue of dialog lines as speech bubbles between two film bars. startDialog fills the
 * queue, and each showDialog call takes one line, hands it to the NPC or the own character and
 * restarts the countdown; a tap or the end of the countdown makes the next call. An empty queue or
 * the skip button slides the bars out, and the end of the top bar's slide closes the window.
 * deactive then resets the state and runs the finish callback last. Actors and services are looked
 * up at each use rather than held, since they can be gone by then.
 */
#include "game/common/UpAndDownMaskView.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/Label.h"
#include "game/guide/GuideConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

// Null while the client shuts down: the published services leave before the windows.
SceneManager* scene() {
    ModulesDefine* m = liveModules();
    return m ? m->find<SceneManager>() : nullptr;
}
// Goes in two steps, from the template id to the NPC's record and from the record's own id to its
// actor. Null when the id, the scene, the record or the actor is missing, which callers have to
// expect.
Livething* npcActor(std::optional<int64_t> tid) {
    SceneManager* s = scene();
    if (!tid || !s) {
        return nullptr;
    }
    LivethingVo* vo = s->getNpcVoByTid(*tid, LivethingConst::Npc);
    return vo ? s->getLivethingByID(vo->getID(), LivethingConst::Npc) : nullptr;
}
Livething* roleActor() {
    SceneManager* s = scene();
    return s ? s->getRole() : nullptr;
}
void setNamePlateHidden(bool hidden) {
    if (ModulesDefine* m = liveModules()) {
        if (auto* role = m->find<RoleManager>()) {
            role->getRoleBaseVo().setHideTopElement(hidden);
        }
    }
}

} // namespace

void UpAndDownMaskView::hideBars() {
    mTopArea->setPosition({mTopArea->getPositionX(), mTopPoY});
    mBottomArea->setPosition({mBottomArea->getPositionX(), mBottomPoY});
}

// The click handler captures this and was connected straight on the widget in load, so it is cut
// here before the view goes.
void UpAndDownMaskView::dtor() { mRootClick.disconnect(); }

void UpAndDownMaskView::active(const ViewArgs& args) {
    View::active(args);
    // The bars start from their hidden places, so that a cached window slides in like a new one.
    hideBars();
    setIsExtend(true);
    mLabTime->setVisible(false);
    setNamePlateHidden(true);
}

bool UpAndDownMaskView::deactive() {
    // Tweens stop before the bars are put back; a running slide would move them again, and the top
    // bar's would end in another close.
    TweenLite::killTweenOf(mTopArea);
    TweenLite::killTweenOf(mBottomArea);
    hideBars();
    // When the base class declines, only the bars have been reset; the dialog, the name plate and
    // the callback stay as they are.
    if (!View::deactive()) {
        return false;
    }
    setNamePlateHidden(false);
    mLabTime->setVisible(false);
    // Needs mNpcTid to find the NPC, so it has to run before the id is reset below.
    hideBubbles();
    stopCountdown();
    // A later bars-only opening of the cached window starts without the lines left here.
    mDialogList.clear();
    // Taken out of the member before it is called, so it runs once, and a callback that starts a
    // new dialog does not have its new state wiped afterwards.
    std::function<void()> finish = std::exchange(mFinishCallBack, {});
    mNpcTid.reset();
    if (finish) {
        finish();
    }
    return true;
}

void UpAndDownMaskView::configUI() {
    mTopArea = getWidget("topArea");
    mBottomArea = getWidget("bottomArea");
    mLabTime = getWidget<engine::Label>("labTime");
    mBtnText = getWidget("btnText");
    // Hidden places, with 0 as the shown place of both bars: a top bar laid out at y 0 with height
    // 100 hides at -100, and a bottom bar of that height at 100.
    mTopPoY = mTopArea->getPositionY() - mTopArea->getSize().height;
    mBottomPoY = mBottomArea->getSize().height;
    setModal(false, false);
}

void UpAndDownMaskView::load() {
    View::load();
    getUI()->setTouchEnabled(true);
    // Straight on the widget, so that taps go on while game input is off.
    mRootClick = getUI()->connect(engine::WidgetEvents::Clicked,
                                  [this](const engine::WidgetEvent&) { onNextDialogClickHandler(); });
}

void UpAndDownMaskView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&UpAndDownMaskView::onSkipClickHandler>(mBtnText, engine::WidgetEvents::Clicked);
}

void UpAndDownMaskView::addAllGlobalEventHandler() { View::addAllGlobalEventHandler(); }
void UpAndDownMaskView::removeAllGlobalEventHandler() { View::removeAllGlobalEventHandler(); }

void UpAndDownMaskView::startDialog(std::optional<int64_t> npcTid, std::optional<std::vector<DialogLine>> dialogList,
                                    std::function<void()> finishCallBack, bool /*isShowSkipBtn*/) {
    mNpcTid = npcTid;
    // Lines left from an earlier dialog are dropped and its callback is replaced without being
    // run. Without a list the queue stays empty, and showDialog slides the bars out at once.
    mDialogList.clear();
    if (dialogList) {
        mDialogList.assign(dialogList->begin(), dialogList->end());
    }
    mFinishCallBack = std::move(finishCallBack);
    mIsExist = false;
    showDialog();
}

void UpAndDownMaskView::setIsExtend(bool flag) {
    for (const engine::Widget::Ptr& bar : {mTopArea, mBottomArea}) {
        // Stops a slide in the other direction; for the top bar this also drops a close still
        // waiting at its end.
        TweenLite::killTweenOf(bar);
        TweenOptions o;
        o.y = flag ? 0 : (bar == mTopArea ? mTopPoY : mBottomPoY);
        // Only one bar carries the callback, so one slide out asks for one close.
        if (!flag && bar == mTopArea) {
            o.onComplete = [this](const std::vector<std::any>&) { close(); };
        }
        TweenLite::to(bar, kSlideSeconds, o);
    }
}

void UpAndDownMaskView::onSkipClickHandler() { setIsExtend(false); }

bool UpAndDownMaskView::showDialog() {
    // Comes before the check for an empty queue, so that the last line's bubble goes too.
    hideBubbles();
    if (mDialogList.empty()) {
        setIsExtend(false);
        stopCountdown();
        return false;
    }
    // Moved out first, because pop_front destroys the element.
    DialogLine line = std::move(mDialogList.front());
    mDialogList.pop_front();
    // Before the first line mIsExist is false, so an opening own line counts as the same speaker.
    const bool same = line.isNpc == mIsExist;
    if (line.isNpc) {
        thingTalkHandler(line.context, same);
    } else {
        playerTalkHandler(line.context, same);
    }
    // Remembers whether this line was the NPC's. Two NPC lines in a row give false, then true for
    // the same speaker.
    mIsExist = line.isNpc;
    startCountdown();
    return true;
}

void UpAndDownMaskView::onNextDialogClickHandler() {
    // The tap that finds the queue empty ends the exchange without a sound.
    if (showDialog()) {
        app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_button")), 1, 1);
    }
}

std::optional<double> UpAndDownMaskView::npcAngle() const {
    Livething* npc = npcActor(mNpcTid);
    Livething* role = roleActor();
    ModulesDefine* m = liveModules();
    CameraController* camera = m ? m->find<CameraController>() : nullptr;
    // Without both actors and the camera there is no angle, and the bubbles then fall back to the
    // right side.
    if (!npc || !role || !camera) {
        return std::nullopt;
    }
    std::optional<double> angle = ExtendMath::get_angle_by_two_vector(
        camera->getDirection(), ExtendMath::get_vector_from_2point(npc->getPosition(), role->getPosition()));
    if (!angle) {
        return std::nullopt;
    }
    return ExtendMath::clamp_degree_in_360(*angle);
}

namespace {
// A bubble stands on the left or on the right of its speaker.
Livething::TalkSide talkSide(GuideConst::DirectionType side) {
    return side == GuideConst::DirectionType::Left ? Livething::TalkSide::Left : Livething::TalkSide::Right;
}
} // namespace

void UpAndDownMaskView::thingTalkHandler(const std::string& text, bool sameSpeaker) {
    Livething* npc = npcActor(mNpcTid);
    // No bubble without the actor, but showDialog still starts the countdown, so the exchange
    // moves on.
    if (!npc) {
        return;
    }
    if (Livething* role = roleActor()) {
        role->hideTalk();
    }
    std::optional<double> angle = npcAngle();
    // The two speakers get opposite sides: at 200 degrees the NPC's bubble is on the left and the
    // own one on the right, at 90 degrees the reverse.
    GuideConst::DirectionType side =
        angle && *angle >= 180 ? GuideConst::DirectionType::Left : GuideConst::DirectionType::Right;
    npc->showTalk(text, kTalkTime, kNpcBubble, talkSide(side), sameSpeaker);
}

void UpAndDownMaskView::playerTalkHandler(const std::string& text, bool sameSpeaker) {
    Livething* role = roleActor();
    // An own line needs an NPC id as well, though not the NPC's actor; without the actor the
    // bubble stays on the right.
    if (!mNpcTid || !role) {
        return;
    }
    GuideConst::DirectionType side = GuideConst::DirectionType::Right;
    if (Livething* npc = npcActor(mNpcTid)) {
        npc->hideTalk();
        std::optional<double> angle = npcAngle();
        if (!angle) {
            log_error(">>>>>>>>NPC说话 计算面向错误");
        } else if (*angle < 180) {
            side = GuideConst::DirectionType::Left;
        }
    }
    role->showTalk(text, kTalkTime, kRoleBubble, talkSide(side), sameSpeaker);
}

void UpAndDownMaskView::hideBubbles() {
    if (Livething* npc = npcActor(mNpcTid)) {
        npc->hideTalk();
    }
    if (Livething* role = roleActor()) {
        role->hideTalk();
    }
}

void UpAndDownMaskView::startCountdown() {
    // The old timer has to go first: its id is overwritten below, and it would go on counting
    // beside the new one.
    stopCountdown();
    mCount = kLineSeconds;
    // Shows the full 10 at once; the first tick, a second later, shows 9.
    showCount();
    mLabTime->setVisible(true);
    mTimerId = setTimer(1, [this] { tick(); });
}

void UpAndDownMaskView::stopCountdown() {
    if (mTimerId) {
        killTimer(*mTimerId);
        mTimerId.reset();
    }
}

void UpAndDownMaskView::tick() {
    --mCount;
    showCount();
    if (mCount <= 0) {
        // Stopped before the next line is shown, since showDialog starts a new timer that a later
        // stop would kill.
        stopCountdown();
        showDialog();
    }
}

void UpAndDownMaskView::showCount() {
    mLabTime->setText(LanguageUtil::getLanguage(kCountdownText) + "(" + std::to_string(mCount) + "s)");
}
