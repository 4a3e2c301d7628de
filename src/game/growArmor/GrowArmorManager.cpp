/*
 * Answers what an armour piece, star, talent or skill step gives and costs, and whether the
 * player's pieces can rise. The rows are parsed once into a cached set of maps, and the row
 * pointers and text views the getters return point into that cache. Questions about an owned part
 * take its star and level from `mParts`, go from part number to piece row to piece id, then fetch
 * the level or star row by a composite key. Item counts and talent levels come in as callbacks, so
 * the bag is not read here. A missing row gives null, an empty value or "cannot".
 */
#include "game/growArmor/GrowArmorManager.h"

#include <algorithm>
#include <unordered_map>

#include "core/global/ConfigManager.h"
#include "core/utils/StringUtil.h"
#include "game/growArmor/GrowLine.h"

// The ordered maps are ordered for a reason: `bases` is scanned by ascending piece id, `lvUp`
// gives the highest level from its last key, and `mainSkills` is searched for the nearest step at
// or below a level.
struct GrowArmorManager::Tables {
    std::map<int64_t, ArmorBaseVo> bases;
    std::unordered_map<int64_t, SkinLvVo> skins;
    std::unordered_map<int64_t, StarVo> stars;
    std::unordered_map<int64_t, TalentVo> talents;
    std::map<int64_t, AttrList> lvUp;
    // By `need_armor_lv`.
    std::map<int64_t, MainSkillVo> mainSkills;
    // Skill id, then level, to the text.
    std::unordered_map<int64_t, std::map<int64_t, std::string>> skillDecs;
};

namespace {
// Rows whose key is not a number are skipped, since the maps here are keyed by integers.
template <typename F>
void rows(std::string_view table, F each) {
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto k = key.asNumber()) {
            each(*k, row);
        }
    });
}
} // namespace

// Builds the cache on the first call and returns the same object afterwards. `reset` leaves it in
// place because it holds configuration, not player state, so pointers handed out earlier stay
// valid across a reset.
const GrowArmorManager::Tables& GrowArmorManager::tables() const {
    if (mTables) {
        return *mTables;
    }
    auto t = std::make_shared<Tables>();
    rows("grow_armor", [&](int64_t k, const cfg::View& row) { t->bases.emplace(k, ArmorBaseVo(k, row)); });
    rows("grow_armor_skin_lv", [&](int64_t k, const cfg::View& row) {
        t->skins.emplace(k, SkinLvVo{row.getInt("lv"), GrowLine::readAttrList(row.getTable("attr")),
                                     GrowLine::readAttrList(row.getTable("spe_attr")), row.getInt("material"),
                                     row.getInt("count")});
    });
    rows("grow_armor_star_up", [&](int64_t k, const cfg::View& row) {
        t->stars.emplace(k, StarVo{row.getInt("star"), GrowLine::readAttrList(row.getTable("attr")),
                                   GrowLine::readAttrList(row.getTable("rare_attr")), row.getInt("star_cost"),
                                   row.getInt("skill"), GrowLine::readTextList(row.getTable("res")),
                                   GrowLine::readTextList(row.getTable("view_res")),
                                   PartEffect{row.getInt("effect"), std::string(row.getString("point"))},
                                   row.getInt("can_max_limit")});
    });
    rows("grow_armor_talent", [&](int64_t k, const cfg::View& row) {
        TalentVo v{row.getInt("site"), row.getInt("talent_level"), row.getInt("cost"),
                   std::string(row.getString("talent_name")), row.getInt("talent_icon"), {}};
        cfg::View unlock = row.getTable("unlock_factor");
        // The config list counts from 1. A talent whose list is empty ends up with no conditions,
        // which `getIsTalentUnlocked` takes as unlocked.
        for (size_t i = 1; unlock && i <= unlock.size(); ++i) {
            cfg::View pair = unlock.getTable(int64_t(i));
            v.unlock.emplace_back(pair.getInt(1), pair.getInt(2));
        }
        t->talents.emplace(k, std::move(v));
    });
    rows("grow_armor_lv_up", [&](int64_t k, const cfg::View& row) {
        t->lvUp.emplace(k, GrowLine::readAttrList(row.getTable("attr")));
    });
    // Keyed by the required armour level instead of the row's own key, so the step in force can be
    // found by level. If two rows require the same level, `emplace` keeps the first one read.
    rows("grow_armor_main_skill", [&](int64_t, const cfg::View& row) {
        t->mainSkills.emplace(row.getInt("need_armor_lv"), MainSkillVo(row));
    });
    rows("grow_armor_skill_dec", [&](int64_t k, const cfg::View& row) {
        t->skillDecs.emplace(k, GrowLine::readUpgradeTexts(row.getTable("upgrade")));
    });
    mTables = std::move(t);
    return *mTables;
}

