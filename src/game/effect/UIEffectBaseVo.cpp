/*
 * Copies one `uieffect` row into typed fields; only a `circulation` of exactly 1 marks the effect
 * as looping.
 */
#include "game/effect/UIEffectBaseVo.h"

#include "core/global/ConfigView.h"

void UIEffectBaseVo::parseConfigData(int64_t id, const cfg::View& row) {
    mId = id;
    mCreateType = static_cast<int>(row.getInt("type"));
    mRes = std::string(row.getString("resource"));
    mIsLoop = row.getInt("circulation") == 1;
    mWidth = row.getReal("width");
    mHeight = row.getReal("height");
}
