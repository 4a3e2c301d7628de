/*
 * Plays one combat-power change as a chain: `setData` clears the previous show, sets the total and
 * starts the roll, the roll's last step starts the hold, the hold starts the fade, and the fade's
 * end closes the view. A new change can break in at any stage, so `resetView` stops the timers and
 * the fade, and a serial number tells a late completion that its show is over. The total outlives
 * a reset, which lets rises add up until the view is deactivated or a fall replaces it.
 */
#include "game/fightUp/view/FightUpView.h"

#include <any>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/effect/UIEffectManager.h"
#include "game/fightUp/FightUpConst.h"

namespace {

int64_t magnitude(int64_t value) { return value < 0 ? -value : value; }

// A tenth of the offset rounded down, so that a fall rounds away from zero; one unit for a
// small offset.
int64_t stepOf(int64_t offset) {
    // 95 gives a step of 9 and -95 gives -10, because -95 / 10 truncates to -9 and the remainder
    // takes one more off. -20 divides evenly and stays at -2; 10 and 7 both give 1.
    if (magnitude(offset) > 10) {
        int64_t q = offset / 10;
        return offset % 10 != 0 && offset < 0 ? q - 1 : q;
    }
    return offset > 0 ? 1 : -1;
}

} // namespace

void FightUpView::configUI() {
    mShowArea = getWidget("showArea");
    mFightArea = getWidget("fightArea");
    mImgFight = getWidget<engine::Picture>("imgFight");
    mLabSymbol = getWidget<engine::Label>("labSymbol");
    mLabFight = getWidget<engine::Label>("labFight");
    mTargetValue = 0;
    mShowValue = 0;
    mStep = 0;
    mFirstRise = false;
}

void FightUpView::active(const ViewArgs& args) {
    View::active(args);
    // Set at each opening, so the word pops in once per opening, on the first rise, and not again
    // for rises added later.
    mFirstRise = true;
}

bool FightUpView::deactive() {
    bool was = View::deactive();
    // Zeroed here because `resetView` leaves the total alone; otherwise the first rise after
    // reopening would be added to the old one.
    mTargetValue = 0;
    resetView();
    return was;
}

void FightUpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&FightUpView::onOpenUIListCHangeHandler>(Event::OPEN_UI_LIST_CHANGE);
}

void FightUpView::onOpenUIListCHangeHandler(const std::string&) { checkPos(); }

void FightUpView::checkPos() {
    int kind = static_cast<int>(FightUpConst::Type::Normal);
    for (View* view : AppContext::current().game().ui().getOpenedUIByOrderList()) {
        // The search stops at the first view that answers, so the order of the list decides
        // between several that do.
        if (std::optional<int> type = view->getFightUpType()) {
            kind = *type;
            break;
        }
    }
    const FightUpConst::Pos pos = FightUpConst::getPosByType(kind);
    mShowArea->setAlignment(pos.horizontal, pos.vertical);
    mShowArea->setPosition(pos.x, pos.y);
}

void FightUpView::setData(int64_t change) {
    // Comes before anything new is started, since it would also stop the new effects and timers.
    resetView();
    checkPos();
    ++mShowSerial;
    // With +95 on show, a further +30 starts at 95 and rolls to 125, even if the first roll had
    // only reached 45. A change of -20 instead starts from 0 and rolls to -20, and a rise after
    // that fall starts from 0 as well. In both branches the distance to roll equals the change
    // itself.
    if (change > 0 && mTargetValue > 0) {
        mShowValue = mTargetValue;
        mTargetValue += change;
    } else {
        mShowValue = 0;
        mTargetValue = change;
    }

    mLightEffect = playEffect(kLightEffect);
    if (mTargetValue > 0) {
        mCircleEffect = playEffect(kCircleEffect);
        if (mFirstRise) {
            mFirstRise = false;
            popWord();
        }
    } else {
        // A fall may interrupt the pop while the word is still transparent or at another scale, so
        // the tweens are stopped first and the final look is set by hand.
        TweenLite::killTweenOf(mImgFight);
        mImgFight->setOpacity(1);
        mImgFight->setScale(1, 1);
    }

    // The sign has its own label, which is why the number beside it is written from its magnitude.
    mLabSymbol->setText(mTargetValue > 0 ? "+" : "-");
    // Sized for the final number, so the area keeps its size while the number rolls.
    mLabFight->setText(numberToText(magnitude(mTargetValue)));
    const double natural = mLabFight->getContentSize().width;
    mLabFight->setSize({natural, mLabFight->getSize().height});
    // The area ends 2 units before the number's right edge: a symbol at x 100 with width 20 and a
    // number 60 wide give 178.
    mFightArea->setSize(
        {mLabSymbol->getPositionX() + mLabSymbol->getSize().width + natural - 2, mFightArea->getSize().height});

    mStep = stepOf(mTargetValue - mShowValue);
    killTimer(mRollTimer);
    mRollTimer = setTimer(kRollPeriod, [this] { onRollTimerCallBackHandler(); });
    // The first step is taken at once instead of after a period. It has to follow the storing of
    // the timer id, because a change of 1 or -1 reaches its target in this very call and must be
    // able to stop the timer.
    onRollTimerCallBackHandler();
}

