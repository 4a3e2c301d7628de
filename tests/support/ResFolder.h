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

// A copy of the shipped resources, for a client that also reads files of a test's own.
struct ShippedResCopy {
    TempDir dir;
    ShippedResCopy();
    // Writes the file at the path under the copy, making its folders.
    void write(const std::string& relPath, const std::string& bytes) const;
};
