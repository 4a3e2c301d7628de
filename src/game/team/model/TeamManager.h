#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/team/TeamConsts.h"

class PlayerLivethingVo;

// The team service, as far as others read it so far: the ids of the teammates, set by the team
// feature (none until it does).
class TeamManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TeamManager";
    struct LocalEvent {
        // The recent-teammate list changed.
        static constexpr EventName<> TEAMMATE_TOTAL_LIST_CHANGE{"TEAMMATE_TOTAL_LIST_CHANGE"};
        // The online states of the recent teammates arrived.
        static constexpr EventName<> TEAMMATE_ONLINE_STATE_CHANGE{"TEAMMATE_ONLINE_STATE_CHANGE"};
        // Time for the member displays to look at how far the members stand from the boss.
        static constexpr EventName<> MEMBER_POS_CHECK{"MEMBER_POS_CHECK"};
        // The player's team changed (made, joined, left or its members).
        static constexpr EventName<> TEAM_INFO_CHANGE{"TEAM_INFO_CHANGE"};
    };
    explicit TeamManager(AppContext& ctx) : Model(ctx) {}

    // The record of a current or recent teammate, or null.
    std::shared_ptr<PlayerLivethingVo> getTeammateTotalDataById(int64_t /*playerId*/) const { return nullptr; }
    // The current and recent teammates; none until the team feature keeps them.
    std::vector<std::shared_ptr<PlayerLivethingVo>> getTeammateTotalList() const { return {}; }

    // The server ids of the teammates, the own role left out, in team order.
    const std::vector<int64_t>& getMemberIdListExcludeMyself() const { return mMemberIds; }
    void setMemberIdListExcludeMyself(std::vector<int64_t> ids) { mMemberIds = std::move(ids); }
    // Whether the team has a member besides the player.
    bool hasOtherMember() const { return !mMemberIds.empty(); }
    // Whether the player is one of the teammates; false while no team is kept.
    bool checkPlayerIsTeammateByPlayerID(int64_t playerId) const {
        return std::find(mMemberIds.begin(), mMemberIds.end(), playerId) != mMemberIds.end();
    }
    // Whether the own role leads its team; the team feature sets it.
    bool getSelfIsCaptain() const { return mSelfIsCaptain; }
    void setSelfIsCaptain(bool on) { mSelfIsCaptain = on; }
    // Whether the player's team has no free place; the team feature sets it.
    bool getTeamIsFull() const { return mTeamIsFull; }
    void setTeamIsFull(bool on) { mTeamIsFull = on; }
    // The mission of the player's team; the team feature sets it.
    TeamConsts::MissionType getMission() const { return mMission; }
    void setMission(TeamConsts::MissionType mission) { mMission = mission; }
    void reset() override {
        mMemberIds.clear();
        mSelfIsCaptain = false;
        mTeamIsFull = false;
        mMission = TeamConsts::MissionType::None;
    }

private:
    std::vector<int64_t> mMemberIds;
    bool mSelfIsCaptain = false;
    bool mTeamIsFull = false;
    TeamConsts::MissionType mMission = TeamConsts::MissionType::None;
};
