/*
 * Answers which award row a contest placing falls in, which awards that gives a character, and
 * what a betting stage offers. A placing becomes a row key, the row's award is cut to the tier of
 * the rebirth level, and the tier is narrowed to a job and sex. Award rows are read on first use
 * and then kept, while a betting stage is read from the config on each call.
 */
#include "game/oneVsMany/model/ThreeVsThreeManager.h"

#include "core/global/ConfigManager.h"

ThreeVsThreeManager::ThreeVsThreeManager(AppContext& ctx) : Model(ctx) {}
ThreeVsThreeManager::~ThreeVsThreeManager() = default;

const std::map<int64_t, ThreeVsThreeManager::Row>& ThreeVsThreeManager::rows() const {
    // A null pointer means unread, so a table without rows is still read just once.
    if (!mRows) {
        auto all = std::make_unique<std::map<int64_t, Row>>();
        ConfigManager::forEachRow("dianfeng_award", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (const auto k = key.asNumber()) {
                all->emplace(*k, Row{row.getInt("min_rank"), row.getInt("max_rank"),
                                     ContestAward::readTieredAwardMap(row.getTable("award"))});
            }
        });
        mRows = std::move(all);
    }
    return *mRows;
}

std::optional<int64_t> ThreeVsThreeManager::getAwardRowByRank(int64_t placing) const {
    // Both bounds count: a row from 2 to 4 holds 2, 3 and 4. Keys ascend, so the lowest key wins
    // where ranges overlap.
    for (const auto& [key, row] : rows()) {
        if (placing >= row.minRank && placing <= row.maxRank) {
            return key;
        }
    }
    return std::nullopt;
}

ContestAward::Rows ThreeVsThreeManager::getAwardList(int64_t placing, int64_t zhuansheng, int64_t job,
                                                     int64_t sex) const {
    const std::optional<int64_t> key = getAwardRowByRank(placing);
    const ContestAward::AwardMap* map = key ? ContestAward::tier(rows().at(*key).award, zhuansheng) : nullptr;
    return map ? ContestAward::narrow(*map, job, sex) : ContestAward::Rows{};
}

std::optional<ThreeVsThreeManager::GuessStage> ThreeVsThreeManager::getGuessStage(int64_t stage) const {
    cfg::View row = ConfigManager::getConfig("dianfeng_guess", stage);
    if (!row) {
        return std::nullopt;
    }
    cfg::View support = row.getTable("support");
    return GuessStage{std::string(row.getString("name")), row.getInt("red_rate"), row.getInt("blue_rate"),
                      row.getInt("maxlimit"), row.getInt("broken_protect"), {support.getInt(1), support.getInt(2)}};
}
