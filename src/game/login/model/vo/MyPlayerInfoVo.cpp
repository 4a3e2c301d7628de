/*
 * Merges one server's JSON entry into the object, roles filed by id; values already held stay
 * unless the entry replaces them.
 */
#include "game/login/model/vo/MyPlayerInfoVo.h"

void MyPlayerInfoVo::parseData(const nlohmann::json& record) {
    if (!record.is_object()) {
        return;
    }
    if (auto roles = record.find("player_info"); roles != record.end() && roles->is_structured()) {
        for (const nlohmann::json& role : *roles) {
            ServerPlayerInfoVo vo;
            vo.parseData(role);
            // A repeated id overwrites the earlier role.
            playerList[vo.getPlayerId()] = vo;
        }
    }
    if (auto info = record.find("srv_info"); info != record.end()) {
        mServerInfo.parseData(*info);
    }
}
