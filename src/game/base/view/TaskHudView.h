#pragma once
#include <string_view>

#include "core/framework/View.h"
#include "game/team/TeamConsts.h"

// The base of the faction base's in-scene panels: one frame with two sides, the activity's own
// content (handed over with `setAutoPanel`) and the task trace, and a button per side. The
// task side's button shows only once a subclass asks for it. Alone it is the faction base's
// panel until an activity's panel takes its place; its task side stays empty until the HUD
// has a task trace. Subclasses run each hook of the base first.
class TaskHudView : public View {
public:
    GAME_VIEW(TaskHudView, View);
    static constexpr std::string_view kModuleName = "TaskHudView";
    static constexpr std::string_view kFrameName = "taskHud";
    static constexpr std::string_view kAutoSideName = "autoSide";
    static constexpr std::string_view kTaskSideName = "taskSide";
    static constexpr std::string_view kAutoButtonName = "btnAutoSide";
    static constexpr std::string_view kTaskButtonName = "btnTaskSide";
    static constexpr double kButtonWidth = 100;
    static constexpr double kButtonHeight = 40;
    // Below the head panel on the left, where the trace panels stand.
    static constexpr double kFrameX = 10;
    static constexpr double kFrameY = 200;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Moves the content widget from wherever it stands into the activity side.
    void setAutoPanel(engine::Widget& content);
    void setTaskBtnShow(bool show);
    void showAutoView();
    void showTaskView();
    // Extends (true) or shrinks the panel; the subclass then hears `teamPanelChangeFinish`.
    virtual void setIsExtend(bool isExtend);
    bool getIsExtend() const { return mIsExtend; }
    TeamConsts::AutoState getAutoState() const { return mAutoState; }

    const engine::Widget::Ptr& getAutoSide() const { return mAutoSide; }
    const engine::Widget::Ptr& getTaskSide() const { return mTaskSide; }
    const engine::Widget::Ptr& getAutoButton() const { return mAutoButton; }
    const engine::Widget::Ptr& getTaskButton() const { return mTaskButton; }

protected:
    // Called once a change of the extended state has finished.
    virtual void teamPanelChangeFinish() {}

    TeamConsts::AutoState mAutoState = TeamConsts::AutoState::AUTO;
    bool mIsExtend = true;

private:
    void showSide(TeamConsts::AutoState state);

    engine::Widget::Ptr mFrame;
    engine::Widget::Ptr mAutoSide;
    engine::Widget::Ptr mTaskSide;
    engine::Widget::Ptr mAutoButton;
    engine::Widget::Ptr mTaskButton;
};
