/*
 * Maps relative names to full paths under a resource folder and a writable folder, and reads,
 * checks, creates or clears what lies there. Names pass isContainedRelativePath first; resource
 * names are then also compared by real path, with links followed. A refused name becomes an empty
 * path, which the callers turn into false. Failures are answered by return values, and
 * clearWritableDir adds a text with the reason.
 */
#include "engine/storage/FileSystem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

namespace {
// Gives one '/' at the end, so a relative name can be appended directly: "/data//" becomes
// "/data/", and "/" stays as it is.
std::string withSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') {
        p.pop_back();
    }
    if (p.empty() || p.back() != '/') {
        p += '/';
    }
    return p;
}
// The path without "." and ".." steps and without a trailing separator (the root stays "/").
std::string plainPath(std::string_view p) {
    std::string out = std::filesystem::path(p).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') {
        out.pop_back();
    }
    return out;
}
// The real path of a file or folder, links followed as far as the path exists; empty when it
// cannot be worked out.
std::string realPath(const std::string& p) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(p, ec);
    return ec ? std::string() : real.string();
}
} // namespace

bool isContainedRelativePath(std::string_view relPath) {
    if (relPath.empty() || relPath.front() == '/' || relPath.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // Runs once more when start equals the size, which covers the empty step after a trailing
    // separator. Both '/' and '\\' split steps on every platform.
    while (start <= relPath.size()) {
        size_t end = relPath.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = relPath.size();
        }
        // Only a whole step of ".." is refused, so "..a" passes, while "a/../b" is refused even
        // though it would end up inside.
        if (relPath.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

FileSystem::FileSystem(std::string resRoot, std::string writableDir)
    : mRes(withSlash(std::move(resRoot))), mWritable(withSlash(std::move(writableDir))) {
    // Worked out once, here. If it fails, mResReal stays empty and isInsideRes refuses every name.
    mResReal = realPath(mRes);
    if (!mResReal.empty()) {
        mResReal = withSlash(std::move(mResReal));
    }
}

bool FileSystem::isInsideRes(std::string_view relPath) const {
    if (!isContainedRelativePath(relPath) || mResReal.empty()) {
        return false;
    }
    // A name that stays inside can still lead out through a link in the folder.
    const std::string real = realPath(mRes + std::string(relPath));
    // The '/' that ends mResReal keeps a sibling out: with "/data/res/" as the root,
    // "/data/res2/x" does not match. The size test refuses a name such as "." that leads to the
    // root itself.
    return real.size() > mResReal.size() && real.compare(0, mResReal.size(), mResReal) == 0;
}

bool FileSystem::clearWritableDir(std::string_view dir, std::string& error) const {
    namespace fs = std::filesystem;
    const std::string shown(dir);
    if (dir.empty() || dir.front() != '/' || dir.find('\0') != std::string_view::npos) {
        error = "clear writable folder: not an absolute path: " + shown;
        return false;
    }
    // The checks below compare plain paths, so "/data/x/../save/" and "/data/save" count as the
    // same folder.
    const std::string path = plainPath(dir);
    if (path == "/") {
        error = "clear writable folder: refused the root folder";
        return false;
    }
    // Tested before the comparison with mWritable, so the home folder is refused even when it is
    // the writable folder.
    if (const char* home = std::getenv("HOME"); home && *home && plainPath(home) == path) {
        error = "clear writable folder: refused the home folder " + path;
        return false;
    }
    if (path != plainPath(mWritable)) {
        error = "clear writable folder: " + path + " is not the writable folder";
        return false;
    }
    std::error_code ec;
    // symlink_status looks at the link and not at its target. This needs the path without a
    // trailing '/', which would make the system follow the link.
    const fs::file_status st = fs::symlink_status(path, ec);
    if (ec || fs::is_symlink(st) || !fs::is_directory(st)) {
        error = "clear writable folder: " + path + (fs::is_symlink(st) ? " is a symbolic link" : " is not a folder");
        return false;
    }
    bool ok = true;
    // The entries first, then each is removed: remove_all does not follow links.
    std::vector<fs::path> entries;
    // Listed in full before anything is removed, since it is unspecified whether a running
    // directory_iterator notices removals.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    if (ec) {
        error = "clear writable folder: cannot list " + path + ": " + ec.message();
        return false;
    }
    for (const fs::path& entry : entries) {
        // One entry that cannot be removed does not stop the others; `error` then names the last
        // one that failed.
        std::error_code rm;
        fs::remove_all(entry, rm);
        if (rm) {
            error = "clear writable folder: cannot remove " + entry.string() + ": " + rm.message();
            ok = false;
        }
    }
    return ok;
}

std::string FileSystem::resolveRes(std::string_view relPath) const {
    if (!isInsideRes(relPath)) {
        return {};
    }
    return mRes + std::string(relPath);
}

bool FileSystem::isResFile(std::string_view relPath) const {
    std::string p = resolveRes(relPath);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

bool FileSystem::readRes(std::string_view relPath, std::string& out) const {
    // Overrides match the exact name given and come before any path work, so an overridden
    // resource needs no file on disk.
    if (auto it = mOverrides.find(relPath); it != mOverrides.end()) {
        out = it->second;
        return true;
    }
    std::string p = resolveRes(relPath);
    if (p.empty()) {
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
    // Streaming an empty file sets the fail bit on `ss`, but its text is still "", so an empty
    // resource reads as a success.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string FileSystem::resolveWritable(std::string_view relPath) const {
    if (!isContainedRelativePath(relPath)) {
        return {};
    }
    return mWritable + std::string(relPath);
}

bool FileSystem::makeWritableDir(std::string_view relPath) const {
    std::string p = resolveWritable(relPath);
    if (p.empty()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    // The answer comes from this test and not from create_directories, which also returns false
    // when the folder was already there.
    return std::filesystem::is_directory(p, ec);
}

bool FileSystem::isWritableFile(std::string_view relPath) const {
    std::string p = resolveWritable(relPath);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

} // namespace engine
