#pragma once
#include <cstdint>
#include <string_view>

#include "game/loading/view/LoadingBaseView.h"

// The world-loading screen of a login: opened when the server accepts the chosen role, its
// bar follows the game start, the scene building and the world entry. Full, it closes itself
// 0.1 s later and tells CLOSE_LOADING_VIEW, once however often the bar is set full.
class LoginLoadingView : public LoadingBaseView {
public:
    GAME_VIEW(LoginLoadingView, LoadingBaseView);
    static constexpr std::string_view kModuleName = "LoginLoadingView";
    static constexpr const char* UI_FILENAME = "ui/loading.ui";
    static constexpr const char* kPictures[] = {"image/loading/loading.jpg"};
    static constexpr double kCloseDelay = 0.1;

    using LoadingBaseView::LoadingBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    void onGameStartHandler();
    void onBuildSceneProgressHandler(int64_t done, int64_t total);
    void onBuildSceneSuccessHandler();
    void onEnterWorldCompClientHandler();
    void onEnterWorldCompServerHandler();
    void onEnterSceneSuccessHandler();

protected:
    void onBarFull() override;

private:
    int64_t mCloseTimer = 0;
};
