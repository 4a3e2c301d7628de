#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// One row of `eff_fly`: the start, flying and end effects of a fly id, each with the kind of
// node it hangs on (`FlyEffectConst::AttachNodeType`).
class FlyEffectBaseVo : public BaseVo {
public:
    FlyEffectBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    int getStartAttachType() const { return static_cast<int>(getInt("starttype")); }
    int64_t getStartEffectId() const { return getInt("startid"); }
    int getFlyAttachType() const { return static_cast<int>(getInt("flytype")); }
    int64_t getFlyEffectId() const { return getInt("flyid"); }
    int getEndAttachType() const { return static_cast<int>(getInt("endtype")); }
    int64_t getEndEffectId() const { return getInt("endid"); }

private:
    int64_t mId;
};
