#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One master step: a row of `equip_strengthen_suit`, granted once every position of its
// group is strengthened to its need level and it is paid for.
class EquipStrengthenSuitInfoVo : public BaseVo {
public:
    // `activeSuits` is the owner's set of activated steps, read on each `getIsActive`.
    EquipStrengthenSuitInfoVo(int64_t id, int showType, cfg::View row, const std::set<int64_t>& activeSuits);

    int64_t getId() const { return mId; }
    // `EquipConst::StrengthenSuitTabType`: 1 armour, 2 weapons and jewellery.
    int getShowType() const { return mShowType; }
    int getNeedLv() const { return mNeedLv; }
    const std::vector<int64_t>& getPosList() const { return mPosList; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    int64_t getColor() const { return mColor; }
    const std::vector<KeyValueVo>& getConsumeList() const { return mConsumeList; }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }
    bool getIsActive() const;

private:
    int64_t mId;
    int mShowType;
    int mNeedLv;
    int64_t mColor;
    std::vector<int64_t> mPosList;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mConsumeList;
    std::vector<SynthesisEquipAddVo> mAddList;
    const std::set<int64_t>* mActiveSuits;
};
