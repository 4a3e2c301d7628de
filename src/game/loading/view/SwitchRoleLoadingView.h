#pragma once
#include <cstdint>
#include <string_view>

#include "game/loading/view/LoadingBaseView.h"

// The role-switch loading screen: its bar creeps up by itself, one unit per frame from 80,
// and never shows more than 99 %; the login flow closes it.
class SwitchRoleLoadingView : public LoadingBaseView {
public:
    GAME_VIEW(SwitchRoleLoadingView, LoadingBaseView);
    static constexpr std::string_view kModuleName = "SwitchRoleLoadingView";
    static constexpr const char* UI_FILENAME = "ui/loading.ui";
    static constexpr const char* kPicture = "image/loading/loading.jpg";
    static constexpr double kMaxShown = 99;
    static constexpr int64_t kCreepStart = 80;

    using LoadingBaseView::LoadingBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;

protected:
    double limitValue(double value) override;

private:
    void onFrame(double frameTime);

    int64_t mCount = kCreepStart;
    int64_t mFrameTimer = 0;
};
