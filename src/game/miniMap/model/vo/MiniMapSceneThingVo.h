#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/miniMap/MiniMapConsts.h"

// One marker of a scene's map: what it stands for (`index`: the layout entry id of transfer
// circles and exits, the NPC template, the monster group, the boss), its kind, label and world
// point (`posX` world x, `posY` world z).
struct MiniMapSceneThingVo {
    int64_t index = 0;
    int64_t mapId = 0;
    MiniMapConsts::BigButtonType type = MiniMapConsts::BigButtonType::Npc;
    std::string label{};
    double posX = 0;
    double posY = 0;
    int64_t icon = 0;
    int64_t exportOrder = 0;
    // The transfer id of a transfer circle, the portal id of an exit.
    int64_t tid = 0;
    // The faction a transfer circle serves; 0 any.
    int64_t campId = 0;
    // Monster points and bosses only.
    std::optional<int64_t> lv{};
};
