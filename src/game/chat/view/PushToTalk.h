#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "game/chat/model/ChatManager.h"

class AppContext;
class View;
class VoiceMute;

// Push-to-talk of a chat window: while the talk button is held the recogniser records, the
// host's recording area shows the voice level every tenth of a second and the sounds are
// muted for the recording; lifting sends the recording, sliding off cancels it.
class PushToTalk {
public:
    // The level pictures are `<meterPrefix><1..6>.png`.
    PushToTalk(View& host, VoiceMute& mute, std::string meterPrefix, std::shared_ptr<engine::Widget> recordingArea,
               std::shared_ptr<engine::Picture> meter);

    // Whether the microphone may be used; a refusal is told to the player (toast 60044).
    static bool permitted(AppContext& ctx);
    void start(const ChatManager::RecordingParam& param);
    // Ends a running recording, sent or cancelled; nothing when none runs.
    void stop(bool send);
    // Binds the talk button through the host: a press calls `onPress`, which starts a
    // recording where it may; lifting sends it, sliding off cancels it.
    void bindButton(const std::shared_ptr<engine::Widget>& button, std::function<void()> onPress);
    bool isRecording() const { return mRecording; }

    static constexpr int64_t kNoMicText = 60044;
    static constexpr double kMeterSeconds = 0.1;

private:
    void tick();

    View& mHost;
    VoiceMute& mMute;
    std::string mMeterPrefix;
    std::shared_ptr<engine::Widget> mRecordingArea;
    std::shared_ptr<engine::Picture> mMeter;
    std::optional<int64_t> mTimer;
    bool mRecording = false;
};
