#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The shipped resources (read-only) and the writable user folder.
class FileSystem {
public:
    FileSystem(std::string resRoot, std::string writableDir);

    // Ends with exactly one '/'.
    const std::string& writableDir() const { return mWritable; }
    const std::string& resRoot() const { return mRes; }

    // Removes everything inside the writable folder and keeps the folder itself; links inside
    // go as links, their targets stay. Refuses, with the reason in `error` and nothing
    // removed, a path that is relative, the root, the user's home folder, another folder than
    // this writable folder, or a symbolic link.
    bool clearWritableDir(std::string_view dir, std::string& error) const;

    // Whether a resource name stays inside the resource folder: it does not climb out, and its
    // real path, every link followed, lies inside the folder's own real path.
    bool isInsideRes(std::string_view relPath) const;
    // The full path of a resource, or empty when the path is absolute or leads out of the root
    // (by its name or through a link).
    std::string resolveRes(std::string_view relPath) const;
    bool isResFile(std::string_view relPath) const;
    bool readRes(std::string_view relPath, std::string& out) const;
    // The development build's stand-in for one resource: `readRes` of that name answers the
    // text given here instead of the shipped file.
    void overrideRes(std::string relPath, std::string text) { mOverrides[std::move(relPath)] = std::move(text); }

    // Inside the writable folder; a path that climbs out of it or is absolute is refused.
    // The full path, or empty when refused.
    std::string resolveWritable(std::string_view relPath) const;
    // Creates the folder with its parents; answers whether it is a folder now.
    bool makeWritableDir(std::string_view relPath) const;
    bool isWritableFile(std::string_view relPath) const;

private:
    std::string mRes;
    // The resource folder's real path, with one '/' at the end.
    std::string mResReal;
    std::string mWritable;
    std::map<std::string, std::string, std::less<>> mOverrides;
};

// Whether a relative path stays inside the folder it is taken from (no "..", not absolute).
bool isContainedRelativePath(std::string_view relPath);

} // namespace engine
