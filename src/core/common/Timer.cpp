#include "core/common/Timer.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/DebugDump.h"
#include "core/common/ExecutionHook.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

Timer::Timer(AppContext& ctx) : mCtx(ctx) { setCostClock(mSteadyCost); }

Timer::~Timer() = default;

void Timer::setCostClock(engine::CostClock& clock) {
    for (auto& p : mProbes) {
        p.setClock(&clock);
    }
}

double Timer::nowMs() const { return static_cast<double>(mCtx.engine().clock().uptimeMicros()) / 1000.0; }

// Kept whatever the switches: the collection and the allocation profiler both name it.
Timer::Site Timer::siteOf(std::source_location where) const { return Site{where.file_name(), where.line()}; }

void Timer::noteSite(const Site& site) const {
    if (mCtx.executionHook()) {
        mCtx.executionHook()->onLine(site.file, site.line);
    }
}

void Timer::pushDue(int64_t id, const Interval& t) {
    mDue.push_back(Due{t.curTime + t.periodMs, id});
    std::push_heap(mDue.begin(), mDue.end(), std::greater<>());
}

int64_t Timer::addInterval(double time, std::function<void()> cb, LifetimeToken token, std::optional<int> count,
                           std::source_location where) {
    int64_t id = ++mTimerIDGenerator;
    Interval t{time * 1000.0, nowMs(), std::move(cb), std::move(token), count, siteOf(where)};
    pushDue(id, t);
    mTimers.emplace(id, std::move(t));
    return id;
}

int64_t Timer::addFrame(std::function<void(double)> cb, LifetimeToken token, std::string tag,
                        std::source_location where) {
    int64_t id = ++mTimerIDGenerator;
    mFrameTimers.push_back(FrameTimer{id, std::move(cb), std::move(token), std::move(tag), siteOf(where)});
    return id;
}

void Timer::queueNextFrame(std::function<void(double)> cb, LifetimeToken token, std::string tag,
                           std::source_location where) {
    mDelayFrameCalls[mCurrentFrame & 1].push_back(NextCall{std::move(cb), std::move(token), std::move(tag), siteOf(where)});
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
    size_t count = runNextFrameCalls(frameTime);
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
    try {
        for (; i < running.size(); ++i) {
            NextCall& c = running[i];
            if (c.token.expired()) {
                continue;
            }
            ++count;
            FrameCheck check(this, 30);
            noteSite(c.site);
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
    size_t count = 0;
    // Frame timers added by these callbacks are first visited in the next update.
    const size_t n = mFrameTimers.size();
    for (size_t i = 0; i < n; ++i) {
        FrameTimer& t = mFrameTimers[i];
        if (marked(t.id)) {
            continue;
        }
        if (t.token.expired()) {
            removeTimers.insert(t.id);
            continue;
        }
        ++count;
        FrameCheck check(this, 30);
        noteSite(t.site);
        t.func(frameTime);
        collect(t.site);
        if (check.end()) {
            log_error("帧定时器性能警告:" + t.tag);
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
    const double now = nowMs() + kRoundingSlackMs;
    // Everything due now is taken first: a timer fires at most once per update, and one
    // added by a callback is first looked at in the next update.
    std::vector<Due> batch;
    while (!mDue.empty() && mDue.front().at <= now) {
        std::pop_heap(mDue.begin(), mDue.end(), std::greater<>());
        batch.push_back(mDue.back());
        mDue.pop_back();
    }
    size_t count = 0;
    size_t i = 0;
    struct Restore {
        Timer& timer;
        std::vector<Due>& batch;
        size_t& next;
        ~Restore() {
            // After a failing callback the timers not yet visited stay due for the next update.
            for (size_t k = next; k < batch.size(); ++k) {
                timer.mDue.push_back(batch[k]);
                std::push_heap(timer.mDue.begin(), timer.mDue.end(), std::greater<>());
            }
        }
    } restore{*this, batch, i};
    while (i < batch.size()) {
        const Due due = batch[i++];
        auto it = mTimers.find(due.id);
        if (it == mTimers.end() || marked(due.id)) {
            continue;
        }
        Interval& t = it->second;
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
            pushDue(due.id, t);
        }
        ++count;
        noteSite(t.site);
        t.callback();
        collect(t.site);
    }
    // Heap entries of killed timers are dropped when they come due; compact when they pile up.
    if (mDue.size() > 2 * mTimers.size() + 64) {
        mDue.clear();
        for (const auto& [id, t] : mTimers) {
            if (!marked(id)) {
                mDue.push_back(Due{t.curTime + t.periodMs, id});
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
    for (int64_t id : removeTimers) {
        mTimers.erase(id);
    }
    std::erase_if(mFrameTimers, [this](const FrameTimer& t) { return removeTimers.count(t.id) != 0; });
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

void Timer::collect(const Site& site) {
    if (!mIsStartCollect || !mCtx.config().DebugTimer) {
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
    DebugDump::write("_timer.ogg", "frameIndex, listener_file, callback_line, local_count", [this](std::ostream& out) {
        for (const auto& [frame, files] : collectTimerDic) {
            for (const auto& [file, lines] : files) {
                for (const auto& [line, n] : lines) {
                    out << DebugDump::csvLine({numberToText(frame), file, numberToText(uint64_t(line)), numberToText(n)});
                }
            }
        }
    });
}
