#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/equipData/model/vo/QuenchSlot.h"

// The quenching state of one piece: the slot that prices its next quench, the quenches done
// on each slot and the attributes they gave.
class EquipExerciseAttVo {
public:
    static constexpr int kMaxSlots = 4;
    // The counts are records of (slot, count), one per slot in slot order; the i-th count goes
    // with the slot whose `order` is i (no slots known: no gains).
    void parseMsgData(int64_t pos, std::vector<KeyValueVo> numLst, int64_t position,
                      std::span<const QuenchSlot> slots = {});

    int64_t getPos() const { return mPos; }
    const std::vector<KeyValueVo>& getNumLst() const { return mNumLst; }
    // The quenches done on the slot of that order; none without its record.
    std::optional<int64_t> getCountByOrder(int order) const;
    // (attribute, count x amount) for every slot that gave something, in display order.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // The `times` of the slot of each entry of `getAttList`, by list position.
    const std::vector<int64_t>& getAttTimesList() const { return mAttTimes; }

private:
    int64_t mPos = 0;
    std::vector<KeyValueVo> mNumLst;
    std::vector<KeyValueVo> mAttList;
    std::vector<int64_t> mAttTimes;
};
