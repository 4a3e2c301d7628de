#include "game/props/model/vo/GiftBaseVo.h"

namespace {
std::vector<RewardBaseVo> awardsOf(const cfg::View& list) {
    std::vector<RewardBaseVo> out;
    for (size_t i = 1; list && i <= list.size(); ++i) {
        out.emplace_back(list.getTable(int64_t(i)));
    }
    return out;
}
} // namespace

GiftBaseVo::GiftBaseVo(cfg::View row)
    : BaseVo(std::move(row)), mFixList(awardsOf(this->row().getTable("fix_award"))),
      mOptionalList(awardsOf(this->row().getTable("select_list2"))) {}
