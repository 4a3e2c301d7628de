#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/EventName.h"
#include "core/global/CoreEvents.h"
#include "core/utils/DynTable.h"
#include "game/scene/SceneConst.h"

// The game's table of the global events whose folders do not exist yet; the core's own are
// in CoreEvents.h, and each feature folder declares its events beside its code
// (game/login/LoginEvents.h).

// The tab to show when a window opens, with the caller's parameters. Each field is present
// only when the sender set it; windows read the fields they know.
struct TabRequest {
    std::optional<int64_t> tabType; // the `type` of the window's tab descriptor
    DynValue tabParam;              // the caller's parameters
    std::optional<int64_t> subTab;  // a second level of tab
    std::optional<int64_t> subTabType;
    std::optional<int64_t> tab_type; // the shield and gem windows' name of the tab
    DynValue tab_param;
    std::optional<int64_t> tid; // a template id, mostly of an item
    std::optional<int64_t> tabId;
    std::optional<int64_t> showType;
    std::optional<bool> autoOpen; // the growth page returns to the player's last choice
};

namespace Event {

// The open events of the features' windows. Each carries one of four argument forms: none,
// an optional tab request, the caller's parameters as they came (nil allowed), or an
// optional number; two carry two fixed arguments.
using TabEvent = EventName<std::optional<TabRequest>>;
using ParamsEvent = EventName<DynValue>;
using NumberEvent = EventName<std::optional<int64_t>>;

inline constexpr EventName<> OPEN_SETTINGS{"OPEN_SETTINGS"};
inline constexpr TabEvent OPEN_ROLE_INFO_VIEW{"OPEN_ROLE_INFO_VIEW"};
inline constexpr EventName<> OPEN_EXCHANGE_TAVRIN_COIN_VIEW{"OPEN_EXCHANGE_TAVRIN_COIN_VIEW"};
inline constexpr EventName<> REQ_NVN_ENTER{"REQ_NVN_ENTER"};
inline constexpr EventName<> OPEN_THREE_WAR_ENTER_VIEW{"OPEN_THREE_WAR_ENTER_VIEW"};
inline constexpr TabEvent OPEN_GROW_SHIELD_VIEW{"OPEN_GROW_SHIELD_VIEW"};
inline constexpr TabEvent OPEN_STONE_VIEW{"OPEN_STONE_VIEW"};
inline constexpr TabEvent OPEN_PET_INFO_VIEW{"OPEN_PET_INFO_VIEW"};
inline constexpr TabEvent OPEN_PET_SKILL_BOOK_BUILD_VIEW{"OPEN_PET_SKILL_BOOK_BUILD_VIEW"};
inline constexpr TabEvent OPEN_SYNTHESIS_VIEW{"OPEN_SYNTHESIS_VIEW"};
inline constexpr TabEvent OPEN_TOWER_VIEW{"OPEN_TOWER_VIEW"};
inline constexpr EventName<> OPEN_ONE_VS_MANY_ENTER_VIEW{"OPEN_ONE_VS_MANY_ENTER_VIEW"};
inline constexpr EventName<> CAMP_OPEN_HALL_VIEW{"CAMP_OPEN_HALL_VIEW"};
inline constexpr TabEvent OPEN_SHOP_VIEW{"OPEN_SHOP_VIEW"};
inline constexpr EventName<> OPEN_TREASURE_MAP_VIEW{"OPEN_TREASURE_MAP_VIEW"};
// A flag of the welfare window's (links send false) and the tab type.
inline constexpr EventName<bool, std::optional<int64_t>> OPEN_WELFARE_VIEW{"OPEN_WELFARE_VIEW"};
inline constexpr EventName<> OPEN_PLAYCE_BOSS_QUICK{"OPEN_PLAYCE_BOSS_QUICK"};
inline constexpr EventName<> OPEN_PLAYCE_BOSS_DETAIL{"OPEN_PLAYCE_BOSS_DETAIL"};
inline constexpr NumberEvent CAMP_OPEN_ACTIVITY_VIEW{"CAMP_OPEN_ACTIVITY_VIEW"};
inline constexpr EventName<> CAMP_REQ_ENTER_SCENE{"CAMP_REQ_ENTER_SCENE"};
inline constexpr EventName<> CAMP_OPEN_STEP_VIEW{"CAMP_OPEN_STEP_VIEW"};
inline constexpr EventName<> CAMP_ASSIST_VIEW{"CAMP_ASSIST_VIEW"};
inline constexpr EventName<> CAMP_OPEN_REDPOCKET_VIEW{"CAMP_OPEN_REDPOCKET_VIEW"};
inline constexpr EventName<> OPEN_CAMP_MINE_VIEW{"OPEN_CAMP_MINE_VIEW"};
inline constexpr EventName<> OPEN_PETALCHEMY_VIEW{"OPEN_PETALCHEMY_VIEW"};
inline constexpr EventName<> OPEN_SOULD_CARD_VIEW{"OPEN_SOULD_CARD_VIEW"};
inline constexpr EventName<> OPEN_SUPER_PET_VIEW{"OPEN_SUPER_PET_VIEW"};
inline constexpr EventName<> DUP_TIME_DREAMLAND_VIEW{"DUP_TIME_DREAMLAND_VIEW"};
inline constexpr EventName<> OPEN_WAR_ORDER{"OPEN_WAR_ORDER"};
inline constexpr EventName<> CAMP_WAR_REQ_ENTER{"CAMP_WAR_REQ_ENTER"};
inline constexpr TabEvent OPEN_RANK_VIEW{"OPEN_RANK_VIEW"};
inline constexpr TabEvent OPEN_INVESMENT_ACTIVITY_VIEW{"OPEN_INVESMENT_ACTIVITY_VIEW"};
inline constexpr TabEvent OPEN_SEVEN_ACTIVITY_VIEW{"OPEN_SEVEN_ACTIVITY_VIEW"};
inline constexpr EventName<> OPEN_RING_TREASURE_VIEW{"OPEN_RING_TREASURE_VIEW"};
inline constexpr EventName<> OPEN_TASK_VIEW{"OPEN_TASK_VIEW"};
inline constexpr EventName<> CAMP_LEVEL_UP_PROPS_VIEW{"CAMP_LEVEL_UP_PROPS_VIEW"};
inline constexpr EventName<> OPEN_HOLIDAY_ACTIVITY_VIEW{"OPEN_HOLIDAY_ACTIVITY_VIEW"};
inline constexpr TabEvent OPEN_BAG_VIEW{"OPEN_BAG_VIEW"};
// Opens the heart-demon boss's devour window.
inline constexpr EventName<> HEART_BOSS_LEVUP_VIEW{"HEART_BOSS_LEVUP_VIEW"};
inline constexpr TabEvent OPEN_SKILL_VIEW{"OPEN_SKILL_VIEW"};
inline constexpr EventName<> REQUEST_TP{"REQUEST_TP"};
inline constexpr TabEvent OPEN_FIGURE_VIEW{"OPEN_FIGURE_VIEW"};
inline constexpr EventName<> OPEN_WING_SOUL_VIEW{"OPEN_WING_SOUL_VIEW"};
inline constexpr EventName<> OPEN_WEAPON_SPIRIT_VIEW{"OPEN_WEAPON_SPIRIT_VIEW"};
inline constexpr EventName<> OPEN_WEAPON_SOUL_VIEW{"OPEN_WEAPON_SOUL_VIEW"};
// The scene type of the boss mode to show, and the caller's parameters.
inline constexpr EventName<SceneConst::SceneType, DynValue> REQUEST_OPEN_BOSS{"REQUEST_OPEN_BOSS"};
inline constexpr TabEvent OPEN_GROW_ARMOR_VIEW{"OPEN_GROW_ARMOR_VIEW"};
inline constexpr TabEvent OPEN_DAILY_DO_VIEW{"OPEN_DAILY_DO_VIEW"};
inline constexpr TabEvent OPEN_FAKE_BE_STRONG{"OPEN_FAKE_BE_STRONG"};
inline constexpr TabEvent OPEN_VIP_VIEW{"OPEN_VIP_VIEW"};
inline constexpr ParamsEvent OPEN_TREASURE_MAP_DUP_ENTER{"OPEN_TREASURE_MAP_DUP_ENTER"};
inline constexpr ParamsEvent OPEN_AUCTION_VIEW{"OPEN_AUCTION_VIEW"};
inline constexpr ParamsEvent CAMP_OPTN_TASK_VIEW{"CAMP_OPTN_TASK_VIEW"};
inline constexpr ParamsEvent OPEN_PLACE_BOSS_VIEW{"OPEN_PLACE_BOSS_VIEW"};
inline constexpr ParamsEvent CAMP_OPEN_LAND_VIEW{"CAMP_OPEN_LAND_VIEW"};
// Whether to stop the automatic tasks while the window is open (none: no).
inline constexpr EventName<std::optional<bool>> OPEN_FIRST_RECHARGE_VIEW{"OPEN_FIRST_RECHARGE_VIEW"};
// The window's tab, 2 for the world-boss count card.
inline constexpr NumberEvent OPEN_DAY_FIRST_RECHARGE_VIEW{"OPEN_DAY_FIRST_RECHARGE_VIEW"};
inline constexpr NumberEvent CAMP_STUDY_VIEW{"CAMP_STUDY_VIEW"};
inline constexpr NumberEvent OPEN_ZHUANSHENG_VIEW{"OPEN_ZHUANSHENG_VIEW"};
inline constexpr TabEvent OPEN_RING_VIEW{"OPEN_RING_VIEW"};

} // namespace Event
