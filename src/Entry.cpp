/*
 * Connects the engine's named hooks to the game and brings the game up. load registers the hooks
 * and the error handler first, then runs main under the protected call, so a failure in start-up
 * becomes a false result. main fills the configuration in layers, where a later step overrides an
 * earlier one, before it initialises and starts the game. The code reaches its state through the
 * current AppContext, which must be in place before a hook fires.
 */
#include "Entry.h"

#include <algorithm>
#include <string>

#include "core/global/Game.h"
#include "StartupPolicy.h"
#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/global/Input.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/SdkInfo.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

namespace Entry {

namespace {

// A missing argument or one that is not a number reads as 0: with a single argument 40.0, index 0
// gives 40 and index 1 gives 0.
double numberArg(const engine::HookArgs& args, size_t i) {
    if (i < args.size()) {
        if (auto* d = std::get_if<double>(&args[i])) {
            return *d;
        }
    }
    return 0;
}

// Every call from the engine into the system goes through the protected call.
void registerHooks(engine::Hooks& hooks) {
    // This hook reports straight to the error handler instead of running under pcall. A first
    // argument that is not a string is read as a number; with no arguments the text keeps its
    // default.
    hooks.set("__G__TRACKBACK__", [](const engine::HookArgs& args) {
        ErrorInfo info;
        if (!args.empty()) {
            if (auto* s = std::get_if<std::string>(&args[0])) {
                info.text = *s;
            } else {
                info.text = numberToText(std::get<double>(args[0]));
            }
        }
        // The frames are those of the stack at the moment the hook runs, so the capture has to
        // happen here and not in the handler.
        info.frames = engine::StackTrace::capture(0).resolve();
        AppContext::current().errors().handle(info);
    });
    hooks.set("__G__GAMESTOP__", [](const engine::HookArgs&) { pcall(gameStop); });
    hooks.set("gameOrientationChanged", [](const engine::HookArgs& args) {
        pcall(gameOrientationChanged, numberArg(args, 0), numberArg(args, 1));
    });
    hooks.set("editorRequestScene", [](const engine::HookArgs&) {
        pcall([] { AppContext::current().engine().scenes().handToPlotEditor(theGame().getScene()); });
    });
    hooks.set("editorDisableUIInput",
              [](const engine::HookArgs&) { pcall([] { theGame().input().setEnable(false); }); });
    hooks.set("editorEnableUIInput", [](const engine::HookArgs&) { pcall([] { theGame().input().setEnable(true); }); });
    for (const char* name : {"restartGame", "applicationWillEnterForeground", "applicationDidEnterBackground"}) {
        hooks.set(name, [](const engine::HookArgs&) {});
    }
}

// Copies the settings of the running platform into the general ones. An unset frame rate limit
// leaves the engine's own in force, and a platform outside the three branches keeps LogLevel as it
// was.
void applyPlatformSettings(AppContext& ctx) {
    GameConfig& cfg = ctx.config();
    engine::App& app = ctx.engine().app();
    if (PlatformUtil::isWin32()) {
        app.setWindowSize({double(cfg.Win32WinWidth), double(cfg.Win32WinHeight)});
        if (cfg.MaxFPS_Win) {
            app.setMaxFPS(*cfg.MaxFPS_Win);
        }
        cfg.LogLevel = cfg.LogLevel_Win;
    } else if (PlatformUtil::isAndroid()) {
        if (cfg.MaxFPS_Android) {
            app.setMaxFPS(*cfg.MaxFPS_Android);
        }
        cfg.LogLevel = cfg.LogLevel_Android;
        SdkInfo::changeAppBrightness(125);
    } else if (PlatformUtil::isIos()) {
        if (cfg.MaxFPS_IOS) {
            app.setMaxFPS(*cfg.MaxFPS_IOS);
        }
        cfg.LogLevel = cfg.LogLevel_IOS;
    }
}

} // namespace

bool load(AppContext& ctx) {
    registerHooks(ctx.engine().hooks());
    // Errors raised in engine stages (actions, node subscriptions, input) reach the one handler.
    ctx.engine().app().setErrorHandler([](std::exception_ptr e) { pcalldetail::report(e); });
    // The hooks and the handler are already in place here, so errors raised while main runs have
    // somewhere to go.
    return pcall(main);
}

void main() {
    AppContext& ctx = AppContext::current();
    engine::Engine& eng = ctx.engine();

    ctx.random().seed(static_cast<uint64_t>(eng.clock().epochSeconds()));
    // Starts from default settings. Anything written to the configuration before this line is
    // lost, which is why the command line's choices are applied further down.
    ctx.config() = GameConfig{};
    StartupPolicy::loadCore(ctx);
    StartupPolicy::loadFeatures(ctx);
    // The phone bridges, once the core and every feature folder are in.
    Sdk::init();
    Game& game = ctx.createGame();
    // Set before game.start() below, so the policy is there when the game starts.
    game.setStartPolicy(StartupPolicy::start);

    log_warn("Engine Compile Time : " + Game::getEngineCompileTime());
    log_warn("Game Compile Time : " + Game::getGameCompileTime());

    if (ctx.config().MinFPS) {
        eng.app().setMinFPS(*ctx.config().MinFPS);
    }
    eng.app().setMinCpuRestMs(0);
    applyPlatformSettings(ctx);
    // Must follow applyPlatformSettings, which overwrites LogLevel: on Windows with an override of
    // 3, LogLevel first takes LogLevel_Win and then becomes 3.
    if (ctx.logLevelOverride) {
        ctx.config().LogLevel = *ctx.logLevelOverride;
    }
    const bool phone = PlatformUtil::isAndroid() || PlatformUtil::isIos();
    if (ctx.devLogin && !phone) {
        ctx.config().SDKLogin = false;
    }
    // Comes after the last change to LogLevel, so it works from the final value.
    initLogLevel();
    if (ctx.devLogin && phone) {
        log_warn("--dev-login: a phone platform keeps the SDK login");
    }

    game.init();
    game.start();
}

void gameStop() {
    AppContext& ctx = AppContext::current();
    // The stop hook can arrive when start-up failed before createGame; there is then nothing to
    // stop.
    if (!ctx.hasGame()) {
        return;
    }
    Game& game = ctx.game();
    game.stop();
    game.finit();
}

void gameOrientationChanged(double left, double right) { Game::applyNotchMargins(left, right); }

} // namespace Entry
