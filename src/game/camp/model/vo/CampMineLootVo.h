#pragma once
#include <cstdint>
#include <string>

namespace CampMineProtocol {
class pt_camp_mine_loot;
}

// One mine of the rob list; the player's own mine may be among them. A plain value: the mine
// window keeps the list it was handed.
class CampMineLootVo {
public:
    void parseMsgData(const CampMineProtocol::pt_camp_mine_loot& record);

    // The mine id, sent back when robbing.
    int64_t getId() const { return mId; }
    int64_t getPlayerId() const { return mPlayerId; }
    int getCareer() const { return mCareer; }
    const std::string& getName() const { return mName; }
    int getLv() const { return mLv; }
    int64_t getFight() const { return mFight; }
    int getCamp() const { return mCamp; }
    int getMineType() const { return mMineType; }
    int getZsLv() const { return mZsLv; }

private:
    int64_t mId = 0;
    int64_t mPlayerId = 0;
    int mCareer = 0;
    std::string mName;
    int mLv = 0;
    int64_t mFight = 0;
    int mCamp = 0;
    int mMineType = 0;
    int mZsLv = 0;
};
