#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

// One boss of a boss mode's table: its template, floor and position.
class BossBaseVo {
public:
    BossBaseVo(int64_t bossTid, int floor, engine::Vector3 pos, int64_t sceneTid = 0)
        : mBossTid(bossTid), mFloor(floor), mPos(pos), mSceneTid(sceneTid) {}

    int64_t getBossTid() const { return mBossTid; }
    int getFloor() const { return mFloor; }
    // x and z are the ground position.
    const engine::Vector3& getPos() const { return mPos; }
    // The scene the boss lives in.
    int64_t getSceneTid() const { return mSceneTid; }

private:
    int64_t mBossTid;
    int mFloor;
    engine::Vector3 mPos;
    int64_t mSceneTid;
};
