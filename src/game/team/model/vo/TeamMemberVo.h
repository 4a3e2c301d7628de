#pragma once
#include <cstdint>

// A member of the player's team as far as the member displays read it: the id and the ground
// position (x and z of the scene).
class TeamMemberVo {
public:
    TeamMemberVo(int64_t id, double posX, double posY) : mId(id), mPosX(posX), mPosY(posY) {}

    int64_t getId() const { return mId; }
    double getPosX() const { return mPosX; }
    double getPosY() const { return mPosY; }

private:
    int64_t mId;
    double mPosX;
    double mPosY;
};
