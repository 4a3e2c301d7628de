/*
 * Turns the account SDK's callback payloads into typed structs. Each decode asks
 * SdkBridge::payloadRecord for the JSON object and reads its fields through textAt and numberAt;
 * when there is no object, the struct comes back with its defaults and decoded false.
 */
#include "game/sdk/SdkPayloads.h"

#include "core/utils/JsonValue.h"
#include "game/sdk/SdkBridge.h"

namespace {

// An absent key and a null value both give nullopt, so callers cannot tell them apart.
std::optional<std::string> textAt(const nlohmann::json& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end() || it->is_null()) {
        return std::nullopt;
    }
    return JsonValue::text(*it);
}

std::optional<int64_t> numberAt(const nlohmann::json& r, const char* key) {
    auto it = r.find(key);
    return it == r.end() ? std::nullopt : JsonValue::integer(*it);
}

} // namespace

SdkLoginPayload SdkLoginPayload::decode(const nlohmann::json& payload) {
    SdkLoginPayload p;
    std::optional<nlohmann::json> r = SdkBridge::payloadRecord(payload);
    if (!r) {
        return p;
    }
    // Tells a record that lacks a status from a payload that was no record at all.
    p.decoded = true;
    p.status = numberAt(*r, "status");
    p.userId = textAt(*r, "userId");
    p.authorize_code = textAt(*r, "authorize_code");
    p.channel = textAt(*r, "channel");
    p.ext_info = textAt(*r, "ext_info");
    p.xx_game_id = textAt(*r, "xx_game_id");
    p.access_Token = textAt(*r, "access_Token");
    // The move comes last, because the reads above still need the record.
    p.record = std::move(*r);
    return p;
}

SdkStatusPayload SdkStatusPayload::decode(const nlohmann::json& payload) {
    SdkStatusPayload p;
    if (std::optional<nlohmann::json> r = SdkBridge::payloadRecord(payload)) {
        p.decoded = true;
        p.status = numberAt(*r, "status");
        p.msg = textAt(*r, "msg");
    }
    return p;
}

SdkNetworkPayload SdkNetworkPayload::decode(const nlohmann::json& payload) {
    SdkNetworkPayload p;
    if (std::optional<nlohmann::json> r = SdkBridge::payloadRecord(payload)) {
        p.decoded = true;
        p.networkType = numberAt(*r, "networkType");
    }
    return p;
}

SdkFcmPayload SdkFcmPayload::decode(const nlohmann::json& payload) {
    SdkFcmPayload p;
    if (std::optional<nlohmann::json> r = SdkBridge::payloadRecord(payload)) {
        p.decoded = true;
        p.status = numberAt(*r, "status");
        p.userCode = textAt(*r, "userCode");
        // Stays text here, though SdkInfo::setAdult takes an integer, so a consumer has to convert
        // it first.
        p.adult = textAt(*r, "adult");
        p.age = textAt(*r, "age");
    }
    return p;
}
