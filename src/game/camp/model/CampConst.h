#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/campHall/model/CampHallConst.h"

// The faction's constants: ids, limits, the red-point flag keys, the enumerations of the
// assist, task, mine, academy and red-envelope features, the tab tables of the faction windows
// and the name and colour lookups. Plain data; nothing here changes after start-up.
namespace CampConst {

inline constexpr int CAMP_STUDY_OPEN_LEVEL = 1;
// Up to this role level a player counts as a newcomer in the faction base.
inline constexpr int CAMP_NEW_LEV = 32;
// Larger than every academy skill type: "none found" in the search for an upgradable skill.
inline constexpr int CAMP_STUDY_MAX_LEVEL = 9999;
inline constexpr int64_t STUDY_ROLE_ITEM = 1011011;
// The faction notice's length in characters.
inline constexpr int NOTICE_MESSAGE_MAX_CHAT = 80;
inline constexpr int CAMP_TASK_MAX_LOCK_NUM = 8;
inline constexpr int MAX_CAN_ACCEPT_TASK_NUM = 1;
// Entries per page of the member list and of the event log.
inline constexpr int EACH_PAGE_NUM = 20;

// The factions. A role has joined one when its faction id is above 0.
inline constexpr int CAMP_NONE = -1;
inline constexpr int CAMP_0 = 0;
inline constexpr int CAMP_1 = 1;
inline constexpr int CAMP_2 = 2;
inline constexpr int CAMP_3 = 3;
constexpr bool isCamp(int64_t camp) { return camp >= CAMP_1 && camp <= CAMP_3; }

// The keys of the faction information update.
namespace CampInfoAttrKey {
inline constexpr int Camp = 1;
inline constexpr int Level = 2;
inline constexpr int CurExp = 3;
inline constexpr int KnighthoodPlayerName = 4;
inline constexpr int MemberNum = 5;
inline constexpr int Notice = 6;
inline constexpr int YesterdayExp = 7;
inline constexpr int KnighthoodPlayerId = 8;
} // namespace CampInfoAttrKey

// The member list's order, sent with each page request; the server sorts.
namespace MemeberSortStatus {
inline constexpr int Default = 0; // by online state
inline constexpr int Level_1 = 1; // level, high to low
inline constexpr int Level_2 = 2;
inline constexpr int Knighthood_1 = 3;
inline constexpr int Knighthood_2 = 4;
inline constexpr int Fight_1 = 5;
inline constexpr int Fight_2 = 6;
} // namespace MemeberSortStatus

// The day of the event log: day N is N - 1 days before today.
namespace EventType {
inline constexpr int Day_1 = 1;
inline constexpr int Day_2 = 2;
inline constexpr int Day_3 = 3;
inline constexpr int Day_4 = 4;
inline constexpr int Day_5 = 5;
inline constexpr int Day_6 = 6;
inline constexpr int Day_7 = 7;
} // namespace EventType

// The link kind of an event: a territory event's first parameter is a station id.
namespace EventFuncType {
inline constexpr int CampLand = 1;
} // namespace EventFuncType

// The red-point flags of the faction features; true: something to do there.
enum class FlagKey : int {
    PrivilegeLimitPackage = 1,
    TaskComplete = 2,
    TaskAward = 3,
    TaskAccept = 4,
    CardLimitTime = 5,
    CampQuestion = 6,
    CampBoss = 7,
    CampWar = 8,
    CampStudyRole = 9,
    CampStudyPet = 10,
    CampMine = 11,
    CampRedBag = 12,
    CampWarAward = 13,
    Armor = 14,
    CampStep = 15,
    CampLandAward = 16,
    CampLandShop = 17,
    CampLandDup = 18,
    Hall = 19,
};
inline constexpr int kFlagKeyCount = 19;

// What the player asks faction mates to help with.
enum class AssistPlayType : int {
    Default = 0,
    WorldBoss = 1,
    SingleBoss = 2,
    SingleBoss_CD = 3,
    TaskDup = 4,
    Mine = 5,
};
// Per play type: the tab text's language id (0: none), the sort position and the seconds
// between two requests.
struct AssistPlayTypeInfo {
    AssistPlayType type;
    int64_t nameLangId;
    int sort;
    double requestCd;
};
inline constexpr std::array<AssistPlayTypeInfo, 6> AssistPlayTypes{{
    {AssistPlayType::Default, 0, 0, 0.1},
    {AssistPlayType::WorldBoss, 70155, 3, 10},
    {AssistPlayType::SingleBoss, 70146, 2, 10},
    {AssistPlayType::SingleBoss_CD, 70152, 1, 0.15},
    {AssistPlayType::TaskDup, 70148, 5, 0.15},
    {AssistPlayType::Mine, 70077, 4, 0.15},
}};
// The tab text of a play type, read from the language table; empty for `Default`.
std::string AssistPlayTypeName(AssistPlayType type);
int AssistPlaySort(AssistPlayType type);
double RequestAssistCD(AssistPlayType type);

namespace AssistState {
inline constexpr int CanAssist = 0;
inline constexpr int HadAssist = 1;
} // namespace AssistState
// The weekly assist-count chest.
namespace AssistBosState {
inline constexpr int NotCan = 0;
inline constexpr int Can = 1;
inline constexpr int hadCan = 2;
} // namespace AssistBosState
namespace AssistResultState {
inline constexpr int FAIL = 0;
inline constexpr int SUCCESS = 1;
} // namespace AssistResultState
// The thank-letter chest.
namespace LetterBoxState {
inline constexpr int NotCan = 0;
inline constexpr int Can = 1;
} // namespace LetterBoxState
// The player's own state: assisting a mate or not.
namespace AssistFightState {
inline constexpr int Normal = 0;
inline constexpr int Assist = 1;
} // namespace AssistFightState
// The personal-boss revival help.
namespace SingleBossCDType {
inline constexpr int NONE = 0;
inline constexpr int START = 1;
inline constexpr int FINISH = 2;
} // namespace SingleBossCDType

// The keys of the faction task value update; 4 is not used.
namespace CampTaskValueKey {
inline constexpr int FreeRefresh = 1;
inline constexpr int FreeAccept = 2;
inline constexpr int FreeFinish = 3;
inline constexpr int WeekCardTime = 5;
inline constexpr int TaskExp = 6;
inline constexpr int AcceptPrice = 7;
inline constexpr int RefreshPrice = 8;
inline constexpr int FinishPrice = 9;
inline constexpr int BuyWeekCardPrice = 10;
inline constexpr int AwardTime = 11;
inline constexpr int MaxFightPoint = 12;
inline constexpr int CardRefreshNum = 13;
inline constexpr int FreeAcceptMax = 14;
inline constexpr int FreeFinishMax = 15;
inline constexpr int MustSNum = 16;
inline constexpr int MustANum = 17;
} // namespace CampTaskValueKey

// The faction mine.
namespace MinePickaxType {
inline constexpr int Iron = 1;
inline constexpr int Gold = 2;
inline constexpr int Diamond = 3;
inline constexpr int VioletGold = 4;
} // namespace MinePickaxType
namespace MineDigState {
inline constexpr int Noops = 0;
inline constexpr int Digging = 1;
inline constexpr int DigOut = 2; // finished, not robbed, award waiting
inline constexpr int BeLoot = 3; // finished and robbed, the rest waiting
} // namespace MineDigState
// The rob list's order.
namespace MineSortType {
inline constexpr int LvDown = 1;
inline constexpr int LvUp = 2;
inline constexpr int FightDown = 3;
inline constexpr int FightUp = 4;
inline constexpr int PickaxDown = 5;
inline constexpr int PickaxUp = 6;
} // namespace MineSortType
namespace MineLogType {
inline constexpr int BeLoot = 0;
inline constexpr int Loot = 1;
inline constexpr int TakeBack = 2;
inline constexpr int AssistTakeBack = 3;
inline constexpr int TimeOut = 4;
inline constexpr int BeLootWasRequest = 5;
} // namespace MineLogType
// The kind of a mine fight, reported with its result.
namespace MineResultType {
inline constexpr int Loot = 1;
inline constexpr int TakeBack = 2;
inline constexpr int Assist = 3;
} // namespace MineResultType
// The colour of a pickaxe grade; none for a value that is no grade.
constexpr std::optional<std::string_view> getMinePickaxTypeColor(int64_t pickaxType) {
    switch (pickaxType) {
    case MinePickaxType::Iron: return "#c6c4bb";
    case MinePickaxType::Gold: return "#74fd55";
    case MinePickaxType::Diamond: return "#51fdff";
    case MinePickaxType::VioletGold: return "#f372ff";
    default: return std::nullopt;
    }
}

// The academy's skill trees.
namespace StudyType {
inline constexpr int64_t Role = 0;
inline constexpr int64_t Pet = 1;
} // namespace StudyType
// Why an academy upgrade is refused.
namespace StudyLimitType {
inline constexpr int CampLv = 1;
inline constexpr int Skill = 2;
} // namespace StudyLimitType
// A connector between skill nodes: lit when one prerequisite is active, or only when all are.
enum class lineType : int { Single = 0, More = 1 };
// A connector of the role academy's tree, keyed "lower_higher" skill type. The unlit picture
// is the base name with "_1.png", the lit one with ".png"; several keys share one widget.
struct StudyLineEntry {
    std::string_view key;
    std::string_view widget;
    std::string_view baseImage;
    lineType type;
};
inline constexpr std::array<StudyLineEntry, 17> StudyLine{{
    {"1_3", "imgline1_3", "camp.study.line2", lineType::Single},
    {"2_3", "imgline2_3", "camp.study.line2", lineType::More},
    {"3_4", "imgline3_4", "camp.study.line3", lineType::Single},
    {"3_5", "imgline3_4", "camp.study.line3", lineType::Single},
    {"4_6", "imgline4_6", "camp.study.line4", lineType::More},
    {"4_7", "imgline4_6", "camp.study.line4", lineType::More},
    {"4_8", "imgline4_6", "camp.study.line4", lineType::More},
    {"5_6", "imgline4_6", "camp.study.line4", lineType::More},
    {"5_7", "imgline4_6", "camp.study.line4", lineType::More},
    {"5_8", "imgline4_6", "camp.study.line4", lineType::More},
    {"6_9", "imgline6_9", "camp.study.line1", lineType::Single},
    {"7_10", "imgline7_10", "camp.study.line1", lineType::Single},
    {"8_11", "imgline8_11", "camp.study.line1", lineType::Single},
    {"9_12", "imgline9_12", "camp.study.line5", lineType::More},
    {"10_12", "imgline9_12", "camp.study.line5", lineType::More},
    {"11_12", "imgline9_12", "camp.study.line5", lineType::More},
    {"12_13", "imgline12_13", "camp.study.line1", lineType::Single},
}};
// The entry of a key, or null.
const StudyLineEntry* findStudyLine(std::string_view key);
// The connector's picture, lit or unlit.
std::string studyLineImage(const StudyLineEntry& line, bool lit);

// The red-envelope kinds, as their links carry them.
namespace RedPocketType {
inline constexpr std::string_view Small = "1";
inline constexpr std::string_view Normal = "2";
inline constexpr std::string_view Big = "3";
inline constexpr std::string_view Sobig = "4";
} // namespace RedPocketType

// The faction-base activities and their tip texts.
namespace ActivityType {
inline constexpr int CAMP_BOSS = 1;
inline constexpr int CAMP_QUESTIION = 2;
} // namespace ActivityType
// The tip text of a faction-base activity, read from the language table; empty for another.
std::string ActivityDesc(int activityType);

// The tabs of the faction main window: the hall's function tabs, which live with the hall.
namespace TabType = CampHallConst::TabType;
// The main window's tabs in display order.
using CampHallConst::getTabShowList;

// A tab of the assist window.
struct AssistTab {
    AssistPlayType type;
    std::string tabLabel;
};
// Every play type but `Default`, by ascending sort position.
std::vector<AssistTab> getTypeList();

// The icon picture of a faction; `CAMP_0`'s for any other value.
constexpr const char* CampIcon(int64_t camp) {
    switch (camp) {
    case CAMP_1: return "common2.Icon_69.png";
    case CAMP_2: return "common2.Icon_70.png";
    case CAMP_3: return "common2.Icon_71.png";
    default: return "common2.Icon_83.png";
    }
}

// The short faction name; empty for an id that is not a faction.
std::string getCampSimpleName(int64_t campId);

// A faction's name and colour for logs and chat links. An id that is not a faction gives
// the empty name and no colour.
struct CampLogName {
    std::string name;
    std::optional<std::string> colour;
};
CampLogName getCampNameForLog(int64_t campId);

} // namespace CampConst
