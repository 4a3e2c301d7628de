#include "core/global/FeatureRegistry.h"
#include "game/loginStatics/LoginStaticsController.h"

// The anchors (LoginStaticsConst) are constants every sender includes; the controller
// uploads the steps they report.
void registerLoginStatics(FeatureRegistry& r) { r.controller<LoginStaticsController>(); }
