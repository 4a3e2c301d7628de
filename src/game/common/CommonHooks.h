#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "game/guide/ExitParams.h"

class CommonExitView;
class FrameOptimizeHelper;

// What the common windows and helpers ask of the features above them: published by the common
// folder's registration and installed by the registrations of the dungeons, the daily
// activities and the faction party, which run after it. A piece not installed is skipped.
struct CommonHooks {
    static constexpr std::string_view kModuleName = "CommonHooks";
    // The exit panel's parameters and the width the trace panel folds by, both the dungeon
    // manager's; the panel hears their changes while it is shown, and no longer.
    std::function<std::optional<ExitParams>()> getExitParam;
    std::function<double()> getSceneWtWidth;
    std::function<void(CommonExitView& view)> addExitParamsListener;
    std::function<void(CommonExitView& view)> removeExitParamsListener;
    // The governor hears the time-limited activities' states in a faction home, and no longer.
    std::function<void(FrameOptimizeHelper& helper)> addActivityStateListener;
    std::function<void(FrameOptimizeHelper& helper)> removeActivityStateListener;
    // The campfire party runs.
    std::function<bool()> partyRunning;
};
