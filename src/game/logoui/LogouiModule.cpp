#include "core/global/FeatureRegistry.h"
#include "game/logoui/LogoController.h"

void registerLogoui(FeatureRegistry& r) { r.controller<LogoController>(); }
