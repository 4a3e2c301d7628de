#pragma once
#include <cstdint>

#include "core/common/OwnerCallBack.h"
#include "engine/math/Vector3.h"

namespace FindConst {
// What a travel goes to.
enum class FIND_TYPE { Find_Point = 1, Find_Transfer = 2, Find_Npc = 3, Find_Exit = 4, Find_Monster = 5 };
} // namespace FindConst

// A travel request of the path finder.
struct FindVo {
    FindConst::FIND_TYPE type = FindConst::FIND_TYPE::Find_Point;
    engine::Vector3 targetPos;
    int64_t sceneTid = 0;
    // The element gone to (a teleport point's layout id).
    int64_t thingId = 0;
    // Arrival is within this planar distance of the point, world units.
    double range = 0;
    bool isSprintMove = false;
    bool useTransfer = true;
    bool needMoveNearTransfer = false;
    bool isMeetFight = false;
    // Tell the player when the travel cannot start.
    bool needAlert = true;
    bool needRideHorse = false;
    // Called once on arrival; its listener is bound in.
    OwnerCallBack callBack;
    // Called when the travel has mounted the role; the scene-change travel calls it.
    OwnerCallBack horseCallBack;
};
