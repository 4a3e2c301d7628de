// The desktop client: plays the role of the development build of the platform it emulates.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include "core/common/AppContext.h"
#include "ClientOptions.h"
#include "Entry.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/rpg-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/rpg-client";
    }
    return (std::filesystem::temp_directory_path() / "rpg-client").string();
}

std::filesystem::path exeDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        exe = std::filesystem::absolute(argv0, ec);
    }
    return exe.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    std::optional<ClientOptions::Options> opts = ClientOptions::parse(argc, argv);
    if (!opts) {
        std::cerr << ClientOptions::usage(argv[0]);
        return 2;
    }
    // The build tree's client falls back on the source tree's resources; an installed one
    // never does.
    const ClientOptions::ResSearch search{.exeDir = exeDir(argv[0]),
                                          .installedRel = CLIENT_INSTALL_RES_REL,
                                          .buildExeDir = CLIENT_BUILD_EXE_DIR,
                                          .buildResDir = CLIENT_RES_DIR};
    std::optional<std::filesystem::path> resDir = ClientOptions::resolveResDir(opts->resDir, search);
    if (!resDir) {
        std::cerr << (opts->resDir.empty() ? "no resource folder found; give one with --res DIR\n"
                                           : "no resource folder " + opts->resDir + "\n");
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
    eo.resDir = resDir->string();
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
