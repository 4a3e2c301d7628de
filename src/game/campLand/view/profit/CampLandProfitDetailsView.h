#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/campLand/view/profit/CampLandProfitCounts.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// Every post of one profit class on the faction's stations with its state and privilege, under a
// filter the manager keeps per class until a restart. Built from the manager on each opening.
class CampLandProfitDetailsView : public BaseViewT102 {
public:
    GAME_VIEW(CampLandProfitDetailsView, BaseViewT102);
    static constexpr std::string_view kModuleName = "CampLandProfitDetailsView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandProfitDetails.ui";
    struct Args {
        int sumType = 1;
    };

    // The title picture and the five column titles of a profit class.
    struct ClassInfo {
        const char* title;
        std::array<int64_t, 5> columns;
    };
    static constexpr std::array<ClassInfo, 3> kClassInfo{{
        {"campLandWages", {40076, 40077, 40078, 40079, 40080}},
        {"campLandMall", {40081, 40077, 40078, 40079, 40080}},
        {"campLandPrivilege", {40082, 40077, 40078, 40079, 40080}},
    }};
    // The text of a row's state; its colour is the state's colour.
    static int64_t stateText(int64_t state);

    // The posts the filter admits, obtained first, then waiting, open to attack and not open,
    // each by station id.
    static std::vector<CampLandProfitCounts::StatedPost> rows(const std::vector<CampLandProfitCounts::StatedPost>& posts,
                                                              int64_t choice);

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    int getSumType() const { return mSumType; }
    const std::vector<CampLandProfitCounts::StatedPost>& getRows() const { return mRows; }
    const CampLandProfitUtil::FilterPanel& getFilter() const { return mFilter; }

private:
    void updateList(bool jump);
    void onChosen(int64_t choice);
    void onRowEnter(const engine::WidgetEvent& e);
    void onRowLeave(const engine::WidgetEvent& e);
    void onRowGo(size_t index);

    std::shared_ptr<engine::GridView> mGvList;
    int mSumType = 1;
    std::vector<CampLandProfitCounts::StatedPost> mRows;
    CampLandProfitUtil::FilterPanel mFilter;
    std::vector<engine::ScopedConnection> mGridConnections;
    CampLandProfitUtil::CellTaps mRowTaps;
};
