#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/view/TabEntry.h"
#include "game/role/BattleCamp.h"

// The faction war's fixed vocabulary.
namespace CampWarConst {

// The war's stages, as the server reports them.
namespace State {
inline constexpr int Ready = 0;
inline constexpr int Step_1 = 1;
inline constexpr int Step_2 = 2;
inline constexpr int End = 3;
} // namespace State

// The sides: three attacking factions and the defender of the second stage.
namespace WarCamp = ::BattleCamp;

// The gates by their element ids: each attacker's own gate of the first stage, then the outer
// and the final gate of the second.
namespace DoorID {
inline constexpr int64_t ID_1 = 1;
inline constexpr int64_t ID_2 = 2;
inline constexpr int64_t ID_3 = 3;
inline constexpr int64_t ID_4 = 4;
inline constexpr int64_t ID_5 = 5;
} // namespace DoorID

// A side's own first-stage gate; none for the defender or an unknown side.
constexpr std::optional<int64_t> ownDoorOf(int64_t battleCamp) {
    if (battleCamp >= WarCamp::Camp_1 && battleCamp <= WarCamp::Camp_3) {
        return battleCamp;
    }
    return std::nullopt;
}

// The dragon tower's element id.
namespace TowerID {
inline constexpr int64_t ID_24 = 24;
} // namespace TowerID

// The `showtype` column: which picture and caption the element panel uses; 0 is never shown.
namespace ElementShowType {
inline constexpr int Tower = 1;
inline constexpr int Door = 2;
inline constexpr int LightDoor = 3;
inline constexpr int ArrowTower = 4;
} // namespace ElementShowType

// The guide's current target.
namespace GuideTarget {
inline constexpr int Init = 0;
inline constexpr int One = 1;
inline constexpr int Two = 2;
inline constexpr int Three = 3;
inline constexpr int Four = 4;
inline constexpr int Five = 5;
inline constexpr int Six = 6;
inline constexpr int Seven = 7;
inline constexpr int Eight = 8;
} // namespace GuideTarget

// The language id of a guide target's text; none (the empty text) for Init and unknown values.
constexpr std::optional<int64_t> getGuideText(int guideTarget) {
    switch (guideTarget) {
    case GuideTarget::One: return 20073;
    case GuideTarget::Two: return 20074;
    case GuideTarget::Three: return 20072;
    case GuideTarget::Four: return 20078;
    case GuideTarget::Five: return 20071;
    case GuideTarget::Six: return 20075;
    case GuideTarget::Seven: return 20079;
    case GuideTarget::Eight: return 20080;
    default: return std::nullopt;
    }
}

// The statistics window's tabs.
namespace StatisticViewTab {
inline constexpr int Statistic = 1;
inline constexpr int Award = 2;
} // namespace StatisticViewTab

struct TabTypeDescriptor {
    int64_t type;
    std::string_view tabLabel;
    std::string_view viewName;
};
namespace TabType {
inline constexpr TabTypeDescriptor Statistic{StatisticViewTab::Statistic, "campWar_Statistic", "CampWarStatisticTab"};
inline constexpr TabTypeDescriptor Award{StatisticViewTab::Award, "campWar_Award", "CampWarAwardTab"};
} // namespace TabType

// The statistics window's tabs in the order shown; a new list on every call.
inline std::vector<TabEntry> getTabShowList() {
    std::vector<TabEntry> list;
    for (const TabTypeDescriptor& d : {TabType::Statistic, TabType::Award}) {
        TabEntry& e = list.emplace_back();
        e.type = d.type;
        e.viewName = std::string(d.viewName);
        e.tabLabel = std::string(d.tabLabel);
    }
    return list;
}

// The four award kinds; also the index of an award's claim state.
namespace AwardViewType {
inline constexpr int Attend = 1;
inline constexpr int Mvp = 2;
inline constexpr int Rank = 3;
inline constexpr int Score = 4;
} // namespace AwardViewType

// An award kind's caption: a language text, or the literal "Mvp"; empty for an unknown kind.
std::string AwardViewTypeStr(int awardViewType);

// The text colours of the attacking and the defending side.
namespace WarCampColor {
inline constexpr std::string_view Attack = "#ff5f5f";
inline constexpr std::string_view Defense = "#51fdff";
} // namespace WarCampColor

// The map picture of an armour collect point.
inline constexpr std::string_view ArmorIcon = "unpack/camp.warRule.rober.png";

// The stage music of Ready, Step_1 and Step_2.
inline constexpr std::string_view PreStepAudio = "music_MZ_Pre";
inline constexpr std::string_view StepOneAudio = "music_MZ_1";
inline constexpr std::string_view StepTwoAudio = "music_MZ_2";

// The buff that makes a light gate impossible to attack.
inline constexpr int64_t Door_Protect_BuffID = 3030;
inline constexpr int64_t TitleTid = 201;

// The discount offered for the faction's final rank; none for other ranks.
constexpr std::optional<int> ResultDiscount(int rank) {
    switch (rank) {
    case 1: return 5;
    case 2: return 8;
    default: return std::nullopt;
    }
}

// The discounted item of that offer by the player's rebirth tier; none outside 1..6.
constexpr std::optional<int> ResultDiscountTid(int tier) {
    switch (tier) {
    case 1: return 1035001;
    case 2: return 1035004;
    case 3: return 1035006;
    case 4: return 1035008;
    case 5: return 1035010;
    case 6: return 1035012;
    default: return std::nullopt;
    }
}

// The armour collect points (x, z) of the first stage, one per attacking side; the defender
// has none.
inline constexpr engine::Vector2 CollectPos_1_Camp_1[]{{105844, 88086}};
inline constexpr engine::Vector2 CollectPos_1_Camp_2[]{{116005, 81450}};
inline constexpr engine::Vector2 CollectPos_1_Camp_3[]{{124847, 89834}};
// Those of the second stage: key 1 holds the three blue-circle points, one per side 1, 2 and 3
// in that order; key 4 the defender's point.
inline constexpr engine::Vector2 CollectPos_2_Camp_1[]{{112783, 88348}, {115679, 86525}, {117401, 89359}};
inline constexpr engine::Vector2 CollectPos_2_Camp_4[]{{112968, 100200}};

// The points of a side in the first stage, and those of a key in the second; empty for one
// without a row.
inline std::span<const engine::Vector2> CollectPos_1(int64_t camp) {
    switch (camp) {
    case WarCamp::Camp_1: return CollectPos_1_Camp_1;
    case WarCamp::Camp_2: return CollectPos_1_Camp_2;
    case WarCamp::Camp_3: return CollectPos_1_Camp_3;
    default: return {};
    }
}
inline std::span<const engine::Vector2> CollectPos_2(int64_t key) {
    switch (key) {
    case 1: return CollectPos_2_Camp_1;
    case WarCamp::Camp_4: return CollectPos_2_Camp_4;
    default: return {};
    }
}

} // namespace CampWarConst
