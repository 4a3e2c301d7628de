#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT103.h"
#include "game/campLand/model/vo/ItemCount.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The whole of a profit as a grid of item icons with their counts. The icons are pooled cells,
// taken as a cell enters the view and given back as it leaves.
class CampLandAllProfitView : public BaseViewT103 {
public:
    GAME_VIEW(CampLandAllProfitView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampLandAllProfitView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandAllProfit.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    // The list (`std::vector<ItemCount>`) as the first argument.
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const std::vector<ItemCount>& getList() const { return mList; }

private:
    void updataView();
    void resetView();
    void onGridEnterHandler(const engine::WidgetEvent& e);
    void onGridLeaveHandler(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvList;
    std::vector<ItemCount> mList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
