#include "game/campLand/model/vo/StationVo.h"

#include "game/reward/model/RewardPackageManager.h"

#include "game/campLand/model/vo/StationTiles.h"

namespace {

using StationTiles::ints;

} // namespace

StationVo::StationVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mTypes(ints(this->row(), "type")),
      mDupIds(ints(this->row(), "dup_id")), mPreIds(ints(this->row(), "pre_ids")),
      mSubPos{int32_t(getInt("subPosX")), int32_t(getInt("subPosY"))},
      mShowLink(link(this->row(), "camp_region_show")), mCaptureLink(link(this->row(), "capture_award")) {
    StationTiles::forEach(this->row().getTable("pos"), [this](const cfg::View& tile) {
        mPoints.push_back({int32_t(tile.getInt("posX")), int32_t(tile.getInt("posY"))});
    });
}

StationVo::Link StationVo::link(const cfg::View& row, std::string_view field) {
    const cfg::View pair = row.getTable(field);
    if (!pair || pair.size() < 2) {
        return {};
    }
    return {pair.getString(1), pair.getInt(2)};
}

const StationVo::PropsList& StationVo::getAwardList(RewardPackageManager& rewards) const {
    if (!mAwards) {
        mAwards = &rewards.getPropsVoListById(mShowLink.table, mShowLink.rowId);
    }
    return *mAwards;
}

const StationVo::PropsList& StationVo::getCompleteAwardList(RewardPackageManager& rewards) const {
    if (!mCompleteAwards) {
        mCompleteAwards = &rewards.getPropsVoListById(mCaptureLink.table, mCaptureLink.rowId);
    }
    return *mCompleteAwards;
}
