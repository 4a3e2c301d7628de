#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/BaseVo.h"
#include "core/global/TableLink.h"
#include "game/duplicate/model/vo/DupStarVo.h"

class PropsVo;

// One colosseum floor: its row of `dup_arena_config`, keyed by the floor's dungeon id.
class ColosseumFloorBaseVo : public BaseVo {
public:
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;

    ColosseumFloorBaseVo(cfg::View row, int64_t dupId);

    int64_t getDupID() const { return mDupId; }
    int64_t getPreDupID() const { return getInt("pre_dup_id"); }
    int64_t getNextDupID() const { return getInt("next_dup_id"); }
    // The rebirth tier, under both of its names.
    int64_t getType() const { return getInt("trans"); }
    int64_t getZsLv() const { return getInt("trans"); }
    int64_t getFloor() const { return getInt("layers"); }
    int64_t getOpenLv() const { return getInt("level"); }
    int64_t getFight() const { return getInt("fight"); }
    int64_t getBossTid() const { return getInt("boss_tid"); }
    bool getIsDouble() const { return getInt("double_boss") == 1; }
    int64_t getDifficulty() const { return getInt("hard"); }
    const std::vector<int64_t>& getSkillList() const { return mSkills; }
    // The star awards as the row gives them, by star count; none when `awards` is 0.
    const std::map<int64_t, cfg::TableLink>& getAwards() const { return mAwards; }
    const std::map<int, DupStarVo>& getStarDic() const { return mStars; }
    // By star index.
    std::vector<const DupStarVo*> getStarList() const;
    // The award for that many stars, built on first request and the same list afterwards;
    // empty without one.
    const PropsList& getStarAwardList(int64_t stars) const;

private:
    int64_t mDupId;
    std::vector<int64_t> mSkills;
    std::map<int64_t, cfg::TableLink> mAwards;
    std::map<int, DupStarVo> mStars;
    mutable std::map<int64_t, const PropsList*> mAwardLists;
};
