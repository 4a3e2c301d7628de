/*
 * Opens and closes feature windows over and over, driven by two repeating timers. The window timer
 * opens the current entry each cycle and schedules its close 0.1 seconds later, where the count
 * goes down. In a list run, a second timer watches that count and takes the next entry once it
 * reaches 0. Both timers end in stopDebug, which the destructor calls with force.
 */
#include "game/debugTools/ctrls/UIDebugger.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/moduleOpen/OpenLinkUtil.h"

UIDebugger::~UIDebugger() { stopDebug(true); }

void UIDebugger::openUIMoreTims(const Entry& entry) {
    // A single run refuses a second start; a list run passes, since startNext comes through here
    // for each entry it takes.
    if (mRunning && !mListRun) {
        return;
    }
    mRunning = true;
    mRemaining = OPEN_TIMES;
    mCurrent = entry;
    mWindowTimer.reset();
    Timer& timer = mCtx.game().timer();
    mWindowTimer = TimerHandle(timer, timer.addTimer(kCycle, [](UIDebugger& self) { self.onWindowTick(); }, this));
}

void UIDebugger::onWindowTick() {
    if (OpenLinkUtil* link = mCtx.modules().find<OpenLinkUtil>()) {
        link->open(mCurrent.functionId, mCurrent.param);
    }
    log_warn(">>>>>>>打开界面", mCurrent.functionId, mRemaining);
    mCtx.game().timer().delayCallback(kCloseDelay, [](UIDebugger& self) { self.onClose(); }, this);
}

void UIDebugger::onClose() {
    mCtx.game().ui().closeAllTopUI();
    log_warn(">>>>>>>关闭界面");
    --mRemaining;
    if (mRemaining <= 0) {
        stopDebug();
    }
}

void UIDebugger::openSomeUIMoreTims(std::vector<Entry>& list) {
    if (mRunning) {
        return;
    }
    log_warn(">>>>>>>开始测试一些UI多次打开关闭");
    mListRun = true;
    // The list is used in place, so it must outlive the run.
    mPending = &list;
    startNext();
    Timer& timer = mCtx.game().timer();
    mListTimer = TimerHandle(timer, timer.addTimer(kCycle, [](UIDebugger& self) { self.onListTick(); }, this));
    mRunning = true;
}

void UIDebugger::startNext() {
    if (mPending->empty()) {
        return;
    }
    Entry next = std::move(mPending->back());
    mPending->pop_back();
    openUIMoreTims(next);
}

void UIDebugger::onListTick() {
    if (mRemaining > 0) {
        return;
    }
    log_warn(">>>>>>>剩余次数为0了");
    if (!mPending || mPending->empty()) {
        log_warn(">>>>>>>没有可以打开的UI文件了");
        stopDebug(true);
        return;
    }
    stopDebug();
    log_warn(">>>>>>>开始测试一个新的UI打开", std::to_string(mPending->back().functionId));
    startNext();
}

void UIDebugger::stopDebug(bool force) {
    mWindowTimer.reset();
    // Without force, a list run loses its window timer alone: the list timer and the pending list
    // stay for the next entry.
    if (!mListRun || force) {
        mRunning = false;
        mListTimer.reset();
        mListRun = false;
        mPending = nullptr;
    }
}
