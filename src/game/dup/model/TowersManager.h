#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The trial tower, as far as others ask so far: its red point. The floors and the tower shops
// come with the trial-tower feature, which hands in the next floor's state.
class TowersManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowersManager";
    explicit TowersManager(AppContext& ctx) : Model(ctx) {}

    // The next playable floor is within the role's strength and has no star yet.
    bool towerFloorRedState() const { return mFloorRed; }
    void setTowerFloorRedState(bool state) { mFloorRed = state; }
    // The towers activity's reward waits.
    bool towerLimitTimeActivityRedState() const;
    // Recomputes the tower's red point; on a change sets the hub tab's and the HUD's points and
    // sends RED_POINT_CHANGE of `TowerMainManager`.
    void redPointTower();
    bool getRedPointTower() const { return mRed; }
    void reset() override {
        mFloorRed = false;
        mRed = false;
    }

private:
    bool mFloorRed = false;
    bool mRed = false;
};
