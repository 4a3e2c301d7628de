#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/scene/SceneConst.h"

// The scene map's kinds and their defaults.
class MiniMapConsts : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "MiniMapConsts";
    struct LocalEvent {
        // Declared for the task path; nothing raises it yet.
        static constexpr int64_t TASK_PATH_UPDATE = 1;
    };
    enum class MapShowType : int { Area = 1, Scene = 2, World = 3 };
    // The marker kinds; transfer circles are listed with the exits.
    enum class BigButtonType : int { Npc = 1, Monster = 2, Exit = 3, Boss = 4, Transfer = 5 };
    enum class EffectPointType : int { Effect = 1, Picture = 2 };

    static constexpr int64_t kMonsterTitle = 60132;
    static constexpr int64_t kExitTitle = 60133;

    // The kinds with a tab and a list of their own, in tab order.
    static std::vector<BigButtonType> getBigBtnList();
    static std::optional<std::string> getTitleByBigBtnType(BigButtonType kind);
    // The tab a scene kind opens on: the exits in the field, the bosses in the boss scenes.
    static std::optional<BigButtonType> getNormalSelectTypeByMapType(SceneConst::SceneType type);
};
