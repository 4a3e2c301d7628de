#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One gem-suit step: an element of a `stone_suit_list`, active while enough gems of at least
// its level are inlaid.
class EquipGemSuitVo : public BaseVo {
public:
    explicit EquipGemSuitVo(cfg::View step);

    // The lowest gem level that counts.
    int64_t getGemLv() const { return mGemLv; }
    // How many such gems are needed.
    int64_t getNum() const { return mNum; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }

private:
    int64_t mGemLv;
    int64_t mNum;
    std::vector<KeyValueVo> mAttList;
};
