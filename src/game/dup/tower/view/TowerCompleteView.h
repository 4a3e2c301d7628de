#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/duplicate/view/DupComplete.h"

namespace engine {
class GridView;
class Label;
class Picture;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The settlement window of a trial tower floor: the fail panel, or the floor's three star
// conditions lit in turn, the awards of the three star tiers with their obtained marks and
// the buttons to leave, replay or go on; after a success it goes on to the next floor by
// itself ten seconds later. The requests go out as model events to the tower controller.
class TowerCompleteView : public DupComplete {
public:
    GAME_VIEW(TowerCompleteView, DupComplete);
    static constexpr std::string_view kModuleName = "TowerCompleteView";
    static constexpr const char* UI_FILENAME = "ui/tower/TowerComplete.ui";
    static constexpr std::string_view kSound = "tz_win";
    static constexpr int64_t kNoFloorText = 11482;
    static constexpr int64_t kLastFloorText = 11481;
    static constexpr int64_t kUnmetText = 11435;
    static constexpr std::string_view kUnmetColor = "#ff5f5f";
    static constexpr int64_t kStarEffect = 100501;
    static constexpr double kStarStep = 0.3;
    static constexpr double kStarFade = 0.6;
    static constexpr double kCellScale = 0.9;
    static constexpr int kGetOrder = 999;
    static constexpr size_t kFixedAwards = 3;
    static constexpr const char* kLitStar = "common2.Icon_55.png";
    static constexpr const char* kUnlitStar = "common2.Icon_56.png";

    using DupComplete::DupComplete;
    ~TowerCompleteView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void showFail() override;
    void successAmimationFinish() override;

    bool isCounting() const { return mTimer.has_value(); }
    int64_t count() const { return mCount; }

protected:
    void dtor() override;

private:
    void fill();
    void showStars();
    void revealStar(size_t k);
    void showAwards();
    void onAwardEnter(size_t tier, const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);
    void startTimedown(const std::shared_ptr<engine::Label>& label);
    void tick();
    void stopTimedown();
    void stopReveals();
    void cacheCells();
    void onExit();
    void onReplay();
    void onNext();

    engine::Widget::Ptr mFail;
    engine::Widget::Ptr mSuccess;
    engine::Widget::Ptr mStarPanel;
    engine::Widget::Ptr mMaxStarPanel;
    std::shared_ptr<engine::Label> mTxtNext;
    std::shared_ptr<engine::Label> mTxtNext1;
    std::array<std::shared_ptr<engine::Picture>, 3> mStars;
    std::array<std::shared_ptr<engine::RichLabel>, 3> mTxtStars;
    std::array<std::shared_ptr<engine::GridView>, 3> mGrids;
    std::shared_ptr<engine::Label> mCountLabel;
    std::optional<int64_t> mTimer;
    int64_t mCount = 0;
    std::array<int64_t, 3> mReveals{};
};
