#include "game/equipData/model/vo/EquipExerciseAttVo.h"

#include <algorithm>

#include "game/att/AttConst.h"

void EquipExerciseAttVo::parseMsgData(int64_t pos, std::vector<KeyValueVo> numLst, int64_t /*position*/,
                                      std::span<const QuenchSlot> slots) {
    // The slots given are those of the position's quench row.
    mPos = pos;
    mNumLst = std::move(numLst);
    mAttList.clear();
    mAttTimes.clear();
    std::vector<KeyValueVo> gained;
    std::vector<std::pair<KeyValueVo, int64_t>> withTimes;
    const size_t n = std::min({mNumLst.size(), slots.size(), size_t(4)});
    for (size_t i = 0; i < n; ++i) {
        const int64_t amount = mNumLst[i].getValue() * slots[i].val;
        if (amount > 0) {
            gained.emplace_back(slots[i].type, amount);
            withTimes.emplace_back(gained.back(), slots[i].times);
        }
    }
    if (gained.empty()) {
        return;
    }
    mAttList = AttConst::sortAttList(gained);
    // The times follow their entries into display order.
    mAttTimes.reserve(mAttList.size());
    for (const KeyValueVo& kv : mAttList) {
        auto it = std::find_if(withTimes.begin(), withTimes.end(), [&](const auto& e) { return e.first == kv; });
        mAttTimes.push_back(it->second);
        withTimes.erase(it);
    }
}
