#pragma once
#include <cstdint>
#include <set>
#include <string_view>

#include "core/framework/Model.h"

// The player's soul cards, as far as they are asked about so far: whether a card of a rebirth
// tier is held, handed in by whoever reads them until the soul-card feature fills them.
class SouldCardManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SouldCardManager";
    explicit SouldCardManager(AppContext& ctx) : Model(ctx) {}

    bool zhuanshengHasCard(int64_t zsLevel) const { return mTiers.count(zsLevel) != 0; }
    void setZhuanshengHasCard(int64_t zsLevel, bool has) {
        if (has) {
            mTiers.insert(zsLevel);
        } else {
            mTiers.erase(zsLevel);
        }
    }
    void reset() override { mTiers.clear(); }

private:
    std::set<int64_t> mTiers;
};
