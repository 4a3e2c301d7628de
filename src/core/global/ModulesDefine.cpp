#include "core/global/ModulesDefine.h"

#include "GameController.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/framework/Controller.h"
#include "core/framework/Model.h"
#include "core/utils/LogUtil.h"
#include "game/loading/LoadingController.h"
#include "game/loading/LoadingManager.h"
#include "game/login/LoginController.h"
#include "game/logoui/LogoController.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/Alert.h"

// A row exists for every class that exists; the others join as their features land.
ModulesDefine::ModulesDefine() {
    Controllers.emplace("GameController", controllerRow<GameController>());
    Controllers.emplace("LogoController", controllerRow<LogoController>());
    Controllers.emplace("LoadingController", controllerRow<LoadingController>());
    Controllers.emplace("LoginController", controllerRow<LoginController>());
    Controllers.emplace("Alert", controllerRow<Alert>());

    Models.emplace("LoadingManager", modelRow<LoadingManager>());
    Models.emplace("RoleManager", modelRow<RoleManager>());

    Protocols.emplace("SysProtocol", ProtocolRow{[] { return SysProtocol::SC_SYS_PING::descriptor()->file(); }});
}

ModulesDefine::~ModulesDefine() {
    while (!mPublished.empty()) {
        // Out of the index first: what its destructor looks up is still there, it is not.
        auto last = std::move(mPublished.back());
        mPublished.pop_back();
        mIndex.erase(last.first);
    }
}

void ModulesDefine::initController(std::string_view name) {
    auto it = Controllers.find(name);
    GAME_ASSERT(it != Controllers.end(), "no controller is registered as " + std::string(name));
    if (it->second.isInit) {
        return;
    }
    log_info("init controller : " + std::string(name));
    // A controller whose init throws goes here, with every registration it made.
    Instance made = it->second.create();
    made.controller()->init();
    it->second.isInit = true;
    publish(it->first, std::move(made));
}

void ModulesDefine::initModel(std::string_view name) {
    auto it = Models.find(name);
    GAME_ASSERT(it != Models.end(), "no model is registered as " + std::string(name));
    if (it->second.isInit) {
        return;
    }
    log_info("init model : " + std::string(name));
    Instance made = it->second.create();
    it->second.isInit = true;
    publish(it->first, std::move(made));
}

void ModulesDefine::initProtocol(Network& network, std::string_view name) {
    auto it = Protocols.find(name);
    GAME_ASSERT(it != Protocols.end(), "no protocol file is registered as " + std::string(name));
    if (it->second.isInit) {
        return;
    }
    network.registerProto(it->second.create());
    it->second.isInit = true;
}

void ModulesDefine::publish(std::string name, Instance instance) {
    GAME_ASSERT(!has(name), name + " is already published");
    mIndex.emplace(name, mPublished.size());
    mPublished.emplace_back(std::move(name), std::move(instance));
}
