#include "game/equipData/model/vo/EquipExerciseAttVo.h"

#include "game/equipData/model/vo/AttOrder.h"

void EquipExerciseAttVo::parseMsgData(int64_t pos, std::vector<KeyValueVo> numLst, int64_t /*position*/,
                                      std::span<const QuenchSlot> slots) {
    // The slots given are those of the position's quench row. The server's counts come one
    // per slot in slot order, so a count goes with the slot of its `order`, whatever place
    // the slot has in its row.
    mPos = pos;
    mNumLst = std::move(numLst);
    mAttList.clear();
    mAttTimes.clear();
    struct Gain {
        KeyValueVo att;
        int64_t times;
    };
    std::vector<Gain> gains;
    for (const QuenchSlot& slot : slots) {
        if (std::optional<int64_t> count = getCountByOrder(slot.order)) {
            if (const int64_t amount = *count * slot.val; amount > 0) {
                gains.push_back({KeyValueVo(slot.type, amount), slot.times});
            }
        }
    }
    for (Gain& g : sortByAttOrder(std::move(gains), [](const Gain& g) { return g.att; })) {
        mAttList.push_back(g.att);
        mAttTimes.push_back(g.times);
    }
}

std::optional<int64_t> EquipExerciseAttVo::getCountByOrder(int order) const {
    if (order < 1 || order > kMaxSlots || size_t(order) > mNumLst.size()) {
        return std::nullopt;
    }
    return mNumLst[size_t(order - 1)].getValue();
}
