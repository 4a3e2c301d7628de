#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/figure/model/GrowWeaponTables.h"
#include "game/figure/model/IGrowthLine.h"
#include "game/figure/model/vo/WeaponVo.h"

class BagManager;

namespace pt {
class pt_grow_weapon;
class pt_kv;
} // namespace pt

// What both divine-weapon hands keep of the server's word: the owned weapons, the worn one, the
// stones in the six holes and the fights; their sums, red-point sets and display order. The
// hands add their own parts through the hooks below.
class GrowWeaponManager : public Model, public IGrowthLine, public GrowWeaponTables {
public:
    struct LocalEvent {
        // Requests, heard by the hand's controller.
        static constexpr ::EventName<int64_t> REQ_WEAPON_ACTIVE{"REQ_WEAPON_ACTIVE"};   // 101: weapon tid
        static constexpr ::EventName<int64_t> REQ_WEAPON_STAR_UP{"REQ_WEAPON_STAR_UP"}; // 102: weapon tid
        static constexpr ::EventName<int64_t> REQ_WEAPON_LV_UP{"REQ_WEAPON_LV_UP"};     // 103: weapon tid
        // 104: the weapon to wear, 0 takes the worn one off.
        static constexpr ::EventName<int64_t> REQ_WEAPON_FIGURE{"REQ_WEAPON_FIGURE"};
        // 106: weapon tid, LV_UP or STAR_UP.
        static constexpr ::EventName<int64_t, int> REQ_WEAPON_FIGHT_COMPARE{"REQ_WEAPON_FIGHT_COMPARE"};
        // 107: hole, stone tid (0 when taking out), 1 set or 2 take out.
        static constexpr ::EventName<int, int64_t, int> REQ_WEAPON_SPIRIT_OPR{"REQ_WEAPON_SPIRIT_OPR"};
        // Updates.
        static constexpr ::EventName<> UPDATE_INIT_WEAPON_INFO{"UPDATE_INIT_WEAPON_INFO"};          // 201
        static constexpr ::EventName<int64_t> UPDATE_WEAPON_GAIN{"UPDATE_WEAPON_GAIN"};             // 202: tid
        static constexpr ::EventName<int64_t> UPDATE_WEAPON_STAR_INFO{"UPDATE_WEAPON_STAR_INFO"};   // 203: tid
        static constexpr ::EventName<int64_t> UPDATE_FIGURE_WEAPON{"UPDATE_FIGURE_WEAPON"};         // 204: worn tid
        // 206: tid, the current fight, the fight after the step.
        static constexpr ::EventName<int64_t, int64_t, int64_t> UPDATE_WEAPON_COMPARE{"UPDATE_WEAPON_COMPARE"};
        static constexpr ::EventName<int64_t> UPDATE_WEAPON_LV_INFO{"UPDATE_WEAPON_LV_INFO"}; // 207: tid
        static constexpr ::EventName<> UPDATE_WEAPON_LIST{"UPDATE_WEAPON_LIST"};              // 208
        static constexpr ::EventName<> UDPATE_WEAPON_SPIRIT{"UDPATE_WEAPON_SPIRIT"};          // 209
    };

    // The requests only raise their events; the server decides.
    void reqWeaponActive(int64_t tid) { dispatchEvent(LocalEvent::REQ_WEAPON_ACTIVE, tid); }
    void reqWeaponStarUp(int64_t tid) { dispatchEvent(LocalEvent::REQ_WEAPON_STAR_UP, tid); }
    void reqWeaponLvUp(int64_t tid) { dispatchEvent(LocalEvent::REQ_WEAPON_LV_UP, tid); }
    void reqWeaponFigure(int64_t tid) { dispatchEvent(LocalEvent::REQ_WEAPON_FIGURE, tid); }
    void reqFightCompare(int64_t tid, int type) { dispatchEvent(LocalEvent::REQ_WEAPON_FIGHT_COMPARE, tid, type); }
    void reqUseSpirit(int pos, int64_t tid, int oper) {
        dispatchEvent(LocalEvent::REQ_WEAPON_SPIRIT_OPR, pos, tid, oper);
    }

    // The stones of all occupied holes replace the holes.
    void parseSpiritUpdate(const std::vector<pt::pt_kv>& spirit, int64_t spiritFight, int64_t totalFight);
    void parseFightCompare(int64_t tid, int64_t curFight, int64_t newFight);
    void reset() override;

    // The attribute and skill sums, and every red-point set with the hand's red point.
    void calAddAtt();
    void calRedPoints() override;

