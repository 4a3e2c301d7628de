#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/ScriptError.h"

class Async;
class Co;

namespace asyncdetail {

// What every coroutine frame of the service carries: the coroutine it belongs to, the frame
// that awaits it, and the error it ended with.
struct PromiseBase {
    Co* root = nullptr;
    std::coroutine_handle<> parent;
    PromiseBase* parentPromise = nullptr;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    void return_value(T v) { value.emplace(std::move(v)); }
};
struct VoidPromise : PromiseBase {
    void return_void() {}
};

template <class P>
Co& rootOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "only a coroutine of Async can suspend here");
    GAME_ASSERT(h.promise().root != nullptr, "suspended outside a coroutine of Async");
    return *h.promise().root;
}

void suspendAt(Co& co, std::coroutine_handle<> h, PromiseBase& p);

} // namespace asyncdetail

// A function that suspends: a coroutine that its caller awaits (`co_await f()`). It starts
// when awaited, runs inside the awaiting coroutine and hands back its result or its error.
template <class T = void>
class Task {
public:
    struct promise_type
        : std::conditional_t<std::is_void_v<T>, asyncdetail::VoidPromise, asyncdetail::ValuePromise<T>> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    void reset() {
        if (mHandle) {
            mHandle.destroy();
            mHandle = {};
        }
    }
    Handle handle() const { return mHandle; }

    bool await_ready() const noexcept { return false; }
    // The child runs at once, inside the parent; the parent suspends only when the child does.
    // No symmetric transfer: a loop of awaits that finish at once must not grow the stack.
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        promise_type& child = mHandle.promise();
        child.root = &asyncdetail::rootOf(parent);
        child.parent = parent;
        child.parentPromise = &parent.promise();
        mHandle.resume();
        return !mHandle.done();
    }
    T await_resume() {
        promise_type& p = mHandle.promise();
        if (p.error) {
            std::rethrow_exception(p.error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*p.value);
        }
    }

private:
    explicit Task(Handle h) : mHandle(h) {}
    Handle mHandle;
};

// One running coroutine of the service, as `run` hands it out and its body receives it.
class Co {
public:
    Co() = default;
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co();

    // Seconds still to wait, or none.
    std::optional<double> mWaitTime;
    // The condition waited for, or none.
    std::function<bool()> mCondition;

    bool finished() const { return mDone; }
    bool stopped() const { return mStopped; }

private:
    friend class Async;
    friend void asyncdetail::suspendAt(Co&, std::coroutine_handle<>, asyncdetail::PromiseBase&);

    std::shared_ptr<void> mBody; // the callable whose captures the frames use
    std::source_location mWhere; // where it was started
    Task<void> mRoot;
    std::coroutine_handle<> mLeaf; // the innermost suspended frame
    asyncdetail::PromiseBase* mLeafPromise = nullptr;
    int mRunning = 0;
    bool mDone = false;
    bool mStopped = false;
};

using CoPtr = std::shared_ptr<Co>;

// The coroutine service: cooperative coroutines on the main thread, resumed from a frame
// timer of the timer service. A body suspends at `pause`, `waitTime` and `waitCondition`,
// also inside functions it awaits. An error in a body ends that coroutine and is raised
// again in whoever resumed it: the caller of `run` for its first step, the timer update later.
class Async : public Lifetime {
public:
    explicit Async(Timer& timer);
    ~Async();
    Async(const Async&) = delete;
    Async& operator=(const Async&) = delete;

    // `func` is called with the handle (or with nothing) and gives the body's Task; it is
    // kept as long as the coroutine, since a lambda body's captures live in it.
    template <class F>
    CoPtr run(F func, std::source_location where = std::source_location::current()) {
        auto co = std::make_shared<Co>();
        co->mWhere = where;
        auto body = std::make_shared<F>(std::move(func));
        co->mBody = body;
        if constexpr (std::is_invocable_v<F&, Co&>) {
            co->mRoot = (*body)(*co);
        } else {
            co->mRoot = (*body)();
        }
        start(co);
        return co;
    }

    struct PauseAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            asyncdetail::suspendAt(asyncdetail::rootOf(h), h, h.promise());
        }
        void await_resume() const noexcept {}
    };
    struct WaitAwaiter {
        Co& co;
        std::optional<double> time;
        std::function<bool()> condition;
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            GAME_ASSERT(&asyncdetail::rootOf(h) == &co, "a wait of another coroutine");
            co.mWaitTime = time;
            co.mCondition = std::move(condition);
            asyncdetail::suspendAt(co, h, h.promise());
        }
        void await_resume() const noexcept {}
    };

    // Until the next update.
    static PauseAwaiter pause() { return {}; }
    // Until the summed frame times reach `time` seconds.
    static WaitAwaiter waitTime(Co& co, double time) { return WaitAwaiter{co, time, {}}; }
    // Until the condition answers true, asked once per update.
    template <class F>
    static WaitAwaiter waitCondition(Co& co, F condition) {
        static_assert(std::is_same_v<std::invoke_result_t<F&>, bool>, "a wait condition answers a bool");
        return WaitAwaiter{co, std::nullopt, std::function<bool()>(std::move(condition))};
    }

    // The coroutine is never resumed again; one that is running goes on to its next suspension.
    void stop(const CoPtr& co);
    // Resumes a suspended coroutine at once, whatever it waits for.
    void resume(const CoPtr& co);
    void update(double frameTime);

    size_t count() const { return mCos.size(); }

private:
    void start(const CoPtr& co);
    void resumeCo(Co& co);
    void drop(size_t at);

    Timer& mTimer;
    std::vector<CoPtr> mCos;
    int64_t mFrameTimerId = 0;
    bool mWalking = false;
};
