#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/campLand/model/vo/StationRemoteVo.h"
#include "game/campLand/view/profit/CampLandProfitUtil.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The quick claim of station clear awards: every claimable one by station id, with the
// player's contribution and rank there and its first three items, claimed row by row.
class CampLandStationAwardView : public BaseViewT102 {
public:
    GAME_VIEW(CampLandStationAwardView, BaseViewT102);
    static constexpr std::string_view kModuleName = "CampLandStationAwardView";
    static constexpr const char* UI_FILENAME = "ui/campland/camplandStationAward.ui";
    static constexpr size_t kSlots = 3;
    static constexpr double kItemScale = 0.8;
    static constexpr int kItemOrder = 99;
    static constexpr std::array<const char*, kSlots> kSlotNames{"wtItem1", "wtItem2", "wtItem3"};

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<StationAwardRemoteVo>& getAwardList() const { return mList; }

private:
    void onUpdateAwardListHandler();
    void onGridAwardItemEnterHandler(const engine::WidgetEvent& e);
    void onGridAwardItemLeaveHandler(const engine::WidgetEvent& e);
    void onClaim(size_t index);

    std::shared_ptr<engine::GridView> mGvStation;
    // A copy: the claimable map changes under the rows.
    std::vector<StationAwardRemoteVo> mList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    CampLandProfitUtil::CellTaps mTaps;
    ListenerList mLand;
};
