/*
 * Keeps the server's view of a station and of a claimable station award. A station is filled in
 * stages: the base message sets faction, level and value, the detail message replaces the lists,
 * and the maximum value is set on its own. Optional members tell data that has not come yet from
 * data that came empty.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/campLand/model/vo/ItemCount.h"

namespace CampLandProtocol {
class pt_camp_land;
class pt_camp_land_process;
class pt_camp_land_award;
} // namespace CampLandProtocol

// The server's state of one station, updated in place.
class StationRemoteVo {
public:
    // One entry of the ranking; its place is not stored here but follows from the order of the
    // list.
    struct Process {
        std::string name;
        int64_t process = 0;
        int64_t playerId = 0;
    };
    // A copy of the player's own entry with its 1-based place, so it does not point into the
    // process list.
    struct RankData {
        Process data;
        int64_t rank = 0;
    };

    StationRemoteVo() = default;
    // Until a base message comes, such a station has level 1, value 0 and faction 0.
    explicit StationRemoteVo(int64_t id) : mId(id) {}

    void parseBaseMsg(const CampLandProtocol::pt_camp_land& record);
    // The detail's four lists; the log is not kept. The own entry is that of this list only.
    template <class PostList, class LogList, class ProcessList, class AwardList>
    void parseDetailMsg(const PostList& posts, const LogList&, const ProcessList& processes,
                        const AwardList& awards, int64_t ownRoleId) {
        // The set drops duplicate posts and orders them by id.
        std::set<int64_t> postSet(posts.begin(), posts.end());
        std::vector<Process> list;
        for (const auto& p : processes) {
            list.push_back({p.name(), p.process(), p.player_id()});
        }
        std::vector<ItemCount> awardList;
        for (const auto& a : awards) {
            awardList.push_back({a.tid(), a.count()});
        }
        // The template only converts the message lists to plain types; storing them and finding
        // the own entry is left to the ordinary method.
        setDetail(std::move(postSet), std::move(list), std::move(awardList), ownRoleId);
    }
    // Replaces all three lists, even by empty ones, and looks for the own entry afresh.
    void setDetail(std::set<int64_t> posts, std::vector<Process> processes, std::vector<ItemCount> awards,
                   int64_t ownRoleId);
    void setMaxValue(int64_t value) { mMaxValue = value; }

    int64_t getId() const { return mId; }
    int64_t getCampId() const { return mCampId; }
    int64_t getLevel() const { return mLevel; }
    int64_t getValue() const { return mValue; }
    std::optional<int64_t> getMaxValue() const { return mMaxValue; }
    const std::set<int64_t>& getPosts() const { return mPosts; }
    const std::vector<Process>& getProcessList() const { return mProcesses; }
    const std::optional<RankData>& getMyRankData() const { return mMyRank; }
    const std::optional<std::vector<ItemCount>>& getCastAwardList() const { return mCastAwards; }

private:
    int64_t mId = 0;
    int64_t mCampId = 0;
    int64_t mLevel = 1;
    int64_t mValue = 0;
    // Unset until setMaxValue is called; no message parsed here fills it.
    std::optional<int64_t> mMaxValue;
    std::set<int64_t> mPosts;
    std::vector<Process> mProcesses;
    // Empty when the own player is not in the latest process list.
    std::optional<RankData> mMyRank;
    // Unset before the first detail; an empty list means that a detail came without awards.
    std::optional<std::vector<ItemCount>> mCastAwards;
};

// One station-clear award the player may claim.
class StationAwardRemoteVo {
public:
    void parseServermsg(const CampLandProtocol::pt_camp_land_award& record);

    int64_t getStationId() const { return mStationId; }
    const std::string& getStationName() const { return mStationName; }
    const std::vector<ItemCount>& getAwardList() const { return mAwards; }
    int64_t getProcess() const { return mProcess; }
    int64_t getRank() const { return mRank; }
    bool isCanGetAward() const { return mState == 0; }

private:
    int64_t mStationId = 0;
    std::string mStationName;
    std::vector<ItemCount> mAwards;
    int64_t mProcess = 0;
    int64_t mRank = 0;
    int64_t mState = 0;
};
