/*
 * Drives the experience bar and the status widgets at the bottom of the screen. Role events enter
 * through changeExp, which may place a flash and then calls fill: a plain gain moves the bar once
 * through updateBar, while gained levels play as repeated sweeps on mFillTimer before updateBar
 * settles the bar. The clock runs on its own timer, and network and battery are read on activation
 * and again on each global event. Both timers belong to the active period and are killed in
 * deactive.
 */
#include "game/mainui/view/MainBottomView.h"

#include <algorithm>
#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/LivethingVoEvent.h"

// The casts come before the division because whole numbers would lose the fraction: 30 of 120
// gives 25, and 150 of 120 gives 100.
double MainBottomView::expFraction(int64_t exp, int64_t needed) {
    if (needed <= 0) {
        return 100;
    }
    return std::min(100.0, static_cast<double>(exp) / static_cast<double>(needed) * 100);
}

// Up to 4 levels the speed is 50. Beyond that it jumps and climbs by 100 a level, stopping at 8: 5
// levels give 200, 6 give 300, and 8 or more give 500.
double MainBottomView::fillSpeed(int64_t gainedLevels) {
    if (gainedLevels <= 4) {
        return 50;
    }
    return 100 + static_cast<double>(std::min<int64_t>(gainedLevels, 8) - 4) * 100;
}

void MainBottomView::configUI() {
    mExpBar = getWidget<engine::ProgressBar>("pbExp");
    mEffectArea = getWidget("effectArea");
    mExpBg = getWidget("imgExpBg");
    mTime = getWidget<engine::Label>("labTime");
    mWifiArea = getWidget("wifiArea");
    mMobileArea = getWidget("mobileArea");
    for (int i = 1; i <= kSignalBars; ++i) {
        getWidget("imgWifi" + std::to_string(i));
        getWidget("imgMobile" + std::to_string(i));
    }
    mBattery = getWidget<engine::ProgressBar>("batteryPb");
    mBatteryText = getWidget<engine::Label>("labBattery");
}

void MainBottomView::active(const ViewArgs& args) {
    View::active(args);
    RoleBaseVo& role = AppContext::current().modules().get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&MainBottomView::onExpChange>(LivethingVoEvent::EXP_CHANGE, this);
    role.addEventListener<&MainBottomView::onMaxExpChange>(LivethingVoEvent::MAX_EXP_CHANGE, this);
    // Set directly, without animation, so that opening the view does not look like a gain.
    mExpBar->setValue(expFraction(role.getExp(), role.getMaxExp()));
    // The guard keeps a second activation from starting another clock timer and losing the id of
    // the first.
    if (!mClockTimer) {
        mClockTimer = setTimer(kClockPeriod, [this] { showTime(); });
    }
    // The timer first fires after a full period, so the label is filled now.
    showTime();
    const Game& game = AppContext::current().game();
    // On Windows the device is not asked: the bar shows wifi, all four signal bars and a battery
    // at 100.
    const bool windows = PlatformUtil::isWin32();
    showNetType(windows ? static_cast<int>(NetworkType::Wifi) : game.getNetType());
    showNetLevel(windows ? kSignalBars : game.getNetLevel());
    showBattery(windows ? 100 : game.getBatteryLevel());
}

bool MainBottomView::deactive() {
    if (auto* roles = AppContext::current().modules().find<RoleManager>()) {
        RoleBaseVo& role = roles->getRoleBaseVo();
        role.removeEventListener<&MainBottomView::onExpChange>(LivethingVoEvent::EXP_CHANGE, this);
        role.removeEventListener<&MainBottomView::onMaxExpChange>(LivethingVoEvent::MAX_EXP_CHANGE, this);
    }
    if (mClockTimer) {
        killTimer(*mClockTimer);
        mClockTimer.reset();
    }
    stopFill();
    return View::deactive();
}

void MainBottomView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&MainBottomView::onNetType>(Event::NET_TYPE_CHANGE);
    addGlobalEventHandler<&MainBottomView::onNetLevel>(Event::NET_LEVEL_CHANGE);
    addGlobalEventHandler<&MainBottomView::onBattery>(Event::BATTERYLEVEL_LEVEL_CHANGE);
}

