#pragma once
#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "support/CaptureSink.h"
#include "support/TempDir.h"

class Game;

// A whole client on a manual clock: engine, context and a fresh writable folder.
// Nothing of one TestApp survives into the next.
class TestApp {
public:
    struct Options {
        std::string platform = "Windows";
        std::string resDir = CLIENT_RES_DIR;
        const TempDir* dataDir = nullptr; // a shared folder, to see what survives a new client
    };

    TestApp();
    explicit TestApp(Options options);
    ~TestApp();

    engine::ManualClock& clock() { return mClock; }
    engine::Engine& engine() { return *mEngine; }
    AppContext& ctx() { return *mCtx; }
    CaptureSink& log() { return *mSink; }
    const std::string& dataDir() const { return mDataDir; }

    // Runs the entry (hooks and start-up); answers whether start-up succeeded.
    bool start();
    // Loads the core and registers every feature folder, as start-up does before `Game`
    // exists, for a test that then makes and drives `Game` itself.
    void loadModules();
    Game& game();
    // Runs frames; the frame pacing moves the manual clock on.
    void frames(int count);
    // Ends this client's context, as a restart does; the engine stays.
    void resetContext();

private:
    engine::ManualClock mClock;
    std::unique_ptr<TempDir> mOwnDir;
    std::string mDataDir;
    std::shared_ptr<CaptureSink> mSink;
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<AppContext> mCtx;
};
