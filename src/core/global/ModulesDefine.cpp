#include "core/global/ModulesDefine.h"

#include "GameController.h"
#include "SysProtocol.pb.h"
#include "core/common/Network.h"
#include "core/framework/Controller.h"
#include "core/framework/Model.h"
#include "core/utils/LogUtil.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/audio/model/AudioManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/loading/LoadingController.h"
#include "game/loading/LoadingManager.h"
#include "game/login/LoginController.h"
#include "game/logoui/LogoController.h"
#include "game/mainui/MainUIController.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/SceneManager.h"
#include "game/shop/model/ShopManager.h"
#include "game/task/model/TaskManager.h"
#include "game/tip/Alert.h"

// A row exists for every class that exists; the others join as their features land.
ModulesDefine::ModulesDefine() {
    Controllers.emplace("GameController", controllerRow<GameController>());
    Controllers.emplace("LogoController", controllerRow<LogoController>());
    Controllers.emplace("LoadingController", controllerRow<LoadingController>());
    Controllers.emplace("LoginController", controllerRow<LoginController>());
    Controllers.emplace("Alert", controllerRow<Alert>());
    Controllers.emplace("MainUIController", controllerRow<MainUIController>());

    Models.emplace("LoadingManager", modelRow<LoadingManager>());
    Models.emplace("RoleManager", modelRow<RoleManager>());
    Models.emplace("ModuleOpenManager", modelRow<ModuleOpenManager>());
    Models.emplace("AudioManager", modelRow<AudioManager>());
    Models.emplace("ShopManager", modelRow<ShopManager>());
    Models.emplace("TaskManager", modelRow<TaskManager>());
    Models.emplace("FirstRechargeManager", modelRow<FirstRechargeManager>());
    Models.emplace("SevenDayActivityManager", modelRow<SevenDayActivityManager>());
    Models.emplace("GrowRightWeaponManager", modelRow<GrowRightWeaponManager>());
    Models.emplace("NewOpenTipManager", modelRow<NewOpenTipManager>());
    Models.emplace("SceneManager", modelRow<SceneManager>());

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

namespace {

// The row of a name; a name the registry does not hold is a programming error.
template <class Rows>
auto& rowOf(Rows& rows, std::string_view name, const char* kind) {
    auto it = rows.find(name);
    GAME_ASSERT(it != rows.end(), std::string("no ") + kind + " is registered as " + std::string(name));
    return *it;
}

} // namespace

void ModulesDefine::initController(std::string_view name) {
    createOnce(rowOf(Controllers, name, "controller"), "init controller : ", true);
}

void ModulesDefine::initModel(std::string_view name) { createOnce(rowOf(Models, name, "model"), "init model : ", false); }

// The row is marked only once the instance is made (and initialised): a failure leaves it
// as it was, and the instance made so far goes here, with every registration it made.
void ModulesDefine::createOnce(std::pair<const std::string, ControllerRow>& row, const char* logText, bool init) {
    if (row.second.isInit) {
        return;
    }
    log_info(logText + row.first);
    Instance made = row.second.create();
    if (init) {
        made.controller()->init();
    }
    row.second.isInit = true;
    publish(row.first, std::move(made));
}

void ModulesDefine::initProtocol(Network& network, std::string_view name) {
    auto& row = rowOf(Protocols, name, "protocol file");
    if (row.second.isInit) {
        return;
    }
    network.registerProto(row.second.create());
    row.second.isInit = true;
}

void ModulesDefine::publish(std::string name, Instance instance) {
    GAME_ASSERT(!has(name), name + " is already published");
    mIndex.emplace(name, mPublished.size());
    mPublished.emplace_back(std::move(name), std::move(instance));
}
