#pragma once
#include "core/common/Lifetime.h"

// A view a controller keeps between calls: the manager may take it down and free it at any
// time, so the pointer is only handed out together with a check of the view's lifetime.
template <class T>
class ViewRef {
public:
    ViewRef() = default;
    explicit ViewRef(T* view) { reset(view); }

    void reset(T* view = nullptr) {
        mView = view;
        mToken = view ? view->lifetimeToken() : LifetimeToken();
    }

    // The view while it lives and has not been taken down, else null.
    T* get() const { return mView && !mToken.expired() && !mView->isDestroyed() ? mView : nullptr; }
    // The view while its object lives, taken down or not: a taken-down view lingers until the
    // manager frees it, and still answers for its own listeners until then.
    T* object() const { return mView && !mToken.expired() ? mView : nullptr; }

private:
    T* mView = nullptr;
    LifetimeToken mToken;
};
