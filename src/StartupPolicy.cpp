/*
 * Builds the bus and the module registry, enters the services and rows of the program, then turns
 * those rows into a queue of loading steps. The registry held by the context is the shared state:
 * `loadCore` creates it, `loadFeatures` adds to it, and `start` reads it, so they have to run in
 * that order. `start` initialises a few rows directly, wraps the protocol, model and controller
 * rows in steps, and hands the list to `LoadingController`.
 */
#include "StartupPolicy.h"

#include <memory>
#include <unordered_set>

#include "GameController.h"
#include "core/common/AppContext.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/Memdetect.h"
#include "game/base/FlyTextUtil.h"
#include "game/common/UISceneTouchHandler.h"
#include "game/debug/view/DebugBtnView.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/loading/CommonPreloadManager.h"
#include "game/loading/LoadingController.h"
#include "game/login/LoginController.h"
#include "game/moduleOpen/OpenLinkUtil.h"

// The registration functions of the folder list; their folders include nothing here.
#define FEATURE(folder, fn, ...) void fn(FeatureRegistry&);
// The folder list is read twice with different macros. Here an entry becomes a declaration, in
// `loadFeatures` a call; FOLDER lines expand to nothing both times.
#define FOLDER(...)
#include "game/Features.def"
#undef FOLDER
#undef FEATURE

namespace StartupPolicy {

void loadCore(AppContext& ctx) {
    // Global: the bus first, then the registry, so that what loads below can publish.
    ctx.createGlobalEventSet();
    ctx.createModulesDefine();
    // `modules()` asserts until the registry exists, so this reference can't be taken any earlier.
    ModulesDefine& modules = ctx.modules();
    // Common
    FlyTextUtil::load(ctx);
    // UI
    UISceneTouchHandler::load(modules);
    UIEffectPlayQueueHelper::load(ctx);
    // Global
    CommonPreloadManager::load(ctx);
    // Utilities
    modules.publish(std::make_unique<Memdetect>(ctx));
    OpenLinkUtil::load(ctx);
}

void loadFeatures(AppContext& ctx) {
    ModulesDefine& modules = ctx.modules();
    // The game manager is a direct member of the context, so the registry must not delete it;
    // hence a borrowed entry, unlike `Memdetect`, whose ownership is passed on.
    modules.publish(std::string(GameManager::kModuleName), ModulesDefine::Instance::borrowed(ctx.gameManager()));
    FeatureRegistry r(ctx);
    // The top level: system packets and application life.
    r.controller<GameController>();
    r.protocol("SysProtocol");
#define FEATURE(folder, fn, ...) fn(r);
#define FOLDER(...)
#include "game/Features.def"
#undef FOLDER
#undef FEATURE
}

std::vector<std::string> controllerOrder(AppContext& ctx) {
    ModulesDefine& modules = ctx.modules();
    std::vector<std::string> order;
    // The views point at the string literals of `kFirstControllers`, which live as long as the
    // program.
    std::unordered_set<std::string_view> first;
    for (std::string_view name : kFirstControllers) {
        if (modules.Controllers.contains(name)) {
            order.emplace_back(name);
            first.insert(name);
        }
    }
    // The remaining rows follow in the map's own order. With rows Alert, BagController and
    // LoginController the result is LoginController, Alert, BagController.
    for (const auto& [name, row] : modules.Controllers) {
        if (!first.count(name)) {
            order.push_back(name);
        }
    }
    return order;
}

void start(Game& game) {
    AppContext& ctx = game.ctx();
    ModulesDefine& modules = ctx.modules();
    modules.initProtocol(game.network(), "SysProtocol");
    modules.initController("GameController");
    modules.initController("LogoController");
    modules.initModel("LoadingManager");
    modules.initController("LoadingController");

    // All protocols are registered before the first model exists, and all models exist
    // before the first controller is created.
    using Step = LoadingController::Step;
    // The lambdas outlive this call. Capturing `ctx` by reference binds the context object itself,
    // not the local name, so a step may run after `start` has returned.
    std::vector<Step> steps;
    for (const auto& [name, row] : modules.Protocols) {
        steps.push_back(
            Step::of([&ctx](const std::string& n) { ctx.modules().initProtocol(ctx.game().network(), n); }, name));
    }
    for (const auto& [name, row] : modules.Models) {
        steps.push_back(Step::of([&ctx](const std::string& n) { ctx.modules().initModel(n); }, name));
    }
    // The order is computed while the list is built, so a controller row entered by a later step
    // gets no step here.
    for (const std::string& name : controllerOrder(ctx)) {
        steps.push_back(Step::of([&ctx](const std::string& n) { ctx.modules().initController(n); }, name));
    }
    CommonPreloadManager& preload = modules.get<CommonPreloadManager>();
    preload.preloadImageset(steps);
    preload.preLoadCreateRoleAvatar(steps);
    preload.preLoadCreateRoleEffect(steps);
    // Goes in behind the controller and preload steps, because it asks the registry for
    // `LoginController`.
    steps.push_back(Step::plain([&ctx] {
        ctx.game().ui().open<DebugBtnView>();
        ctx.modules().get<LoginController>().openLoginView();
    }));
    modules.get<LoadingController>().startLoading(std::move(steps), {});
}

} // namespace StartupPolicy
