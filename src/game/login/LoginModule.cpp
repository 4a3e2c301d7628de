#include "core/global/FeatureRegistry.h"
#include "game/login/LoginController.h"

void registerLogin(FeatureRegistry& r) { r.controller<LoginController>(); }
