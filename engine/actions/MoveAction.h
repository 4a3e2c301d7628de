#pragma once
#include "engine/actions/ToByAction.h"

namespace engine {

// Moves the target to a point or by an offset, in 2D (x, y; z kept) or in 3D.
class MoveAction : public ToByAction {
public:
    MoveAction(double duration, Mode mode, bool in3D, Vector3 value)
        : ToByAction(duration, mode, in3D ? value : Vector3{value.x, value.y, 0}), m3D(in3D) {}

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
