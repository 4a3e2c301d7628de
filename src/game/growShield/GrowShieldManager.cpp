/*
 * Answers what shields give and whether they can rise, by joining the config tables with the owned
 * shields in mOwned. The tables are loaded once, on the first call that needs them, and later
 * lookups go through tables(). The upgrade checks and the sums take an owned shield's level and
 * star, build the composite row keys and read the matching rows. What the player holds comes in
 * through the CountSource argument, so nothing about the bag is kept here.
 */
#include "game/growShield/GrowShieldManager.h"

#include <unordered_map>

#include "core/global/ConfigManager.h"
#include "game/growArmor/GrowLine.h"

// Delegates for the five main columns, then fills the four that the other constructor leaves at 0.
GrowShieldBaseVo::GrowShieldBaseVo(int64_t tid, const cfg::View& row)
    : GrowShieldBaseVo(tid, std::string(row.getString("name")), row.getInt("skill_id"), row.getInt("star_max"),
                       std::string(row.getString("view_res"))) {
    mLevelMax = row.getInt("level_max");
    mStarItem = row.getInt("star_item");
    mIndex = row.getInt("index");
    mColor = row.getInt("color");
}

// Level and star rows sit under the composite keys of GrowLine, skill texts under {skill id,
// level}.
struct GrowShieldManager::Tables {
    std::map<int64_t, GrowShieldBaseVo> bases;
    std::unordered_map<int64_t, LevelVo> levels;
    std::unordered_map<int64_t, StarVo> stars;
    std::map<std::pair<int64_t, int64_t>, std::string> skillDecs;
};

// Const callers can trigger the load because mTables is mutable.
GrowShieldManager::Tables& GrowShieldManager::tables() const {
    if (mTables) {
        return *mTables;
    }
    // Filled locally and stored in mTables only at the end, so a load that throws leaves no
    // half-filled tables behind.
    auto t = std::make_shared<Tables>();
    auto rows = [](std::string_view table, auto each) {
        ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
            // Rows whose key is not a number are skipped.
            if (const auto k = key.asNumber()) {
                each(*k, row);
            }
        });
    };
    rows("grow_shield", [&](int64_t k, const cfg::View& row) { t->bases.emplace(k, GrowShieldBaseVo(k, row)); });
    rows("grow_shield_lv_up", [&](int64_t k, const cfg::View& row) {
        LevelVo v{row.getInt("lv"), GrowLine::readAttrList(row.getTable("attr")),
                  GrowLine::readAttrList(row.getTable("spe_attr")), {}, row.getInt("need_count")};
        // Material entries name their fields key and value, not type and val, so readAttrList
        // cannot read them.
        cfg::View material = row.getTable("material");
        for (size_t i = 1; material && i <= material.size(); ++i) {
            cfg::View e = material.getTable(int64_t(i));
            v.material.emplace_back(e.getInt("key"), e.getInt("value"));
        }
        t->levels.emplace(k, std::move(v));
    });
    rows("grow_shield_star_up", [&](int64_t k, const cfg::View& row) {
        t->stars.emplace(k, StarVo{row.getInt("star"), GrowLine::readAttrList(row.getTable("attr")),
                                   row.getInt("star_cost"), GrowLine::readAttrList(row.getTable("spe_attr")),
                                   row.getInt("can_max_limit")});
    });
    rows("grow_shield_skill_dec", [&](int64_t k, const cfg::View& row) {
        for (auto& [lv, text] : GrowLine::readUpgradeTexts(row.getTable("upgrade"))) {
            t->skillDecs.emplace(std::pair{k, lv}, std::move(text));
        }
    });
    mTables = std::move(t);
    return *mTables;
}

void GrowShieldManager::addGrowShieldBase(GrowShieldBaseVo row) {
    // Calling tables() first forces the load, so a row handed in early is not lost to a later one.
    // The tid is read before the row is moved from, because std::move itself is only a cast.
    tables().bases.insert_or_assign(row.getTid(), std::move(row));
}

void GrowShieldManager::addSkillDec(int64_t skillId, int64_t lv, std::string text) {
    tables().skillDecs.insert_or_assign(std::pair{skillId, lv}, std::move(text));
}

