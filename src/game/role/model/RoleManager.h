#pragma once
#include <string_view>
#include <cstdint>
#include <optional>

#include "core/framework/Model.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/role/model/vo/RoleVo.h"

// The own role. Its record is always there, filled in when the role's data arrives.
class RoleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleManager";
    explicit RoleManager(AppContext& ctx) : Model(ctx) {}
    RoleBaseVo& getRoleBaseVo() { return mRoleBaseVo; }
    const RoleBaseVo& getRoleBaseVo() const { return mRoleBaseVo; }
    // The own live record, an event source of the currency changes.
    RoleVo& getRoleVo() { return mRoleVo; }
    const RoleVo& getRoleVo() const { return mRoleVo; }
    // Drops the own role's data: both records as before the role's data arrived, no hold,
    // no return-to-town time. The live record keeps its listeners.
    void clear();
    bool checkIsRole(int64_t id) const { return id == mRoleBaseVo.getID(); }

    // Holds the own character's control until unlock(); -1 holds without end. One hold: a
    // second lock replaces the first, and unlock is harmless when nothing is held.
    void lock(int64_t time) { mLockTime = time; }
    void unlock() { mLockTime.reset(); }
    bool isLocked() const { return mLockTime.has_value(); }
    // The server time (epoch seconds) from which return to town may be used again; 0 until
    // the role's data says otherwise.
    int64_t getNextTpTime() const { return mNextTpTime; }
    void setNextTpTime(int64_t seconds) { mNextTpTime = seconds; }

    // The instance published as "RoleManager"; null before the model is created.
    static RoleManager* find();

private:
    RoleBaseVo mRoleBaseVo;
    RoleVo mRoleVo;
    std::optional<int64_t> mLockTime;
    int64_t mNextTpTime = 0;
};
