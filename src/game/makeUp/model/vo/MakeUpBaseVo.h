#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of `makeup`: what a transformed actor looks like, carries and may still do. Model
// ids read as they stand (0: none); a flag is set when its column is 1.
class MakeUpBaseVo : public BaseVo {
public:
    MakeUpBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    // The actor leaves its mount when it transforms.
    bool getDownHorse() const { return flag("mount_down"); }
    // The actor may mount while transformed.
    bool getUpHorseAble() const { return flag("mount_up"); }
    // The object kind the transformed actor takes.
    int64_t getThingType() const { return getInt("type"); }
    // The table has no name column.
    std::optional<std::string_view> getName() const { return std::nullopt; }
    int64_t getHeadModelId() const { return getInt("head_model"); }
    int64_t getHairModelId() const { return getInt("hair_model"); }
    // The upper body, the main skeleton.
    int64_t getBodyModelId() const { return getInt("upperbody_model"); }
    int64_t getLegModelId() const { return getInt("lowerbody_model"); }
    bool getHideWeapon() const { return flag("hide_weapon"); }
    bool getHideHorse() const { return flag("hide_mount"); }
    int64_t getLeftWeaponModelId() const { return getInt("side_weapon"); }
    int64_t getRightWeaponModelId() const { return getInt("main_weapon"); }
    int64_t getHorseModelId() const { return getInt("mount_model"); }
    bool getHidePet() const { return flag("hide_pet"); }
    bool getHideWing() const { return flag("hide_wing"); }
    // The table has no wing column.
    std::optional<int64_t> getWingId() const { return std::nullopt; }
    // The transformed actor may still use skills from the panel and by direct request.
    bool getGatherAble() const { return flag("is_gatherskill"); }

private:
    bool flag(std::string_view field) const { return getInt(field) == 1; }

    int64_t mTid;
};
