#include "game/campLand/model/vo/StationVo.h"

#include "game/reward/model/RewardPackageManager.h"

namespace {

std::vector<int64_t> idList(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> ids;
    const cfg::View list = row.getTable(field);
    for (size_t i = 1; list && i <= list.size(); ++i) {
        ids.push_back(list.getInt(int64_t(i)));
    }
    return ids;
}

} // namespace

StationVo::StationVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mTypes(idList(this->row(), "type")),
      mDupIds(idList(this->row(), "dup_id")), mPreIds(idList(this->row(), "pre_ids")),
      mSubPos{int32_t(getInt("subPosX")), int32_t(getInt("subPosY"))},
      mShowLink(link(this->row(), "camp_region_show")), mCaptureLink(link(this->row(), "capture_award")) {
    const cfg::View pos = this->row().getTable("pos");
    auto add = [&](int64_t key) {
        const cfg::View tile = pos.getTable(key);
        mPoints.push_back({int32_t(tile.getInt("posX")), int32_t(tile.getInt("posY"))});
    };
    // Tile numbers run through the whole table, so only the first row reads as a list.
    if (pos && pos.isList()) {
        for (size_t i = 1; i <= pos.size(); ++i) {
            add(int64_t(i));
        }
    } else if (pos) {
        for (const auto& entry : pos.table()->intEntries()) {
            add(entry.key);
        }
    }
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
