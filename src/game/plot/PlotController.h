#pragma once
#include <string_view>

#include "core/framework/Controller.h"

// The cut-scene player, as far as others ask about it: whether a cut-scene plays. The plot
// feature sets it when it plays them; a restart ends it.
class PlotController : public Controller {
public:
    static constexpr std::string_view kModuleName = "PlotController";
    explicit PlotController(AppContext& ctx) : Controller(ctx) {}

    bool isPlaying() const { return mPlaying; }
    void setPlaying(bool playing) { mPlaying = playing; }

    void onGameRestartedHandler() override { mPlaying = false; }

private:
    bool mPlaying = false;
};
