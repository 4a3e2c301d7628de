#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "support/TempDir.h"

// A bare engine on a manual clock whose resources are the test layouts.
class EngineFixture {
public:
    explicit EngineFixture(std::string resDir = CLIENT_TESTS_DIR "/engine/ui/layouts") {
        engine::EngineOptions o;
        o.clock = &mClock;
        o.resDir = std::move(resDir);
        o.writableDir = mData.path();
        o.facts = engine::PlatformFacts{"Windows", 4, 8, 4ull << 30, "tester", "testhost", "TestOS 1.0"};
        mEngine = std::make_unique<engine::Engine>(std::move(o));
    }
    engine::Engine& eng() { return *mEngine; }
    engine::UISystem& ui() { return mEngine->uiSystem(); }
    engine::ActionManager& actions() { return mEngine->actions(); }
    engine::ManualClock& clock() { return mClock; }

private:
    engine::ManualClock mClock;
    TempDir mData;
    std::unique_ptr<engine::Engine> mEngine;
};
