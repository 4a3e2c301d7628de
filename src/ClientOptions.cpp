#include "ClientOptions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

namespace ClientOptions {

namespace {

// A whole number within [lo, hi]; otherwise what is wrong with the text.
std::optional<std::string> optionIntError(const std::string& s, long long lo, long long hi, long long& out) {
    size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(s, &used);
    } catch (const std::out_of_range&) {
        return "out of range " + std::to_string(lo) + "-" + std::to_string(hi) + ": " + s;
    } catch (...) {
        return "not a number: " + s;
    }
    if (used != s.size()) {
        return "not a number: " + s;
    }
    if (v < lo || v > hi) {
        return "out of range " + std::to_string(lo) + "-" + std::to_string(hi) + ": " + s;
    }
    out = v;
    return std::nullopt;
}

bool isDir(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

} // namespace

std::optional<Options> parse(int argc, const char* const* argv, std::string* why) {
    std::string ignored;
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
        if (std::find(std::begin(kTaking), std::end(kTaking), a) == std::end(kTaking)) {
            return refuse("unknown option " + a);
        }
        if (i + 1 >= argc) {
            return refuse(a + ": a value is missing");
        }
        const std::string v = argv[++i];
        long long n = 0;
        if (a == "--frames" || a == "--log-level") {
            const bool frames = a == "--frames";
            if (std::optional<std::string> wrong = optionIntError(v, 0, frames ? 1LL << 40 : 3, n)) {
                return refuse(a + ": " + *wrong);
            }
            if (frames) {
                o.frames = n;
            } else {
                o.logLevel = static_cast<int>(n);
            }
        } else if (a == "--platform") {
            if (v == "windows") o.platform = "Windows";
            else if (v == "android") o.platform = "Android";
            else if (v == "ios") o.platform = "iOS";
            else if (v == "linux") o.platform = "Linux";
            else return refuse("--platform: one of windows, android, ios, linux");
        } else if (v.empty()) {
            return refuse(a + ": the value is empty");
        } else if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--res") {
            o.resDir = v;
        } else if (a == "--input") {
            o.input = v;
        } else {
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
    nlohmann::json channel = nlohmann::json::parse(channelText, nullptr, false);
    nlohmann::json dev = nlohmann::json::parse(devSettingsText, nullptr, false);
    if (!channel.is_object()) {
        *why = "the channel file is not a JSON object";
        return std::nullopt;
    }
    if (!dev.is_object() || !dev.contains("devWebKey") || !dev["devWebKey"].is_string()) {
        *why = "the development settings have no devWebKey";
        return std::nullopt;
    }
    const std::string base = kLocalWebBase;
    channel["gmsWebUrl"] = base;
    channel["mgrWebUrl"] = base;
    channel["sdkWebUrl"] = base;
    channel["chatVoiceServer"] = base + "/voice/Index";
    channel["webKey"] = dev["devWebKey"];
    return channel.dump(2);
}

std::optional<std::filesystem::path> resolveResDir(const std::string& given, const ResSearch& search) {
    if (!given.empty()) {
        return isDir(given) ? std::optional<std::filesystem::path>(given) : std::nullopt;
    }
    if (!search.exeDir.empty() && !search.installedRel.empty()) {
        std::filesystem::path installed = (search.exeDir / search.installedRel).lexically_normal();
        if (isDir(installed)) {
            return installed;
        }
    }
    std::error_code ec;
    if (!search.exeDir.empty() && !search.buildExeDir.empty() &&
        std::filesystem::equivalent(search.exeDir, search.buildExeDir, ec) && isDir(search.buildResDir)) {
        return search.buildResDir;
    }
    return std::nullopt;
}

} // namespace ClientOptions
