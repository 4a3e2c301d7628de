#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/common/EventSet.h"
#include "engine/math/Vector3.h"
#include "game/scene/AttRecord.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/MoveConst.h"

struct HurtResultVo;
class BuffVo;
namespace SkillConst {
enum class DiedEffectType : int;
}

// How an actor's death shows, handed to its record by the hit that kills it: the kind, the
// point the blow came from and, for a fling, where and how far and high the body flies.
struct DiedEffectParam {
    struct Fling {
        engine::Vector3 pos;
        double dis = 0;
        double height = 0;
        int64_t beKillSkill = 0;
    };
    SkillConst::DiedEffectType type{};
    engine::Vector3 attackerPos;
    std::optional<Fling> fling;
};

// The record of one scene actor, as the scene service hands it out: an event source of
// `LivethingVoEvent`. The scene service and the role's packets fill it; until then every
// field reads 0 (or none). A record shared with its actor (as the scene service holds it) can
// be named as an owner or a pet; the link is weak, so a record that left reads as none.
// Attribute updates reach the setters of its kind's table.
class LivethingVo : public EventSet, public AttRecord, public std::enable_shared_from_this<LivethingVo> {
public:
    // A device's state data: whether it can be operated in that state (0: not operable).
    struct StateData {
        int opState = 0;
    };

    LivethingVo() = default;
    LivethingVo(int64_t id, LivethingConst::LivethingType type) {
        mD.mID = id;
        mD.mType = type;
    }
    ~LivethingVo() override;

    bool applyAtt(AttSetter setter, const AttArg& arg) override;

    int64_t getID() const { return mD.mID; }
    void setID(int64_t id) { mD.mID = id; }
    // The template id of an NPC or a monster; 0 for players.
    int64_t getTid() const { return mD.mTid; }
    void setTid(int64_t tid) { mD.mTid = tid; }
    LivethingConst::LivethingType getType() const { return mD.mType; }
    void setType(LivethingConst::LivethingType type) { mD.mType = type; }
    // True for the own character's record.
    bool isRole() const { return mD.mIsRole; }
    void setIsRole(bool role) { mD.mIsRole = role; }
    // The owner of a pet or a summoned boss; null for everyone else, and once the owner's
    // record is gone.
    const LivethingVo* getOwnerVo() const { return mD.mOwnerVo.lock().get(); }
    void setOwnerVo(const LivethingVo* owner);
    // A player's pet; null when it has none or its record is gone.
    LivethingVo* getPet() const { return mD.mPet.lock().get(); }
    void setPet(LivethingVo* pet);

    // A monster's owner by server id and kind (0: none), and the player it belongs to (an
    // escort's; 0: none).
    int64_t getOwnerId() const { return mD.mOwnerId; }
    LivethingConst::LivethingType getOwnerType() const { return mD.mOwnerType; }
    void setOwner(int64_t id, LivethingConst::LivethingType type) {
        mD.mOwnerId = id;
        mD.mOwnerType = type;
    }
    int64_t getBelongId() const { return mD.mBelongId; }
    void setBelongId(int64_t id) { mD.mBelongId = id; }
    // The monster is a robot player's pet.
    bool getIsRobotPet() const { return mD.mIsRobotPet; }
    void setIsRobotPet(bool pet) { mD.mIsRobotPet = pet; }
    // A player's PK mode (`PkModeConst`).
    int getPkMode() const { return mD.mPkMode; }
    void setPkMode(int mode) { mD.mPkMode = mode; }
    // Flying; a player's record answers its flight.
    virtual bool getIsFlying() const { return mD.mIsFlying; }
    void setIsFlying(bool flying) { mD.mIsFlying = flying; }
    // Above 0: a monster that a killing blow may fling.
    double getHitFlyDis() const { return mD.mHitFlyDis; }
    void setHitFlyDis(double d) { mD.mHitFlyDis = d; }
    // The body radius (world units) and the model's scale; the own role's and a monster's
    // records keep their own.
    virtual double getBodyRadius() const { return 0; }
    virtual double getModelScale() const { return 1; }

    // A model shown on a window's stage rather than in the world: never hostile. One flag for
    // every kind of record, the one the hostility test reads.
    bool getIsUIModel() const { return mD.mIsUIModel; }
    void setIsUIModel(bool ui) { mD.mIsUIModel = ui; }

