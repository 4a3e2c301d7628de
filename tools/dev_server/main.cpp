// The development server: the web backends and the game server of a login, on this machine,
// for a developer walking through the client by hand (scripts/dev-server).
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevWorld.h"
#include "engine/text/NumberLiteral.h"

namespace {

// The one object the signal handler touches; volatile sig_atomic_t is the type the language allows
// a handler to write. The main loop tests it once per round.
volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

// The settings of one run, holding the defaults for options not given. Without `seconds` the
// server runs until a signal stops it.
struct Options {
    uint16_t gamePort = 19100;
    uint16_t webPort = 19180;
    std::string res = DEV_SERVER_RES_DIR;
    std::optional<double> seconds;
};

// The options, or none with what is wrong in `why`, worded as the client words its own.
std::optional<Options> parse(int argc, char** argv, std::string& why) {
    Options o;
    // Options come in pairs of name and value, so each round uses up two arguments. When an option
    // is repeated, the last one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The name is checked before the value, so an unknown option in last place is reported as
        // unknown and not as lacking a value.
        if (a != "--game-port" && a != "--web-port" && a != "--seconds" && a != "--res") {
            why = "unknown option " + a;
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            why = a + ": a value is missing";
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: "--res --seconds" sets the
        // directory to "--seconds".
        const std::string v = argv[++i];
        if (a == "--res") {
            if (v.empty()) {
                why = a + ": the value is empty";
                return std::nullopt;
            }
            o.res = v;
            continue;
        }
        if (a == "--seconds") {
            const std::optional<double> n = engine::text::readNumber(v, {.plusSign = true});
            if (!n) {
                why = a + ": not a number: " + v;
                return std::nullopt;
            }
            // Written as a negation so that a NaN, which fails every comparison, would be refused
            // too.
            if (!(*n > 0)) {
                why = a + ": not above 0: " + v;
                return std::nullopt;
            }
            o.seconds = *n;
            continue;
        }
        // Read as the client reads its own whole numbers.
        const engine::text::WholeNumber port = engine::text::readWholeNumber(v, 0, 65535);
        if (!port.value) {
            why = a + ": " + port.wrong;
            return std::nullopt;
        }
        (a == "--game-port" ? o.gamePort : o.webPort) = static_cast<uint16_t>(*port.value);
    }
    return o;
}

// Lines typed on standard input, read without waiting.
class Commands {
public:
    // Gives one complete line per call, without its newline, and false when there is none; callers
    // loop until false. Text without a newline yet stays in the buffer for a later call.
    bool next(std::string& line) {
        pollfd p{.fd = 0, .events = POLLIN, .revents = 0};
        // The timeout of 0 keeps this from blocking the server loop. POLLHUP counts as readable
        // because a closed pipe may report it alone, and the read is what then finds the end.
        while (!mClosed && ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP)) != 0) {
            char chunk[512];
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            // End of input and a read error both close the input for good, so it is not polled
            // again. The server runs on, and complete lines already buffered are still handed out.
            if (n <= 0) {
                mClosed = true;
                break;
            }
            mBuffer.append(chunk, static_cast<size_t>(n));
        }
        const size_t end = mBuffer.find('\n');
        if (end == std::string::npos) {
            return false;
        }
        line = mBuffer.substr(0, end);
        // Removes the newline as well: "drop 1\nkick\n" has its newline at 6, gives "drop 1", and
        // erasing 7 characters leaves "kick\n".
        mBuffer.erase(0, end + 1);
        return true;
    }

private:
    std::string mBuffer;
    bool mClosed = false;
};

} // namespace

// Exits with 2 for wrong options or an unusable dev.json, 1 when the world cannot start, and 0
// after a normal stop.
int main(int argc, char** argv) {
    std::string wrongOption;
    std::optional<Options> opts = parse(argc, argv, wrongOption);
    if (!opts) {
        std::cerr << wrongOption << "\n"
                  << "usage: " << argv[0]
                  << " [--game-port N] [--web-port N] [--res DIR] [--seconds S]\n"
                     "  ports 0 let the system choose; commands on standard input: drop, kick, close, for\n"
                     "  every client, or followed by a connection's number (that of its line\n"
                     "  \"game connection N accepted\") for that one\n";
        return 2;
    }
    std::ifstream in(opts->res + "/dev.json");
    // Parses without exceptions: an absent or malformed file gives a discarded value, which is not
    // an object and so meets the same message below. The object test must come first, because
    // value() throws on anything else.
    nlohmann::json dev = nlohmann::json::parse(in, nullptr, false);
    if (!dev.is_object() || !dev.value("devWebKey", nlohmann::json()).is_string() ||
        !dev.value("devSignKey", nlohmann::json()).is_string()) {
        std::cerr << "no devWebKey and devSignKey in " << opts->res << "/dev.json\n";
        return 2;
    }
    // Installed before the world is built, so a signal during start-up is remembered and the loop
    // below ends before its first round.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // std::endl flushes each line, so a reader behind a pipe sees it at once.
    auto log = [](const std::string& line) { std::cout << line << std::endl; };
    std::optional<DevWorld> world;
    // ListenFailure is caught ahead of std::exception, its base, so that the message can name the
    // option to change.
    try {
        world.emplace(DevWorld::Settings{.gamePort = opts->gamePort,
                                         .webPort = opts->webPort,
                                         .webKey = dev["devWebKey"].get<std::string>(),
                                         .signKey = dev["devSignKey"].get<std::string>()},
                      log);
    } catch (const DevWorld::ListenFailure& e) {
        std::cerr << "cannot listen on 127.0.0.1:" << e.port << " ("
                  << (e.which == DevWorld::ListenFailure::Which::Game ? "--game-port" : "--web-port")
                  << "): " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "cannot start: " << e.what() << "\n";
        return 1;
    }
    // Both ports are asked of the world, not of the options, so a port given as 0 is printed as
    // the one really in use.
    log("web http://127.0.0.1:" + std::to_string(world->webPort()));
    log("game 127.0.0.1:" + std::to_string(world->gamePort()));
    log("server " + std::to_string(DevWorld::kServerId) + " " + DevWorld::kServerName);

    // A steady clock, so a change of the system time neither shortens nor stretches the run.
    const auto start = std::chrono::steady_clock::now();
    Commands commands;
    while (!gStop) {
        if (opts->seconds &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= *opts->seconds) {
            break;
        }
        // Polling before reading commands lets a command reach a connection accepted in this same
        // round. What a command queues for sending is finished by later polls.
        world->poll();
        for (std::string line; commands.next(line);) {
            if (!line.empty() && !world->command(line)) {
                log("error: not a command: " + line);
            }
        }
        // Loopback answers need no hurry; a millisecond keeps the machine idle.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    log("stopped");
    return 0;
}
