/*
 * Builds actions on the heap and returns each as an owning pointer, so calls nest and the outer
 * action takes over the inner ones. Builders given 2D values pad them to the Vector3 that the
 * action classes store. sequence and spawn accept either a ready vector or separate arguments,
 * which list first gathers into one. repeatForever returns a pointer to plain Action, so its
 * result cannot be passed to the other builders.
 */
#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpAction.h"
#include "engine/actions/MoveAction.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ResizeTo.h"
#include "engine/actions/RotateAction.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

// Short builders of the node actions: act::sequence(act::moveTo(0.5, {10, 20}), act::call(f)).
namespace engine::act {

using Ptr = std::unique_ptr<IntervalAction>;

inline Ptr fadeTo(double d, double opacity) { return std::make_unique<FadeTo>(d, opacity); }
// The false selects 2D, where the target's z is kept and the 0 given here is not written.
inline Ptr moveTo(double d, Vector2 p) {
    return std::make_unique<MoveAction>(d, MoveAction::Mode::To, false, Vector3{p.x, p.y, 0});
}
inline Ptr moveBy(double d, Vector2 p) {
    return std::make_unique<MoveAction>(d, MoveAction::Mode::By, false, Vector3{p.x, p.y, 0});
}
inline Ptr moveTo3D(double d, Vector3 p) { return std::make_unique<MoveAction>(d, MoveAction::Mode::To, true, p); }
inline Ptr moveBy3D(double d, Vector3 p) { return std::make_unique<MoveAction>(d, MoveAction::Mode::By, true, p); }
inline Ptr sizeTo(double d, Size s) { return std::make_unique<ResizeTo>(d, s); }
// In 2D the angle travels in z, the one component RotateAction reads then. Going from 350 to 10
// turns back through 340 degrees, not on through 20.
inline Ptr rotateTo(double d, double deg) {
    return std::make_unique<RotateAction>(d, RotateAction::Mode::To, false, Vector3{0, 0, deg});
}
inline Ptr rotateBy(double d, double deg) {
    return std::make_unique<RotateAction>(d, RotateAction::Mode::By, false, Vector3{0, 0, deg});
}
inline Ptr rotateTo3D(double d, Vector3 deg) {
    return std::make_unique<RotateAction>(d, RotateAction::Mode::To, true, deg);
}
inline Ptr rotateBy3D(double d, Vector3 deg) {
    return std::make_unique<RotateAction>(d, RotateAction::Mode::By, true, deg);
}
inline Ptr scaleTo(double d, Vector3 s) { return std::make_unique<ScaleTo>(d, s); }
inline Ptr scaleTo(double d, double s) { return std::make_unique<ScaleTo>(d, Vector3{s, s, s}); }
// The height is measured above the straight path, and a jump count of zero or less is taken as
// one.
inline Ptr jumpTo(double d, Vector3 p, double height, int jumps) {
    return std::make_unique<JumpAction>(d, JumpAction::Mode::To, p, height, jumps);
}
inline Ptr jumpBy(double d, Vector3 p, double height, int jumps) {
    return std::make_unique<JumpAction>(d, JumpAction::Mode::By, p, height, jumps);
}
inline Ptr delay(double d) { return std::make_unique<DelayTime>(d); }
inline Ptr call(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
// Only In, Out and InOut read the rate, and at the default of 1 those three leave the progress
// linear.
inline Ptr ease(Ptr inner, EaseKind kind, double rate = 1) {
    return std::make_unique<EaseAction>(std::move(inner), kind, rate);
}
inline Ptr sequence(std::vector<Ptr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
inline Ptr spawn(std::vector<Ptr> actions) { return std::make_unique<Spawn>(std::move(actions)); }

// Pushes the actions one at a time because an initializer list would have to copy them, which
// unique_ptr forbids. The comma fold keeps the argument order, which is the playing order in a
// sequence.
template <class... A>
std::vector<Ptr> list(Ptr first, A&&... rest) {
    std::vector<Ptr> v;
    v.reserve(1 + sizeof...(rest));
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return v;
}
template <class... A>
Ptr sequence(Ptr first, A&&... rest) {
    // The argument is a vector, so this picks the vector overload above and does not recurse.
    return sequence(list(std::move(first), std::forward<A>(rest)...));
}
template <class... A>
Ptr spawn(Ptr first, A&&... rest) {
    return spawn(list(std::move(first), std::forward<A>(rest)...));
}

inline std::unique_ptr<Action> repeatForever(Ptr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }

} // namespace engine::act
