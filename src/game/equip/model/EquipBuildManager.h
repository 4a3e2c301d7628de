#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/vo/EquipBlessingVo.h"

// The blessing table with its red points, and the build window's red-point store with the
// main-menu point of the build function.
class EquipBuildManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipBuildManager";
    struct LocalEvent {
        // A build tab's stored state changed: the tab type.
        static constexpr EventName<int> THING_TIP_STATE_CHANGE{"THING_TIP_STATE_CHANGE"};
    };

    explicit EquipBuildManager(AppContext& ctx);

    // Null for a tier and position without a row.
    const EquipBlessingVo* getBlessingVo(int zsLv, int pos) const;
    size_t getEquipBlessingAttMaxNum() const { return mBlessingAttMaxNum; }
    // The piece worn there is not blessed yet and the bag holds its materials.
    bool getBlessingPosIsNeedShowThingTip(int zsLv, int pos) const;
    bool getBlessingZsIsNeewShowThingTip(int zsLv) const;
    // Stores the blessing tab's state; false while the blessing function is locked.
    void checkBlessingThingTip();

    // A state never stored differs from false, so the first false is stored and announced.
    void setThingTipState(int type, bool state);
    // The stored state, or the new-function mark of the tab's function.
    bool getThingTipState(int type) const;
    // Some open build tab is red.
    bool getIsNeedShowThingTip() const;
    void checkEnterThingTip();

    void resetData() { mThingTips.clear(); }
    void reset() override { resetData(); }

private:
    bool posThingTip(const EquipCost::Reader& reader, int zsLv, int pos) const;
    bool zsThingTip(const EquipCost::Reader& reader, int zsLv) const;

    // Tier -> position -> row.
    std::map<int, std::map<int, EquipBlessingVo>> mBlessings;
    size_t mBlessingAttMaxNum = 0;
    std::map<int, bool> mThingTips;
};
