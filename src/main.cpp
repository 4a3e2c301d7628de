// The desktop client: plays the role of the development build of the platform it emulates.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "ClientOptions.h"
#include "Entry.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/host/ChannelConfig.h"
#include "engine/input/InputScript.h"

namespace {

// A signal handler may portably write little more than a flag of this type, so the handler only
// sets it and the main loop looks at it once a frame.
volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

// A variable that is set but empty counts as unset and falls through to the next choice. With only
// HOME=/home/u the folder is /home/u/.local/share/rpg-client.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/rpg-client";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/rpg-client";
    }
    return (std::filesystem::temp_directory_path() / "rpg-client").string();
}

// The views a script sees: those open in the live game, bottom first. The manager keeps them
// topmost first.
std::vector<engine::InputScript::OpenView> openViews() {
    std::vector<engine::InputScript::OpenView> out;
    // Looked up afresh on each call, because a restart replaces the context; without a context, a
    // game or its UI the list is simply empty.
    AppContext* ctx = AppContext::currentOrNull();
    UI* ui = ctx && ctx->hasGame() ? ctx->game().uiOrNull() : nullptr;
    if (!ui) {
        return out;
    }
    const std::vector<View*>& topFirst = ui->getOpenedUIByOrderList();
    for (auto v = topFirst.rbegin(); v != topFirst.rend(); ++v) {
        out.push_back({(*v)->getName(), (*v)->getUI()});
    }
    return out;
}

// The link names the real binary even when the client was started through PATH or a symlink, where
// argv[0] may be a bare name. Only if it can't be read is argv[0] taken, relative to the working
// directory.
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
    std::string wrongOption;
    std::optional<ClientOptions::Options> opts = ClientOptions::parse(argc, argv, &wrongOption);
    if (!opts) {
        std::cerr << wrongOption << "\n" << ClientOptions::usage(argv[0]);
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
                                           : "no resource folder " + opts->resDir + "\n")
                  << ClientOptions::usage(argv[0]);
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

    // Opened before the engine is built, so a wrong script path ends with code 2 and a message
    // instead of a half-started game. "-" reads standard input.
    std::unique_ptr<engine::LineSource> scriptLines;
    if (!opts->input.empty()) {
        scriptLines = opts->input == "-" ? engine::LineSource::fromDescriptor(0)
                                         : engine::LineSource::fromFile(opts->input);
        if (!scriptLines) {
            std::cerr << "no input script " << opts->input << "\n";
            return 2;
        }
    }
    // A channel file given that the game could not read is the caller's mistake, told before
    // the game starts.
    std::string channelText;
    if (!opts->channel.empty()) {
        std::string why;
        std::optional<std::string> given = ClientOptions::readChannelFile(opts->channel, &why);
        if (!given) {
            std::cerr << why << "\n" << ClientOptions::usage(argv[0]);
            return 2;
        }
        channelText = std::move(*given);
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
    // Works on the channel file given on the command line, or on the one in the resources if none
    // was given, and combines it with dev.json. This needs the engine's file access, so it comes
    // later than the other option checks.
    if (opts->local) {
        std::string devSettings, why;
        if (channelText.empty()) {
            eng.files().readRes(engine::ChannelConfig::kFileName, channelText);
        }
        eng.files().readRes("dev.json", devSettings);
        std::optional<std::string> local = ClientOptions::localChannel(channelText, devSettings, &why);
        if (!local) {
            std::cerr << "--local: " << why << "\n";
            return 2;
        }
        channelText = *local;
    }
    // Must come before the first `Entry::load`, so that the game starts with this channel text.
    if (!channelText.empty()) {
        eng.files().overrideRes(engine::ChannelConfig::kFileName, channelText);
    }
    // Made once, outside the restart loop, so a script carries on where it was when the game
    // restarts.
    std::unique_ptr<engine::InputScript> script;
    if (scriptLines) {
        script = std::make_unique<engine::InputScript>(eng.input(), eng.uiSystem(), clock, std::move(scriptLines),
                                                       openViews, std::cout);
    }

    long long frames = 0;
    bool startedOk = false;
    bool running = true;
    // One turn is one life of the game: a new context, a load, then frames until a stop or a
    // restart. A restart leaves only the inner loop, so the next turn builds everything above the
    // engine anew.
    while (running) {
        AppContext ctx(eng);
        ctx.logLevelOverride = opts->logLevel;
        ctx.devLogin = opts->devLogin;
        startedOk = Entry::load(ctx);
        for (;;) {
            if (script) {
                script->step();
            }
            // Checked after the script's step and before the frame, so a quit asked for by the
            // script runs no further frame. The count goes on across restarts: a limit of 3 passes
            // at 0, 1 and 2 and stops at 3, after exactly three frames.
            if (gStop || (opts->frames && frames >= *opts->frames) || (script && script->quitRequested())) {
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
        // Called while this turn's context still lives, since it is destroyed at the closing
        // brace. The hooks are then cleared so that none of this life reaches the next one.
        eng.hooks().call("__G__GAMESTOP__");
        eng.hooks().clear();
    }
    eng.logger().flush();
    // The result of the last load decides between 0 and 1; a failed load does not itself end the
    // loop. Code 2 is kept for bad options and files.
    return startedOk ? 0 : 1;
}
