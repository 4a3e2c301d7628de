#pragma once
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function once, at once. The call counts as made before the function runs, so a
// function that raises an error is not called again.
class CallFunc : public IntervalAction {
public:
    explicit CallFunc(std::function<void()> fn) : IntervalAction(0), mFn(std::move(fn)) {}
    void update(const ActionRun&, double p) override {
        if (p >= 1 && !mFired) {
            mFired = true;
            if (mFn) {
                mFn();
            }
        }
    }

protected:
    void onRestart() override { mFired = false; }

private:
    std::function<void()> mFn;
    bool mFired = false;
};

} // namespace engine
