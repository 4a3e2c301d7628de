#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/duplicate/view/DupComplete.h"

class PropsGrid;
namespace engine {
class Label;
class ListView;
} // namespace engine

// The settlement of a growth dungeon: win or lose area, the three star rows (met ones lit,
// revealing their award areas one after another), the star-tier awards placed in the rows,
// the drops by quality, and either Sweep and Leave with a sweep again after 10 s, or Close
// with a close and exit after 10 s.
class GrowDupSettleView : public DupComplete {
public:
    GAME_VIEW(GrowDupSettleView, DupComplete);
    static constexpr std::string_view kModuleName = "GrowDupSettleView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupSettleView.ui";
    static constexpr int64_t kCountdown = 10;
    static constexpr int64_t kStarEffect = 100501;
    static constexpr double kRowStep = 0.3;
    static constexpr double kFadeSeconds = 0.6;

    using DupComplete::DupComplete;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Fills the window from the model's settlement record; the argument changes nothing.
    void setData(bool isContinue = false);

    std::optional<int64_t> shownDupId() const { return mDupTid; }
    size_t awardGridCount() const { return mAwardGrids.size(); }
    size_t dropCellCount() const { return mDropCells.size(); }
    bool sweepCounting() const { return static_cast<bool>(mSweepTimer); }
    bool closeCounting() const { return static_cast<bool>(mCloseTimer); }

private:
    struct Row {
        engine::Widget::Ptr area;
        std::shared_ptr<engine::RichLabel> richDesc;
        std::shared_ptr<engine::Picture> imgStar;
        engine::Widget::Ptr starArea;
    };

    void clearCells();
    void startSweepCountdown();
    void startCloseCountdown();
    void closeStep();
    void onClose();
    void onSweep();
    int64_t remainingTries() const;

    std::array<Row, 3> mRows;
    engine::Widget::Ptr mWinArea, mLoserArea, mBtnClose, mBtnFailClose, mBtnSweep, mBtnLeave, mTemplate;
    std::shared_ptr<engine::Label> mLabCloseTime, mLabFailCloseTime, mLabSweep, mLabLoserDesc;
    std::shared_ptr<engine::ListView> mLvItem;
    std::optional<int64_t> mDupTid;
    std::optional<int64_t> mRes;
    int64_t mSweepCount = 0;
    int64_t mCloseCount = 0;
    TimerHandle mSweepTimer, mCloseTimer;
    std::vector<TimerHandle> mRowTimers;
    GrowDupViewUtil::GridList mAwardGrids;
    GrowDupViewUtil::GridList mDropGrids;
    std::vector<engine::Widget::Ptr> mDropCells;
};
