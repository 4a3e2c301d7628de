#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The speech recogniser bridge: record permission, start, stop and cancel of a dictated
// recording in the voice folder, and the recogniser's callbacks, which act at once inside
// the host's call. A finished recording is converted from PCM to OGG and announced to the
// chat with CHAT_VOICE_TRANSLATE_SUCCESS. A failed host call is an error with the bridge's
// text.
class SdkXunfei {
public:
    static constexpr const char* kAndroidClass = "com/corvessa/tanlore/sdk/XunFeiSdk";
    static constexpr const char* kIosClass = "XunfeiSdk";
    // The values handed to the conversion: samples per encoder block and VBR quality.
    static constexpr int kOggBlockSamples = 4000;
    static constexpr double kOggQuality = 1.0;

    static void init();
    static bool hasRecordPermission();
    static void startSpeechRecognizer();
    static void stopSpeechRecognizer();
    static void cancelSpeechRecognizer();
    // Creates the voice folder and tells the recogniser where it is.
    static void setXunFeiPath();
    static void registerScriptFunc();

    // The writable folder followed by "speech".
    static const std::string& getChatVoicePath();
    // Seconds of the last recording.
    static int64_t getChatVoiceLength();
    // The own role id in whole digits followed by the last server time.
    static std::string recordingName();

    // A finished-recording report: "text&...&pcm path&file id". The recognised text may be
    // empty or hold "&" itself, so the fields are counted from the end.
    struct RecordingReport {
        std::string msg;
        std::string pcmPath;
        std::string id;
    };
    static std::optional<RecordingReport> parseReport(std::string_view text);

    // The recogniser's callbacks.
    static void onResult(const nlohmann::json& value);
    static void onEvent(const nlohmann::json& value);
    static void onError(const nlohmann::json& value);
    static void onEndOfSpeech(const nlohmann::json& value);
    static void onBeginOfSpeech(const nlohmann::json& value);
    static void onStartUploadFile(const nlohmann::json& value);
    static void onVolumeChange(const nlohmann::json& value);
};
