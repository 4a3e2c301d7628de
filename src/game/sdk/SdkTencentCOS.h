#pragma once
#include <string>

#include <nlohmann/json.hpp>

struct ChatVoiceAnnouncement;

// The voice-file storage bridge: uploads a converted recording, downloads a voice file into
// the voice folder unless it is there already, and retries a failed upload on the next frame
// until its third failure. Its callbacks act at once inside the host's call. Every file id is
// checked by the voice-name rule before it enters a path or the host's JSON. A failed host
// call is an error with the bridge's text.
class SdkTencentCOS {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/TencentCOSSDK";
    static constexpr const char* kIosClass = "TencentCOSSDK";
    static constexpr const char* Region = "ap-guangzhou";
    static constexpr const char* cosPath = "voice/";
    // The attempts a file gets.
    static constexpr int kMaxUploadFailures = 3;

    static void init();
    static void registerScriptFunc();
    // The voice bucket of the channel file.
    static std::string BucketName();

    static void upLoad(const std::string& id);
    static void upLoad(const ChatVoiceAnnouncement& record);
    static void downLoad(const std::string& id);
    // Failed uploads of the file name so far.
    static int uploadFailures(const std::string& fileName);

    // The storage's callbacks.
    static void onGetSecretIdSuccess(const nlohmann::json& value);
    static void onGetSecretIdError(const nlohmann::json& value);
    static void onDownLoadProgress(const nlohmann::json& value);
    static void onDownLoadSuccess(const nlohmann::json& value);
    static void onDownLoadError(const nlohmann::json& value);
    static void onUpLoadSuccess(const nlohmann::json& value);
    static void onUpLoadError(const nlohmann::json& value);
};
