#pragma once
#include "game/autoFight/ctrls/TitanDupAutoFightCtrl.h"

// The spiral-palace growth dungeon: monsters behind a physics body are neither chosen nor met,
// and the player does not walk back while it stands as near to the gate as the start point is.
class XuanwoDupAutoFightCtrl : public TitanDupAutoFightCtrl {
public:
    static constexpr std::string_view kModuleName = "XuanwoDupAutoFightCtrl";
    explicit XuanwoDupAutoFightCtrl(AppContext& ctx);

    // From the player again, as the base measures it.
    double attackDistance(const Livething& thing) const override { return AutoFightBaseCtrl::attackDistance(thing); }
    bool attackConditions(const Livething* thing) const override;
    void findMonsterPoint() override;
    bool meetCheck() override;
    double getStartToDoorDis() const { return mStartToDoorDis; }

private:
    engine::Vector3 mDoorPoint;
    double mStartToDoorDis = 0;
};
