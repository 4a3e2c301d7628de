#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "game/scene/components/renderer/model/AnimationLoadRecord.h"

// An actor of the scene: its id and its `LivethingType`.
struct LivethingTarget {
    int64_t id = 0;
    int type = 0;
};

// What a dialogue trigger area names: nothing, a plot id, or plot ids joined by commas.
using DialogueId = std::variant<std::monostate, int64_t, std::string>;

// A trigger area of the current scene that the own actor entered or left: the kind raised (the
// row's enter or leave kind), its parameters and the area's editor id.
struct SceneTriggerEvent {
    int64_t kind = 0;
    std::vector<int64_t> params{};
    int64_t editorId = 0;
};

// The scene service's global events.
namespace Event {

// The own actor entered or left a trigger area whose kind is not 0; the features of each kind
// (tasks, sightseeing, flight height, boss areas, the campfire party) take theirs from it.
inline constexpr EventName<SceneTriggerEvent> SCENE_TRIGGER_ENTER{"SCENE_TRIGGER_ENTER"};
inline constexpr EventName<SceneTriggerEvent> SCENE_TRIGGER_LEAVE{"SCENE_TRIGGER_LEAVE"};
// The player's character entered (dialogue id, trigger id) and left a dialogue trigger area
// (kind 7): the area's enter parameters joined by commas.
inline constexpr EventName<DialogueId, int64_t> ENTER_DUP_DIALOG_TRIGGER{"ENTER_DUP_DIALOG_TRIGGER"};
inline constexpr EventName<DialogueId> LEAVE_DUP_DIALOG_TRIGGER{"LEAVE_DUP_DIALOG_TRIGGER"};

// Hides the target path of that actor.
inline constexpr EventName<LivethingTarget> HIDE_LIVETHING_TARGET_PATH{"HIDE_LIVETHING_TARGET_PATH"};
// The own character ran into that actor (a door: `Obstruct`).
inline constexpr EventName<LivethingTarget> MOVE_COLLISION_BODY{"MOVE_COLLISION_BODY"};

// The scene being built: parts done of the total.
inline constexpr EventName<int64_t, int64_t> BUILD_SCENE_PROGRESS{"BUILD_SCENE_PROGRESS"};
inline constexpr EventName<> BUILD_SCENE_SUCCESS{"BUILD_SCENE_SUCCESS"};
// The world entry is done on the client's side, then on the server's.
inline constexpr EventName<> ENTER_WORLD_COMP_CLIENT{"ENTER_WORLD_COMP_CLIENT"};
inline constexpr EventName<> ENTER_WORLD_COMP_SERVER{"ENTER_WORLD_COMP_SERVER"};
// A scene has been entered; the scene service already answers for the new scene.
inline constexpr EventName<> ENTER_SCENE_SUCCESS{"ENTER_SCENE_SUCCESS"};
// The current scene is being left.
inline constexpr EventName<> LEAVE_SCENE{"LEAVE_SCENE"};
// The server put a player (its id) back at a position of the current scene.
inline constexpr EventName<int64_t> ROLE_POS_RESET{"ROLE_POS_RESET"};
// The selection changed, to an actor or to none.
inline constexpr EventName<> SELECT_TARGET_CHANGE{"SELECT_TARGET_CHANGE"};
// The own character entered or left the campfire circle of the own faction base, and the
// campfire party's activity area. No trigger area of this client sends them yet.
inline constexpr EventName<> ENTER_CAMP_PARTY_TRIGGER{"ENTER_CAMP_PARTY_TRIGGER"};
inline constexpr EventName<> LEAVE_CAMP_PARTY_TRIGGER{"LEAVE_CAMP_PARTY_TRIGGER"};
inline constexpr EventName<> ENTER_CAMP_PARTY_ACTIVE_TRIGGER{"ENTER_CAMP_PARTY_ACTIVE_TRIGGER"};
inline constexpr EventName<> LEAVE_CAMP_PARTY_ACTIVE_TRIGGER{"LEAVE_CAMP_PARTY_ACTIVE_TRIGGER"};
// A scene's own weather was put on at its entry. Nothing applies a scene's own weather yet.
inline constexpr EventName<> ENTER_WEATHER_DEFAULT_FINISH{"ENTER_WEATHER_DEFAULT_FINISH"};
// A renderer component finished a load (sent on the component itself).
inline constexpr EventName<AnimationLoadRecord> ANIMATION_LOAD_COMPLETE{"ANIMATION_LOAD_COMPLETE"};

} // namespace Event
