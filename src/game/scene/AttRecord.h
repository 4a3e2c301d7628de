#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "game/scene/LivethingConst.h"

// The record setters an attribute update may call, by the names the dispatch table gives.
enum class AttSetter : uint8_t {
    None,
    setCanMove,
    setCanUseSkill,
    setCanHit,
    setCanJump,
    setIsFlying,
    setBattleCamp,
    setPkMode,
    setFightState,
    setBehaviorState,
    setMoveMode,
    setModelScale,
    setAttackSpeed,
    setVipLv,
    setVipExp,
    setSpeed,
    setHp,
    setMaxHp,
    setAtk,
    setAtkPen,
    setDefPhy,
    setDefMag,
    setCrit,
    setAntiCrit,
    setHit,
    setDodge,
    setRealAtk,
    setRealDef,
    setAddAtk,
    setAntiAtkPhy,
    setAntiAtkMag,
    setAddCritRate,
    setAntiCritRate,
    setAddHeal,
    setAntiHeal,
    setAntiPvpDamageRate,
    setAddPvpDamageRate,
    setCritRate,
    setResistCritRate,
    setHitRate,
    setDodgeRate,
    setDamageToBoss,
    setDoubleDamageChange,
    setTrebleDamageChange,
    setAtkSpeed,
    setAntiRadiation,
    setRadiationPercent,
    setRadiationAddAtk,
    setRadiationAntiAtk,
    setHeartResistanceRate,
    setFatalResistanceRate,
    setImproveAsylum,
    setReduceAsylum,
    setKnowingInjuryAdd,
    setKnowingInjuryLow,
    setFatalInjuryAdd,
    setFatalInjuryLow,
    setCdDec,
    setCdInc,
    setSkillAddHit,
    setSkillLowHit,
    setMasterByLaw,
    setForbiddenHunting,
    setCrackDownMilitarySkills,
    setArcaneResistance,
    setHuntingDevilResistance,
    setFierceDefense,
    setPlaceBossExpAddRate,
    setTimeDreamLandAddRate,
    setJumpDodge,
    setMaxJumpDodge,
    setJumpState,
    setEndurance,
    setMaxEndurance,
    setEnduranceDecInterVal,
    setEnduranceDecValue,
    setEnduranceLimit,
    setPetShield,
    setPetMaxShield,
    setLevel,
    setName,
    setSex,
    setCareer,
    setHeadIcon,
    setFight,
    setFakeFight,
    setFightNoPiaoZi,
    setMaxExp,
    setExp,
    setZhuanShengLevel,
    setTitleId,
    setCamp,
    setTeamId,
    setSinValue,
    setHonor,
    setGold,
    setTavrinCoin,
    setBossScore,
    setHonorScore,
    setRecordScore,
    setHolyStone,
    setReputation,
    setCampTaskFightPoint,
    setFightPet,
    setFightPetState,
    setHeadModelId,
    setHairModelId,
    setBodyModelId,
    setLegModelId,
    setLeftWeaponModelId,
    setRightWeaponModelId,
    setLeftGrowWeaponId,
    setRightGrowWeaponId,
    setGrowWingId,
    setMakeUpID,
    setGodArmor,
    setGodShield,
    setTarget,
    setReliveTime,
    setUnexistTime,
};

// The target an update names: an actor's id and kind; 0 and 0 for none.
struct AttTarget {
    int64_t id = 0;
    LivethingConst::LivethingType type = LivethingConst::LivethingType(0);
    bool operator==(const AttTarget&) const = default;
};

// A transformation and its flag.
struct AttMakeUp {
    int64_t id = 0;
    bool flag = false;
    bool operator==(const AttMakeUp&) const = default;
};

// The argument of one setter call, converted as the dispatch table says.
using AttArg = std::variant<bool, double, int64_t, std::string, AttTarget, AttMakeUp>;

// An actor record that attribute updates reach: it answers whether it has the setter, and
// calls it when it does.
class AttRecord {
public:
    virtual bool applyAtt(AttSetter setter, const AttArg& arg) = 0;

protected:
    ~AttRecord() = default;
};