namespace {
// The pointer leads into the map itself. It stays valid while other rows are added, and a replaced
// row is assigned in place.
template <typename Map, typename Key>
auto lookup(const Map& map, const Key& key) -> const typename Map::mapped_type* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

const GrowShieldBaseVo* GrowShieldManager::getGrowShieldBaseVoByTid(int64_t tid) const {
    return lookup(tables().bases, tid);
}

const GrowShieldManager::LevelVo* GrowShieldManager::getLevelVo(int64_t tid, int64_t lv) const {
    // Tid 12 at level 5 gives key 12005; levels must stay below 1000 or they run into the keys of
    // the next tid.
    return lookup(tables().levels, GrowLine::levelKey(tid, lv));
}

const GrowShieldManager::StarVo* GrowShieldManager::getStarVo(int64_t tid, int64_t star) const {
    // Tid 12 at star 3 gives key 1203, so stars must stay below 100.
    return lookup(tables().stars, GrowLine::starKey(tid, star));
}

std::string GrowShieldManager::getSkillDecByIdAndLv(int64_t skillId, int64_t lv) const {
    const std::string* text = lookup(tables().skillDecs, std::pair{skillId, lv});
    return text ? *text : std::string();
}

std::optional<GrowShieldManager::SkillTip> GrowShieldManager::getSkillTip(int64_t tid) const {
    const GrowShieldBaseVo* shield = getGrowShieldBaseVoByTid(tid);
    if (!shield) {
        return std::nullopt;
    }
    const GrowShieldVo* owned = getGrowShieldVoByTid(tid);
    SkillTip tip;
    tip.skillId = shield->getSkillId();
    // The star serves as the skill's level. At star 2 the tip shows the texts of levels 2 and 3 as
    // current and next; for a shield not owned it looks up 0 and 1.
    tip.level = owned ? owned->getStar() : 0;
    tip.maxLevel = shield->getStarMax();
    tip.oneDec = getSkillDecByIdAndLv(tip.skillId, 1);
    tip.curDec = getSkillDecByIdAndLv(tip.skillId, tip.level);
    tip.nextDec = getSkillDecByIdAndLv(tip.skillId, tip.level + 1);
    tip.maxDec = getSkillDecByIdAndLv(tip.skillId, tip.maxLevel);
    return tip;
}

bool GrowShieldManager::getIsCanLvUp(int64_t tid, const CountSource& count) const {
    const GrowShieldVo* owned = getGrowShieldVoByTid(tid);
    const GrowShieldBaseVo* base = getGrowShieldBaseVoByTid(tid);
    if (!owned || !base || owned->level >= base->getLevelMax()) {
        return false;
    }
    // A missing row answers "cannot".
    const StarVo* star = getStarVo(tid, owned->star);
    const LevelVo* level = getLevelVo(tid, owned->level);
    // Two caps apply: the shield's own highest level above, and the one its present star allows
    // here. With canMaxLimit 20, level 19 can rise but level 20 has to wait for a star. The
    // material's first entry names only the item; the amount comes from needCount.
    return star && level && !level->material.empty() && owned->level < star->canMaxLimit &&
           count(level->material.front().getKey()) >= level->needCount;
}

bool GrowShieldManager::getIsCanStarUp(int64_t tid, const CountSource& count) const {
    const GrowShieldVo* owned = getGrowShieldVoByTid(tid);
    const GrowShieldBaseVo* base = getGrowShieldBaseVoByTid(tid);
    if (!owned || !base || owned->star >= base->getStarMax()) {
        return false;
    }
    // The price of the next star stands in the row of the present star.
    const StarVo* star = getStarVo(tid, owned->star);
    return star && count(base->getStarItem()) >= star->starCost;
}

GrowShieldManager::AttrSums GrowShieldManager::getAttrSums() const {
    AttrSums sums;
    for (const auto& [tid, owned] : mOwned) {
        // Rows hold totals, so the present level row and star row are enough; adding the lower
        // ones would count them twice. A missing row adds nothing.
        if (const LevelVo* level = getLevelVo(tid, owned.level)) {
            GrowLine::addAttrs(sums.plain, level->attr);
            GrowLine::addAttrs(sums.special, level->speAttr);
        }
        if (const StarVo* star = getStarVo(tid, owned.star)) {
            GrowLine::addAttrs(sums.plain, star->attr);
            GrowLine::addAttrs(sums.special, star->speAttr);
        }
    }
    return sums;
}

std::map<int64_t, int64_t> GrowShieldManager::computeCanLvUpData(const CountSource& count) const {
    std::map<int64_t, int64_t> out;
    for (const auto& [tid, owned] : mOwned) {
        if (getIsCanLvUp(tid, count)) {
            out.emplace(tid, owned.level + 1);
        }
    }
    return out;
}
