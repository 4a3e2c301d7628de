/*
 * Unpacks one server record into the object and puts its awards in colour order. The configuration
 * pointer is not touched, so `setBaseData` may come before or after.
 */
#include "game/activity/model/vo/FindResourcesVo.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"

std::vector<FindResourcesVo::Award> FindResourcesVo::awardsOf(const ActivityProtocol::pt_lost_and_found& record) {
    std::vector<Award> awards;
    for (const auto& a : record.award_list()) {
        awards.push_back({a.tid(), a.count(), a.color()});
    }
    return awards;
}

void FindResourcesVo::parseMsgData(const ActivityProtocol::pt_lost_and_found& record, int64_t rate) {
    mId = record.id();
    mTimes = record.times();
    mAwards = awardsOf(record);
    // Stable, so equal colours keep the order sent: 2, 5, 2 becomes 5, 2, 2.
    std::stable_sort(mAwards.begin(), mAwards.end(), [](const Award& a, const Award& b) { return a.color > b.color; });
    mDiamond = record.diamond();
    mVoucher = record.yb();
    mActivePoint = record.hyd_left();
    mGainActivePoint = record.hyd_gain();
    mRate = rate;
}
