#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/login/view/LoginBgMotion.h"

// The SDK login screen: a start button that asks the account SDK for its login again, the
// version line and, on Android, a background that follows the tilt of the phone.
class LoginPhoneRegisterView : public View {
public:
    GAME_VIEW(LoginPhoneRegisterView, View);
    static constexpr std::string_view kModuleName = "LoginPhoneRegisterView";
    static constexpr const char* UI_FILENAME = "ui/login/loginPhoneRegister.ui";
    static constexpr int64_t kStartEffect = 2022;
    // Seconds; the timer fires at most once per frame.
    static constexpr double kBgStep = 0.01;
    // Milliseconds that must pass before the start button acts again.
    static constexpr int64_t kClickGap = 1000;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    void onTimerCallBackHandler();
    void stopTimer();
    bool deactive() override;
    void stopEffect();
    void onClickStartBtnHandler();
    void setVersionAndPackTime();

    const std::shared_ptr<engine::Widget>& startEffect() const { return mEffect; }
    std::optional<int64_t> bgTimer() const { return mTimer; }
    const std::array<std::shared_ptr<engine::Widget>, LoginBgMotion::kLayerCount>& bgLayers() const {
        return mImgBgList;
    }

private:
    std::shared_ptr<engine::Widget> mEffect;
    std::optional<int64_t> mTimer;
    std::array<std::shared_ptr<engine::Widget>, LoginBgMotion::kLayerCount> mImgBgList;
    std::optional<int64_t> mNextCanClickTime;
    std::shared_ptr<engine::Widget> mBtnStart;
    std::shared_ptr<engine::Widget> mImgStart;
    std::shared_ptr<engine::Widget> mBgArea;
    std::shared_ptr<engine::Label> mLab11;
};
