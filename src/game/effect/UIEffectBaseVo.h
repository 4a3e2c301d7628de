#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of the `uieffect` table.
class UIEffectBaseVo : public BaseVo {
public:
    // How the effect was made.
    enum class CreateType : int { Editor = 1, Spines = 2 };

    UIEffectBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {}

    int64_t getId() const { return mId; }
    int getCreateType() const { return static_cast<int>(getInt("type")); }
    std::string_view getRes() const { return getString("resource"); }
    bool getIsLoop() const { return getInt("circulation") == 1; }
    double getWidth() const { return getReal("width"); }
    double getHeight() const { return getReal("height"); }

private:
    int64_t mId;
};
