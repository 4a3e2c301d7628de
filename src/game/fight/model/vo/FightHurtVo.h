#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Forward.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/HurtResultVo.h"

// One struck actor of a seen cast. The fields keep the packet's names, which the players
// read.
struct FightHurtVo {
    int64_t id = 0;
    LivethingConst::LivethingType type = LivethingConst::Player;
    // 0: the hit moves nobody; above 0 a kind of `MoveConst::ExMoveType`.
    int move_type = 0;
    // Where the forced move ends; the packet names the second ground coordinate y.
    double pos_x = 0;
    double pos_y = 0;
    // The actor's hit points after the cast (absolute).
    int64_t hp = 0;
    // Shared, so that an actor can hold an amount back until its text shows.
    std::vector<std::shared_ptr<HurtResultVo>> hurt_result_list;
    // The amounts grouped by their `index`: positions into `hurt_result_list`, filled by the
    // hit player.
    std::vector<std::vector<size_t>> hurt_result_group_list;

    // Whether the struck actor is the own role.
    bool getIsRole(AppContext& ctx) const;
};
