#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "core/common/Lifetime.h"

// A callback that a mover or a helper calls once its work is done: callback(context), or
// callback() without one. A context that derives from Lifetime and is gone by then is not
// called.
class OwnerCallBack {
public:
    OwnerCallBack() = default;
    template <class F>
        requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, OwnerCallBack>)
    OwnerCallBack(F fn) : mFn(std::move(fn)) {} // NOLINT: a plain callable converts
    template <class F, class C>
    OwnerCallBack(F fn, C* context) {
        if constexpr (std::is_base_of_v<Lifetime, C>) {
            if (context) {
                mOwner = static_cast<const Lifetime&>(*context).lifetimeToken();
                mHasOwner = true;
            }
        }
        if constexpr (std::is_invocable_v<F&, C&>) {
            mFn = [fn = std::move(fn), context]() mutable { std::invoke(fn, *context); };
        } else {
            mFn = std::move(fn);
        }
    }
    explicit operator bool() const { return static_cast<bool>(mFn); }
    void operator()() const {
        if (mFn && !(mHasOwner && mOwner.expired())) {
            mFn();
        }
    }

private:
    std::function<void()> mFn;
    bool mHasOwner = false;
    LifetimeToken mOwner;
};
