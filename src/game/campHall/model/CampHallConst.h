#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/TabDescriptor.h"
#include "engine/math/Vector3.h"
#include "core/utils/LanguageUtil.h"

// The faction hall's constants. Texts are looked up when asked, so nothing outlives a context.
namespace CampHallConst {

// The hall notice's icon per limited-time activity id; empty for another id.
inline std::string_view Activity_Icon(int64_t activityId) {
    switch (activityId) {
    case 1001:
    case 1002: return "campHall.icon.boss.png";
    case 1006: return "campHall.icon.war.png";
    case 1007: return "campHall.icon.question.png";
    default: return {};
    }
}

// Where each faction's campfire burns in its own base; what the campfire dancers face. None
// for a role without a faction.
inline std::optional<engine::Vector3> CampfirePosition(int64_t camp) {
    switch (camp) {
    case 1: return engine::Vector3(83911, 6, 89646);
    case 2: return engine::Vector3(114469, 307, 58096);
    case 3: return engine::Vector3(146499, 0, 89652);
    default: return std::nullopt;
    }
}

// The tabs of the faction-activity window.
namespace ActivityTab {
inline constexpr int64_t Task = 1;
inline constexpr int64_t Fire = 2;
inline constexpr int64_t Hole = 3;
inline constexpr int64_t Boss = 4;
inline constexpr int64_t Battle = 5;
} // namespace ActivityTab

// The `type` column of a rank: what the promotion from it is.
namespace StepType {
inline constexpr int64_t Level = 1;
inline constexpr int64_t Step = 2;
} // namespace StepType

namespace StepTaskState {
inline constexpr int64_t Living = 0;
inline constexpr int64_t Finish = 1;
} // namespace StepTaskState

// The promotion button's label by the rank's `type`; none for another type.
inline std::optional<std::string> StepBtnShowStr(int64_t type) {
    switch (type) {
    case 0: return LanguageUtil::getLanguage(9148);
    case StepType::Level: return LanguageUtil::getLanguage(2405);
    case StepType::Step: return LanguageUtil::getLanguage(70080);
    default: return std::nullopt;
    }
}

// The activity page the hall notice opens, by limited-time activity id.
inline std::optional<int64_t> Activity_tab(int64_t activityId) {
    switch (activityId) {
    case 1001:
    case 1002: return ActivityTab::Boss;
    case 1006: return ActivityTab::Battle;
    case 1007: return ActivityTab::Fire;
    default: return std::nullopt;
    }
}

// The function tabs, which the faction window's tab table shares.
namespace TabType {
inline constexpr TabDescriptor CAMP_ACTIVITY{2, "CampActivityView"};
inline constexpr TabDescriptor CAMP_STUDY{3, "CampStudyView"};
inline constexpr TabDescriptor CAMP_RED_PACKET{4, "CampRedPacketMainView"};
inline constexpr TabDescriptor CAMP_SHOP{5, "CampShopTabView"};
} // namespace TabType

inline constexpr std::array<TabDescriptor, 4> getTabShowList() {
    return {TabType::CAMP_ACTIVITY, TabType::CAMP_STUDY, TabType::CAMP_RED_PACKET, TabType::CAMP_SHOP};
}

// The faction flag-store keys this folder writes or reads (the numbers of the faction's flag
// table), reached through `CampHallFaction`.
namespace FlagKey {
inline constexpr int CampStep = 15;
inline constexpr int Hall = 19;
} // namespace FlagKey

// The flags whose union is the hall's activity red point.
inline constexpr std::array<int, 10> ActivityFlagKey{7, 8, 6, 11, 5, 3, 2, 4, 1, 13};

namespace BuildingState {
inline constexpr int Normal = 1;
inline constexpr int Red = 2;
inline constexpr int Forbid = 3;
} // namespace BuildingState

// The hall's six buildings and their model ids; the hall stage loads one model per entry.
struct BuildingModel {
    std::string_view key;
    int64_t modelId;
};
inline constexpr std::array<BuildingModel, 6> Map3dModelKey{{{"lobby", 7510},
                                                             {"training", 7508},
                                                             {"manor", 7511},
                                                             {"shop", 7507},
                                                             {"challenge", 7512},
                                                             {"shenmo", 7509}}};

// How full a faction experience bar stands, 0 to 100: full where the level's row gives no
// upgrade experience (the top level's, or a level without a row).
inline double expPercent(int64_t curExp, int64_t upgradeExp) {
    return upgradeExp > 0 ? std::min(100.0, 100.0 * double(curExp) / double(upgradeExp)) : 100.0;
}

} // namespace CampHallConst
