#pragma once
#include <functional>
#include <optional>

#include "core/common/EventName.h"
#include "engine/math/Vector3.h"
#include "game/role/CurrencyType.h"
#include "game/scene/LivethingConst.h"

// What a currency change event carries: the currency whose amount changed.
struct CurrencyChangeRecord {
    ShopConst::CurrencyType type;
};

// The events the own role's live record sends on itself, one per currency.
namespace Event {

inline constexpr EventName<CurrencyChangeRecord> GOLD_CHANGE{"GOLD_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> TAVRIN_COIN_CHANGE{"TAVRIN_COIN_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> REPUTATION_CHANGE{"REPUTATION_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> CAMP_PHYSICAL_CHANGE{"CAMP_PHYSICAL_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> CAMP_TASK_FIGHT_POINT_CHANGE{"CAMP_TASK_FIGHT_POINT_CHANGE"};

// The own role may move again after a lock or a stun (global).
inline constexpr EventName<> ROLE_CAN_MOVE{"ROLE_CAN_MOVE"};
// The own role died (global; the role service sends it).
inline constexpr EventName<> ROLE_DEAD{"ROLE_DEAD"};

// Asks the flight service to change the own role's flight; `callBack` runs when the change is
// done. It captures ids only, and looks its owner up again when it runs.
struct FlyStateRequest {
    LivethingConst::FlyState state = LivethingConst::FlyState::Exit;
    bool checkCd = true;
    std::optional<engine::Vector3> pos;
    std::function<void()> callBack;
    // Asked by a tap on the HUD's flight button.
    bool isClick = false;
};
inline constexpr EventName<FlyStateRequest> REQUEST_CHANGE_FLY_STATE{"REQUEST_CHANGE_FLY_STATE"};

// Asks the jump service to use a pending jump action.
inline constexpr EventName<> REQUEST_USE_CACHE_ENTER_JUMP{"REQUEST_USE_CACHE_ENTER_JUMP"};

// Stop what the own role fights; the tutorial raises it too, so it lives with the role.
inline constexpr EventName<> STOP_FIGHT{"STOP_FIGHT"};

} // namespace Event
