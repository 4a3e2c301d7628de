#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/duplicate/view/DupComplete.h"

namespace engine {
class Button;
class GridView;
class Picture;
} // namespace engine

// The colosseum's settlement: the fail panel with its leave button, or the floor's three
// stars lit in turn for the conditions met, the awards, and Again (while the floor has fewer
// than three stars recorded), Next (when there is a next floor) and Exit. Again and Next look
// greyed when the target tier has no tries left but still answer, with a toast.
class ColosseumCompleteView : public DupComplete {
public:
    GAME_VIEW(ColosseumCompleteView, DupComplete);
    static constexpr std::string_view kModuleName = "ColosseumCompleteView";
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseumComplete.ui";
    static constexpr int64_t kStarEffect = 100501;
    static constexpr int64_t kNoTriesText = 10928;
    static constexpr double kStarStep = 0.3;
    static constexpr double kNarrowWidth = 194;
    static constexpr double kWideWidth = 304;
    static constexpr double kOneRowHeight = 84;
    static constexpr double kTwoRowHeight = 178;
    static constexpr double kTwoRowWidth = 592;

    using DupComplete::DupComplete;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void showFail() override;

    // Again (next = false) or Next.
    void enterFloor(bool next);

private:
    void fill();
    void showStars(const std::vector<int64_t>& met, const class ColosseumFloorBaseVo& floor);
    void showAwards(size_t count);
    void showButtons(const ColosseumFloorBaseVo& floor);
    void setButtonLook(engine::Button& button, bool active);
    void onExit();
    void cancelStarTimers();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    engine::Widget::Ptr mFail;
    engine::Widget::Ptr mSuccess;
    engine::Widget::Ptr mBtnArea;
    std::shared_ptr<engine::Button> mBtnAgain;
    std::shared_ptr<engine::Button> mBtnNext;
    std::shared_ptr<engine::Button> mBtnExit;
    std::shared_ptr<engine::Button> mBtnFailExit;
    std::array<std::shared_ptr<engine::Picture>, 3> mStars;
    std::shared_ptr<engine::GridView> mGvAward;
    engine::Widget::Ptr mAwardArea;
    double mCellWidth = 0;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    std::vector<int64_t> mStarTimers;
};
