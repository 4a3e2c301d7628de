#pragma once
#include <spdlog/sinks/null_sink.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

// A client context on a manual clock, with no log output, for the benchmarks.
class BenchClient {
public:
    explicit BenchClient(std::string resDir = CLIENT_RES_DIR) {
        mDir = std::filesystem::temp_directory_path() / ("client-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        engine::EngineOptions o;
        o.clock = &mClock;
        o.resDir = std::move(resDir);
        o.writableDir = mDir.string();
        o.facts = engine::PlatformFacts{"Windows", 4, 8, 4ull << 30, "bench", "bench", "BenchOS"};
        o.logSinks = {std::make_shared<spdlog::sinks::null_sink_st>()};
        mEngine = std::make_unique<engine::Engine>(std::move(o));
        mCtx = std::make_unique<AppContext>(*mEngine);
    }
    ~BenchClient() {
        mCtx.reset();
        mEngine.reset();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    engine::ManualClock& clock() { return mClock; }
    engine::Engine& engine() { return *mEngine; }
    AppContext& ctx() { return *mCtx; }

private:
    engine::ManualClock mClock;
    std::filesystem::path mDir;
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<AppContext> mCtx;
};
