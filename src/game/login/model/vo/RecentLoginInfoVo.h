#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// One recent login: the server and the time.
class RecentLoginInfoVo {
public:
    void parseData(const nlohmann::json& record);
    int64_t getServerId() const { return mServerId; }
    int64_t getLoginTime() const { return mLoginTime; }

private:
    int64_t mServerId = 0;
    int64_t mLoginTime = 0;
};
