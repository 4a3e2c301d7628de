#include "core/global/FeatureRegistry.h"
#include "game/login/LoginController.h"
#include "game/login/model/LoginManager.h"

void registerLogin(FeatureRegistry& r) {
    r.controller<LoginController>();
    r.model<LoginManager>();
}
