#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/duplicate/view/DupComplete.h"

namespace engine {
class Label;
} // namespace engine

// The rank trial dungeon's result: on a win the items won and a ten-second countdown that
// leaves by itself; on a loss the become-stronger buttons and a leave button that waits.
class CampStepDupCompleteView : public DupComplete {
public:
    GAME_VIEW(CampStepDupCompleteView, DupComplete);
    static constexpr std::string_view kModuleName = "CampStepDupCompleteView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/CampStepDupComplete.ui";
    static constexpr int64_t kOddTime = 10;
    static constexpr int64_t kLossLeaveText = 244;
    static constexpr int64_t kCountText = 70071;
    static constexpr int64_t kLeaveText = 70072;
    static constexpr double kCellGap = 12;

    using DupComplete::DupComplete;
    ~CampStepDupCompleteView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void successAmimationFinish() override;

    // Leaves the dungeon and closes; the exit button's tap.
    void onExitSceneHandler();
    bool isCounting() const { return mTimerId != 0; }
    const std::vector<std::shared_ptr<engine::Widget>>& awardCells() const { return mCells; }

protected:
    void dtor() override;

private:
    void updateView();
    void startTimedown();
    void stopTimer();
    void tick();
    void releaseCells();

    std::shared_ptr<engine::Widget> mWtFight;
    std::shared_ptr<engine::Widget> mWtAward;
    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Label> mLabExit;
    std::vector<std::shared_ptr<engine::Widget>> mCells;
    int64_t mTimerId = 0;
    int64_t mLeft = 0;
};
