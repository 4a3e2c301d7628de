/*
 * Checks how a FileSystem, built from a resource folder and a writable folder, forms its writable
 * path and which resource names it reads or refuses.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

TEST(FileSystem, WritableFolderEndsWithExactlyOneSeparator) {
    for (const char* dir : {"/tmp/data", "/tmp/data/", "/tmp/data//"}) {
        engine::FileSystem fs("/res", dir);
        EXPECT_EQ(fs.writableDir(), "/tmp/data/") << dir;
        // Names are joined by plain concatenation, so the folder itself must bring the separator.
        EXPECT_EQ(fs.writableDir() + "speech/a.ogg", "/tmp/data/speech/a.ogg");
    }
}

TEST(FileSystem, ResourcePathsStayInsideTheResourceFolder) {
    TempDir res;
    { std::ofstream(res.file("a.txt")) << "hello"; }
    engine::FileSystem fs(res.path(), "/tmp");
    std::string text;
    EXPECT_TRUE(fs.readRes("a.txt", text));
    EXPECT_EQ(text, "hello");
    EXPECT_TRUE(fs.isResFile("a.txt"));
    EXPECT_FALSE(fs.isResFile("missing.txt"));
    // Climbs, absolute paths, the empty name and backslash steps get the same refusal from both
    // calls.
    for (const char* bad : {"../a.txt", "x/../../etc/passwd", "/etc/passwd", "", "..", "a\\..\\..\\b"}) {
        EXPECT_FALSE(fs.isResFile(bad)) << bad;
        EXPECT_FALSE(fs.readRes(bad, text)) << bad;
    }
}
