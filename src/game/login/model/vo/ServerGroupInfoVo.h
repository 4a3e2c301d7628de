/*
 * Holds one server group's id and name as parsed from JSON, 0 and empty until a record supplies
 * them.
 */
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// One server group of the server-manager backend.
class ServerGroupInfoVo {
public:
    void parseData(const nlohmann::json& record);
    int64_t getGroupId() const { return mGroupId; }
    const std::string& getGroupName() const { return mGroupName; }

private:
    int64_t mGroupId = 0;
    std::string mGroupName;
};
