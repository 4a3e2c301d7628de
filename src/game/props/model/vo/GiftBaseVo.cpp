/*
 * Turns the award lists of a gift row into reward objects once, at construction, so the getters
 * only return stored vectors. The random entries are flattened into a single list, which drops the
 * boundaries between them.
 */
#include "game/props/model/vo/GiftBaseVo.h"

namespace {
void addAwards(const cfg::View& list, std::vector<RewardBaseVo>& out) {
    // Configuration lists count from 1, and a list that is absent adds nothing.
    for (size_t i = 1; list && i <= list.size(); ++i) {
        out.emplace_back(list.getTable(int64_t(i)));
    }
}

std::vector<RewardBaseVo> awardsOf(const cfg::View& list) {
    std::vector<RewardBaseVo> out;
    addAwards(list, out);
    return out;
}

// An entry whose list is empty draws nothing and adds no row.
std::vector<RewardBaseVo> randAwardsOf(const cfg::View& entries) {
    std::vector<RewardBaseVo> out;
    for (size_t i = 1; entries && i <= entries.size(); ++i) {
        addAwards(entries.getTable(int64_t(i)).getTable("rand_award"), out);
    }
    return out;
}
} // namespace

// The parameter is moved into the base first, so the lists must be read through `this->row()`.
GiftBaseVo::GiftBaseVo(cfg::View row)
    : BaseVo(std::move(row)), mFixList(awardsOf(this->row().getTable("fix_award"))),
      mRandList(randAwardsOf(this->row().getTable("rand_list"))),
      mOptionalList(awardsOf(this->row().getTable("select_list2"))) {}
