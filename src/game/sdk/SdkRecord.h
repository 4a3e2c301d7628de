#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the account SDK and the account backend reported. The unset fields stay empty until
// something reports them.
struct SdkRecord {
    std::string token; // the SDK's authorisation code
    std::string accessToken;
    std::string userid;
    int64_t adult = 1;
    int64_t age = 1;
    int64_t fatigue_state = 0;
    std::optional<std::string> pfChannelId;
    std::optional<std::string> ext_info;
    std::optional<std::string> pgid;
    std::optional<int64_t> platformId;
    std::optional<int64_t> channelId;
    std::optional<int64_t> subChannelId;
};
