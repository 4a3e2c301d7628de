#include "game/props/model/vo/GiftBaseVo.h"

#include <string_view>

namespace {

std::vector<RewardBaseVo> readAwards(const cfg::View& row, std::string_view field) {
    std::vector<RewardBaseVo> out;
    if (cfg::View list = row.getTable(field)) {
        for (size_t i = 1; i <= list.size(); ++i) {
            out.emplace_back(list.getTable(int64_t(i)));
        }
    }
    return out;
}

} // namespace

GiftBaseVo::GiftBaseVo(cfg::View row)
    : BaseVo(std::move(row)), mOptionalList(readAwards(this->row(), "select_list2")),
      mFixList(readAwards(this->row(), "fix_award")) {}
