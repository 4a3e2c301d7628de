#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/soulcard/SoulCardEvents.h"

// The player's soul cards, as far as they are asked about so far: whether a card of a rebirth
// tier is held, handed in by whoever reads them until the soul-card feature fills them.
class SouldCardManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SouldCardManager";
    explicit SouldCardManager(AppContext& ctx) : Model(ctx) {}

    // A level of the summoned boss (`soulcard_boss_attr`).
    struct BossAttr {
        int64_t group = 0;
        int64_t level = 0;
        int64_t levelStar = 0;
        // {attribute id, value}: maximum HP, attack and the two defences.
        std::vector<std::pair<int64_t, int64_t>> attrs;
        std::string skillShow;
        int64_t score = 0;
    };
    // Groups 1..7, levels 1..30: group x 1000 + level.
    static constexpr int64_t bossAttrKey(int64_t group, int64_t level) { return group * 1000 + level; }
    // None for a group or level the table lacks.
    std::optional<BossAttr> getBossAttr(int64_t group, int64_t level) const;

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
