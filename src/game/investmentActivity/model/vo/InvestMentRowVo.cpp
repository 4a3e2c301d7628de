/*
 * Turns a reward column of a table row into reward items; list keys start at 1, a missing column
 * gives an empty list and missing entries are skipped.
 */
#include "game/investmentActivity/model/vo/InvestMentRowVo.h"

std::vector<RewardItem> InvestMentRowVo::awards(std::string_view field) const {
    std::vector<RewardItem> out;
    const cfg::View list = row().getTable(field);
    if (!list) {
        return out;
    }
    out.reserve(list.size());
    for (size_t i = 1; i <= list.size(); ++i) {
        if (const cfg::View award = list.getTable(static_cast<int64_t>(i))) {
            out.push_back({award.getInt("tid"), award.getInt("num")});
        }
    }
    return out;
}
