#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of the `effect` table.
class EffectBaseVo : public BaseVo {
public:
    enum class DirType : int { Normal = 1, Directivity = 2, Stretch = 3 };

    EffectBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    std::string_view getRes() const { return getString("resource"); }
    // Placeholder rows hold 0.
    int getDirType() const { return static_cast<int>(getInt("dirtype")); }
    bool getIsLoop() const { return getInt("loop") == 1; }
    // The table gives a percentage; a row without one is at full size.
    double getScale() const { return has("scale") ? getReal("scale") / 100 : 1.0; }
    bool getAutoDispose() const { return !getIsLoop(); }

private:
    int64_t mId;
};
