#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The monsters an auto-battle request wants: any monster, one template, or any template of a
// list.
class MonsterTid {
public:
    // Any monster.
    MonsterTid() = default;
    // One template; 0 stands for any monster.
    MonsterTid(int64_t tid) { // NOLINT: a template id converts, as requesters write it
        if (tid != 0) {
            mTids.push_back(tid);
        }
        mIsList = false;
    }
    static MonsterTid list(std::vector<int64_t> tids) {
        MonsterTid m;
        m.mTids = std::move(tids);
        m.mIsList = true;
        return m;
    }

    bool isAny() const { return !mIsList && mTids.empty(); }
    bool isList() const { return mIsList; }
    // The template of a single-template request; 0 for any monster or a list.
    int64_t single() const { return !mIsList && !mTids.empty() ? mTids.front() : 0; }
    const std::vector<int64_t>& tids() const { return mTids; }

    // Whether a monster of that template is wanted.
    bool matches(int64_t tid) const { return isAny() || contains(tid); }
    // Whether the request names that template: equal to its one template (any monster names
    // 0), or held by its list.
    bool names(int64_t tid) const { return isAny() ? tid == 0 : contains(tid); }

    bool operator==(const MonsterTid&) const = default;

private:
    bool contains(int64_t tid) const { return std::find(mTids.begin(), mTids.end(), tid) != mTids.end(); }

    std::vector<int64_t> mTids;
    bool mIsList = false;
};

// What a requester asks of auto-battle: the monsters wanted and the point to travel to.
struct AutoFightVo {
    MonsterTid monsterTid;
    // The scene of the point.
    int64_t sceneTid = 0;
    // x and z of the point.
    double xPos = 0;
    double yPos = 0;
    // Fighting begins as soon as a wanted monster is near, before the point is reached.
    bool isMeetFight = false;
    bool isSprintMove = false;
    // Travel may use teleport circles to reach the point's scene.
    bool useTransfer = true;
    // When it may, it first walks to the circle nearest to the player.
    bool needMoveNearTransfer = false;
    bool needRideHorse = false;
};
