#pragma once
#include <cstdint>
#include <string>

// What the server sends of one damage-rank line.
struct CampBossHurtRecord {
    int64_t rank = 0;
    int64_t playerId = 0;
    std::string playerName;
    int64_t hurt = 0;
};

// One line of the faction boss's damage ranking; rank 1 dealt the most.
class CampBossHurtVo {
public:
    CampBossHurtVo() = default;
    explicit CampBossHurtVo(const CampBossHurtRecord& record) { parseServierMsg(record); }

    void parseServierMsg(const CampBossHurtRecord& record) {
        mRank = record.rank;
        mPlayerId = record.playerId;
        mPlayName = record.playerName;
        mHurt = record.hurt;
    }
    int64_t getRank() const { return mRank; }
    int64_t getPlayerId() const { return mPlayerId; }
    const std::string& getPlayName() const { return mPlayName; }
    int64_t getHurt() const { return mHurt; }

private:
    int64_t mRank = 0;
    int64_t mPlayerId = 0;
    std::string mPlayName;
    int64_t mHurt = 0;
};
