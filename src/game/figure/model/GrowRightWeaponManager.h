#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/figure/model/GrowWeaponManager.h"
#include "game/figure/model/vo/FigureSoulBaseVo.h"
#include "game/figure/model/vo/FigureSoulVo.h"

namespace pt {
class pt_grow_soul;
}

// The right-hand divine weapons with their souls, and the merged attribute lists and gained
// skills of both hands; the manager of the figure window's weapon tab.
class GrowRightWeaponManager : public GrowWeaponManager {
public:
    static constexpr std::string_view kModuleName = "GrowRightWeaponManager";
    static constexpr std::string_view kTablePrefix = "grow_right_hand";
    static constexpr std::string_view kSoulTable = "grow_right_hand_soul";
    explicit GrowRightWeaponManager(AppContext& ctx);

    struct LocalEvent : GrowWeaponManager::LocalEvent {
        static constexpr ::EventName<int> REQ_WEAPON_USE_SOUL{"REQ_WEAPON_USE_SOUL"}; // 105: soul id
        static constexpr ::EventName<> UPDATE_WEAPON_SOUL{"UPDATE_WEAPON_SOUL"};      // 205
        // Raised by the soul and the spirit-stone windows when they close (301, 302).
        static constexpr ::EventName<> CLOSE_SOUL_VIEW{"CLOSE_SOUL_VIEW"};
        static constexpr ::EventName<> CLOSE_SPIRIT_VIEW{"CLOSE_SPIRIT_VIEW"};
    };

    void reqUseSoul(int soulId) { dispatchEvent(LocalEvent::REQ_WEAPON_USE_SOUL, soulId); }

    void parseGrowRightWeapon(const std::vector<pt::pt_grow_weapon>& skinList,
                              const std::vector<pt::pt_grow_soul>& soulList, int64_t totalFight, int64_t soulFight,
                              const std::vector<pt::pt_kv>& spiritList, int64_t figureTid, int64_t spiritFight);
    void parseGrowRightWeaponGain(const pt::pt_grow_weapon& skin, int64_t /*fight*/, int64_t totalFight) {
        parseGain(skin, totalFight, "SC_GROW_RIGHT_GAIN_WEAPON");
    }
    void parseGrowRightWeaponUpdate(const pt::pt_grow_weapon& skin, int64_t totalFight) {
        parseUpdate(skin, totalFight, "SC_GROW_RIGHT_WEAPON_UPDATE");
    }
    void parseGrowRightWeaponFigure(int64_t weaponTid) { parseFigure(weaponTid); }
    void parseSoulUpdate(const pt::pt_grow_soul& soul, int64_t fight, int64_t totalFight);
    void reset() override;

    // The soul window can open: the soul function is unlocked and either hand owns a weapon.
    bool isOpenSoul() const;

    // Both hands' ordinary attributes and the souls', and both hands' special ones, by type.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getSpeAttList() const { return mSpeAttList; }

    const FigureSoulBaseVo* getSoulBaseVoById(int64_t id) const { return rowOf(mSouls, id); }
    // The souls by kind, 1 to 3.
    const std::map<int64_t, FigureSoulBaseVo>& getSoulBaseDic() const { return mSouls; }
    const FigureSoulVo* getSoulVoById(int64_t id) const { return rowOf(mSoulDic, id); }
    // Every soul's attributes times its uses.
    const std::map<int64_t, int64_t>& getSoulAttDic() const { return mSoulAttDic; }
    const std::map<int64_t, int64_t>& getSoulSpeAddAttDic() const { return mSoulSpeAttDic; }
    // What the soul items in the bag would add if all were used.
    const std::map<int64_t, int64_t>& getSoulAddAttDic() const { return mSoulAddAttDic; }
    int64_t getSoulFight() const { return mSoulFight; }
    // Recomputes the soul items the bag holds, by soul id (empty while souls are closed).
    const std::map<int, int64_t>& getCanUseSoulDic() {
        soulMap(bag());
        return mCanUseSoulIdDic;
    }

protected:
    void sumExtra() override;
    bool extraRedPoints(const BagManager& bag) override {
        soulMap(bag);
        return !mCanUseSoulIdDic.empty();
    }
    int64_t handFunctionId() const override;

private:
    void rebuildSoulSums();
    void soulMap(const BagManager& bag);

    std::map<int64_t, FigureSoulBaseVo> mSouls;
    std::map<int64_t, FigureSoulVo> mSoulDic;
    std::map<int64_t, int64_t> mSoulAttDic;
    std::map<int64_t, int64_t> mSoulSpeAttDic;
    std::map<int64_t, int64_t> mSoulAddAttDic;
    std::map<int, int64_t> mCanUseSoulIdDic;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mSpeAttList;
    int64_t mSoulFight = 0;
};
