/*
 * Holds one tower floor: the star conditions are built once from the config row, while their marks
 * and the star count change with each server report. mStarMask decides which levels exist, and the
 * star getters go by it. Award lists are built on first request from the row and
 * RewardPackageManager, then kept as long as the object lives.
 */
#include "game/dup/tower/model/vo/TowerVo.h"

#include "TowerProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"

// The parameter is moved into BaseVo first, so floor and stars are read through this->row(); the
// bare name would mean the moved-from parameter.
TowerVo::TowerVo(cfg::View row, int64_t dupId)
    : BaseVo(std::move(row)), mDupId(dupId), mFloor(this->row().getInt("floor")) {
    const cfg::View stars = this->row().getTable("stars");
    if (!stars) {
        return;
    }
    for (int level = 1; level <= kStarLevels; ++level) {
        const cfg::View star = stars.getTable(int64_t(level));
        if (!star) {
            continue;
        }
        DupStarVo& vo = mStars[size_t(level - 1)];
        vo.setStarType(level);
        vo.parseArgs(level, star);
        // A row with levels 1 and 3 sets bits 0 and 2, so the mask is 5 and getStar(2) gives null.
        mStarMask |= 1u << (level - 1);
    }
}

bool TowerVo::hasStar(int level) const {
    return level >= 1 && level <= kStarLevels && (mStarMask & (1u << (level - 1))) != 0;
}

const DupStarVo* TowerVo::getStar(int level) const { return hasStar(level) ? &mStars[size_t(level - 1)] : nullptr; }

void TowerVo::resetServerTowerInfo() {
    mStarNum = 0;
    for (DupStarVo& star : mStars) {
        star.setOpen(false);
    }
}

void TowerVo::parseServerTowerInfo(const StarList& starList) {
    mStarNum = 0;
    for (const TowerProtocol::pt_tower_star& s : starList) {
        const bool met = s.state() == 1;
        if (hasStar(int(s.type()))) {
            mStars[size_t(s.type() - 1)].setOpen(met);
        }
        // Counted outside the hasStar check: a met record for a level the row lacks still raises
        // the star number.
        if (met) {
            ++mStarNum;
        }
    }
}

std::map<int, const DupStarVo*> TowerVo::getStarDic() const {
    std::map<int, const DupStarVo*> dic;
    for (int level = 1; level <= kStarLevels; ++level) {
        if (const DupStarVo* star = getStar(level)) {
            dic.emplace(level, star);
        }
    }
    return dic;
}

std::vector<const DupStarVo*> TowerVo::getStarList() const {
    std::vector<const DupStarVo*> list;
    list.reserve(kStarLevels);
    for (int level = 1; level <= kStarLevels; ++level) {
        if (const DupStarVo* star = getStar(level)) {
            list.push_back(star);
        }
    }
    return list;
}

const TowerVo::PropsList& TowerVo::getAwardList(int64_t starCount) const {
    if (!mAwardsBuilt) {
        mAwardsBuilt = true;
        // `awards` is 0 on a floor without awards.
        const cfg::Value* raw = row().get("awards");
        const cfg::View awards = raw && raw->isTable() ? row().getTable("awards") : cfg::View();
        const size_t count = awards ? awards.size() : 0;
        auto& packages = AppContext::current().modules().get<RewardPackageManager>();
        for (size_t i = 1; i <= count; ++i) {
            const cfg::View entry = awards.getTable(int64_t(i));
            const int64_t stars = entry.getInt(1);
            // An entry holds star count, package id and an optional multiple. Without the third
            // field items keep their count; a multiple of 2 turns a count of 5 into 10. Entries
            // with the same star count add to one list.
            const int64_t multiple = entry.get(int64_t(3)) ? entry.getInt(3) : 1;
            PropsList& list = mAwards[stars];
            for (const auto& item : packages.getPropsVoListById(entry.getInt(2))) {
                if (multiple == 1) {
                    list.push_back(item);
                    continue;
                }
                // The package's own list is shared: the multiplied item is a copy.
                auto copy = item->clone();
                copy->setCount(item->getCount() * multiple);
                list.push_back(std::move(copy));
            }
        }
    }
    static const PropsList kNone;
    auto it = mAwards.find(starCount);
    return it == mAwards.end() ? kNone : it->second;
}