    bool getIsBoss() const { return mD.mIsBoss; }
    void setIsBoss(bool boss) { mD.mIsBoss = boss; }
    bool getIsElite() const { return mD.mIsElite; }
    void setIsElite(bool elite) { mD.mIsElite = elite; }
    bool getIsRobot() const { return mD.mIsRobot; }
    void setIsRobot(bool robot) { mD.mIsRobot = robot; }
    LivethingConst::MonsterType getMonsterType() const { return mD.mMonsterType; }
    void setMonsterType(LivethingConst::MonsterType type) { mD.mMonsterType = type; }
    bool getIsCollect() const { return mD.mMonsterType == LivethingConst::MonsterType::Collect; }
    // The skill a monster casts on its own; 0 for none.
    int64_t getSpecialSkillID() const { return mD.mSpecialSkillID; }
    void setSpecialSkillID(int64_t id) { mD.mSpecialSkillID = id; }
    bool isLightDoor() const { return mD.mIsLightDoor; }
    void setIsLightDoor(bool door) { mD.mIsLightDoor = door; }
    // The faction war's kinds, by the monster's type: the tower, an arrow tower, and a gate of
    // the first stage (a gate that is not a light gate).
    bool isSpeicalTower() const { return mD.mMonsterType == LivethingConst::MonsterType::Speical_Tower; }
    bool isNormalTower() const { return mD.mMonsterType == LivethingConst::MonsterType::Normal_Tower; }
    bool isNormalDoor() const { return mD.mMonsterType == LivethingConst::MonsterType::Door && !mD.mIsLightDoor; }
    // An NPC's reach and whether it talks.
    double getRadius() const { return mD.mRadius; }
    void setRadius(double r) { mD.mRadius = r; }
    bool getIsTalk() const { return mD.mIsTalk; }
    void setIsTalk(bool talk) { mD.mIsTalk = talk; }
    // A device's state and the data of each of its states.
    int getState() const { return mD.mState; }
    void setState(int state) { mD.mState = state; }
    std::optional<StateData> getStateData(int state) const;
    void setStateData(int state, StateData data) { mD.mStateData[state] = data; }

    bool getIsHiding() const { return mD.mIsHiding; }
    void setIsHiding(bool hiding) { mD.mIsHiding = hiding; }
    bool getTouchAble() const { return mD.mTouchAble; }
    void setTouchAble(bool touchable) { mD.mTouchAble = touchable; }
    // Whether the thing takes part in fights at all (gatherables and devices do not).
    bool getIsFightAbleThing() const { return mD.mIsFightAbleThing; }
    void setIsFightAbleThing(bool able) { mD.mIsFightAbleThing = able; }
    // Faction-war camp 1 to 4, 0: none; and the own faction, 0: none.
    int getBattleCamp() const { return mD.mBattleCamp; }
    void setBattleCamp(int camp) { mD.mBattleCamp = camp; }
    int64_t getCamp() const { return mD.mCamp; }
    void setCamp(int64_t camp) { mD.mCamp = camp; }

    // 0: the actor is not shown.
    int64_t getViewMask() const { return mD.mViewMask; }
    void setViewMask(int64_t mask) { mD.mViewMask = mask; }
    int getMoveMode() const { return mD.mMoveMode; }
    // A change sends `MOVE_MODE_CHANGE`.
    void setMoveMode(int mode);
    // Above 0 while transformed; a change sends `MAKE_UP_CHANGE`.
    int64_t getMakeUpID() const { return mD.mMakeUpID; }
    void setMakeUpID(int64_t id);
    // As an attribute update sets it; the flag is of no use to the record.
    void setMakeUpID(int64_t id, bool) { setMakeUpID(id); }

    // The weapon model and the weapon models shown in the right and left hand (0: none); a
    // change of the shown ones sends `SHOW_WEAPON_CHANGE`.
    int64_t getWeaponModeId() const { return mD.mWeaponModelId; }
    void setWeaponModeId(int64_t id) { mD.mWeaponModelId = id; }
    int64_t getShowRightWeaponModelId() const { return mD.mShowRightWeapon; }
    int64_t getShowLeftWeaponModelId() const { return mD.mShowLeftWeapon; }
    void setShowWeaponModelIds(int64_t right, int64_t left);
    // The kinds of weapon shown in the right and left hand (0: none).
    int getShowRightWeaponType() const { return mD.mShowRightWeaponType; }
    int getShowLeftWeaponType() const { return mD.mShowLeftWeaponType; }
    void setShowWeaponTypes(int right, int left) {
        mD.mShowRightWeaponType = right;
        mD.mShowLeftWeaponType = left;
    }
    // A monster turns to its attacker when it may change its facing at all; the actor shows
    // the area of a skill that has no attack action.
    bool getNeedRotaToAttacker() const { return mD.mNeedRotaToAttacker; }
    void setNeedRotaToAttacker(bool on) { mD.mNeedRotaToAttacker = on; }
    bool getCanChangeDir() const { return mD.mCanChangeDir; }
    void setCanChangeDir(bool on) { mD.mCanChangeDir = on; }
    bool getShowSkillCalcArea() const { return mD.mShowSkillCalcArea; }
    void setShowSkillCalcArea(bool on) { mD.mShowSkillCalcArea = on; }

