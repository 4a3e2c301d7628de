#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of `recover_reward`: a piece of retrievable daily content.
class FindResourcesBaseVo : public BaseVo {
public:
    FindResourcesBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    std::string_view getName() const { return getString("name"); }
    // An icon of the become-stronger guide's image set.
    int64_t getIcon() const { return getInt("icon"); }
    int64_t getId() const { return mId; }

private:
    int64_t mId;
};
