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
};

// Nothing when an option is unknown, lacks its value or has a wrong one.
std::optional<Options> parse(int argc, const char* const* argv);
std::string usage(const char* argv0);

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
