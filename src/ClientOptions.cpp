#include "ClientOptions.h"

#include <system_error>

#include <nlohmann/json.hpp>

namespace ClientOptions {

namespace {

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

bool isDir(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

} // namespace

std::optional<Options> parse(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--local") {
            o.local = true;
            continue;
        }
        if (a == "--dev-login") {
            o.devLogin = true;
            continue;
        }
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
        } else if (a == "--res" && !v.empty()) {
            o.resDir = v;
        } else if (a == "--input" && !v.empty()) {
            o.input = v;
        } else if (a == "--channel" && !v.empty()) {
            o.channel = v;
        } else if (a == "--log-level" && parseInt(v, 0, 3, n)) {
            o.logLevel = static_cast<int>(n);
        } else {
            return std::nullopt;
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
