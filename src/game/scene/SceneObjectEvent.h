#pragma once
#include "core/common/EventName.h"

class Livething;

// What the scene's actor events carry: the actor, valid for the dispatch.
struct SceneObjectEventVo {
    Livething* thing = nullptr;
};

namespace SceneObjectEvent {

// Sent on `SceneManager`.
struct ObjectEvent {
    // A player actor came into view (the own role's too).
    static constexpr EventName<SceneObjectEventVo> ADD_PLAYER{"ADD_PLAYER"};
};

// Sent on one actor.
struct LocalEvent {
    // The player actor is initialised: it is in the scene and shown.
    static constexpr EventName<SceneObjectEventVo> PLAYER_INIT_COMPLETE{"PLAYER_INIT_COMPLETE"};
};

} // namespace SceneObjectEvent
