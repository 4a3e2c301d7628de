#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A camera node: it looks along its direction.
class Camera : public Node {
public:
    using Ptr = std::shared_ptr<Camera>;
    static Ptr create(std::string name = {}) { return Ptr(new Camera(std::move(name))); }

    double getFov() const { return mFov; }
    void setFov(double degrees) { mFov = degrees; }
    double getNearClip() const { return mNear; }
    void setNearClip(double d) { mNear = d; }
    double getFarClip() const { return mFar; }
    void setFarClip(double d) { mFar = d; }

protected:
    explicit Camera(std::string name) : Node(std::move(name)) {}

private:
    double mFov = 45;
    double mNear = 0.1;
    double mFar = 1000;
};

} // namespace engine
