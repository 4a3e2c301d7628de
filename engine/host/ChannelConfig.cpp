#include "engine/host/ChannelConfig.h"

#include <fstream>
#include <sstream>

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
        mVoiceBucket = j.value("voiceBucket", std::string());
        mIsUpdate = j.value("isUpdate", false);
        mLastCdn = j.value("lastCdn", std::string());
    } catch (const nlohmann::json::exception&) {
        if (error) {
            *error = "channel configuration has a field of the wrong type";
        }
        return false;
    }
    return true;
}

void ChannelConfig::useUserInfoFile(std::string path) {
    mUserInfoPath = std::move(path);
    mAccount.clear();
    mServerId.clear();
    std::ifstream in(mUserInfoPath, std::ios::binary);
    if (!in) {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        return;
    }
    if (j.contains("account") && j["account"].is_string()) {
        mAccount = j["account"].get<std::string>();
    }
    if (j.contains("serverId") && j["serverId"].is_string()) {
        mServerId = j["serverId"].get<std::string>();
    }
}

bool ChannelConfig::saveUserInfo(const std::string& account, const std::string& serverId) {
    mAccount = account;
    mServerId = serverId;
    if (mUserInfoPath.empty()) {
        return false;
    }
    std::ofstream out(mUserInfoPath, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"account", account}, {"serverId", serverId}}.dump();
    return static_cast<bool>(out);
}

std::string ChannelConfig::describe() const {
    nlohmann::json j{{"platformId", mPlatformId},  {"channelId", mChannelId}, {"subChannelId", mSubChannelId},
                     {"version", mVersion},        {"gmsWebUrl", mGmsWebUrl}, {"mgrWebUrl", mMgrWebUrl},
                     {"sdkWebUrl", mSdkWebUrl},    {"isUpdate", mIsUpdate},   {"lastCdn", mLastCdn},
                     {"voiceBucket", mVoiceBucket}};
    if (mChatVoiceServer) {
        j["chatVoiceServer"] = *mChatVoiceServer;
    }
    return j.dump();
}

} // namespace engine
