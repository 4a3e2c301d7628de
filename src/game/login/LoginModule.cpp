#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/login/LoginController.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"

void registerLogin(FeatureRegistry& r) {
    r.controller<LoginController>();
    r.model<LoginManager>();
    r.protocol("LoginProtocol");
    r.publish(std::make_unique<LoginRoleSceneManager>(r.ctx()));
}
