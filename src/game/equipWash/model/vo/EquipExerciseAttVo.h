#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"

// The quenching state of one piece: the slot that prices its next quench and the quenches
// done on each slot. The attributes those quenches gave are worked out from the quenching
// tables, which come with the quenching feature; until then the list is empty.
class EquipExerciseAttVo {
public:
    // The counts are records of (slot, count), one per slot in slot order.
    void parseMsgData(int64_t pos, std::vector<KeyValueVo> numLst) {
        mPos = pos;
        mNumLst = std::move(numLst);
    }

    int64_t getPos() const { return mPos; }
    const std::vector<KeyValueVo>& getNumLst() const { return mNumLst; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }

private:
    int64_t mPos = 0;
    std::vector<KeyValueVo> mNumLst;
    std::vector<KeyValueVo> mAttList;
};
