#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT105.h"
#include "game/camp/view/task/CampTaskAwardStrip.h"

namespace engine {
class RichLabel;
}

// The pop-up that celebrates a newly active week card: its privileges, the time left and its
// awards, with an effect on the card and a sound.
class CampTaskPrivilegeActiveView : public BaseViewT105 {
public:
    GAME_VIEW(CampTaskPrivilegeActiveView, BaseViewT105);
    static constexpr std::string_view kModuleName = "CampTaskPrivilegeActiveView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task_privilegeActive.ui";
    static constexpr double kFrameHeight = 450;
    static constexpr int64_t kConfirmText = 14285;
    static constexpr int64_t kLeftText = 14276;
    static constexpr int64_t kCardEffect = 8350;
    static constexpr const char* kSound = "ui_zm_tequanka";

    using BaseViewT105::BaseViewT105;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT105::active(args); }
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override { mStrip.clear(); }

    // Fills and animates the pop-up; the play queue calls it right after opening.
    void setData();
    bool isTimerRunning() const { return mTimer.has_value(); }

private:
    void updateTime();
    void stopTimer();

    std::shared_ptr<engine::RichLabel> mLabTime;
    std::shared_ptr<engine::Widget> mEffect;
    std::optional<int64_t> mTimer;
    CampTaskAwardStrip mStrip;
};
