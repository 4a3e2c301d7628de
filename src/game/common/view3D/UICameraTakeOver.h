#pragma once
#include <memory>

#include "engine/scene/Camera.h"

class AppContext;

// A stage that shows UI on canvases of its own scene gives the UI system its own main camera
// while it shows, and the camera the UI system had before back afterwards. The one it had is
// held weakly: when it went meanwhile (its scene torn down), nothing is given back.
class UICameraTakeOver {
public:
    // Remembers the UI system's camera and sets `camera`. While taken, only sets `camera`: the
    // one remembered stays the one from before the first take.
    void take(AppContext& ctx, const engine::Camera::Ptr& camera);
    // Sets the remembered camera again if it still exists; nothing when not taken.
    void giveBack(AppContext& ctx);
    bool isTaken() const { return mTaken; }

private:
    std::weak_ptr<engine::Camera> mRemembered;
    bool mTaken = false;
};
