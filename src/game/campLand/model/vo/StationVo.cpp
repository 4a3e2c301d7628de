/*
 * Reads a station row's lists, tile positions and two award links once at construction. Each link
 * is resolved through the award service only when its display is first asked for.
 */
#include "game/campLand/model/vo/StationVo.h"

#include "game/reward/model/RewardPackageManager.h"

#include "game/campLand/model/vo/StationTiles.h"

namespace {

using StationTiles::ints;

} // namespace

// The base takes the row first, so the lists are read back through this->row() and not from the
// moved-from parameter.
StationVo::StationVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mTypes(ints(this->row(), "type")),
      mDupIds(ints(this->row(), "dup_id")), mPreIds(ints(this->row(), "pre_ids")),
      mSubPos{int32_t(getInt("subPosX")), int32_t(getInt("subPosY"))},
      mShowLink(cfg::readTableLink(this->row().getTable("camp_region_show"))),
      mCaptureLink(cfg::readTableLink(this->row().getTable("capture_award"))) {
    StationTiles::forEach(this->row().getTable("pos"), [this](const cfg::View& tile) {
        mPoints.push_back({int32_t(tile.getInt("posX")), int32_t(tile.getInt("posY"))});
    });
}

namespace {
// A station without a link shows no awards.
const StationVo::PropsList& linked(RewardPackageManager& rewards, const std::optional<cfg::TableLink>& link) {
    // Static, because callers keep a pointer to the returned list.
    static const StationVo::PropsList kNone;
    return link ? rewards.getPropsVoListById(*link) : kNone;
}
} // namespace

const StationVo::PropsList& StationVo::getAwardList(RewardPackageManager& rewards) const {
    // Only a pointer is kept, so the list must stay where it is while this station is in use. A
    // missing link is remembered too, as the empty list.
    if (!mAwards) {
        mAwards = &linked(rewards, mShowLink);
    }
    return *mAwards;
}

const StationVo::PropsList& StationVo::getCompleteAwardList(RewardPackageManager& rewards) const {
    if (!mCompleteAwards) {
        mCompleteAwards = &linked(rewards, mCaptureLink);
    }
    return *mCompleteAwards;
}
