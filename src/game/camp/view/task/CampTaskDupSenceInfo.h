/*
 * Adds the faction task's trace display to the shared team and auto-fight panel. Its overrides
 * extend the base class's steps, while the private methods redraw from the manager's trace and
 * keep no copy of it. Between redraws the panel itself holds only widgets, listeners, one timer
 * and one borrowed reward cell.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/ListenerList.h"
#include "game/base/view/TeamAndAutoView.h"

namespace engine {
class GridView;
class Label;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class PropsGrid;

// The faction task dungeon's side panel: the dungeon's progress, its monster targets, and for
// an assisting player whom they help, the assist reward and the time left to earn it.
class CampTaskDupSenceInfo : public TeamAndAutoView {
public:
    GAME_VIEW(CampTaskDupSenceInfo, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "CampTaskDupSenceInfo";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task_dup.ui";
    static constexpr int64_t kProgressText = 70091;
    static constexpr int64_t kNoMonsterText = 70092;
    static constexpr int64_t kHelpNameText = 10948;
    static constexpr int64_t kHelpTimeText = 10949;
    static constexpr double kOwnGridHeight = 200;
    static constexpr double kHelpGridHeight = 92;
    static constexpr double kRewardScale = 0.6;

    using TeamAndAutoView::TeamAndAutoView;
    ~CampTaskDupSenceInfo() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Follows the help countdown: false for the dungeon's owner and once the time has run out.
    bool isTimerRunning() const { return mTimer.has_value(); }

protected:
    // The framework's teardown step, separate from the C++ destructor, which releases neither the
    // timer nor the reward cell.
    void dtor() override;

private:
    void onUpdateTargetViewHandler();
    void onGridTargetEnterHandler(const engine::WidgetEvent& e);
    void onGridClicked();
    void showHelpInfo();
    void timerUpdate();
    void stopTimer();
    void releaseRewardCell();

    // Filled on the first registration, then stopped and restarted.
    ListenerList mTaskListeners;
    std::shared_ptr<engine::Label> mTxtName;
    std::shared_ptr<engine::GridView> mGvTarget;
    engine::Widget::Ptr mHelpPanel;
    std::shared_ptr<engine::RichLabel> mRichHelpName;
    std::shared_ptr<engine::RichLabel> mRichTime;
    engine::Widget::Ptr mImgGrid;
    // Borrowed from the pool, not owned; null until the first help display and after each release.
    PropsGrid* mRewardCell = nullptr;
    // Holds an id exactly while the countdown is scheduled; stopTimer empties it.
    std::optional<int64_t> mTimer;
};
