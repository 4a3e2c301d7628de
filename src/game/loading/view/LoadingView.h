#pragma once
#include <string_view>

#include "game/loading/view/LoadingBaseView.h"

// The start-up loading screen: a bar of finished loading steps with its percentage, the
// welcome line, over a background picture. Half a second after it shows, the host is asked
// to take its own launch picture away.
class LoadingView : public LoadingBaseView {
public:
    GAME_VIEW(LoadingView, LoadingBaseView);
    static constexpr std::string_view kModuleName = "LoadingView";
    static constexpr const char* UI_FILENAME = "ui/loading.ui";
    static constexpr const char* kPictures[] = {"image/loading/default.jpg"};
    static constexpr int64_t kWelcomeTip = 9999;
    static constexpr double kRemoveInitBgDelay = 0.5;

    using LoadingBaseView::LoadingBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;
};
