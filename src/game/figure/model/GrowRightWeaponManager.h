#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/figure/model/GrowWeaponTables.h"
#include "game/figure/model/IGrowthLine.h"
#include "game/figure/model/vo/FigureSoulBaseVo.h"

// The right-hand divine weapons: their tables and souls, and as far as the weapon data has
// reported them, whether any weapon is active.
class GrowRightWeaponManager : public Model, public IGrowthLine, public GrowWeaponTables {
public:
    static constexpr std::string_view kModuleName = "GrowRightWeaponManager";
    static constexpr std::string_view kTablePrefix = "grow_right_hand";
    static constexpr std::string_view kSoulTable = "grow_right_hand_soul";
    explicit GrowRightWeaponManager(AppContext& ctx);

    // No packet of the hand exists yet; a test sets the flag.
    bool getIsRecInitData() const override { return mIsRecInitData; }
    void setIsRecInitData(bool received) { mIsRecInitData = received; }
    void calRedPoints() override {}

    // Whether the soul window can open: the soul function is unlocked and at least one
    // left- or right-hand divine weapon is active.
    bool isOpenSoul() const;
    // Whether any left- or right-hand divine weapon is active.
    void setHasActiveWeapon(bool active) { mHasActiveWeapon = active; }
    void reset() override {
        mHasActiveWeapon = false;
        mIsRecInitData = false;
    }

    const FigureSoulBaseVo* getSoulBaseVoById(int64_t id) const { return rowOf(mSouls, id); }
    // The souls by kind, 1 to 3.
    const std::map<int64_t, FigureSoulBaseVo>& getSoulBaseDic() const { return mSouls; }

private:
    bool mHasActiveWeapon = false;
    bool mIsRecInitData = false;
    std::map<int64_t, FigureSoulBaseVo> mSouls;
};
