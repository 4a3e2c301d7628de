/*
 * Answers award and stage queries from the config tables. The four award tables are parsed
 * together on first use and kept; the other queries read their config row on each call. An award
 * query finds the map for its placing or list, then lets ContestAward narrow it by career and sex.
 * The rows returned point into the kept tables, so they are valid only as long as this manager
 * lives.
 */
#include "game/oneVsMany/model/OneVsManyManager.h"

#include "core/global/ConfigManager.h"

struct OneVsManyManager::Tables {
    std::map<int64_t, ContestAward::TieredAwardMap> bazhu;
    std::map<int64_t, ContestAward::AwardMap> bazhuPlain;
    std::map<int64_t, ContestAward::AwardMap> challenger;
    std::map<int64_t, ContestAward::AwardMap> challengerPlain;
};

OneVsManyManager::OneVsManyManager(AppContext& ctx) : Model(ctx) {}
// Defaulted here, where Tables is complete, because the unique_ptr member needs the full type to
// delete it.
OneVsManyManager::~OneVsManyManager() = default;

namespace {
// Reads the "award" part of each row with the given reader and files the result under the row's
// number. Rows whose key is not a number are skipped.
template <typename Map, typename Read>
void readAwards(std::string_view table, Map& into, Read read) {
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto k = key.asNumber()) {
            into.emplace(*k, read(row.getTable("award")));
        }
    });
}
// Returns a pointer to the stored value rather than a copy, or null when the key is absent, so
// callers can chain lookups.
template <typename Map>
auto findIn(const Map& map, int64_t key) -> const typename Map::mapped_type* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

// Builds the tables on the first call, which is why mTables is mutable. They are filled in a local
// object and published last, so an exception while reading leaves mTables null and the next call
// starts again. reset does not touch them, since they hold config and not player state.
const OneVsManyManager::Tables& OneVsManyManager::tables() const {
    if (!mTables) {
        auto t = std::make_unique<Tables>();
        readAwards("bazhu_1vn_award", t->bazhu, ContestAward::readTieredAwardMap);
        readAwards("bazhu_award", t->bazhuPlain, ContestAward::readAwardMap);
        readAwards("challenger_1vn_award", t->challenger, ContestAward::readAwardMap);
        readAwards("challenger_award", t->challengerPlain, ContestAward::readAwardMap);
        mTables = std::move(t);
    }
    return *mTables;
}

int64_t OneVsManyManager::getMaxHpStepAwardCount() const {
    return static_cast<int64_t>(ConfigManager::getConfig("hp_award").size());
}

std::vector<OneVsManyManager::HpStepAward> OneVsManyManager::getHpStepAward(int64_t step) const {
    cfg::View row = ConfigManager::getConfig("hp_award", step);
    if (!row) {
        return {};
    }
    // A step has one row, so the list holds at most one element.
    return {HpStepAward{row.getInt("hp"), row.getInt("award")}};
}

ContestAward::Rows OneVsManyManager::getBazhuAwardList(int64_t placing, int64_t zhuansheng, int64_t job,
                                                       int64_t sex) const {
    // Two lookups can miss, the placing and then the rebirth tier; either one leaves map null and
    // gives an empty list.
    const ContestAward::TieredAwardMap* tiers = findIn(tables().bazhu, placing);
    const ContestAward::AwardMap* map = tiers ? ContestAward::tier(*tiers, zhuansheng) : nullptr;
    return map ? ContestAward::narrow(*map, job, sex) : ContestAward::Rows{};
}

ContestAward::Rows OneVsManyManager::getBazhuPlainAwardList(int64_t placing, int64_t job, int64_t sex) const {
    const ContestAward::AwardMap* map = findIn(tables().bazhuPlain, placing);
    return map ? ContestAward::narrow(*map, job, sex) : ContestAward::Rows{};
}

ContestAward::Rows OneVsManyManager::getChallengerPlainAwardList(int64_t list, int64_t job, int64_t sex) const {
    const ContestAward::AwardMap* map = findIn(tables().challengerPlain, list);
    return map ? ContestAward::narrow(*map, job, sex) : ContestAward::Rows{};
}

ContestAward::Rows OneVsManyManager::getChallengerAwardList(int64_t list, int64_t zhuansheng, int64_t level,
                                                            int64_t job, int64_t sex) const {
    const ContestAward::AwardMap* map = findIn(tables().challenger, list);
    ContestAward::Rows rows = map ? ContestAward::narrow(*map, job, sex) : ContestAward::Rows{};
    // Removes only pointers from the local result, so the stored table is unchanged and the sort
    // order from narrow is kept.
    std::erase_if(rows, [&](const ContestAwardRow* r) { return !r->fits(zhuansheng, level); });
    return rows;
}

std::optional<OneVsManyManager::HpLevelRow> OneVsManyManager::getHpLevelRow(int64_t hpLevel, int64_t level) const {
    // The key is hpLevel * 10000 + level, so level must stay below 10000 to keep keys distinct.
    // Step 3 at level 250 gives 30250, but step 3 at level 10001 would give 40001, the key of step
    // 4 at level 1.
    if (level < 1 || level >= 10000) {
        return std::nullopt;
    }
    cfg::View row = ConfigManager::getConfig("hp_1vn_award", hpLevelKey(hpLevel, level));
    if (!row) {
        return std::nullopt;
    }
    return HpLevelRow{row.getInt("hp_level"), row.getInt("hp"), row.getInt("level")};
}

bool OneVsManyManager::hasKillCandidateLevel(int64_t level, bool owner) const {
    // Only the row's existence counts; owner selects which of the two tables is asked.
    return bool(ConfigManager::getConfig(owner ? "kill_candidate_owner_1vn_award" : "kill_candidate_1vn_award", level));
}

std::optional<OneVsManyManager::GuessStage> OneVsManyManager::getGuessStage(int64_t stage) const {
    cfg::View row = ConfigManager::getConfig("bazhu_guess", stage);
    if (!row) {
        return std::nullopt;
    }
    cfg::View support = row.getTable("support");
    // The values are matched to the fields of GuessStage by position, so both orders must change
    // together. The support entries 1 and 2 of the config land at array indexes 0 and 1.
    return GuessStage{std::string(row.getString("name")), std::string(row.getString("name_2")), row.getInt("win_rate"),
                      row.getInt("lose_rate"), row.getInt("maxlimit"), row.getInt("pre_bet"),
                      row.getInt("broken_protect"), {support.getInt(1), support.getInt(2)}, row.getInt("revive_times")};
}

std::optional<OneVsManyManager::WatchPosition> OneVsManyManager::getWatchPosition(int64_t type) const {
    cfg::View row = ConfigManager::getConfig("battle_watch", type);
    if (!row) {
        return std::nullopt;
    }
    // Also filled by position; the type returned is the row's own column, not the argument used as
    // key.
    return WatchPosition{row.getInt("posx"), row.getInt("posy"), row.getInt("type"), row.getInt("pre_bet")};
}
