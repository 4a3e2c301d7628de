#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"
#include "game/guide/ExitParams.h"

namespace engine {
class Widget;
}
class CommonExitView;
class FrameOptimizeHelper;

// What the common windows and helpers ask of the features above them: published by the common
// folder's registration and installed by the registrations of the HUD, the bag, the dungeons,
// the daily activities and the faction party, which run after it. A piece not installed is skipped.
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
    // Where item flights land: the open HUD's fly-icon layer (null while it is closed), and the
    // tavrin-coin exchange position the bag keeps (none until set).
    std::function<std::shared_ptr<engine::Widget>()> hudFlyLayer;
    std::function<std::optional<engine::Vector2>()> bagExchangePos;
};
