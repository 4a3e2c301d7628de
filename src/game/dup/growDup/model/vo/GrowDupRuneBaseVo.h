#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One rune of the growth dungeons: its row of `dup_skill`.
class GrowDupRuneBaseVo : public BaseVo {
public:
    GrowDupRuneBaseVo(cfg::View row, int64_t id) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    // Rich text carrying the colour of its level.
    std::string_view getName() const { return getString("name"); }
    int64_t getLevel() const { return getInt("level"); }
    int64_t getResourceId() const { return getInt("resource"); }
    int64_t getDescLanguageId() const { return getInt("explain"); }

private:
    int64_t mId;
};