    // Hit points as the server sends them. The dead flag is the server's too: `setDead(true)`
    // sends `DEAD` once.
    int64_t getHp() const { return mD.mHp; }
    int64_t getMaxHp() const { return mD.mMaxHp; }
    void setHp(int64_t hp);
    void setMaxHp(int64_t maxHp);
    void setHp(int64_t hp, int64_t maxHp);
    bool isDead() const { return mD.mIsDead; }
    void setDead(bool dead);

    // Hit-point changes held back until their text shows: a result is held by its hurt id;
    // the shown value is the hit points less what is held (damage is negative once taken),
    // within 0 and the maximum.
    void addDelayHurtHP(const std::shared_ptr<HurtResultVo>& result);
    // Whether the result was still held.
    bool removeDelayHurtHP(const std::shared_ptr<HurtResultVo>& result);
    int64_t getShowHP() const;
    size_t getDelayHurtCount() const { return mD.mDelayHurt.size(); }
    // At full hit points; a record without a maximum yet is not.
    bool isFullHp() const { return mD.mMaxHp > 0 && mD.mHp >= mD.mMaxHp; }
    // The layers of a divine shield that stand (empty: none).
    const std::vector<int>& getGodShieldIndexList() const { return mD.mGodShieldIndexList; }
    void setGodShieldIndexList(std::vector<int> list) { mD.mGodShieldIndexList = std::move(list); }
    // The death presentation the killing hit chose; none until one is handed in.
    void setDiedEffectParam(DiedEffectParam param) { mD.mDiedEffectParam = std::move(param); }
    const std::optional<DiedEffectParam>& getDiedEffectParam() const { return mD.mDiedEffectParam; }

    // A pet's attacks held back by a skill of its own, and for how long (ms) from when the lock
    // was set; the pet's behaviour reads both.
    void setIsAttackLock(bool lock, int64_t time) {
        mD.mIsAttackLock = lock;
        mD.mAttackLockTime = time;
    }
    bool getIsAttackLock() const { return mD.mIsAttackLock; }
    int64_t getAttackLockTime() const { return mD.mAttackLockTime; }

    bool getCanMove() const { return mD.mCanMove; }
    bool getCanUseSkill() const { return mD.mCanUseSkill; }
    bool getCanHit() const { return mD.mCanBeHit; }
    void setCanMove(bool can) { mD.mCanMove = can; }
    void setCanUseSkill(bool can) { mD.mCanUseSkill = can; }
    void setCanHit(bool can) { mD.mCanBeHit = can; }
    void setAbilities(bool canMove, bool canUseSkill, bool canBeHit) {
        mD.mCanMove = canMove;
        mD.mCanUseSkill = canUseSkill;
        mD.mCanBeHit = canBeHit;
    }
    const engine::Vector3& getPosition() const { return mD.mPosition; }
    void setPosition(const engine::Vector3& p) {
        mD.mPosition = p;
        movedNotice();
    }
    void setPosX(double x) {
        mD.mPosition.x = x;
        movedNotice();
    }
    void setPosZ(double z) {
        mD.mPosition.z = z;
        movedNotice();
    }
    // Told of every change of the position: the actor's hit shape follows its record.
    void setPositionObserver(std::function<void()> observer) { mPositionObserver = std::move(observer); }

    // The skill being sung, with its time (ms) and target; `clearSingSkill` ends it with the
    // way it stopped. Each sends `START_SING` or `STOP_SING`. `startTime` is the game clock
    // (ms) the sing began at and `lastTime` the part of it already spent when it was reported.
    void setSingSkillId(int64_t skillId, int64_t singTime, int64_t targetId, LivethingConst::LivethingType targetType,
                        int64_t startTime = 0, int64_t lastTime = 0);
    void clearSingSkill(int stopType);
    bool isSinging() const { return mD.mSingSkillId != 0; }
    int64_t getSingSkillId() const { return mD.mSingSkillId; }
    int64_t getSingTime() const { return mD.mSingTime; }
    int64_t getSingTargetId() const { return mD.mSingTargetId; }
    LivethingConst::LivethingType getSingTargetType() const { return mD.mSingTargetType; }
    int getSingStopType() const { return mD.mSingStopType; }
    // The running sing on the game clock (ms); all 0 without one.
    int64_t getSingStartTime() const { return mD.mSingStartTime; }
    int64_t getSingEndTime() const { return mD.mSingStartTime + mD.mSingTime; }
    int64_t getSingLastTime() const { return mD.mSingLastTime; }

    // The whirlwind spins; a change sends `WHIRL_WIND_STATE_CHANGE` on the record.
    bool isWhirlWindState() const { return mD.mWhirlWind; }
    void setWhirlWindState(bool on);
    // The skill the actor is using now (none between skills).
    std::optional<int64_t> getCurUseSkill() const { return mD.mCurUseSkill; }
    void setCurUseSkill(std::optional<int64_t> skillId) { mD.mCurUseSkill = skillId; }

