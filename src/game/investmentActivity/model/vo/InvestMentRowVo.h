#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/props/model/RewardList.h"

// What the rows of both investment tables share: the entry id, the stars needed, the free and
// the paid reward ({tid, num} rows) and the rebirth level from which the row is shown.
class InvestMentRowVo : public BaseVo {
public:
    explicit InvestMentRowVo(cfg::View row) : BaseVo(std::move(row)) {}

    int64_t getID() const { return getInt("id"); }
    int64_t getStar() const { return getInt("stars"); }
    std::vector<RewardItem> getFreeAward() const { return awards("free_award"); }
    std::vector<RewardItem> getPayAward() const { return awards("pay_award"); }
    int64_t getZhuanShengLv() const { return getInt("zhuansheng_lv"); }

private:
    std::vector<RewardItem> awards(std::string_view field) const;
};
