#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/framework/BaseVo.h"

// One weapon skill (`grow_*_skill_upgrade`, key skill id) with its description per level.
class WeaponSkillBaseVo : public BaseVo {
public:
    WeaponSkillBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
        if (cfg::View list = this->row().getTable("upgrade")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                const cfg::View entry = list.getTable(int64_t(i));
                // A later entry of a level replaces an earlier one.
                mDecs[entry.getInt("lv")] = entry.getString("dec");
            }
        }
    }

    int64_t getId() const { return mId; }
    std::optional<std::string_view> getDecByLv(int64_t lv) const {
        auto it = mDecs.find(lv);
        return it == mDecs.end() ? std::nullopt : std::optional<std::string_view>(it->second);
    }

private:
    int64_t mId;
    std::map<int64_t, std::string_view> mDecs;
};
