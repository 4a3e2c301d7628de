/*
 * Copies an effect row into the fields, reading scale as a percentage: 150 becomes 1.5, and a
 * missing column gives 1.
 */
#include "game/effect/EffectBaseVo.h"

#include "core/global/ConfigView.h"

void EffectBaseVo::parseConfigData(int64_t id, const cfg::View& row) {
    mId = id;
    mRes = std::string(row.getString("resource"));
    mDirType = static_cast<int>(row.getInt("dirtype"));
    mIsLoop = row.getInt("loop") == 1;
    mScale = row.has("scale") ? row.getReal("scale") / 100 : 1.0;
}
