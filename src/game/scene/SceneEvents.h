#pragma once
#include "core/common/EventName.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"

// The scene service's global events.
namespace Event {

// A scene has been entered; the scene service already answers for the new scene.
inline constexpr EventName<> ENTER_SCENE_SUCCESS{"ENTER_SCENE_SUCCESS"};
// The current scene is being left.
inline constexpr EventName<> LEAVE_SCENE{"LEAVE_SCENE"};
// The selection changed, to an actor or to none.
inline constexpr EventName<> SELECT_TARGET_CHANGE{"SELECT_TARGET_CHANGE"};
// A renderer component finished a load (sent on the component itself).
inline constexpr EventName<AnimationLoadRecord> ANIMATION_LOAD_COMPLETE{"ANIMATION_LOAD_COMPLETE"};

} // namespace Event
