/*
 * Puts test files on disk, either at a given path or inside a temporary copy of a folder.
 */
#include "support/ResFolder.h"

#include <filesystem>
#include <fstream>

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read back on
    // return.
    std::ofstream(path, std::ios::binary) << bytes;
}

ResCopy::ResCopy(const std::string& from) {
    std::filesystem::copy(from, dir.path(), std::filesystem::copy_options::recursive);
}

void ResCopy::write(const std::string& relPath, const std::string& bytes) const { writeFile(dir.file(relPath), bytes); }
