#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The full-screen start-up video: a click on it or the end of its playback opens the login
// screen. Closing unbinds both, so the login screen opens once.
class CgView : public View {
public:
    GAME_VIEW(CgView, View);
    static constexpr std::string_view kModuleName = "CgView";
    static constexpr const char* UI_FILENAME = "ui/cgView.ui";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void onViewClicked();

    const std::shared_ptr<engine::VideoPlayer>& video() const { return mVideo; }

protected:
    void ctor() override;

private:
    // Nothing to set up yet.
    void initData() {}
    void initView() {}

    std::shared_ptr<engine::VideoPlayer> mVideo;
};
