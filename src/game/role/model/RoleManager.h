#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "core/framework/Model.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/scene/StateConsts.h"

// The own role. Its records are always there, filled in when the role's data arrives, and
// stay the same objects for the run (`clear` empties them on a restart).
//
// The permissions answer from the locks kept here and from the flags the role's packets set
// (dead, stunned, skills sealed, mount actions locked); the role feature owns their real rules
// and will grow them. A notice flag asks for a refusal text, which those rules will bring:
// until then a refusal is silent.
class RoleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleManager";
    explicit RoleManager(AppContext& ctx);
    ~RoleManager() override;

    RoleBaseVo& getRoleBaseVo() { return *mRoleBaseVo; }
    const RoleBaseVo& getRoleBaseVo() const { return *mRoleBaseVo; }
    // The same record, for the scene actor of the own character to share.
    const std::shared_ptr<RoleBaseVo>& getRoleBaseVoPtr() const { return mRoleBaseVo; }
    // The own live record, an event source of the currency changes.
    RoleVo& getRoleVo() { return mRoleVo; }
    const RoleVo& getRoleVo() const { return mRoleVo; }
    // Whether the server id is the own role's; never for 0 (no id, or no role yet).
    bool checkIsRole(int64_t id) const { return id != 0 && id == mRoleBaseVo->getID(); }
    // Whether the own role owns the drops of the boss it fights; cleared on leaving a scene.
    bool getDropBelong() const { return mDropBelong; }
    void setDropBelong(bool belong) { mDropBelong = belong; }
    void resetDropBelong() { mDropBelong = false; }

    // Back to the state before any role's data: the records' fields, the locks, the flags
    // and the action states. The records stay the same objects.
    void clear();

    // Locks movement or attacks for that many milliseconds from now; a later lock that ends
    // sooner does not shorten one under way. `lockAttack(-1)` and `lockAutoAttack(-1)` hold
    // until `unLockAttack` / `unLockAutoAttack` lift them (the timed locks run on apart).
    void lockMove(int64_t ms);
    void lockAttack(int64_t ms);
    void unLockAttack() { mAttackHeld = false; }
    void lockAutoAttack(int64_t ms);
    void unLockAutoAttack() { mAutoAttackHeld = false; }
    // Holds the own character's control until unlock(); -1 holds without end. One hold: a
    // second lock replaces the first, and unlock is harmless when nothing is held.
    void lock(int64_t time) { mLockTime = time; }
    void unlock() { mLockTime.reset(); }
    bool isLocked() const { return mLockTime.has_value(); }

    // Action states marked beside the actor's own (auto-battle, for one); answers whether the
    // mark changed.
    bool setActionState(StateConsts::States state, bool on);
    bool getActionState(StateConsts::States state) const { return mActionStates.count(state) != 0; }

    // The flags of the role's packets.
    void setIsStun(bool stun) { mStun = stun; }
    bool getIsStun() const { return mStun; }
    void setIsSkillSeal(bool seal) { mSkillSeal = seal; }
    bool getIsSkillSeal() const { return mSkillSeal; }
    void setHorseOptionLock(bool lock) { mHorseOptionLock = lock; }
    // Mount actions locked.
    bool getHorseOptionLock() const { return mHorseOptionLock; }
    // Jumps locked.
    void setJumpLock(bool lock) { mJumpLock = lock; }
    bool getJumpLock() const { return mJumpLock; }
    // The weapon in hand is a single-hand one.
    void setIsSingleHand(bool single) { mSingleHand = single; }
    bool isSingleHand() const { return mSingleHand; }

    bool getCanMove() const;
    bool getIsLockAttack() const;
    bool getCanAttack(bool notice = false) const;
    bool getCanAutoAttack(bool notice = false) const;
    bool getCanUseSkill(int64_t skillId) const;
    // Whether a mount or a dismount may start now.
    bool getCanUpOrDownHorse(bool notice = false) const;

    // The server time (epoch seconds) from which return to town may be used again; 0 until
    // the role's data says otherwise.
    int64_t getNextTpTime() const { return mNextTpTime; }
    void setNextTpTime(int64_t seconds) { mNextTpTime = seconds; }

    // The instance published as "RoleManager"; null before the model is created.
    static RoleManager* find();

    // The own role's value of an attribute id, 0 while unknown. The role's attribute packets
    // set the values; until they arrive nothing does.
    int64_t getRoleAttByType(int64_t type) const {
        auto it = mAtts.find(type);
        return it == mAtts.end() ? 0 : it->second;
    }
    void setRoleAtt(int64_t type, int64_t value) { mAtts[type] = value; }

private:
    bool mDropBelong = false;
    int64_t now() const;

    std::map<int64_t, int64_t> mAtts;

    std::shared_ptr<RoleBaseVo> mRoleBaseVo;
    RoleVo mRoleVo;
    std::optional<int64_t> mLockTime;
    // Engine milliseconds until which moves or attacks are locked.
    int64_t mMoveLockEnd = 0;
    int64_t mAttackLockEnd = 0;
    int64_t mAutoAttackLockEnd = 0;
    bool mAttackHeld = false;
    bool mAutoAttackHeld = false;
    std::set<StateConsts::States> mActionStates;
    bool mStun = false;
    bool mSkillSeal = false;
    bool mHorseOptionLock = false;
    bool mJumpLock = false;
    bool mSingleHand = false;
    int64_t mNextTpTime = 0;
};
