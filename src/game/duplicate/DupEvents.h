#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/OwnerCallBack.h"
#include "game/plot/PlotEvents.h"
// The dialogue trigger events come from the scene's trigger areas.
#include "game/scene/SceneEvents.h"

class DupPlotVo;

// One star condition's progress as the server sends it.
struct DupStarEntry {
    int64_t type = 0;
    int64_t count = 0;
    int64_t count2 = 0;
    int64_t state = 0;
    int64_t star_id = 0;
};

// A start countdown to show: whole seconds, and what runs at zero (empty: nothing).
struct OddTimeRequest {
    int64_t oddTime = 0;
    OwnerCallBack finishCB;
};


// The egg's health in a growth dungeon; `previousHp` is what the growth model held before this
// change (none before the first report).
struct EggHpChange {
    int64_t maxHp = 0;
    int64_t hp = 0;
    std::optional<int64_t> previousHp;
};

// The dungeon flow's global events.
namespace Event {

// A window asks for a dungeon: its id and the `EnterType`.
inline constexpr EventName<int64_t, int> REQUEST_ENTER_DUP{"REQUEST_ENTER_DUP"};
// A dungeon scene was entered (its type), is being left (the current dungeon's type, none
// without SC_DUP_INFO), and the next scene was entered after it (the last dungeon's type).
inline constexpr EventName<std::optional<int>> DUP_SCENE_ENTER{"DUP_SCENE_ENTER"};
inline constexpr EventName<std::optional<int>> DUP_SCENE_EXIT{"DUP_SCENE_EXIT"};
inline constexpr EventName<std::optional<int>> DUP_SCENE_EXIT_OPEN_VIEW{"DUP_SCENE_EXIT_OPEN_VIEW"};
// Seconds until the dungeon's fight starts.
inline constexpr EventName<int64_t> DUP_CD_TIME{"DUP_CD_TIME"};
// The received star list and its dungeon (not the merged list).
inline constexpr EventName<std::vector<DupStarEntry>, int64_t> DUP_STAR_UPDATE{"DUP_STAR_UPDATE"};
// The settlement and the failure records were stored.
inline constexpr EventName<> DUP_FINISH{"DUP_FINISH"};
inline constexpr EventName<> DUP_FAIL{"DUP_FAIL"};
// Shows the start countdown; a second one while it shows restarts it.
inline constexpr EventName<OddTimeRequest> DUP_ODD_TIME_VIEW{"DUP_ODD_TIME_VIEW"};
inline constexpr EventName<> DUP_CANCEL_ODD_TIME{"DUP_CANCEL_ODD_TIME"};
// Leaves the dungeon whatever the scene.
inline constexpr EventName<> REQUEST_COMMON_EXIT{"REQUEST_COMMON_EXIT"};
// dup_id, type, auto_resolve, and whether the player is inside (none counts as inside).
inline constexpr EventName<int64_t, int, int, std::optional<bool>> DUP_SWEEP{"DUP_SWEEP"};
// The dungeons to reset and their type.
inline constexpr EventName<std::vector<int64_t>, int> DUP_RESET{"DUP_RESET"};
// Revive in the dungeon.
inline constexpr EventName<> DUP_REBIRD{"DUP_REBIRD"};
// A dungeon portal item (its template id) was used.
inline constexpr EventName<int64_t> OPEN_DUP_PROPS{"OPEN_DUP_PROPS"};
// The growth dungeon's own opening plots (their id).
inline constexpr EventName<int64_t> START_GROW_DUP_PLOT{"START_GROW_DUP_PLOT"};
// A dungeon scene is being left: the plot presenter stops.
inline constexpr EventName<> END_DUP_PLOT{"END_DUP_PLOT"};
// The scene's exit trigger of that id fires.
inline constexpr EventName<int64_t> ENTER_EXIT_TRIGGER{"ENTER_EXIT_TRIGGER"};
inline constexpr EventName<EggHpChange> GROW_DUP_EGG_HP_CHANGE{"GROW_DUP_EGG_HP_CHANGE"};

} // namespace Event
