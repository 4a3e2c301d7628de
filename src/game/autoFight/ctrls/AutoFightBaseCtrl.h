#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "engine/math/Vector3.h"

class Livething;
class SkillBaseVo;
struct DynamicMonsterPointVo;

// The auto-battle strategy of a scene without one of its own, and the base of the others. A
// step approaches the selection in whirlwind state, casts a mage's friendly skill for the
// team, keeps attacking the selected hostile target, otherwise selects the nearest attackable
// monster, and with none walks to the scene's first monster point and meets what comes up
// there. It never casts itself: `USE_SKILL` asks the skill-use loop.
class AutoFightBaseCtrl : public Controller {
public:
    static constexpr std::string_view kModuleName = "AutoFightBaseCtrl";
    // What a search ended in; `Wait` also skips the monster points.
    enum class Search { Found, NotFound, Wait };

    explicit AutoFightBaseCtrl(AppContext& ctx);
    ~AutoFightBaseCtrl() override;

    void listNotification() override;

    virtual void start() {}
    virtual void step();
    virtual void stop();

    virtual bool checkChangeTarget();
    virtual Search findMonster();
    // (true, planar distance) for a monster the search may take, else (false, -1): the
    // conditions and the distance below together.
    std::pair<bool, double> checkCanAttack(const Livething* thing) const;
    // The attack test's distance, or -1 when out of reach.
    virtual double attackDistance(const Livething& thing) const;
    // The point that distance is measured from, in the plane; the search passes over a monster
    // whose squared distance from it cannot beat the nearest so far.
    virtual engine::Vector3 attackDistanceOrigin() const;
    // The attack test's other conditions: alive, shown, not black-listed, hostile, hittable.
    virtual bool attackConditions(const Livething* thing) const;
    virtual void findMonsterPoint();
    void checkMoveToTarget();
    void moveToTarget();
    virtual void startMeet(int64_t monsterTid, double x, double z);
    virtual bool meetCheck();
    void stopMeet();
    int64_t getMeetTargetID() const { return mMeetTargetID; }
    bool isFindTargetBySkillID() const;
    void otherBranch();
    std::optional<int64_t> getSkillID();
    bool checkChangeToFirendTarget(const SkillBaseVo& skill);
    static bool sortMonsterPoint(const DynamicMonsterPointVo& a, const DynamicMonsterPointVo& b);

    bool getIsMeeting() const { return mIsMeeting; }
    int64_t getPreTargetId() const { return mPreTargetId; }
    bool getIsNeedMoveToTarget() const { return mIsNeedMoveToTarget; }

protected:
    // Raises `USE_SKILL` when the fight takes a request now.
    void useSkill(std::optional<int64_t> skillId = std::nullopt);
    // The keep-target check and the search with the points, steps 3 and 4 of a step.
    void fightOrSearch();
    // The kept hostile target: a new one is marked, a stalled monster is given up (false),
    // otherwise it is attacked.
    bool keepTarget(Livething& target);
    int64_t now() const;
    double distanceToRole(const Livething& thing) const;
    // Has a record, lives and is not hidden.
    static bool isLivingShown(const Livething* thing);
    // Ends meeting, stops the walk and selects what was met.
    void meet(Livething& thing);

    int64_t mPreTargetId = 0;
    int64_t mPreTargetHp = 0;
    int64_t mPreTargetCheckTime = 0;
    bool mIsNeedMoveToTarget = false;
    // The client id of the target the approach last walked toward.
    std::optional<int64_t> mLastMoveTarget;
    TimerHandle mMeetTimeId;
    int64_t mMeetTargetID = 0;
    bool mIsMeeting = false;
    double mMovePosX = 0;
    double mMovePosY = 0;

private:
    void onWhirlWindStateChange(bool on);

    // Read once per search instead of once per monster.
    struct SearchFacts {
        engine::Vector3 from;
        double checkDis = 0;
    };
    mutable std::optional<SearchFacts> mSearchFacts;
};
