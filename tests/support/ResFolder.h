#pragma once
#include <memory>
#include <string>

#include "engine/log/Logger.h"
#include "engine/storage/FileSystem.h"
#include "support/CaptureSink.h"
#include "support/TempDir.h"

// Writes the file, making its folders.
void writeFile(const std::string& path, const std::string& bytes);

// A resource folder of its own with the file system and a captured logger over it, for the
// engine services that read resources and log.
struct ResFolder {
    TempDir res;
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    engine::FileSystem files{res.path(), res.path()};
    engine::Logger logger{{sink}};
};

// A copy of a resource folder, for a client that also reads files of a test's own.
struct ResCopy {
    TempDir dir;
    explicit ResCopy(const std::string& from);
    // Writes the file at the path under the copy, making its folders.
    void write(const std::string& relPath, const std::string& bytes) const;
};

// A copy of the shipped resources.
struct ShippedResCopy : ResCopy {
    ShippedResCopy() : ResCopy(CLIENT_RES_DIR) {}
};
