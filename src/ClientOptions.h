#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The desktop client's command line, and where it finds the resources it ships.
namespace ClientOptions {

struct Options {
    std::optional<long long> frames;
    std::string platform = "Windows";
    std::string dataDir;
    std::string resDir;
    std::optional<int> logLevel;
    // Scripted input: a file of commands, or "-" for standard input; empty for none.
    std::string input;
    // The channel file used in place of the shipped one; empty for the shipped one.
    std::string channel;
    // The web bases and the voice server on the development server of this machine.
    bool local = false;
    // The developer account screen in place of the SDK login (desktop platforms only).
    bool devLogin = false;
};

// Nothing when an option is unknown, lacks its value or has a wrong one; then `why` names the
// option and what is wrong with it ("--frames: not a number: ten").
std::optional<Options> parse(int argc, const char* const* argv, std::string* why = nullptr);
std::string usage(const char* argv0);

// Where `--local` finds the development server of this machine (`scripts/dev-server`'s
// defaults).
inline constexpr const char* kLocalWebBase = "http://127.0.0.1:19180";

// The channel file of a `--local` run: the given one with the three web bases and the voice
// server on `kLocalWebBase` and the web key of the development settings (`devWebKey`).
// Nothing, with the reason, when either text is not what it should be.
std::optional<std::string> localChannel(const std::string& channelText, const std::string& devSettingsText,
                                        std::string* why);

// The text of the channel file given with `--channel`, checked as the game will read it; nothing
// when it cannot be read or is not a channel file, with the reason naming the file ("channel
// file bad.json: not JSON (parse error at line 1, column 1: ...)", "no channel file x.json").
std::optional<std::string> readChannelFile(const std::string& path, std::string* why);

// The places the resource folder can be.
struct ResSearch {
    std::filesystem::path exeDir;       // the folder of the running executable
    std::filesystem::path installedRel; // from the executable's folder to the installed resources
    std::filesystem::path buildExeDir;  // where the build tree puts the executable
    std::filesystem::path buildResDir;  // the source tree's resources, for that executable only
};

// The folder given on the command line when there is one; else the installed folder beside
// the executable; else, for the executable of the build tree, the source tree's. Nothing when
// the folder chosen does not exist.
std::optional<std::filesystem::path> resolveResDir(const std::string& given, const ResSearch& search);

} // namespace ClientOptions
