#pragma once
#include <cstdint>

// A player's place on a map: who (a visitor 1, a crew member 2, an enemy 3) and where (world x
// and z).
class MiniMapPlayerPosVo {
public:
    void init() {
        mPlayerId = 0;
        mPlayerType = 0;
        mPosX = 0;
        mPosY = 0;
    }
    int64_t getPlayerId() const { return mPlayerId; }
    void setPlayerId(int64_t id) { mPlayerId = id; }
    int64_t getPlayerType() const { return mPlayerType; }
    void setPlayerType(int64_t type) { mPlayerType = type; }
    double getPosX() const { return mPosX; }
    void setPosX(double x) { mPosX = x; }
    double getPosY() const { return mPosY; }
    void setPosY(double y) { mPosY = y; }

private:
    int64_t mPlayerId = 0;
    int64_t mPlayerType = 0;
    double mPosX = 0;
    double mPosY = 0;
};
