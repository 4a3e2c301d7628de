#include "engine/host/ChannelConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

bool ChannelConfig::loadFromText(const std::string& text, std::string* error) {
    std::string ignored;
    std::string& why = error ? *error : ignored;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text after its own tag: where the parse stopped and why.
        const std::string what = e.what();
        const size_t tag = what.find("] ");
        why = "not JSON (" + (tag == std::string::npos ? what : what.substr(tag + 2)) + ")";
        return false;
    }
    if (!j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    const char* field = "";
    auto get = [&]<class T>(const char* key, T fallback) {
        field = key;
        return j.value(key, fallback);
    };
    try {
        mPlatformId = get("platformId", 0);
        mChannelId = get("channelId", 0);
        mSubChannelId = get("subChannelId", 0);
        mVersion = get("version", std::string());
        mGmsWebUrl = get("gmsWebUrl", std::string());
        mMgrWebUrl = get("mgrWebUrl", std::string());
        mSdkWebUrl = get("sdkWebUrl", std::string());
        field = "chatVoiceServer";
        if (j.contains(field)) {
            mChatVoiceServer = j.at(field).get<std::string>();
        }
        mWebKey = get("webKey", std::string());
        mVoiceBucket = get("voiceBucket", std::string());
        mIsUpdate = get("isUpdate", false);
        mLastCdn = get("lastCdn", std::string());
    } catch (const nlohmann::json::exception&) {
        why = std::string("the field ") + field + " has the wrong type";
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
