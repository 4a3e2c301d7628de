#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::string withSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') {
        p.pop_back();
    }
    if (p.empty() || p.back() != '/') {
        p += '/';
    }
    return p;
}
} // namespace

bool isContainedRelativePath(std::string_view relPath) {
    if (relPath.empty() || relPath.front() == '/' || relPath.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= relPath.size()) {
        size_t end = relPath.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = relPath.size();
        }
        if (relPath.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

FileSystem::FileSystem(std::string resRoot, std::string writableDir)
    : mRes(withSlash(std::move(resRoot))), mWritable(withSlash(std::move(writableDir))) {}

std::string FileSystem::resolveRes(std::string_view relPath) const {
    if (!isContainedRelativePath(relPath)) {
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
    std::string p = resolveRes(relPath);
    if (p.empty()) {
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream ss;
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
    return std::filesystem::is_directory(p, ec);
}

bool FileSystem::isWritableFile(std::string_view relPath) const {
    std::string p = resolveWritable(relPath);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

} // namespace engine
