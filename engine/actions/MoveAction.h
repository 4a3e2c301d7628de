#pragma once
#include <type_traits>

#include "engine/actions/ToByAction.h"

namespace engine {

// Moves the target to a point or by an offset, in 2D (x, y; z kept) or in 3D.
class MoveAction : public ToByAction {
public:
    MoveAction(double duration, Mode mode, bool in3D, Vector3 value)
        : ToByAction(duration, mode, in3D ? value : Vector3{value.x, value.y, 0}), m3D(in3D) {}

    // step(), for a manager that knows the kind, and the target's class when `T` is not
    // ActionTarget (the target is then exactly a T): no virtual call.
    template <class T>
    double stepMove(T& target, const ActionRun& run, double dt) {
        return advance(run, dt, [&](double p) {
            Vector3 v = at(p);
            if constexpr (std::is_same_v<T, ActionTarget>) {
                MoveAction::write(target, v);
            } else if (m3D) {
                target.T::setPosition3D(v);
            } else {
                target.T::setPosition2D({v.x, v.y});
            }
        });
    }

protected:
    Vector3 read(const ActionTarget& t) const override {
        if (m3D) {
            return t.getPosition3D();
        }
        Vector2 p = t.getPosition2D();
        return {p.x, p.y, 0};
    }
    void write(ActionTarget& t, Vector3 v) const override {
        if (m3D) {
            t.setPosition3D(v);
        } else {
            t.setPosition2D({v.x, v.y});
        }
    }

private:
    bool m3D;
};

} // namespace engine
