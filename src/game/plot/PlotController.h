#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/plot/PlotEvents.h"

// The cut-scene player, as far as others ask about it: whether a cut-scene plays, told on the
// bus when it begins and ends. The plot feature sets it when it plays them; a restart ends it.
class PlotController : public Controller {
public:
    static constexpr std::string_view kModuleName = "PlotController";
    explicit PlotController(AppContext& ctx) : Controller(ctx) {}

    bool isPlaying() const { return mPlaying; }
    // A change sends PLOT_PLAY_BEGIN, or PLOT_PLAY_END with the plot that ended: the id handed
    // in at the end, else the one handed in when it began.
    void setPlaying(bool playing, int64_t plotId = 0) {
        if (playing == mPlaying) {
            return;
        }
        mPlaying = playing;
        if (playing) {
            mPlotId = plotId;
            dispatchGlobalEvent(Event::PLOT_PLAY_BEGIN);
        } else {
            dispatchGlobalEvent(Event::PLOT_PLAY_END, PlotPlayEndRecord{plotId != 0 ? plotId : mPlotId});
        }
    }

    // The running sequence holds still until resumed; the plot player reads it.
    void pause() { mPaused = true; }
    void resume() { mPaused = false; }
    bool isPaused() const { return mPaused; }

    void onGameRestartedHandler() override {
        mPlaying = false;
        mPaused = false;
    }

protected:
    void listNotification() override {
        addGlobalEventHandler<&PlotController::onRequestPlayEnd>(Event::REQUEST_PLOT_PLAY_END);
    }

private:
    void onRequestPlayEnd() { setPlaying(false); }

    bool mPlaying = false;
    bool mPaused = false;
    int64_t mPlotId = 0;
};
