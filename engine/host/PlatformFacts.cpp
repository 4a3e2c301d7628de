/*
 * Gathers facts about the machine from the POSIX calls and from Linux's /sys tree. `detectHost`
 * asks the sources one after another and stores an answer only when its call succeeded, so a
 * failed text or memory query leaves that field at its default.
 */
#include "engine/host/PlatformFacts.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace engine {

namespace {
// Counts distinct pairs of package and core id, so hardware threads of one core count once: eight
// cpu entries on four two-thread cores give 4. Without the directory the loop does not run and the
// result is 0.
int countPhysicalCores() {
    std::set<std::pair<std::string, std::string>> cores;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator("/sys/devices/system/cpu", ec)) {
        auto name = entry.path().filename().string();
        // Keeps cpu0 or cpu12 and passes over neighbours such as cpufreq.
        if (name.rfind("cpu", 0) != 0 || name.size() < 4 || !isdigit(static_cast<unsigned char>(name[3]))) {
            continue;
        }
        std::ifstream core(entry.path() / "topology/core_id");
        std::ifstream pkg(entry.path() / "topology/physical_package_id");
        std::string c, p;
        if (core >> c && pkg >> p) {
            cores.emplace(p, c);
        }
    }
    return static_cast<int>(cores.size());
}
} // namespace

PlatformFacts detectHost() {
    PlatformFacts f;
    long logical = sysconf(_SC_NPROCESSORS_ONLN);
    f.logicalCPUs = logical > 0 ? static_cast<int>(logical) : 0;
    f.physicalCPUs = countPhysicalCores();
    // Where the core topology cannot be read, each logical CPU counts as a core.
    if (f.physicalCPUs == 0) {
        f.physicalCPUs = f.logicalCPUs;
    }
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
        f.totalMemory = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
    }
    passwd pw{};
    passwd* result = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &result) == 0 && result && result->pw_name) {
        f.account = result->pw_name;
    }
    char host[256] = {};
    // The last byte of the zeroed buffer is held back, so even a cut-off name stays terminated.
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) {
        f.host = host;
    }
    utsname u{};
    if (uname(&u) == 0) {
        f.osVersion = std::string(u.sysname) + " " + u.release;
    }
    return f;
}

} // namespace engine