void FightUpView::onRollTimerCallBackHandler() {
    mShowValue += mStep;
    // The sign of the target tells which way to compare, and an overshoot is cut back to the exact
    // total. For 95 in steps of 9 the tenth call shows 90 and the eleventh reaches 99, which
    // becomes 95.
    if ((mTargetValue < 0 && mShowValue <= mTargetValue) || (mTargetValue > 0 && mShowValue >= mTargetValue)) {
        mShowValue = mTargetValue;
        killTimer(mRollTimer);
        mRollTimer = 0;
        startHold();
    }
    mLabFight->setText(numberToText(magnitude(mShowValue)));
}

void FightUpView::startHold() {
    Timer& timer = AppContext::current().game().timer();
    mCloseTimer = TimerHandle(timer, timer.delayCallback(
                                         kHoldSeconds,
                                         [this] {
                                             // Cleared before the fade begins, so `isHolding` is
                                             // already false while the area fades.
                                             mCloseTimer.reset();
                                             startFade();
                                         },
                                         this));
}

void FightUpView::startFade() {
    // Copied into the completion so that it can be compared with the serial of that later moment.
    // The lifetime token is tested before any member is read, as the view may be gone by then.
    const uint64_t serial = mShowSerial;
    const LifetimeToken life = lifetimeToken();
    TweenLite::to(mShowArea, kFadeSeconds,
                  TweenOptions{.alpha = 0, .onComplete = [this, life, serial](const std::vector<std::any>&) {
                                   // A new show kills the fade; the check guards a completion
                                   // that is already on its way.
                                   if (!life.expired() && serial == mShowSerial && isActived()) {
                                       close();
                                   }
                               }});
}

void FightUpView::popWord() {
    // Starts invisible, and the first tween brings the opacity back to 1. The scale goes to 1.8 in
    // 0.15 s, to 0.8 in 0.07 s and to 1 in 0.04 s, 0.26 s in all. The steps are written last to
    // first because each completion captures the one that follows it.
    mImgFight->setOpacity(0);
    TweenLite::killTweenOf(mImgFight);
    const LifetimeToken life = lifetimeToken();
    // Three scale steps, the first fading the word in; the z scale is left as it is. A later
    // rise lets the pop run on; a fall or a new pop stops the word's tweens, and with them
    // the chain.
    auto last = [this, life](const std::vector<std::any>&) {
        if (!life.expired()) {
            TweenLite::to(mImgFight, 0.04, TweenOptions{.scaleX = 1, .scaleY = 1, .scaleZ = mImgFight->getScale().z});
        }
    };
    auto second = [this, life, last](const std::vector<std::any>&) {
        if (!life.expired()) {
            TweenLite::to(
                mImgFight, 0.07,
                TweenOptions{.scaleX = 0.8, .scaleY = 0.8, .scaleZ = mImgFight->getScale().z, .onComplete = last});
        }
    };
    TweenLite::to(mImgFight, 0.15,
                  TweenOptions{.scaleX = 1.8,
                               .scaleY = 1.8,
                               .scaleZ = mImgFight->getScale().z,
                               .alpha = 1,
                               .onComplete = second});
}

std::shared_ptr<engine::Widget> FightUpView::playEffect(int64_t effectId) {
    auto effect = AppContext::current().modules().get<UIEffectManager>().play(effectId, mShowArea);
    // Half the area's size puts the effect at its centre: an area of 300 by 100 gives (150, 50).
    const engine::Size size = mShowArea->getSize();
    effect->setPosition({size.width / 2, size.height / 2});
    return effect;
}

void FightUpView::disposeEffect(std::weak_ptr<engine::Widget>& effect) {
    // An effect that has already removed itself no longer locks, and then there is nothing to
    // dispose of.
    if (std::shared_ptr<engine::Widget> live = effect.lock()) {
        UIEffectManager::disposeIfLive(live);
    }
    effect.reset();
}

void FightUpView::resetView() {
    disposeEffect(mLightEffect);
    disposeEffect(mCircleEffect);
    // The fade is stopped before the opacity is restored, or its next update would overwrite the
    // 1.
    TweenLite::killTweenOf(mShowArea);
    mShowArea->setOpacity(1);
    mCloseTimer.reset();
    killTimer(mRollTimer);
    mRollTimer = 0;
}
