/*
 * Declares the faction ranking page, which keeps its rows for its whole life and borrows award
 * cells only while data is shown.
 */
#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/asynOneVsOne/view/AsynOneVsOneAwardCellCache.h"
#include "game/asynOneVsOne/view/rankTab/RankTabKit.h"
#include "game/base/view/ITabPage.h"

namespace engine {
class Widget;
} // namespace engine

// The faction ranking: three fixed rows with each faction's score and its week reward.
class CampRankView : public View, public ITabPage {
public:
    GAME_VIEW(CampRankView, View);
    static constexpr std::string_view kModuleName = "CampRankView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/campRankView.ui";
    // Sets the size of mItems and must match the widgets item_1 to item_3 in the layout.
    static constexpr int kRows = 3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // Reports only whether the timer runs, not whether ranking data has arrived.
    bool countdownRunning() const { return mCountdown.running(); }

private:
    void onCampRank();
    void startCountdown();

    // Filled in configUI; the other methods dereference the entries without a check.
    std::array<std::shared_ptr<engine::Widget>, kRows> mItems;
    // Lends the award cells; they are given back on refill and in deactive, and dropped in
    // clearCache.
    AsynOneVsOneAwardCellCache mCells;
    RankTabKit::Countdown mCountdown;
};
