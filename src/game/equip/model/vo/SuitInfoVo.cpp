/*
 * Turns a suit row into its list of positions and one tier for each integer key of "effect"; a
 * missing table leaves its list empty.
 */
#include "game/equip/model/vo/SuitInfoVo.h"

#include <algorithm>

SuitInfoVo::SuitInfoVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
    if (cfg::View pos = this->row().getTable("pos_list")) {
        for (size_t i = 1; i <= pos.size(); ++i) {
            mPosList.push_back(int(pos.getInt(int64_t(i))));
        }
    }
    if (cfg::View effect = this->row().getTable("effect"); effect && effect.table()) {
        for (const cfg::IntEntry& e : effect.table()->intEntries()) {
            mAttList.emplace_back(e.key);
        }
    }
    // Readers get ascending getNum whatever order the keys had.
    std::sort(mAttList.begin(), mAttList.end(), [](const Tier& a, const Tier& b) { return a.getNum() < b.getNum(); });
}
