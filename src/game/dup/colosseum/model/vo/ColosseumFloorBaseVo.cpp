/*
 * Unpacks the nested parts of a floor's config row once, in the constructor, into skills, award
 * links and star conditions; plain fields are read from the row on demand. Award links are turned
 * into item lists only when getStarAwardList first asks for them, and the outcome is remembered
 * per star count.
 */
#include "game/dup/colosseum/model/vo/ColosseumFloorBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"

ColosseumFloorBaseVo::ColosseumFloorBaseVo(cfg::View row, int64_t dupId) : BaseVo(std::move(row)), mDupId(dupId) {
    const cfg::View& r = this->row();
    if (const cfg::View skills = r.getTable("skill_list")) {
        // Config lists count from 1, so the loop runs up to and including size().
        for (size_t i = 1; i <= skills.size(); ++i) {
            mSkills.push_back(skills.getInt(int64_t(i)));
        }
    }
    // `awards` is 0 on a floor without awards.
    const cfg::Value* raw = r.get("awards");
    if (raw && raw->isTable()) {
        const cfg::View awards = r.getTable("awards");
        for (size_t i = 1; i <= awards.size(); ++i) {
            const cfg::View entry = awards.getTable(int64_t(i));
            // A star award is a row of an award show table.
            if (auto link = cfg::readTableLink(entry.getTable(int64_t(2)))) {
                // Field 1 of an entry is the star count and field 2 the link, so an entry with 2
                // in front is filed under 2. A repeated count replaces the earlier link.
                mAwards[entry.getInt(1)] = std::move(*link);
            }
        }
    }
    if (const cfg::View stars = r.getTable("stars")) {
        for (int index = 1; index <= 3; ++index) {
            const cfg::View star = stars.getTable(int64_t(index));
            // A missing star is left out, so mStars can hold fewer than three entries.
            if (!star) {
                continue;
            }
            DupStarVo& vo = mStars[index];
            vo.setStarType(index);
            vo.parseDesc(index, star);
        }
    }
}

// The order comes from the map's ascending keys. The pointers lead into this floor's own map and
// are valid only as long as it is.
std::vector<const DupStarVo*> ColosseumFloorBaseVo::getStarList() const {
    std::vector<const DupStarVo*> list;
    list.reserve(mStars.size());
    for (const auto& [index, star] : mStars) {
        list.push_back(&star);
    }
    return list;
}

const ColosseumFloorBaseVo::PropsList& ColosseumFloorBaseVo::getStarAwardList(int64_t stars) const {
    static const PropsList kNone;
    auto it = mAwardLists.find(stars);
    // A star count without an award is remembered too, as a pointer to the shared empty list, so
    // the stored pointer is never null.
    if (it == mAwardLists.end()) {
        auto ref = mAwards.find(stars);
        const PropsList* list = &kNone;
        if (ref != mAwards.end()) {
            // The award service keeps its lists for the context's life.
            list = &AppContext::current().modules().get<RewardPackageManager>().getPropsVoListById(ref->second);
        }
        it = mAwardLists.emplace(stars, list).first;
    }
    return *it->second;
}