void MainBottomView::changeExp(bool levelChange) {
    // Read before fill moves the bar, so the flash lands at the old end. With a background 400
    // wide and the bar at 50, x is 400 * 50 / 100 + 35 = 235.
    const double last = mExpBar->getValue();
    if (last > 0 && last < 100) {
        // A flash where the fill ends.
        auto flash = AppContext::current().modules().get<UIEffectManager>().play(kGainEffect, mEffectArea);
        if (flash) {
            flash->setPosition(mExpBg->getSize().width * last / 100 + 35, 2);
        }
    }
    fill(levelChange);
}

void MainBottomView::fill(bool levelChange) {
    const RoleBaseVo& role = AppContext::current().modules().get<RoleManager>().getRoleBaseVo();
    // The role's level and last level must already be updated when the event arrives. A new
    // maximum without a higher level counts as a plain gain.
    const int64_t gained = levelChange ? role.getLevel() - role.getLastLevel() : 0;
    if (gained <= 0) {
        updateBar();
        return;
    }
    mExpBar->setAnimationSpeed(fillSpeed(gained));
    // Has to precede the next lines, because stopFill also resets mFillLeft to zero.
    stopFill();
    mFillLeft = gained;
    mFillFirst = true;
    fillStep();
    mFillTimer = setTimer(kFillPeriod, [this] { fillStep(); });
}

// One tick of the level animation. For 2 levels, the direct call sweeps to 100, the tick at 0.2 s
// restarts from 0 towards 100, and the one at 0.4 s settles on the real value and kills the timer.
void MainBottomView::fillStep() {
    if (mFillLeft <= 0) {
        updateBar();
        stopFill();
        return;
    }
    // The first sweep goes on from where the bar stands; later ones start from empty.
    if (!mFillFirst) {
        mExpBar->setValue(0);
    }
    mFillFirst = false;
    mExpBar->setTargetValue(100);
    --mFillLeft;
}

void MainBottomView::stopFill() {
    if (mFillTimer) {
        killTimer(*mFillTimer);
        mFillTimer.reset();
    }
    mFillLeft = 0;
}

void MainBottomView::updateBar() {
    const RoleBaseVo& role = AppContext::current().modules().get<RoleManager>().getRoleBaseVo();
    const double p = expFraction(role.getExp(), role.getMaxExp());
    const double current = mExpBar->getValue();
    // Compared in whole percents rounded up: 42.1 and 42.9 both count as 43 and cause no movement.
    if (std::ceil(p) == std::ceil(current)) {
        return;
    }
    // The bar is never run backwards: from 80 to 15 it is emptied first, then grows to 15.
    if (current > p) {
        mExpBar->setValue(0);
    }
    mExpBar->setTargetValue(p);
}

void MainBottomView::showTime() {
    const int64_t now = AppContext::current().gameManager().getClientTime();
    mTime->setText(TimeUtil::timeConversion(now, "hh:MM", TimeUtil::Zone::Device));
}

// A type that is neither wifi nor mobile hides both areas.
void MainBottomView::showNetType(int type) {
    mWifiArea->setVisible(type == static_cast<int>(NetworkType::Wifi));
    mMobileArea->setVisible(type == static_cast<int>(NetworkType::Mobile));
}

// Both sets are updated whichever area is showing, so a later change of type reveals correct bars.
// Level 2 shows the first two; 0 hides all four.
void MainBottomView::showNetLevel(int level) {
    for (int i = 1; i <= kSignalBars; ++i) {
        getWidget("imgWifi" + std::to_string(i))->setVisible(i <= level);
        getWidget("imgMobile" + std::to_string(i))->setVisible(i <= level);
    }
}

void MainBottomView::showBattery(int level) {
    mBattery->setValue(level);
    mBatteryText->setText(std::to_string(level) + "%");
}

// The three handlers ignore the event's value and read the current one from Game.
void MainBottomView::onNetType(const int&) { showNetType(AppContext::current().game().getNetType()); }

void MainBottomView::onNetLevel(const int&) { showNetLevel(AppContext::current().game().getNetLevel()); }

void MainBottomView::onBattery(const int&) { showBattery(AppContext::current().game().getBatteryLevel()); }
