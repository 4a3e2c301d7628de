#include "core/common/Timer.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/DebugDump.h"
#include "core/common/ExecutionHook.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

Timer::Timer(AppContext& ctx) : mCtx(ctx) { setCostClock(mSteadyCost); }

Timer::~Timer() { setBudgetCheck(false); }

void Timer::setBudgetCheck(bool on) {
    if (on != mBudgetCheck) {
        sBudgetChecks.fetch_add(on ? 1 : -1, std::memory_order_relaxed);
    }
    mBudgetCheck = on;
}

void Timer::setCostClock(engine::CostClock& clock) {
    for (auto& p : mProbes) {
        p.setClock(&clock);
    }
}

double Timer::nowMs() const { return static_cast<double>(mCtx.engine().clock().uptimeMicros()) / 1000.0; }

// The context is passed in, held in a register by the loops: read through the member it
// would be loaded again after every callback.
void Timer::noteSite(const AppContext& ctx, const Site& site) {
    if (ExecutionHook* hook = ctx.executionHook()) {
        hook->onLine(site.file, site.line);
    }
}

void Timer::pushDue(uint32_t slot, const Interval& t) {
    const Due due{dueBits(t.curTime + t.periodMs), t.id, slot};
    if (mLater && due.at <= mLoopNow) {
        mLater->push_back(due);
        return;
    }
    mDue.push_back(due);
    std::push_heap(mDue.begin(), mDue.end(), std::greater<>());
}

int64_t Timer::addInterval(double time, std::function<void()> cb, LifetimeToken token, std::optional<int> count,
                           std::source_location where) {
    int64_t id = ++mTimerIDGenerator;
    uint32_t slot;
    if (mFreeIntervals.empty()) {
        slot = static_cast<uint32_t>(mIntervals.size());
        mIntervals.emplace_back();
    } else {
        slot = mFreeIntervals.back();
        mFreeIntervals.pop_back();
    }
    Interval& t = mIntervals[slot];
    t = Interval{id, time * 1000.0, nowMs(), std::move(cb), std::move(token), count, siteOf(where)};
    mIntervalSlots.emplace(id, slot);
    ++mIntervalCount;
    pushDue(slot, t);
    return id;
}

int64_t Timer::addFrame(std::unique_ptr<FrameTimer> timer, LifetimeToken token, DirectCall direct) {
    int64_t id = ++mTimerIDGenerator;
    if (!direct.fn) {
        direct = DirectCall{timer->func.callPointer(), timer->func.data()};
    }
    mFrameTimers.push_back(FrameSlot{id, token, direct, std::move(timer)});
    return id;
}

void Timer::queueNextFrame(std::function<void(double)> cb, LifetimeToken token, std::string tag,
                           std::source_location where) {
    mDelayFrameCalls[mCurrentFrame & 1].push_back(
        NextCall{std::move(cb), std::move(token), std::move(tag), siteOf(where)});
}

bool Timer::restartTimer(int64_t id) {
    const auto it = mIntervalSlots.find(id);
    if (it == mIntervalSlots.end() || marked(id)) {
        return false;
    }
    // The heap entry of the old schedule stays and is passed over when it comes due: it no
    // longer names the timer's next firing.
    Interval& t = mIntervals[it->second];
    t.curTime = nowMs();
    pushDue(it->second, t);
    return true;
}

void Timer::killTimer(int64_t id) {
    if (id != 0) {
        removeTimers.insert(id);
    }
}

void Timer::update(double frameTime) {
    ++mCurrentFrame;
    // The count is stored only when the whole update has run; a failing callback leaves the
    // previous update's count in place.
    // Most updates have no next-frame call: the check stays here, clear of the walk's set-up.
    size_t count = mDelayFrameCalls[mCurrentFrame & 1].empty() ? 0 : runNextFrameCalls(frameTime);
    count += runFrameTimers(frameTime);
    count += runIntervalTimers();
    removeMarked();
    mCount = count;
}

