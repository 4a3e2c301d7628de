#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

class FashionManager;

// The config record of one star of a costume: a `fashion_upgrade` row.
class FashionUpgradeVo : public BaseVo {
public:
    FashionUpgradeVo(cfg::View row, const FashionManager& manager);

    int64_t getTid() const { return mTid; }
    int getStar() const { return mStar; }
    // The own sex's cost of reaching this star: item tid and count; none on star 1.
    std::optional<KeyValueVo> getUpgradeProps() const;
    // The attributes at this star, as totals, in row order.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }

private:
    int64_t mTid;
    int mStar;
    // By sex index.
    std::array<std::optional<KeyValueVo>, 2> mUpgradeProps{};
    std::vector<KeyValueVo> mAttList;
    const FashionManager* mManager;
};
