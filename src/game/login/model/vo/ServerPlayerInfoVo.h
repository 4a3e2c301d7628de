#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One role of the account on a server of the servers-with-roles reply.
class ServerPlayerInfoVo {
public:
    void parseData(const nlohmann::json& record);
    int64_t getPlayerId() const { return mPlayerId; }
    const std::string& getPlayerName() const { return mPlayerName; }
    int64_t getLevel() const { return mLevel; }
    // 1 male, 2 female.
    int64_t getSex() const { return mSex; }
    int64_t getVipLevel() const { return mVipLevel; }

private:
    int64_t mPlayerId = 0;
    std::string mPlayerName;
    int64_t mLevel = 0;
    int64_t mSex = 0;
    int64_t mVipLevel = 0;
    std::optional<int64_t> mLastUpdateTime;
};
