#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// What the account SDK's callbacks carry, decoded once from the Android JSON text or the iOS
// record. `status` is read as a number from a number or a numeric text; a payload that does
// not decode has none, which every callback treats as a failure. `record` is the decoded
// record itself, for the log lines.

struct SdkLoginPayload {
    std::optional<int64_t> status;
    std::optional<std::string> userId;
    std::optional<std::string> authorize_code;
    std::optional<std::string> channel;
    std::optional<std::string> ext_info;
    std::optional<std::string> xx_game_id;
    std::optional<std::string> access_Token;
    nlohmann::json record;
    bool decoded = false;

    static SdkLoginPayload decode(const nlohmann::json& payload);
};

// The switch, logout and pay callbacks'.
struct SdkStatusPayload {
    std::optional<int64_t> status;
    std::optional<std::string> msg;
    bool decoded = false;

    static SdkStatusPayload decode(const nlohmann::json& payload);
};

struct SdkNetworkPayload {
    std::optional<int64_t> networkType;
    bool decoded = false;

    static SdkNetworkPayload decode(const nlohmann::json& payload);
};

struct SdkFcmPayload {
    std::optional<int64_t> status;
    std::optional<std::string> userCode;
    std::optional<std::string> adult;
    std::optional<std::string> age;
    bool decoded = false;

    static SdkFcmPayload decode(const nlohmann::json& payload);
};
