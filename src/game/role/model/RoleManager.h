#pragma once
#include "game/role/model/vo/RoleBaseVo.h"

// The own role. Its record is always there, filled in when the role's data arrives.
class RoleManager {
public:
    RoleBaseVo& getRoleBaseVo() { return mRoleBaseVo; }
    const RoleBaseVo& getRoleBaseVo() const { return mRoleBaseVo; }

private:
    RoleBaseVo mRoleBaseVo;
};
