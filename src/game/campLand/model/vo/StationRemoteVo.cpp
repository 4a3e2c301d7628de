/*
 * Copies server records into a station's state and into a claimable award. Base fields and detail
 * lists come through separate calls, and neither call touches the other's fields or the maximum
 * value.
 */
#include "game/campLand/model/vo/StationRemoteVo.h"

#include "CampLandProtocol.pb.h"

void StationRemoteVo::parseBaseMsg(const CampLandProtocol::pt_camp_land& record) {
    mId = record.station_id();
    mCampId = record.camp_id();
    mLevel = record.lvl();
    mValue = record.value();
}

void StationRemoteVo::setDetail(std::set<int64_t> posts, std::vector<Process> processes,
                                std::vector<ItemCount> awards, int64_t ownRoleId) {
    mPosts = std::move(posts);
    mProcesses = std::move(processes);
    mCastAwards = std::move(awards);
    // An entry of an earlier list no longer stands once the player drops out of the ranking.
    mMyRank.reset();
    // The rank is the entry's place in the list: the own player at index 2 gets rank 3.
    for (size_t i = 0; i < mProcesses.size(); ++i) {
        if (mProcesses[i].playerId == ownRoleId) {
            mMyRank = RankData{mProcesses[i], int64_t(i + 1)};
        }
    }
}

void StationAwardRemoteVo::parseServermsg(const CampLandProtocol::pt_camp_land_award& record) {
    mStationId = record.land_id();
    mStationName = record.land_name();
    // Emptied first, so that parsing again does not append to the earlier awards.
    mAwards.clear();
    for (const auto& a : record.award_list()) {
        mAwards.push_back({a.tid(), a.count()});
    }
    mProcess = record.process();
    mRank = record.rank();
    mState = record.state();
}
