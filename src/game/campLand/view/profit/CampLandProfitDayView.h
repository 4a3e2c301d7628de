#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/campLand/model/vo/ItemCount.h"
#include "game/campLand/view/profit/CampLandProfitCounts.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The profit frame's wages tab: the daily wage items with their claim, and the stations whose
// wage posts are worth taking, those open to attack first.
class CampLandProfitDayView : public View {
public:
    GAME_VIEW(CampLandProfitDayView, View);
    static constexpr std::string_view kModuleName = "CampLandProfitDayView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandProfitDay.ui";
    // Stations with posts not open that are offered when none can be attacked.
    static constexpr size_t kMaxDefaultStations = 5;

    struct Recommend {
        std::vector<CampLandProfitCounts::StatedPost> shown;
        CampLandProfitCounts::Counts counts;
    };
    // The wage posts by station id: those open to attack, else the not open ones of the first
    // few stations; and the held counts.
    static Recommend recommend(std::vector<CampLandProfitCounts::StatedPost> posts);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<ItemCount>& getItems() const { return mItems; }
    const std::vector<CampLandProfitCounts::StatedPost>& getRecommend() const { return mRecommend; }

private:
    void updateAwardState();
    void updateItems();
    void updateRecommend();
    void onAllStationDetail();
    void onClickAward();
    void onItemEnter(const engine::WidgetEvent& e);
    void onRecommendEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void onRecommendLeave(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvItem;
    std::shared_ptr<engine::GridView> mGvRecommend;
    std::shared_ptr<engine::Widget> mBtnAward;
    std::vector<ItemCount> mItems;
    std::vector<CampLandProfitCounts::StatedPost> mRecommend;
    std::vector<engine::ScopedConnection> mGridConnections;
    CampLandProfitUtil::CellTaps mGoTaps;
};
