#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/figure/model/GrowWeaponManager.h"

// The left-hand divine weapons; their sums feed the right hand's merged lists.
class GrowLeftWeaponManager : public GrowWeaponManager {
public:
    static constexpr std::string_view kModuleName = "GrowLeftWeaponManager";
    static constexpr std::string_view kTablePrefix = "grow_left_hand";
    explicit GrowLeftWeaponManager(AppContext& ctx);

    void parseGrowLeftWeapon(const std::vector<pt::pt_grow_weapon>& skinList, int64_t totalFight,
                             const std::vector<pt::pt_kv>& spiritList, int64_t figureTid, int64_t spiritFight);
    void parseGrowLeftWeaponGain(const pt::pt_grow_weapon& skin, int64_t /*fight*/, int64_t totalFight) {
        parseGain(skin, totalFight, "SC_GROW_LEFT_GAIN_WEAPON");
    }
    void parseGrowLeftWeaponUpdate(const pt::pt_grow_weapon& skin, int64_t totalFight) {
        parseUpdate(skin, totalFight, "SC_GROW_LEFT_WEAPON_UPDATE");
    }
    void parseGrowLeftWeaponFigure(int64_t weaponTid) { parseFigure(weaponTid); }

    // The left hand's own sums, by attribute type.
    const std::map<int64_t, int64_t>& getAttDic() const { return mAttDic; }
    const std::map<int64_t, int64_t>& getSpeAttDic() const { return mSpeAttDic; }

protected:
    void afterSums() override;
    int64_t handFunctionId() const override;
};
