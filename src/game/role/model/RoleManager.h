#pragma once
#include <string_view>
#include <cstdint>

#include "core/framework/Model.h"
#include "game/role/model/vo/RoleBaseVo.h"

// The own role. Its record is always there, filled in when the role's data arrives.
class RoleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleManager";
    explicit RoleManager(AppContext& ctx) : Model(ctx) {}
    RoleBaseVo& getRoleBaseVo() { return mRoleBaseVo; }
    const RoleBaseVo& getRoleBaseVo() const { return mRoleBaseVo; }
    // The server time (epoch seconds) from which return to town may be used again; 0 until
    // the role's data says otherwise.
    int64_t getNextTpTime() const { return mNextTpTime; }
    void setNextTpTime(int64_t seconds) { mNextTpTime = seconds; }

    // The instance published as "RoleManager"; null before the model is created.
    static RoleManager* find();

private:
    RoleBaseVo mRoleBaseVo;
    int64_t mNextTpTime = 0;
};
