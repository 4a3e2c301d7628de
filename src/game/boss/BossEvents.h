#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/common/EventName.h"
#include "game/audio/AudioEvents.h"

class RewardBaseVo;

// What the ancient prison hands the floor gift window.
struct GiftParams {
    // The selected floor, 0-based.
    int floor = 0;
    // The gift's award rows, read in the gift table (loaded tables live as long as the context).
    std::vector<const RewardBaseVo*> list;
    std::function<void()> callBack;
    double price = 0;
    int type = 0;
    // The floor's rebate {lev, value}, when it has one.
    std::optional<std::pair<int64_t, int64_t>> feedBack;
};

// The boss modes' global events. `REQUEST_OPEN_BOSS` stands in game/event/Event.h,
// `SHOW_OR_HIDE_WATCH_BOSS_BORN` in the HUD's events and `ENTER_BOSS_AREA` and
// `LEAVE_BOSS_AREA` (boss tid) in the boss music's.
namespace Event {

// The wild-lands page's enter button.
inline constexpr EventName<> REQUEST_ENTER_DEVIL_SQUARE_MAP{"REQUEST_ENTER_DEVIL_SQUARE_MAP"};
// The target boss of the current boss mode changed.
inline constexpr EventName<> SELECT_TARGET_BOSS_CHANGE{"SELECT_TARGET_BOSS_CHANGE"};
// The player asks to leave the boss scene.
inline constexpr EventName<> REQUEST_EXIT_BOSS_MAP{"REQUEST_EXIT_BOSS_MAP"};
// The player stands in the area of that boss.
inline constexpr EventName<int64_t> REQUEST_ENTER_BOSS_AREA{"REQUEST_ENTER_BOSS_AREA"};
inline constexpr EventName<GiftParams> REQUEST_BOSS_GIFTVIEW{"REQUEST_BOSS_GIFTVIEW"};
// Auto-battle for a boss (none: the mode picks one), after a second with the flag.
inline constexpr EventName<std::optional<int64_t>, bool> REQUEST_BOSS_AUTO_FIGHT{"REQUEST_BOSS_AUTO_FIGHT"};
// The player left a boss scene, or the game restarted: the area panels forget their boss.
inline constexpr EventName<> CLEAR_TRIGGER_INFO{"CLEAR_TRIGGER_INFO"};

} // namespace Event
