#pragma once
#include <cstdint>

#include "core/common/EventName.h"
#include "core/common/OwnerCallBack.h"

// What the countdown notice shows: a language text, the seconds left and what runs at 0.
struct OddTimeNotifi {
    int64_t langId = 0;
    int64_t oddTime = 0;
    OwnerCallBack finishCB;
};

// The activities' and offers' global events.
namespace Event {

// The HUD's activity entry is to be chosen again: after the HUD is built and after every
// change of activity state.
inline constexpr EventName<> UPDATE_ACTIVITY_ENTER_ICON{"UPDATE_ACTIVITY_ENTER_ICON"};
// A limited activity's state changed (a state list, the preview's second, an unlock).
inline constexpr EventName<> UDDATE_ACTIVITY_STATE{"UDDATE_ACTIVITY_STATE"};
// Heard: the day's reset at five; prompts wait for the next built HUD.
inline constexpr EventName<> SYSTEM_RESET_FIVE{"SYSTEM_RESET_FIVE"};
// Opens the countdown notice.
inline constexpr EventName<OddTimeNotifi> OPEN_ACTIVITY_ODDTIME_VIEW{"OPEN_ACTIVITY_ODDTIME_VIEW"};
// For the contests: the activity id entered its betting stage from sign-up.
inline constexpr EventName<int64_t> NOTIFY_ACTIVITY_JINGCAI_STATUS{"NOTIFY_ACTIVITY_JINGCAI_STATUS"};
// For the one-versus-many contest: go to its waiting room, or into its fight scene.
inline constexpr EventName<> ENTER_1VN_WAIT_ROOM{"ENTER_1VN_WAIT_ROOM"};
inline constexpr EventName<> ENTER_1VN_FIGHT_SCENE{"ENTER_1VN_FIGHT_SCENE"};
// For the three-versus-three contest: enter its battle.
inline constexpr EventName<> REQ_ENTER_THREE_WAR{"REQ_ENTER_THREE_WAR"};
// A daily deal was bought.
inline constexpr EventName<> DAILY_DEAL_BUY_UPDAYE{"DAILY_DEAL_BUY_UPDAYE"};
// A window opened over the automatic tasks stops them, and starts them again as it closes.
inline constexpr EventName<> STOP_AUTO_TASK{"STOP_AUTO_TASK"};
inline constexpr EventName<> RECOVER_AUTO_TASK{"RECOVER_AUTO_TASK"};
// The retrieval tab retrieves: the kind (`ActivityConst::FindResourcesType`) and the id.
inline constexpr EventName<int64_t, int64_t> SEND_GET_LOST_REWARD{"SEND_GET_LOST_REWARD"};

} // namespace Event
