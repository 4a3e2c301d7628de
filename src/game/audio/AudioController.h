#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// Applies the volumes set through `AudioManager` to the sound service, and dims combat
// sounds and music behind full-screen windows. Not the engine's `engine::AudioController`
// (the sound layer): the namespaces keep the two apart.
class AudioController : public Controller {
public:
    static constexpr std::string_view kModuleName = "AudioController";
    explicit AudioController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

private:
    void onSoundVolumeChange();
    void onAudioVolumeChange();
    // Each open or close sets the full level or the dimmed one; nested windows are not
    // counted, so closing any of them restores the full levels.
    void onFullScreenOpen();
    void onFullScreenClose();
    void applyFullScreen(double effectFactor, double musicFactor);
};
