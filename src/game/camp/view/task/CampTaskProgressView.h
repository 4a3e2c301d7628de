#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Label;
}

// The progress flash of the accepted faction task: "(2杠3)" fades in, holds, rises while it
// fades out, and the pop-up closes. A new `show` starts the flash again.
class CampTaskProgressView : public View {
public:
    GAME_VIEW(CampTaskProgressView, View);
    static constexpr std::string_view kModuleName = "CampTaskProgressView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task_progress.ui";
    static constexpr double kFadeTime = 0.3;
    static constexpr double kHoldDelay = 1.5;
    static constexpr double kHoldTime = 0.5;
    static constexpr double kRise = 50;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;

    void show(int64_t cusProgress, int64_t maxProgerss);

private:
    void hold();
    void fadeOut();

    engine::Widget::Ptr mShowArea;
    std::shared_ptr<engine::Label> mLabel;
    double mLayoutY = 0;
};
