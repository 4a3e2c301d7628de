#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

class PropsBaseVo;

// One entry of the equipment catalogue: a row of `equip_attr_cfg` with its item template.
class EquipBaseVo : public BaseVo {
public:
    EquipBaseVo(int64_t tid, cfg::View row, const PropsBaseVo* props);

    int64_t getTid() const { return mTid; }
    // The rebirth tier: the worn set the item belongs to.
    int getZsLv() const { return int(getInt("zhuansheng")); }
    int64_t getEquipStar() const { return getInt("star"); }
    int64_t getScore() const { return getInt("equip_att"); }
    bool getHasSuit() const { return getSuitId() != 0; }
    int64_t getSuitId() const { return getInt("suit"); }
    // 0 when the item cannot be devoured.
    int64_t getDemonsDevour() const { return getInt("demons_devour"); }
    // `EquipConst::Type`.
    int getEquipType() const { return int(getInt("type")); }
    // The base attributes: attribute id and amount, in row order.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // From the item template: the slot, the quality and the career (0 for any).
    int getSubType() const;
    int64_t getColor() const;
    int64_t getJob() const;
    // True for an item of the own role's career, or of none.
    bool getIsSelfCareer() const;

private:
    int64_t mTid;
    const PropsBaseVo* mProps;
    std::vector<KeyValueVo> mAttList;
};
