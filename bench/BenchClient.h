#pragma once
#include <spdlog/sinks/null_sink.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <functional>
#include <memory>
#include <string>

#include "Entry.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "game/loading/LoadingController.h"

// A resource folder at `dir` holding a copy of the shipped one but for its effect folder and the
// configuration tables named, which the bench writes itself. A copy, not links: the resource
// folder serves no file whose real path lies outside it.
inline void copyShippedRes(const std::filesystem::path& dir, std::initializer_list<std::string_view> ownTables) {
    namespace fs = std::filesystem;
    const fs::path shipped = CLIENT_RES_DIR;
    fs::create_directories(dir / "config");
    for (const auto& e : fs::directory_iterator(shipped)) {
        if (e.path().filename() != "config" && e.path().filename() != "effect") {
            fs::copy(e.path(), dir / e.path().filename(), fs::copy_options::recursive);
        }
    }
    for (const auto& e : fs::directory_iterator(shipped / "config")) {
        const std::string name = e.path().filename().string();
        if (std::find(ownTables.begin(), ownTables.end(), name) == ownTables.end()) {
            fs::copy(e.path(), dir / "config" / e.path().filename(), fs::copy_options::recursive);
        }
    }
}

// A client context on a manual clock, with no log output, for the benchmarks.
class BenchClient {
public:
    explicit BenchClient(std::string resDir = CLIENT_RES_DIR) {
        mDir = std::filesystem::temp_directory_path() / ("client-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        make(std::move(resDir), mDir);
    }
    // Over resources of its own, which `makeRes` writes into the folder it is given.
    explicit BenchClient(const std::function<void(const std::filesystem::path&)>& makeRes) {
        mDir = std::filesystem::temp_directory_path() / ("client-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        makeRes(mDir / "res");
        std::filesystem::create_directories(mDir / "data");
        make((mDir / "res").string(), mDir / "data");
    }
    ~BenchClient() {
        mCtx.reset();
        mEngine.reset();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    // The program's start-up and its loading run to the end; false when either did not.
    // `beforeLoading` runs after start-up, before the loading steps make the controllers.
    bool startAndLoad(const std::function<void(AppContext&)>& beforeLoading = {}) {
        if (!Entry::load(*mCtx)) {
            return false;
        }
        if (beforeLoading) {
            beforeLoading(*mCtx);
        }
        auto& loading = mCtx->modules().get<LoadingController>("LoadingController");
        for (int i = 0; i < 10000 && loading.isLoading(); ++i) {
            mEngine->app().runFrame();
        }
        return !loading.isLoading();
    }
    engine::ManualClock& clock() { return mClock; }
    engine::Engine& engine() { return *mEngine; }
    AppContext& ctx() { return *mCtx; }

private:
    void make(std::string resDir, const std::filesystem::path& writableDir) {
        engine::EngineOptions o;
        o.clock = &mClock;
        o.resDir = std::move(resDir);
        o.writableDir = writableDir.string();
        o.facts = engine::PlatformFacts{"Windows", 4, 8, 4ull << 30, "bench", "bench", "BenchOS"};
        o.logSinks = {std::make_shared<spdlog::sinks::null_sink_st>()};
        mEngine = std::make_unique<engine::Engine>(std::move(o));
        mCtx = std::make_unique<AppContext>(*mEngine);
    }

    engine::ManualClock mClock;
    std::filesystem::path mDir;
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<AppContext> mCtx;
};
