#pragma once
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "game/login/model/vo/ServerPlayerInfoVo.h"
#include "game/web/ServerInfoVo.h"

// One server on which the account has roles: the server's record and its roles by id.
class MyPlayerInfoVo {
public:
    void parseData(const nlohmann::json& record);
    const ServerInfoVo& getServerInfo() const { return mServerInfo; }

    std::map<int64_t, ServerPlayerInfoVo> playerList;

private:
    ServerInfoVo mServerInfo;
};
