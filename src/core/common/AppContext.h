#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "core/Forward.h"
#include "core/common/ErrorHandler.h"
#include "core/global/GameConfig.h"
#include "core/global/GameManager.h"
#include "core/utils/LogUtil.h"
#include "engine/Forward.h"

// The process services, created by `main` (or by a test) and gone with it: the engine,
// settings, game state, the log switches, the error handler, the time zone, the random
// source, the bus, the registry and `Game` with its frame services. Every feature service is
// an instance of the registry.
class AppContext {
public:
    explicit AppContext(engine::Engine& engine);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The live context; an assertion error when there is none.
    static AppContext& current();
    static AppContext* currentOrNull() { return sCurrent; }

    engine::Engine& engine() { return mEngine; }
    GameConfig& config() { return mConfig; }
    GameManager& gameManager() { return mGameManager; }
    LogState& logState() { return mLog; }
    ErrorHandler& errors() { return mErrors; }
    std::mt19937_64& random() { return mRandom; }

    // Seconds added to a timestamp to reach the server's zone.
    int64_t zoneOffset() const { return mZoneOffset; }
    void setZoneOffset(int64_t seconds) { mZoneOffset = seconds; }

    // Applied by start-up after the platform's settings, before the log level.
    std::optional<int> logLevelOverride;
    // The desktop build's developer login for this run: start-up turns the SDK login off on a
    // desktop platform, and never on a phone's.
    bool devLogin = false;

    // The global event bus, made while the core loads; null before.
    void createGlobalEventSet();
    GlobalEventSet* globalEventSetOrNull() { return mGlobalEvents.get(); }
    GlobalEventSet& globalEvents();
    // The debug records of listener registrations and calls.
    EventCollector& eventCollector() { return *mEventCollector; }
    // The configuration tables loaded so far.
    ConfigTables& configTables() { return *mConfigTables; }

    // The developer tool told of every dispatch point, or null (the normal case).
    ExecutionHook* executionHook() const { return mExecutionHook; }
    void setExecutionHook(ExecutionHook* hook) { mExecutionHook = hook; }
    // The view registry `UI_LIST`: each feature folder's init enters its views.
    UIList& uiList() { return *mUIList; }

    // The module registry with the published instances, made while the core loads.
    void createModulesDefine();
    ModulesDefine* modulesOrNull() { return mModules.get(); }
    ModulesDefine& modules();

    Game& createGame();
    bool hasGame() const { return mGame != nullptr; }
    Game& game();

private:
    static AppContext* sCurrent;

    engine::Engine& mEngine;
    GameConfig mConfig;
    LogState mLog;
    ErrorHandler mErrors;
    GameManager mGameManager;
    std::mt19937_64 mRandom;
    int64_t mZoneOffset = 0;
    std::unique_ptr<EventCollector> mEventCollector;
    std::unique_ptr<ConfigTables> mConfigTables;
    std::unique_ptr<GlobalEventSet> mGlobalEvents;
    std::unique_ptr<ModulesDefine> mModules;
    std::unique_ptr<UIList> mUIList;
    ExecutionHook* mExecutionHook = nullptr;
    std::unique_ptr<Game> mGame;
};

// Shorthand for the live context's game.
Game& theGame();

// The live context, for the file-level helpers of windows and controllers that are handed none.
inline AppContext& app() { return AppContext::current(); }
// Its registry.
inline ModulesDefine& modules() { return AppContext::current().modules(); }
// A published service of the live context, by its type: `service<BagManager>()`. The registry's
// class is complete only where the caller includes it, hence the second parameter.
template <class T, class Registry = ModulesDefine>
T& service() {
    return static_cast<Registry&>(modules()).template get<T>();
}
// The published services; null while the client shuts down, as they leave before the windows.
inline ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}
