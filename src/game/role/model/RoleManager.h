#pragma once
#include "core/framework/Model.h"
#include "game/role/model/vo/RoleBaseVo.h"

// The own role. Its record is always there, filled in when the role's data arrives.
class RoleManager : public Model {
public:
    RoleBaseVo& getRoleBaseVo() { return mRoleBaseVo; }
    const RoleBaseVo& getRoleBaseVo() const { return mRoleBaseVo; }

    // The instance published as "RoleManager"; null before the model is created.
    static RoleManager* find();

private:
    RoleBaseVo mRoleBaseVo;
};
