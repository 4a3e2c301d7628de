#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/EventName.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/FollowEvents.h"
#include "game/common/HudEvents.h"
#include "game/debug/DebugEvents.h"
#include "game/common/MainUIConst.h"
#include "game/task/model/vo/TaskVo.h"

class LivethingVo;

// An item icon to fly across the HUD; `speed` is the flight time in seconds.
struct FlyPropsRecord {
    int64_t tid = 0;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    std::optional<double> speed;
};

// A UI effect to fly across the HUD, and the effect played where it lands.
struct FlyEffectRecord {
    int64_t tid = 0;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    std::optional<double> speed;
    std::optional<int64_t> finishTid;
};

// Items dropped at a point of the ground plane, flying into the temporary bag.
struct TempBagDrop {
    double pos_x = 0;
    double pos_y = 0;
    std::vector<int64_t> list;
};

// The HUD's own global events; those the folders under it raise or hear are in
// `game/common/HudEvents.h`, the menu's red points in `game/moduleOpen/ModuleOpenEvents.h`.
namespace Event {

// Heard by the HUD controller.
inline constexpr EventName<int64_t> ROLE_PET_RELIVE{"ROLE_PET_RELIVE"};
inline constexpr EventName<int64_t> ROLE_PET_DEAD{"ROLE_PET_DEAD"};
inline constexpr EventName<> SHOW_MAIN_RIGHT_VIEW{"SHOW_MAIN_RIGHT_VIEW"};
inline constexpr EventName<> HIDE_MAIN_RIGHT_VIEW{"HIDE_MAIN_RIGHT_VIEW"};
inline constexpr EventName<> MAIN_HIDE_RIGHT_TOP_VIEW{"MAIN_HIDE_RIGHT_TOP_VIEW"};
inline constexpr EventName<> MAIN_HIDE_PLAYER_VIEW{"MAIN_HIDE_PLAYER_VIEW"};
// The player head: the pet lineup window is asked for, a PK mode is chosen, a flying VIP
// icon reached the head.
inline constexpr EventName<> OPEN_PET_ARRAY_VIEW{"OPEN_PET_ARRAY_VIEW"};
inline constexpr EventName<int> CHANGE_PK_MODEL{"CHANGE_PK_MODEL"};
inline constexpr EventName<> VIP_ICON_FLY_OVER{"VIP_ICON_FLY_OVER"};
// The target heads: a teammate tapped in the team list (its record). The faction-war tower's
// damage events are the war's (game/campWar/CampWarEvents.h).
inline constexpr EventName<std::shared_ptr<LivethingVo>> SELECT_TEAM_ITEM_CHANGE{"SELECT_TEAM_ITEM_CHANGE"};
inline constexpr EventName<FlyPropsRecord> FLY_PROPS{"FLY_PROPS"};
inline constexpr EventName<FlyEffectRecord> FLY_EFFECT{"FLY_EFFECT"};
inline constexpr EventName<std::vector<TempBagDrop>> TEMP_BAG_DROP_CHANGE{"TEMP_BAG_DROP_CHANGE"};
inline constexpr EventName<> HIDE_MAIN_NOTICE_VIEW{"HIDE_MAIN_NOTICE_VIEW"};
inline constexpr EventName<> SHOW_MAIN_NOTICE_VIEW{"SHOW_MAIN_NOTICE_VIEW"};
// (the sub-task whose point the distance pointer shows, its task)
inline constexpr EventName<SubTaskVo, int64_t> SHOW_TASK_DIS{"SHOW_TASK_DIS"};
inline constexpr EventName<MainUIConst::ShowMode> CLOSE_MODE_VIEW{"CLOSE_MODE_VIEW"};

// Sent by the HUD controller after every build of the mode's views.
inline constexpr EventName<std::optional<bool>> MAIN_UI_UPDATE_SHRINK_STATE{"MAIN_UI_UPDATE_SHRINK_STATE"};
inline constexpr EventName<> SHOW_MAIN_UI_LEFT_VIEW{"SHOW_MAIN_UI_LEFT_VIEW"};
inline constexpr EventName<> SHOW_MAIN_UI_RIGHT_VIEW{"SHOW_MAIN_UI_RIGHT_VIEW"};

// The sub-package download button comes and goes.
inline constexpr EventName<> SHOW_DOWN_SUB_PACKAGE{"SHOW_DOWN_SUB_PACKAGE"};
inline constexpr EventName<> HIDE_DOWN_SUB_PACKAGE{"HIDE_DOWN_SUB_PACKAGE"};

// The left column's buttons that other features answer: a tap's function id.
inline constexpr EventName<int64_t> MAIN_UI_CLICK{"MAIN_UI_CLICK"};

// The root view's touch layer passes the engine's touch record on.
inline constexpr EventName<engine::WidgetEvent> ALPHA_TOUCHBEGIN{"ALPHA_TOUCHBEGIN"};
inline constexpr EventName<engine::WidgetEvent> ALPHA_TOUCHMOVE{"ALPHA_TOUCHMOVE"};
inline constexpr EventName<engine::WidgetEvent> ALPHA_TOUCHEND{"ALPHA_TOUCHEND"};
inline constexpr EventName<engine::WidgetEvent> ALPHA_TOUCHLEAVE{"ALPHA_TOUCHLEAVE"};

// Heard by the root view: a gain and the part of it the VIP bonus gave.
inline constexpr EventName<int64_t, int64_t> MAIN_UI_EXP_CHANGE{"MAIN_UI_EXP_CHANGE"};
inline constexpr EventName<int64_t, int64_t> MAIN_UI_PET_EXP_CHANGE{"MAIN_UI_PET_EXP_CHANGE"};

// The HUD's sub-controllers and the gathering button: where the button's top centre stands on
// screen.
inline constexpr EventName<engine::Vector2> SAVE_GATHER_POS{"SAVE_GATHER_POS"};

// Skills newly activated in the shortcut slots: their 1-based positions.
inline constexpr EventName<std::vector<int>> ACTIVE_NEW_SKILL_EFFECT{"ACTIVE_NEW_SKILL_EFFECT"};

// The skill panel's ground area of a held button: the slot's skill and position.
struct SkillCalcAreaRecord {
    int64_t id = 0;
    int index = 0;
};
inline constexpr EventName<SkillCalcAreaRecord> SHOW_SKILL_CALC_AREA{"SHOW_SKILL_CALC_AREA"};
inline constexpr EventName<> HIDE_SKILL_CALC_AREA{"HIDE_SKILL_CALC_AREA"};

// The put-down button asks to put the carried object down.
inline constexpr EventName<> REQUEST_PICK_DOWN_HEAVY{"REQUEST_PICK_DOWN_HEAVY"};

// The skill panel's movement and mode requests: a jump, a sprint, the growth titan dungeon's
// rune bag and the campfire dance camera (both in `game/common/HudEvents.h`), and leaving the
// mech.
inline constexpr EventName<> REQUEST_ENTER_JUMP{"REQUEST_ENTER_JUMP"};
enum class SprintMove : int { Enter = 1, Exit = 2 };
inline constexpr EventName<SprintMove> REQUEST_ENTER_OR_EXIT_SPRINT_MOVE{"REQUEST_ENTER_OR_EXIT_SPRINT_MOVE"};
inline constexpr EventName<> CANCEL_MAKE_UP{"CANCEL_MAKE_UP"};

} // namespace Event
