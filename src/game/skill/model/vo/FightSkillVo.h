#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/skill/SkillConst.h"

// A skill's fight record: its reach and area, how many it strikes, and its times in ms.
class FightSkillVo {
public:
    struct Data {
        int64_t tid = 0;
        std::string name;
        SkillConst::SkillType type = SkillConst::SkillType::Normal;
        double distance = 0;
        SkillConst::AreaType areaType = SkillConst::AreaType::Circle;
        double radius = 0;
        SkillConst::CalcCenterType center = SkillConst::CalcCenterType::Caster;
        SkillConst::ArmorChangeCalcType armorChangeCalcType = SkillConst::ArmorChangeCalcType::None;
        // The check ranges: empty, or the outer range first and the inner second.
        std::vector<double> scoutDisData;
        // The caster moves; it goes to its target; its move ignores obstacles.
        bool moveAble = false;
        bool needToMoveTarget = false;
        bool moveAndIgnoreObstacles = false;
        // Above 0: the skill knocks back or flings; the fling's strength and table row.
        int backType = 0;
        double hitFlyRatio = 0;
        int hitFlyType = 0;
        // The most targets struck.
        int count = 1;
        int64_t poseTime = 0;
        int64_t lockTime = 0;
        int64_t continueTime = 0;
        // The same times while the caster rides.
        int64_t horsePoseTime = 0;
        int64_t horseLockTime = 0;
        int64_t horseContinueTime = 0;
        // When the skill's settlement starts and how far apart its settlements come.
        int64_t calcStartTime = 0;
        int64_t calcDelay = 0;
        // The caster enters its attack action for the skill.
        bool needPlayAttackAction = true;
        bool needGetTargetList = false;
        SkillConst::ResultType resultType = SkillConst::ResultType::None;
    };

    explicit FightSkillVo(Data data) : mD(std::move(data)) {}

    int64_t getTid() const { return mD.tid; }
    const std::string& getName() const { return mD.name; }
    SkillConst::SkillType getType() const { return mD.type; }
    double getDistance() const { return mD.distance; }
    SkillConst::AreaType getAreaType() const { return mD.areaType; }
    SkillConst::AreaType getRange() const { return mD.areaType; }
    double getRadius() const { return mD.radius; }
    SkillConst::CalcCenterType getCenter() const { return mD.center; }
    SkillConst::ArmorChangeCalcType getArmorChangeCalcType() const { return mD.armorChangeCalcType; }
    const std::vector<double>& getScoutDisData() const { return mD.scoutDisData; }
    bool getMoveAble() const { return mD.moveAble; }
    bool needToMoveTarget() const { return mD.needToMoveTarget; }
    bool isMoveAndIgnoreObstacles() const { return mD.moveAndIgnoreObstacles; }
    int getBackType() const { return mD.backType; }
    double getHitFlyRatio() const { return mD.hitFlyRatio; }
    int getHitFlyType() const { return mD.hitFlyType; }
    int getCount() const { return mD.count; }
    int64_t getPoseTime() const { return mD.poseTime; }
    int64_t getLockTime() const { return mD.lockTime; }
    int64_t getContinueTime() const { return mD.continueTime; }
    int64_t getPoseTime(bool mounted) const { return mounted ? mD.horsePoseTime : mD.poseTime; }
    int64_t getLockTime(bool mounted) const { return mounted ? mD.horseLockTime : mD.lockTime; }
    // The longer of the two continue times.
    int64_t getMaxContinueTime() const { return std::max(mD.continueTime, mD.horseContinueTime); }
    int64_t getCalcStartTime() const { return mD.calcStartTime; }
    int64_t getCalcDelay() const { return mD.calcDelay; }
    bool getNeedPlayAttackAction() const { return mD.needPlayAttackAction; }
    bool needGetTargetList() const { return mD.needGetTargetList; }
    bool isEnemySkill() const { return mD.resultType == SkillConst::ResultType::Enemy; }

private:
    Data mD;
};
