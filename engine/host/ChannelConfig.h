#pragma once
#include <optional>
#include <string>

namespace engine {

// The platform's channel configuration, shipped as a JSON file.
// The web key signs requests: it is never logged, shown or dumped.
class ChannelConfig {
public:
    // Its name among the resources.
    static constexpr const char* kFileName = "channel.json";

    // Answers false when the text is malformed, with the reason in `error`: "not JSON (parse
    // error at line 1, column 2: ...)", "not a JSON object", "the field platformId has the wrong
    // type".
    bool loadFromText(const std::string& json, std::string* error = nullptr);

    int platformId() const { return mPlatformId; }
    int channelId() const { return mChannelId; }
    int subChannelId() const { return mSubChannelId; }
    const std::string& version() const { return mVersion; }
    const std::string& gmsWebUrl() const { return mGmsWebUrl; }
    const std::string& mgrWebUrl() const { return mMgrWebUrl; }
    const std::string& sdkWebUrl() const { return mSdkWebUrl; }
    const std::optional<std::string>& chatVoiceServer() const { return mChatVoiceServer; }
    const std::string& webKey() const { return mWebKey; }
    // The object-storage bucket of the chat's voice files; "" when the file names none.
    const std::string& voiceBucket() const { return mVoiceBucket; }
    // Hot update on, and the content address of the installed resources ("" when none).
    bool isUpdate() const { return mIsUpdate; }
    const std::string& getLastCdn() const { return mLastCdn; }

    // The host keeps the account and server id of a run for the next start in a small file
    // of the writable folder: reads it now (absent or unreadable: none) and writes it there.
    void useUserInfoFile(std::string path);
    // Both as text; answers whether the file was written.
    bool saveUserInfo(const std::string& account, const std::string& serverId);
    // As saved by the last run (or this one); "" when none.
    const std::string& getServerId() const { return mServerId; }
    const std::string& getAccount() const { return mAccount; }

    // For debug dumps: every field but the web key.
    std::string describe() const;

private:
    int mPlatformId = 0;
    int mChannelId = 0;
    int mSubChannelId = 0;
    std::string mVersion;
    std::string mGmsWebUrl;
    std::string mMgrWebUrl;
    std::string mSdkWebUrl;
    std::optional<std::string> mChatVoiceServer;
    std::string mWebKey;
    std::string mVoiceBucket;
    bool mIsUpdate = false;
    std::string mLastCdn;
    std::string mUserInfoPath;
    std::string mAccount;
    std::string mServerId;
};

} // namespace engine
