#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/duplicate/model/vo/DupStarVo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace TowerProtocol {
class pt_tower_star;
}
class PropsVo;

// One floor of the trial tower: its row of `dup_tower_config` and the stars the server last
// reported for it.
class TowerVo : public BaseVo {
public:
    using StarList = google::protobuf::RepeatedPtrField<TowerProtocol::pt_tower_star>;
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;

    // Copies the row's fields and builds one star condition per `stars` entry.
    TowerVo(cfg::View row, int64_t dupId);

    // Star count 0, every condition not met.
    void resetServerTowerInfo();
    // The count from the server's star records; conditions the list omits keep their mark.
    void parseServerTowerInfo(const StarList& starList);
    // The items of the award for that star count (built on first request), or an empty list.
    const PropsList& getAwardList(int64_t starCount) const;

    int64_t getFloor() const { return mFloor; }
    int64_t getDupID() const { return mDupId; }
    int64_t getNextDupID() const { return getInt("next_dup_id"); }
    int64_t getBossTid() const { return getInt("bossTid"); }
    int64_t getFightNum() const { return getInt("fight"); }
    bool isSuper() const { return getInt("better_awards_tag") == 1; }
    int64_t getRecommendType() const { return getInt("recommend_type"); }
    int64_t getRecommendValue() const { return getInt("val"); }
    int64_t getAccessId() const { return getInt("access_id"); }
    // The number of conditions last reported met (0 at start).
    int64_t getStarNum() const { return mStarNum; }
    // The condition of a star level (1 to 3), or null.
    const DupStarVo* getStar(int level) const;
    // The conditions by star level, made on each call.
    std::map<int, const DupStarVo*> getStarDic() const;
    // The conditions by ascending star level.
    std::vector<const DupStarVo*> getStarList() const;

private:
    static constexpr int kStarLevels = 3;
    bool hasStar(int level) const;

    int64_t mDupId;
    int64_t mFloor;
    int64_t mStarNum = 0;
    // By level - 1; a level the row lacks has its bit clear.
    std::array<DupStarVo, kStarLevels> mStars;
    unsigned mStarMask = 0;
    mutable bool mAwardsBuilt = false;
    mutable std::map<int64_t, PropsList> mAwards;
};
