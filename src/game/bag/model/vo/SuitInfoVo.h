#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One equipment suit: a row of `equip_suit_cfg`.
class SuitInfoVo : public BaseVo {
public:
    // One tier of the suit: how many worn pieces activate it, and what it grants.
    class Tier {
    public:
        explicit Tier(int64_t num) : mNum(num) {}
        int64_t getNum() const { return mNum; }
        const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
        const std::vector<int64_t>& getSkillList() const { return mSkillList; }

    private:
        friend class SuitInfoVo;
        int64_t mNum;
        std::vector<KeyValueVo> mAttList;
        std::vector<int64_t> mSkillList;
    };

    SuitInfoVo(int64_t id, cfg::View row);

    int64_t getId() const { return mId; }
    std::string_view getName() const { return getString("name"); }
    // The slots whose worn items count as pieces.
    const std::vector<int>& getPosList() const { return mPosList; }
    // The tiers by ascending piece count.
    const std::vector<Tier>& getAttList() const { return mAttList; }

private:
    int64_t mId;
    std::vector<int> mPosList;
    std::vector<Tier> mAttList;
};
