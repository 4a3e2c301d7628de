/*
 * Looks up one boss level in the config table and copies it into a struct of its own.
 */
#include "game/soulcard/model/SouldCardManager.h"

#include "core/global/ConfigManager.h"

std::optional<SouldCardManager::BossAttr> SouldCardManager::getBossAttr(int64_t group, int64_t level) const {
    // A level of 1000 or more would read another group's row.
    if (group < 1 || level < 1 || level > 999) {
        return std::nullopt;
    }
    // Group 2 at level 15 reads row 2015; level 1001 of group 1 would give 2001, which is group
    // 2's level 1.
    cfg::View row = ConfigManager::getConfig("soulcard_boss_attr", bossAttrKey(group, level));
    if (!row) {
        return std::nullopt;
    }
    BossAttr a{group, row.getInt("level"), row.getInt("level_star"), {}, std::string(row.getString("skill_show")),
               row.getInt("boss_score")};
    cfg::View attrs = row.getTable("boss_attr");
    // Config lists count from 1. A row without the list leaves `attrs` empty.
    for (size_t i = 1; attrs && i <= attrs.size(); ++i) {
        cfg::View e = attrs.getTable(int64_t(i));
        a.attrs.emplace_back(e.getInt("type"), e.getInt("val"));
    }
    return a;
}