    // The buffs and debuffs the heads show, in display order; whoever holds the actor's buffs
    // hands them in and sends the buff events.
    using BuffShowList = std::vector<std::shared_ptr<const BuffVo>>;
    const BuffShowList& getBuffShowList() const { return mBuffShowList; }
    const BuffShowList& getDebuffShowList() const { return mDebuffShowList; }
    void setBuffShowList(BuffShowList buffs, BuffShowList debuffs) {
        mBuffShowList = std::move(buffs);
        mDebuffShowList = std::move(debuffs);
    }
    // The gauge bars of a boss's hit points (0 for other actors).
    int64_t getHpBarCount() const { return mHpBarCount; }
    void setHpBarCount(int64_t n) { mHpBarCount = n; }

    // The frame-rate governor's mark: false while the governor hides the model. The
    // governor's interface names it setIsFrameOptHideModel / getIsFrameOptHideModel, with
    // true meaning shown; a record it never touched reads shown.
    void setFrameOptShown(bool shown) { mD.mFrameOptShown = shown; }
    bool isFrameOptShown() const { return mD.mFrameOptShown; }

protected:
    // Every field back to its start value; the listeners stay.
    virtual void clearFields() {
        mD = Data{};
        mBuffShowList.clear();
        mDebuffShowList.clear();
        mHpBarCount = 0;
        movedNotice();
    }

private:
    void movedNotice() const {
        if (mPositionObserver) {
            mPositionObserver();
        }
    }

    // The fields, apart so that a clear resets them all at once.
    struct Data {
        // What the hostility test and the radar read of every actor, every tick: together at
        // the front.
        int64_t mID = 0;
        int64_t mTid = 0;
        LivethingConst::LivethingType mType = LivethingConst::Player;
        bool mIsRole = false;
        bool mIsRobotPet = false;
        bool mIsRobot = false;
        bool mIsFightAbleThing = true;
        bool mIsDead = false;
        bool mCanBeHit = true;
        bool mIsFlying = false;
        LivethingConst::LivethingType mOwnerType = LivethingConst::Player;
        LivethingConst::MonsterType mMonsterType = LivethingConst::MonsterType::Normal;
        int mBattleCamp = 0;
        int64_t mOwnerId = 0;
        int64_t mBelongId = 0;
        int64_t mCamp = 0;
        int64_t mMakeUpID = 0;
        engine::Vector3 mPosition;
        bool mIsUIModel = false;
        int64_t mSpecialSkillID = 0;
        std::weak_ptr<const LivethingVo> mOwnerVo;
        std::weak_ptr<LivethingVo> mPet;
        int mPkMode = 0;
        double mHitFlyDis = 0;
        bool mIsBoss = false;
        bool mIsElite = false;
        bool mIsLightDoor = false;
        double mRadius = 0;
        bool mIsTalk = false;
        int mState = 0;
        std::map<int, StateData> mStateData;
        bool mIsHiding = false;
        bool mTouchAble = true;
        int64_t mViewMask = LivethingConst::ViewMask::All;
        int mMoveMode = MoveConst::MoveModeType::Move;
        int64_t mWeaponModelId = 0;
        int64_t mShowRightWeapon = 0;
        int64_t mShowLeftWeapon = 0;
        int mShowRightWeaponType = 0;
        int mShowLeftWeaponType = 0;
        bool mNeedRotaToAttacker = false;
        bool mCanChangeDir = true;
        bool mShowSkillCalcArea = false;
        int64_t mHp = 0;
        int64_t mMaxHp = 0;
        bool mWhirlWind = false;
        std::optional<int64_t> mCurUseSkill;
        // Few at a time: the hit player holds only what waits for its text.
        std::vector<std::shared_ptr<HurtResultVo>> mDelayHurt;
        std::vector<int> mGodShieldIndexList;
        std::optional<DiedEffectParam> mDiedEffectParam;
        bool mCanMove = true;
        bool mCanUseSkill = true;
        int64_t mSingSkillId = 0;
        int64_t mSingTime = 0;
        int64_t mSingStartTime = 0;
        int64_t mSingLastTime = 0;
        int64_t mSingTargetId = 0;
        LivethingConst::LivethingType mSingTargetType = LivethingConst::Player;
        int mSingStopType = 0;
        bool mFrameOptShown = true;
        bool mIsAttackLock = false;
        int64_t mAttackLockTime = 0;
    };
    // On a cache line of its own start: the front fields then take two lines.
    alignas(64) Data mD;
    BuffShowList mBuffShowList;
    BuffShowList mDebuffShowList;
    int64_t mHpBarCount = 0;
    std::function<void()> mPositionObserver;
};
