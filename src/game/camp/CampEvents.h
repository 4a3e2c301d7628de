#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/common/EventName.h"
#include "game/camp/model/vo/CampMineLootVo.h"

// The faction's global events.
namespace CampConst {
enum class AssistPlayType : int;
}

namespace Event {

// The own faction has changed.
inline constexpr EventName<> CAMP_CHANGE_SUCCESS{"CAMP_CHANGE_SUCCESS"};
// A boss mode's new target boss for the assist: (assist state, boss tid).
inline constexpr EventName<int, int64_t> CAMP_ASSIST_TARGET_CHANGE{"CAMP_ASSIST_TARGET_CHANGE"};

// Asks faction mates for help: (play type, target), the target being the boss tid for the boss
// modes. The assist controller holds a request back within the type's cool-down.
inline constexpr EventName<CampConst::AssistPlayType, int64_t> CAMP_ASSIST_REQUEST{"CAMP_ASSIST_REQUEST"};

// Asks the faction service for a recommended faction to join.
inline constexpr EventName<> CAMP_REQ_RECOMMEND{"CAMP_REQ_RECOMMEND"};
// The own faction rose to a level above 1.
inline constexpr EventName<> CAMP_LEVEL_UP{"CAMP_LEVEL_UP"};

// The faction windows, opened by the faction controller: the main window on a tab type of
// `CampConst::TabType`; the notice editor (after the server allows it); the event log; the
// choice (by way of the server's recommendation); the change confirmation for a faction id.
inline constexpr EventName<int64_t> CAMP_OPEN_MAIN_VIEW{"CAMP_OPEN_MAIN_VIEW"};
inline constexpr EventName<> CAMP_OPEN_EDIT_NOTICE_VIEW{"CAMP_OPEN_EDIT_NOTICE_VIEW"};
inline constexpr EventName<> CAMP_OPEN_EVENT_VIEW{"CAMP_OPEN_EVENT_VIEW"};
inline constexpr EventName<> CAMP_OPEN_CHOOSE_CAMP_VIEW{"CAMP_OPEN_CHOOSE_CAMP_VIEW"};
inline constexpr EventName<int> CAMP_OPEN_CHANGE_CAMP_VIEW{"CAMP_OPEN_CHANGE_CAMP_VIEW"};

// Requests the faction controller sends: join or change to the faction id; the notice text;
// a member page (sort order, page from 1); an event page (day 1 to 7, page from 1); the own
// experience rank.
inline constexpr EventName<int> CAMP_REQ_CHOOSE{"CAMP_REQ_CHOOSE"};
inline constexpr EventName<std::string> CAMP_REQ_EDIT_NOTICE{"CAMP_REQ_EDIT_NOTICE"};
inline constexpr EventName<int, int> CAMP_REQ_MEMBER_LIST{"CAMP_REQ_MEMBER_LIST"};
inline constexpr EventName<int, int> CAMP_REQ_EVENT_INFO{"CAMP_REQ_EVENT_INFO"};
inline constexpr EventName<> CAMP_REQ_MY_EXP_RANK{"CAMP_REQ_MY_EXP_RANK"};
// Sent by the own faction page at each opening; nothing acts on it.
inline constexpr EventName<> CAMP_REQ_MEMBER_INFO{"CAMP_REQ_MEMBER_INFO"};
// Requests the red-envelope controller sends for its pop-ups: post the own envelope of the id;
// grab the envelope of the id.
inline constexpr EventName<int64_t> CAMP_RED_POCKET_REQ_SEND{"CAMP_RED_POCKET_REQ_SEND"};
inline constexpr EventName<int64_t> CAMP_RED_POCKET_REQ_OPEN{"CAMP_RED_POCKET_REQ_OPEN"};
// Heard by the windows' owners: the assist thank-you letters, the mine's rewards and log.
inline constexpr EventName<> OPEN_CAMP_ASSIST_TANKS{"OPEN_CAMP_ASSIST_TANKS"};
inline constexpr EventName<> OPEN_CAMP_MINE_GET_AWARD_VIEW{"OPEN_CAMP_MINE_GET_AWARD_VIEW"};
inline constexpr EventName<> OPEN_CAMP_MINE_LOG_VIEW{"OPEN_CAMP_MINE_LOG_VIEW"};
// The mine's windows and requests, heard by the mine controller: the pickaxe window; start a
// dig; upgrade the pickaxe; ask for the rob list; collect; rob the mine of the id; take back
// the robbery of the log id; leave the mine fight scene.
inline constexpr EventName<> OPEN_CAMP_MINE_PICKAX_VIEW{"OPEN_CAMP_MINE_PICKAX_VIEW"};
inline constexpr EventName<> CAMP_MINE_DIG{"CAMP_MINE_DIG"};
inline constexpr EventName<> CAMP_MINE_UPGRADE{"CAMP_MINE_UPGRADE"};
inline constexpr EventName<> CAMP_MINE_GET_LOOT_LIST{"CAMP_MINE_GET_LOOT_LIST"};
inline constexpr EventName<> CAMP_MINE_GET_AWARD{"CAMP_MINE_GET_AWARD"};
inline constexpr EventName<int64_t> CAMP_MINE_LOOT{"CAMP_MINE_LOOT"};
inline constexpr EventName<int64_t> CAMP_MINE_TAKE_BACK{"CAMP_MINE_TAKE_BACK"};
inline constexpr EventName<> CAMP_MINE_EXIT_SCENE{"CAMP_MINE_EXIT_SCENE"};
// The rob list the server sent, in its order; the mine window keeps it.
inline constexpr EventName<std::vector<CampMineLootVo>> CAMP_MINE_LOOT_LIST_BACK{"CAMP_MINE_LOOT_LIST_BACK"};

// The faction task requests, heard by the task controller: a new board; lock (1) or unlock
// (0) the task of the id; accept, finish at once or give up the task of the id; take the
// cumulative award step of the id.
inline constexpr EventName<> CAMP_TASK_REFRESH{"CAMP_TASK_REFRESH"};
inline constexpr EventName<int64_t, int> CAMP_TASK_LOCK_OR_UNLOCK{"CAMP_TASK_LOCK_OR_UNLOCK"};
inline constexpr EventName<int64_t> CAMP_TASK_ACCEPT{"CAMP_TASK_ACCEPT"};
inline constexpr EventName<int64_t> CAMP_TASK_QUICK_FINISH{"CAMP_TASK_QUICK_FINISH"};
inline constexpr EventName<int64_t> CAMP_TASK_GIVE_UP{"CAMP_TASK_GIVE_UP"};
inline constexpr EventName<int> CAMP_TASK_GET_AWARD{"CAMP_TASK_GET_AWARD"};
// The faction base's novice tip: the base activity's scene panel shows its activity pane
// (SHOW) or its task pane (HIDDEN); the activity controller continues the main task or walks
// the player to the activity.
inline constexpr EventName<> CAMP_TASK_TIP_SHOW{"CAMP_TASK_TIP_SHOW"};
inline constexpr EventName<> CAMP_TASK_TIP_HIDDEN{"CAMP_TASK_TIP_HIDDEN"};
inline constexpr EventName<> CAMP_CONTINUE_TASK{"CAMP_CONTINUE_TASK"};
inline constexpr EventName<> CAMP_MOVETO_ACTIVITY{"CAMP_MOVETO_ACTIVITY"};

} // namespace Event