size_t Timer::runNextFrameCalls(double frameTime) {
    std::vector<NextCall>& list = mDelayFrameCalls[mCurrentFrame & 1];
    if (list.empty()) {
        return 0;
    }
    // Calls queued from here on land in the emptied list and run in the update after next.
    std::vector<NextCall> running = std::move(mSpareCalls);
    running.swap(list);
    size_t count = 0;
    size_t i = 0;
    // The budget switch is read once per update: while it is off no call opens a check.
    const bool checked = mBudgetCheck;
    const AppContext& ctx = mCtx;
    try {
        for (; i < running.size(); ++i) {
            NextCall& c = running[i];
            if (c.token.expired()) {
                continue;
            }
            ++count;
            if (!checked) {
                noteSite(ctx, c.site);
                c.func(frameTime);
                collect(c.site);
                continue;
            }
            FrameCheck check(this, 30);
            noteSite(ctx, c.site);
            c.func(frameTime);
            collect(c.site);
            if (check.end()) {
                log_error("延迟定时器性能警告:" + c.tag);
            }
        }
    } catch (...) {
        // The calls not yet run are kept, ahead of those queued later, for the next update.
        std::vector<NextCall>& next = mDelayFrameCalls[(mCurrentFrame + 1) & 1];
        next.insert(next.begin(), std::make_move_iterator(running.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                    std::make_move_iterator(running.end()));
        running.clear();
        mSpareCalls = std::move(running);
        throw;
    }
    running.clear();
    mSpareCalls = std::move(running);
    return count;
}

size_t Timer::runFrameTimers(double frameTime) {
    // The budget switch is read once per update; the loop without checks is kept apart so
    // that what it holds across a call stays in registers.
    return mBudgetCheck ? runFrameTimersAs<true>(frameTime) : runFrameTimersAs<false>(frameTime);
}

template <bool Checked>
size_t Timer::runFrameTimersAs(double frameTime) {
    size_t count = 0;
    const AppContext& ctx = mCtx;
    // Frame timers added by these callbacks are first visited in the next update.
    const size_t n = mFrameTimers.size();
    for (size_t i = 0; i < n; ++i) {
        // Read anew each time: a callback may add a frame timer and so move the list.
        const FrameSlot& slot = mFrameTimers[i];
        if (!removeTimers.empty() && removeTimers.count(slot.id) != 0) {
            continue;
        }
        if (slot.token.expired()) {
            removeTimers.insert(slot.id);
            continue;
        }
        // The timer itself is read only for its site and tag, when they are asked for.
        const FrameTimer& t = *slot.timer;
        const DirectCall call = slot.call;
        ++count;
        if constexpr (!Checked) {
            noteSite(ctx, t.site);
            call.fn(call.target, frameTime);
            collect(t.site);
        } else {
            FrameCheck check(this, 30);
            noteSite(ctx, t.site);
            call.fn(call.target, frameTime);
            collect(t.site);
            if (check.end()) {
                log_error("帧定时器性能警告:" + t.tag);
            }
        }
    }
    return count;
}

size_t Timer::runIntervalTimers() {
    if (mDue.empty()) {
        return 0;
    }
    // Milliseconds held as reals round: a due time that the clock has reached may read a
    // hair above now. The slack is far below the clock's microsecond tick.
    constexpr double kRoundingSlackMs = 1e-4;
    const uint64_t now = dueBits(nowMs() + kRoundingSlackMs);
    // A timer fires at most once per update, and one added by a callback is first looked at
    // in the next update: while the timers due now are taken from the heap one by one, an
    // entry pushed that is itself due now waits in `later` and joins the heap at the end.
    // The list's room is kept from update to update (an update nested in a callback starts
    // an empty one).
    std::vector<Due> later = std::move(mSpareLater);
    later.clear();
    struct Loop {
        Timer& timer;
        std::vector<Due>& later;
        std::vector<Due>* outerLater;
        uint64_t outerNow;
        Loop(Timer& t, std::vector<Due>& l, uint64_t now)
            : timer(t), later(l), outerLater(t.mLater), outerNow(t.mLoopNow) {
            timer.mLater = &later;
            timer.mLoopNow = now;
        }
        // Also after a failing callback: the timers not yet visited are still in the heap.
        ~Loop() {
            timer.mLater = outerLater;
            timer.mLoopNow = outerNow;
            for (const Due& d : later) {
                timer.mDue.push_back(d);
                std::push_heap(timer.mDue.begin(), timer.mDue.end(), std::greater<>());
            }
            later.clear();
            timer.mSpareLater = std::move(later);
        }
    };
    const AppContext& ctx = mCtx;
    size_t count = 0;
    {
        Loop loop(*this, later, now);
        while (!mDue.empty() && mDue.front().at <= now) {
            std::pop_heap(mDue.begin(), mDue.end(), std::greater<>());
            const Due due = mDue.back();
            mDue.pop_back();
            Interval& t = mIntervals[due.slot];
            if (t.id != due.id || marked(due.id) || due.at != dueBits(t.curTime + t.periodMs)) {
                continue;
            }
            if (t.token.expired()) {
                removeTimers.insert(due.id);
                continue;
            }
            // The schedule moves on and the count goes down before the callback, so a callback
            // that fails does not fire again in every frame.
            t.curTime += t.periodMs;
            bool last = false;
            if (t.count) {
                last = --*t.count <= 0;
            }
            if (last) {
                removeTimers.insert(due.id);
            } else {
                pushDue(due.slot, t);
            }
            ++count;
            noteSite(ctx, t.site);
            t.callback();
            collect(t.site);
        }
    }
    // Heap entries of killed or restarted timers are dropped when they come due; compact when
    // they pile up.
    if (mDue.size() > 2 * mIntervalCount + 64) {
        mDue.clear();
        for (uint32_t slot = 0; slot < mIntervals.size(); ++slot) {
            const Interval& t = mIntervals[slot];
            if (t.id != 0 && !marked(t.id)) {
                mDue.push_back(Due{dueBits(t.curTime + t.periodMs), t.id, slot});
            }
        }
        std::make_heap(mDue.begin(), mDue.end(), std::greater<>());
    }
    return count;
}

void Timer::removeMarked() {
    if (removeTimers.empty()) {
        return;
    }
    // Most marks are interval timers: the frame timers are walked only when one of them is
    // marked, found by id in their ordered list (a world of many actors kills a delay in
    // nearly every update).
    bool frameMarked = false;
    for (int64_t id : removeTimers) {
        auto it = mIntervalSlots.find(id);
        if (it != mIntervalSlots.end()) {
            // The slot is free for a later timer; its heap entries no longer match it.
            Interval& t = mIntervals[it->second];
            t = Interval{};
            mFreeIntervals.push_back(it->second);
            mIntervalSlots.erase(it);
            --mIntervalCount;
        } else if (!frameMarked) {
            auto at = std::lower_bound(mFrameTimers.begin(), mFrameTimers.end(), id,
                                       [](const FrameSlot& t, int64_t v) { return t.id < v; });
            frameMarked = at != mFrameTimers.end() && at->id == id;
        }
    }
    if (frameMarked) {
        std::erase_if(mFrameTimers, [this](const FrameSlot& t) { return removeTimers.count(t.id) != 0; });
    }
    removeTimers.clear();
}

void Timer::beginFrameCheck(double frame) {
    if (!mBudgetCheck) {
        return;
    }
    if (mProbeDepth < kProbeCount) {
        engine::FrameBudgetProbe& p = mProbes[static_cast<size_t>(mProbeDepth)];
        p.setFrame(frame);
        p.start();
    }
    ++mProbeDepth;
}

bool Timer::endFrameCheck() {
    if (!mBudgetCheck || mProbeDepth == 0) {
        return false;
    }
    --mProbeDepth;
    return mProbeDepth < kProbeCount && mProbes[static_cast<size_t>(mProbeDepth)].exceeded();
}

Timer::FrameCheck::FrameCheck(Timer* timer, double frame) : mTimer(timer && timer->mBudgetCheck ? timer : nullptr) {
    if (mTimer) {
        mTimer->beginFrameCheck(frame);
    }
}

Timer::FrameCheck::~FrameCheck() {
    if (mTimer) {
        mTimer->endFrameCheck();
    }
}

bool Timer::FrameCheck::end() {
    Timer* t = mTimer;
    mTimer = nullptr;
    return t && t->endFrameCheck();
}

void Timer::collectSlow(const Site& site) {
    if (!mCtx.config().DebugTimer) {
        return;
    }
    ++collectTimerDic[mCurrentFrame][site.file ? site.file : ""][site.line];
}

void Timer::startCollect() {
    if (!mCtx.config().DebugTimer) {
        return;
    }
    collectTimerDic.clear();
    mIsStartCollect = true;
}

void Timer::endCollect() {
    if (!mCtx.config().DebugTimer || !mIsStartCollect) {
        return;
    }
    mIsStartCollect = false;
    DebugDump::write("timer", "_timer.ogg", "frameIndex, listener_file, callback_line, local_count",
                     [this](std::ostream& out) {
                         for (const auto& [frame, files] : collectTimerDic) {
                             for (const auto& [file, lines] : files) {
                                 for (const auto& [line, n] : lines) {
                                     out << DebugDump::csvLine(
                                         {numberToText(frame), file, numberToText(uint64_t(line)), numberToText(n)});
                                 }
                             }
                         }
                     });
}
