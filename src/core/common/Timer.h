#pragma once
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/ClassName.h"
#include "core/common/Lifetime.h"
#include "core/common/ScriptError.h"
#include "engine/app/FrameBudget.h"

// The timer service: delayed calls and interval timers on the engine clock (milliseconds),
// frame timers called once per update, and next-frame calls. One id counter serves them all;
// 0 never names a timer. Every callback is given its sender or listener, which must outlive
// the registration or be skipped: a registration whose owner is gone is dropped unrun.
// Its lifetime lets a `TimerHandle` that outlives the service do nothing.
class Timer : public Lifetime {
public:
    static constexpr int kProbeCount = 10;

    explicit Timer(AppContext& ctx);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // `callback` is called as callback(sender), or with no argument.
    template <class S, class F>
    int64_t delayCallback(double delayTime, F&& callback, S* sender,
                          std::source_location where = std::source_location::current()) {
        return addTimer(delayTime, std::forward<F>(callback), sender, 1, where);
    }
    void stopDelayCallback(int64_t id) { killTimer(id); }

    // Fires every `time` seconds, at most `count` times (none: no limit; 0 or less: once).
    template <class S, class F>
    int64_t addTimer(double time, F&& callback, S* sender, std::optional<int> count = std::nullopt,
                     std::source_location where = std::source_location::current()) {
        return addInterval(time, bindSender(std::forward<F>(callback), sender), ownerOf(sender), count, where);
    }

    // Marks the id for removal; 0 is ignored. Works for every kind of timer.
    void killTimer(int64_t id);
    // A running delay or interval timer counts its period again from now, as if just added,
    // keeping its id, callback and count. False, and nothing changes, for an id that is not
    // running (fired, killed, a frame timer or unknown).
    bool restartTimer(int64_t id);

    // `callback` is called as callback(listener, frameTime), or with the frame time alone.
    // The tag names it in warnings; without one it is the listener's class name.
    template <class L, class F>
    int64_t addFrameTimer(F&& callback, L* listener, std::string_view tag = {},
                          std::source_location where = std::source_location::current()) {
        return addFrame(std::make_unique<FrameTimer>(listenerCall(std::forward<F>(callback), listener),
                                                     tagOf(tag, listener), siteOf(where)),
                        ownerOf(listener), DirectCall{});
    }
    // The same for a member function named at compile time (`addFrameTimer<&X::onFrame>(this)`):
    // each update then makes one indirect call for it, where a callable passed at run time
    // costs its own call and the member pointer's.
    template <auto F, class L>
    int64_t addFrameTimer(L* listener, std::string_view tag = {},
                          std::source_location where = std::source_location::current()) {
        static_assert(std::is_invocable_v<decltype(F), L*, double>, "a member taking the frame time");
        return addFrame(std::make_unique<FrameTimer>(listenerCall(F, listener), tagOf(tag, listener), siteOf(where)),
                        ownerOf(listener),
                        DirectCall{&callMember<F, L>, const_cast<void*>(static_cast<const void*>(listener))});
    }
    void killFrameTimer(int64_t id) { killTimer(id); }

    // One call of func(listener, frameTime) in the second update from now; it cannot be cancelled.
    template <class L, class F>
    void delayToNextFrame(F&& func, L* listener, std::string_view tag = {},
                          std::source_location where = std::source_location::current()) {
        queueNextFrame(bindListener(std::forward<F>(func), listener), ownerOf(listener), tagOf(tag, listener), where);
    }

    void update(double frameTime);
    uint64_t getCurrentFrame() const { return mCurrentFrame; }
    size_t getTimerCount() const { return mCount; }

    // Frame-budget checks, measured only while the budget switch is on. They nest; a check
    // beyond the tenth level is not measured.
    void beginFrameCheck(double frame = engine::FrameBudgetProbe::kDefaultFrame);
    bool endFrameCheck();
    void setBudgetCheck(bool on);
    bool budgetCheck() const { return mBudgetCheck; }
    // Whether any timer service has its budget switch on: while none has, a dispatch need
    // not look for the one of its context.
    static bool anyBudgetCheck() { return sBudgetChecks.load(std::memory_order_relaxed) != 0; }
    void setCostClock(engine::CostClock& clock);

    // The developer collection of timer callbacks per frame (switch `DebugTimer`).
    void startCollect();
    void endCollect();
    bool isStartCollect() const { return mIsStartCollect; }

    // Live registrations, for tests and leak checks.
    size_t intervalTimerCount() const { return mIntervalCount; }
    size_t frameTimerCount() const { return mFrameTimers.size(); }
    size_t nextFrameCallCount() const { return mDelayFrameCalls[0].size() + mDelayFrameCalls[1].size(); }

