#pragma once
#include <cstdint>
#include <string>

#include "game/skill/SkillConst.h"

// A skill's base record, as its receiver hands it in (no skill table ships): what it is, whom
// it needs and how it is cast. The last use time is the one field that changes.
class SkillBaseVo {
public:
    struct Data {
        int64_t tid = 0;
        std::string name;
        SkillConst::SkillType type = SkillConst::SkillType::Normal;
        bool needStopMove = false;
        // Ms the caster is locked, on foot and mounted.
        int64_t lockTime = 0;
        int64_t horseLockTime = 0;
        SkillConst::NeedTargetType needTargetType = SkillConst::NeedTargetType::None;
        SkillConst::TargetType targetType = SkillConst::TargetType::None;
        SkillConst::ResultType resultType = SkillConst::ResultType::None;
        bool needToMoveTarget = false;
        bool moveAble = false;
        bool moveAndIgnoreObstacles = false;
        bool needToSearchTarget = false;
        SkillConst::HorseState horseState = SkillConst::HorseState::Any;
        // The cast distance, world units.
        double distance = 0;
        SkillConst::SkillPos hudPosition = SkillConst::SkillPos::Normal;
        bool isLock = false;
        int64_t calcSkill = 0;
        std::string hitAudioName;
        // The cast sounds (names between commas) and the speed its cast effects play at.
        std::string audioName;
        double speedRate = 1;
        int shakeScreen = 0;
        bool needPlayAttack = true;
        // The quality colour number of the skill's background, and the icon name its path is
        // built from.
        int64_t quality = 0;
        std::string icon;
    };

    explicit SkillBaseVo(Data data) : mD(std::move(data)) {}

    int64_t getTid() const { return mD.tid; }
    const std::string& getName() const { return mD.name; }
    SkillConst::SkillType getType() const { return mD.type; }
    bool getNeedStopMove() const { return mD.needStopMove; }
    int64_t getLockTime(bool mounted) const { return mounted ? mD.horseLockTime : mD.lockTime; }
    SkillConst::NeedTargetType getNeedTargetType() const { return mD.needTargetType; }
    SkillConst::TargetType getTargetType() const { return mD.targetType; }
    SkillConst::ResultType getResultType() const { return mD.resultType; }
    bool isFriendSkill() const { return mD.resultType == SkillConst::ResultType::Friend; }
    bool isEnemySkill() const { return mD.resultType == SkillConst::ResultType::Enemy; }
    bool needToMoveTarget() const { return mD.needToMoveTarget; }
    bool getMoveAble() const { return mD.moveAble; }
    bool isMoveAndIgnoreObstacles() const { return mD.moveAndIgnoreObstacles; }
    bool needToSearchTarget() const { return mD.needToSearchTarget; }
    SkillConst::HorseState getHorseState() const { return mD.horseState; }
    double getDistance() const { return mD.distance; }
    SkillConst::SkillPos getHudPosition() const { return mD.hudPosition; }
    bool getIsLock() const { return mD.isLock; }
    int64_t getCalcSkill() const { return mD.calcSkill; }
    const std::string& getHitAudioName() const { return mD.hitAudioName; }
    const std::string& getAudioName() const { return mD.audioName; }
    double getSpeedRate() const { return mD.speedRate; }
    int getShakeScreen() const { return mD.shakeScreen; }
    bool getNeedPlayAttack() const { return mD.needPlayAttack; }
    int64_t getColor() const { return mD.quality; }
    const std::string& getIcon() const { return mD.icon; }

    // Engine ms of the last use; 0 before any.
    int64_t getLastUseTime() const { return mLastUseTime; }
    void setLastUseTime(int64_t ms) { mLastUseTime = ms; }

private:
    Data mD;
    int64_t mLastUseTime = 0;
};
