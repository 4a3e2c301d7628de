#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// One level of a common skill: a row of `common_skill_upgrade_cost`.
class CommonSkillUpgradeVo : public BaseVo {
public:
    explicit CommonSkillUpgradeVo(cfg::View row) : BaseVo(std::move(row)) {}
    int64_t getSkillId() const { return getInt("skill_id"); }
    int64_t getLevel() const { return getInt("level"); }
    // The rebirth level the character needs for this level.
    int64_t getNeedZhuanLevel() const { return getInt("need_zhuan_level"); }
    // The item template the upgrade to this level takes; 0 for none.
    int64_t getCost() const { return getInt("cost"); }
    // The description, one text per line (`dec`: each line a list of one text).
    std::vector<std::string_view> getDec() const {
        std::vector<std::string_view> lines;
        cfg::View dec = row().getTable("dec");
        for (size_t i = 1; dec && i <= dec.size(); ++i) {
            lines.push_back(dec.getTable(int64_t(i)).getString(int64_t(1)));
        }
        return lines;
    }
};