    // Closes a frame-budget check however the measured code ends.
    class FrameCheck {
    public:
        FrameCheck(Timer* timer, double frame);
        ~FrameCheck();
        FrameCheck(const FrameCheck&) = delete;
        FrameCheck& operator=(const FrameCheck&) = delete;
        // Whether the work since the start overran; the check is closed.
        bool end();

    private:
        Timer* mTimer;
    };

private:
    struct Site {
        const char* file = nullptr;
        uint32_t line = 0;
    };
    struct Interval {
        int64_t id = 0; // 0: a free slot
        double periodMs = 0;
        double curTime = 0;
        std::function<void()> callback;
        LifetimeToken token;
        std::optional<int> count;
        Site site;
    };
    // A frame callback held in place: a callable that fits is stored inside, so that a
    // call reads nothing else; a larger one lives on the heap.
    class FrameCall {
    public:
        template <class C>
        explicit FrameCall(C&& c) {
            using T = std::decay_t<C>;
            if constexpr (sizeof(T) <= sizeof(mBuf) && alignof(T) <= alignof(std::max_align_t)) {
                new (mBuf) T(std::forward<C>(c));
                mCall = [](void* b, double dt) { (*static_cast<T*>(b))(dt); };
                mDestroy = [](void* b) { static_cast<T*>(b)->~T(); };
            } else {
                *reinterpret_cast<T**>(mBuf) = new T(std::forward<C>(c));
                mCall = [](void* b, double dt) { (**static_cast<T**>(b))(dt); };
                mDestroy = [](void* b) { delete *static_cast<T**>(b); };
            }
        }
        FrameCall(const FrameCall&) = delete;
        FrameCall& operator=(const FrameCall&) = delete;
        ~FrameCall() { mDestroy(mBuf); }
        void operator()(double dt) { mCall(mBuf, dt); }
        // What a call takes, for a caller that keeps them beside other hot data.
        void (*callPointer() const)(void*, double) { return mCall; }
        void* data() { return mBuf; }

