#include "engine/host/ChannelConfig.h"

#include <nlohmann/json.hpp>

namespace engine {

bool ChannelConfig::loadFromText(const std::string& text, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) {
            *error = "channel configuration is not a JSON object";
        }
        return false;
    }
    try {
        mPlatformId = j.value("platformId", 0);
        mChannelId = j.value("channelId", 0);
        mSubChannelId = j.value("subChannelId", 0);
        mVersion = j.value("version", std::string());
        mGmsWebUrl = j.value("gmsWebUrl", std::string());
        mMgrWebUrl = j.value("mgrWebUrl", std::string());
        mSdkWebUrl = j.value("sdkWebUrl", std::string());
        if (j.contains("chatVoiceServer")) {
            mChatVoiceServer = j.at("chatVoiceServer").get<std::string>();
        }
        mWebKey = j.value("webKey", std::string());
    } catch (const nlohmann::json::exception&) {
        if (error) {
            *error = "channel configuration has a field of the wrong type";
        }
        return false;
    }
    return true;
}

std::string ChannelConfig::describe() const {
    nlohmann::json j{{"platformId", mPlatformId}, {"channelId", mChannelId}, {"subChannelId", mSubChannelId},
                     {"version", mVersion},       {"gmsWebUrl", mGmsWebUrl}, {"mgrWebUrl", mMgrWebUrl},
                     {"sdkWebUrl", mSdkWebUrl}};
    if (mChatVoiceServer) {
        j["chatVoiceServer"] = *mChatVoiceServer;
    }
    return j.dump();
}

} // namespace engine
