#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
class ScrollView;
struct WidgetEvent;
} // namespace engine

// A single page of what the faction's territory yields: the privileges of its posts by profit
// kind and class, the item totals beside the daily wage claim, and a tip naming the stations
// behind a group.
class CampLandProfitView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandProfitView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandProfitView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandProfit.ui";
    static constexpr size_t kMinAwardCells = 20;
    static constexpr size_t kAwardColumns = 4;
    static constexpr double kCellGap = 10;

    // What one privilege adds to its group's summary.
    struct SummaryAward {
        int64_t tid = 0;
        int64_t count = 0;
        std::string name;
    };
    struct SummaryEntry {
        int64_t icon = 0;
        int64_t textId = 0;
        int64_t value = 0;
        bool isPre = false;
        int64_t awardId = 0;
        std::vector<SummaryAward> awards;
        int64_t shopTid = 0;
        // The shop item's name while the item catalogue knows it.
        std::optional<std::string> shopName;
    };
    struct Summary {
        int64_t icon = 0;
        int64_t textId = 0;
        std::string value;
        bool operator==(const Summary&) const = default;
    };
    static Summary summarize(const std::vector<SummaryEntry>& entries);
    static SummaryEntry summaryEntry(const CampLandManager::ProfitEntry& entry);
    // Cells of the item grid for that many records.
    static size_t awardCellCount(size_t records);

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The cells of a section as laid out; a section or cell unused by the last build is hidden.
    const std::vector<std::shared_ptr<engine::Widget>>& getTitles() const { return mTitles; }
    const std::vector<std::vector<std::shared_ptr<engine::Widget>>>& getCells() const { return mCells; }
    const std::vector<ItemCount>& getAwards() const { return mAwards; }
    const std::vector<CampLandManager::ProfitEntry>& getTipList() const { return mTipList; }

private:
    void updateGetState();
    void updateAwards();
    void updateProfit();
    void showTip(int64_t kind, int64_t sumType);
    void hideTip();
    void hideBuilt();
    void onClickGet();
    void onClickHelp();
    void onAllStationDetail();
    void onDailyState();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);
    void onTipRowEnter(const engine::WidgetEvent& e);
    void onTipRowGo(size_t index);
    std::shared_ptr<engine::Widget> takeTitle(size_t section);
    std::shared_ptr<engine::Widget> takeCell(size_t section, size_t index);

    std::shared_ptr<engine::ScrollView> mSvInfo;
    std::shared_ptr<engine::Widget> mArea;
    std::shared_ptr<engine::Widget> mTitleTemplate;
    std::shared_ptr<engine::Widget> mCellTemplate;
    std::shared_ptr<engine::GridView> mGvAward;
    std::shared_ptr<engine::GridView> mGvStationList;
    std::shared_ptr<engine::Widget> mTip;
    std::shared_ptr<engine::Widget> mHide;
    std::shared_ptr<engine::Widget> mBtnGet;
    double mTitleHeight = 0;
    double mPitchX = 0;
    double mPitchY = 0;
    std::vector<ItemCount> mAwards;
    std::vector<CampLandManager::ProfitEntry> mTipList;
    std::vector<std::shared_ptr<engine::Widget>> mTitles;
    std::vector<std::vector<std::shared_ptr<engine::Widget>>> mCells;
    std::map<const engine::Widget*, std::pair<int64_t, int64_t>> mCellGroup;
    std::map<const engine::Widget*, engine::ScopedConnection> mCellTaps;
    std::vector<engine::ScopedConnection> mGridConnections;
    CampLandProfitUtil::CellTaps mRowTaps;
};