    private:
        void (*mCall)(void*, double);
        void (*mDestroy)(void*);
        alignas(std::max_align_t) unsigned char mBuf[32];
    };
    struct FrameTimer {
        template <class C>
        FrameTimer(C&& c, std::string t, Site s) : func(std::forward<C>(c)), tag(std::move(t)), site(s) {}
        FrameCall func;
        std::string tag;
        Site site;
    };
    // A function and the first argument it is called with, in place of the stored callable.
    struct DirectCall {
        void (*fn)(void*, double) = nullptr;
        void* target = nullptr;
    };
    // What every update reads of a frame timer, side by side, the call among it; the callback
    // itself stays in place while the list grows.
    struct FrameSlot {
        int64_t id;
        LifetimeToken token;
        DirectCall call;
        std::unique_ptr<FrameTimer> timer;
    };
    // The call of a member function known at compile time: one indirect call into a
    // function that calls the member directly.
    template <auto F, class L>
    static void callMember(void* listener, double dt) {
        (static_cast<L*>(listener)->*F)(dt);
    }
    struct NextCall {
        std::function<void(double)> func;
        LifetimeToken token;
        std::string tag;
        Site site;
    };
    // A heap entry. The due time is kept as bits that order as the time does, so that the
    // heap compares integers, then ids.
    struct Due {
        uint64_t at;
        int64_t id;
        uint32_t slot;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : id > o.id; }
    };
    static uint64_t dueBits(double ms) {
        if (ms == 0 || ms != ms) {
            ms = ms == 0 ? 0.0 : std::numeric_limits<double>::quiet_NaN(); // one zero; NaN last
        }
        uint64_t b = std::bit_cast<uint64_t>(ms);
        return b >> 63 ? ~b : b | (uint64_t(1) << 63);
    }

    template <class S>
    static LifetimeToken ownerOf(S* owner) {
        static_assert(std::is_base_of_v<Lifetime, S>, "a timer's sender or listener derives from Lifetime");
        GAME_ASSERT(owner != nullptr, "a timer needs its sender or listener");
        return static_cast<const Lifetime&>(*owner).lifetimeToken();
    }
    template <class L>
    static std::string tagOf(std::string_view tag, L* listener) {
        return tag.empty() && listener ? className(typeid(*listener)) : std::string(tag);
    }
    template <class F, class S>
    static std::function<void()> bindSender(F&& f, S* sender) {
        if constexpr (std::is_invocable_v<F&, S&>) {
            return [f = std::forward<F>(f), sender]() mutable { std::invoke(f, *sender); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a timer callback takes its sender or nothing");
            return [f = std::forward<F>(f)]() mutable { std::invoke(f); };
        }
    }
    template <class F, class L>
    static std::function<void(double)> bindListener(F&& f, L* listener) {
        return listenerCall(std::forward<F>(f), listener);
    }
    template <class F, class L>
    static auto listenerCall(F&& f, L* listener) {
        if constexpr (std::is_invocable_v<F&, L&, double>) {
            return [f = std::forward<F>(f), listener](double dt) mutable { std::invoke(f, *listener, dt); };
        } else {
            static_assert(std::is_invocable_v<F&, double>, "a frame callback takes its listener and the frame time");
            return [f = std::forward<F>(f)](double dt) mutable { std::invoke(f, dt); };
        }
    }

    int64_t addInterval(double time, std::function<void()> cb, LifetimeToken token, std::optional<int> count,
                        std::source_location where);
    int64_t addFrame(std::unique_ptr<FrameTimer> timer, LifetimeToken token, DirectCall direct);
    void queueNextFrame(std::function<void(double)> cb, LifetimeToken token, std::string tag,
                        std::source_location where);

    // Kept whatever the switches: the collection and the allocation profiler both name it.
    static Site siteOf(std::source_location where) { return Site{where.file_name(), where.line()}; }
    static void noteSite(const AppContext& ctx, const Site& site);
    double nowMs() const;
    bool marked(int64_t id) const { return !removeTimers.empty() && removeTimers.count(id) != 0; }
    void pushDue(uint32_t slot, const Interval& t);
    void collect(const Site& site) {
        if (mIsStartCollect) {
            collectSlow(site);
        }
    }
    void collectSlow(const Site& site);
    size_t runNextFrameCalls(double frameTime);
    size_t runFrameTimers(double frameTime);
    template <bool Checked>
    size_t runFrameTimersAs(double frameTime);
    size_t runIntervalTimers();
    void removeMarked();

    AppContext& mCtx;
    // Interval timers in slots that never move (a running callback stays in place), with
    // the slot of each id; heap entries name their slot and are checked against its id.
    std::deque<Interval> mIntervals;
    std::vector<uint32_t> mFreeIntervals;
    std::unordered_map<int64_t, uint32_t> mIntervalSlots;
    size_t mIntervalCount = 0;
    std::vector<Due> mDue; // a min-heap of the interval timers' next firing
    std::vector<Due> mSpareLater;
    // While interval timers run: entries due in this update that wait for its end.
    std::vector<Due>* mLater = nullptr;
    uint64_t mLoopNow = 0;
    std::vector<FrameSlot> mFrameTimers; // by ascending id
    int64_t mTimerIDGenerator = 0;
    std::array<std::vector<NextCall>, 2> mDelayFrameCalls;
    std::vector<NextCall> mSpareCalls;
    uint64_t mCurrentFrame = 0;
    std::unordered_set<int64_t> removeTimers;
    size_t mCount = 0;

    engine::SteadyCostClock mSteadyCost;
    std::array<engine::FrameBudgetProbe, kProbeCount> mProbes;
    int mProbeDepth = 0;
    bool mBudgetCheck = false;
    static inline std::atomic<int> sBudgetChecks{0};

    bool mIsStartCollect = false;
    std::map<uint64_t, std::map<std::string, std::map<uint32_t, uint64_t>>> collectTimerDic;
};

// Owns one timer of the service by its id: the timer is killed when the handle is destroyed,
// reset or given another timer. Move-only; a handle that outlives the service does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(Timer& timer, int64_t id) : mTimer(&timer), mTimerLife(timer.lifetimeToken()), mId(id) {}
    ~TimerHandle() { reset(); }
    TimerHandle(TimerHandle&& o) noexcept
        : mTimer(std::exchange(o.mTimer, nullptr)), mTimerLife(std::move(o.mTimerLife)), mId(std::exchange(o.mId, 0)) {}
    TimerHandle& operator=(TimerHandle&& o) noexcept {
        if (this != &o) {
            reset();
            mTimer = std::exchange(o.mTimer, nullptr);
            mTimerLife = std::move(o.mTimerLife);
            mId = std::exchange(o.mId, 0);
        }
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

    // The id of the timer held; 0 when none.
    int64_t id() const { return mId; }
    explicit operator bool() const { return mId != 0; }
    // Kills the timer held, if any, now.
    void reset() {
        if (mId != 0 && mTimer && !mTimerLife.expired()) {
            mTimer->killTimer(mId);
        }
        mTimer = nullptr;
        mId = 0;
    }

private:
    Timer* mTimer = nullptr;
    LifetimeToken mTimerLife;
    int64_t mId = 0;
};
