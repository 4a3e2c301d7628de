#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

class PropsBaseVo;

// One entry of the equipment catalogue: a row of `equip_attr_cfg` with its item template.
class EquipBaseVo : public BaseVo {
public:
    EquipBaseVo(int64_t tid, cfg::View row, const PropsBaseVo* props)
        : BaseVo(std::move(row)), mTid(tid), mProps(props) {}

    int64_t getTid() const { return mTid; }
    // The rebirth tier: the worn set the item belongs to.
    int getZsLv() const { return int(getInt("zhuansheng")); }
    int64_t getEquipStar() const { return getInt("star"); }
    int64_t getScore() const { return getInt("equip_att"); }
    bool getHasSuit() const { return getSuitId() != 0; }
    int64_t getSuitId() const { return getInt("suit"); }
    // From the item template: the slot, the quality and the career (0 for any).
    int getSubType() const;
    int64_t getColor() const;
    int64_t getJob() const;
    // True for an item of the own role's career, or of none.
    bool getIsSelfCareer() const;

private:
    int64_t mTid;
    const PropsBaseVo* mProps;
};
