#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The stations to take before the one the player tried to attack, as the server's refusal
// listed them; a row leads the map to that station.
class CampLandStationRequireView : public View {
public:
    GAME_VIEW(CampLandStationRequireView, View);
    static constexpr std::string_view kModuleName = "CampLandStationRequireView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandStationRequire.ui";
    static constexpr std::string_view kStationView = "CampLandStationView";
    static constexpr int64_t kUntakenText = 70020;
    static constexpr int64_t kTakenText = 70019;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

private:
    void updateList();
    void onItemEnter(const engine::WidgetEvent& e);
    void onRowTap(size_t index);

    std::shared_ptr<engine::GridView> mGvAccess;
    engine::ScopedConnection mEnter;
    CampLandProfitUtil::CellTaps mTaps;
};
