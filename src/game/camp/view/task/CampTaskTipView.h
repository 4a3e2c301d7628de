#pragma once
#include <string_view>

#include "game/base/view/BaseViewT104.h"

// The novice tip of the faction base: carry on with the main task, or go to the base's
// running activity.
class CampTaskTipView : public BaseViewT104 {
public:
    GAME_VIEW(CampTaskTipView, BaseViewT104);
    static constexpr std::string_view kModuleName = "CampTaskTipView";
    static constexpr const char* UI_FILENAME = "ui/camp/campTaskTip.ui";
    static constexpr int64_t kDescText = 15999;

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT104::active(args); }
    bool deactive() override { return BaseViewT104::deactive(); }
    void bindAllEvents() override;

    // The description for an activity type of `CampConst::ActivityType`.
    void setActivityDesc(int type);

private:
    void onTaskClicked();
    void onActivityClicked();
};
