#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/campLand/view/profit/CampLandProfitCounts.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The profit frame's rights tab: the rights posts of the faction's stations under a filter by
// state, each with what to do about it. The filter lives as long as the tab object.
class CampLandProfitPrivilegeView : public View {
public:
    GAME_VIEW(CampLandProfitPrivilegeView, View);
    static constexpr std::string_view kModuleName = "CampLandProfitPrivilegeView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandProfitPrivilege.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int64_t getChooseType() const { return mChooseType; }
    const std::vector<CampLandProfitCounts::StatedPost>& getList() const { return mList; }
    const CampLandProfitUtil::FilterPanel& getFilter() const { return mFilter; }

private:
    void updateList();
    void onChosen(int64_t choice);
    void onRowEnter(const engine::WidgetEvent& e);
    void onRowLeave(const engine::WidgetEvent& e);
    void onRowGo(size_t index);

    std::shared_ptr<engine::GridView> mGvList;
    int64_t mChooseType = 1;
    std::vector<CampLandProfitCounts::StatedPost> mList;
    CampLandProfitUtil::FilterPanel mFilter;
    std::vector<engine::ScopedConnection> mGridConnections;
    CampLandProfitUtil::CellTaps mRowTaps;
};
