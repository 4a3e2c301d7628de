/*
 * Turns three config tables into maps the first time a record is asked for or handed in, and
 * answers lookups from them afterwards. The lookups return pointers or references into those maps,
 * which live as long as the manager. Records handed in go over the id lookups only, so the full
 * table rows stay as read. Purchase prices and VIP bonuses are not kept here: each call asks
 * ConfigManager again. Floor names come only from setFloorName.
 */
#include "game/placeBoss/model/PlaceBossManager.h"

#include <algorithm>
#include <cmath>

#include "core/global/ConfigKeys.h"
#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"

namespace {

// Config lists count from 1, hence the loop bounds; a missing list gives an empty vector.
std::vector<int64_t> intList(const cfg::View& list) {
    std::vector<int64_t> out;
    for (size_t i = 1; list && i <= list.size(); ++i) {
        out.push_back(list.getInt(int64_t(i)));
    }
    return out;
}

// A whole number only when the real fits 64 bits: never narrowed, never wrapped.
std::optional<int64_t> wholeFight(double fight) {
    // The bound lies just under 2^63 (about 9.223e18), so llround cannot overflow. NaN and
    // infinity are turned away first. A fight of 1234.5 gives 1235, as halves round away from
    // zero.
    if (!std::isfinite(fight) || std::fabs(fight) >= 9.2e18) {
        return std::nullopt;
    }
    return std::llround(fight);
}

} // namespace

// The first two maps hold what the tables say and are not changed after loading; checkPoints and
// fortsByNumber start as copies of their info and can be overwritten by the add methods.
struct PlaceBossManager::Tables {
    std::map<int64_t, CheckPointRow> rows;
    // By layer, then fort number.
    std::map<int64_t, std::map<int64_t, FortRow>> forts;
    // What is asked by id: the rows' records, and over them those handed in.
    std::map<int64_t, CheckPoint> checkPoints;
    std::map<int64_t, FortInfo> fortsByNumber;
    std::map<int64_t, Buff> buffs;
};

PlaceBossManager::PlaceBossManager(AppContext& ctx) : Model(ctx) {}
// Defined here because deleting the unique_ptr needs the full Tables type, which the header only
// declares.
PlaceBossManager::~PlaceBossManager() = default;

// Const lookups may trigger the load, which is why mTables is mutable. The tables are read once
// and later calls return the same object.
PlaceBossManager::Tables& PlaceBossManager::tables() const {
    if (mTables) {
        return *mTables;
    }
    // Filled locally and stored only at the end, so an exception while reading leaves mTables
    // empty and the next call starts over.
    auto t = std::make_unique<Tables>();
    ConfigManager::forEachRow("lay_boss_config", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        if (!id) {
            return;
        }
        CheckPointRow c;
        c.info = {*id, row.getInt("layer"), row.getInt("fort_id"), std::string(row.getString("name"))};
        c.difficult = row.getInt("difficult");
        c.nextId = row.getInt("next_checkpoint_id");
        c.bossTid = row.getInt("bossTid");
        c.level = row.getInt("level");
        c.fight = row.getReal("fight");
        c.fightValue = wholeFight(c.fight);
        // The row is kept even so: fight still holds the real number, and only fightValue stays
        // empty.
        if (!c.fightValue) {
            log_warn(row.where("fight") + ": combat power beyond 64 bits");
        }
        cfg::View items = row.getTable("award_item");
        for (int64_t k : cfg::integerKeys(items)) {
            cfg::View e = items.getTable(k);
            // Entries sharing a group id collect in one vector: two entries with id 2 both land in
            // items[2], in the order their keys are walked. The currencies below are grouped the
            // same way.
            c.items[e.getInt("id")].push_back({e.getInt("item_id"), e.getInt("quantity")});
        }
        cfg::View money = row.getTable("stars_award");
        for (int64_t k : cfg::integerKeys(money)) {
            cfg::View e = money.getTable(k);
            c.currencies[e.getInt("id")].push_back({e.getInt("currency"), e.getInt("quantity")});
        }
        cfg::View stars = row.getTable("stars");
        for (int64_t k : cfg::integerKeys(stars)) {
            cfg::View e = stars.getTable(k);
            c.stars.push_back({e.getInt("lang"), intList(e.getTable("args")), e.getInt("star_id")});
        }
        // The info is copied before the next line moves the whole row away; swapping the two would
        // store an empty name.
        t->checkPoints.emplace(*id, c.info);
        t->rows.emplace(*id, std::move(c));
    });
    ConfigManager::forEachRow("lay_boss_chapters", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto layer = key.asNumber();
        cfg::View forts = row.getTable("chapter_message");
        // A layer key that is not a number gives an empty key list, so the body never runs and
        // dereferencing layer inside it is sound.
        for (int64_t fort : layer ? cfg::integerKeys(forts) : std::vector<int64_t>{}) {
            cfg::View e = forts.getTable(fort);
            FortRow f;
            f.info = {fort, std::string(e.getString("fort_name"))};
            f.layer = *layer;
            f.isFly = e.getInt("is_fly") == 1;
            f.fortKey = std::string(e.getString("fortKey"));
            f.icon = e.getInt("icon");
            f.mapId = e.getInt("map_id");
            cfg::View lines = e.getTable("lineEffect");
            for (size_t i = 1; lines && i <= lines.size(); ++i) {
                cfg::View line = lines.getTable(int64_t(i));
                f.lines.emplace_back(std::string(line.getString(1)), line.getInt(2));
            }
            f.uiScale = e.getInt("ui_scale");
            f.farEffect = e.getInt("far_effect");
            f.nearEffect = e.getInt("near_effect");
            f.bossIcon = e.getInt("boss_icon");
            // A fort number names the same title on every layer; the first layer's stands.
            t->fortsByNumber.emplace(fort, f.info);
            // Unlike the map by number, this one keeps each layer's own record: fort 3 of layers 1
            // and 2 gives two rows here but one title above. It comes last because it moves f.
            t->forts[*layer].emplace(fort, std::move(f));
        }
    });
    ConfigManager::forEachRow("layboss_buff", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        if (!id) {
            return;
        }
        // The values start empty and are filled below, keyed by step.
        Buff b{*id, row.getInt("buff_type"), {}, row.getInt("open_checkpoint_id")};
        cfg::View values = row.getTable("buff_value");
        for (int64_t step : cfg::integerKeys(values)) {
            b.values.emplace(step, values.getTable(step).getInt("value"));
        }
        t->buffs.emplace(*id, std::move(b));
    });
    mTables = std::move(t);
    return *mTables;
}

