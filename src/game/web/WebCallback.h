#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/common/Lifetime.h"

// A callback of a web request, optional, with the lifetime of its owner when it has one: the
// reply of an owner that is gone is dropped.
template <class... A>
class WebCallback {
public:
    WebCallback() = default;
    template <class F>
        requires std::invocable<F&, A...> &&(!std::same_as<std::decay_t<F>, WebCallback>)WebCallback(F f)
            : mFn(std::move(f)) {} // NOLINT: a plain function converts
        template <class F>
            requires std::invocable<F&, A...> WebCallback(F f, LifetimeToken owner)
                : mFn(std::move(f)), mOwner(owner) {}

            explicit operator bool() const { return static_cast<bool>(mFn); }
            // Nothing when absent or when the owner is gone.
            void operator()(A... args) const {
                if (mFn && !(mOwner && mOwner->expired())) {
                    mFn(args...);
                }
            }

        private:
            std::function<void(A...)> mFn;
            std::optional<LifetimeToken> mOwner;
};
