/*
 * Builds an engine over a manual clock, a resource folder and a writable folder, then drives it
 * frame by frame. The constructor settles both folders before it makes the engine, because the
 * engine's options name them. A frame first polls the fake servers made so far, then runs the
 * engine and notes its start and pace, from which advance() places its last frame.
 */
#include "support/EngineFixture.h"

#include <cmath>
#include <filesystem>

#include "support/FakeGameServer.h"
#include "support/FakeWebBackend.h"

EngineFixture::EngineFixture() : EngineFixture(FixtureOptions{.resDir = CLIENT_TESTS_DIR "/engine/ui/layouts"}) {}

EngineFixture::EngineFixture(FixtureOptions o) : mResDir(o.resDir), mSink(std::make_shared<CaptureSink>()) {
    if (!o.folders.empty() || !o.files.empty()) {
        mResCopy = std::make_unique<ResCopy>(o.resDir);
        for (const auto& [target, source] : o.folders) {
            std::filesystem::path to = mResCopy->dir.path();
            if (!target.empty()) {
                to /= target;
            }
            std::filesystem::create_directories(to);
            std::filesystem::copy(source, to,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        // Files are written after the folders are copied, so a file replaces one that a folder put
        // at the same path.
        for (const auto& [path, bytes] : o.files) {
            mResCopy->write(path, bytes);
        }
        mResDir = mResCopy->dir.path();
    }
    if (o.dataDir) {
        mDataDir = o.dataDir->path();
    } else {
        mOwnDataDir = std::make_unique<TempDir>();
        mDataDir = mOwnDataDir->path();
    }
    engine::EngineOptions eo;
    eo.clock = &mClock;
    eo.platform = o.platform;
    eo.resDir = mResDir;
    eo.writableDir = mDataDir;
    eo.facts = engine::PlatformFacts{o.platform, 4, 8, 4ull << 30, "tester", "testhost", "TestOS 1.0"};
    eo.logSinks = {mSink};
    mEngine = std::make_unique<engine::Engine>(std::move(eo));
}

EngineFixture::~EngineFixture() {
    // The engine ends while the fake servers, the clock and the log sink still exist.
    mEngine.reset();
    mServer.reset();
    mWebBackend.reset();
}

FakeGameServer& EngineFixture::server() {
    if (!mServer) {
        mServer = std::make_unique<FakeGameServer>(&mClock);
    }
    return *mServer;
}

FakeWebBackend& EngineFixture::webBackend() {
    if (!mWebBackend) {
        mWebBackend = std::make_unique<FakeWebBackend>();
    }
    return *mWebBackend;
}

void EngineFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void EngineFixture::advance(double seconds) {
    // Time counts from the last frame's start, so the pace that frame already used is included: a
    // frame started at 0 that moved the clock by 16000 and advance(0.1) give an end of 100000, not
    // 116000.
    const int64_t from = mLastFrameStart >= 0 ? mLastFrameStart : mClock.uptimeMicros();
    const int64_t end = from + std::llround(seconds * 1e6);
    for (;;) {
        const int64_t now = mClock.uptimeMicros();
        if (now >= end) {
            frame();
            return;
        }
        // The next paced frame would start past the end: the last one starts at the end.
        if (now + mLastFramePace > end) {
            mClock.advanceMicros(end - now);
            frame();
            return;
        }
        frame();
    }
}

void EngineFixture::frame() {
    if (mServer) {
        mServer->poll();
    }
    if (mWebBackend) {
        mWebBackend->poll();
    }
    // Taken after the polls, so the pace covers the engine's own frame only.
    mLastFrameStart = mClock.uptimeMicros();
    mEngine->app().runFrame();
    mLastFramePace = mClock.uptimeMicros() - mLastFrameStart;
}
