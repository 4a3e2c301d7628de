#pragma once
#include <cstdint>
#include <set>
#include <string_view>

#include "core/framework/Model.h"
#include "game/soulcard/SoulCardEvents.h"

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
    // Whether the summoned boss's skill button stands on the HUD; a change sends
    // SHOW_SOULDBOSS_BTN.
    bool isShowBossBtn() const { return mShowBossBtn; }
    void setShowBossBtn(bool show) {
        mShowBossBtn = show;
        dispatchGlobalEvent(Event::SHOW_SOULDBOSS_BTN);
    }
    void reset() override {
        mTiers.clear();
        mShowBossBtn = false;
    }

private:
    std::set<int64_t> mTiers;
    bool mShowBossBtn = false;
};
