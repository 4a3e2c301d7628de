#pragma once
#include <cstdint>
#include <string>

namespace CampMineProtocol {
class pt_camp_mine_log;
}

// One entry of the mine log (a robbery of the player, a rob by him, a take-back, ...), as the
// server's log record fills it. A record whose id is known again refills the same entry.
class CampMineLogVo {
public:
    void parseMsgData(const CampMineProtocol::pt_camp_mine_log& record);

    int64_t getId() const { return mId; }
    // The pickaxe type of the dig concerned.
    int getMineType() const { return mMineType; }
    // `CampConst::MineLogType`.
    int getLogType() const { return mLogType; }
    const std::string& getPlayerName() const { return mPlayerName; }
    const std::string& getHelperName() const { return mHelperName; }
    // The other party's combat power, shortened for display.
    std::string getPlayerFight() const;
    int64_t getPlayerFightValue() const { return mPlayerFight; }
    int getPlayerZsLv() const { return mPlayerZsLv; }
    int getPlayerCamp() const { return mPlayerCamp; }
    int64_t getTime() const { return mTime; }

private:
    int64_t mId = 0;
    int mMineType = 0;
    int mLogType = 0;
    std::string mPlayerName;
    std::string mHelperName;
    int64_t mPlayerFight = 0;
    int mPlayerZsLv = 0;
    int mPlayerCamp = 0;
    int64_t mTime = 0;
};
