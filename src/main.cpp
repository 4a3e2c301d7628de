// The desktop client: plays the role of the development build of the platform it emulates.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "core/common/AppContext.h"
#include "Entry.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

struct Options {
    std::optional<long long> frames;
    std::string platform = "Windows";
    std::string dataDir;
    std::optional<int> logLevel;
};

void usage(const char* argv0) {
    std::cerr << "usage: " << argv0
              << " [--frames N] [--platform windows|android|ios|linux] [--data DIR] [--log-level 0-3]\n";
}

bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        if (used != s.size() || v < lo || v > hi) {
            return false;
        }
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        std::string v = argv[++i];
        long long n = 0;
        if (a == "--frames" && parseInt(v, 0, 1LL << 40, n)) {
            o.frames = n;
        } else if (a == "--platform") {
            if (v == "windows") o.platform = "Windows";
            else if (v == "android") o.platform = "Android";
            else if (v == "ios") o.platform = "iOS";
            else if (v == "linux") o.platform = "Linux";
            else return std::nullopt;
        } else if (a == "--data" && !v.empty()) {
            o.dataDir = v;
        } else if (a == "--log-level" && parseInt(v, 0, 3, n)) {
            o.logLevel = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    return o;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/rpg-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/rpg-client";
    }
    return (std::filesystem::temp_directory_path() / "rpg-client").string();
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> opts = parse(argc, argv);
    if (!opts) {
        usage(argv[0]);
        return 2;
    }
    if (opts->dataDir.empty()) {
        opts->dataDir = defaultDataDir();
    }
    std::error_code ec;
    std::filesystem::create_directories(opts->dataDir, ec);
    if (ec) {
        std::cerr << "cannot create the data folder " << opts->dataDir << ": " << ec.message() << "\n";
        return 2;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::SystemClock clock;
    engine::EngineOptions eo;
    eo.clock = &clock;
    eo.platform = opts->platform;
    eo.resDir = CLIENT_RES_DIR;
    eo.writableDir = opts->dataDir;
    engine::Engine eng(std::move(eo));

    long long frames = 0;
    bool startedOk = false;
    bool running = true;
    while (running) {
        AppContext ctx(eng);
        ctx.logLevelOverride = opts->logLevel;
        startedOk = Entry::load(ctx);
        for (;;) {
            if (gStop || (opts->frames && frames >= *opts->frames)) {
                running = false;
                break;
            }
            eng.app().runFrame();
            ++frames;
            if (eng.app().restartRequested()) {
                eng.app().clearRestart();
                break;
            }
        }
        eng.hooks().call("__G__GAMESTOP__");
        eng.hooks().clear();
    }
    eng.logger().flush();
    return startedOk ? 0 : 1;
}
