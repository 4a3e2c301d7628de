/*
 * Builds the engine's services around one clock and wires them into the app's frame. The
 * constructor hands App two sets of stages; through them loads, scenes, effects, avatars, actions
 * and audio advance, and the UI and the scenes then flush their releases.
 */
#include "engine/Engine.h"

#include <cassert>
#include <stdexcept>

#include "engine/app/Clock.h"

namespace engine {

namespace {
// Runs in the first member initialiser, so a null clock throws before any service is built.
Clock& requireClock(Clock* c) {
    if (!c) {
        throw std::invalid_argument("engine needs a clock");
    }
    return *c;
}
PlatformFacts factsFor(const EngineOptions& o) {
    PlatformFacts f = o.facts ? *o.facts : detectHost();
    // The option's name wins even over supplied facts: with the default options it is Windows,
    // whatever the host.
    f.name = o.platform;
    return f;
}
} // namespace

Engine::Engine(EngineOptions o)
    : mClock(requireClock(o.clock)), mFacts(factsFor(o)), mLogger(std::move(o.logSinks)), mApp(mClock),
      mHost(mFacts.name, mFacts.osVersion), mHttp(mClock, mLogger), mFiles(o.resDir, o.writableDir),
      mUISystem(mApp, mActions, mFiles), mScenes(mActions), mInput(mApp, mUISystem), mAudio(mFiles, mLogger),
      mQuality(mFiles), mResources(mFiles, mLogger), mEffects(mResources, mScenes), mAvatars(mResources, mActions),
      mWordFilter(mFiles) {
    mScenes.setScreenSizeSource([this] { return mApp.getScreenSize(); });
    // The frame: loads, effects taken back, avatar loads, begin-frame callback, node
    // subscriptions, effect and animation clocks, actions, sounds, scheduler, releases.
    mApp.setFrameStartStage([this](double) {
        mResources.completePendingLoads();
        mEffects.frameStart();
        mAvatars.frameStart();
    });
    mApp.setEngineStages(
        [this](double dt) {
            mApp.guarded([&] { mScenes.beginFrame(dt); });
            mApp.guarded([&] { mEffects.update(dt); });
            mApp.guarded([&] { mAvatars.update(dt); });
            mActions.update(dt);
            mAudio.update(dt);
        },
        [this] {
            mUISystem.flushReleases();
            mScenes.flushReleases();
        });
    mUISystem.setResources(&mResources);
    mUISystem.setKeyboardHook([this](bool visible) { mInput.setScreenKeyboardVisible(visible); });
}

Engine::~Engine() {
    // The scheduler and the actions are emptied while every service still exists; the members are
    // destroyed only after this body.
    mApp.scheduler().clear();
    mActions.clear();
}

} // namespace engine
