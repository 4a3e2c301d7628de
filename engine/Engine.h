#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Hooks.h"
#include "engine/audio/AudioController.h"
#include "engine/host/HostBridge.h"
#include "engine/host/PlatformFacts.h"
#include "engine/log/Logger.h"
#include "engine/render/QualityService.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

class Clock;

struct EngineOptions {
    Clock* clock = nullptr; // required; outlives the engine
    std::string platform = "Windows";
    std::string resDir;
    std::string writableDir;
    std::optional<PlatformFacts> facts; // detected from the machine when absent
    std::vector<Logger::SinkPtr> logSinks;
};

// The stand-in platform: every engine service the system reaches.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    Clock& clock() { return mClock; }
    App& app() { return mApp; }
    Logger& logger() { return mLogger; }
    Hooks& hooks() { return mHooks; }
    PlatformFacts& platform() { return mFacts; }
    HostBridge& host() { return mHost; }
    FileSystem& files() { return mFiles; }
    UISystem& uiSystem() { return mUISystem; }
    AudioController& audio() { return mAudio; }
    QualityService& quality() { return mQuality; }

private:
    Clock& mClock;
    PlatformFacts mFacts;
    Logger mLogger;
    App mApp;
    Hooks mHooks;
    HostBridge mHost;
    FileSystem mFiles;
    UISystem mUISystem;
    AudioController mAudio;
    QualityService mQuality;
};

} // namespace engine
