#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/TabDescriptor.h"

// The daily activities' constants.
namespace ActivityConst {

// A function's activity state as the server reports it; `ING` is also the answer for a
// function it never named.
inline constexpr int64_t ACTIVITY_STATE_ING = 0;
inline constexpr int64_t ACTIVITY_STATE_OVER = 1;
// The day count of the first recharge's reward stops here.
inline constexpr int64_t FIRST_RECHARGE_MAX_DAY = 3;
// A count of this many times means no limit.
inline constexpr int64_t MAX_COUNT = 999;
// The must-do points left from which the time-dreamland dungeon entry shows a red point.
inline constexpr int64_t RemindTimeDupScore = 60;

// The tabs of the daily hub window; `type` is also the key of the hub's red points.
namespace TabType {
inline constexpr TabDescriptor DailyDo{1, "DailyDoView"};
inline constexpr TabDescriptor LimitActivityTab{2, "LimitActivityTab"};
inline constexpr TabDescriptor CalendarTab{3, "CalendarTab"};
// The random encounters.
inline constexpr TabDescriptor TavrinTab{4, "TavrinTab"};
inline constexpr TabDescriptor BeStrongTab{5, "BeStrongTab"};
// The stand-alone become-stronger window.
inline constexpr TabDescriptor FakeBeStrongTab{6, "FakeBeStrongTab"};
inline constexpr TabDescriptor FindResourcesTab{7, "FindResourcesTab"};
} // namespace TabType

// The language text id of a tab's label (`ActivityManager` holds the texts), 0 for a type
// that is no tab.
int64_t getTabLabelId(int64_t type);

// The hub's tab buttons in order: types 1, 2, 4, 3, 7, 5. A new list at each call over the
// shared descriptors.
std::vector<const TabDescriptor*> getTypeList();
// The stand-alone become-stronger window's one tab.
std::vector<const TabDescriptor*> getFakeTypeList();

enum class DailyDoType : int {
    Activity = 1,
    Daily = 2, // a must-do entry
};

// The state of an award.
enum class AwardStatus : int {
    NotEnable = 0, // not claimable
    Enable = 1,    // claimable
    Finish = 2,    // claimed, nothing left
};

enum class DailyDoStateType : int {
    Ongoing = 1,
    End = 2,
    Finish = 3, // completed
    Join = 4,   // taken part
};

enum class DailyDoDropType : int {
    Exp = 4,
};

enum class FindResourcesType : int {
    Diamond = 1, // partial retrieval
    Voucher = 2, // full retrieval
};

// The state of a limited-time activity.
enum class LimitActivityState : int {
    NotStar = 0, // not started
    Star = 1,    // running
    Over = 2,
    NotOpen = 99, // its function is locked
};

// What a click on a limited activity does: the first element of its `btn_fun`.
enum class LimitBtnType : int {
    Window = 1,    // open the window of the function id that follows
    CampScene = 2, // walk to the scene of the player's faction
    ReqServer = 3, // depends on the state the server reported
};

// The function ids of the daily activities the must-do list treats specially.
namespace DailyActivityId {
inline constexpr int64_t SingleBoss = 1021;
inline constexpr int64_t HeartBoss = 1022;
inline constexpr int64_t WorldBoss = 1023;
inline constexpr int64_t TreasureBoss = 1026;
inline constexpr int64_t ForcesTask = 1036;
inline constexpr int64_t ForcesMine = 1037;
inline constexpr int64_t ForcesMineLoot = 1039;
inline constexpr int64_t Treasure = 1042;
inline constexpr int64_t PlaceBossQuick = 1052;
inline constexpr int64_t TimeDreamlandDup = 1100;
inline constexpr int64_t Tower = 2131;
inline constexpr int64_t GrowDup = 2132;
inline constexpr int64_t AsynOneVsOne = 2140;
inline constexpr int64_t BlessingTab = 3102;
} // namespace DailyActivityId

// The limited activities the client names; other rows exist only in data.
namespace LimitActivityId {
inline constexpr int64_t CampBoss_1 = 1001;
inline constexpr int64_t CampBoss_2 = 1002;
inline constexpr int64_t ThreeVsThree = 1004;
inline constexpr int64_t OneVsN = 1005;
inline constexpr int64_t CampWar = 1006;
inline constexpr int64_t CampParty = 1007;
} // namespace LimitActivityId

// The stage within a running contest.
namespace LimitSubState {
inline constexpr int64_t None = 0;
inline constexpr int64_t SignUp = 1;
inline constexpr int64_t JingCai = 2; // betting
inline constexpr int64_t Fight = 3;
} // namespace LimitSubState

// The language text of a sub-state; none for another value.
std::optional<std::string> getSubStateStr(int64_t subState);

} // namespace ActivityConst