// Scans the whole table on each call and takes the greatest cap among the rows reached, so row
// order does not matter. With rows 1 to 10 and 3 to 20, faction level 2 gives 10 and level 3 gives
// 20.
int64_t GrowArmorManager::getUpperLvByCampLv(int64_t campLv) const {
    int64_t upper = 0;
    ConfigManager::forEachRow("grow_armor_upper", [&](const ConfigManager::RowKey&, const cfg::View& row) {
        if (row.getInt("camp_lv") <= campLv) {
            upper = std::max(upper, row.getInt("upper_lv"));
        }
    });
    return upper;
}

namespace {
template <typename Map>
auto lookup(const Map& map, int64_t key) -> const typename Map::mapped_type* {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}
} // namespace

// If two pieces shared a part, the one with the lower piece id would be returned.
const GrowArmorManager::ArmorBaseVo* GrowArmorManager::getBaseVoByParts(PartType part) const {
    for (const auto& [tid, vo] : tables().bases) {
        if (vo.getParts() == part) {
            return &vo;
        }
    }
    return nullptr;
}

const GrowArmorManager::ArmorBaseVo* GrowArmorManager::getBaseVoByTid(int64_t tid) const {
    return lookup(tables().bases, tid);
}

const GrowArmorManager::SkinLvVo* GrowArmorManager::getSkinLvVo(int64_t tid, int64_t lv) const {
    return lookup(tables().skins, GrowLine::levelKey(tid, lv));
}

const GrowArmorManager::StarVo* GrowArmorManager::getArmorStarBaseVoByTidAndStar(int64_t tid, int64_t star) const {
    return lookup(tables().stars, GrowLine::starKey(tid, star));
}

const GrowArmorManager::TalentVo* GrowArmorManager::getTalentVo(int64_t site, int64_t level) const {
    // Site 2 at level 15 is key 2015. Keys stay distinct only while levels are below 1000.
    return lookup(tables().talents, site * 1000 + level);
}

const GrowArmorManager::AttrList* GrowArmorManager::getLvUpAttr(int64_t lv) const { return lookup(tables().lvUp, lv); }

int64_t GrowArmorManager::getMaxLv() const {
    const auto& levels = tables().lvUp;
    return levels.empty() ? 0 : levels.rbegin()->first;
}

// Both values are stored before the event goes out, so a listener that reads them back sees the
// new state. An unchanged pair sends nothing.
void GrowArmorManager::setLvInfo(int64_t lv, bool canLvUp) {
    if (lv == mLv && canLvUp == mIsCanLvUp) {
        return;
    }
    mLv = lv;
    mIsCanLvUp = canLvUp;
    dispatchEvent(LocalEvent::UPDATE_RED_POINT);
}

const GrowArmorManager::MainSkillVo* GrowArmorManager::getLvSkillBaseVoByLv(int64_t armorLv) const {
    const auto& steps = tables().mainSkills;
    // `upper_bound` finds the first step above the level, and the one before it is in force. With
    // steps at 1, 10 and 20, levels 10 and 15 both give the step at 10, while level 0 lands on
    // `begin` and gives none.
    auto it = steps.upper_bound(armorLv);
    return it == steps.begin() ? nullptr : &std::prev(it)->second;
}

// The next step is matched by its own `lv`, one above the current, not by the next required level.
// Before the first step it looks for `lv` 1.
const GrowArmorManager::MainSkillVo* GrowArmorManager::getNextLvSkillBaseVoByLv(int64_t armorLv) const {
    const MainSkillVo* now = getLvSkillBaseVoByLv(armorLv);
    const int64_t next = now ? now->getLv() + 1 : 1;
    for (const auto& [need, vo] : tables().mainSkills) {
        if (vo.getLv() == next) {
            return &vo;
        }
    }
    return nullptr;
}

std::string GrowArmorManager::getMainSkillDec(int64_t armorLv, int64_t lastSeconds, int64_t cdSeconds) const {
    const MainSkillVo* step = getLvSkillBaseVoByLv(armorLv);
    return step ? ExtendString::substitute(step->getDec(), lastSeconds, cdSeconds) : std::string();
}

