/*
 * Turns the command line into an Options value and finds the files a run depends on: the channel
 * text and the resource folder. Bad input does not throw out of parse; it comes back as an empty
 * optional, with a reason where the function takes one. readChannelFile hands back the text it has
 * checked rather than a parsed object, and localChannel likewise takes and returns JSON text. The
 * functions share no state, so they can be called in any order.
 */
#include "ClientOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/host/ChannelConfig.h"
#include "engine/text/NumberLiteral.h"

namespace ClientOptions {

namespace {

// An empty path and a failed lookup both count as no folder; the error code overload keeps a
// filesystem error from throwing.
bool isDir(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

} // namespace

std::optional<Options> parse(int argc, const char* const* argv, std::string* why) {
    std::string ignored;
    // Binding to a local string lets the rest write a reason without testing for null. A
    // successful parse leaves the caller's string untouched.
    std::string& error = why ? *why : ignored;
    auto refuse = [&](std::string text) {
        error = std::move(text);
        return std::nullopt;
    };
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--local") {
            o.local = true;
            continue;
        }
        if (a == "--dev-login") {
            o.devLogin = true;
            continue;
        }
        static constexpr const char* kTaking[] = {"--frames", "--platform", "--data",     "--res",
                                                  "--input",  "--channel",  "--log-level"};
        // The name is checked before the value, so an unknown last word is reported as unknown and
        // not as lacking a value.
        if (std::find(std::begin(kTaking), std::end(kTaking), a) == std::end(kTaking)) {
            return refuse("unknown option " + a);
        }
        if (i + 1 >= argc) {
            return refuse(a + ": a value is missing");
        }
        // Takes the next word whatever it looks like and steps over it: "--data --local" sets the
        // data folder to "--local" and leaves the local flag off. A repeated option keeps its last
        // value.
        const std::string v = argv[++i];
        if (a == "--frames" || a == "--log-level") {
            const bool frames = a == "--frames";
            // The upper bound is 2^40 = 1099511627776 for frames and 3 for the log level, so the
            // narrowing to int below loses nothing.
            const engine::text::WholeNumber n = engine::text::readWholeNumber(v, 0, frames ? 1LL << 40 : 3);
            if (!n.value) {
                return refuse(a + ": " + n.wrong);
            }
            if (frames) {
                o.frames = *n.value;
            } else {
                o.logLevel = static_cast<int>(*n.value);
            }
        } else if (a == "--platform") {
            if (v == "windows") o.platform = "Windows";
            else if (v == "android") o.platform = "Android";
            else if (v == "ios") o.platform = "iOS";
            else if (v == "linux") o.platform = "Linux";
            else return refuse("--platform: one of windows, android, ios, linux");
        } else if (v.empty()) {
            // Reached by the path options alone: an empty number is left to readWholeNumber, and
            // an empty platform fails the list above.
            return refuse(a + ": the value is empty");
        } else if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--res") {
            o.resDir = v;
        } else if (a == "--input") {
            o.input = v;
        } else {
            // This branch stands for --channel. A new name in kTaking needs its own branch above,
            // or its value would land here.
            o.channel = v;
        }
    }
    return o;
}

std::string usage(const char* argv0) {
    return std::string("usage: ") + argv0 +
           " [--frames N] [--platform windows|android|ios|linux] [--data DIR] [--res DIR] [--log-level 0-3]"
           " [--input FILE|-] [--channel FILE] [--local] [--dev-login]\n";
}

std::optional<std::string> localChannel(const std::string& channelText, const std::string& devSettingsText,
                                        std::string* why) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the checks below cover bad syntax as well as a wrong shape. The caller must pass a
    // non-null why.
    nlohmann::json channel = nlohmann::json::parse(channelText, nullptr, false);
    nlohmann::json dev = nlohmann::json::parse(devSettingsText, nullptr, false);
    if (!channel.is_object()) {
        *why = "the channel file is not a JSON object";
        return std::nullopt;
    }
    // The order matters: indexing a non-object by key throws, and indexing a missing key would
    // insert a null.
    if (!dev.is_object() || !dev.contains("devWebKey") || !dev["devWebKey"].is_string()) {
        *why = "the development settings have no devWebKey";
        return std::nullopt;
    }
    const std::string base = kLocalWebBase;
    // These assignments replace or add their keys; the other keys of the channel file pass through
    // unchanged.
    channel["gmsWebUrl"] = base;
    channel["mgrWebUrl"] = base;
    channel["sdkWebUrl"] = base;
    channel["chatVoiceServer"] = base + "/voice/Index";
    channel["webKey"] = dev["devWebKey"];
    return channel.dump(2);
}

std::optional<std::string> readChannelFile(const std::string& path, std::string* why) {
    const std::string name = "channel file " + path;
    std::error_code ec;
    // Asked first because on some platforms a folder opens like a file and fails only when read.
    if (std::filesystem::is_directory(path, ec)) {
        *why = name + ": cannot be read: " + std::strerror(EISDIR);
        return std::nullopt;
    }
    // Cleared so that the message below does not report an error left by an earlier call.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = errno == ENOENT ? "no " + name : name + ": cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    std::string wrong;
    if (!engine::ChannelConfig().loadFromText(text, &wrong)) {
        *why = name + ": " + wrong;
        return std::nullopt;
    }
    return text;
}

std::optional<std::filesystem::path> resolveResDir(const std::string& given, const ResSearch& search) {
    if (!given.empty()) {
        // A folder named by the user is final: if it does not exist, no other place is tried.
        return isDir(given) ? std::optional<std::filesystem::path>(given) : std::nullopt;
    }
    if (!search.exeDir.empty() && !search.installedRel.empty()) {
        // Joined and tidied as text, without touching the disk: "/opt/app/bin" with "../share/res"
        // gives "/opt/app/share/res".
        std::filesystem::path installed = (search.exeDir / search.installedRel).lexically_normal();
        if (isDir(installed)) {
            return installed;
        }
    }
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so a symbolic link to the build folder
    // still matches. A lookup error counts as no match.
    if (!search.exeDir.empty() && !search.buildExeDir.empty() &&
        std::filesystem::equivalent(search.exeDir, search.buildExeDir, ec) && isDir(search.buildResDir)) {
        return search.buildResDir;
    }
    return std::nullopt;
}

} // namespace ClientOptions