// Loads the tables first, so a later load cannot undo the record. An existing id is overwritten in
// place, so pointers already given out for it show the new content.
void PlaceBossManager::addCheckPoint(CheckPoint c) { tables().checkPoints.insert_or_assign(c.id, std::move(c)); }
void PlaceBossManager::addFortInfo(FortInfo f) { tables().fortsByNumber.insert_or_assign(f.id, std::move(f)); }

const PlaceBossManager::CheckPoint* PlaceBossManager::getCheckPointInfo(int64_t checkPointId) const {
    const auto& all = tables().checkPoints;
    auto it = all.find(checkPointId);
    return it == all.end() ? nullptr : &it->second;
}

const PlaceBossManager::FortInfo* PlaceBossManager::getFortInfo(int64_t fortId) const {
    const auto& all = tables().fortsByNumber;
    auto it = all.find(fortId);
    return it == all.end() ? nullptr : &it->second;
}

// Reads the table rows only, so an id known solely through addCheckPoint gives null here although
// getCheckPointInfo finds it.
const PlaceBossManager::CheckPointRow* PlaceBossManager::getCheckPointRow(int64_t checkPointId) const {
    const auto& all = tables().rows;
    auto it = all.find(checkPointId);
    return it == all.end() ? nullptr : &it->second;
}

// Both lookups use find, so asking for an unknown layer adds no empty entry.
const PlaceBossManager::FortRow* PlaceBossManager::getFortRow(int64_t layer, int64_t fortId) const {
    const Tables& t = tables();
    auto l = t.forts.find(layer);
    if (l == t.forts.end()) {
        return nullptr;
    }
    auto it = l->second.find(fortId);
    return it == l->second.end() ? nullptr : &it->second;
}

std::optional<std::string> PlaceBossManager::getFloorName(int64_t floor) const {
    auto it = mFloorNames.find(floor);
    if (it == mFloorNames.end()) {
        return std::nullopt;
    }
    return it->second;
}

namespace {
// Tells a missing row (none) from a row whose value is 0.
std::optional<int64_t> field(std::string_view table, int64_t key, std::string_view name) {
    cfg::View row = ConfigManager::getConfig(table, key);
    if (!row) {
        return std::nullopt;
    }
    return row.getInt(name);
}
} // namespace

std::optional<int64_t> PlaceBossManager::getBuyDiamond(int64_t purchase) const {
    return field("lay_boss_buy_cfg", purchase, "ues_diamond");
}

std::optional<int64_t> PlaceBossManager::getVipAddition(int64_t vipLevel) const {
    return field("lay_boss_vip_cfg", vipLevel, "vip_addition");
}

const std::map<int64_t, PlaceBossManager::Buff>& PlaceBossManager::getBuffs() const { return tables().buffs; }
