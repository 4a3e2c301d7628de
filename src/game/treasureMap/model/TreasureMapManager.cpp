/*
 * Answers which boss entry or dungeon band applies and what an award preview shows, all from
 * config tables. The first query builds both lists in tables() and later ones read that cache,
 * which is not rebuilt, so the pointers handed out stay good while the manager lives. getPreview()
 * instead looks up its linked row on each call and filters it by level.
 */
#include "game/treasureMap/model/TreasureMapManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"

struct TreasureMapManager::Tables {
    std::vector<BossEntry> bosses;
    std::vector<DupBand> bands;
};

TreasureMapManager::TreasureMapManager(AppContext& ctx) : Model(ctx) {}
// Defined here because destroying the unique_ptr needs the full type of Tables, which the header
// only declares.
TreasureMapManager::~TreasureMapManager() = default;

const TreasureMapManager::Tables& TreasureMapManager::tables() const {
    if (mTables) {
        return *mTables;
    }
    auto t = std::make_unique<Tables>();
    ConfigManager::forEachRow("dig_boss_refresh_data", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        const auto link = cfg::readTableLink(row.getTable("award_show"));
        // A row without a numeric key or a readable award link is left out of the list.
        if (id && link) {
            t->bosses.push_back({*id, row.getInt("enter_level"), *link});
        }
    });
    ConfigManager::forEachRow("dig_dup_award_show", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        const auto link = cfg::readTableLink(row.getTable("award_id"));
        if (id && link) {
            t->bands.push_back({*id, row.getInt("start_level"), *link});
        }
    });
    std::sort(t->bosses.begin(), t->bosses.end(), [](const BossEntry& a, const BossEntry& b) { return a.id < b.id; });
    // A band runs from its start to one below the next start.
    std::sort(t->bands.begin(), t->bands.end(),
              [](const DupBand& a, const DupBand& b) { return a.startLevel < b.startLevel; });
    // Stored only once filled and sorted, as getDupBandByLevel() searches the bands by their
    // order.
    mTables = std::move(t);
    return *mTables;
}

const std::vector<TreasureMapManager::BossEntry>& TreasureMapManager::getBossEntries() const {
    return tables().bosses;
}
const std::vector<TreasureMapManager::DupBand>& TreasureMapManager::getDupBands() const { return tables().bands; }

const TreasureMapManager::BossEntry* TreasureMapManager::getBossEntry(int64_t id) const {
    const auto& all = tables().bosses;
    auto it = std::find_if(all.begin(), all.end(), [id](const BossEntry& e) { return e.id == id; });
    return it == all.end() ? nullptr : &*it;
}

const TreasureMapManager::DupBand* TreasureMapManager::getDupBandByLevel(int64_t level) const {
    const auto& all = tables().bands;
    // Finds the first band that starts above the level; the one before it holds the level. With
    // starts 30, 50 and 70, level 50 stops at 70 and gives the band of 50, while level 29 stops at
    // the first band and gives null.
    auto it = std::upper_bound(all.begin(), all.end(), level,
                               [](int64_t lv, const DupBand& b) { return lv < b.startLevel; });
    return it == all.begin() ? nullptr : &*std::prev(it);
}

TreasureMapManager::Preview TreasureMapManager::getPreview(const cfg::TableLink& link, int64_t level) const {
    Preview out;
    cfg::View row = ConfigManager::findRow(link);
    if (!row) {
        // The insert succeeds only for a link not met before, so repeated calls log it once.
        if (mWarned.insert(link).second) {
            log_warn("award link " + link.text() + " names no row");
        }
        return out;
    }
    auto read = [&](std::string_view field, std::vector<PreviewItem>& into) {
        cfg::View list = row.getTable(field);
        // Entries are numbered from 1, and a missing list adds nothing.
        for (size_t i = 1; list && i <= list.size(); ++i) {
            cfg::View e = list.getTable(int64_t(i));
            // Both bounds are inclusive: an entry for 10 to 20 shows at level 20 but not at 21.
            if (level >= e.getInt("lv_min") && level <= e.getInt("lv_max")) {
                into.push_back({e.getInt("tid"), e.getInt("num")});
            }
        }
    };
    read("list", out.list);
    read("list1", out.list1);
    return out;
}
