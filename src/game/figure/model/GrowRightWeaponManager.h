#pragma once
#include <string_view>
#include "core/framework/Model.h"

// The right-hand divine weapons, as far as the weapon data has reported them.
class GrowRightWeaponManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowRightWeaponManager";
    explicit GrowRightWeaponManager(AppContext& ctx) : Model(ctx) {}
    // Whether the soul window can open: the soul function is unlocked and at least one
    // left- or right-hand divine weapon is active.
    bool isOpenSoul() const;

    // Whether any left- or right-hand divine weapon is active.
    void setHasActiveWeapon(bool active) { mHasActiveWeapon = active; }
    void reset() override { mHasActiveWeapon = false; }

private:
    bool mHasActiveWeapon = false;
};
