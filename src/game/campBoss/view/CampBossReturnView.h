#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

// The HUD's return-to-boss button: live (with the return button) while the boss runs, finished
// (without it) for ten seconds after the end. The boss controller opens and closes it and hears
// its two requests, raised on the view itself.
class CampBossReturnView : public View {
public:
    GAME_VIEW(CampBossReturnView, View);
    static constexpr std::string_view kModuleName = "CampBossReturnView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossReturn.ui";
    static constexpr const char* kLiveBg = "campBoss.returnBg.png";
    static constexpr const char* kFinishBg = "campBoss.returnFinishBg.png";
    static constexpr double kFinishCloseDelay = 10.0;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    bool isCloseDelayed() const { return mCloseTimer.has_value(); }

private:
    void refreshState();
    void stopCloseTimer();
    void onReturnClicked();
    void onCloseClicked();

    std::optional<int64_t> mCloseTimer;
};
