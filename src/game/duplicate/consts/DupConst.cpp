#include "game/duplicate/consts/DupConst.h"

#include "game/role/model/RoleManager.h"

namespace DupConst {

RecommendFightState getRecommendFightState(double recommendFight, double changeValue) {
    RoleManager* role = RoleManager::find();
    double own = role ? double(role->getRoleBaseVo().getFight()) : 0;
    if (own * (1 - changeValue) >= recommendFight) {
        return RecommendFightState::Win;
    }
    if (own * (1 + changeValue) < recommendFight) {
        return RecommendFightState::Fail;
    }
    return RecommendFightState::Fight;
}

} // namespace DupConst
