#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Label;
class Picture;
} // namespace engine

// The warning of the last ten seconds before the quiz changes state: the coming state's
// picture and a seconds countdown that closes the window one second after it shows 0.
class CampQuestionStateTipView : public View {
public:
    GAME_VIEW(CampQuestionStateTipView, View);
    static constexpr std::string_view kModuleName = "CampQuestionStateTipView";
    static constexpr const char* UI_FILENAME = "ui/camp/campQuestionStateTip.ui";
    static constexpr int64_t kWarnSeconds = 10;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;

    bool isCounting() const { return mStartTimeTimerId != 0; }

private:
    void updateTimeInfo();
    void tick();
    void stopTimer();

    std::shared_ptr<engine::Picture> mIconDesc;
    std::shared_ptr<engine::Label> mLabTime;
    int64_t mStartTimeTimerId = 0;
    int64_t mLeft = 0;
    // Nothing to warn of: the window goes as soon as it is shown (a close during the
    // activation would be undone by the showing).
    bool mCloseAtOnce = false;
};
