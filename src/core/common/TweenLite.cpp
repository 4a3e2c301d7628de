#include "core/common/TweenLite.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/actions/ActionTarget.h"

namespace {

using engine::Vector3;
using ActionPtr = std::unique_ptr<engine::IntervalAction>;

ActionPtr positionAction(const engine::ActionTarget& t, double d, const TweenOptions& o) {
    if (o.x && o.y && o.z) {
        return engine::act::moveTo3D(d, {*o.x, *o.y, *o.z});
    }
    if (o.x || o.y) {
        // The present position is read now, when the tween is made.
        engine::Vector2 now = t.getPosition2D();
        return engine::act::moveTo(d, {o.x.value_or(now.x), o.y.value_or(now.y)});
    }
    if (o.offX && o.offY && o.offZ) {
        return engine::act::moveBy3D(d, {*o.offX, *o.offY, *o.offZ});
    }
    if (o.offX || o.offY) {
        return engine::act::moveBy(d, {o.offX.value_or(0), o.offY.value_or(0)});
    }
    return nullptr;
}

ActionPtr sizeAction(const engine::ActionTarget& t, double d, const TweenOptions& o) {
    if (!o.width && !o.height) {
        return nullptr;
    }
    engine::Size now = t.getSize2D();
    return engine::act::sizeTo(d, {o.width.value_or(now.width), o.height.value_or(now.height)});
}

// All three axes, else the first one given in the order x, y, z with 0 on the others.
std::optional<Vector3> family(const std::optional<double>& x, const std::optional<double>& y,
                              const std::optional<double>& z) {
    if (x && y && z) return Vector3{*x, *y, *z};
    if (x) return Vector3{*x, 0, 0};
    if (y) return Vector3{0, *y, 0};
    if (z) return Vector3{0, 0, *z};
    return std::nullopt;
}

ActionPtr rotationAction(double d, const TweenOptions& o) {
    // The last of these that is set wins.
    if (auto by3 = family(o.offRotation3DX, o.offRotation3DY, o.offRotation3DZ)) {
        return engine::act::rotateBy3D(d, *by3);
    }
    if (o.offRotation) {
        return engine::act::rotateBy(d, *o.offRotation);
    }
    if (auto to3 = family(o.rotationX, o.rotationY, o.rotationZ)) {
        return engine::act::rotateTo3D(d, *to3);
    }
    if (o.rotation) {
        return engine::act::rotateTo(d, *o.rotation);
    }
    return nullptr;
}

ActionPtr scaleAction(double d, const TweenOptions& o) {
    if (o.scales) {
        std::vector<ActionPtr> steps;
        steps.reserve(o.scales->size());
        for (const TweenScaleStep& s : *o.scales) {
            steps.push_back(engine::act::scaleTo(s.time, Vector3{s.x, s.y, s.z}));
        }
        return engine::act::sequence(std::move(steps));
    }
    if (o.scaleX || o.scaleY || o.scaleZ) {
        // A missing axis goes to 0.
        return engine::act::scaleTo(d, Vector3{o.scaleX.value_or(0), o.scaleY.value_or(0), o.scaleZ.value_or(0)});
    }
    return nullptr;
}

ActionPtr jumpAction(double d, const TweenOptions& o) {
    double height = o.jumpHeight.value_or(0);
    int jumps = o.jumpTims.value_or(1);
    if (o.offJump) {
        return engine::act::jumpBy(d, *o.offJump, height, jumps);
    }
    if (o.jump) {
        return engine::act::jumpTo(d, *o.jump, height, jumps);
    }
    return nullptr;
}

std::optional<engine::EaseKind> easeOf(const std::optional<int>& id) {
    if (!id || *id < Ease::In || *id > Ease::BackInOut) {
        return std::nullopt;
    }
    return static_cast<engine::EaseKind>(*id - Ease::In);
}

using OnComplete = std::function<void(const std::vector<std::any>& args)>;

// The tween's last step, run once at its end: stops every action of the target, then calls
// back with the listener and the parameters that are given. A call action would hold these
// in one more function object, made and freed with every tween.
class TweenEnd final : public engine::IntervalAction {
public:
    TweenEnd(const std::shared_ptr<engine::ActionTarget>& target, OnComplete cb, std::any listener, std::any params)
        : IntervalAction(0), mTarget(target), mCb(std::move(cb)), mListener(std::move(listener)),
          mParams(std::move(params)) {}
    void update(const engine::ActionRun&, double progress) override {
        // Counted as made first, as a call action does, so a callback that throws is not
        // called again.
        if (progress < 1 || mFired) {
            return;
        }
        mFired = true;
        if (auto t = mTarget.lock()) {
            t->stopAllActions();
        }
        if (mCb) {
            std::vector<std::any> args;
            if (mListener.has_value()) {
                args.push_back(mListener);
            }
            if (mParams.has_value()) {
                args.push_back(mParams);
            }
            mCb(args);
        }
    }

protected:
    void onRestart() override { mFired = false; }

private:
    std::weak_ptr<engine::ActionTarget> mTarget;
    OnComplete mCb;
    std::any mListener;
    std::any mParams;
    bool mFired = false;
};

// The tween of `o`, whose completion calls `cb` with the listener and the parameters.
void start(const std::shared_ptr<engine::ActionTarget>& target, double duration, const TweenOptions& o, OnComplete cb,
           std::any listener, std::any params) {
    // One action per property group, in this order; a target without opacity gives no fade.
    ActionPtr parts[] = {positionAction(*target, duration, o),
                         sizeAction(*target, duration, o),
                         rotationAction(duration, o),
                         scaleAction(duration, o),
                         jumpAction(duration, o),
                         o.alpha ? target->createFade(duration, *o.alpha) : nullptr};
    // The parts given, moved to the front in their order: a tween makes no list of its own.
    size_t given = 0;
    for (ActionPtr& a : parts) {
        if (a) {
            ActionPtr taken = std::move(a);
            parts[given++] = std::move(taken);
        }
    }
    const std::span<ActionPtr> group(parts, given);
    const std::optional<engine::EaseKind> kind = easeOf(o.ease);
    // When every part lasts the whole tween, easing the parts together is the same curve as
    // easing each one, with one wrapper instead of one per part.
    const bool easeTogether =
        kind && std::all_of(group.begin(), group.end(), [&](const ActionPtr& a) { return a->duration() == duration; });
    if (kind && !easeTogether) {
        // The rated curves take the tween's duration as their rate.
        for (ActionPtr& a : group) {
            a = engine::act::ease(std::move(a), *kind, duration);
        }
    }
    // Nested two at a time, in group order.
    ActionPtr together;
    for (ActionPtr& a : group) {
        together = together ? engine::act::spawn(std::move(together), std::move(a)) : std::move(a);
    }
    if (easeTogether && together) {
        together = engine::act::ease(std::move(together), *kind, duration);
    }

    std::vector<ActionPtr> steps;
    steps.reserve(3);
    if (o.delay) {
        steps.push_back(engine::act::delay(*o.delay));
    }
    if (together) {
        steps.push_back(std::move(together));
    }
    steps.push_back(std::make_unique<TweenEnd>(target, std::move(cb), std::move(listener), std::move(params)));
    target->runAction(engine::act::sequence(std::move(steps)));
}

} // namespace

void TweenLite::to(const std::shared_ptr<engine::ActionTarget>& target, double duration,
                   const std::optional<TweenOptions>& options) {
    if (!target || !options) {
        return;
    }
    start(target, duration, *options, options->onComplete, options->listener, options->onCompleteParams);
}

void TweenLite::to(const std::shared_ptr<engine::ActionTarget>& target, double duration, TweenOptions&& options) {
    if (!target) {
        return;
    }
    // Only the three moved members are taken from; `start` reads the others.
    start(target, duration, options, std::move(options.onComplete), std::move(options.listener),
          std::move(options.onCompleteParams));
}

void TweenLite::killTweenOf(const std::shared_ptr<engine::ActionTarget>& target) {
    if (target) {
        target->stopAllActions();
    }
}
