/*
 * Holds the engine's services by value in one object and hands them out by reference.
 * EngineOptions is used up by the constructor; after that a caller reaches the services through
 * the accessors. Several services take others in their constructors, so the order of the private
 * members matters: it is the build order and, reversed, the teardown order.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/actions/ActionManager.h"
#include "engine/app/App.h"
#include "engine/app/Hooks.h"
#include "engine/app/WordFilter.h"
#include "engine/audio/AudioController.h"
#include "engine/host/HostBridge.h"
#include "engine/http/HttpClient.h"
#include "engine/host/PlatformFacts.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Logger.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/QualityService.h"
#include "engine/render/Renderer.h"
#include "engine/resource/ResourceCache.h"
#include "engine/scene/AvatarSystem.h"
#include "engine/scene/EffectCache.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

struct EngineOptions {
    Clock* clock = nullptr; // required; outlives the engine
    // Overwrites the name in the facts, whether those are given below or detected.
    std::string platform = "Windows";
    std::string resDir;
    std::string writableDir;
    std::optional<PlatformFacts> facts; // detected from the machine when absent
    std::vector<Logger::SinkPtr> logSinks;
};

// The stand-in platform: every engine service the system reaches.
class Engine {
public:
    // Throws std::invalid_argument when the options carry no clock.
    explicit Engine(EngineOptions options);
    ~Engine();

    // The caller's own clock; the other accessors return parts of the engine, which end with it.
    Clock& clock() { return mClock; }
    App& app() { return mApp; }
    Logger& logger() { return mLogger; }
    Hooks& hooks() { return mHooks; }
    PlatformFacts& platform() { return mFacts; }
    HostBridge& host() { return mHost; }
    HttpClient& http() { return mHttp; }
    FileSystem& files() { return mFiles; }
    ActionManager& actions() { return mActions; }
    UISystem& uiSystem() { return mUISystem; }
    SceneSystem& scenes() { return mScenes; }
    InputSystem& input() { return mInput; }
    AudioController& audio() { return mAudio; }
    QualityService& quality() { return mQuality; }
    Renderer& renderer() { return mRenderer; }
    DebugOverlay& debugOverlay() { return mDebugOverlay; }
    ResourceCache& resources() { return mResources; }
    EffectCache& effects() { return mEffects; }
    AvatarSystem& avatars() { return mAvatars; }
    WordFilter& wordFilter() { return mWordFilter; }

private:
    // Initialised first, since App, HttpClient and the null check depend on it.
    Clock& mClock;
    PlatformFacts mFacts;
    Logger mLogger;
    App mApp;
    Hooks mHooks;
    HostBridge mHost;
    HttpClient mHttp;
    FileSystem mFiles;
    // Outlives the trees whose actions it runs.
    ActionManager mActions;
    UISystem mUISystem;
    // Must stay above mEffects, which is built from it and mResources.
    SceneSystem mScenes;
    InputSystem mInput;
    AudioController mAudio;
    QualityService mQuality;
    Renderer mRenderer;
    DebugOverlay mDebugOverlay;
    // Built after mUISystem, which gets a pointer to it in the constructor's body instead of as an
    // argument.
    ResourceCache mResources;
    EffectCache mEffects;
    AvatarSystem mAvatars;
    WordFilter mWordFilter;
};

} // namespace engine
