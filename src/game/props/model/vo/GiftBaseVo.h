#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

// One gift pack: a row of `gift_data`.
class GiftBaseVo : public BaseVo {
public:
    explicit GiftBaseVo(cfg::View row);
    // The award rows that every opening gives (`fix_award`), in order.
    const std::vector<RewardBaseVo>& getFixList() const { return mFixList; }
    // The award rows that an opening may draw (`rand_list`), entry by entry, in order.
    const std::vector<RewardBaseVo>& getRandList() const { return mRandList; }
    // The award rows of an optional pack to choose from, in order.
    const std::vector<RewardBaseVo>& getOptionalList() const { return mOptionalList; }
    // For an optional pack, how many items the player picks.
    int64_t getRandNum() const { return getInt("rand_num"); }

private:
    std::vector<RewardBaseVo> mFixList;
    std::vector<RewardBaseVo> mRandList;
    std::vector<RewardBaseVo> mOptionalList;
};
