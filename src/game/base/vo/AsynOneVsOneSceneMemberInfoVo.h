#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/vo/PlayerShowBaseVo.h"

// A fighter of a one-on-one scene: the player's summary with the hit points of the fighter and
// of its pet. Every value is absent until set; a pet template id or level once known stays when
// a record reports 0 for it.
class AsynOneVsOneSceneMemberInfoVo : public PlayerShowBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneSceneMemberInfoVo";

    void setHp(int64_t v) { mHp = v; }
    Number getHp() const { return mHp; }
    void setMaxHp(int64_t v) { mMaxHp = v; }
    Number getMaxHp() const { return mMaxHp; }
    void setPetHp(int64_t v) { mPetHp = v; }
    Number getPetHp() const { return mPetHp; }
    void setPetMaxHp(int64_t v) { mPetMaxHp = v; }
    Number getPetMaxHp() const { return mPetMaxHp; }
    void setPetTid(int64_t v) { keepNonZero(mPetTid, v); }
    Number getPetTid() const { return mPetTid; }
    void setPetLv(int64_t v) { keepNonZero(mPetLv, v); }
    Number getPetLv() const { return mPetLv; }
    // The six fight values of a hit-point record (hp, hp_max, pet_tid, pet_hp, pet_hp_max,
    // pet_level), the keep rule included.
    template <class Record>
    void setFightValues(const Record& r) {
        setHp(r.hp());
        setMaxHp(r.hp_max());
        setPetTid(r.pet_tid());
        setPetHp(r.pet_hp());
        setPetMaxHp(r.pet_hp_max());
        setPetLv(r.pet_level());
    }

private:
    static void keepNonZero(Number& field, int64_t v) {
        if (v == 0 && field && *field != 0) {
            return;
        }
        field = v;
    }

    Number mHp;
    Number mMaxHp;
    Number mPetTid;
    Number mPetHp;
    Number mPetMaxHp;
    Number mPetLv;
};