    bool getIsRecInitData() const override { return mIsRecInitData; }
    // A test stands in for the full state with it.
    void setIsRecInitData(bool received) { mIsRecInitData = received; }

    // The weapons in display order: ascending tid until the first sort.
    const std::vector<const WeaponBaseVo*>& getWeaponBaseVoList() const { return mWeaponBaseList; }
    const WeaponVo* getWeaponVoByTid(int64_t tid) const { return rowOf(mWeaponDic, tid); }
    const std::map<int64_t, WeaponVo>& getWeaponDic() const { return mWeaponDic; }
    size_t getActivedWeaponCount() const { return mWeaponDic.size(); }
    int64_t getFigureTid() const { return mFigureTid; }
    // The stone in the hole, or none.
    std::optional<int64_t> getSpiritByPos(int pos) const;
    int64_t getSpiritFight() const { return mSpiritFight; }
    int64_t getTotalFight() const { return mTotalFight; }
    // (passive skill id, skill level), one per owned weapon.
    const std::vector<KeyValueVo>& getGainSkillList() const { return mGainSkillList; }

    // These three recompute their set.
    const std::set<int64_t>& getCanStarUpDic();
    const std::set<int64_t>& getIsCanLvUpDic();
    const std::set<int>& getCanSpiritDic();
    const std::set<int64_t>& getCanActiveDic() const { return mCanActiveIdDic; }
    const std::set<int>& getCanUseSpiritDic() const { return mCanUseSpiritDic; }
    // Whether a weapon of the hand can be activated, starred or levelled.
    bool getIsHasCanOptWeapon();

protected:
    GrowWeaponManager(AppContext& ctx, std::string_view tablePrefix);

    // The hand's own parts of the sums and red points, and its function id.
    virtual void sumExtra() {}
    virtual void afterSums() {}
    // Recomputes the hand's further red-point sets; true when one holds anything.
    virtual bool extraRedPoints(const BagManager&) { return false; }
    virtual int64_t handFunctionId() const = 0;

    // The server's word, each with the packet it came in for the warnings.
    void parseWeaponList(const std::vector<pt::pt_grow_weapon>& list, std::string_view packet);
    void parseSpiritList(const std::vector<pt::pt_kv>& list);
    void finishFullState(int64_t totalFight, int64_t figureTid, int64_t spiritFight);
    void parseGain(const pt::pt_grow_weapon& skin, int64_t totalFight, std::string_view packet);
    void parseUpdate(const pt::pt_grow_weapon& skin, int64_t totalFight, std::string_view packet);
    void parseFigure(int64_t weaponTid);
    // Makes or replaces the owned weapon; false (with a warning) for a tid without a row.
    bool storeWeapon(const pt::pt_grow_weapon& skin, std::string_view packet);
    void sortWeaponList();

    int career() const;
    const BagManager& bag() const;

    // The hand's own sums (left: what it shows; right: its own part of the merged lists).
    std::map<int64_t, int64_t> mAttDic;
    std::map<int64_t, int64_t> mSpeAttDic;
    std::vector<KeyValueVo> mGainSkillList;
    int64_t mTotalFight = 0;

private:
    // Each configured weapon with its owned record and that record's current rows, kept up
    // with every change of the owned weapons: the passes on bag changes look nothing up.
    struct Slot {
        const WeaponBaseVo* base = nullptr;
        const WeaponVo* owned = nullptr;
        const WeaponLvUpBaseVo* lv = nullptr;
        const WeaponStarUpBaseVo* star = nullptr;
    };
    void refreshSlots();
    // The sets over the bag and the role as they are now; a pass finds them once.
    void starSet(const BagManager& bag, int job);
    void levelSet(const BagManager& bag);
    void spiritSet(const BagManager& bag, int64_t rebirth);

    std::vector<Slot> mSlots;
    // The holes 1 to 6 with the rebirth level that opens each and the stones that fit, flat.
    struct Hole {
        int pos = 0;
        int64_t openZs = 0;
        std::vector<int64_t> stones;
    };
    std::vector<Hole> mHoles;
    std::vector<const WeaponBaseVo*> mWeaponBaseList;
    std::map<int64_t, WeaponVo> mWeaponDic;
    std::map<int, int64_t> mSpiritDic;
    int64_t mSpiritFight = 0;
    int64_t mFigureTid = 0;
    bool mIsRecInitData = false;
    std::set<int64_t> mCanActiveIdDic;
    std::set<int64_t> mCanStarUpIdDic;
    std::set<int64_t> mCanLvUpIdDic;
    std::set<int> mCanUseSpiritDic;
};
