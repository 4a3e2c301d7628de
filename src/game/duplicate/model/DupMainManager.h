#pragma once
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/common/ExitParams.h"

// The dungeon state, as far as it is used so far: the exit panel's parameters and the width by
// which right-hand HUD widgets shift while the trace panel is folded.
class DupMainManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DupMainManager";
    static constexpr double kDefaultSceneWtWidth = 225;
    struct LocalEvent {
        // The exit parameters were stored or cleared.
        static constexpr EventName<> EXIT_PARAMS_CHANGE{"EXIT_PARAMS_CHANGE"};
    };
    explicit DupMainManager(AppContext& ctx) : Model(ctx) {}

    // Stores the parameters, a `time` of seconds remaining as the server time it ends at;
    // none clears them. Sends EXIT_PARAMS_CHANGE either way.
    void setExitParam(std::optional<ExitParams> params);
    const std::optional<ExitParams>& getExitParam() const { return mExitParam; }

    void setSceneWtWidth(double width) { mSceneWtWidth = width; }
    double getSceneWtWidth() const { return mSceneWtWidth.value_or(kDefaultSceneWtWidth); }

private:
    std::optional<ExitParams> mExitParam;
    std::optional<double> mSceneWtWidth;
};
