#pragma once
#include <cstdint>
#include <string>

#include "game/scene/vo/PlayerLivethingVo.h"

namespace pt {
class pt_friend;
}

// A player of the friend lists, filled from the server's friend record. It answers under the
// names a team member answers to as well, so that it can stand where one is expected.
class FriendVo : public PlayerLivethingVo {
public:
    FriendVo() = default;

    // Every field of the record; the faction goes to both faction fields of the base, as the
    // chat's partner records and the role's own record keep it.
    void parseMsgVo(const pt::pt_friend& record);

    int64_t getPlayerID() const { return getID(); }
    const std::string& getPlayerName() const { return getName(); }
    int64_t getCampNoble() const { return mCampNoble; }
    void setCampNoble(int64_t noble) { mCampNoble = noble; }
    // Epoch seconds of the last logout.
    int64_t getOfflineTime() const { return mOfflineTime; }
    void setOfflineTime(int64_t time) { mOfflineTime = time; }
    int64_t getTeamId() const { return mTeamId; }
    void setTeamId(int64_t id) { mTeamId = id; }
    void setFaction(int64_t camp) {
        setCamp(camp);
        setCampId(camp);
    }

private:
    int64_t mCampNoble = 0;
    int64_t mOfflineTime = 0;
    int64_t mTeamId = 0;
};
