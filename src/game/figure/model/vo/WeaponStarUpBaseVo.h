#pragma once
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One weapon star (`grow_*_skin_upgrade`, key tid * 100 + star).
class WeaponStarUpBaseVo : public BaseVo {
public:
    // A left-hand row names one skill; a right-hand row a list, one per career when it holds
    // more than one.
    using SkillId = std::variant<int64_t, std::vector<int64_t>>;

    explicit WeaponStarUpBaseVo(cfg::View row)
        : BaseVo(std::move(row)), mAttList(FigureRows::sortedAttList(this->row(), "attr")),
          mRareAttList(FigureRows::sortedAttList(this->row(), "rare_attr")), mSkillId(readSkillId(this->row())) {}

    int64_t getStar() const { return getInt("star"); }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getRareAttList() const { return mRareAttList; }
    const SkillId& getSkillIdValue() const { return mSkillId; }
    // The skill at the career; none for a per-career list shorter than the career, or an empty one.
    std::optional<int64_t> getSkillId(int career) const {
        if (const int64_t* one = std::get_if<int64_t>(&mSkillId)) {
            return *one;
        }
        const auto& list = std::get<std::vector<int64_t>>(mSkillId);
        if (list.size() == 1) {
            return list.front();
        }
        return FigureRows::byCareer(list, career);
    }
    int64_t getSkillLv() const { return getInt("skill_lv"); }
    int64_t getStarNum() const { return getInt("star_num"); }
    int64_t getCanMaxLimit() const { return getInt("can_max_limit"); }

private:
    static SkillId readSkillId(const cfg::View& row) {
        const cfg::Value* v = row.get("skill_id");
        if (v && v->isTable()) {
            return FigureRows::numbers(row, "skill_id");
        }
        return row.getInt("skill_id");
    }

    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mRareAttList;
    SkillId mSkillId;
};
