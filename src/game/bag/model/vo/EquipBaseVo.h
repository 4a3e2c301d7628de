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
    int getZsLv() const { return mZsLv; }
    int64_t getEquipStar() const { return mStar; }
    int64_t getScore() const { return mScore; }
    bool getHasSuit() const { return getSuitId() != 0; }
    int64_t getSuitId() const { return mSuitId; }
    // 0 when the item cannot be devoured.
    int64_t getDemonsDevour() const { return mDemonsDevour; }
    // `EquipConst::Type`.
    int getEquipType() const { return mEquipType; }
    // The base attributes: attribute id and amount, in row order.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // From the item template: the slot, the quality and the career (0 for any).
    int getSubType() const { return mSubType; }
    int64_t getColor() const { return mColor; }
    int64_t getJob() const { return mJob; }
    // True for an item of the own role's career, or of none.
    bool getIsSelfCareer() const;

private:
    // Read once: the candidate search and the red points read them for every bag item.
    int64_t mTid;
    int mZsLv;
    int64_t mStar;
    int64_t mScore;
    int64_t mSuitId;
    int64_t mDemonsDevour;
    int mEquipType;
    int mSubType;
    int64_t mColor;
    int64_t mJob;
    std::vector<KeyValueVo> mAttList;
};
