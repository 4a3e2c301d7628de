#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/common/EventName.h"
#include "core/utils/DynTable.h"
#include "game/scene/SceneConst.h"

// The event-name table: every global event by name, with the argument types it carries.
namespace Event {

// The error report text, lines joined by "<br/>".
inline constexpr EventName<std::string> SCRIPT_ERROR{"SCRIPT_ERROR"};

// The host's mobile-environment notices, each with the new value.
inline constexpr EventName<int> NET_TYPE_CHANGE{"NET_TYPE_CHANGE"};                     // 1 Wi-Fi, 2 mobile
inline constexpr EventName<int> NET_LEVEL_CHANGE{"NET_LEVEL_CHANGE"};                   // 0-4
inline constexpr EventName<int> BATTERYLEVEL_LEVEL_CHANGE{"BATTERYLEVEL_LEVEL_CHANGE"}; // 0-100

} // namespace Event

class View;

// Records carried by events of the table.
// What UI_SHOW, UI_CLOSE and UI_OPEN_AMINA_FINISH carry: the view they are sent on.
struct ViewTargetRecord {
    View* target = nullptr;
};
struct AssetsVersionRecord {
    std::string oldVersion;
    std::string newVersion;
};
// The two words that follow the debug console's resolution command.
struct ResolutionRecord {
    std::string width;
    std::string height;
};

namespace Event {

// The four game-life events that every controller hears.
inline constexpr EventName<> GAME_START{"GAME_START"};
inline constexpr EventName<> DIS_CONNECTED{"DIS_CONNECTED"};
inline constexpr EventName<> RECONNECTED{"RECONNECTED"};
inline constexpr EventName<> GAME_RESTARTED{"GAME_RESTARTED"};

// The login flow's: the connection to the game server is made; back to the account choice.
inline constexpr EventName<> CONNECT{"CONNECT"};
inline constexpr EventName<> REQUEST_CHANGE_ACCOUNT{"REQUEST_CHANGE_ACCOUNT"};
inline constexpr EventName<> APP_ENTER_BACKGROUND{"APP_ENTER_BACKGROUND"};
inline constexpr EventName<> APP_LEAVE_BACKGROUND{"APP_LEAVE_BACKGROUND"};
inline constexpr EventName<AssetsVersionRecord> GET_ASSETS_VERSION_SUCCESS{"GET_ASSETS_VERSION_SUCCESS"};
inline constexpr EventName<ResolutionRecord> REQUEST_CHANGE_RESOLUTION{"REQUEST_CHANGE_RESOLUTION"};

} // namespace Event

// The tab to show when a window opens, with the caller's parameters. Each field is present
// only when the sender set it; windows read the fields they know.
struct TabRequest {
    std::optional<int64_t> tabType;   // the `type` of the window's tab descriptor
    DynValue tabParam;                // the caller's parameters
    std::optional<int64_t> subTab;    // a second level of tab
    std::optional<int64_t> subTabType;
    std::optional<int64_t> tab_type;  // the shield and gem windows' name of the tab
    DynValue tab_param;
    std::optional<int64_t> tid;       // a template id, mostly of an item
    std::optional<int64_t> tabId;
    std::optional<int64_t> showType;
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
inline constexpr EventName<> OPEN_PERSON_EXAM_VIEW{"OPEN_PERSON_EXAM_VIEW"};
inline constexpr TabEvent OPEN_GROW_SHIELD_VIEW{"OPEN_GROW_SHIELD_VIEW"};
inline constexpr EventName<> OPEN_ASYN_ONEVSONE_ENTER_VIEW{"OPEN_ASYN_ONEVSONE_ENTER_VIEW"};
inline constexpr TabEvent OPEN_STONE_VIEW{"OPEN_STONE_VIEW"};
inline constexpr TabEvent OPEN_EQUIP_VIEW{"OPEN_EQUIP_VIEW"};
inline constexpr TabEvent OPEN_EQUIP_BUILD_VIEW{"OPEN_EQUIP_BUILD_VIEW"};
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
inline constexpr EventName<> OPEN_CHAT_VIEW{"OPEN_CHAT_VIEW"};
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
inline constexpr EventName<> OPEN_FIRST_RECHARGE_VIEW{"OPEN_FIRST_RECHARGE_VIEW"};
// The window's tab, 2 for the world-boss count card.
inline constexpr NumberEvent OPEN_DAY_FIRST_RECHARGE_VIEW{"OPEN_DAY_FIRST_RECHARGE_VIEW"};
inline constexpr NumberEvent CAMP_STUDY_VIEW{"CAMP_STUDY_VIEW"};
inline constexpr NumberEvent OPEN_ZHUANSHENG_VIEW{"OPEN_ZHUANSHENG_VIEW"};
inline constexpr TabEvent OPEN_RING_VIEW{"OPEN_RING_VIEW"};

} // namespace Event

namespace Event {

// Sent on a view itself, never on the bus.
inline constexpr EventName<ViewTargetRecord> UI_SHOW{"UI_SHOW"};
inline constexpr EventName<ViewTargetRecord> UI_CLOSE{"UI_CLOSE"};
inline constexpr EventName<ViewTargetRecord> UI_OPEN_AMINA_FINISH{"UI_OPEN_AMINA_FINISH"};

// The UI manager's: the HUD hides and shows behind full-screen windows; the open-order list
// changed (the view's name).
inline constexpr EventName<> MAIN_HIDE{"MAIN_HIDE"};
inline constexpr EventName<> MAIN_SHOW{"MAIN_SHOW"};
inline constexpr EventName<> FULLSCREEN_OPEN{"FULLSCREEN_OPEN"};
inline constexpr EventName<> FULLSCREEN_CLOSE{"FULLSCREEN_CLOSE"};
inline constexpr EventName<std::string> OPEN_UI_LIST_CHANGE{"OPEN_UI_LIST_CHANGE"};
// The tutorial closes its arrow, and its highlight too unless the flag is true. The view
// base sends it without the flag.
inline constexpr EventName<std::optional<bool>> CLOSE_GUIDE_VIEW{"CLOSE_GUIDE_VIEW"};

// Input: key codes; touch id and position in screen pixels; movement deltas; wheel turns.
inline constexpr EventName<int> KEY_DOWN{"KEY_DOWN"};
inline constexpr EventName<int> KEY_UP{"KEY_UP"};
inline constexpr EventName<int, int, int> TOUCH_BEGIN{"TOUCH_BEGIN"};
inline constexpr EventName<int, int, int> TOUCH_END{"TOUCH_END"};
inline constexpr EventName<int, int, int, int, int> TOUCH_MOVE{"TOUCH_MOVE"};
inline constexpr EventName<int> MOUSE_WHEEL{"MOUSE_WHEEL"};

} // namespace Event
