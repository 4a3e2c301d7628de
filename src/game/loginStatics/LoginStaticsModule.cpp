#include "core/global/FeatureRegistry.h"
#include "game/loginStatics/LoginStaticsController.h"

// The anchors (`game/web/LoginStaticsConst.h`, beside the upload that reads them) are constants
// every sender includes; the controller uploads the steps they report.
void registerLoginStatics(FeatureRegistry& r) { r.controller<LoginStaticsController>(); }
