/*
 * Parses a mine type's three award tables into maps from level to award list, once at
 * construction. The getters share one lookup, which uses the given level or else the role's
 * current one.
 */
#include "game/camp/model/vo/CampMineVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"

// The parameter has been moved into the base, so the tables are read through this->row().
CampMineVo::CampMineVo(int type, cfg::View row)
    : BaseVo(std::move(row)), mType(type), mDigAwards(parseAwards(this->row().getTable("harvest"))),
      mLootAwards(parseAwards(this->row().getTable("rob"))), mBeLootAwards(parseAwards(this->row().getTable("get"))) {}

CampMineVo::ByLevel CampMineVo::parseAwards(const cfg::View& byLevel) {
    ByLevel lists;
    if (!byLevel) {
        return lists;
    }
    // Levels 0 to 6 make a keyed map; levels from 1 alone would read as a list.
    std::vector<int64_t> levels;
    // For a list the positions are the levels: three entries give 1, 2 and 3.
    if (byLevel.isList()) {
        for (size_t i = 1; i <= byLevel.size(); ++i) {
            levels.push_back(static_cast<int64_t>(i));
        }
    } else {
        for (const cfg::IntEntry& entry : byLevel.table()->intEntries()) {
            levels.push_back(entry.key);
        }
    }
    for (int64_t key : levels) {
        const cfg::View level = byLevel.getTable(key);
        const cfg::View awards = level ? level.getTable("ore_awards") : cfg::View();
        // Created before the awards check, so a configured level without awards yields an empty
        // list, not a null pointer.
        AwardList& list = lists[static_cast<int>(key)];
        if (!awards) {
            continue;
        }
        for (size_t i = 1; i <= awards.size(); ++i) {
            const cfg::View award = awards.getTable(static_cast<int64_t>(i));
            if (award) {
                list.emplace_back(award.getInt("tid"), award.getInt("num"));
            }
        }
    }
    return lists;
}

const CampMineVo::AwardList* CampMineVo::find(const ByLevel& lists, std::optional<int> zsLv) {
    const int level = zsLv ? *zsLv
                           : static_cast<int>(AppContext::current()
                                                  .modules()
                                                  .get<RoleManager>()
                                                  .getRoleBaseVo()
                                                  .getZhuanShengLevel());
    auto it = lists.find(level);
    // No fallback to a neighbouring level: with 0 to 6 configured, 7 gives null, which callers
    // must check. Otherwise the pointer refers into this object's own map and must not outlive it.
    return it == lists.end() ? nullptr : &it->second;
}

const CampMineVo::AwardList* CampMineVo::getDigAwardList(std::optional<int> zsLv) const {
    return find(mDigAwards, zsLv);
}
const CampMineVo::AwardList* CampMineVo::getLootAwardList(std::optional<int> zsLv) const {
    return find(mLootAwards, zsLv);
}
const CampMineVo::AwardList* CampMineVo::getBeLootAwardList(std::optional<int> zsLv) const {
    return find(mBeLootAwards, zsLv);
}
