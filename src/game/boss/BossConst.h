#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/moduleOpen/BossLinkConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/scene/SceneConst.h"

// The boss hub's constants, shared by every boss mode.
namespace BossConst {

using SceneConst::SceneType;
namespace FunctionId = ModuleOpenConst::FunctionId;

inline constexpr int BOSSHOME_MAX_WEARY = 3;
inline constexpr int SINGLEBOSS_NUM = 5;
inline constexpr int DEVILSQUARE_ANGER_MAX = 1200;
inline constexpr int DEVILSQUARE_LUCKY_MAX = 200;
// Role level minus boss level from which the world boss counts as level-suppressed.
inline constexpr int BOSSHOME_OFFSET_LEVEL = 100;
inline constexpr int DEVILSQUARE_NOT_SHOW_DEAD_REC_GROUP = 5;
inline constexpr int64_t SINGLE_BOSS_PLOT_ID = 3002;
inline constexpr int64_t DEMON_BOSS_PLOT_ID = 3004;

// The kinds of boss mode; no kind has the value 1.
enum class BossType : int {
    BOSSBASE = 0,
    WORLDBOSS = 2,
    DEVILSQUARE = 3,
    SINGLEBOSS = 4,
    DEMONS = 5,
    TREASUREBOSS = 6,
};

// The boss kind of a boss scene type; none for any other scene type.
constexpr std::optional<BossType> bossTypeOfScene(SceneType type) {
    switch (type) {
    case SceneType::WorldBoss: return BossType::WORLDBOSS;
    case SceneType::DevilSquare_Minion:
    case SceneType::DevilSquare_Boss: return BossType::DEVILSQUARE;
    case SceneType::BossSelf: return BossType::SINGLEBOSS;
    case SceneType::HeartBoss: return BossType::DEMONS;
    case SceneType::TreasureBoss: return BossType::TREASUREBOSS;
    default: return std::nullopt;
    }
}

// The hub's tabs: the type is the boss kind, the view the page window.
struct TabDesc {
    BossType type;
    std::string_view viewName;
};
namespace TabType {
inline constexpr TabDesc WorldBoss{BossType::WORLDBOSS, "WorldBossView"};
inline constexpr TabDesc DevilSquare{BossType::DEVILSQUARE, "DevilSquareView"};
inline constexpr TabDesc SingleBoss{BossType::SINGLEBOSS, "SingleBossView"};
inline constexpr TabDesc Demons{BossType::DEMONS, "DemonsView"};
inline constexpr TabDesc TreasureBoss{BossType::TREASUREBOSS, "TreasureBossView"};
} // namespace TabType

// The name of the hub's title image of a tab type; empty for any other.
constexpr std::string_view viewTitle(BossType type) {
    switch (type) {
    case BossType::WORLDBOSS: return "worldBoss";
    case BossType::DEVILSQUARE: return "devilSquare";
    case BossType::SINGLEBOSS: return "singleBoss";
    case BossType::DEMONS: return "demons";
    case BossType::TREASUREBOSS: return "treasureBoss";
    default: return {};
    }
}

// The hub's tabs in their order; the wild lands have none.
inline constexpr std::array<TabDesc, 4> kTabShowList{TabType::SingleBoss, TabType::Demons, TabType::WorldBoss,
                                                     TabType::TreasureBoss};
constexpr std::span<const TabDesc> getTabShowList() { return kTabShowList; }

// Function id and tab type, both ways.
struct FunTab {
    int64_t funId;
    BossType type;
};
inline constexpr std::array<FunTab, 5> kTabOpenSign{{
    {FunctionId::WorldBoss, BossType::WORLDBOSS},
    {FunctionId::DevilSquare, BossType::DEVILSQUARE},
    {FunctionId::SingleBoss, BossType::SINGLEBOSS},
    {FunctionId::HeartBoss, BossType::DEMONS},
    {FunctionId::TreasureBoss, BossType::TREASUREBOSS},
}};
constexpr std::optional<BossType> tabOpenSignToFunId(int64_t id) {
    for (const FunTab& row : kTabOpenSign) {
        if (row.funId == id) {
            return row.type;
        }
    }
    return std::nullopt;
}
constexpr std::optional<int64_t> tabOpenSignToType(BossType type) {
    for (const FunTab& row : kTabOpenSign) {
        if (row.type == type) {
            return row.funId;
        }
    }
    return std::nullopt;
}

// The scene types in which no watched-boss alert is raised.
inline constexpr std::array<SceneType, 2> NoneWatchSceneType{SceneType::OneVsMany, SceneType::OneVsManyWaiting};
constexpr bool isNoneWatchSceneType(SceneType type) {
    for (SceneType t : NoneWatchSceneType) {
        if (t == type) {
            return true;
        }
    }
    return false;
}

enum class DevilSquareActivityState : int { Closed = 1, Minion = 2, Boss = 3, BossClosed = 4, MinionClosed = 5 };
enum class DevilSquareNotifiOddTimeType : int { KickTimeEnd = 1 };
enum class InviteState : int { None = 0, CanInvite = 1, CanBeInvite = 2, BeInviting = 3 };
enum class DoubleStateType : int { Live = 1, Dead = 2, Double = 3 };
enum class BossUnlockType : int { None = 0, Vip = 1, Item = 2 };

// The source of an ancient-prison drop record.
enum class SelfBossDropType : int { BOSS_VIP = 1, BOSS_GIFT = 2, BOSS_NORMAL = 3 };
inline constexpr std::array<SelfBossDropType, 3> kDropTypeList{SelfBossDropType::BOSS_GIFT, SelfBossDropType::BOSS_VIP,
                                                               SelfBossDropType::BOSS_NORMAL};
constexpr std::span<const SelfBossDropType> getDropTypeList() { return kDropTypeList; }

// The name colour of an ancient-prison boss by colour grade, with or without the "#".
constexpr std::string_view singleBossColor(int grade) {
    switch (grade) {
    case 1: return "#5ea7d1";
    case 2: return "#f372ff";
    case 3: return "ff8604";
    default: return {};
    }
}

// The name colours of ancient-prison bosses by colour grade 1 to 3: blue, purple, orange.
inline constexpr std::array<std::string_view, 3> SingleBossColor{"#5ea7d1", "#f372ff", "#ff8604"};
// A grade outside 1 to 3 takes the first colour.
constexpr std::string_view singleBossNameColor(int64_t grade) {
    return grade >= 1 && grade <= int64_t(SingleBossColor.size()) ? SingleBossColor[size_t(grade - 1)]
                                                                   : SingleBossColor[0];
}

// The tabs of the full-drop window.
enum class BossDropTabType : int { Best = 1, Normal = 2 };
inline constexpr std::string_view BossDropTabView = "BossDropTab";
inline constexpr std::array<BossDropTabType, 2> kBoxDropTabShowList{BossDropTabType::Best, BossDropTabType::Normal};
constexpr std::span<const BossDropTabType> getBoxDropTabShowList() { return kBoxDropTabShowList; }
// The language id of a drop tab's label.
constexpr int64_t getDropTabLabelId(BossType bossType, BossDropTabType tabType) {
    const bool best = tabType == BossDropTabType::Best;
    if (bossType == BossType::TREASUREBOSS) {
        return best ? 25014 : 25015;
    }
    return best ? 10925 : 10924;
}

// The registry of mode controllers, keyed by scene type: the class name and the scene
// types it serves.
struct BossCtrlRow {
    SceneType key;
    std::string_view className;
    std::span<const SceneType> sceneTypes;
};
namespace detail {
inline constexpr std::array<SceneType, 1> kWorldBossScenes{SceneType::WorldBoss};
inline constexpr std::array<SceneType, 2> kDevilSquareScenes{SceneType::DevilSquare_Minion,
                                                             SceneType::DevilSquare_Boss};
inline constexpr std::array<SceneType, 1> kBossSelfScenes{SceneType::BossSelf};
inline constexpr std::array<SceneType, 1> kHeartBossScenes{SceneType::HeartBoss};
inline constexpr std::array<SceneType, 1> kTreasureBossScenes{SceneType::TreasureBoss};
} // namespace detail
inline constexpr std::array<BossCtrlRow, 5> BossCtrls{{
    {SceneType::WorldBoss, "WorldBossController", detail::kWorldBossScenes},
    {SceneType::DevilSquare_Minion, "DevilSquareController", detail::kDevilSquareScenes},
    {SceneType::BossSelf, "SingleBossController", detail::kBossSelfScenes},
    {SceneType::HeartBoss, "DemonsController", detail::kHeartBossScenes},
    {SceneType::TreasureBoss, "TreasureBossController", detail::kTreasureBossScenes},
}};

// From scene type to the published name of the mode's data manager.
struct BossManagerRow {
    SceneType sceneType;
    std::string_view managerName;
};
inline constexpr std::array<BossManagerRow, 4> BossTypeToManager{{
    {SceneType::WorldBoss, "WorldBossManager"},
    {SceneType::DevilSquare_Minion, "DevilSquareManager"},
    {SceneType::DevilSquare_Boss, "DevilSquareManager"},
    {SceneType::BossSelf, "SingleBossManager"},
}};

} // namespace BossConst
