/*
 * Carries a fight result window from opening to closing. Opening fills the window from the stored
 * result, starts the growing animation and a delayed icon effect, and sets the buttons; the end of
 * the animation starts the countdown. The countdown and the exit button both finish in onExit,
 * while the continue button leads back to the arena's main window. Subclasses supply the look and
 * the result-specific content through virtual calls. Closing cancels the timers and the animation,
 * because their callbacks work on this view.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneResultBase.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kContinueCaption = 10590;
constexpr int64_t kNoAttempt = 10591;
constexpr int64_t kExitInArena = 11453;
constexpr int64_t kExitElsewhere = 10615;

// One more fight needs either the fight item or a remaining attempt above 0. Missing panel data or
// a missing number counts as no attempts, so then the item alone decides.
bool canContinue() {
    const AsynOneVsOneManager& m = service<AsynOneVsOneManager>();
    const auto& panel = m.getPanelVo();
    return m.checkHasFightItem() || (panel && panel->getRemainAttendNum().value_or(0) > 0);
}

} // namespace

const AsynOneVsOneResultMemberInfoVo* AsynOneVsOneResultBase::ownOf(const AsynOneVsOneResultVo& r) {
    // Returns a pointer into the result's own list: it must not be used after the result is
    // replaced or destroyed.
    for (const auto& m : r.playerList) {
        if (m.isRole()) {
            return &m;
        }
    }
    return nullptr;
}

const AsynOneVsOneResultMemberInfoVo* AsynOneVsOneResultBase::opponentOf(const AsynOneVsOneResultVo& r) {
    const AsynOneVsOneResultMemberInfoVo* other = nullptr;
    // The loop does not stop at a match, so the last member who is not the player wins: for own,
    // A, B it returns B.
    for (const auto& m : r.playerList) {
        if (!m.isRole()) {
            other = &m;
        }
    }
    return other;
}

void AsynOneVsOneResultBase::configUI() {
    View::configUI();
    mBtnExit = getWidget<engine::Button>("btnExit");
    mBtnContinue = getWidget<engine::Button>("btnContinue");
    mLabExit = mBtnExit->seek<engine::Label>("labTxt");
    mBtnContinue->seek<engine::Label>("labTxt")->setText(LanguageUtil::getLanguage(kContinueCaption));
    mAwardsArea = getWidget("awardsArea");
    mCells.setTemplate(getWidget("awardTemplete"), "gridContainer", kGridScale);
    // The subclass names the icon widget. The virtual call works here because configUI runs on the
    // finished object, not in the base constructor.
    mIcon = getWidget(std::string(look().iconWidget));
    // Kept as the target of the opening animation, which starts from scale 0.
    mScreenScale = getUI()->getScreenScale().x;
}

void AsynOneVsOneResultBase::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&AsynOneVsOneResultBase::onExit>(mBtnExit, engine::WidgetEvents::Clicked);
    bindEvent<&AsynOneVsOneResultBase::onContinue>(mBtnContinue, engine::WidgetEvents::Clicked);
}

void AsynOneVsOneResultBase::active(const ViewArgs& args) {
    View::active(args);
    const engine::Widget::Ptr& root = getUI();
    const engine::Size screen = app().game().getScreenSize();
    // With the anchor in the middle and the position at half the screen, the window grows from the
    // centre.
    root->setAnchorPoint({0.5, 0.5});
    root->setPosition({screen.width / 2, screen.height / 2});
    root->setOpacity(0);
    root->setScale(0);
    // Without a stored result both fills are skipped, yet the animation, sound and buttons go on
    // as usual.
    if (const auto& result = service<AsynOneVsOneManager>().getResultVo()) {
        fill(*result);
        fillAwards(*result);
    }
    // An animation left on the root would compete with the new one for the same opacity and scale.
    TweenLite::killTweenOf(root);
    UIEffectManager::disposeIfLive(mIconEffect);
    TweenOptions open;
    open.alpha = 1;
    open.scaleX = mScreenScale;
    open.scaleY = mScreenScale;
    // Starting the countdown here gives the player the full ten seconds after the 0.8 seconds of
    // opening.
    open.onComplete = [this](const std::vector<std::any>&) {
        onOpened();
        startCountdown();
    };
    TweenLite::to(root, kOpenTime, std::move(open));
    Timer& timer = app().game().timer();
    // The effect starts at 0.3 seconds, while the window is still growing. The handle is kept so
    // that closing can cancel the call before it reaches a closed view.
    mIconDelay = TimerHandle(timer, timer.delayCallback(kIconDelay, [](AsynOneVsOneResultBase& v) {
        const Look l = v.look();
        v.mIconEffect = app().modules().get<UIEffectManager>().play(l.iconEffect, v.mIcon);
        // No effect may come back, and then there is nothing to place.
        if (v.mIconEffect) {
            v.mIconEffect->setPosition({l.iconX, l.iconY});
        }
    }, this));
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(look().sound)), 1, 1);
    setUpButtons();
}

// Must run before the countdown starts, which reads mExitPattern. In the arena scene the window
// offers both buttons and the pattern gets a "({0}s)" part for the seconds; elsewhere the exit
// button stands alone at x 0.
void AsynOneVsOneResultBase::setUpButtons() {
    if (app().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::AsynOneVsOne)) {
        mBtnContinue->setVisible(true);
        // A grey button still answers taps: the tap explains why.
        mBtnContinue->setGrey(!canContinue());
        mBtnExit->setPosition({kExitBesideX, mBtnExit->getPositionY()});
        mExitPattern = LanguageUtil::getLanguage(kExitInArena) + "({0}s)";
    } else {
        mBtnContinue->setVisible(false);
        mBtnExit->setPosition({0, mBtnExit->getPositionY()});
        mExitPattern = LanguageUtil::getLanguage(kExitElsewhere);
    }
    mLabExit->setText(ExtendString::substitute(mExitPattern, kCountdown));
}

void AsynOneVsOneResultBase::startCountdown() {
    mCountdown.reset();
    mSecondsLeft = kCountdown;
    mLabExit->setText(ExtendString::substitute(mExitPattern, mSecondsLeft));
    Timer& timer = app().game().timer();
    // The first timer call comes a second later, so step() is also called once directly. The label
    // shows 10 at once and 1 after nine seconds; the call at ten seconds finds 0 and exits.
    mCountdown = TimerHandle(timer, timer.addTimer(1.0, [](AsynOneVsOneResultBase& v) { v.step(); }, this));
    step();
}

void AsynOneVsOneResultBase::step() {
    if (mSecondsLeft <= 0) {
        // Stopped before leaving, so that the exit cannot be triggered by a further tick.
        mCountdown.reset();
        onExit();
        return;
    }
    mLabExit->setText(ExtendString::substitute(mExitPattern, mSecondsLeft));
    // Lowered after the label is set, so mSecondsLeft is one less than the number on screen: 9
    // while the label says 10.
    --mSecondsLeft;
}

std::optional<bool> AsynOneVsOneResultBase::closeAndReadSkip() {
    // The window closes in any case; the panel is just needed for the answer.
    close();
    const auto& panel = service<AsynOneVsOneManager>().getPanelVo();
    if (!panel) {
        return std::nullopt;
    }
    return panel->getIsSkip();
}

void AsynOneVsOneResultBase::onExit() {
    const std::optional<bool> skip = closeAndReadSkip();
    // Skipped fights are settled without a stay in the arena scene: nothing to leave.
    if (skip && !*skip) {
        app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_EXIT);
    }
}

void AsynOneVsOneResultBase::onContinue() {
    // The scene is checked again at the tap, since the button was set up for the scene at opening.
    if (!app().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::AsynOneVsOne)) {
        return;
    }
    // Asked afresh here, because attempts and items may have changed since the button was
    // coloured.
    if (!canContinue()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoAttempt));
        return;
    }
    close();
    // Set before the event, so that whoever opens the main window on it can already see the flag.
    service<AsynOneVsOneManager>().setIsClickContinueFight(true);
    app().globalEvents().dispatchEvent(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
}

void AsynOneVsOneResultBase::fillAwards(const AsynOneVsOneResultVo& result) {
    // Cells of the previous opening go back first, or they would remain among the new ones.
    mCells.giveBackAll();
    double x = 0;
    for (const PropsVo& item : result.awardlist) {
        engine::Widget::Ptr cell = mCells.take(item);
        cell->setPosition({x, cell->getPositionY()});
        mAwardsArea->addChild(cell);
        auto name = cell->seek<engine::Label>("labName");
        name->setText(std::string(item.getName()));
        Color::setLabelColor(*name, Color::getPropsColorStr(item.getColor()));
        x += kCellPitch;
    }
    // The width follows the number of awards: three cells stand at 0, 125 and 250, and the area
    // becomes 3 * 125 = 375 wide. With no awards it is 0.
    mAwardsArea->setSize({double(result.awardlist.size()) * kCellPitch, mAwardsArea->getSize().height});
    mAwardsArea->setPosition({0, mAwardsArea->getPositionY()});
}

bool AsynOneVsOneResultBase::deactive() {
    // Timers and animation end before the base closes the view, and with them the pending onOpened
    // and exit calls. Closing during the opening therefore never starts the countdown.
    mCountdown.reset();
    mIconDelay.reset();
    TweenLite::killTweenOf(getUI());
    mCells.giveBackAll();
    UIEffectManager::disposeIfLive(mIconEffect);
    disposeEffects();
    return View::deactive();
}

void AsynOneVsOneResultBase::clearCache() {
    // Empties the cell cache itself, where deactive just returns the cells for the next opening.
    mCells.clear();
    View::clearCache();
}
