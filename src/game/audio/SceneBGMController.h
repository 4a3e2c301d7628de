#pragma once
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"

class AudioVo;

// Plays what the music stack hands out: a step up in priority, a forced entry or an entry
// without a change time starts at once; a step down first fades the old track out over the
// new entry's change time. A track with a fade-in time fades in. Fades move the music volume
// in 0.5 s steps; at most one fade runs at a time.
class SceneBGMController : public Controller {
public:
    static constexpr std::string_view kModuleName = "SceneBGMController";
    static constexpr double kFadeStep = 0.5;

    explicit SceneBGMController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    // Back to the login music, forced.
    void onGameRestartedHandler() override;

    bool isFading() const { return static_cast<bool>(mTimerId); }

private:
    void onPlayBgm(const AudioVo& entry, bool force);
    void onForbidMusicChange();
    // Lowers the level by the step each tick; the entry starts once it is spent.
    void fadeOut(const AudioVo& entry, bool randomStart);
    void fadeOutTick();
    // From silence up to the player's music setting.
    void fadeInTick();
    void startBgm(const AudioVo& entry, bool randomStart);
    // Also puts the music volume back to the player's setting when a fade ran.
    void stopFadeTimer();

    // The running fade; it means something only while the timer runs.
    struct Fade {
        const AudioVo* next = nullptr; // what a fade-out starts
        bool randomStart = false;
        double from = 0; // the level a fade-out started at
        double step = 0;
        double level = 0;
        double target = 0; // where a fade-in ends
    };

    TimerHandle mTimerId;
    Fade mFade;
};
