#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/loading/view/LoadingBaseView.h"

// The scene-change loading screen, over the picture it is opened with: its bar follows the
// scene building and the world entry, and it closes itself on the next frame after the bar
// is full.
class SwitchSceneLoadingView : public LoadingBaseView {
public:
    GAME_VIEW(SwitchSceneLoadingView, LoadingBaseView);
    static constexpr std::string_view kModuleName = "SwitchSceneLoadingView";
    static constexpr const char* UI_FILENAME = "ui/loading.ui";

    struct Args {
        // The background picture's path.
        std::string sceneLoading;
    };

    using LoadingBaseView::LoadingBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    void onBuildSceneProgressHandler(int64_t done, int64_t total);
    void onBuildSceneSuccessHandler();
    void onEnterWorldCompClientHandler();
    void onEnterWorldCompServerHandler();
    void onEnterSceneSuccessHandler();

protected:
    void onBarFull() override;

private:
    // Counts the activations: a close queued in an earlier one is not this one's.
    uint64_t mActivation = 0;
    bool mClosing = false;
};
