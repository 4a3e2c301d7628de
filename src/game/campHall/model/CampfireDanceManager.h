#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The campfire party's dance, as far as others ask about it: whether the own role dances.
// The campfire feature sets it.
class CampfireDanceManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampfireDanceManager";
    explicit CampfireDanceManager(AppContext& ctx) : Model(ctx) {}

    bool getRoleIsDanceing() const { return mRoleIsDanceing; }
    void setRoleIsDanceing(bool on) { mRoleIsDanceing = on; }
    void reset() override { mRoleIsDanceing = false; }

private:
    bool mRoleIsDanceing = false;
};
