#include "core/global/FeatureRegistry.h"
#include "game/zhuansheng/model/ZhuanshengManager.h"

void registerZhuansheng(FeatureRegistry& r) { r.model<ZhuanshengManager>(); }
