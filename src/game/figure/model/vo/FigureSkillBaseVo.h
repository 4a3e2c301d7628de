#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureSkillUpBaseVo.h"

// One wing skill ("wing_skill_upgrade") with its levels in list order; the number of levels
// is its maximum level.
class FigureSkillBaseVo : public BaseVo {
public:
    // Never activatable without an open level.
    static constexpr int64_t kNoOpenLv = 999;

    FigureSkillBaseVo(int64_t skillId, cfg::View row) : BaseVo(std::move(row)) { parseConfigData(skillId); }

    int64_t getPos() const { return mPos; }
    int64_t getSkillId() const { return mSkillId; }
    int64_t getOpenLv() const { return mOpenLv; }
    int64_t getMaxLv() const { return int64_t(mLevels.size()); }
    const std::vector<FigureSkillUpBaseVo>& getUpgradeList() const { return mLevels; }

    // The last level record of that level, else the first (level 0 of a skill not active);
    // none only for a skill without levels.
    const FigureSkillUpBaseVo* getUpgradeDataByLv(int64_t lv) const {
        const FigureSkillUpBaseVo* found = nullptr;
        for (const FigureSkillUpBaseVo& up : mLevels) {
            if (up.getSkillLv() == lv) {
                found = &up;
            }
        }
        if (!found && !mLevels.empty()) {
            found = &mLevels.front();
        }
        return found;
    }

private:
    void parseConfigData(int64_t skillId) {
        mSkillId = skillId;
        mPos = getInt("pos");
        mOpenLv = has("lv_limit") ? getInt("lv_limit") : kNoOpenLv;
        const int64_t isShow = getInt("is_manual");
        if (cfg::View list = row().getTable("upgrade")) {
            const int64_t maxLv = int64_t(list.size());
            mLevels.reserve(list.size());
            for (int64_t i = 1; i <= maxLv; ++i) {
                mLevels.emplace_back(skillId, mPos, list.getTable(i), maxLv, isShow);
            }
        }
    }

    int64_t mSkillId = 0;
    int64_t mPos = 0;
    int64_t mOpenLv = kNoOpenLv;
    std::vector<FigureSkillUpBaseVo> mLevels;
};
