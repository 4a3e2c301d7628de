#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "GameConfig.h"
#include "core/common/ErrorHandler.h"
#include "core/utils/LogUtil.h"
#include "game/GameManager.h"

namespace engine {
class Engine;
}
class Game;
class GlobalEventSet;
class EventCollector;
class ModulesDefine;
class ConfigTables;
class ResourceLoadStatics;
class CameraController;
class CommonPreloadManager;
class EffectManager;
class ObjectPool;
class Memdetect;
class FlyTextUtil;
class ExecutionHook;
struct FlyTextPool;
class UIList;

// Everything the game treats as process-wide, created by `main` (or by a test) and gone
// with it: settings, game state, the log switches, the error handler, the time zone,
// the random source and `Game` with its services.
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

    // The global event bus, made while the core loads; null before.
    void createGlobalEventSet();
    GlobalEventSet* globalEventSetOrNull() { return mGlobalEvents.get(); }
    GlobalEventSet& globalEvents();
    // The debug records of listener registrations and calls.
    EventCollector& eventCollector() { return *mEventCollector; }
    // The configuration tables loaded so far.
    ConfigTables& configTables() { return *mConfigTables; }
    ResourceLoadStatics& resourceLoadStatics() { return *mResourceLoadStatics; }
    CameraController& cameraController() { return *mCameraController; }
    EffectManager& effectManager() { return *mEffectManager; }
    CommonPreloadManager& commonPreloadManager() { return *mCommonPreloadManager; }
    ObjectPool& objectPool() { return *mObjectPool; }
    Memdetect& memdetect() { return *mMemdetect; }
    FlyTextUtil& flyTextUtil() { return *mFlyTextUtil; }
    FlyTextPool& flyTextPool() { return *mFlyTextPool; }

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
    std::unique_ptr<ResourceLoadStatics> mResourceLoadStatics;
    std::unique_ptr<CameraController> mCameraController;
    std::unique_ptr<EffectManager> mEffectManager;
    std::unique_ptr<CommonPreloadManager> mCommonPreloadManager;
    std::unique_ptr<UIList> mUIList;
    ExecutionHook* mExecutionHook = nullptr;
    std::unique_ptr<Memdetect> mMemdetect;
    std::unique_ptr<FlyTextUtil> mFlyTextUtil;
    std::unique_ptr<FlyTextPool> mFlyTextPool;
    // Pooled objects hold registrations on the services of Game: they go first.
    std::unique_ptr<ObjectPool> mObjectPool;
    std::unique_ptr<Game> mGame;
};

// Shorthand for the live context's game.
Game& theGame();