std::optional<std::string_view> GrowArmorManager::getSkillDec(int64_t skillId, int64_t lv) const {
    const auto* texts = lookup(tables().skillDecs, skillId);
    if (!texts) {
        return std::nullopt;
    }
    auto it = texts->find(lv);
    if (it == texts->end()) {
        return std::nullopt;
    }
    return std::string_view(it->second);
}

// The piece's star serves as the level in the skill's texts.
std::optional<std::string_view> GrowArmorManager::getPieceSkillDec(int64_t tid, int64_t star) const {
    const ArmorBaseVo* base = getBaseVoByTid(tid);
    return base ? getSkillDec(base->getSkillId(), star) : std::nullopt;
}

bool GrowArmorManager::getIsCanActiveByParts(PartType part, const CountSource& count) const {
    const ArmorBaseVo* base = getBaseVoByParts(part);
    return base && !getArmorVoByParts(part) && count(base->getActiveItem()) >= 1;
}

// An effect handed in with the part wins; otherwise the row of the current star supplies it.
GrowArmorManager::PartEffect GrowArmorManager::playSingleModelEffect(PartType part) const {
    const Part* owned = getArmorVoByParts(part);
    if (!owned) {
        return {};
    }
    if (owned->effect.effectId != 0) {
        return owned->effect;
    }
    const ArmorBaseVo* base = getBaseVoByParts(part);
    const StarVo* star = base ? getArmorStarBaseVoByTidAndStar(base->getTid(), owned->star) : nullptr;
    return star ? star->effect : PartEffect{};
}

bool GrowArmorManager::getIsCanLvUpByParts(PartType part, const CountSource& count) const {
    const Part* owned = getArmorVoByParts(part);
    const ArmorBaseVo* base = getBaseVoByParts(part);
    if (!owned || !base || owned->level >= base->getLvMax()) {
        return false;
    }
    // A missing row answers "cannot".
    const StarVo* star = getArmorStarBaseVoByTidAndStar(base->getTid(), owned->star);
    // The row of the current level holds the price of the next. The star caps the level too: with
    // a `canMaxLimit` of 10, a piece at level 9 may rise, but one at 10 must first gain a star
    // with a higher cap.
    const SkinLvVo* level = getSkinLvVo(base->getTid(), owned->level);
    return star && level && owned->level < star->canMaxLimit && count(level->material) >= level->count;
}

bool GrowArmorManager::getIsCanStarUpByParts(PartType part, const CountSource& count) const {
    const Part* owned = getArmorVoByParts(part);
    const ArmorBaseVo* base = getBaseVoByParts(part);
    if (!owned || !base || owned->star >= base->getStarMax()) {
        return false;
    }
    const StarVo* star = getArmorStarBaseVoByTidAndStar(base->getTid(), owned->star);
    return star && count(base->getStarItem()) >= star->starCost;
}

bool GrowArmorManager::getIsTalentUnlocked(int64_t site, int64_t level,
                                           const std::function<int64_t(int64_t)>& heldLevel) const {
    const TalentVo* talent = getTalentVo(site, level);
    return talent && std::all_of(talent->unlock.begin(), talent->unlock.end(),
                                 [&](const auto& need) { return heldLevel(need.first) >= need.second; });
}

// Level and star rows hold totals, so one row of each per piece is added, without the lower ones.
GrowArmorManager::AttrSums GrowArmorManager::getAttrSums(int64_t armorLv) const {
    AttrSums sums;
    for (const auto& [part, owned] : mParts) {
        const ArmorBaseVo* base = getBaseVoByParts(part);
        if (!base) {
            continue;
        }
        if (const SkinLvVo* level = getSkinLvVo(base->getTid(), owned.level)) {
            GrowLine::addAttrs(sums.plain, level->attr);
            GrowLine::addAttrs(sums.special, level->speAttr);
        }
        if (const StarVo* star = getArmorStarBaseVoByTidAndStar(base->getTid(), owned.star)) {
            GrowLine::addAttrs(sums.plain, star->attr);
            GrowLine::addAttrs(sums.special, star->rareAttr);
        }
    }
    if (const AttrList* lv = getLvUpAttr(armorLv)) {
        GrowLine::addAttrs(sums.plain, *lv);
    }
    return sums;
}

// A part numbered 3 at level 4 that can rise yields the entry 3 to 5.
std::map<int64_t, int64_t> GrowArmorManager::computeCanLvUpIdDic(const CountSource& count) const {
    std::map<int64_t, int64_t> out;
    for (const auto& [part, owned] : mParts) {
        if (getIsCanLvUpByParts(part, count)) {
            out.emplace(static_cast<int64_t>(part), owned.level + 1);
        }
    }
    return out;
}
