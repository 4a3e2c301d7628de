#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "core/global/TableLink.h"
#include "game/campLand/CampLandMapConst.h"

class PropsVo;
class RewardPackageManager;

// One configured station (a camp_region row). Getters read the row; the lists are built once.
class StationVo : public BaseVo {
public:
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;
    StationVo(int64_t id, cfg::View row);

    int64_t getId() const { return mId; }
    int64_t getCampId() const { return getInt("camp_id"); }
    std::string_view getName() const { return getString("name"); }
    int64_t getScope() const { return getInt("size"); }
    const std::vector<int64_t>& getTypaList() const { return mTypes; }
    // The table has no level column: every station starts at level 1.
    int64_t getLevel() const { return 1; }
    CampLandMapConst::GridPos getSubPostion() const { return mSubPos; }
    const std::vector<CampLandMapConst::GridPos>& getStationPointList() const { return mPoints; }
    int64_t getAreaId() const { return getInt("area"); }
    int64_t getIcon() const { return getInt("icon"); }
    int64_t getValue() const { return getInt("range"); }
    int64_t getMaxValue() const { return getInt("sum_range"); }
    int64_t getLimitStep() const { return getInt("post_id"); }
    const std::vector<int64_t>& getDupIdList() const { return mDupIds; }
    int64_t getCampLevel() const { return getInt("camp_level"); }
    int64_t getFight() const { return getInt("fight"); }
    // 0: no rare yield over the map icon.
    int64_t getShowItemTid() const { return getInt("show_item"); }
    const std::vector<int64_t>& getPreList() const { return mPreIds; }

    // The dungeon award display and the capture award display, asked of the award service on
    // the first call and kept.
    const PropsList& getAwardList(RewardPackageManager& rewards) const;
    const PropsList& getCompleteAwardList(RewardPackageManager& rewards) const;

    // The caller names the own faction (0 without one): the territory sits below the faction.
    bool isSelfCamp(int64_t ownCamp) const { return ownCamp == getCampId(); }

private:

    int64_t mId;
    std::vector<int64_t> mTypes;
    std::vector<int64_t> mDupIds;
    std::vector<int64_t> mPreIds;
    std::vector<CampLandMapConst::GridPos> mPoints;
    CampLandMapConst::GridPos mSubPos;
    std::optional<cfg::TableLink> mShowLink;
    std::optional<cfg::TableLink> mCaptureLink;
    mutable const PropsList* mAwards = nullptr;
    mutable const PropsList* mCompleteAwards = nullptr;
};
