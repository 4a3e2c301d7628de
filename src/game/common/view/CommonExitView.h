#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/common/NodeMoveHelper.h"
#include "game/guide/ExitParams.h"

// The exit panel of scenes with an exit: a button and an optional countdown under it. A tap
// runs the parameters' action, or announces COMMON_EXIT for the feature that owns the scene.
// The parameters are the dungeon manager's; the group slides with the HUD's trace panel.
class CommonExitView : public View {
public:
    GAME_VIEW(CommonExitView, View);
    static constexpr std::string_view kModuleName = "CommonExitView";
    static constexpr const char* UI_FILENAME = "ui/exitCommonView.ui";
    static constexpr const char* kDefaultIcon = "component2.Btn_34.png";
    static constexpr const char* kCampHomeIcon = "component2.Btn_77.png";
    static constexpr const char* kZeroText = "00:00";
    static constexpr double kTickSeconds = 1;
    static constexpr double kSlideSeconds = 0.2;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // Reads the parameters again: icon, action, position and countdown.
    void updateView();
    // The faction home's icon there, the default elsewhere.
    void checkIcon();
    void onExitBtnClickHandler();
    // Highlights the exit button for the tutorial.
    void onGuideDupClose();
    // Slides the group to its laid-out x while the trace panel is unfolded, right by the
    // trace width while it is folded.
    void onExitPositionChangeHandler();

    bool isGuideShow() const { return mGuideShow; }
    bool hasCountdown() const { return mEndTimeId.has_value(); }

private:
    void tick();
    void stopCountdown();
    void runAction() const;

    std::shared_ptr<engine::Button> mBtnExit;
    std::shared_ptr<engine::Picture> mImgIcon;
    std::shared_ptr<engine::Widget> mTimeItem;
    std::shared_ptr<engine::Label> mLabTime;
    std::shared_ptr<engine::Widget> mShowGroup;
    double mExitPosX = 0;
    std::optional<ExitParams> mInfo;
    NodeMoveHelper::CallBack mCallBack;
    std::optional<int64_t> mEndTimeId;
    int64_t mEndTime = 0;
    bool mGuideShow = false;
};
