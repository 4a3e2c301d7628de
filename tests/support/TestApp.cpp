/*
 * Builds the engine on the manual clock and capture sink, then a context over that engine. Both
 * work in the caller's data folder if one is given, otherwise in an owned temporary one.
 */
#include "support/TestApp.h"

#include "core/global/Game.h"

TestApp::TestApp() : TestApp(Options{}) {}

TestApp::TestApp(Options o) : mSink(std::make_shared<CaptureSink>()) {
    if (!o.dataDir) {
        mOwnDir = std::make_unique<TempDir>();
        mDataDir = mOwnDir->path();
    } else {
        mDataDir = o.dataDir->path();
    }
    engine::EngineOptions eo;
    eo.clock = &mClock;
    eo.platform = o.platform;
    eo.resDir = o.resDir;
    eo.writableDir = mDataDir;
    eo.facts = engine::PlatformFacts{o.platform, 4, 8, 4ull << 30, "tester", "testhost", "TestOS 1.0"};
    eo.logSinks = {mSink};
    mEngine = std::make_unique<engine::Engine>(std::move(eo));
    mCtx = std::make_unique<AppContext>(*mEngine);
}

TestApp::~TestApp() {
    // The context was built on a reference to the engine, so it must go first.
    mCtx.reset();
    mEngine.reset();
}

Game& TestApp::game() { return mCtx->game(); }

void TestApp::frames(int count) {
    for (int i = 0; i < count; ++i) {
        mEngine->app().runFrame();
    }
}

void TestApp::resetContext() {
    mEngine->hooks().clear();
    // Destroys the old context before the new one is built, so the two never overlap on the
    // engine.
    mCtx.reset();
    mCtx = std::make_unique<AppContext>(*mEngine);
}
