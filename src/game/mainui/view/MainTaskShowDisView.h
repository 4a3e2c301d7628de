#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/task/model/vo/TaskVo.h"

// The task distance pointer: an arrow turning towards a sub-task's point and the distance to
// it in metres, refreshed ten times a second until the sub-task is done or the task fails.
class MainTaskShowDisView : public View {
public:
    GAME_VIEW(MainTaskShowDisView, View);
    static constexpr std::string_view kModuleName = "MainTaskShowDisView";
    static constexpr const char* UI_FILENAME = "ui/main/taskShowDis.ui";
    static constexpr double kRefresh = 0.1;
    // Scene units in a metre.
    static constexpr double kUnitsPerMetre = 100;
    struct Args {
        std::optional<SubTaskVo> subData;
        int64_t taskId = 0;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    // ceil(d / 100) followed by "m".
    static std::string distanceText(double distance);
    // The arrow's rotation for a heading difference of `a` degrees.
    static double arrowRotation(double a) { return 360 - a; }

private:
    void refresh();
    void onTaskChange(const TaskVo& task);
    void onMainUIFinish(const std::optional<bool>& isModeChange, const bool& fullScreen);

    engine::Widget::Ptr mIcon;
    engine::Widget::Ptr mDis;
    std::optional<SubTaskVo> mSubData;
    int64_t mTaskId = 0;
    std::optional<int64_t> mTimer;
};
