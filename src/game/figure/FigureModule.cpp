#include "core/global/FeatureRegistry.h"
#include "game/figure/model/GrowRightWeaponManager.h"

void registerFigure(FeatureRegistry& r) { r.model<GrowRightWeaponManager>(); }
