/*
 * Turns a tier, career and position into a catalogue key and reads the least star from that row.
 */
#include "game/synthesis/model/SynthesisEquipUpQualityManager.h"

#include "core/global/ConfigManager.h"
#include "game/props/EquipIdCode.h"

std::optional<int64_t> SynthesisEquipUpQualityManager::getIndexKey(int64_t tier, int64_t career, int64_t position) {
    // Indexed by tier directly, so slot 0 is only a filler; the range check must come before the
    // lookup.
    static constexpr int64_t kStarByTier[] = {0, 5, 5, 6, 6, 7, 8};
    if (tier < 1 || tier > 6) {
        return std::nullopt;
    }
    return EquipIdCode::encodeStar(6, kStarByTier[tier], tier, career, position);
}

std::optional<int64_t> SynthesisEquipUpQualityManager::getLimitStar(int64_t tier, int64_t career,
                                                                    int64_t position) const {
    const std::optional<int64_t> key = getIndexKey(tier, career, position);
    // A tier without a key gives an empty view, so it and a missing row both end in the check
    // below.
    cfg::View row = key ? ConfigManager::getConfig("compose_equip_up_quality_index_cfg", *key) : cfg::View();
    if (!row) {
        return std::nullopt;
    }
    return row.getInt("limit_star");
}
