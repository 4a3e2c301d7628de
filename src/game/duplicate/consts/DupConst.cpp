/*
 * Lookups from dungeon states and numbers to colours, texts and plots, plus the comparison of
 * combat power. Values outside the tables give an empty result or a default.
 */
#include "game/duplicate/consts/DupConst.h"

#include "core/utils/LanguageUtil.h"
#include "game/role/model/RoleManager.h"

namespace DupConst {

std::optional<std::string_view> getFireColor(int level) {
    switch (level) {
    case 1: return "6feb3c";
    case 2: return "ff8f00";
    case 3: return "ed2b1e";
    default: return std::nullopt;
    }
}

std::optional<int64_t> getShenHuoWarnPlot(int percent) {
    switch (percent) {
    case 30: return 13;
    case 50: return 14;
    case 80: return 15;
    default: return std::nullopt;
    }
}

TeamDupConfirmTxt getTeamDupConfirmTxtData(std::optional<int> state) {
    // This text and colour stand for an unknown state; Fail and Error replace the text but keep
    // the grey.
    int64_t text = 1148;
    std::string_view color = "#b3b2bf";
    // No state becomes -1, which matches no case and so keeps the defaults.
    switch (state.value_or(-1)) {
    case int(TeamMemberState::Unconfirmed): text = 1147, color = "#ffff00"; break;
    case int(TeamMemberState::Confirmed): text = 11476, color = "#74fd54"; break;
    case int(TeamMemberState::Refuse): text = 11478, color = "#ff5f5f"; break;
    case int(TeamMemberState::Fail): text = 11475; break;
    case int(TeamMemberState::Error): text = 11477; break;
    default: break;
    }
    return {LanguageUtil::getLanguage(text), std::string(color)};
}

RecommendFightState getRecommendFightState(double recommendFight, double changeValue) {
    RoleManager* role = RoleManager::find();
    double own = role ? double(role->getRoleBaseVo().getFight()) : 0;
    // With own power 1000 and a change of 0.25, a recommendation up to 750 is Win, above 750 and
    // up to 1250 Fight, and beyond that Fail.
    if (own * (1 - changeValue) >= recommendFight) {
        return RecommendFightState::Win;
    }
    if (own * (1 + changeValue) < recommendFight) {
        return RecommendFightState::Fail;
    }
    return RecommendFightState::Fight;
}

} // namespace DupConst
