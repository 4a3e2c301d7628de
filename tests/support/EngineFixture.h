#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "support/CaptureSink.h"
#include "support/ResFolder.h"
#include "support/TempDir.h"

class FakeGameServer;
class FakeWebBackend;

// What a test's engine is made over.
struct FixtureOptions {
    std::string platform = "Windows";
    // The resources it reads.
    std::string resDir = CLIENT_RES_DIR;
    // A folder of the test's own, to see what survives into a new client; a fresh one if absent.
    const TempDir* dataDir = nullptr;
    // A test's own resources, written over a copy of `resDir`: folders (the target under the
    // copy, "" for its root, and the source folder) and files (the path under the copy, bytes).
    std::vector<std::pair<std::string, std::string>> folders = {};
    std::vector<std::pair<std::string, std::string>> files = {};
};

// An engine on a manual clock with a fresh writable folder and its log captured; the base of
// the core's and the client's fixtures. Nothing of one fixture survives into the next.
class EngineFixture {
public:
    // The engine tests' own layouts.
    EngineFixture();
    explicit EngineFixture(FixtureOptions options);
    virtual ~EngineFixture();
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    engine::Engine& engine() { return *mEngine; }
    engine::UISystem& uiSystem() { return mEngine->uiSystem(); }
    engine::ActionManager& actions() { return mEngine->actions(); }
    engine::ManualClock& clock() { return mClock; }
    CaptureSink& log() { return *mSink; }
    const std::string& resDir() const { return mResDir; }
    const std::string& dataDir() const { return mDataDir; }

    // A fake game server on loopback on this clock, made on first use; every frame polls it.
    FakeGameServer& server();
    // A fake web backend on loopback, made on first use; every frame polls it.
    FakeWebBackend& webBackend();

    // Runs that many frames; the frame pacing moves every clock on.
    void frames(int count);
    // Runs frames at the frame pace, the last of them starting the seconds after the last
    // frame started (or at once when that time has passed); every clock moves with them.
    void advance(double seconds);

protected:
    // One frame, with what the fixture does around it.
    virtual void frame();

private:
    engine::ManualClock mClock;
    std::unique_ptr<ResCopy> mResCopy;
    std::unique_ptr<TempDir> mOwnDataDir;
    std::string mResDir;
    std::string mDataDir;
    std::shared_ptr<CaptureSink> mSink;
    std::unique_ptr<FakeGameServer> mServer;
    std::unique_ptr<FakeWebBackend> mWebBackend;
    std::unique_ptr<engine::Engine> mEngine;
    int64_t mLastFrameStart = -1;
    int64_t mLastFramePace = 0;
};
