#pragma once
#include "engine/math/Vector3.h"
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"

// The titan-nest growth dungeon: hunts within `mRangel` of its start point and walks back to it.
class TitanDupAutoFightCtrl : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "TitanDupAutoFightCtrl";
    explicit TitanDupAutoFightCtrl(AppContext& ctx);

    double attackDistance(const Livething& thing) const override;
    engine::Vector3 attackDistanceOrigin() const override { return mStartPoint; }
    void findMonsterPoint() override;
    bool meetCheck() override;

protected:
    TitanDupAutoFightCtrl(AppContext& ctx, engine::Vector3 startPoint, double outRange);
    // The walk back to the start point when the player is away from it.
    void walkBackToStart();

    engine::Vector3 mStartPoint;
    double mRangel = 1500;
    double mOutRangel = 1800;
};
