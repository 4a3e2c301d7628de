#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/common/RewardCellPool.h"
#include "game/investmentActivity/model/vo/InvestmentRecords.h"

namespace engine {
class ListView;
}

// The offer tabs (weekly, monthly, flash): one row per offer side by side with its name
// picture, rewards, price, purchases left and buy button, the new marks, and the countdown to
// the offers' refresh. Rows and reward cells are pooled for the tab's life.
class PreferentialTabBase : public View {
public:
    GAME_VIEW_BASE(PreferentialTabBase, View);
    static constexpr size_t kLargeRowsUpTo = 4;
    static constexpr double kRowWidth = 200;

    // Where a full draw puts the list's view: the first new offer's row, else the first buyable
    // one when it is past the fourth, else the left end. Positions from 1, 0 for none.
    static double scrollOffset(size_t firstNew, size_t firstBuyable);
    // The side of a further reward cell.
    static double rewardCellSize(size_t rewardCount, size_t offerCount);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void clearCache() override;

    size_t spareLargeRows() const { return mLargePool.size(); }
    size_t spareSmallRows() const { return mSmallPool.size(); }
    const RewardCellPool& getRewardPool() const { return mCells; }
    std::optional<int64_t> getSecondsLeft() const {
        return mTimer ? std::optional<int64_t>(mLeft) : std::nullopt;
    }

protected:
    struct Kind {
        const char* background;
        int countdownId;
        int64_t limitText;
        bool newMarks;       // the kind has a new-gift flag
        bool drawScrolls;    // a full draw moves the view
        bool drawBeforeSlide;
        bool largeRowsOnly;  // every row from the large template
        bool soldOutAtZero;  // the sold-out caption only at exactly none left
    };
    virtual const Kind& kind() const = 0;
    virtual const std::optional<std::vector<OfferRecord>>& offers() const = 0;
    virtual bool newFlag() const { return false; }
    virtual void clearNewFlag() {}

    // The kind's redraw event.
    void onRedraw(const std::optional<int64_t>&) { draw(false); }

private:
    struct Row {
        engine::Widget::Ptr widget;
        bool large = false;
        RewardCellPool::Group cells;
    };
    void draw(bool full);
    void fillRewards(Row& row, const OfferRecord& offer, bool buyable, size_t offerCount);
    void releaseRows();
    void slideIn();
    void onTimeUpdate();
    void stopCountdown();
    void showCountdown();
    void tick();

    std::shared_ptr<engine::ListView> mList;
    engine::Widget::Ptr mLargeTemplate;
    engine::Widget::Ptr mSmallTemplate;
    std::vector<engine::Widget::Ptr> mLargePool;
    std::vector<engine::Widget::Ptr> mSmallPool;
    std::vector<Row> mRows;
    RewardCellPool mCells;
    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
};

class WeekPreferentialTab : public PreferentialTabBase {
public:
    GAME_VIEW(WeekPreferentialTab, PreferentialTabBase);
    static constexpr std::string_view kModuleName = "WeekPreferentialTab";
    // The layout the kinds share.
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/weekPreferentialTab.ui";
    using PreferentialTabBase::PreferentialTabBase;
    void active(const ViewArgs& args) override { PreferentialTabBase::active(args); }
    bool deactive() override { return PreferentialTabBase::deactive(); }
    void addAllGlobalEventHandler() override;

protected:
    const Kind& kind() const override;
    const std::optional<std::vector<OfferRecord>>& offers() const override;
    bool newFlag() const override;
    void clearNewFlag() override;
};

class MoonPreferentialTab : public PreferentialTabBase {
public:
    GAME_VIEW(MoonPreferentialTab, PreferentialTabBase);
    static constexpr std::string_view kModuleName = "MoonPreferentialTab";
    // The layout the kinds share.
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/weekPreferentialTab.ui";
    using PreferentialTabBase::PreferentialTabBase;
    void active(const ViewArgs& args) override { PreferentialTabBase::active(args); }
    bool deactive() override { return PreferentialTabBase::deactive(); }
    void addAllGlobalEventHandler() override;

protected:
    const Kind& kind() const override;
    const std::optional<std::vector<OfferRecord>>& offers() const override;
    bool newFlag() const override;
    void clearNewFlag() override;
};

class FlashSaleTab : public PreferentialTabBase {
public:
    GAME_VIEW(FlashSaleTab, PreferentialTabBase);
    static constexpr std::string_view kModuleName = "FlashSaleTab";
    // The layout the kinds share.
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/weekPreferentialTab.ui";
    using PreferentialTabBase::PreferentialTabBase;
    void active(const ViewArgs& args) override { PreferentialTabBase::active(args); }
    bool deactive() override { return PreferentialTabBase::deactive(); }
    void addAllGlobalEventHandler() override;

protected:
    const Kind& kind() const override;
    const std::optional<std::vector<OfferRecord>>& offers() const override;
};
